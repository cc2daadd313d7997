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
#include "dm_boleto.h"
#include "grade.h"
#include "pesquisa.h"
#include "progresso.h"

// "TÍTULOS": the ERP's open títulos without a boleto, ticked for
// generation; the generation of their boletos, with its preview, its
// remittance and its PDF, on an engine of its own.
class TAbaTitulos : public TAba {
  Q_OBJECT
 public:
  TAbaTitulos(TDm_Boleto& dm, TDialogos& dialogos, TAmbiente ambiente, TBoletoRelatorio& relatorio,
              TProgresso& progresso, const std::function<TDateTime()>& agora, QWidget* pai = nullptr);

  QCheckBox* chkMarcaTudo;
  QComboBox* edtEspecieDoc;
  QLineEdit* edtPesquisarTitulo;
  QPushButton* btnPesquisarTitulo;
  TGrade* TituloGrid;
  QCheckBox* chkRemessa;
  QCheckBox* chkPdf;
  QPushButton* btnImprimir;

  // The search dialog while it is being shown; null otherwise.
  TF_PesquisaTitulo* F_PesquisaTitulo = nullptr;

  // The engine of the generation: it holds the títulos while they are
  // printed and written.
  const TBoleto& Boleto() const { return fBoleto; }
  void EsvaziarLista() { fBoleto.ListadeBoletos.Clear(); }
  // The inputs of a generation, as the controls show them now; the day
  // counts are checked here, before anything is built or written.
  TDadosGeracao DadosGeracao() const { return fFormulario.Dados(edtEspecieDoc->currentText()); }
  // Tells the other tabs what this tab's options show now (they follow each
  // change).
  void AnunciarOpcoes();

  // Handlers, named after the controls they serve.
  void TituloGridCellClick(const QModelIndex& celula);
  void chkMarcaTudoClick();
  void Button3Click();
  void btnImprimirClick();

  // What the other tabs tell.
  void AoLerConfiguracao(const TContaConfigurada& conta);
  void AoAlterarFormulario(const TFormularioGeracao& f) { fFormulario = f; }
  void AoAlterarGerarHtml(bool gerar) { fGerarHtml = gerar; }
  // Another tab wrote boletos: the list re-queries.
  void AoGerarBoletos();

 signals:
  void especieDocAlterada(const QString& especie);
  void gerarPdfAlterado(bool gerar);
  // Boletos (and perhaps a remittance) went into the ERP, or were tried:
  // lists re-query.
  void boletosGerados();
  // A generation ended well: the options of other tabs are reset.
  void geracaoConcluida();

 private:
  TDm_Boleto& fDm;
  TAmbiente fAmbiente;
  TBoletoRelatorio& fRelatorio;
  TProgresso& fProgresso;
  const std::function<TDateTime()>& fAgora;
  TContaConfigurada fConta;
  TBoleto fBoleto;
  TFormularioGeracao fFormulario;
  bool fGerarHtml = false;
};

// Columns of the título grids of this tab and of the remittance tab.
std::vector<TColunaGrade> ColunasGradeTitulo(int largCliente, int largReg);
