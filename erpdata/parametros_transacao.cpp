/*
 * Turns the connection file's transaction settings into the engine's parameter buffer and applies
 * it behind the Qt driver. DoArquivo checks the keys and Tpb encodes them. Registration stores the
 * buffer in a map, guarded by a mutex and keyed by the connection's native handle. The exported
 * isc_start_transaction looks each database up in that map and puts the stored buffer in where the
 * driver passed none. ConferirParametrosTransacao can then read the running transaction's mode
 * back from the monitoring tables.
 */
#include "parametros_transacao.h"

#include <ibase.h>

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdarg>
#include <map>
#include <mutex>
#include <vector>

#include "arquivo_ini.h"
#include "erro_erp.h"

namespace {

std::mutex gMutex;
std::map<isc_db_handle, std::string> gTpbs;

// Returns 0 for a closed connection, a missing driver or an invalid handle, and the register and
// forget calls treat 0 as nothing to do.
isc_db_handle Alca(const QSqlDatabase& db) {
  if (!db.isOpen() || db.driver() == nullptr) return 0;
  const QVariant v = db.driver()->handle();
  return v.isValid() ? v.value<isc_db_handle>() : 0;
}

// The check ignores case and surrounding spaces: "True", " 1 " and "FALSE" are accepted, while
// "yes" raises EErp.
bool Verdadeiro(const QString& valor, const QString& chave) {
  const QString v = valor.trimmed().toLower();
  if (v == QLatin1String("true") || v == QLatin1String("1")) return true;
  if (v == QLatin1String("false") || v == QLatin1String("0")) return false;
  throw EErp(QStringLiteral("Valor inválido de %1 no arquivo de conexão: \"%2\" (use True ou False)").arg(chave, valor));
}

// The client library's own vector form of a database and its parameters.
struct TTeb {
  isc_db_handle* banco;
  int tamanho;
  const char* tpb;
};

}  // namespace

TParametrosTransacao TParametrosTransacao::DoArquivo(const TArquivoIni& ini, const QString& secao) {
  TParametrosTransacao p;
  const QString isolamento = ini.Ler(secao, QStringLiteral("IsolationLevel")).trimmed();
  if (isolamento.isEmpty() || isolamento.compare(QLatin1String("ReadCommitted"), Qt::CaseInsensitive) == 0 ||
      isolamento.compare(QLatin1String("DirtyRead"), Qt::CaseInsensitive) == 0)
    p.leituraConfirmada = true;
  else if (isolamento.compare(QLatin1String("RepeatableRead"), Qt::CaseInsensitive) == 0)
    p.leituraConfirmada = false;
  else
    throw EErp(QStringLiteral("Valor inválido de IsolationLevel no arquivo de conexão: \"%1\" "
                              "(use ReadCommitted ou RepeatableRead)")
                   .arg(isolamento));
  const QString esperar = ini.Ler(secao, QStringLiteral("WaitOnLocks"));
  if (!esperar.trimmed().isEmpty()) p.esperar = Verdadeiro(esperar, QStringLiteral("WaitOnLocks"));
  const QString tempo = ini.Ler(secao, QStringLiteral("WaitOnLocksTimeOut")).trimmed();
  if (!tempo.isEmpty()) {
    bool ok = false;
    const int segundos = tempo.toInt(&ok);
    // 0 and anything below -1 are rejected, so -1 is the only way to ask for no limit. Text such
    // as "10s" fails toInt and is rejected too.
    if (!ok || segundos == 0 || segundos < -1 || segundos > 32767)
      throw EErp(QStringLiteral("Valor inválido de WaitOnLocksTimeOut no arquivo de conexão: \"%1\" "
                                "(segundos, de 1 a 32767, ou -1 para esperar sem limite)")
                     .arg(tempo));
    p.tempoEspera = segundos;
  }
  return p;
}

