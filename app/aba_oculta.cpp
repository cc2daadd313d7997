/*
 * Builds the hidden tab, whose edits hold the account and beneficiary values of the configuration.
 * Controle answers only those keys and returns nullptr for every other key. The tab runs its own
 * TBoleto, clocked by the agora function it was given. Other tabs feed it the read account
 * (AoLerConfiguracao), the generation form, the document species and the PDF flag, and the test
 * buttons build títulos from them. The títulos go into that engine, are written to the ERP, then
 * printed or exported. The installment path writes each installment's account, nosso número and
 * carteira back into the ERP row of its título.
 */
#include "aba_oculta.h"

#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cstdlib>

#include "boletos_erp.h"
#include "conta_cobranca.h"
#include "erro_erp.h"
#include "impressao_boletos.h"
#include "selecao_titulos.h"
#include "valores_erp.h"

namespace {

// Creates a line edit, names it for lookup and appends it as a labelled row of the form layout.
QLineEdit* Edit(QWidget* pai, QFormLayout* f, const char* nome, const QString& rotulo) {
  auto* e = new QLineEdit(pai);
  e->setObjectName(QString::fromLatin1(nome));
  f->addRow(rotulo, e);
  return e;
}

QPushButton* Botao(QWidget* pai, QLayout* l, const char* nome, const QString& texto) {
  auto* b = new QPushButton(texto, pai);
  b->setObjectName(QString::fromLatin1(nome));
  l->addWidget(b);
  return b;
}

// VALOR split in n parts, to the engine's precision, with no correction of
// the remainder.
Dinheiro Parcela(Dinheiro valor, int n) {
  // Rounds v/n to the nearest whole unit, ties to an even quotient. Examples: v=14, n=4 gives q=3,
  // r=2, a tie with odd q, so 4. v=10, n=4 gives q=2, a tie with even q, so it stays 2. v=-6, n=4
  // gives q=-1, r=-2, a tie, so -2. v=100, n=3 gives 33 each, so the three installments add up to
  // 99.
  const int64_t v = valor.DezMilesimos();
  int64_t q = v / n, r = v % n;
  if (2 * std::abs(r) > n || (2 * std::abs(r) == n && (q % 2) != 0)) q += v < 0 ? -1 : 1;
  return Dinheiro::DeDezMilesimos(q);
}

}  // namespace

