#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "aba.h"
#include "boleto.h"
#include "boleto_relatorio.h"
#include "caminhos_programa.h"
#include "configurar_motor.h"
#include "construcao_titulo.h"
#include "controles_configuracao.h"
#include "dm_boleto.h"
#include "progresso.h"

// The tab the operator never sees: the account and beneficiary values that
// the configuration file, the bank-account choice and the beneficiary copy
// write, and that the account set-up reads; the fixed inputs of generation;
// and buttons that try engine operations one at a time on an engine of its
// own.
class TAbaOculta : public TAba, public TControlesConfiguracao {
  Q_OBJECT
 public:
  TAbaOculta(TDm_Boleto& dm, TDialogos& dialogos, TAmbiente ambiente, TBoletoRelatorio& relatorio,
             TProgresso& progresso, const std::function<TDateTime()>& agora, QWidget* pai = nullptr);

  QLineEdit *edtAgencia, *edtAgenciaDigito, *edtConta, *edtContaDigito, *edtConvenio, *edtCedente,
      *edtTransmissao, *edtCedNome, *edtCedCnpj, *edtCedLogradouro, *edtCedNumResidencia, *edtCedComplemento,
      *edtCedBairro, *edtCedCidade, *edtCedUF, *edtCedCep, *edtCedTelefone;

  QPushButton *btnIncluirBol, *btnIncluirVarios, *btnParcelaBoleto, *btnGerarHtml, *btnGerarPdf, *btnLimparLista,
      *bntCedente, *btnRetorno, *btnCaminhoRemessa, *btnCaminhoRetorno;
  QLineEdit *edtCamRemessa, *edtCamRetorno;
  QComboBox* cbxLayOut1;
  // Empty, read as money (0 when empty).
  QLineEdit *edtValorAbatimento, *edtMulta;
  // "R$" (with "$"), never changeable.
  QComboBox* edtEspecieMod;
  // Disabled, never ticked.
  QCheckBox *chkHtml, *chkAceite;
  // Read-only, or read by no operation.
  QLineEdit *edtNossoNumero, *edtNumero, *edtValor, *edtDataEmissao, *edtValorMoraJuros, *edtValorDesconto;

  // The account and beneficiary edits of the configuration.
  QWidget* Controle(TChaveConfiguracao chave) const override;

  // The engine of the trials.
  const TBoleto& Boleto() const { return fBoleto; }
  void EsvaziarLista() { fBoleto.ListadeBoletos.Clear(); }

  // Handlers, named after the controls they serve.
  void btnIncluirBolClick();
  void btnIncluirVariosClick();
  void btnParcelaBoletoClick();
  void btnGerarHtmlClick();
  void btnGerarPdfClick();
  void btnLimparListaClick();
  // Copies the ERP's beneficiary into the edits.
  void bntCedenteClick();
  void btnCaminhoRemessaClick();
  void btnCaminhoRetornoClick();

  // What the other tabs tell.
  void AoLerConfiguracao(const TContaConfigurada& conta);
  void AoAlterarFormulario(const TFormularioGeracao& f) { fFormulario = f; }
  void AoAlterarEspecieDoc(const QString& especie) { fEspecieDoc = especie; }
  void AoAlterarGerarPdf(bool gerar) { fGerarPdf = gerar; }
  // A generation of "TÍTULOS" ended: its HTML option is reset.
  void AoConcluirGeracao() { chkHtml->setChecked(false); }

 signals:
  void gerarHtmlAlterado(bool gerar);
  // Boletos were written into the ERP's receivables: lists re-query.
  void boletosGerados();

 private:
  // The installments of every ticked título; false when the operator gave up.
  bool IncluirParcelas();
  QString ChaveConta() const { return fConta.ChaveConta(); }

  TDm_Boleto& fDm;
  TAmbiente fAmbiente;
  TBoletoRelatorio& fRelatorio;
  TProgresso& fProgresso;
  const std::function<TDateTime()>& fAgora;
  TContaConfigurada fConta;
  TBoleto fBoleto;
  TFormularioGeracao fFormulario;
  QString fEspecieDoc = QStringLiteral("DM");
  bool fGerarPdf = false;
  QString fPastaRemessaEscolhida, fPastaRetornoEscolhida;
  QString fRespostaParcelas;
};
