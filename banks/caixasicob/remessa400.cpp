/*
 * Writes the Caixa SICOB CNAB 400 remittance: one header, one detail per título, then the standard
 * trailer. Each record is a constexpr table of rows giving first position, last position, format,
 * a getter reading a TRegistroSicob, and a field name, which MontarRegistro lays out. Values
 * needing work (codes, dates, nosso número, fine) are computed first in Detalhe, so the getters
 * only read. GerarRemessa refuses any layout but CNAB 400 and an empty list, and numbers each
 * record by the count already written plus one.
 */
#include "caixasicob.h"

#include "campo_numerico.h"
#include "campos.h"
#include "erro.h"
#include "int128.h"
#include "layouts.h"
#include "registro.h"
#include "remessa.h"
#include "tabelas.h"

namespace {

// What the header and detail records are made of, worked out before any
// field is placed.
struct TRegistroSicob {
  // The remittance being written; the header record also reads the beneficiary, write date and
  // remittance number from it.
  const TArquivoRemessa& a;
  // Stays null in the header record, so only detail rows may call Tit, which dereferences it.
  const TTitulo* titulo = nullptr;
  int sequencia = 0;
  // Written at 27-42 in the header and 18-33 in each detail, both with fmtZeros.
  std::string identificacao;  // agency, operation, account and digit: 16 digits
  // Filled by Detalhe before MontarRegistro runs; the header leaves all of them empty and no
  // header row reads them.
  std::string tipoDetalhe, cnpjCedente, nossoNumero, digito, mensagem, movimento, especie, dataDesconto, cnpjSacado,
      endereco, cep, dataJuros, diasProtesto;
  // One of 11, 12, 14 or 41, from CodigoCarteira, written at 107-108.
  int carteira = 0;
  // Whole reais from MultaEmReais, written with fmtNumero at 358-367.
  int64_t multaReais = 0;
};

// Both accessors keep the table rows short; Tit is only valid once titulo is set.
const TCedente& Ced(const TRegistroSicob& r) { return r.a.cedente; }
const TTitulo& Tit(const TRegistroSicob& r) { return *r.titulo; }

// The member pointer is a template argument, so each use is a plain function that a constexpr
// table can hold.
template <std::string TRegistroSicob::*campo>
TValorCampo De(const TRegistroSicob& r) {
  // The view points into r, so it lasts only while r does, which covers the MontarRegistro call.
  return V(std::string_view(r.*campo));
}

// The header is always the first record, so its sequence is the fixed 000001.
constexpr TCampo<TRegistroSicob> kHeader[] = {
    {1, 11, fmtFixo, [](const TRegistroSicob&) { return V("01REMESSA01"); }, "Literal"},
    {12, 26, fmtTexto, [](const TRegistroSicob&) { return V("COBRANCA"); }, "Servico"},
    {27, 42, fmtZeros, De<&TRegistroSicob::identificacao>, "CodigoCedente"},
    {43, 46, fmtBrancos},
    {47, 76, fmtTexto, [](const TRegistroSicob& r) { return V(std::string_view(Ced(r).Nome)); }, "NomeCedente"},
    {77, 79, fmtFixo, [](const TRegistroSicob&) { return V("104"); }, "NumeroBanco"},
    {80, 94, fmtTexto, [](const TRegistroSicob&) { return V("C ECON FEDERAL"); }, "NomeBanco"},
    {95, 100, fmtDdmmaa, [](const TRegistroSicob& r) { return V(r.a.agora); }, "DataGravacao"},
    {101, 389, fmtBrancos},
    {390, 394, fmtNumero, [](const TRegistroSicob& r) { return V(r.a.numeroRemessa); }, "NumeroRemessa"},
    {395, 400, fmtFixo, [](const TRegistroSicob&) { return V("000001"); }, "Sequencial"},
};
// Fails the build if the rows leave a position of 1-400 unfilled.
static_assert(CobreSemFalhas(kHeader, 1, 400));

// The payer's name is written twice: in full at 235-274 and again at 368-389, in 22 positions.
constexpr TCampo<TRegistroSicob> kDetalhe[] = {
    {1, 1, fmtFixo, De<&TRegistroSicob::tipoDetalhe>, "TipoRegistro"},
    {2, 3, fmtFixo, [](const TRegistroSicob& r) { return V(Ced(r).TipoInscricao == pFisica ? "01" : "02"); }, "TipoInscricao"},
    {4, 17, fmtZeros, De<&TRegistroSicob::cnpjCedente>, "CNPJCPF"},
    {18, 33, fmtZeros, De<&TRegistroSicob::identificacao>, "CodigoCedente"},
    {34, 35, fmtBrancos},
    {36, 37, fmtZerosFixos},
    {38, 62, fmtTexto, [](const TRegistroSicob& r) { return V(std::string_view(Tit(r).SeuNumero)); }, "SeuNumero"},
    {63, 72, fmtBrancoEsq, De<&TRegistroSicob::nossoNumero>, "NossoNumero"},
    {73, 73, fmtFixo, De<&TRegistroSicob::digito>, "DigitoNossoNumero"},
    {74, 76, fmtBrancos},
    {77, 106, fmtTexto, De<&TRegistroSicob::mensagem>, "Mensagem"},
    {107, 108, fmtNumero, [](const TRegistroSicob& r) { return V(r.carteira); }, "Carteira"},
    {109, 110, fmtFixo, De<&TRegistroSicob::movimento>, "CodigoMovimento"},
    {111, 120, fmtTexto, [](const TRegistroSicob& r) { return V(std::string_view(Tit(r).NumeroDocumento)); }, "NumeroDocumento"},
    {121, 126, fmtDdmmaa, [](const TRegistroSicob& r) { return V(Tit(r).Vencimento); }, "Vencimento"},
    {127, 139, fmtCentavos, [](const TRegistroSicob& r) { return V(Tit(r).ValorDocumento); }, "ValorDocumento"},
    {140, 142, fmtFixo, [](const TRegistroSicob&) { return V("104"); }, "NumeroBanco"},
    {143, 147, fmtZerosFixos},
    {148, 149, fmtFixo, De<&TRegistroSicob::especie>, "EspecieDoc"},
    {150, 150, fmtFixo, [](const TRegistroSicob& r) { return V(Tit(r).Aceite == atSim ? "A" : "N"); }, "Aceite"},
    {151, 156, fmtDdmmaa, [](const TRegistroSicob& r) { return V(Tit(r).DataDocumento); }, "DataDocumento"},
    {157, 158, fmtZeros, [](const TRegistroSicob& r) { return V(std::string_view(Tit(r).Instrucao1)); }, "Instrucao1"},
    {159, 160, fmtZeros, [](const TRegistroSicob& r) { return V(std::string_view(Tit(r).Instrucao2)); }, "Instrucao2"},
    {161, 173, fmtNumero, [](const TRegistroSicob& r) { return V(Tit(r).ValorMoraJuros.Escalado(2)); }, "ValorMoraJuros"},
    {174, 179, fmtFixo, De<&TRegistroSicob::dataDesconto>, "DataDesconto"},
    {180, 192, fmtCentavos, [](const TRegistroSicob& r) { return V(Tit(r).ValorDesconto); }, "ValorDesconto"},
    {193, 205, fmtCentavos, [](const TRegistroSicob& r) { return V(Tit(r).ValorIOF); }, "ValorIOF"},
    {206, 218, fmtCentavos, [](const TRegistroSicob& r) { return V(Tit(r).ValorAbatimento); }, "ValorAbatimento"},
    {219, 220, fmtFixo, [](const TRegistroSicob& r) { return V(Tit(r).Sacado.Pessoa == pFisica ? "01" : "02"); }, "TipoInscricaoSacado"},
    {221, 234, fmtZeros, De<&TRegistroSicob::cnpjSacado>, "CNPJCPFSacado"},
    {235, 274, fmtTexto, [](const TRegistroSicob& r) { return V(std::string_view(Tit(r).Sacado.NomeSacado)); }, "NomeSacado"},
    {275, 314, fmtTexto, De<&TRegistroSicob::endereco>, "EnderecoSacado"},
    {315, 326, fmtTexto, [](const TRegistroSicob& r) { return V(std::string_view(Tit(r).Sacado.Bairro)); }, "BairroSacado"},
    {327, 334, fmtBrancoEsq, De<&TRegistroSicob::cep>, "CEPSacado"},
    {335, 349, fmtTexto, [](const TRegistroSicob& r) { return V(Trim(Tit(r).Sacado.Cidade)); }, "CidadeSacado"},
    {350, 351, fmtTexto, [](const TRegistroSicob& r) { return V(std::string_view(Tit(r).Sacado.UF)); }, "UFSacado"},
    {352, 357, fmtFixo, De<&TRegistroSicob::dataJuros>, "DataMoraJuros"},
    {358, 367, fmtNumero, [](const TRegistroSicob& r) { return V(r.multaReais); }, "ValorMulta"},
    {368, 389, fmtTexto, [](const TRegistroSicob& r) { return V(std::string_view(Tit(r).Sacado.NomeSacado)); }, "NomeSacado"},
    {390, 391, fmtZerosFixos},
    {392, 393, fmtFixo, De<&TRegistroSicob::diasProtesto>, "DiasProtesto"},
    {394, 394, fmtFixo, [](const TRegistroSicob&) { return V("1"); }, "Moeda"},
    {395, 400, fmtNumero, [](const TRegistroSicob& r) { return V(r.sequencia); }, "Sequencial"},
};
// Same compile-time check over 1-400 for the detail.
static_assert(CobreSemFalhas(kDetalhe, 1, 400));

// Exact, case-sensitive match on the abbreviation: "DM" gives "01", while "dm", an empty string or
// an unlisted kind all give "00".
std::string Especie(const std::string& e) {
  static constexpr std::pair<std::string_view, std::string_view> k[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"}, {"DS", "12"}, {"ND", "13"}};
  for (auto [sigla, codigo] : k)
    if (e == sigla) return std::string(codigo);
  return "00";
}

// Whole reais, ties to the even real, from the exact product: rounding to
// cents first would move some amounts across the half.
int64_t ReaisMeioPar(Int128 dezMilesimosAoQuadrado, Int128 divisor) {
  // The sign is set aside so that / and % work on a non-negative number and rounding is the same
  // either side of zero: -2.5 rounds to -2, as 2.5 rounds to 2.
  const bool negativo = dezMilesimosAoQuadrado < 0;
  Int128 n = negativo ? -dezMilesimosAoQuadrado : dezMilesimosAoQuadrado;
  Int128 q = n / divisor, r = n % divisor;
  // Rounds up past the half, and at exactly half only from an odd quotient. n 25, divisor 10: q 2,
  // r 5, q even, result 2; n 35: q 3, r 5, result 4.
  if (2 * r > divisor || (2 * r == divisor && q % 2 != 0)) ++q;
  return static_cast<int64_t>(negativo ? -q : q);
}

// The fine goes to the bank in whole reais: a percentage of the face value,
// or, when the título states the fine as an amount, that amount itself.
// Face value 1000.00 at 2% -> 20.
int64_t MultaEmReais(const TTitulo& t) {
  // Amounts and percentages are both held at this scale, via DezMilesimos.
  constexpr Int128 kEscala = Dinheiro::kEscala;
  // A fixed fine carries its amount in PercentualMulta, scaled once, so one division by the scale
  // gives reais.
  if (t.MultaValorFixo) return ReaisMeioPar(t.PercentualMulta.DezMilesimos(), kEscala);
  // The product carries the scale twice and may pass 64 bits, hence Int128; dividing by scale
  // squared and by 100 turns percent into reais. 1000.00 at 2%: 1000·k times 2·k is 2000·k², over
  // 100·k² gives 20.
  const Int128 produto = static_cast<Int128>(t.ValorDocumento.DezMilesimos()) * t.PercentualMulta.DezMilesimos();
  return ReaisMeioPar(produto, kEscala * kEscala * 100);
}

// A date field that is no date: day 0 up to a fraction of a day.
bool SemData(TDateTime d) { return d.dia < 0 || (d.dia == 0 && d.ms < 108000); }

// "CR" 12, "SR" 14, "DE" 41; any other carteira, the empty one included, is written as simple
// collection, 11.
int CodigoCarteira(const std::string& carteira) {
  if (carteira == "CR") return 12;
  if (carteira == "SR") return 14;
  if (carteira == "DE") return 41;
  return 11;
}

// One detail of a título. Without a protest the título asks for
// instruction 07 (no protest): the detail is written from a copy that
// carries it.
std::string Detalhe(const TCaixaEconomicaSICOB& banco, const TArquivoRemessa& a, const TTitulo& titulo,
                    int sequencia) {
  // The beneficiary is the file's, shared by all details.
  const TCedente& ced = a.cedente;
  // A copy, so setting instruction 07 below never alters the caller's título; r points at the
  // copy, so the row getters see it.
  TTitulo t = titulo;
  TRegistroSicob r{a, &t};
  // Detail kind "7" when the trimmed convênio has more than six characters, "1" otherwise.
  r.tipoDetalhe = Caracteres(Trim(ced.Convenio)) > 6 ? "7" : "1";
  r.cnpjCedente = DigitsOnly(ced.CNPJCPF);
  r.identificacao = DigitsOnly(banco.MontarCampoCodigoCedente(ced, t));

  // Simple collection, and registered collection issued by the bank, are
  // numbered by the bank.
  r.carteira = CodigoCarteira(t.Carteira);
  // Carteira 11 always, and 12 unless the client issues the slips: the nosso número goes as zeros
  // and its digit as a blank.
  if (r.carteira == 11 || (r.carteira == 12 && ced.ResponEmissao != tbCliEmite)) {
    r.nossoNumero = std::string(20, '0');
    r.digito = " ";
  } else {
    // Otherwise the carteira-prefixed number and its check digit as the rules' other methods
    // compute them.
    r.nossoNumero = banco.MontarNossoNumeroCompleto(ced, t);
    r.digito = banco.CalcularDigitoVerificador(ced, t);
  }

  // Zeros unless interest is set and its date is a real date (SemData false).
  r.dataJuros = "000000";
  if (t.ValorMoraJuros > Dinheiro() && !SemData(t.DataMoraJuros)) r.dataJuros = FormatDateTime("ddmmyy", t.DataMoraJuros);
  // The movement code follows the título's original occurrence kind.
  r.movimento = MovimentoRemessaCaixaSicob(t.OcorrenciaOriginal.Tipo);
  r.especie = Especie(t.EspecieDoc);

  const TDateTime venc = t.Vencimento;
  // A protest date on or before the due date counts as no protest.
  const bool protesto = !t.DataProtesto.Vazia() && t.DataProtesto > venc;
  if (!protesto) t.Instrucao1 = "07";
  // Due on the 10th, protest on the 15th: "05".
  r.diasProtesto = protesto ? ZeroFillNumberCampo(DaysBetween(venc, t.DataProtesto), 2, "Dias de Protesto") : "00";

  // Zeros when there is no discount; with a discount dated on or before 1 January 2000, "777777".
  r.dataDesconto = "000000";
  if (t.ValorDesconto > Dinheiro())
    r.dataDesconto = t.DataDesconto.SoData() <= EncodeDate(2000, 1, 1) ? "777777" : FormatDateTime("ddmmyy", t.DataDesconto);
  // Only the first message line is sent; no lines gives an empty field.
  r.mensagem = t.Mensagem->empty() ? std::string() : t.Mensagem->front();
  r.cnpjSacado = DigitsOnly(t.Sacado.CNPJCPF);
  // No complement still leaves the trailing space: "Rua A, 10 ".
  r.endereco = Trim(t.Sacado.Logradouro) + ", " + Trim(t.Sacado.Numero) + " " + Trim(t.Sacado.Complemento);
  r.cep = DigitsOnly(t.Sacado.CEP);
  r.multaReais = MultaEmReais(t);
  // Given by GerarRemessa: the first detail, after the header, is 2.
  r.sequencia = sequencia;
  return MontarRegistro<TRegistroSicob>(kDetalhe, r);
}

}  // namespace

// Kept at compile time; layouts.h exposes the positions by field name.
std::span<const TPosicaoCampo> PosicoesHeaderRemessaCaixaSicob400() {
  static constexpr auto k = PosicoesDe(kHeader);
  return k;
}

std::span<const TPosicaoCampo> PosicoesDetalheRemessaCaixaSicob400() {
  static constexpr auto k = PosicoesDe(kDetalhe);
  return k;
}

// SICOB takes CNAB 400 remittances only: a CNAB 240 one would be a file of
// headers with empty details, which the bank would take as a remittance of
// nothing, so it is refused before any record is made.
void TCaixaEconomicaSICOB::GerarRemessa(const TArquivoRemessa& a, TSaidaRemessa& saida) const {
  // Checked before anything is written, so a refused layout leaves the output empty.
  if (a.layout != c400) throw EBoleto(fDados.nome + " (SICOB) recebe remessas somente no layout CNAB 400.");
  const TTitulo* primeiro = a.titulos.Espiar();
  // No títulos: an error, and no header is written.
  if (primeiro == nullptr) throw EBoleto("Lista de Boletos está vazia");
  // The beneficiary is named as the slips name it.
  TRegistroSicob h{a};
  // The header's beneficiary code comes from the first título.
  h.identificacao = DigitsOnly(MontarCampoCodigoCedente(a.cedente, *primeiro));
  saida.Registro(MontarRegistro<TRegistroSicob>(kHeader, h));
  while (const TTitulo* t = a.titulos.Proximo()) saida.Registro(Detalhe(*this, a, *t, saida.Registros() + 1));
  // Header plus three details makes the trailer's sequence 5.
  saida.Registro(RegistroTrailerPadrao400(saida.Registros() + 1));
}
