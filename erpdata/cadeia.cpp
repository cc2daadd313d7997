/*
 * Runs a chain's statement, copies every row into memory with a snapshot of its values and
 * per-field change flags, and serves a cursor over them. SetCampo and Append change only memory.
 * Apply later turns each pending row into an insert or update built from the TGravacao column
 * list, inside its own transaction or the caller's unit. Reabrir drops all rows and any pending
 * edits, so edits must be applied before a re-query.
 */
#include "cadeia.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>

#include "conexao.h"
#include "erro_erp.h"

TCadeia::TCadeia(TDm& dm, QString nome, QString sql, QStringList parametros, std::optional<TGravacao> gravacao)
    : fDm(dm), fNome(std::move(nome)), fSql(std::move(sql)), fParametros(std::move(parametros)),
      fGravacao(std::move(gravacao)) {
  for (int i = 0; i < fParametros.size(); ++i) fValoresParametros << QVariant();
}

void TCadeia::Fechar() {
  fAberta = false;
  fLinhas.clear();
  fAtual = -1;
}

void TCadeia::Reabrir(const QVariantList& parametros) {
  if (parametros.size() != fParametros.size())
    throw EErp(QStringLiteral("%1: esperados %2 parâmetros").arg(fNome).arg(fParametros.size()));
  fValoresParametros = parametros;
  Reabrir();
}

void TCadeia::Reabrir() {
  Fechar();
  fDm.Conectar();
  QSqlQuery q(fDm.MyDB());
  // Money columns arrive as text. The driver scales them through a binary
  // real on the way ("0.18000000000000002"): readers round to the column's
  // decimals, which recovers the exact value for any amount of the ERP.
  q.setNumericalPrecisionPolicy(QSql::HighPrecision);
  q.setForwardOnly(true);
  if (!q.prepare(fSql)) LancarErroBanco(fNome, q.lastError());
  for (int i = 0; i < fValoresParametros.size(); ++i) q.bindValue(i, fValoresParametros[i]);
  if (!q.exec()) LancarErroBanco(fNome, q.lastError());
  const QSqlRecord r = q.record();
  fCampos.clear();
  fDecimais.clear();
  fTamanhoChar.clear();
  for (int i = 0; i < r.count(); ++i) {
    const QSqlField f = r.field(i);
    fCampos << f.name().toUpper();
    fDecimais << (f.precision() > 0 && f.metaType().id() != QMetaType::QString);
    constexpr int kSqlText = 452;  // the engine's type code of CHAR(n)
    // Clearing the low bit makes 452 and 453 match alike. E.g. CHAR(10) on a UTF8 connection
    // reports 40 bytes, and 40 / 4 gives 10.
    fTamanhoChar << ((f.typeID() & ~1) == kSqlText ? static_cast<int>(f.length()) / fDm.BytesPorCaractere() : 0);
  }
  while (q.next()) {
    TLinha l;
    l.valores.reserve(r.count());
    for (int i = 0; i < r.count(); ++i) {
      QVariant v = q.value(i);
      // A multi-byte connection pads CHAR(n) beyond n characters; the
      // value is what the column holds, blank-filled to n, as the ERP reads it.
      if (fTamanhoChar[i] > 0 && !v.isNull()) {
        QString t = v.toString();
        while (t.endsWith(u' ')) t.chop(1);
        // Trailing blanks are dropped, then the text is padded to n and never cut: "AB" read from
        // CHAR(4) becomes "AB  ".
        v = t.leftJustified(fTamanhoChar[i], u' ', false);
      }
      l.valores << v;
    }
    // The snapshot keeps the key as read, so an update still finds its row after the key field is
    // edited.
    l.originais = l.valores;
    l.alterados = QVector<bool>(r.count(), false);
    fLinhas.push_back(std::move(l));
  }
  if (fFiltro) {
    const int i = IndiceCampo(fFiltro->campo);
    std::erase_if(fLinhas, [&](const TLinha& l) {
      // A null field reads as empty text, so with a non-empty prefix its row is dropped; an empty
      // prefix keeps every row.
      return !l.valores[i].toString().startsWith(fFiltro->prefixo, Qt::CaseSensitive);
    });
  }
  fAberta = true;
  fAtual = fLinhas.empty() ? -1 : 0;
  emit Reaberta();
}

void TCadeia::FiltrarPorPrefixo(const QString& campo, const QString& prefixo) {
  fFiltro = TFiltro{campo, prefixo};
  Reabrir();
}

// Does not re-query: the rows already filtered stay until the next Reabrir.
void TCadeia::DesligarFiltro() { fFiltro.reset(); }

void TCadeia::IrPara(int linha) { fAtual = (linha >= 0 && linha < Count()) ? linha : -1; }

bool TCadeia::Proximo() {
  if (fAtual < 0) return false;
  // E.g. with three rows and the cursor at row 2, the cursor moves to 3, Eof turns true and false
  // is returned. A cursor at -1 stays there.
  if (++fAtual >= Count()) fAtual = Count();
  return fAtual < Count();
}

int TCadeia::IndiceCampo(const QString& nome) const {
  int i = fCampos.indexOf(nome.toUpper());
  if (i < 0) throw EErp(QStringLiteral("%1: campo %2 não encontrado").arg(fNome, nome));
  return i;
}

