// The tabs "TÍTULOS EM REMESSA" and "REMESSAS GERADAS": listing by
// remittance state, remittance generation, the remittances and their
// títulos, cancellation.
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "boletos_erp.h"
#include "caminhos_programa.h"
#include "cancelamento_remessa.h"
#include "marcas.h"
#include "mensagens_operacao.h"
#include "remessa_erp.h"
#include "segunda_via.h"
#include "selecao_titulos.h"
#include "valores_erp.h"
#include "velbor_boleto.h"

// Requeries with the account key and "S" and hides the tick column and the marking and search
// controls. RadioButton2Click is its counterpart with "N" and shows them again.
void TF_VelborBoleto::rdBtnRemGeradaClick() {
  fDm.GridRemessa_Cad.Reabrir({ChaveConta(), QStringLiteral("S")});
  tabRemessa->chkMarcaTudoRem->hide();
  tabRemessa->GridRemessa->MostrarCampo(QStringLiteral("C"), false);
  tabRemessa->edtPesquisarRemessa->hide();
  tabRemessa->btnPesquisarRemessa->hide();
}

void TF_VelborBoleto::RadioButton2Click() {
  fDm.GridRemessa_Cad.Reabrir({ChaveConta(), QStringLiteral("N")});
  tabRemessa->chkMarcaTudoRem->show();
  tabRemessa->GridRemessa->MostrarCampo(QStringLiteral("C"), true);
  tabRemessa->edtPesquisarRemessa->show();
  tabRemessa->btnPesquisarRemessa->show();
}

void TF_VelborBoleto::GridRemessaCellClick(const QModelIndex& celula) {
  // Clicks toggle the mark also while the tick column is hidden.
  TCadeia& grade = fDm.GridRemessa_Cad;
  const QString c = grade.Campo(celula.row(), QStringLiteral("C")).toString();
  // An empty C value does nothing. Any other value but "F", not only "T", becomes "F", and "F"
  // becomes "T".
  if (c.isEmpty()) return;
  GravarMarca(fDm, grade, celula.row(), c != QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("T"));
  // Requeried so the ticked set follows the mark just written.
  fDm.Titulo_Cad.Reabrir();
}

void TF_VelborBoleto::chkMarcaTudoRemClick() {
  QCheckBox* caixa = tabRemessa->chkMarcaTudoRem;
  if (fDm.GridRemessa_Cad.Count() == 0) {
    // With no rows the box snaps back unchecked and nothing is written.
    caixa->setChecked(false);
    return;
  }
  MarcarTodos(fDm.GridRemessa_Cad, caixa->isChecked() ? QStringLiteral("T") : QStringLiteral("F"));
}

void TF_VelborBoleto::btnPesquisarRemessaClick() {
  QLineEdit* texto = tabRemessa->edtPesquisarRemessa;
  if (texto->text().isEmpty()) {
    fDialogos.Informar(QStringLiteral("Campo de pesquisa vazio !"));
    return;
  }
  TCadeia& cadeia = fDm.LikeGridRemessa_Cad;
  // The filter is switched off before the query so the reopened rows are complete; only then is
  // the prefix filter on NOME applied.
  cadeia.DesligarFiltro();
  cadeia.Reabrir({ChaveConta()});
  cadeia.FiltrarPorPrefixo(QStringLiteral("NOME"), texto->text());
  F_PesquisaRemessa = new TF_PesquisaRemessa(fDm, fDialogos, this);
  F_PesquisaRemessa->show();
  // The member is cleared right after show, so it never points at the open window.
  F_PesquisaRemessa = nullptr;
  texto->clear();
}

