/*
 * Owns one uniquely named Qt InterBase/Firebird connection per TDm and opens it on demand. When
 * the connection is not open, Conectar reads the parameter file into it again, opens it, then
 * registers and checks the transaction parameters. If the check throws, Conectar closes the
 * connection again, so the next call starts over.
 */
#include "conexao.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QUuid>

#include "arquivo_ini.h"
#include "erro_erp.h"
#include "pasta_travas.h"

TDm::TDm(const QString& pasta) : fPasta(pasta) {
  // Before the driver loads the client library and, with it, the embedded
  // engine.
  UsarPastaTravasPropria();
  // Qt keys connections by name per process; tests build several modules.
  fNomeConexao = QString::fromLatin1(kNomeConexao) + u'-' + QUuid::createUuid().toString(QUuid::WithoutBraces);
  // Registers the driver under the unique name without opening anything. MyDB fetches it without
  // opening, so only Conectar connects.
  QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), fNomeConexao);
}

TDm::~TDm() {
  Desconectar();
  // Desconectar's QSqlDatabase copy is already gone here; Qt expects no copy of a connection to be
  // alive when it is removed.
  QSqlDatabase::removeDatabase(fNomeConexao);
}

void TDm::Desconectar() {
  QSqlDatabase db = MyDB();
  if (!db.isOpen()) return;
  EsquecerParametrosTransacao(db);
  db.close();
}

QSqlDatabase TDm::MyDB() const { return QSqlDatabase::database(fNomeConexao, false); }

bool TDm::Conectado() const { return MyDB().isOpen(); }

void TDm::MyDBBeforeConnect() {
  const QString arquivo = QDir(fPasta).filePath(QString::fromLatin1(kArquivoParametros));
  if (!QFileInfo::exists(arquivo))
    throw EErp(QStringLiteral("Driver/Connection Registry File '%1' not found").arg(QDir::toNativeSeparators(arquivo)));
  TArquivoIni ini;
  if (!ini.Carregar(arquivo)) throw EErp(QStringLiteral("Não foi possível ler o arquivo '%1'").arg(arquivo));
  const QString secao = QString::fromLatin1(kNomeConexao);
  if (!ini.TemSecao(secao))
    throw EErp(QStringLiteral("O arquivo '%1' não tem a seção [%2]").arg(arquivo, secao));

  QSqlDatabase db = MyDB();
  fBanco = ini.Ler(secao, QStringLiteral("Database"));
  // "host:path" reaches a Firebird server; a plain path opens the file with
  // the embedded engine.
  db.setDatabaseName(fBanco);
  db.setUserName(ini.Ler(secao, QStringLiteral("User_Name")));
  db.setPassword(ini.Ler(secao, QStringLiteral("Password")));
  QStringList opcoes;
  const QString charset = ini.Ler(secao, QStringLiteral("ServerCharSet"), QStringLiteral("UTF8"));
  opcoes << QStringLiteral("ISC_DPB_LC_CTYPE=%1").arg(charset);
  const QString cs = charset.toUpper();
  // Any other set counts as one byte. With no ServerCharSet key the set is UTF8, giving 4.
  fBytesPorCaractere = cs == QLatin1String("UTF8") ? 4 : cs == QLatin1String("UNICODE_FSS") ? 3 : 1;
  fTransacoes = TParametrosTransacao::DoArquivo(ini, secao);
  const QString papel = ini.Ler(secao, QStringLiteral("Role"));
  if (!papel.isEmpty()) opcoes << QStringLiteral("ISC_DPB_SQL_ROLE_NAME=%1").arg(papel);
  db.setConnectOptions(opcoes.join(u';'));
}

void TDm::Conectar() {
  // When the connection is already open the file is not read again, so edits to it take effect
  // only after Desconectar.
  if (Conectado()) return;
  MyDBBeforeConnect();
  QSqlDatabase db = MyDB();
  if (!db.open())
    throw EErp(QStringLiteral("Não foi possível conectar ao banco de dados \"%1\": %2")
                   .arg(fBanco, db.lastError().text()));
  RegistrarParametrosTransacao(db, fTransacoes);
  try {
    ConferirParametrosTransacao(db, fTransacoes);
  } catch (...) {
    // Closing lets the next Conectar try again with a fresh read of the file.
    EsquecerParametrosTransacao(db);
    db.close();
    throw;
  }
}
