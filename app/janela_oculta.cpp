// The hidden tab's trials of engine operations: installments, HTML and the
// folder choices. The operator never reaches them.
#include <QDate>

#include "caminhos_programa.h"
#include "construcao_titulo.h"
#include "erro_erp.h"
#include "valores_erp.h"
#include "velbor_boleto.h"

namespace {

// VALOR split in n parts, to the engine's precision, with no correction of
// the remainder.
Dinheiro Parcela(Dinheiro valor, int n) {
  // Works in integer ten-thousandths; C++ division truncates toward zero and the remainder takes
  // the sign of v.
  const int64_t v = valor.DezMilesimos();
  int64_t q = v / n, r = v % n;
  // Rounds half to even on the remainder: 10000/3 gives 3333 r 1 and stays 3333; 7/2 gives 3 r 1,
  // a tie with odd q, so 4; 5/2 gives 2 r 1 and stays 2; -7/2 gives -3 r -1, so -4.
  if (2 * std::abs(r) > n || (2 * std::abs(r) == n && (q % 2) != 0)) q += v < 0 ? -1 : 1;
  return Dinheiro::DeDezMilesimos(q);
}

}  // namespace

// For each ticked título, asks how many installments to build and creates that many títulos in the
// engine, one month apart. Each installment's boleto keys are written back to the ERP record at
// once. Returns false on cancel; títulos built and records applied before the cancel stay as they
// are.
bool TF_VelborBoleto::IncluirParcelas() {
  TCadeia& marcados = fDm.Titulo_Cad;
  // Requerying first makes ticks set since the last query part of the walk.
  marcados.Reabrir();
  if (!fDm.BoletoConf_Cad.Aberta()) fDm.BoletoConf_Cad.Reabrir();
  const QString localPagamento = fDm.BoletoConf_Cad.Texto(QStringLiteral("BOL_MENSAGEM"));
  const QString conta = ChaveConta();
  const QString carteira = tabConfiguracoes->edtCarteira->text();
  const QString especie = tabTitulo->edtEspecieDoc->currentText();
  for (marcados.Primeiro(); !marcados.Eof(); marcados.Proximo()) {
    int n = 0;
    // Asks again until the text parses as an integer. The last answer, even an unparseable one,
    // becomes the next question's initial text. Zero or a negative count builds nothing for that
    // título.
    for (bool ok = false; !ok;) {
      const auto resposta = fDialogos.PerguntarTexto(QStringLiteral("Boleto"), QStringLiteral("Número de Boletos a incluir"),
                                                     fRespostaParcelas);
      // Cancelling ends the trial instead of asking forever.
      if (!resposta) return false;
      fRespostaParcelas = *resposta;
      n = resposta->trimmed().toInt(&ok);
    }
    const QString id = marcados.Texto(QStringLiteral("ID"));
    const QDate vencimento = marcados.Campo(QStringLiteral("DT_VENCIMENTO")).toDate();
    const Dinheiro valor = DinheiroDoErp(marcados.Campo(QStringLiteral("VALOR")));
    for (int k = 0; k < n; ++k) {
      TTitulo& t = Boleto1.CriarTituloNaLista();
      t.LocalPagamento = S(localPagamento);
      // k = 0 keeps the due date; Qt's addMonths clamps to the month's last day, so 31/01 plus one
      // month is the end of February.
      t.SetVencimento(DataDoErp(vencimento.addMonths(k)));
      t.DataDocumento = DataDoErp(marcados.Campo(QStringLiteral("DT_EMISSAO")));
      // The installment number is appended as text: NUM_TITULO "123" with k = 1 gives "1231".
      t.NumeroDocumento = S(marcados.Texto(QStringLiteral("NUM_TITULO")) + QString::number(k));
      t.EspecieDoc = S(especie);
      t.EspecieMod = "R$";
      t.DataProcessamento = Boleto1.Agora();
      t.SetCarteira(S(carteira));
      // The nosso número likewise appends k to the ID's digits: ID "45", k = 1 gives "451".
      t.SetNossoNumero(S(id + QString::number(k)));
      // Every installment carries the same rounded share: 100,00 in 3 gives 33,3333 each.
      t.SetValorDocumento(Parcela(valor, n));
      t.Sacado.NomeSacado = S(marcados.Texto(QStringLiteral("NOME")));
      t.Sacado.CNPJCPF = S(marcados.Texto(QStringLiteral("CPF_CNPJ")));
      t.Sacado.Logradouro = S(marcados.Texto(QStringLiteral("ENDERECO")));
      t.Sacado.Numero = S(marcados.Texto(QStringLiteral("NUMERO")));
      t.Sacado.Bairro = S(marcados.Texto(QStringLiteral("BAIRRO")));
      t.Sacado.Cidade = S(marcados.Texto(QStringLiteral("CIDADE")));
      t.Sacado.UF = S(marcados.Texto(QStringLiteral("UF")));
      t.Sacado.CEP = S(marcados.Texto(QStringLiteral("CEP")));
      // Empty or unparseable text gives a zero abatement.
      t.ValorAbatimento = Dinheiro::LerDecimal(S(tabOculto->edtValorAbatimento->text())).value_or(Dinheiro());
      // The abatement date is five days before the installment's own due date.
      t.DataAbatimento = t.Vencimento() + -5;
      t.Instrucao1 = "00";
      t.Instrucao2 = "00";

      TCadeia& registro = fDm.AtualizarCheckGrid_Cad;
      // The record is reopened by numeric ID for every installment. A record gone from the ERP
      // throws, leaving earlier installments built and applied.
      registro.Reabrir({id.toInt()});
      if (registro.Count() == 0) throw EErp(QStringLiteral("O título %1 não existe mais no ERP.").arg(id));
      registro.SetCampo(QStringLiteral("TAR_BOLCC"), conta);
      // Stored as the numeric sum id + k: ID 45, k = 1 gives "46".
      registro.SetCampo(QStringLiteral("TAR_BOLNOSSONO"), QString::number(id.toInt() + k));
      registro.SetCampo(QStringLiteral("TAR_BOLCODCEDENTE"), Q(Boleto1.Cedente.CodigoCedente));
      registro.SetCampo(QStringLiteral("TAR_BOLCARTNO"), Q(t.Carteira()));
      registro.SetCampo(QStringLiteral("TAR_BOL_CHECK"), QStringLiteral("F"));
      // Applied per installment, so each write is stored before the next installment is built.
      registro.Apply();
    }
  }
  return true;
}

