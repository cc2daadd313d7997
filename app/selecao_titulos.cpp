/*
 * Sorts the ticked títulos into those a tab acts on, closed ones, ones already in an active
 * remittance, and ticks its grid does not show. SelecionarMarcados re-reads the grid to collect
 * the ids it shows, then walks the ticked chain once to fill a TSelecaoTitulos. The member methods
 * only read that result to build totals and the confirmation and leftover texts.
 */
#include "selecao_titulos.h"

#include <QSet>

#include "mensagens_operacao.h"
#include "valores_erp.h"

QList<int> TSelecaoTitulos::Ids() const {
  QList<int> r;
  for (const auto& t : titulos) r << t.id;
  return r;
}

Dinheiro TSelecaoTitulos::Total() const {
  Dinheiro soma;
  for (const auto& t : titulos) soma += t.valor;
  return soma;
}

QString TSelecaoTitulos::Confirmacao(const QString& pergunta) const {
  QStringList numeros;
  for (const auto& t : titulos) numeros << t.numero;
  // For example, "Gerar o boleto ?" with 2 títulos gives the question, a blank line, then "2
  // título(s), total de" with the formatted sum and the number list.
  QString texto = QStringLiteral("%1\r\n\r\n%2 título(s), total de %3:\r\n%4")
                      .arg(pergunta)
                      .arg(titulos.size())
                      .arg(Reais(Total()), ListaDeTitulos(numeros));
  return texto + NotaForaDaGrade();
}

QString TSelecaoTitulos::NotaForaDaGrade() const {
  // Returns empty when there are no such ticks, so Confirmacao appends nothing.
  if (foraDaGrade == 0) return {};
  return QStringLiteral("\r\n\r\n%1 outro(s) título(s) marcado(s) fora desta lista não entra(m) e continua(m) "
                        "marcado(s).")
      .arg(foraDaGrade);
}

QString TSelecaoTitulos::Deixados() const {
  if (fechados.isEmpty() && emRemessa.isEmpty()) return {};
  QStringList linhas{QStringLiteral("Título(s) marcado(s) deixado(s) de fora, sem nenhuma alteração:")};
  if (!fechados.isEmpty())
    linhas << QStringLiteral("- fechado(s) no ERP, não recebe(m) boleto nem entra(m) em remessa: %1")
                  .arg(ListaDeTitulos(fechados));
  if (!emRemessa.isEmpty())
    linhas << QStringLiteral("- já em remessa ativa, não entra(m) em outra remessa: %1").arg(ListaDeTitulos(emRemessa));
  return linhas.join(QStringLiteral("\r\n"));
}

QString TituloEmRemessa(const QString& numero, const QString& remessa) {
  return QStringLiteral("%1 (remessa %2)").arg(numero, remessa);
}

TSelecaoTitulos SelecionarMarcados(TDm_Boleto& dm, TCadeia& grade) {
  grade.Reabrir();
  QSet<int> listados;
  // Collects the grid's ids into a set so each ticked row can be checked in constant time.
  for (int i = 0; i < grade.Count(); ++i) listados.insert(grade.Campo(i, QStringLiteral("ID")).toInt());
  TCadeia& marcados = dm.Titulo_Cad;
  marcados.Reabrir();
  TSelecaoTitulos s;
  for (int i = 0; i < marcados.Count(); ++i) {
    const int id = marcados.Campo(i, QStringLiteral("ID")).toInt();
    QString numero = marcados.Campo(i, QStringLiteral("NUM_TITULO")).toString().trimmed();
    // A blank NUM_TITULO falls back to "id 57" for id 57, so every título can still be named.
    if (numero.isEmpty()) numero = QStringLiteral("id %1").arg(id);
    const QVariant remessa = marcados.Campo(i, QStringLiteral("REMESSA_ATIVA"));
    // The checks run in order: closed wins over being in a remittance, which wins over being in
    // the grid. A closed título shown in the grid still goes only to fechados, and an open, free
    // tick outside the grid only adds to foraDaGrade.
    if (marcados.Campo(i, QStringLiteral("ABERTO")).toString().trimmed() == QLatin1String("N"))
      s.fechados << numero;
    else if (!remessa.isNull())
      s.emRemessa << TituloEmRemessa(numero, remessa.toString().trimmed());
    else if (listados.contains(id))
      s.titulos.push_back({id, numero, DinheiroDoErp(marcados.Campo(i, QStringLiteral("VALOR")))});
    else
      ++s.foraDaGrade;
  }
  return s;
}
