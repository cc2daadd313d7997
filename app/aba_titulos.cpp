#include "aba_titulos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

std::vector<TColunaGrade> ColunasGradeTitulo(int largCliente, int largReg) {
  return {{QStringLiteral("C"), QStringLiteral("   "), 24},
          {QStringLiteral("NUM_TITULO"), QStringLiteral("Título"), 79},
          {QStringLiteral("DT_VENCIMENTO"), QStringLiteral("Vencimento"), 93},
          {QStringLiteral("VALOR"), QStringLiteral("Valor"), 78},
          {QStringLiteral("NOME"), QStringLiteral("Cliente"), largCliente},
          {QStringLiteral("COD_CLIENTE"), QStringLiteral("Reg."), largReg}};
}

TAbaTitulos::TAbaTitulos(TDm_Boleto& dm, QWidget* pai) : QWidget(pai) {
  auto* raiz = new QVBoxLayout(this);
  auto* topo = new QHBoxLayout;
  chkMarcaTudo = new QCheckBox(QStringLiteral("Marcar Tudo"), this);
  chkMarcaTudo->setObjectName(QStringLiteral("chkMarcaTudo"));
  topo->addWidget(chkMarcaTudo);
  topo->addWidget(new QLabel(QStringLiteral("Espécie Documento:"), this));
  edtEspecieDoc = new QComboBox(this);
  edtEspecieDoc->setObjectName(QStringLiteral("edtEspecieDoc"));
  for (const char* e : {"Aluguel", "AS", "CH", "C", "CC", "DAE", "DAM", "DMI", "DM", "DR", "DS", "DSI", "F", "LC", "ME",
                        "NCC", "NCE", "NCI", "NCR", "NT", "NP", "NPR", "NS", "OU", "PC", "RC", "Triplicata Mercantil",
                        "Triplicata de Serviço", "Warrant"})
    edtEspecieDoc->addItem(QString::fromUtf8(e));
  edtEspecieDoc->setCurrentIndex(8);  // "DM"
  topo->addWidget(edtEspecieDoc);
  topo->addStretch(1);
  edtPesquisarTitulo = new QLineEdit(this);
  edtPesquisarTitulo->setObjectName(QStringLiteral("edtPesquisarTitulo"));
  topo->addWidget(edtPesquisarTitulo);
  btnPesquisarTitulo = new QPushButton(QStringLiteral("Pesquisar"), this);
  btnPesquisarTitulo->setObjectName(QStringLiteral("btnPesquisarTitulo"));
  topo->addWidget(btnPesquisarTitulo);
  raiz->addLayout(topo);

  TituloGrid = new TGrade(dm.Titulo_Grid_Cad, ColunasGradeTitulo(345, 81), this);
  TituloGrid->setObjectName(QStringLiteral("TituloGrid"));
  raiz->addWidget(TituloGrid, 1);

  auto* base = new QHBoxLayout;
  chkRemessa = new QCheckBox(QStringLiteral("Gerar Remessa"), this);
  chkRemessa->setObjectName(QStringLiteral("chkRemessa"));
  chkPdf = new QCheckBox(QStringLiteral("Gerar PDF"), this);
  chkPdf->setObjectName(QStringLiteral("chkPdf"));
  btnImprimir = new QPushButton(QStringLiteral("Gerar Boleto"), this);
  btnImprimir->setObjectName(QStringLiteral("btnImprimir"));
  base->addWidget(chkRemessa);
  base->addWidget(chkPdf);
  base->addStretch(1);
  base->addWidget(btnImprimir);
  raiz->addLayout(base);
}
