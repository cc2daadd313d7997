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
#include "construcao_titulo.h"
#include "dialogos.h"
#include "dm_boleto.h"
#include "pesquisa.h"
#include "progresso.h"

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

  // Sizes the window, frame included, to that part of the screen: roomy
  // where there is room, never larger than it; the operator may resize it.
  void AjustarATela(const QRect& disponivel);

  enum TIndiceAba { abaTitulos, abaRemessa, abaRemessasCriadas, abaRetorno, abaConfiguracoes, abaOculta };

  void LerConfiguracao();
  void GravarConfiguracao();
  TConfiguracao ConfiguracaoDosControles() const;
  void ConfiguracaoParaControles(const TConfiguracao& c);
  // The account key: the beneficiary's account followed by its digit.
  QString ChaveConta() const;

  // The inputs of a generation, from the controls. The day counts are
  // checked here, before anything is built or written.
  TDadosGeracao DadosGeracao() const;

  // Handlers, named after the controls they serve.
  void btnAbrirBancoClick();
  void GridBancoCellClick(const QModelIndex& celula);
  void bntCedenteClick();
  void btnSalvarConfigClick();
  void pagBoletoChange(int indice);

  // "TÍTULOS"
  void TituloGridCellClick(const QModelIndex& celula);
  void chkMarcaTudoClick();
  void Button3Click();
  void btnImprimirClick();
  void btnIncluirBolClick();
  // The título-building step for these ticked títulos, and their receivables
  // written.
  void IncluirBoletos(const TDadosGeracao& dados, const QList<int>& ids);
  void btnGerarPdfClick();
  void btnLimparListaClick();

  // "TÍTULOS EM REMESSA"
  void rdBtnRemGeradaClick();
  void RadioButton2Click();
  void GridRemessaCellClick(const QModelIndex& celula);
  void chkMarcaTudoRemClick();
  void btnPesquisarRemessaClick();
  void btnGerarRemessaClick();
  // Prints again the boletos already issued, writing nothing in the ERP.
  void btnSegundaViaClick();

  // "REMESSAS GERADAS"
  void GridArquivoRemessaCellClick(const QModelIndex& celula);
  void btnCancelaRemessaClick();

  // "RETORNO"
  void btnAbrirArquivoClick();
  void bntGravarClick();

  // The hidden tab's trials.
  void btnIncluirVariosClick();
  void btnParcelaBoletoClick();
  void btnGerarHtmlClick();
  void btnCaminhoRemessaClick();
  void btnCaminhoRetornoClick();

  // The search dialog while it is being shown; null otherwise.
  TF_PesquisaTitulo* F_PesquisaTitulo = nullptr;
  TF_PesquisaRemessa* F_PesquisaRemessa = nullptr;
  // The return file read last: full path and name.
  QString ArquivoRetorno, NomeArquivoRetorno;
  TProgresso Progresso;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* alvo, QEvent* e) override;

 private:
  void FormCreate();
  void FormClose();
  // Runs a handler; whatever it raises is shown in the error dialog and the
  // program goes on.
  void Proteger(const std::function<void()>& acao, const QString& operacao);
  void AtivarAba(int indice);
  QWidget* Controle(TChaveConfiguracao c) const;
  void Conectar();
  // The engine's fixed settings, for whatever rule class is in force.
  void AjustarMotor();
  // Ticks or unticks every row of a grid's chain, in one unit.
  void MarcarTodos(TCadeia& grade, const QString& marca);
  // One PDF of the engine's títulos, under that name in that folder; its path.
  QString GerarPdf(const QString& pastaPdf, const QString& nome);
  // The generation's PDF, named after the last título built; its path.
  QString GerarPdfDosBoletos();
  // The ID of the ticked set's current row (its last row once walked).
  QString IdTituloCorrente() const;
  void GerarHtml();
  // The títulos of "TÍTULOS EM REMESSA" a second copy is for: the ticked ones
  // the grid shows, or else the selected rows.
  QList<int> TitulosDaSegundaVia() const;
  // The installments of every ticked título; false when the operator gave up.
  bool IncluirParcelas();
  void ReabrirGrades();

  TAmbiente fAmbiente;
  TDm_Boleto& fDm;
  TDialogos& fDialogos;
  bool fTrocandoAba = false;
  bool fFechando = false;
  QString fPastaRemessaEscolhida, fPastaRetornoEscolhida;
  QString fRespostaParcelas;
};
