#pragma once
#include <QString>

// Where the program finds its files: its folder and its configuration file.
struct TAmbiente {
  QString pastaPrograma;
  QString arquivoConfiguracao;
  static TAmbiente DoExecutavel();
};

// The folders the workflows write into, under the program's folder. The bank
// name, as the ERP spells it, names a folder of its own: any path separator
// in it is replaced, so that it can never reach another folder.
QString NomeDePasta(const QString& banco);
// ".../Arquivos Boleto/Arquivo de remessa/<bank>/"
QString PastaRemessa(const QString& pastaPrograma, const QString& banco);
// ".../Arquivos Boleto/Pdfs Gerados/<bank>/"
QString PastaPdf(const QString& pastaPrograma, const QString& banco);
// ".../Arquivos Boleto/Htmls gerados/"
QString PastaHtml(const QString& pastaPrograma);
// ".../Report/<template>"
QString ArquivoModelo(const QString& pastaPrograma, const QString& modelo);
// A stored file path as this system can open it: ERP rows written on
// Windows use "\" and may be relative to the program's folder.
QString CaminhoLocal(const QString& pastaPrograma, const QString& guardado);
