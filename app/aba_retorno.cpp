#include "aba_retorno.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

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
