#pragma once
#include <QSqlDatabase>
#include <QString>
#include <string>

class TArquivoIni;

// How the ERP's transactions see each other, from the connection file's
// keys IsolationLevel ("ReadCommitted", the default, or "RepeatableRead";
// "DirtyRead" reads committed data too, the engine has nothing dirtier),
// WaitOnLocks ("True", the default: a transaction that meets a row another
// one is changing waits for it; "False": fails at once) and
// WaitOnLocksTimeOut (seconds of that wait before failing; absent or -1:
// no limit).
struct TParametrosTransacao {
  bool leituraConfirmada = true;  // false: a snapshot for the whole transaction
  bool esperar = true;
  int tempoEspera = -1;

  // Raises EErp naming the key and the accepted values.
  static TParametrosTransacao DoArquivo(const TArquivoIni& ini, const QString& secao);
  // The engine's transaction parameter buffer.
  std::string Tpb() const;
};

// The Qt driver starts every transaction with the engine's defaults (a
// snapshot that waits without limit), and has no way to ask for others.
// Once registered, every transaction the driver starts on that open
// connection uses these parameters instead. Register after each opening;
// forget before closing.
void RegistrarParametrosTransacao(const QSqlDatabase& db, const TParametrosTransacao& p);
void EsquecerParametrosTransacao(const QSqlDatabase& db);

// Checks that a transaction of the open connection runs with the
// parameters (the registration above works only where this program's
// start-up routine is the one the driver calls); raises EErp otherwise.
void ConferirParametrosTransacao(const QSqlDatabase& db, const TParametrosTransacao& p);
