#include "leitura_retorno.h"

#include <QDir>
#include <QFileInfo>

#include "valores_erp.h"

void LerArquivoRetorno(TBoleto& boleto, const QString& caminho) {
  const QFileInfo arquivo(caminho);
  // The full path: a bare name would be looked for in the process's
  // current folder first, where a file of the same name may lie.
  boleto.NomeArqRetorno = S(arquivo.absoluteFilePath());
  boleto.DirArqRetorno = S(QDir::toNativeSeparators(arquivo.absolutePath() + u'/'));
  TCedente configurado(boleto);
  configurado.CopiarDe(boleto.Cedente);
  struct TRestaurar {
    TBoleto& b;
    const TCedente& c;
    ~TRestaurar() { b.Cedente.CopiarDe(c); }
  } restaurar{boleto, configurado};
  boleto.LerRetorno();
}

QString NomeRetornoBaixado(const QString& caminho, TDateTime quando) {
  const QFileInfo arquivo(caminho);
  const QString marca = Q(FormatDateTime("(dd.mm.yyyy - hh.nn.ss)", quando));
  return arquivo.dir().filePath(marca + arquivo.fileName());
}
