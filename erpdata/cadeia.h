#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>
#include <vector>

class TDm;

// A column a chain may write back, with the text size the table allows
// (0 for non-text columns); longer texts are cut when set.
struct TColunaGravavel {
  QString campo;
  QString coluna;
  int tamanho = 0;
};

// Where a chain writes: its first table, the key that finds the row read,
// and the only columns it may write.
struct TGravacao {
  QString tabela;
  QString chaveColuna;
  // The row field holding the key, or, when empty, the chain parameter at
  // `chaveParametro` (a statement that does not select its own key).
  QString chaveCampo;
  int chaveParametro = -1;
  std::vector<TColunaGravavel> colunas;
};

// A dataset chain: a named statement, its rows held in memory from one
// re-query to the next, a cursor, local edits, and "apply", which writes the
// pending edits of the rows back to the database.
class TCadeia : public QObject {
  Q_OBJECT
 public:
  TCadeia(TDm& dm, QString nome, QString sql, QStringList parametros, std::optional<TGravacao> gravacao = {});

  const QString& Nome() const { return fNome; }
  const QString& Sql() const { return fSql; }
  const QStringList& Parametros() const { return fParametros; }

  // Close, set the parameters by position (they stay set), open. Raises EErp.
  void Reabrir(const QVariantList& parametros);
  // Close and open again with the parameters last set (null at first).
  void Reabrir();
  void Fechar();
  bool Aberta() const { return fAberta; }

  QStringList Campos() const { return fCampos; }
  // Decimal columns arrive as exact text; grids need to know them.
  bool Decimal(int coluna) const { return fDecimais.value(coluna, false); }
  int Count() const { return static_cast<int>(fLinhas.size()); }
  int Linha() const { return fAtual; }
  void IrPara(int linha);
  void Primeiro() { IrPara(0); }
  // Moves on; false when past the last row.
  bool Proximo();
  bool Eof() const { return fAtual < 0 || fAtual >= Count(); }

  QVariant Campo(const QString& nome) const { return Campo(fAtual, nome); }
  QVariant Campo(int linha, const QString& nome) const;
  QString Texto(const QString& nome) const { return Campo(nome).toString(); }
  // Edits the current row in memory (texts cut to their column's size).
  void SetCampo(const QString& nome, const QVariant& valor);
  void SetCampo(int linha, const QString& nome, const QVariant& valor);
  // A new empty row at the end, made current.
  void Append();
  // Writes every pending edit and new row, each in its own transaction (or
  // in the open TTransacaoErp), and forgets them; raises EErp on the first
  // failure.
  void Apply();
  bool TemPendencias() const;

  // The in-memory filter: while on, the chain holds only the rows read whose
  // field begins with the text, compared literally and with letter case (no
  // wildcard: what the operator types is only ever a prefix). Setting it
  // re-queries; switching it off takes effect at the next re-query.
  void FiltrarPorPrefixo(const QString& campo, const QString& prefixo);
  void DesligarFiltro();
  bool Filtrada() const { return fFiltro.has_value(); }

 signals:
  void Reaberta();
  void LinhaAlterada(int linha);

 private:
  struct TLinha {
    QVector<QVariant> valores;
    QVector<QVariant> originais;
    QVector<bool> alterados;
    bool nova = false;
  };
  int IndiceCampo(const QString& nome) const;
  const TColunaGravavel* Gravavel(const QString& campo) const;
  void GravarLinha(TLinha& l);

  TDm& fDm;
  QString fNome, fSql;
  QStringList fParametros;
  QVariantList fValoresParametros;
  std::optional<TGravacao> fGravacao;
  bool fAberta = false;
  QStringList fCampos;
  QVector<bool> fDecimais;
  QVector<int> fTamanhoChar;  // CHAR(n) columns: n; others 0
  std::vector<TLinha> fLinhas;
  int fAtual = -1;
  struct TFiltro {
    QString campo, prefixo;
  };
  std::optional<TFiltro> fFiltro;
};