std::string TParametrosTransacao::Tpb() const {
  std::string t{isc_tpb_version3, isc_tpb_write};
  if (leituraConfirmada) {
    // Readers see the last committed version instead of waiting for
    // writers.
    t += static_cast<char>(isc_tpb_read_committed);
    t += static_cast<char>(isc_tpb_rec_version);
  } else {
    t += static_cast<char>(isc_tpb_concurrency);
  }
  t += static_cast<char>(esperar ? isc_tpb_wait : isc_tpb_nowait);
  // Only a positive timeout adds the lock-timeout item: a length byte of 4, then the seconds with
  // the least significant byte first, so 300 gives 0x2C, 0x01, 0, 0. With -1, or when not waiting,
  // the item is left out.
  if (esperar && tempoEspera > 0) {
    t += static_cast<char>(isc_tpb_lock_timeout);
    t += static_cast<char>(4);
    for (int i = 0; i < 4; ++i) t += static_cast<char>((tempoEspera >> (8 * i)) & 0xFF);
  }
  return t;
}

void RegistrarParametrosTransacao(const QSqlDatabase& db, const TParametrosTransacao& p) {
  const isc_db_handle alca = Alca(db);
  if (alca == 0) return;
  std::lock_guard trava(gMutex);
  gTpbs[alca] = p.Tpb();
}

void EsquecerParametrosTransacao(const QSqlDatabase& db) {
  const isc_db_handle alca = Alca(db);
  if (alca == 0) return;
  std::lock_guard trava(gMutex);
  gTpbs.erase(alca);
}

void ConferirParametrosTransacao(const QSqlDatabase& db, const TParametrosTransacao& p) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(QStringLiteral("select mon$isolation_mode, mon$lock_timeout from mon$transactions "
                             "where mon$transaction_id = current_transaction")) ||
      !q.next())
    throw EErp(QStringLiteral("Não foi possível conferir o modo das transações: ") + q.lastError().text());
  const int modo = q.value(0).toInt();  // 1 snapshot, 2 and 3 read committed
  const int espera = q.value(1).toInt();  // -1 without limit, 0 no wait
  // The expected wait is 0 when not waiting, the timeout when it is positive, and -1 otherwise.
  // With the defaults (read committed, wait, -1) the check expects modo 2 or 3 and espera -1.
  const int esperada = !p.esperar ? 0 : p.tempoEspera > 0 ? p.tempoEspera : -1;
  const bool certo = (p.leituraConfirmada ? (modo == 2 || modo == 3) : modo == 1) && espera == esperada;
  q.finish();
  if (!certo)
    throw EErp(QStringLiteral("O driver do banco de dados não usa o isolamento configurado das transações "
                              "(modo %1, espera %2): a conexão foi recusada para não gravar dados em conflito.")
                   .arg(modo)
                   .arg(espera));
}

// The driver starts each transaction through here: this program's
// definition takes the place of the client library's (the executable
// exports it), adds the registered parameters where the driver gives none,
// and hands the whole request to the library's multi-database form, which
// is what the library's own version does.
extern "C" ISC_STATUS ISC_EXPORT_VARARG isc_start_transaction(ISC_STATUS* status, isc_tr_handle* transacao,
                                                              short quantos, ...) {
  // Copies the driver's quantos triples of handle pointer, buffer length and buffer out of the
  // variadic list, into the vector form that isc_start_multiple takes.
  std::vector<TTeb> tebs(quantos > 0 ? static_cast<size_t>(quantos) : 0);
  std::va_list args;
  va_start(args, quantos);
  for (auto& teb : tebs) {
    teb.banco = va_arg(args, isc_db_handle*);
    teb.tamanho = va_arg(args, int);
    teb.tpb = va_arg(args, const char*);
  }
  va_end(args);
  std::vector<std::string> tpbs(tebs.size());
  {
    // Only entries whose buffer length is 0 and whose handle pointer is set are looked up. The
    // buffers are copied out under the lock, so the pointers set below point at these local
    // strings whatever later happens to the map.
    std::lock_guard trava(gMutex);
    for (size_t i = 0; i < tebs.size(); ++i) {
      if (tebs[i].tamanho != 0 || tebs[i].banco == nullptr) continue;
      const auto achado = gTpbs.find(*tebs[i].banco);
      if (achado != gTpbs.end()) tpbs[i] = achado->second;
    }
  }
  for (size_t i = 0; i < tebs.size(); ++i) {
    if (tpbs[i].empty()) continue;
    tebs[i].tamanho = static_cast<int>(tpbs[i].size());
    tebs[i].tpb = tpbs[i].data();
  }
  // tpbs lives until this call returns, which keeps the substituted buffers valid while the
  // library reads them.
  return isc_start_multiple(status, transacao, quantos, tebs.data());
}
