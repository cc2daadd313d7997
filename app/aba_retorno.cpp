#include "aba_retorno.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QVBoxLayout>

#include "titulo.h"
#include "valores_erp.h"

namespace {

struct TColunaRetorno {
  const char* titulo;
  int largura;
};
const TColunaRetorno kColunas[] = {
    {"Nosso Número", 125}, {"Carteira", 69},          {"Vencimento", 90},        {"Valor do documento", 138},
    {"Valor Pago", 84},    {"Data do pagamento", 122}, {"Mora juros", 87},       {"Descrição", 135},
    {"Tarifa", 83},        {"Total de parcelas", 114}, {"Parcela", 71},          {"Espécie", 81},
    {"Desconto", 74},      {"Percentual de multa", 122}, {"Valor Abatimento", 101}};

const int kLinhasMinimas = 20;

// "0.00" with the system's decimal separator and no grouping.
QString Valor(Dinheiro v) {
  QString t = QString::number(v.ComoDouble(), 'f', 2);
  return t.replace(u'.', QLocale::system().decimalPoint());
}

QString Data(TDateTime d) {
  const QVariant v = DataParaErp(d);
  return v.isNull() ? QString() : QLocale::system().toString(v.toDate(), QLocale::ShortFormat);
}

}  // namespace

TAbaRetorno::TAbaRetorno(QWidget* pai) : QWidget(pai) {
  auto* raiz = new QVBoxLayout(this);
  gridTitulosRecebidos = new QTableWidget(20, 15, this);
  gridTitulosRecebidos->setObjectName(QStringLiteral("gridTitulosRecebidos"));
  gridTitulosRecebidos->horizontalHeader()->setVisible(false);
  gridTitulosRecebidos->verticalHeader()->setVisible(false);
  gridTitulosRecebidos->verticalHeader()->setDefaultSectionSize(24);
  gridTitulosRecebidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  QFont fonte(QStringLiteral("Tahoma"));
  fonte.setPixelSize(12);
  gridTitulosRecebidos->setFont(fonte);
  for (int c = 0; c < 15; ++c) gridTitulosRecebidos->setColumnWidth(c, kColunas[c].largura);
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
}

void TAbaRetorno::EscreverCabecalhos() {
  for (int c = 0; c < 15; ++c)
    gridTitulosRecebidos->setItem(0, c, new QTableWidgetItem(QString::fromUtf8(kColunas[c].titulo)));
}

void TAbaRetorno::Mostrar(const TListadeBoletos& lista) {
  QTableWidget* g = gridTitulosRecebidos;
  g->setRowCount(std::max(kLinhasMinimas, lista.Count() + 1));
  for (int l = 1; l < g->rowCount(); ++l) LimparLinha(l - 1);
  int linha = 1;
  for (const auto& tp : lista) {
    const TTitulo& t = *tp;
    const QString celulas[15] = {Q(t.NossoNumero()),
                                 Q(t.Carteira()),
                                 Data(t.Vencimento()),
                                 Valor(t.ValorDocumento()),
                                 Valor(t.ValorRecebido),
                                 Data(t.DataOcorrencia),
                                 Valor(t.ValorMoraJuros),
                                 Q(t.OcorrenciaOriginal.Descricao()),
                                 Valor(t.ValorDespesaCobranca),
                                 QString::number(t.TotalParcelas()),
                                 QString::number(t.Parcela()),
                                 Q(t.EspecieDoc),
                                 Valor(t.ValorDesconto),
                                 Valor(t.PercentualMulta),
                                 Valor(t.ValorAbatimento)};
    for (int c = 0; c < 15; ++c) g->setItem(linha, c, new QTableWidgetItem(celulas[c]));
    ++linha;
  }
}

void TAbaRetorno::LimparLinha(int i) {
  for (int c = 0; c < 15; ++c) delete gridTitulosRecebidos->takeItem(i + 1, c);
}
