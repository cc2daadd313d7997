#include "aba_remessa.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "aba_titulos.h"
#include "delegado_grade.h"

TAbaRemessa::TAbaRemessa(TDm_Boleto& dm, QWidget* pai) : QWidget(pai) {
  auto* raiz = new QVBoxLayout(this);
  auto* topo = new QHBoxLayout;
  rdBtnRemGerada = new QRadioButton(QStringLiteral("Títulos em remessas geradas."), this);
  rdBtnRemGerada->setObjectName(QStringLiteral("rdBtnRemGerada"));
  RadioButton2 = new QRadioButton(QStringLiteral("Títulos sem remessas geradas."), this);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  chkMarcaTudoRem = new QCheckBox(QStringLiteral("Marcar Tudo"), this);
  chkMarcaTudoRem->setObjectName(QStringLiteral("chkMarcaTudoRem"));
  edtPesquisarRemessa = new QLineEdit(this);
  edtPesquisarRemessa->setObjectName(QStringLiteral("edtPesquisarRemessa"));
  btnPesquisarRemessa = new QPushButton(QStringLiteral("Pesquisar"), this);
  btnPesquisarRemessa->setObjectName(QStringLiteral("btnPesquisarRemessa"));
  topo->addWidget(rdBtnRemGerada);
  topo->addWidget(RadioButton2);
  topo->addWidget(chkMarcaTudoRem);
  topo->addStretch(1);
  topo->addWidget(edtPesquisarRemessa);
  topo->addWidget(btnPesquisarRemessa);
  raiz->addLayout(topo);

  GridRemessa = new TGrade(dm.GridRemessa_Cad, ColunasGradeTitulo(345, 81), this);
  GridRemessa->setObjectName(QStringLiteral("GridRemessa"));
  // Títulos already in a remittance are drawn in red.
  TCadeia& cadeia = dm.GridRemessa_Cad;
  GridRemessa->setItemDelegate(new TDelegadoGrade(
      GridRemessa->Modelo(),
      [&cadeia](int linha) { return cadeia.Campo(linha, QStringLiteral("GERADO")).toString() == QLatin1String("S"); },
      GridRemessa));
  raiz->addWidget(GridRemessa, 1);

  auto* base = new QHBoxLayout;
  base->addStretch(1);
  btnSegundaVia = new QPushButton(QStringLiteral("Segunda Via"), this);
  btnSegundaVia->setObjectName(QStringLiteral("btnSegundaVia"));
  base->addWidget(btnSegundaVia);
  btnGerarRemessa = new QPushButton(QStringLiteral("Gerar Remessa"), this);
  btnGerarRemessa->setObjectName(QStringLiteral("btnGerarRemessa"));
  base->addWidget(btnGerarRemessa);
  raiz->addLayout(base);
}
