/*
 * Reads a CNAB 240 return into TRetornoLido. The file header (first line) must name bank 399 and
 * gives agency, account, name, file number and date; the second line gives the credit date and the
 * beneficiary's registration. These are checked against the configured cedente and, when the
 * options ask, copied over it. Each T segment then opens a new título, filled by kSegmentoT, the
 * nosso número, Motivos and kCobrador in that order, and a following U segment adds amounts and
 * dates to the same título. The last line is never read as a segment.
 */
#include "campos.h"
#include "erro.h"
#include "hsbc.h"
#include "leitura.h"
#include "retorno.h"

namespace {

// Lets the capture-free table lambdas reach both the título being filled and the bank's lookup
// methods.
struct TSegmentoHSBC {
  TTitulo& t;
  const TBancoHSBC& banco;
};

// Segment T, in the order the fields are set; the carteira and the nosso
// número, which depends on it, come after these.
const TCampoLido<TSegmentoHSBC> kSegmentoT[] = {
    {59, 73, lerAparado, [](TSegmentoHSBC& s, const TLido& v) { s.t.SeuNumero = v.texto; }, "SeuNumero"},
    {59, 73, lerTexto, [](TSegmentoHSBC& s, const TLido& v) { s.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {16, 17, lerInteiro, [](TSegmentoHSBC& s, const TLido& v) {
       // The occurrence is set while reading T, before Motivos, which looks its descriptions up by
       // OcorrenciaOriginal.Tipo.
       s.banco.DefinirOcorrenciaRetorno(c240, s.t, static_cast<int>(v.inteiro));
     }, "CodigoOcorrencia"},
    {74, 81, lerDdmmaaaa, [](TSegmentoHSBC& s, const TLido& v) { s.t.Vencimento = v.data; }, "Vencimento"},
    {82, 96, lerCentavos, [](TSegmentoHSBC& s, const TLido& v) { s.t.ValorDocumento = v.valor; }, "ValorDocumento"},
    {199, 213, lerCentavos, [](TSegmentoHSBC& s, const TLido& v) { s.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
};

// After the nosso número and its motives: the settlement's collector. A
// collector bank of 000 is this bank itself.
const TCampoLido<TSegmentoHSBC> kCobrador[] = {
    {97, 99, lerTexto, [](TSegmentoHSBC& s, const TLido& v) {
       // A collector that is not a number gives -1; "237" stays 237 and "000" becomes 399.
       const int64_t banco = NumeroOu(v.texto, -1);
       s.t.Liquidacao->Banco = banco == 0 ? 399 : static_cast<int32_t>(banco);
     }, "BancoCobrador"},
    {100, 104, lerTexto, [](TSegmentoHSBC& s, const TLido& v) {
       // Of the settlement only bank and agency come from this layout; Origem and FormaPagto are
       // emptied.
       s.t.Liquidacao->Agencia = v.texto;
       s.t.Liquidacao->Origem.clear();
       s.t.Liquidacao->FormaPagto.clear();
     }, "AgenciaCobradora"},
};

// Every motive given is kept, "00" included.
void Motivos(TSegmentoHSBC& s, const TLinhaRetorno& l) {
  // The whole block 214-223 is kept as the settlement code; then each of its five pairs is taken,
  // so "0301" followed by blanks yields motives "03" and "01". A pair that is not a number is
  // described as motive 0.
  s.t.CodigoLiquidacao = l.Texto(214, 223);
  for (int k = 0; k < 5; ++k) {
    const std::string m = l.Texto(214 + 2 * k, 215 + 2 * k);
    if (TrimView(m).empty()) continue;
    s.t.Motivos->MotivoRejeicaoComando.push_back(m);
    s.t.Motivos->DescricaoMotivoRejeicaoComando.push_back(TextoCompartilhado(
        s.banco.CodMotivoRejeicaoToDescricao(c240, s.t.OcorrenciaOriginal.Tipo, static_cast<int>(NumeroOu(m, 0)))));
  }
}

// Dates count only when their day and month are given.
bool TemData(const TLido& v) { return NumeroOu(std::string_view(v.texto).substr(0, 6), 0) != 0; }

// When TemData finds no day and month, DataOcorrencia and DataCredito keep whatever the título
// already had.
const TCampoLido<TSegmentoHSBC> kSegmentoU[] = {
    {18, 32, lerCentavos, [](TSegmentoHSBC& s, const TLido& v) { s.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {33, 47, lerCentavos, [](TSegmentoHSBC& s, const TLido& v) { s.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {48, 62, lerCentavos, [](TSegmentoHSBC& s, const TLido& v) { s.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {63, 77, lerCentavos, [](TSegmentoHSBC& s, const TLido& v) { s.t.ValorIOF = v.valor; }, "ValorIOF"},
    {78, 92, lerCentavos, [](TSegmentoHSBC& s, const TLido& v) { s.t.ValorPago = v.valor; }, "ValorPago"},
    {93, 107, lerCentavos, [](TSegmentoHSBC& s, const TLido& v) { s.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {108, 122, lerCentavos, [](TSegmentoHSBC& s, const TLido& v) { s.t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    {123, 137, lerCentavos, [](TSegmentoHSBC& s, const TLido& v) { s.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {138, 145, lerDdmmaaaa, [](TSegmentoHSBC& s, const TLido& v) { if (TemData(v)) s.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {146, 153, lerDdmmaaaa, [](TSegmentoHSBC& s, const TLido& v) { if (TemData(v)) s.t.DataCredito = v.data; }, "DataCredito"},
};

}  // namespace

void TBancoHSBC::LerRetorno240(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                               TRetornoLido& r) const {
  TCedente& ced = r.cedente;
  const TLinhaRetorno h(linhas[0], 1);
  // Only the bank code at 1-3 identifies the file; anything other than "399" is refused before any
  // field is read.
  if (h.Texto(1, 3) != "399") throw EBoleto(opcoes.nomeArquivo + "não é um arquivo de retorno do " + fDados.nome);
  const std::string agencia = h.Aparado(53, 57);
  const std::string conta = h.Aparado(59, 70);
  const std::string digitoConta = h.Texto(71, 71);
  const std::string nome = h.Aparado(73, 102);
  r.numeroArquivo = static_cast<int32_t>(h.Numero(158, 163, "NumeroArquivo"));
  r.dataArquivo = h.Ddmmaaaa(144, 151, "DataArquivo");

  // A file of one line gives an empty batch line instead of reading past the end of linhas.
  const TLinhaRetorno lote(linhas.size() > 1 ? std::string_view(linhas[1]) : std::string_view(), 2);
  const TDateTime dataCredito = lote.Ddmmaaaa(200, 207, "DataCreditoLanc");
  // Only when day, month and year (200-205) are not all zero is the credit date kept.
  if (lote.Inteiro(200, 205) != 0) r.dataCreditoLanc = dataCredito;
  // A company's registration is the last 14 characters of 19-33; any other kind, the last 11 of
  // 23-33.
  const std::string documento =
      ced.TipoInscricao == pJuridica ? Ultimos(lote.Aparado(19, 33), 14) : Ultimos(lote.Aparado(23, 33), 11);
  // The account with its digit is the beneficiary code at this bank.
  ValidarDadosRetorno(opcoes, ced, agencia, conta + digitoConta, documento, true);
  // Overwrites the cedente only after validation has accepted it; a type of 1 at position 18 means
  // a person, anything else a company.
  if (opcoes.leCedenteRetorno) {
    ced.TipoInscricao = lote.Inteiro(18, 18) == 1 ? pFisica : pJuridica;
    ced.Nome = nome;
    ced.CNPJCPF = documento;
    ced.Agencia = agencia;
    ced.AgenciaDigito = "0";
    ced.Conta = conta;
    ced.ContaDigito = digitoConta;
    ced.CodigoCedente = conta + digitoConta;
    ced = NormalizarCedente(ced);
  }

  // Stays null until the first T segment, so a U segment before any T is skipped.
  TTitulo* atual = nullptr;
  // Starts after the file header and stops before the last line; line numbers passed on are
  // 1-based.
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    const char segmento = l.Em(14);
    if (segmento == 'T') {
      atual = &r.Novo(NovoTitulo(ced));
      TSegmentoHSBC s{*atual, *this};
      LerCampos<TSegmentoHSBC>(kSegmentoT, l, s);
      // The carteira digit at 58 and the number at 38-50 together give the título's carteira and
      // nosso número.
      l.Campo(38, 58, "NossoNumero",
              [&] { DefinirCarteiraENossoNumeroRetorno(ced, *atual, l.Texto(58, 58), l.Texto(38, 50)); });
      Motivos(s, l);
      LerCampos<TSegmentoHSBC>(kCobrador, l, s);
    } else if (segmento == 'U' && atual != nullptr) {
      TSegmentoHSBC s{*atual, *this};
      LerCampos<TSegmentoHSBC>(kSegmentoU, l, s);
    }
  }
}
