/*
 * Gives the database engine a per-user lock folder under the temp path unless FIREBIRD_LOCK is
 * already set. The folder is created with owner-only access, or reused if it already exists. It is
 * used only if lstat shows a real directory, not a link, owned by this user.
 */
#include "pasta_travas.h"

#include <sys/stat.h>
#include <cerrno>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "erro_erp.h"

QString PastaTravasPropria() {
  return QDir::tempPath() + QStringLiteral("/velbor-firebird-%1").arg(static_cast<qulonglong>(getuid()));
}

void UsarPastaTravasPropria() {
  if (qEnvironmentVariableIsSet("FIREBIRD_LOCK")) return;
  const QString pasta = PastaTravasPropria();
  const QByteArray caminho = QFile::encodeName(pasta);
  if (mkdir(caminho.constData(), 0700) != 0 && errno != EEXIST)
    throw EErp(QStringLiteral("Não foi possível criar a pasta de travas do banco de dados %1").arg(pasta));
  // A shared temporary folder: the name may have been taken by someone else.
  struct stat info {};
  if (lstat(caminho.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid())
    throw EErp(QStringLiteral("A pasta de travas do banco de dados %1 não pertence a este usuário").arg(pasta));
  qputenv("FIREBIRD_LOCK", caminho);
}
