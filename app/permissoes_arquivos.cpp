/*
 * Keeps one process-wide flag, read from the configuration, that decides whether the files the
 * program creates or restricts are shared with the owner's group.
 */
#include "permissoes_arquivos.h"

#include <sys/stat.h>

#include <QFile>

#include "arquivo_ini.h"

namespace {

bool gGrupo = false;

}  // namespace

void AplicarPermissoesArquivos(const QString& arquivoConfiguracao) {
  TArquivoIni ini;
  ini.Carregar(arquivoConfiguracao);
  gGrupo = ini.Ler(QStringLiteral("Configuracao"), QStringLiteral("ArquivosGrupo")).trimmed().toUpper() ==
           QLatin1String("S");
  // Mask 077 clears every group and other bit; 007 clears only the others'.
  umask(gGrupo ? 007 : 077);
}

bool RestringirArquivo(const QString& caminho) {
  QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
  if (gGrupo) p |= QFile::ReadGroup | QFile::WriteGroup;
  return QFile::setPermissions(caminho, p);
}
