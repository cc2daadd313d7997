#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "dm_boleto.h"

// A remittance's file, its fin_bol_remessa row, its títulos' marks and its
// number of the ERP's sequence are committed together, but a file cannot
// join a database transaction. So while a remittance is being generated or
// cancelled its file waits under a hidden name of its folder, locked by the
// process at work, and only the database says what becomes of it:
//
//   ".<nome>.reservado"        the name, held while a generation chooses it
//   ".<nome>.<id>.gravando"    the file of remittance <id>, written and
//                              durable, waiting for the commit of its row;
//                              it takes its name <nome> after the commit
//   ".<nome>.<id>.cancelando"  the file of remittance <id>, put aside while
//                              its cancellation is committed; it goes after
//
// The engine counts a name with such a hidden file as taken. When a process
// dies on the way, its hidden files stay: the recovery settles them.
QString NomeReserva(const QString& nome);
QString NomeGravando(const QString& nome, int id);
QString NomeCancelando(const QString& nome, int id);

struct TRecuperacaoRemessa {
  QStringList publicados;  // files that took (or took back) their name
  QStringList apagados;    // hidden files removed
  QStringList problemas;   // what could not be settled, one message each
};

// Settles what dead processes left in one remittance folder: the file of a
// remittance whose row was committed gets its name, the file of a cancelled
// one goes, and whatever no commit confirmed is undone. A hidden file that
// another process holds is still at work and is left alone; the database is
// asked only about the files this process could lock.
TRecuperacaoRemessa RecuperarPastaRemessa(TDm_Boleto& dm, const QString& pasta);
// The same in every bank's folder under the program's folder.
TRecuperacaoRemessa RecuperarRemessas(TDm_Boleto& dm, const QString& pastaPrograma);
// At start-up: the message to show when something could not be settled.
std::optional<QString> RecuperarRemessasNaAbertura(TDm_Boleto& dm, const QString& pastaPrograma);
