// The tab "TÍTULOS": ticking, the search, and boleto generation with its
// preview, remittance and PDF.
#include <QDir>

#include "boletos_erp.h"
#include "erro.h"
#include "caminhos_programa.h"
#include "erro_erp.h"
#include "marcas.h"
#include "mensagem_erro.h"
#include "mensagens_operacao.h"
#include "remessa_erp.h"
#include "selecao_titulos.h"
#include "transacao.h"
#include "valores_erp.h"
#include "velbor_boleto.h"

// Handles the títulos tab of the main window. Row clicks and the tick-all box write each título's
// mark through GravarMarca and then re-query the ticked set. The search button filters
// LikeGridTit_Cad by name prefix and opens a search dialog. btnImprimirClick drives generation: it
// reads the configuration edits into a TDadosGeracao, where bad day counts raise EPrazoInvalido
// before anything is written. It then builds and commits the boletos of the ticked títulos, prints
// them, and optionally writes the remittance, HTML and PDF. Boleto1's list is the shared state:
// IncluirBoletos fills it, GerarPdf needs it non-empty, and btnLimparListaClick empties it after
// each generation.
TDadosGeracao TF_VelborBoleto::DadosGeracao() const {
  const TAbaConfiguracoes* k = tabConfiguracoes;
  TDadosGeracao d;
  d.prazos = TPrazosTitulo::Ler(k->edtDataMora->text(), k->edtDataDesconto->text(), k->edtDataAbatimento->text(),
                                k->edtDataProtesto->text());
  d.especieDoc = tabTitulo->edtEspecieDoc->currentText();
  d.carteira = k->edtCarteira->text();
  d.localPagamento = k->edtLocalPag->text();
  d.mensagem = k->memMensagem->toPlainText();
  return d;
}

void TF_VelborBoleto::TituloGridCellClick(const QModelIndex& celula) {
  TCadeia& grade = fDm.Titulo_Grid_Cad;
  // Column C holds the mark, and a row with no mark is not tickable, so the click does nothing.
  // Any mark other than "F" counts as ticked and turns into "F"; an "F" becomes "T".
  const QString c = grade.Campo(celula.row(), QStringLiteral("C")).toString();
  if (c.isEmpty()) return;
  GravarMarca(fDm, grade, celula.row(), c != QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("T"));
  // Titulo_Cad is the ticked set; re-querying it makes it include or drop the row just written.
  fDm.Titulo_Cad.Reabrir();
}

void TF_VelborBoleto::MarcarTodos(TCadeia& grade, const QString& marca) {
  // Re-queried first so the loop marks the rows the ERP lists now, not a stale view.
  grade.Reabrir();
  {
    // All writes share one unit, and Confirmar is reached only after every row is written, so a
    // failure on one row leaves none of them confirmed.
    TTransacaoErp unidade(fDm.Dm());
    for (int i = 0; i < grade.Count(); ++i) GravarMarca(fDm, grade, i, marca);
    unidade.Confirmar();
  }
  // Re-queried again so the grid rows show the marks just confirmed.
  grade.Reabrir();
  fDm.Titulo_Cad.Reabrir();
}

