#include "aba_oculta.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QLineEdit* Edit(QWidget* pai, QFormLayout* f, const char* nome, const QString& rotulo) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  f->addRow(rotulo, e);
  return e;
}

QPushButton* Botao(QWidget* pai, QLayout* l, const char* nome, const QString& texto) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(QString::fromLatin1(nome));
  l->addWidget(b);
  return b;
}

}  // namespace

TAbaOculta::TAbaOculta(QWidget* pai) : QWidget(pai) {
  auto* raiz = new QHBoxLayout(this);
  auto* f = new QFormLayout;
  raiz->addLayout(f);
  struct {
    QLineEdit** edit;
    const char* nome;
  } edits[] = {{&edtAgencia, "edtAgencia"},
               {&edtAgenciaDigito, "edtAgenciaDigito"},
               {&edtConta, "edtConta"},
               {&edtContaDigito, "edtContaDigito"},
               {&edtConvenio, "edtConvenio"},
               {&edtCedente, "edtCedente"},
               {&edtTransmissao, "edtTransmissao"},
               {&edtCedNome, "edtCedNome"},
               {&edtCedCnpj, "edtCedCnpj"},
               {&edtCedLogradouro, "edtCedLogradouro"},
               {&edtCedNumResidencia, "edtCedNumResidencia"},
               {&edtCedComplemento, "edtCedComplemento"},
               {&edtCedBairro, "edtCedBairro"},
               {&edtCedCidade, "edtCedCidade"},
               {&edtCedUF, "edtCedUF"},
               {&edtCedCep, "edtCedCep"},
               {&edtCedTelefone, "edtCedTelefone"}};
  for (auto& e : edits) *e.edit = Edit(this, f, e.nome, QString::fromLatin1(e.nome));

  auto* testes = new QFormLayout;
  raiz->addLayout(testes);
  edtNossoNumero = Edit(this, testes, "edtNossoNumero", QStringLiteral("Nosso Número"));
  edtNumero = Edit(this, testes, "edtNumero", QStringLiteral("Número "));
  edtValor = Edit(this, testes, "edtValor", QStringLiteral("Valor"));
  edtDataEmissao = Edit(this, testes, "edtDataEmissao", QStringLiteral("Data Emissão"));
  edtDataEmissao->setInputMask(QStringLiteral("99/99/00;_"));
  edtValorMoraJuros = Edit(this, testes, "edtValorMoraJuros", QStringLiteral("Valor Mora\\Juros"));
  edtValorDesconto = Edit(this, testes, "edtValorDesconto", QStringLiteral("Valor Desconto"));
  for (QLineEdit* e : {edtNossoNumero, edtNumero, edtValor, edtDataEmissao, edtValorMoraJuros, edtValorDesconto})
    e->setReadOnly(true);
  edtValorAbatimento = Edit(this, testes, "edtValorAbatimento", QStringLiteral("Valor Abatimento"));
  edtMulta = Edit(this, testes, "edtMulta", QStringLiteral("% Multa"));
  edtEspecieMod = new QComboBox(this);
  edtEspecieMod->setObjectName(QStringLiteral("edtEspecieMod"));
  edtEspecieMod->addItems({QStringLiteral("R$"), QStringLiteral("$")});
  edtEspecieMod->setEnabled(false);
  testes->addRow(QStringLiteral("Espécie Moeda:"), edtEspecieMod);
  chkHtml = new QCheckBox(QStringLiteral("Gerar HTML"), this);
  chkHtml->setObjectName(QStringLiteral("chkHtml"));
  chkAceite = new QCheckBox(QStringLiteral("Aceite"), this);
  chkAceite->setObjectName(QStringLiteral("chkAceite"));
  for (QCheckBox* c : {chkHtml, chkAceite}) {
    c->setEnabled(false);
    testes->addRow(c);
  }
  cbxLayOut1 = new QComboBox(this);
  cbxLayOut1->setObjectName(QStringLiteral("cbxLayOut1"));
  cbxLayOut1->addItem(QString());
  cbxLayOut1->setCurrentIndex(-1);
  testes->addRow(QStringLiteral("LayOut"), cbxLayOut1);
  edtCamRemessa = Edit(this, testes, "edtCamRemessa", QStringLiteral("Caminho Remessa"));
  btnCaminhoRemessa = Botao(this, testes, "btnCaminhoRemessa", QStringLiteral("..."));
  edtCamRetorno = Edit(this, testes, "edtCamRetorno", QStringLiteral("Caminho Retorno"));
  btnCaminhoRetorno = Botao(this, testes, "btnCaminhoRetorno", QStringLiteral("..."));

  auto* botoes = new QVBoxLayout;
  raiz->addLayout(botoes);
  btnIncluirBol = Botao(this, botoes, "btnIncluirBol", QStringLiteral("Incluir Boleto"));
  btnIncluirVarios = Botao(this, botoes, "btnIncluirVarios", QStringLiteral("Incluir  varios Boletos"));
  btnParcelaBoleto = Botao(this, botoes, "btnParcelaBoleto", QStringLiteral("PARC. BOLETOS"));
  btnGerarHtml = Botao(this, botoes, "btnGerarHtml", QStringLiteral("GERAR HTML"));
  btnGerarPdf = Botao(this, botoes, "btnGerarPdf", QStringLiteral("GERAR PDF"));
  btnLimparLista = Botao(this, botoes, "btnLimparLista", QStringLiteral("CANCELAR"));
  bntCedente = Botao(this, botoes, "bntCedente", QStringLiteral("Cedente"));
  btnRetorno = Botao(this, botoes, "btnRetorno", QStringLiteral("Retorno"));
  botoes->addStretch(1);
}