TAbaOculta::TAbaOculta(TDm_Boleto& dm, TDialogos& dialogos, TAmbiente ambiente, TBoletoRelatorio& relatorio,
                       TProgresso& progresso, const std::function<TDateTime()>& agora, QWidget* pai)
    : TAba(dialogos, pai), fDm(dm), fAmbiente(std::move(ambiente)), fRelatorio(relatorio), fProgresso(progresso),
      fAgora(agora) {
  // fAgora is a reference, so the function passed as agora must outlive this tab; the engine calls
  // through it each time it needs the time.
  fBoleto.Agora = [this] { return fAgora(); };
  auto* raiz = new QHBoxLayout(this);
  auto* f = new QFormLayout;
  raiz->addLayout(f);
  struct {
    QLineEdit** edit;
    const char* nome;
  } edits[] = {{&edtAgencia, "edtAgencia"},
               {&edtAgenciaDigito, "edtAgenciaDigito"},
               {&edtConta, "edtConta"},
               {&edtContaDigito, "edtContaDigito"},
               {&edtConvenio, "edtConvenio"},
               {&edtCedente, "edtCedente"},
               {&edtTransmissao, "edtTransmissao"},
               {&edtCedNome, "edtCedNome"},
               {&edtCedCnpj, "edtCedCnpj"},
               {&edtCedLogradouro, "edtCedLogradouro"},
               {&edtCedNumResidencia, "edtCedNumResidencia"},
               {&edtCedComplemento, "edtCedComplemento"},
               {&edtCedBairro, "edtCedBairro"},
               {&edtCedCidade, "edtCedCidade"},
               {&edtCedUF, "edtCedUF"},
               {&edtCedCep, "edtCedCep"},
               {&edtCedTelefone, "edtCedTelefone"}};
  // Each account or beneficiary edit is labelled with its own object name.
  for (auto& e : edits) *e.edit = Edit(this, f, e.nome, QString::fromLatin1(e.nome));

  auto* testes = new QFormLayout;
  raiz->addLayout(testes);
  edtNossoNumero = Edit(this, testes, "edtNossoNumero", QStringLiteral("Nosso Número"));
  edtNumero = Edit(this, testes, "edtNumero", QStringLiteral("Número "));
  edtValor = Edit(this, testes, "edtValor", QStringLiteral("Valor"));
  edtDataEmissao = Edit(this, testes, "edtDataEmissao", QStringLiteral("Data Emissão"));
  // In a Qt mask, 9 requires a digit and 0 allows one, so day and month need two digits each and
  // the year may stay blank ("_").
  edtDataEmissao->setInputMask(QStringLiteral("99/99/00;_"));
  edtValorMoraJuros = Edit(this, testes, "edtValorMoraJuros", QStringLiteral("Valor Mora\\Juros"));
  edtValorDesconto = Edit(this, testes, "edtValorDesconto", QStringLiteral("Valor Desconto"));
  for (QLineEdit* e : {edtNossoNumero, edtNumero, edtValor, edtDataEmissao, edtValorMoraJuros, edtValorDesconto})
    e->setReadOnly(true);
  edtValorAbatimento = Edit(this, testes, "edtValorAbatimento", QStringLiteral("Valor Abatimento"));
  edtMulta = Edit(this, testes, "edtMulta", QStringLiteral("% Multa"));
  edtEspecieMod = new QComboBox(this);
  edtEspecieMod->setObjectName(QStringLiteral("edtEspecieMod"));
  edtEspecieMod->addItems({QStringLiteral("R$"), QStringLiteral("$")});
  edtEspecieMod->setEnabled(false);
  testes->addRow(QStringLiteral("Espécie Moeda:"), edtEspecieMod);
  chkHtml = new QCheckBox(QStringLiteral("Gerar HTML"), this);
  chkHtml->setObjectName(QStringLiteral("chkHtml"));
  chkAceite = new QCheckBox(QStringLiteral("Aceite"), this);
  chkAceite->setObjectName(QStringLiteral("chkAceite"));
  for (QCheckBox* c : {chkHtml, chkAceite}) {
    // Both boxes are disabled, so only code changes them; chkHtml's toggles are forwarded through
    // gerarHtmlAlterado.
    c->setEnabled(false);
    testes->addRow(c);
  }
  cbxLayOut1 = new QComboBox(this);
  cbxLayOut1->setObjectName(QStringLiteral("cbxLayOut1"));
  cbxLayOut1->addItem(QString());
  // The combo holds one empty item and starts with nothing selected (-1). btnParcelaBoletoClick
  // therefore prints only once that item is chosen, and it then maps to kModelos[0].
  cbxLayOut1->setCurrentIndex(-1);
  testes->addRow(QStringLiteral("LayOut"), cbxLayOut1);
  edtCamRemessa = Edit(this, testes, "edtCamRemessa", QStringLiteral("Caminho Remessa"));
  btnCaminhoRemessa = Botao(this, testes, "btnCaminhoRemessa", QStringLiteral("..."));
  edtCamRetorno = Edit(this, testes, "edtCamRetorno", QStringLiteral("Caminho Retorno"));
  btnCaminhoRetorno = Botao(this, testes, "btnCaminhoRetorno", QStringLiteral("..."));

  auto* botoes = new QVBoxLayout;
  raiz->addLayout(botoes);
  btnIncluirBol = Botao(this, botoes, "btnIncluirBol", QStringLiteral("Incluir Boleto"));
  btnIncluirVarios = Botao(this, botoes, "btnIncluirVarios", QStringLiteral("Incluir  varios Boletos"));
  btnParcelaBoleto = Botao(this, botoes, "btnParcelaBoleto", QStringLiteral("PARC. BOLETOS"));
  btnGerarHtml = Botao(this, botoes, "btnGerarHtml", QStringLiteral("GERAR HTML"));
  btnGerarPdf = Botao(this, botoes, "btnGerarPdf", QStringLiteral("GERAR PDF"));
  btnLimparLista = Botao(this, botoes, "btnLimparLista", QStringLiteral("CANCELAR"));
  bntCedente = Botao(this, botoes, "bntCedente", QStringLiteral("Cedente"));
  btnRetorno = Botao(this, botoes, "btnRetorno", QStringLiteral("Retorno"));
  botoes->addStretch(1);

  // All test buttons give the error dialog the same operation name.
  const QString teste = QStringLiteral("a operação de teste");
  AoClicar(btnIncluirBol, [this] { btnIncluirBolClick(); }, teste);
  AoClicar(btnIncluirVarios, [this] { btnIncluirVariosClick(); }, teste);
  AoClicar(btnParcelaBoleto, [this] { btnParcelaBoletoClick(); }, teste);
  AoClicar(btnGerarHtml, [this] { btnGerarHtmlClick(); }, teste);
  AoClicar(btnGerarPdf, [this] { btnGerarPdfClick(); }, teste);
  AoClicar(btnLimparLista, [this] { btnLimparListaClick(); }, teste);
  AoClicar(bntCedente, [this] { bntCedenteClick(); }, teste);
  AoClicar(btnCaminhoRemessa, [this] { btnCaminhoRemessaClick(); }, teste);
  AoClicar(btnCaminhoRetorno, [this] { btnCaminhoRetornoClick(); }, teste);
  connect(chkHtml, &QCheckBox::toggled, this, &TAbaOculta::gerarHtmlAlterado);
}

