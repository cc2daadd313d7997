#pragma once
#include <QTabWidget>
#include <QWidget>
#include <functional>

#include "aba_configuracoes.h"
#include "aba_oculta.h"
#include "aba_remessa.h"
#include "aba_remessas_criadas.h"
#include "aba_retorno.h"
#include "aba_titulos.h"
#include "boleto_relatorio.h"
#include "caminhos_programa.h"
#include "dialogos.h"
#include "dm_boleto.h"
#include "progresso.h"

// The main window: the banner and the six tabs, each with its own
// workflows and engine. The tabs share the ERP's data, the print back end,
// the progress dialog and the clock; the window wires what one tells the
// others (the configuration read, what a generation takes from other tabs'
// controls, boletos and remittances written or cancelled).
class TF_VelborBoleto : public QWidget {
  Q_OBJECT
 public:
  TF_VelborBoleto(TAmbiente ambiente, TDm_Boleto& dm, TDialogos& dialogos, QWidget* pai = nullptr);
  ~TF_VelborBoleto() override;

  // The clock of every workflow (processing dates, remittance names and
  // dates, postings and the names of posted files); tests fix it.
  std::function<TDateTime()> Agora = [] { return Now(); };
  // The engine's print back end, which the tabs' outputs go through.
  TBoletoRelatorio BoletoRelatorio1;
  TProgresso Progresso;

  QTabWidget* pagBoleto;
  TAbaTitulos* tabTitulo;
  TAbaRemessa* tabRemessa;
  TAbaRemessasCriadas* tabRemessasCriadas;
  TAbaRetorno* tabRetorno;
  TAbaConfiguracoes* tabConfiguracoes;
  TAbaOculta* tabOculto;

  // Sizes the window, frame included, to that part of the screen: roomy
  // where there is room, never larger than it; the operator may resize it.
  void AjustarATela(const QRect& disponivel);

  enum TIndiceAba { abaTitulos, abaRemessa, abaRemessasCriadas, abaRetorno, abaConfiguracoes, abaOculta };

  // Entering the first three tabs empties every tab's títulos: what one
  // held (a return read included) is not acted on after the operator left
  // for another list.
  void pagBoletoChange(int indice);

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* alvo, QEvent* e) override;

 private:
  void FormCreate();
  void FormClose();
  void AtivarAba(int indice);
  void Conectar();

  TAmbiente fAmbiente;
  TDm_Boleto& fDm;
  TDialogos& fDialogos;
  bool fTrocandoAba = false;
  bool fFechando = false;
};
