/*
 * Builds the títulos tab: a top row to mark all, pick the document species and search, the grid of
 * dm.Titulo_Grid_Cad, and a bottom row with the remittance and PDF options and the generate
 * button. Clicking a row flips its "C" mark, and btnImprimirClick turns the marked títulos into
 * boletos: it builds them, writes them into the ERP and prints them, then may write a remittance,
 * HTML and a PDF. The account, the generation form and the HTML option come from other tabs
 * through the Ao… methods. No generation starts until the form names a bank.
 */
#include "aba_titulos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "boletos_erp.h"
#include "caminhos_programa.h"
#include "erro_erp.h"
#include "impressao_boletos.h"
#include "marcas.h"
#include "mensagem_erro.h"
#include "mensagens_operacao.h"
#include "remessa_erp.h"
#include "selecao_titulos.h"
#include "valores_erp.h"

// The mark column "C" and the fixed columns come first, and the caller sizes only the client name
// and Reg. columns; this tab passes 345 and 81.
std::vector<TColunaGrade> ColunasGradeTitulo(int largCliente, int largReg) {
  return {{QStringLiteral("C"), QStringLiteral("   "), 24},
          {QStringLiteral("NUM_TITULO"), QStringLiteral("Título"), 79},
          {QStringLiteral("DT_VENCIMENTO"), QStringLiteral("Vencimento"), 93},
          {QStringLiteral("VALOR"), QStringLiteral("Valor"), 78},
          {QStringLiteral("NOME"), QStringLiteral("Cliente"), largCliente},
          {QStringLiteral("COD_CLIENTE"), QStringLiteral("Reg."), largReg}};
}

TAbaTitulos::TAbaTitulos(TDm_Boleto& dm, TDialogos& dialogos, TAmbiente ambiente, TBoletoRelatorio& relatorio,
                         TProgresso& progresso, const std::function<TDateTime()>& agora, QWidget* pai)
    : TAba(dialogos, pai), fDm(dm), fAmbiente(std::move(ambiente)), fRelatorio(relatorio), fProgresso(progresso),
      fAgora(agora) {
  // fAgora is a stored reference, so the function passed to the constructor must outlive this tab
  // for the engine's clock to keep working.
  fBoleto.Agora = [this] { return fAgora(); };
  auto* raiz = new QVBoxLayout(this);
  auto* topo = new QHBoxLayout;
  chkMarcaTudo = new QCheckBox(QStringLiteral("Marcar Tudo"), this);
  chkMarcaTudo->setObjectName(QStringLiteral("chkMarcaTudo"));
  topo->addWidget(chkMarcaTudo);
  topo->addWidget(new QLabel(QStringLiteral("Espécie Documento:"), this));
  edtEspecieDoc = new QComboBox(this);
  edtEspecieDoc->setObjectName(QStringLiteral("edtEspecieDoc"));
  // The order of this list fixes the indices, so inserting an entry before "DM" moves the default
  // chosen below.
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

  AoClicar(TituloGrid, [this](const QModelIndex& i) { TituloGridCellClick(i); }, QStringLiteral("a marcação do título"));
  AoMudar(chkMarcaTudo, [this] { chkMarcaTudoClick(); }, QStringLiteral("a marcação dos títulos"));
  AoClicar(btnPesquisarTitulo, [this] { Button3Click(); }, QStringLiteral("a pesquisa"));
  AoClicar(btnImprimir, [this] { btnImprimirClick(); }, QStringLiteral("a geração dos boletos"));
  // These two controls re-emit each change to the other tabs, and AnunciarOpcoes sends their
  // current values once on request.
  connect(edtEspecieDoc, &QComboBox::currentTextChanged, this, &TAbaTitulos::especieDocAlterada);
  connect(chkPdf, &QCheckBox::toggled, this, &TAbaTitulos::gerarPdfAlterado);
}

void TAbaTitulos::AnunciarOpcoes() {
  emit especieDocAlterada(edtEspecieDoc->currentText());
  emit gerarPdfAlterado(chkPdf->isChecked());
}

void TAbaTitulos::AoLerConfiguracao(const TContaConfigurada& conta) {
  fConta = conta;
  // The account is kept as well as applied to the engine, because the remittance later takes its
  // key from fConta.
  fConta.Preparar(fBoleto);
}

void TAbaTitulos::AoGerarBoletos() {
  // A list that cannot be re-queried keeps what it showed; what changed
  // the ERP is done.
  try {
    fDm.Titulo_Grid_Cad.Reabrir();
  } catch (...) {
  }
}

void TAbaTitulos::TituloGridCellClick(const QModelIndex& celula) {
  TCadeia& grade = fDm.Titulo_Grid_Cad;
  // An empty mark leaves the row alone. Any other value flips: "F" becomes "T", and "T" (or
  // anything but "F") becomes "F".
  const QString c = grade.Campo(celula.row(), QStringLiteral("C")).toString();
  if (c.isEmpty()) return;
  GravarMarca(fDm, grade, celula.row(), c != QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("T"));
  // Titulo_Cad is re-queried so that it reflects the mark just written.
  fDm.Titulo_Cad.Reabrir();
}

