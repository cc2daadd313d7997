#include "banco.h"
#include "boleto.h"
#include "campos.h"
#include "erro.h"
#include "itau.h"
#include "leitura.h"

namespace {

// What the detail fields are written into.
struct TDetalheItau {
  TTitulo& t;
  TBancoItau& banco;
};

// Dates the bank leaves as zeros when there is none.
bool Preenchida(const TLido& v) {
  int64_t n = 0;
  return LerInteiro(TrimView(v.texto), n) && n != 0;
}

int64_t NumeroOu(const std::string& t, int64_t padrao) {
  int64_t n = 0;
  return LerInteiro(TrimView(t), n) ? n : padrao;
}

// The kind of document the bank reports, as the remittance named it.
std::string EspecieLida(int64_t codigo) {
  static constexpr std::pair<int, const char*> kEspecies[] = {
      {0, "99"}, {1, "DM"}, {2, "NP"},  {3, "NS"},  {4, "ME"},  {5, "RC"},  {6, "CT"},
      {7, "CS"}, {8, "DS"}, {9, "LC"}, {13, "ND"}, {15, "DD"}, {16, "EC"}, {17, "PS"}};
  for (const auto& [c, sigla] : kEspecies)
    if (c == codigo) return sigla;
  return "DV";
}

// Fields before the motives, in the order they are set; the occurrence
// decides where the motives are.
const TCampoLido<TDetalheItau> kAntesDosMotivos[] = {
    {38, 62, lerTexto, [](TDetalheItau& d, const TLido& v) { d.t.SeuNumero = v.texto; }, "SeuNumero"},
    {117, 126, lerTexto, [](TDetalheItau& d, const TLido& v) { d.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {83, 85, lerTexto, [](TDetalheItau& d, const TLido& v) { d.t.SetCarteira(v.texto); }, "Carteira"},
    {109, 110, lerInteiro, [](TDetalheItau& d, const TLido& v) {
       d.banco.DefinirOcorrenciaRetorno(d.t, static_cast<int>(v.inteiro));
     }, "CodigoOcorrencia"},
    {325, 354, lerTexto, [](TDetalheItau& d, const TLido& v) { d.t.Sacado.NomeSacado = v.texto; }, "NomeSacado"},
};

const TCampoLido<TDetalheItau> kDepoisDosMotivos[] = {
    {111, 116, lerDdmmaa, [](TDetalheItau& d, const TLido& v) { d.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {174, 175, lerInteiro, [](TDetalheItau& d, const TLido& v) { d.t.EspecieDoc = EspecieLida(v.inteiro); }, "EspecieDoc"},
    {147, 152, lerDdmmaa, [](TDetalheItau& d, const TLido& v) { d.t.SetVencimento(v.data); }, "Vencimento"},
    {153, 165, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.SetValorDocumento(v.valor); }, "ValorDocumento"},
    {215, 227, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorIOF = v.valor; }, "ValorIOF"},
    {228, 240, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {241, 253, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {267, 279, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {280, 292, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {254, 266, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {63, 70, lerTexto, [](TDetalheItau& d, const TLido& v) { d.t.SetNossoNumero(v.texto); }, "NossoNumero"},
    {83, 85, lerTexto, [](TDetalheItau& d, const TLido& v) { d.t.SetCarteira(v.texto); }, "Carteira"},
    {176, 188, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
    {393, 394, lerTexto, [](TDetalheItau& d, const TLido& v) {
       d.t.CodigoLiquidacao = v.texto;
       d.t.CodigoLiquidacaoDescricao = d.banco.CodigoLiquidacao_Descricao(v.texto);
     }, "CodigoLiquidacao"},
    {166, 168, lerTexto, [](TDetalheItau& d, const TLido& v) {
       d.t.Liquidacao.Banco = static_cast<int32_t>(NumeroOu(v.texto, -1));
     }, "BancoCobrador"},
    {169, 172, lerTexto, [](TDetalheItau& d, const TLido& v) {
       d.t.Liquidacao.Agencia = v.texto;
       d.t.Liquidacao.Origem.clear();
     }, "AgenciaCobradora"},
    {296, 301, lerDdmmaa, [](TDetalheItau& d, const TLido& v) { if (Preenchida(v)) d.t.DataCredito = v.data; }, "DataCredito"},
    {111, 116, lerDdmmaa, [](TDetalheItau& d, const TLido& v) { if (Preenchida(v)) d.t.DataBaixa = v.data; }, "DataBaixa"},
};

// Claims of the payer and cancelled or protest instructions carry one
// four-digit motive; the other occurrences up to four of two digits. Zeros
// and anything but a number are no motive.
void Motivos(TDetalheItau& d, const TLinhaRetorno& l) {
  TTitulo& t = d.t;
  const TTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
  auto tomar = [&](int de, int ate) {
    const int64_t motivo = l.Inteiro(de, ate);
    if (motivo == 0) return;
    t.MotivoRejeicaoComando.push_back(l.Texto(de, ate));
    t.DescricaoMotivoRejeicaoComando.push_back(d.banco.CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(motivo)));
  };
  if (tipo == toRetornoAlegacaoDoSacado || tipo == toRetornoInstrucaoCancelada ||
      tipo == toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente) {
    tomar(302, 305);
    return;
  }
  for (int de = 378; de <= 384; de += 2) tomar(de, de + 1);
}

}  // namespace

void TBancoItau::LerRetorno400(const std::vector<std::string>& linhas) {
  TBoleto& b = Boleto();
  TCedente& ced = b.Cedente;
  const TLinhaRetorno h(linhas.at(0), 1);
  if (h.Inteiro(77, 79, -1) != fpNumero) throw EBoleto(b.NomeArqRetorno + "não é um arquivo de retorno do " + fpNome);
  const std::string agencia = h.Aparado(27, 30);
  const std::string conta = h.Aparado(33, 37);
  const std::string digitoConta = h.Texto(38, 38);
  const std::string nome = h.Aparado(47, 76);
  b.DataArquivo = h.Ddmmaa(95, 100, "DataArquivo");
  b.NumeroArquivo = static_cast<int32_t>(h.Numero(109, 113, "NumeroArquivo"));
  b.DataCreditoLanc = h.Ddmmaa(114, 119, "DataCreditoLanc");

  // The beneficiary's registration comes with the first detail; a file
  // without títulos has none to check or to take (an empty or PIX line
  // before it is no detail).
  size_t i2 = 1;
  while (i2 + 1 < linhas.size() && (linhas[i2].empty() || linhas[i2][0] != '1')) ++i2;
  const bool temDetalhe = i2 + 1 < linhas.size();
  const TLinhaRetorno segunda(temDetalhe ? std::string_view(linhas[i2]) : std::string_view(),
                              static_cast<int>(i2) + 1);
  const bool cpf = segunda.Inteiro(2, 3) == 1;
  const std::string inscricao = temDetalhe ? (cpf ? segunda.Texto(7, 17) : segunda.Texto(4, 17)) : std::string();

  ValidarDadosRetorno(agencia, conta, inscricao, false);
  // The file's beneficiary always replaces the configured one: after the
  // check above they are the same account and registration.
  if (temDetalhe) {
    ced.TipoInscricao = cpf ? pFisica : pJuridica;
    segunda.Campo(cpf ? 7 : 4, 17, "CNPJCPF", [&] { ced.SetCNPJCPF(inscricao); });
  }
  ced.Nome = nome;
  ced.SetAgencia(agencia);
  ced.AgenciaDigito = "0";
  ced.SetConta(conta);
  ced.ContaDigito = digitoConta;

  b.ListadeBoletos.Clear();
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    // Lines of type 3 carry the PIX payload of the título before them,
    // which this system does not keep.
    if (!l.Comeca('1')) continue;
    TDetalheItau d{b.CriarTituloNaLista(), *this};
    LerCampos<TDetalheItau>(kAntesDosMotivos, l, d);
    Motivos(d, l);
    LerCampos<TDetalheItau>(kDepoisDosMotivos, l, d);
  }
}