QWidget* TAbaOculta::Controle(TChaveConfiguracao chave) const {
  switch (chave) {
    case cfgAgencia: return edtAgencia;
    case cfgAgenciaDigito: return edtAgenciaDigito;
    case cfgConta: return edtConta;
    case cfgContaDigito: return edtContaDigito;
    case cfgConvenio: return edtConvenio;
    case cfgCedente: return edtCedente;
    case cfgTransmissao: return edtTransmissao;
    case cfgCedNome: return edtCedNome;
    case cfgCedCnpj: return edtCedCnpj;
    case cfgCedLogradouro: return edtCedLogradouro;
    case cfgCedNumResidencia: return edtCedNumResidencia;
    case cfgCedComplemento: return edtCedComplemento;
    case cfgCedBairro: return edtCedBairro;
    case cfgCedCidade: return edtCedCidade;
    case cfgCedUF: return edtCedUF;
    case cfgCedCEP: return edtCedCep;
    case cfgCedTelefone: return edtCedTelefone;
    default: return nullptr;
  }
}

void TAbaOculta::AoLerConfiguracao(const TContaConfigurada& conta) {
  // The copy is prepared on this tab's own engine, so trials use the same account as the other
  // tabs.
  fConta = conta;
  fConta.Preparar(fBoleto);
}

void TAbaOculta::btnIncluirBolClick() {
  const QList<int> ids = SelecionarMarcados(fDm, fDm.Titulo_Grid_Cad).Ids();
  // Uses the ticks of Titulo_Grid_Cad, with the form and species last announced by the other tabs;
  // the built títulos are then written to the ERP.
  ConstruirTitulosMarcados(fDm, fBoleto, fFormulario.Dados(fEspecieDoc), TFinalidadeTitulo::Boleto, ids, fProgresso);
  GravarBoletosErp(fDm, fBoleto, fProgresso);
}