void TF_VelborBoleto::btnGerarRemessaClick() {
  const QString banco = tabConfiguracoes->edtBanco->text();
  if (banco.isEmpty()) {
    fDialogos.Informar(QStringLiteral("É necessário realizar as configurações inicias antes de gerar uma Remessa!"));
    return;
  }
  // Títulos left out are reported first; an empty selection then stops with its own note.
  const TSelecaoTitulos selecao = SelecionarMarcados(fDm, fDm.GridRemessa_Cad);
  if (const QString deixados = selecao.Deixados(); !deixados.isEmpty()) fDialogos.Informar(deixados);
  if (selecao.titulos.empty()) {
    fDialogos.Informar(QStringLiteral("Precisa escolher um título para gerar uma Remessa.") + selecao.NotaForaDaGrade());
    return;
  }
  const TDadosGeracao dados = DadosGeracao();
  // Answering No also unchecks the mark-all box.
  if (!fDialogos.Perguntar(QStringLiteral("Remessa"), selecao.Confirmacao(QStringLiteral("Gerar remessa ?")))) {
    tabRemessa->chkMarcaTudoRem->setChecked(false);
    return;
  }
  // The destructor requeries the four grids whether generation ends normally or by an exception.
  // Its own errors are swallowed, because an exception escaping a destructor during unwinding ends
  // the program.
  struct TAtualizar {
    TF_VelborBoleto* w;
    ~TAtualizar() {
      try {
        w->fDm.GridRemessa_Cad.Reabrir();
        w->fDm.GridArqRemessa_Cad.Reabrir();
        w->fDm.GridTitArquivo_Cad.Reabrir();
        w->fDm.Titulo_Cad.Reabrir();
      } catch (...) {
      }
    }
  } atualizar{this};

  ConstruirTitulosMarcados(fDm, Boleto1, dados, TFinalidadeTitulo::RemessaBaixa, selecao.Ids(), Progresso);
  TRemessaGravada r;
  // On failure the engine list is emptied before the exception goes on, so no half-built títulos
  // stay for the next operation.
  try {
    r = GravarRemessaErp(fDm, Boleto1, fAmbiente.pastaPrograma, banco, tabConfiguracoes->edtCarteira->text(), ChaveConta(),
                         TMarcacaoRemessa::AbaRemessa, Progresso);
  } catch (...) {
    Boleto1.ListadeBoletos.Clear();
    throw;
  }
  // Count and total are read from the engine before the list is cleared.
  fDialogos.Informar(MensagemArquivoGerado(QStringLiteral("REMESSA GERADA"),
                                           CaminhoLocal(fAmbiente.pastaPrograma, r.caminho),
                                           Boleto1.ListadeBoletos.Count(), TotalDosBoletos(Boleto1)));
  Boleto1.ListadeBoletos.Clear();
  tabRemessa->chkMarcaTudoRem->setChecked(false);
}

