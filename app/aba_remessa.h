#pragma once
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

// "TÍTULOS EM REMESSA": títulos with a boleto, by remittance state; the
// remittance of ticked ones and the second copy of issued boletos, on an
// engine of its own.
class TAbaRemessa : public TAba {
  Q_OBJECT
 public:
  TAbaRemessa(TDm_Boleto& dm, TDialogos& dialogos, TAmbiente ambiente, TBoletoRelatorio& relatorio,
              TProgresso& progresso, const std::function<TDateTime()>& agora, QWidget* pai = nullptr);

  QRadioButton* rdBtnRemGerada;
  QRadioButton* RadioButton2;
  QCheckBox* chkMarcaTudoRem;
  QLineEdit* edtPesquisarRemessa;
  QPushButton* btnPesquisarRemessa;
  TGrade* GridRemessa;
  QPushButton* btnGerarRemessa;
  // A second copy of issued boletos.
  QPushButton* btnSegundaVia;

  // The search dialog while it is being shown; null otherwise.
  TF_PesquisaRemessa* F_PesquisaRemessa = nullptr;

  // The engine of the remittance and of the second copy: it holds their
  // títulos while they are written or printed.
  const TBoleto& Boleto() const { return fBoleto; }
  void EsvaziarLista() { fBoleto.ListadeBoletos.Clear(); }
  // The inputs of a generation, as the controls show them now; the day
  // counts are checked here.
  TDadosGeracao DadosGeracao() const { return fFormulario.Dados(fEspecieDoc); }
  // On entering the tab: the títulos in remittances, unless they are listed.
  void Ativar();

  // Handlers, named after the controls they serve.
  void rdBtnRemGeradaClick();
  void RadioButton2Click();
  void GridRemessaCellClick(const QModelIndex& celula);
  void chkMarcaTudoRemClick();
  void btnPesquisarRemessaClick();
  void btnGerarRemessaClick();
  // Prints again the boletos already issued, writing nothing in the ERP.
  void btnSegundaViaClick();

  // What the other tabs tell.
  void AoLerConfiguracao(const TContaConfigurada& conta);
  void AoAlterarFormulario(const TFormularioGeracao& f) { fFormulario = f; }
  void AoAlterarEspecieDoc(const QString& especie) { fEspecieDoc = especie; }
  // Boletos were written or a remittance cancelled elsewhere: the list
  // re-queries.
  void Reconsultar();

 signals:
  void remessaGerada();

 private:
  // The títulos a second copy is for: the ticked ones the grid shows, or
  // else the selected rows.
  QList<int> TitulosDaSegundaVia() const;

  TDm_Boleto& fDm;
  TAmbiente fAmbiente;
  TBoletoRelatorio& fRelatorio;
  TProgresso& fProgresso;
  const std::function<TDateTime()>& fAgora;
  TContaConfigurada fConta;
  TBoleto fBoleto;
  TFormularioGeracao fFormulario;
  QString fEspecieDoc = QStringLiteral("DM");
};
