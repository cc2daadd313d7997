#pragma once
#include <QSqlDatabase>
#include <QString>

#include "parametros_transacao.h"

// The data module of the one ERP connection, MyDB. Its parameters come from
// the section DOREVIZEZODUZUDOV of "dbxconnections.ini" in the program's
// folder, read again before every attempt to connect.
class TDm {
 public:
  static constexpr const char* kNomeConexao = "DOREVIZEZODUZUDOV";
  static constexpr const char* kArquivoParametros = "dbxconnections.ini";

  // `pasta` is the program's folder (where "dbxconnections.ini" lives).
  explicit TDm(const QString& pasta);
  ~TDm();
  TDm(const TDm&) = delete;
  TDm& operator=(const TDm&) = delete;

  QSqlDatabase MyDB() const;
  // Opens the connection if it is not open; raises EErp naming the database
  // and what failed.
  void Conectar();
  // Closes the connection; the next use connects again.
  void Desconectar();
  bool Conectado() const;
  // The database the parameters name (for messages).
  QString NomeBanco() const { return fBanco; }
  // Bytes per character of the connection's character set: the engine pads
  // CHAR(n) columns to n times this many bytes.
  int BytesPorCaractere() const { return fBytesPorCaractere; }
  // A unit of several writes is open (TTransacaoErp): applies join it
  // instead of committing each row on its own.
  bool EmTransacao() const { return fNivelTransacao > 0; }

 private:
  // Replaces the connection's parameters by those of the file.
  void MyDBBeforeConnect();

  QString fPasta;
  QString fNomeConexao;
  QString fBanco;
  int fBytesPorCaractere = 4;
  TParametrosTransacao fTransacoes;
  friend class TTransacaoErp;
  int fNivelTransacao = 0;
  bool fTransacaoCondenada = false;
};