void TAbaTitulos::chkMarcaTudoClick() {
  // With nothing listed, the box unticks itself instead of staying ticked over an empty grid.
  if (fDm.Titulo_Grid_Cad.Count() == 0) {
    chkMarcaTudo->setChecked(false);
    return;
  }
  MarcarTodosListados(fDm, fDm.Titulo_Grid_Cad, chkMarcaTudo->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
}

void TAbaTitulos::Button3Click() {
  // An empty search shows a notice and opens no dialog.
  if (edtPesquisarTitulo->text().isEmpty()) {
    fDialogos.Informar(QStringLiteral("Campo de pesquisa vazio !"));
    return;
  }
  TCadeia& cadeia = fDm.LikeGridTit_Cad;
  // The old filter is switched off before the client-name prefix filter is applied, so each search
  // starts from the whole list.
  cadeia.DesligarFiltro();
  cadeia.FiltrarPorPrefixo(QStringLiteral("NOME"), edtPesquisarTitulo->text());
  // show() returns at once, so the pointer is cleared right after the dialog appears.
  F_PesquisaTitulo = new TF_PesquisaTitulo(fDm, fDialogos, window());
  F_PesquisaTitulo->show();
  F_PesquisaTitulo = nullptr;
  edtPesquisarTitulo->clear();
}

void TAbaTitulos::btnImprimirClick() {
  const QString banco = fFormulario.banco;
  if (banco.isEmpty()) {
    fDialogos.Informar(QStringLiteral("É necessário realizar as configurações iniciais antes de gerar um boleto!"));
    return;
  }
  // Títulos left out are reported, and the generation goes on with the rest; only an empty
  // selection stops it.
  const TSelecaoTitulos selecao = SelecionarMarcados(fDm, fDm.Titulo_Grid_Cad);
  if (const QString deixados = selecao.Deixados(); !deixados.isEmpty()) fDialogos.Informar(deixados);
  if (selecao.titulos.empty()) {
    fDialogos.Informar(QStringLiteral("Precisa escolher um título para gerar o boleto.") + selecao.NotaForaDaGrade());
    return;
  }
  // The inputs are read and checked before the operator is asked, so bad day counts stop the
  // generation before any question or write.
  const TDadosGeracao dados = DadosGeracao();
  // Declining unticks Marcar Tudo but leaves each row's mark as it was.
  if (!fDialogos.Perguntar(QStringLiteral("Boleto"), selecao.Confirmacao(QStringLiteral("Gerar o boleto ?")))) {
    chkMarcaTudo->setChecked(false);
    return;
  }
  // Whatever happens below, the lists show what the ERP now holds.
  struct TAtualizar {
    TAbaTitulos* aba;
    ~TAtualizar() {
      try {
        aba->fDm.Titulo_Grid_Cad.Reabrir();
        emit aba->boletosGerados();
        aba->fDm.Titulo_Cad.Reabrir();
      } catch (...) {
      }
    }
  } atualizar{this};

  // The títulos are built and then written into the ERP before anything is printed or exported.
  ConstruirTitulosMarcados(fDm, fBoleto, dados, TFinalidadeTitulo::Boleto, selecao.Ids(), fProgresso);
  GravarBoletosErp(fDm, fBoleto, fProgresso);
  // The count and total are taken once here and reused by the remittance and PDF messages.
  const int quantidade = fBoleto.ListadeBoletos.Count();
  const Dinheiro total = TotalDosBoletos(fBoleto);
  ImprimirBoletos(fBoleto, fRelatorio, fAmbiente.pastaPrograma, QStringLiteral("BoletoFR.fr3"));
  if (chkRemessa->isChecked()) {
    TRemessaGravada r;
    try {
      // The remittance takes its bank and carteira from the form and its key from the last account
      // read.
      r = GravarRemessaErp(fDm, fBoleto, fAmbiente.pastaPrograma, banco, fFormulario.carteira, fConta.ChaveConta(),
                           TMarcacaoRemessa::Geracao, fProgresso);
    } catch (const std::exception& e) {
      // The boletos were committed before the remittance was tried: the
      // operator must know which títulos still wait for a remittance.
      throw EErp(BoletosSemRemessa(fBoleto, MensagemDeErro(e, QStringLiteral("a geração da remessa"))));
    }
    fDialogos.Informar(MensagemArquivoGerado(QStringLiteral("REMESSA GERADA"),
                                             CaminhoLocal(fAmbiente.pastaPrograma, r.caminho), quantidade, total));
  }
  if (fGerarHtml) {
    GerarHtmlBoletos(fBoleto, fRelatorio, fDm, fAmbiente.pastaPrograma);
    fDialogos.Informar(QStringLiteral("HTML GERADO !"));
  }
  if (chkPdf->isChecked()) {
    // Named after the ticked set's current row: after generation, the last
    // título built.
    const QString pdf = GerarPdfBoletos(fBoleto, fRelatorio, PastaPdf(fAmbiente.pastaPrograma, fFormulario.banco),
                                        QStringLiteral("Boleto_%1.pdf").arg(IdTituloCorrente(fDm)));
    fDialogos.Informar(MensagemArquivoGerado(QStringLiteral("PDF GERADO"), pdf, quantidade, total));
  }
  // The boleto list is cleared and the options reset only when every step succeeded. After an
  // exception the list keeps the boletos built, and the options stay ticked.
  fBoleto.ListadeBoletos.Clear();
  emit geracaoConcluida();
  chkPdf->setChecked(false);
  chkMarcaTudo->setChecked(false);
  chkRemessa->setChecked(false);
}