bool TAbaOculta::IncluirParcelas() {
  TCadeia& marcados = fDm.Titulo_Cad;
  marcados.Reabrir();
  // The configuration table is opened only when it is not already open; its BOL_MENSAGEM becomes
  // each installment's place of payment.
  if (!fDm.BoletoConf_Cad.Aberta()) fDm.BoletoConf_Cad.Reabrir();
  const QString localPagamento = fDm.BoletoConf_Cad.Texto(QStringLiteral("BOL_MENSAGEM"));
  const QString conta = ChaveConta();
  const QString carteira = fFormulario.carteira;
  const QString especie = fEspecieDoc;
  for (marcados.Primeiro(); !marcados.Eof(); marcados.Proximo()) {
    int n = 0;
    // The question repeats until the answer parses as an integer. Zero or a negative answer is
    // accepted and creates no installment for that título.
    for (bool ok = false; !ok;) {
      const auto resposta = fDialogos.PerguntarTexto(QStringLiteral("Boleto"), QStringLiteral("Número de Boletos a incluir"),
                                                     fRespostaParcelas);
      // Cancelling ends the trial instead of asking forever.
      if (!resposta) return false;
      // The last answer becomes the default text of the next question, also for the next ticked
      // título.
      fRespostaParcelas = *resposta;
      n = resposta->trimmed().toInt(&ok);
    }
    const QString id = marcados.Texto(QStringLiteral("ID"));
    const QDate vencimento = marcados.Campo(QStringLiteral("DT_VENCIMENTO")).toDate();
    const Dinheiro valor = DinheiroDoErp(marcados.Campo(QStringLiteral("VALOR")));
    // Installment k falls due k months after DT_VENCIMENTO. NUM_TITULO and ID each get k appended
    // as text, so for ID 57 and n=3 the nossos números are "570", "571" and "572".
    for (int k = 0; k < n; ++k) {
      TTitulo& t = fBoleto.CriarTituloNaLista();
      t.LocalPagamento = S(localPagamento);
      // QDate::addMonths keeps the day when it can and otherwise moves to the last day of the
      // target month, e.g. 31 January plus one month.
      t.Vencimento = DataDoErp(vencimento.addMonths(k));
      t.DataDocumento = DataDoErp(marcados.Campo(QStringLiteral("DT_EMISSAO")));
      t.NumeroDocumento = S(marcados.Texto(QStringLiteral("NUM_TITULO")) + QString::number(k));
      t.EspecieDoc = S(especie);
      t.EspecieMod = "R$";
      t.DataProcessamento = fAgora();
      t.Carteira = S(carteira);
      t.NossoNumero = S(id + QString::number(k));
      // Each installment gets the same rounded share, so the installments may add up to a little
      // more or less than VALOR.
      t.ValorDocumento = Parcela(valor, n);
      t.Sacado.NomeSacado = S(marcados.Texto(QStringLiteral("NOME")));
      t.Sacado.CNPJCPF = S(marcados.Texto(QStringLiteral("CPF_CNPJ")));
      t.Sacado.Logradouro = S(marcados.Texto(QStringLiteral("ENDERECO")));
      t.Sacado.Numero = S(marcados.Texto(QStringLiteral("NUMERO")));
      t.Sacado.Bairro = S(marcados.Texto(QStringLiteral("BAIRRO")));
      t.Sacado.Cidade = S(marcados.Texto(QStringLiteral("CIDADE")));
      t.Sacado.UF = S(marcados.Texto(QStringLiteral("UF")));
      t.Sacado.CEP = S(marcados.Texto(QStringLiteral("CEP")));
      t.ValorAbatimento = Dinheiro::LerDecimal(S(edtValorAbatimento->text())).value_or(Dinheiro());
      t.DataAbatimento = t.Vencimento + -5;
      t.Instrucao1 = "00";
      t.Instrucao2 = "00";
      // Normalization runs after every field is set and uses the cedente prepared by
      // AoLerConfiguracao.
      fBoleto.Banco().NormalizarTitulo(fBoleto.Cedente, t);

      TCadeia& registro = fDm.AtualizarCheckGrid_Cad;
      // The ERP row is re-opened for each installment. A missing row throws EErp, which stops the
      // whole run; installments already added stay in the list, and rows already applied stay
      // written.
      registro.Reabrir({id.toInt()});
      if (registro.Count() == 0) throw EErp(QStringLiteral("O título %1 não existe mais no ERP.").arg(id));
      registro.SetCampo(QStringLiteral("TAR_BOLCC"), conta);
      // The ERP gets the numeric ID plus k (57, 58, 59 for ID 57), not the text used for
      // NossoNumero above. Setting TAR_BOL_CHECK to "F" unticks the título.
      registro.SetCampo(QStringLiteral("TAR_BOLNOSSONO"), QString::number(id.toInt() + k));
      registro.SetCampo(QStringLiteral("TAR_BOLCODCEDENTE"), Q(fConta.cedente.CodigoCedente));
      registro.SetCampo(QStringLiteral("TAR_BOLCARTNO"), Q(t.Carteira));
      registro.SetCampo(QStringLiteral("TAR_BOL_CHECK"), QStringLiteral("F"));
      registro.Apply();
    }
  }
  return true;
}