// Ticked rows count only while RadioButton2 is checked. With no ticked rows it falls back to the
// selected rows, then to the current row. Results come in grid order, and rows at or past the
// chain's count are skipped.
QList<int> TF_VelborBoleto::TitulosDaSegundaVia() const {
  TGrade* g = tabRemessa->GridRemessa;
  const TCadeia& grade = g->Cadeia();
  QList<int> ids;
  // Ticks count only where the operator sees them: the tick column is
  // hidden while the títulos in remittances are listed.
  if (tabRemessa->RadioButton2->isChecked())
    for (int i = 0; i < grade.Count(); ++i)
      if (grade.Campo(i, QStringLiteral("C")).toString() == QLatin1String("T"))
        ids << grade.Campo(i, QStringLiteral("ID")).toInt();
  if (!ids.isEmpty()) return ids;
  QModelIndexList linhas = g->selectionModel() ? g->selectionModel()->selectedRows() : QModelIndexList{};
  if (linhas.isEmpty() && g->currentIndex().isValid()) linhas << g->currentIndex();
  // Sorted by row so the IDs follow the grid order, whatever order the rows were selected in.
  std::sort(linhas.begin(), linhas.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  for (const QModelIndex& l : linhas)
    if (l.row() < grade.Count()) ids << grade.Campo(l.row(), QStringLiteral("ID")).toInt();
  return ids;
}

void TF_VelborBoleto::btnSegundaViaClick() {
  if (tabConfiguracoes->edtBanco->text().isEmpty()) {
    fDialogos.Informar(QStringLiteral("É necessário realizar as configurações iniciais antes de imprimir a segunda via!"));
    return;
  }
  const QList<int> ids = TitulosDaSegundaVia();
  if (ids.isEmpty()) {
    fDialogos.Informar(QStringLiteral("Marque ou selecione um título com boleto para imprimir a segunda via."));
    return;
  }
  const TDadosGeracao dados = DadosGeracao();
  // The engine holds the copies only while they are printed.
  struct TLimpar {
    TBoleto& b;
    ~TLimpar() { b.ListadeBoletos.Clear(); }
  } limpar{Boleto1};
  // Títulos that cannot get a second copy are reported, and the rest are still offered for
  // printing.
  const QStringList recusados = MontarSegundaVia(fDm, Boleto1, dados, ids, ChaveConta());
  if (!recusados.isEmpty())
    fDialogos.Informar(QStringLiteral("Sem segunda via para estes títulos:\r\n- ") +
                       recusados.join(QStringLiteral("\r\n- ")));
  const int quantidade = Boleto1.ListadeBoletos.Count();
  // When every título was refused there is nothing to confirm or print.
  if (quantidade == 0) return;
  const Dinheiro total = TotalDosBoletos(Boleto1);
  QStringList numeros;
  for (const auto& t : Boleto1.ListadeBoletos) numeros << Q(t->NumeroDocumento);
  if (!fDialogos.Perguntar(QStringLiteral("Segunda Via"),
                           QStringLiteral("Imprimir a segunda via ?\r\n\r\n%1 título(s), total de %2:\r\n%3")
                               .arg(quantidade)
                               .arg(Reais(total), ListaDeTitulos(numeros))))
    return;
  BoletoRelatorio1.FastReportFile = ArquivoModelo(fAmbiente.pastaPrograma, QStringLiteral("BoletoFR.fr3"));
  Boleto1.Imprimir();
  // The last título in the list names the PDF; the check above ensures at least one.
  const TTitulo& ultimo = Boleto1.ListadeBoletos[quantidade - 1];
  const QString pdf = GerarPdf(PastaPdf(fAmbiente.pastaPrograma, tabConfiguracoes->edtBanco->text()),
                               QStringLiteral("Boleto_%1_segunda_via.pdf").arg(IdDoTitulo(ultimo)));
  fDialogos.Informar(MensagemArquivoGerado(QStringLiteral("SEGUNDA VIA GERADA"), pdf, quantidade, total));
}

void TF_VelborBoleto::GridArquivoRemessaCellClick(const QModelIndex& celula) {
  TCadeia& remessas = fDm.GridArqRemessa_Cad;
  // Moving the chain's current row with the click lets the cancel below find this remittance when
  // the view has no current index.
  remessas.IrPara(celula.row());
  fDm.GridTitArquivo_Cad.Reabrir({remessas.Campo(celula.row(), QStringLiteral("ID"))});
}

void TF_VelborBoleto::btnCancelaRemessaClick() {
  TCadeia& remessas = fDm.GridArqRemessa_Cad;
  const QModelIndex atual = tabRemessasCriadas->GridArquivoRemessa->currentIndex();
  const int linha = atual.isValid() ? atual.row() : remessas.Linha();
  // With no usable row, for example -1 on an empty grid, nothing happens and nothing is asked.
  if (linha < 0 || linha >= remessas.Count()) return;
  const int id = remessas.Campo(linha, QStringLiteral("ID")).toInt();
  const QString nome = remessas.Campo(linha, QStringLiteral("NOME_ARQUIVO")).toString();
  const QString caminho = remessas.Campo(linha, QStringLiteral("CAMINHO")).toString();
  if (!fDialogos.Perguntar(QStringLiteral("Remessa"),
                           QStringLiteral("Cancelar a remessa %1 ?\r\nO arquivo %2 será apagado.").arg(nome, caminho)))
    return;
  // The ERP cancellation comes first; if it throws, the file is left in place and no grid is
  // requeried.
  CancelarRemessaErp(fDm, id, CaminhoLocal(fAmbiente.pastaPrograma, caminho));
  const QString arquivo = CaminhoLocal(fAmbiente.pastaPrograma, caminho);
  QFile f(arquivo);
  const bool apagar = QFileInfo::exists(arquivo);
  // A file already gone is not reported; only an existing file that cannot be removed is, and the
  // cancellation stands.
  if (apagar && !f.remove())
    fDialogos.Informar(QStringLiteral("A remessa foi cancelada, mas o arquivo não pôde ser apagado:\r\n%1\r\n%2")
                           .arg(arquivo, f.errorString()));
  remessas.Reabrir();
  fDm.GridTitArquivo_Cad.Reabrir();
  fDm.GridRemessa_Cad.Reabrir();
}
