#pragma once
#include <QLabel>
#include <QTabWidget>
#include <QWidget>
#include <functional>

#include "aba_configuracoes.h"
#include "aba_oculta.h"
#include "aba_remessa.h"
#include "aba_remessas_criadas.h"
#include "aba_retorno.h"
#include "aba_titulos.h"
#include "boleto.h"
#include "boleto_relatorio.h"
#include "configuracao.h"
#include "dialogos.h"
#include "dm_boleto.h"

// Where the program finds its files: its folder and its configuration file.
struct TAmbiente {
  QString pastaPrograma;
  QString arquivoConfiguracao;
  static TAmbiente DoExecutavel();
};

// The main window: five tabs around the one boleto engine.
class TF_VelborBoleto : public QWidget {
  Q_OBJECT
 public:
  TF_VelborBoleto(TAmbiente ambiente, TDm_Boleto& dm, TDialogos& dialogos, QWidget* pai = nullptr);
  ~TF_VelborBoleto() override;

  TBoleto Boleto1;
  // The engine's print back end.
  TBoletoRelatorio BoletoRelatorio1;

  QTabWidget* pagBoleto;
  TAbaTitulos* tabTitulo;
  TAbaRemessa* tabRemessa;
  TAbaRemessasCriadas* tabRemessasCriadas;
  TAbaRetorno* tabRetorno;
  TAbaConfiguracoes* tabConfiguracoes;
  TAbaOculta* tabOculto;

  enum TIndiceAba { abaTitulos, abaRemessa, abaRemessasCriadas, abaRetorno, abaConfiguracoes, abaOculta };

  void LerConfiguracao();
  void GravarConfiguracao();
  TConfiguracao ConfiguracaoDosControles() const;
  void ConfiguracaoParaControles(const TConfiguracao& c);
  // The account key: the beneficiary's account followed by its digit.
  QString ChaveConta() const;

  // Handlers, named after the controls they serve.
  void btnAbrirBancoClick();
  void GridBancoCellClick(const QModelIndex& celula);
  void bntCedenteClick();
  void btnSalvarConfigClick();
  void pagBoletoChange(int indice);
  void rdBtnRemGeradaClick();
  void RadioButton2Click();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* alvo, QEvent* e) override;

 private:
  void FormCreate();
  void FormClose();
  // Runs a handler; whatever it raises is shown in the error dialog and the
  // program goes on.
  void Proteger(const std::function<void()>& acao);
  void AtivarAba(int indice);
  QWidget* Controle(TChaveConfiguracao c) const;

  TAmbiente fAmbiente;
  TDm_Boleto& fDm;
  TDialogos& fDialogos;
  bool fTrocandoAba = false;
  bool fFechando = false;
};