// The result is ignored; a cancel just stops adding.
void TF_VelborBoleto::btnIncluirVariosClick() { IncluirParcelas(); }

void TF_VelborBoleto::btnParcelaBoletoClick() {
  if (!IncluirParcelas()) return;
  if (!fDialogos.Perguntar(QStringLiteral("Confirmação"), QStringLiteral("Imprimir o boleto ?"))) return;
  // The layout combo's index picks the template; an index outside 0 to 2, including -1 for no
  // choice, returns before printing and before the engine list is cleared.
  static const char* const kModelos[] = {"BoletoFR.fr3", "BoletoCarne.fr3", "BoletoFatura.fr3"};
  const int item = tabOculto->cbxLayOut1->currentIndex();
  if (item < 0 || item > 2) return;
  BoletoRelatorio1.FastReportFile = ArquivoModelo(fAmbiente.pastaPrograma, QString::fromLatin1(kModelos[item]));
  Boleto1.Imprimir();
  // HTML and PDF are made from the same engine list after printing; the list is cleared only after
  // both.
  if (tabOculto->chkHtml->isChecked()) GerarHtml();
  if (tabTitulo->chkPdf->isChecked()) btnGerarPdfClick();
  Boleto1.ListadeBoletos.Clear();
  // Requeried so the grids show the records just written.
  fDm.Titulo_Grid_Cad.Reabrir();
  fDm.GridRemessa_Cad.Reabrir();
}

void TF_VelborBoleto::GerarHtml() {
  // The folder is not created: a missing one fails in the report layer.
  BoletoRelatorio1.SetNomeArquivo(S(PastaHtml(fAmbiente.pastaPrograma) + QStringLiteral("Boleto_%1.html").arg(IdTituloCorrente())));
  Boleto1.GerarHTML();
}

void TF_VelborBoleto::btnGerarHtmlClick() { GerarHtml(); }

void TF_VelborBoleto::btnCaminhoRemessaClick() {
  const QString pasta = fDialogos.EscolherPasta(QStringLiteral("Selecione o diretório para salvamento do arquivo de remessa."),
                                                fPastaRemessaEscolhida);
  // A cancelled dialog leaves both the edit and the remembered folder unchanged; the remembered
  // folder is where the next choice starts.
  if (pasta.isEmpty()) return;
  fPastaRemessaEscolhida = pasta;
  tabOculto->edtCamRemessa->setText(pasta);
}

void TF_VelborBoleto::btnCaminhoRetornoClick() {
  const QString pasta = fDialogos.EscolherPasta(QStringLiteral("Selecione o diretório para salvamento do arquivo de retorno."),
                                                fPastaRetornoEscolhida);
  if (pasta.isEmpty()) return;
  fPastaRetornoEscolhida = pasta;
  tabOculto->edtCamRetorno->setText(pasta);
}