QVariant TCadeia::Campo(int linha, const QString& nome) const {
  const int i = IndiceCampo(nome);
  // The field name is checked first, so an unknown name throws even for a row out of range; a
  // known name on such a row gives a null value.
  if (linha < 0 || linha >= Count()) return {};
  return fLinhas[static_cast<size_t>(linha)].valores[i];
}

const TColunaGravavel* TCadeia::Gravavel(const QString& campo) const {
  if (!fGravacao) return nullptr;
  for (const auto& c : fGravacao->colunas)
    if (c.campo.compare(campo, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

void TCadeia::SetCampo(const QString& nome, const QVariant& valor) { SetCampo(fAtual, nome, valor); }

void TCadeia::SetCampo(int linha, const QString& nome, const QVariant& valor) {
  if (linha < 0 || linha >= Count()) throw EErp(fNome + QStringLiteral(": nenhum registro corrente"));
  const int i = IndiceCampo(nome);
  QVariant v = valor;
  if (const TColunaGravavel* g = Gravavel(nome); g && g->tamanho > 0 && !v.isNull())
    v = v.toString().left(g->tamanho);
  TLinha& l = fLinhas[static_cast<size_t>(linha)];
  l.valores[i] = v;
  // The flag is set even when the value is unchanged, so the field is written at the next Apply.
  l.alterados[i] = true;
  emit LinhaAlterada(linha);
}

void TCadeia::Append() {
  if (!fAberta) throw EErp(fNome + QStringLiteral(": o conjunto de dados não está aberto"));
  TLinha l;
  l.valores = QVector<QVariant>(fCampos.size());
  l.originais = l.valores;
  l.alterados = QVector<bool>(fCampos.size(), false);
  l.nova = true;
  fLinhas.push_back(std::move(l));
  fAtual = Count() - 1;
}

bool TCadeia::TemPendencias() const {
  for (const auto& l : fLinhas)
    if (l.nova || l.alterados.contains(true)) return true;
  return false;
}

void TCadeia::Apply() {
  for (auto& l : fLinhas)
    if (l.nova || l.alterados.contains(true)) GravarLinha(l);
}

void TCadeia::GravarLinha(TLinha& l) {
  if (!fGravacao) throw EErp(fNome + QStringLiteral(": este conjunto de dados não grava no banco"));
  const TGravacao& g = *fGravacao;
  QStringList colunas;
  QVariantList valores;
  for (int i = 0; i < fCampos.size(); ++i) {
    if (!l.alterados[i]) continue;
    // Fields without a TColunaGravavel are never written, however they were changed.
    if (const TColunaGravavel* c = Gravavel(fCampos[i])) {
      colunas << c->coluna;
      valores << l.valores[i];
    }
  }
  QString sql;
  if (l.nova) {
    if (colunas.isEmpty()) throw EErp(fNome + QStringLiteral(": registro novo sem valores"));
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i) marcas << QStringLiteral("?");
    sql = QStringLiteral("insert into %1 (%2) values (%3)").arg(g.tabela, colunas.join(u','), marcas.join(u','));
  } else {
    if (colunas.isEmpty()) {
      // There is nothing to write, so the flags are cleared and the row stops counting as pending.
      l.alterados.fill(false);
      return;  // only local columns changed
    }
    // With chaveParametro -1 or out of range, the parameter value is null and the row is refused
    // below.
    QVariant chave = g.chaveCampo.isEmpty() ? fValoresParametros.value(g.chaveParametro)
                                            : l.originais[IndiceCampo(g.chaveCampo)];
    if (chave.isNull()) throw EErp(fNome + QStringLiteral(": registro sem chave"));
    QStringList sets;
    for (const auto& c : colunas) sets << c + QStringLiteral(" = ?");
    // Values bind in order: the changed columns first, then the key appended last for the where
    // clause.
    sql = QStringLiteral("update %1 set %2 where %3 = ?").arg(g.tabela, sets.join(QStringLiteral(", ")), g.chaveColuna);
    valores << chave;
  }
  fDm.Conectar();
  QSqlDatabase db = fDm.MyDB();
  // Inside a unit of work the row joins it; the unit commits or rolls back.
  const bool propria = !fDm.EmTransacao();
  if (propria && !db.transaction()) LancarErroBanco(fNome, db.lastError());
  QSqlQuery q(db);
  bool ok = q.prepare(sql);
  for (int i = 0; ok && i < valores.size(); ++i) q.bindValue(i, valores[i]);
  ok = ok && q.exec();
  // An update that touches anything other than exactly one row is rolled back here only when this
  // method opened the transaction; inside a unit, the unit decides.
  if (ok && !l.nova && q.numRowsAffected() != 1) {
    if (propria) db.rollback();
    throw EErp(QStringLiteral("%1: o registro lido não existe mais na tabela %2").arg(fNome, g.tabela));
  }
  if (!ok) {
    const QSqlError erro = q.lastError();
    if (propria) db.rollback();
    LancarErroBanco(fNome, erro);
  }
  if (propria && !db.commit()) LancarErroBanco(fNome, db.lastError());
  // The row becomes clean only once the write went through, with the written values as its new
  // originals.
  l.nova = false;
  l.originais = l.valores;
  l.alterados.fill(false);
}