void TF_VelborBoleto::chkMarcaTudoClick() {
  QCheckBox* caixa = tabTitulo->chkMarcaTudo;
  // With an empty grid there is nothing to tick, so the box is forced back off.
  if (fDm.Titulo_Grid_Cad.Count() == 0) {
    caixa->setChecked(false);
    return;
  }
  MarcarTodos(fDm.Titulo_Grid_Cad, caixa->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
}

void TF_VelborBoleto::Button3Click() {
  QLineEdit* texto = tabTitulo->edtPesquisarTitulo;
  if (texto->text().isEmpty()) {
    fDialogos.Informar(QStringLiteral("Campo de pesquisa vazio !"));
    return;
  }
  TCadeia& cadeia = fDm.LikeGridTit_Cad;
  // Any earlier filter is removed first, so the new prefix filter is the only one applied.
  cadeia.DesligarFiltro();
  cadeia.FiltrarPorPrefixo(QStringLiteral("NOME"), texto->text());
  // The dialog has this window as its Qt parent; the member pointer is cleared right after showing
  // it.
  F_PesquisaTitulo = new TF_PesquisaTitulo(fDm, fDialogos, this);
  F_PesquisaTitulo->show();
  F_PesquisaTitulo = nullptr;
  texto->clear();
}

// Re-queries every grid that boleto generation can change, and the ticked set last.
void TF_VelborBoleto::ReabrirGrades() {
  fDm.Titulo_Grid_Cad.Reabrir();
  fDm.GridRemessa_Cad.Reabrir();
  fDm.GridArqRemessa_Cad.Reabrir();
  fDm.GridTitArquivo_Cad.Reabrir();
  fDm.Titulo_Cad.Reabrir();
}

void TF_VelborBoleto::btnImprimirClick() {
  // An empty bank field means the initial configuration was never done.
  const QString banco = tabConfiguracoes->edtBanco->text();
  if (banco.isEmpty()) {
    fDialogos.Informar(QStringLiteral("É necessário realizar as configurações iniciais antes de gerar um boleto!"));
    return;
  }
  // The selection holds the ticked títulos usable here plus a note of those left out; that note is
  // shown even when some títulos remain.
  const TSelecaoTitulos selecao = SelecionarMarcados(fDm, fDm.Titulo_Grid_Cad);
  if (const QString deixados = selecao.Deixados(); !deixados.isEmpty()) fDialogos.Informar(deixados);
  if (selecao.titulos.empty()) {
    fDialogos.Informar(QStringLiteral("Precisa escolher um título para gerar o boleto.") + selecao.NotaForaDaGrade());
    return;
  }
  // Read before the confirmation, so an invalid day count stops generation with nothing written.
  const TDadosGeracao dados = DadosGeracao();
  // Declining clears the tick-all box and returns before any write.
  if (!fDialogos.Perguntar(QStringLiteral("Boleto"), selecao.Confirmacao(QStringLiteral("Gerar o boleto ?")))) {
    tabTitulo->chkMarcaTudo->setChecked(false);
    return;
  }
  // Whatever happens below, the grids show what the ERP now holds.
  struct TAtualizar {
    TF_VelborBoleto* w;
    // The destructor runs on normal return and on every exception below. Swallowing its own errors
    // keeps a failing re-query from throwing during unwinding, which would end the program.
    ~TAtualizar() {
      try {
        w->ReabrirGrades();
      } catch (...) {
      }
    }
  } atualizar{this};

  // Builds the boletos into Boleto1 and commits them to the ERP; later failures in this method do
  // not undo them.
  IncluirBoletos(dados, selecao.Ids());
  // Count and total are taken before printing, for the remittance and PDF messages further down.
  const int quantidade = Boleto1.ListadeBoletos.Count();
  const Dinheiro total = TotalDosBoletos(Boleto1);
  // The report template is looked up in the program folder on every generation.
  BoletoRelatorio1.FastReportFile = ArquivoModelo(fAmbiente.pastaPrograma, QStringLiteral("BoletoFR.fr3"));
  Boleto1.Imprimir();
  if (tabTitulo->chkRemessa->isChecked()) {
    TRemessaGravada r;
    try {
      r = GravarRemessaErp(fDm, Boleto1, fAmbiente.pastaPrograma, banco, tabConfiguracoes->edtCarteira->text(),
                           ChaveConta(), TMarcacaoRemessa::Geracao, Progresso);
    } catch (const std::exception& e) {
      // The boletos were committed before the remittance was tried: the
      // operator must know which títulos still wait for a remittance.
      throw EErp(BoletosSemRemessa(Boleto1, MensagemDeErro(e, QStringLiteral("a geração da remessa"))));
    }
    fDialogos.Informar(MensagemArquivoGerado(QStringLiteral("REMESSA GERADA"),
                                             CaminhoLocal(fAmbiente.pastaPrograma, r.caminho), quantidade, total));
  }
  if (tabOculto->chkHtml->isChecked()) {
    GerarHtml();
    fDialogos.Informar(QStringLiteral("HTML GERADO !"));
  }
  if (tabTitulo->chkPdf->isChecked()) {
    // The PDF takes its name from the ticked set's current row; see GerarPdfDosBoletos.
    const QString pdf = GerarPdfDosBoletos();
    fDialogos.Informar(MensagemArquivoGerado(QStringLiteral("PDF GERADO"), pdf, quantidade, total));
  }
  // Emptying the list keeps the next generation from printing these boletos again. The options are
  // cleared too, so each generation asks for them afresh.
  btnLimparListaClick();
  tabOculto->chkHtml->setChecked(false);
  tabTitulo->chkPdf->setChecked(false);
  tabTitulo->chkMarcaTudo->setChecked(false);
  tabTitulo->chkRemessa->setChecked(false);
}

void TF_VelborBoleto::btnIncluirBolClick() {
  // Builds and commits boletos of the ticked títulos without printing, adding them to Boleto1's
  // list.
  IncluirBoletos(DadosGeracao(), SelecionarMarcados(fDm, fDm.Titulo_Grid_Cad).Ids());
}

void TF_VelborBoleto::IncluirBoletos(const TDadosGeracao& dados, const QList<int>& ids) {
  // Boletos are built into Boleto1 first; GravarBoletosErp then commits what was built, reporting
  // through the same progress dialog.
  ConstruirTitulosMarcados(fDm, Boleto1, dados, TFinalidadeTitulo::Boleto, ids, Progresso);
  GravarBoletosErp(fDm, Boleto1, Progresso);
}

QString TF_VelborBoleto::IdTituloCorrente() const {
  const TCadeia& marcados = fDm.Titulo_Cad;
  if (marcados.Count() == 0) throw EBoleto("Nenhum título escolhido");
  // Past the end, the last row is used: with 3 rows and the cursor at Eof, row 2's ID names the
  // file.
  const int linha = marcados.Eof() ? marcados.Count() - 1 : marcados.Linha();
  return marcados.Campo(linha, QStringLiteral("ID")).toString();
}

QString TF_VelborBoleto::GerarPdf(const QString& pastaPdf, const QString& nome) {
  if (Boleto1.ListadeBoletos.Count() == 0) throw EBoleto("Lista de Boletos está vazia");
  // mkpath also succeeds when the folder already exists, so this fails only when the folder cannot
  // be created.
  if (!QDir().mkpath(pastaPdf)) throw EBoleto("Diretório inválido:\r\n" + S(pastaPdf));
  // The name is appended without a separator, so pastaPdf must already end in one.
  const QString caminho = pastaPdf + nome;
  BoletoRelatorio1.SetNomeArquivo(S(caminho));
  Boleto1.GerarPDF();
  return caminho;
}

QString TF_VelborBoleto::GerarPdfDosBoletos() {
  // Named after the ticked set's current row: after generation, the last
  // título built.
  return GerarPdf(PastaPdf(fAmbiente.pastaPrograma, tabConfiguracoes->edtBanco->text()),
                  QStringLiteral("Boleto_%1.pdf").arg(IdTituloCorrente()));
}

void TF_VelborBoleto::btnGerarPdfClick() { GerarPdfDosBoletos(); }

void TF_VelborBoleto::btnLimparListaClick() { Boleto1.ListadeBoletos.Clear(); }
