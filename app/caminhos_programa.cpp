/*
 * Builds every path the program uses from its own folder. Folder paths end in '/' and file paths
 * do not, and a bank name is first made into a single folder name.
 */
#include "caminhos_programa.h"

#include <QCoreApplication>
#include <QDir>

#include "configuracao.h"

namespace {

QString Juntar(const QString& pasta, const QString& resto) {
  // cleanPath drops a trailing separator, so it is added after cleaning.
  return QDir::cleanPath(pasta + u'/' + resto) + u'/';
}

}  // namespace

TAmbiente TAmbiente::DoExecutavel() {
  return {QCoreApplication::applicationDirPath(), CaminhoConfiguracao(QCoreApplication::applicationFilePath())};
}

QString NomeDePasta(const QString& banco) {
  QString n = banco;
  n.replace(u'/', u'-').replace(u'\\', u'-');
  // "." becomes "_" and ".." becomes "__", so the name can never mean the same folder or the
  // parent; "a/b" became "a-b" on the line above.
  if (n == QLatin1String(".") || n == QLatin1String("..")) n.replace(u'.', u'_');
  return n;
}

QString PastaRemessa(const QString& pastaPrograma, const QString& banco) {
  return Juntar(pastaPrograma, QStringLiteral("Arquivos Boleto/Arquivo de remessa/") + NomeDePasta(banco));
}

QString PastaPdf(const QString& pastaPrograma, const QString& banco) {
  return Juntar(pastaPrograma, QStringLiteral("Arquivos Boleto/Pdfs Gerados/") + NomeDePasta(banco));
}

QString PastaHtml(const QString& pastaPrograma) {
  return Juntar(pastaPrograma, QStringLiteral("Arquivos Boleto/Htmls gerados"));
}

QString ArquivoModelo(const QString& pastaPrograma, const QString& modelo) {
  return QDir::cleanPath(pastaPrograma + QStringLiteral("/Report/") + modelo);
}

QString CaminhoLocal(const QString& pastaPrograma, const QString& guardado) {
  QString c = guardado;
  c.replace(u'\\', u'/');
  if (QDir::isRelativePath(c)) c = pastaPrograma + u'/' + c;
  return QDir::cleanPath(c);
}
