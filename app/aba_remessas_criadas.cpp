#include "aba_remessas_criadas.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

TAbaRemessasCriadas::TAbaRemessasCriadas(TDm_Boleto& dm, QWidget* pai) : QWidget(pai) {
  auto* raiz = new QVBoxLayout(this);
  auto* g1 = new QGroupBox(QStringLiteral("Remessas Geradas"), this);
  g1->setObjectName(QStringLiteral("GroupBox1"));
  auto* l1 = new QVBoxLayout(g1);
  GridArquivoRemessa = new TGrade(dm.GridArqRemessa_Cad,
                                  {{QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Nome do Arquivo"), 106},
                                   {QStringLiteral("HORA"), QStringLiteral("Hora e data do arquivo"), 143},
                                   {QStringLiteral("CAMINHO"), QStringLiteral("Caminho do arquivo"), 415}},
                                  g1);
  GridArquivoRemessa->setObjectName(QStringLiteral("GridArquivoRemessa"));
  l1->addWidget(GridArquivoRemessa);
  raiz->addWidget(g1, 1);

  auto* g2 = new QGroupBox(QStringLiteral("Títulos do Arquivo"), this);
  g2->setObjectName(QStringLiteral("GroupBox2"));
  auto* l2 = new QVBoxLayout(g2);
  GridTitEmRemessa = new TGrade(dm.GridTitArquivo_Cad,
                                {{QStringLiteral("NUM_TITULO"), QStringLiteral("Título"), 0},
                                 {QStringLiteral("DT_VENCIMENTO"), QStringLiteral("Vencimento"), 84},
                                 {QStringLiteral("VALOR"), QStringLiteral("Valor"), 89},
                                 {QStringLiteral("NOME"), QStringLiteral("Cliente"), 362},
                                 {QStringLiteral("COD_CLIENTE"), QStringLiteral("Reg."), 64}},
                                g2);
  GridTitEmRemessa->setObjectName(QStringLiteral("GridTitEmRemessa"));
  l2->addWidget(GridTitEmRemessa);
  raiz->addWidget(g2, 1);

  auto* base = new QHBoxLayout;
  base->addStretch(1);
  btnCancelaRemessa = new QPushButton(QStringLiteral("Cancelar Remessa"), this);
  btnCancelaRemessa->setObjectName(QStringLiteral("btnCancelaRemessa"));
  base->addWidget(btnCancelaRemessa);
  raiz->addLayout(base);
}