// The result is ignored; the installments stay in the engine's list until a print clears it or
// CANCELAR is pressed.
void TAbaOculta::btnIncluirVariosClick() { IncluirParcelas(); }

void TAbaOculta::btnParcelaBoletoClick() {
  // If the operator gave up, nothing is printed and the installments already built stay in the
  // list.
  if (!IncluirParcelas()) return;
  if (!fDialogos.Perguntar(QStringLiteral("Confirmação"), QStringLiteral("Imprimir o boleto ?"))) return;
  static const char* const kModelos[] = {"BoletoFR.fr3", "BoletoCarne.fr3", "BoletoFatura.fr3"};
  const int item = cbxLayOut1->currentIndex();
  // Only layouts 0 to 2 map to a model. Any other selection returns here without clearing the list
  // and without emitting boletosGerados.
  if (item < 0 || item > 2) return;
  ImprimirBoletos(fBoleto, fRelatorio, fAmbiente.pastaPrograma, QString::fromLatin1(kModelos[item]));
  // HTML follows the (disabled) chkHtml box; PDF follows the flag last given through
  // AoAlterarGerarPdf.
  if (chkHtml->isChecked()) btnGerarHtmlClick();
  if (fGerarPdf) btnGerarPdfClick();
  // The list is cleared only after printing and the exports; boletosGerados then lets the lists
  // re-query.
  fBoleto.ListadeBoletos.Clear();
  emit boletosGerados();
}

void TAbaOculta::btnGerarHtmlClick() { GerarHtmlBoletos(fBoleto, fRelatorio, fDm, fAmbiente.pastaPrograma); }

void TAbaOculta::btnGerarPdfClick() {
  // The PDF goes into the bank's folder and is named after IdTituloCorrente(fDm).
  GerarPdfBoletos(fBoleto, fRelatorio, PastaPdf(fAmbiente.pastaPrograma, fFormulario.banco),
                  QStringLiteral("Boleto_%1.pdf").arg(IdTituloCorrente(fDm)));
}

void TAbaOculta::btnLimparListaClick() { fBoleto.ListadeBoletos.Clear(); }

void TAbaOculta::bntCedenteClick() {
  // The edits are read, CopiarCedente fills c from the ERP, and the result is shown back, so any
  // value the copy does not set keeps its edit's text.
  TConfiguracao c;
  LerControles(*this, c);
  CopiarCedente(fDm, c);
  MostrarNosControles(*this, c);
}

void TAbaOculta::btnCaminhoRemessaClick() {
  const QString pasta = fDialogos.EscolherPasta(QStringLiteral("Selecione o diretório para salvamento do arquivo de remessa."),
                                                fPastaRemessaEscolhida);
  // An empty result is taken as a cancel; a chosen folder is remembered as the next dialog's
  // start.
  if (pasta.isEmpty()) return;
  fPastaRemessaEscolhida = pasta;
  edtCamRemessa->setText(pasta);
}

void TAbaOculta::btnCaminhoRetornoClick() {
  const QString pasta = fDialogos.EscolherPasta(QStringLiteral("Selecione o diretório para salvamento do arquivo de retorno."),
                                                fPastaRetornoEscolhida);
  if (pasta.isEmpty()) return;
  fPastaRetornoEscolhida = pasta;
  edtCamRetorno->setText(pasta);
}
