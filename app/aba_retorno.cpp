#include "aba_retorno.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <map>

#include "boleto.h"
#include "erro.h"
#include "formato_br.h"
#include "titulo.h"
#include "valores_erp.h"

namespace {

struct TColunaRetorno {
  const char* titulo;
  int largura;  // the least width
  bool valor;   // a number, lined up to the right
};
const TColunaRetorno kColunas[TAbaRetorno::colQuantidade] = {
    {"Nosso Número", 125, false},     {"Carteira", 69, false},   {"Vencimento", 90, false},
    {"Valor do documento", 138, true}, {"Valor Pago", 84, true},  {"Data do pagamento", 122, false},
    {"Mora juros", 87, true},         {"Descrição", 135, false}, {"Tarifa", 83, true},
    {"Total de parcelas", 114, true}, {"Parcela", 71, true},     {"Espécie", 81, false},
    {"Desconto", 74, true},           {"Percentual de multa", 122, true}, {"Valor Abatimento", 101, true}};

// Beyond this the description is cut on screen and read whole in its tip:
// the columns after it stay within reach.
const int kLarguraMaximaDescricao = 460;

// The nosso número as the boleto printed it; the reader's digits when the
// bank cannot compose it from what the file gave.
QString NossoNumeroImpresso(const TTitulo& t) {
  try {
    const std::string impresso = t.Boleto().Banco.MontarCampoNossoNumero(t);
    if (!impresso.empty()) return Q(impresso);
  } catch (const EBoleto&) {
  }
  return Q(t.NossoNumero());
}

QString Descricao(const TTitulo& t) { return Q(t.OcorrenciaOriginal.Descricao()); }

}  // namespace

TAbaRetorno::TAbaRetorno(QWidget* pai) : QWidget(pai) {
  auto* raiz = new QVBoxLayout(this);
  gridTitulosRecebidos = new QTableWidget(0, colQuantidade, this);
  gridTitulosRecebidos->setObjectName(QStringLiteral("gridTitulosRecebidos"));
  gridTitulosRecebidos->verticalHeader()->setVisible(false);
  gridTitulosRecebidos->verticalHeader()->setDefaultSectionSize(24);
  gridTitulosRecebidos->horizontalHeader()->setHighlightSections(false);
  gridTitulosRecebidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridTitulosRecebidos->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridTitulosRecebidos->setWordWrap(false);
  QFont fonte(QStringLiteral("Tahoma"));
  fonte.setPixelSize(12);
  gridTitulosRecebidos->setFont(fonte);
  raiz->addWidget(gridTitulosRecebidos, 1);

  auto* base = new QHBoxLayout;
  btnAbrirArquivo = new QPushButton(QStringLiteral("Abrir Arquivo"), this);
  btnAbrirArquivo->setObjectName(QStringLiteral("btnAbrirArquivo"));
  bntGravar = new QPushButton(QStringLiteral("Baixa"), this);
  bntGravar->setObjectName(QStringLiteral("bntGravar"));
  bntBaixa = new QPushButton(QStringLiteral("Baixa"), this);
  bntBaixa->setObjectName(QStringLiteral("bntBaixa"));
  bntBaixa->hide();
  base->addWidget(btnAbrirArquivo);
  base->addStretch(1);
  base->addWidget(bntGravar);
  raiz->addLayout(base);
  EscreverCabecalhos();
}

void TAbaRetorno::EscreverCabecalhos() {
  QStringList titulos;
  for (const auto& c : kColunas) titulos << QString::fromUtf8(c.titulo);
  gridTitulosRecebidos->setHorizontalHeaderLabels(titulos);
  AjustarColunas();
}

void TAbaRetorno::Mostrar(const TListadeBoletos& lista) {
  QTableWidget* g = gridTitulosRecebidos;
  // The títulos by nosso número, each with its occurrences in file order.
  std::vector<std::vector<int>> titulos;
  std::map<std::string, size_t> posicao;
  fLinhaDoIndice.assign(static_cast<size_t>(lista.Count()), -1);
  for (int i = 0; i < lista.Count(); ++i) {
    const auto [it, novo] = posicao.try_emplace(lista[i].NossoNumero(), titulos.size());
    if (novo) titulos.emplace_back();
    titulos[it->second].push_back(i);
    fLinhaDoIndice[static_cast<size_t>(i)] = static_cast<int>(it->second);
  }

  g->clearContents();
  g->setRowCount(static_cast<int>(titulos.size()));
  for (size_t linha = 0; linha < titulos.size(); ++linha) {
    const std::vector<int>& ocorrencias = titulos[linha];
    int mostrada = ocorrencias.back();
    for (int i : ocorrencias)
      if (lista[i].ValorRecebido > Dinheiro()) mostrada = i;
    const TTitulo& t = lista[mostrada];
    // An entry confirmation's or a write-off's date is no payment date: it
    // is read in the description's tip.
    const bool pago = t.ValorRecebido > Dinheiro();

    QString descricao = Descricao(t);
    QStringList outras, todas;
    for (int i : ocorrencias) {
      if (i != mostrada) outras << Descricao(lista[i]);
      todas << (DataBr(lista[i].DataOcorrencia) + u' ' + Descricao(lista[i])).trimmed();
    }
    if (!outras.isEmpty()) descricao += QStringLiteral(" (também: %1)").arg(outras.join(QStringLiteral("; ")));

    const QString celulas[colQuantidade] = {NossoNumeroImpresso(t),
                                            Q(t.Carteira()),
                                            DataBr(t.Vencimento()),
                                            DinheiroBr(t.ValorDocumento()),
                                            DinheiroBr(t.ValorRecebido),
                                            pago ? DataBr(t.DataOcorrencia) : QString(),
                                            DinheiroBr(t.ValorMoraJuros),
                                            descricao,
                                            DinheiroBr(t.ValorDespesaCobranca),
                                            QString::number(t.TotalParcelas()),
                                            QString::number(t.Parcela()),
                                            Q(t.EspecieDoc),
                                            DinheiroBr(t.ValorDesconto),
                                            DinheiroBr(t.PercentualMulta),
                                            DinheiroBr(t.ValorAbatimento)};
    for (int c = 0; c < colQuantidade; ++c) {
      auto* item = new QTableWidgetItem(celulas[c]);
      if (kColunas[c].valor) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (c == colDescricao) item->setToolTip(todas.join(u'\n'));
      g->setItem(static_cast<int>(linha), c, item);
    }
  }
  AjustarColunas();
}

int TAbaRetorno::LinhaDoIndice(int i) const {
  return i >= 0 && i < static_cast<int>(fLinhaDoIndice.size()) ? fLinhaDoIndice[static_cast<size_t>(i)] : -1;
}

void TAbaRetorno::LimparLinha(int i) {
  const int linha = LinhaDoIndice(i);
  if (linha < 0) return;
  for (int c = 0; c < colQuantidade; ++c) delete gridTitulosRecebidos->takeItem(linha, c);
}

void TAbaRetorno::AjustarColunas() {
  QTableWidget* g = gridTitulosRecebidos;
  for (int c = 0; c < colQuantidade; ++c) {
    // As wide as its title and its values need.
    g->resizeColumnToContents(c);
    int largura = std::max(kColunas[c].largura, g->columnWidth(c));
    if (c == colDescricao) largura = std::min(largura, std::max(kColunas[c].largura, kLarguraMaximaDescricao));
    g->setColumnWidth(c, largura);
  }
}
