// The tabs "TÍTULOS EM REMESSA" and "REMESSAS GERADAS": listing by
// remittance state, remittance generation, the remittances and their
// títulos, cancellation.
#include <QFile>
#include <QFileInfo>

#include "boletos_erp.h"
#include "caminhos_programa.h"
#include "cancelamento_remessa.h"
#include "marcas.h"
#include "remessa_erp.h"
#include "velbor_boleto.h"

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
  if (c.isEmpty()) return;
  GravarMarca(fDm, grade, celula.row(), c != QLatin1String("F") ? QStringLiteral("F") : QStringLiteral("T"));
  fDm.Titulo_Cad.Reabrir();
}

void TF_VelborBoleto::chkMarcaTudoRemClick() {
  QCheckBox* caixa = tabRemessa->chkMarcaTudoRem;
  if (fDm.GridRemessa_Cad.Count() == 0) {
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
  cadeia.DesligarFiltro();
  cadeia.Reabrir({ChaveConta()});
  cadeia.FiltrarPorPrefixo(QStringLiteral("NOME"), texto->text());
  F_PesquisaRemessa = new TF_PesquisaRemessa(fDm, fDialogos, this);
  F_PesquisaRemessa->show();
  F_PesquisaRemessa = nullptr;
  texto->clear();
}

void TF_VelborBoleto::btnGerarRemessaClick() {
  const QString banco = tabConfiguracoes->edtBanco->text();
  if (banco.isEmpty()) {
    fDialogos.Informar(QStringLiteral("É necessário realizar as configurações inicias antes de gerar uma Remessa!"));
    return;
  }
  if (fDm.Titulo_Cad.Count() == 0) {
    fDialogos.Informar(QStringLiteral("Precisa escolher um título para gerar uma Remessa."));
    return;
  }
  if (!fDialogos.Perguntar(QStringLiteral("Remessa"), QStringLiteral("Gerar remessa ?"))) {
    tabRemessa->chkMarcaTudoRem->setChecked(false);
    return;
  }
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

  const TDadosGeracao dados = DadosGeracao();
  ConstruirTitulosMarcados(fDm, Boleto1, dados, TFinalidadeTitulo::RemessaBaixa, Progresso);
  try {
    GravarRemessaErp(fDm, Boleto1, fAmbiente.pastaPrograma, banco, tabConfiguracoes->edtCarteira->text(), ChaveConta(),
                     TMarcacaoRemessa::AbaRemessa, Progresso);
  } catch (...) {
    Boleto1.ListadeBoletos.Clear();
    throw;
  }
  fDialogos.Informar(QStringLiteral("REMESSA GERADA !"));
  Boleto1.ListadeBoletos.Clear();
  tabRemessa->chkMarcaTudoRem->setChecked(false);
}

void TF_VelborBoleto::GridArquivoRemessaCellClick(const QModelIndex& celula) {
  TCadeia& remessas = fDm.GridArqRemessa_Cad;
  remessas.IrPara(celula.row());
  fDm.GridTitArquivo_Cad.Reabrir({remessas.Campo(celula.row(), QStringLiteral("ID"))});
}

void TF_VelborBoleto::btnCancelaRemessaClick() {
  TCadeia& remessas = fDm.GridArqRemessa_Cad;
  const QModelIndex atual = tabRemessasCriadas->GridArquivoRemessa->currentIndex();
  const int linha = atual.isValid() ? atual.row() : remessas.Linha();
  if (linha < 0 || linha >= remessas.Count()) return;
  const int id = remessas.Campo(linha, QStringLiteral("ID")).toInt();
  const QString nome = remessas.Campo(linha, QStringLiteral("NOME_ARQUIVO")).toString();
  const QString caminho = remessas.Campo(linha, QStringLiteral("CAMINHO")).toString();
  if (!fDialogos.Perguntar(QStringLiteral("Remessa"),
                           QStringLiteral("Cancelar a remessa %1 ?\r\nO arquivo %2 será apagado.").arg(nome, caminho)))
    return;
  CancelarRemessaErp(fDm, id, CaminhoLocal(fAmbiente.pastaPrograma, caminho));
  const QString arquivo = CaminhoLocal(fAmbiente.pastaPrograma, caminho);
  QFile f(arquivo);
  const bool apagar = QFileInfo::exists(arquivo);
  if (apagar && !f.remove())
    fDialogos.Informar(QStringLiteral("A remessa foi cancelada, mas o arquivo não pôde ser apagado:\r\n%1\r\n%2")
                           .arg(arquivo, f.errorString()));
  remessas.Reabrir();
  fDm.GridTitArquivo_Cad.Reabrir();
  fDm.GridRemessa_Cad.Reabrir();
}
