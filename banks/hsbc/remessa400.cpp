/*
 * Builds the bank's 400-column remittance: a header, one detail per título, then the standard
 * trailer. For each record, GerarRemessa first fills a TRegistroHSBC with the values that need
 * working out (agency, account, nosso número, command, kind, dates, complement, protest days).
 * MontarRegistro then walks a constant field table, kHeader or kDetalhe, whose getters read either
 * those prepared strings or the título and cedente directly. Each record's sequence number is the
 * count of records already written plus one, so the header is 1 and the details follow from 2.
 */
#include <string_view>

#include "campo_numerico.h"
#include "campos.h"
#include "campos_remessa.h"
#include "erro.h"
#include "hsbc.h"
#include "layouts.h"
#include "registro.h"
#include "remessa.h"
#include "tabelas.h"

namespace {

// What the records are made of, worked out before any field is placed.
struct TRegistroHSBC {
  // The file being generated; a record refers to it and must not outlive it.
  const TArquivoRemessa& a;
  // Stays null for the header, whose fields never call Tit; a detail sets it to the título it
  // describes.
  const TTitulo* titulo = nullptr;
  // Written only by the detail, at 395-400; the header writes its own fixed "000001".
  int sequencia = 0;
  std::string agencia, conta;
  // Prepared text for the detail fields; the header leaves all of these empty.
  std::string nossoNumero, comando, especie, dataDesconto, complemento, tipoSacado, endereco, cep, emissao, diasProtesto;
};

const TCedente& Ced(const TRegistroHSBC& r) { return r.a.cedente; }
// Dereferences the título without a check, so only getters in kDetalhe may use it.
const TTitulo& Tit(const TRegistroHSBC& r) { return *r.titulo; }

// Turns a string member into a getter with no capture, so prepared fields can sit in the constexpr
// tables beside the lambdas; the view refers to the record's own string and is valid while that
// record lives.
template <std::string TRegistroHSBC::*campo>
TValorCampo De(const TRegistroHSBC& r) {
  return V(std::string_view(r.*campo));
}

// The agency is written twice (28-31 and 34-37) around the fixed subconta "55". The sequence is
// the literal "000001" because the header is always the first record.
constexpr TCampo<TRegistroHSBC> kHeader[] = {
    {1, 11, fmtFixo, [](const TRegistroHSBC&) { return V("01REMESSA01"); }, "Literal"},
    {12, 26, fmtTexto, [](const TRegistroHSBC&) { return V("COBRANCA"); }, "Servico"},
    {27, 27, fmtFixo, [](const TRegistroHSBC&) { return V("0"); }, "Zero"},
    {28, 31, fmtFixo, De<&TRegistroHSBC::agencia>, "Agencia"},
    {32, 33, fmtFixo, [](const TRegistroHSBC&) { return V("55"); }, "Subconta"},
    {34, 37, fmtFixo, De<&TRegistroHSBC::agencia>, "Agencia"},
    {38, 44, fmtFixo, De<&TRegistroHSBC::conta>, "Conta"},
    {45, 46, fmtBrancos},
    {47, 76, fmtTexto, [](const TRegistroHSBC& r) { return V(std::string_view(Ced(r).Nome)); }, "NomeCedente"},
    {77, 79, fmtFixo, [](const TRegistroHSBC&) { return V("399"); }, "NumeroBanco"},
    {80, 94, fmtTexto, [](const TRegistroHSBC&) { return V("HSBC"); }, "NomeBanco"},
    {95, 100, fmtDdmmaa, [](const TRegistroHSBC& r) { return V(r.a.agora); }, "DataGravacao"},
    {101, 105, fmtFixo, [](const TRegistroHSBC&) { return V("01600"); }, "Densidade"},
    {106, 108, fmtFixo, [](const TRegistroHSBC&) { return V("BPI"); }, "UnidadeDensidade"},
    {109, 110, fmtBrancos},
    {111, 117, fmtFixo, [](const TRegistroHSBC&) { return V("LANCV08"); }, "Layout"},
    {118, 394, fmtBrancos},
    {395, 400, fmtFixo, [](const TRegistroHSBC&) { return V("000001"); }, "Sequencial"},
};
// The build fails unless CobreSemFalhas accepts the header table over positions 1 to 400.
static_assert(CobreSemFalhas(kHeader, 1, 400));

// The same discount date and value fill three pairs of positions (74-79/80-90, 91-96/97-107 and
// 174-179/180-192). The CEP's digits are split five and three into 327-331 and 332-334.
constexpr TCampo<TRegistroHSBC> kDetalhe[] = {
    {1, 3, fmtFixo, [](const TRegistroHSBC&) { return V("102"); }, "TipoRegistro"},
    {4, 17, fmtZeros, [](const TRegistroHSBC& r) { return V(DigitsOnly(Ced(r).CNPJCPF)); }, "CNPJCPF"},
    {18, 18, fmtFixo, [](const TRegistroHSBC&) { return V("0"); }, "Zero"},
    {19, 22, fmtFixo, De<&TRegistroHSBC::agencia>, "Agencia"},
    {23, 24, fmtFixo, [](const TRegistroHSBC&) { return V("55"); }, "Subconta"},
    {25, 28, fmtFixo, De<&TRegistroHSBC::agencia>, "Agencia"},
    {29, 35, fmtFixo, De<&TRegistroHSBC::conta>, "Conta"},
    {36, 37, fmtBrancos},
    {38, 62, fmtTexto, [](const TRegistroHSBC& r) { return V(std::string_view(Tit(r).SeuNumero)); }, "SeuNumero"},
    {63, 73, fmtFixo, De<&TRegistroHSBC::nossoNumero>, "NossoNumero"},
    {74, 79, fmtFixo, De<&TRegistroHSBC::dataDesconto>, "DataDesconto"},
    {80, 90, fmtCentavos, [](const TRegistroHSBC& r) { return V(Tit(r).ValorDesconto); }, "ValorDesconto"},
    {91, 96, fmtFixo, De<&TRegistroHSBC::dataDesconto>, "DataDesconto2"},
    {97, 107, fmtCentavos, [](const TRegistroHSBC& r) { return V(Tit(r).ValorDesconto); }, "ValorDesconto2"},
    {108, 108, fmtFixo, [](const TRegistroHSBC&) { return V("1"); }, "Carteira"},
    {109, 110, fmtFixo, De<&TRegistroHSBC::comando>, "Comando"},
    {111, 120, fmtTexto, [](const TRegistroHSBC& r) { return V(std::string_view(Tit(r).NumeroDocumento)); }, "NumeroDocumento"},
    {121, 126, fmtDdmmaa, [](const TRegistroHSBC& r) { return V(Tit(r).Vencimento); }, "Vencimento"},
    {127, 139, fmtCentavos, [](const TRegistroHSBC& r) { return V(Tit(r).ValorDocumento); }, "ValorDocumento"},
    {140, 142, fmtFixo, [](const TRegistroHSBC&) { return V("399"); }, "NumeroBanco"},
    {143, 147, fmtZerosFixos},
    {148, 149, fmtTexto, De<&TRegistroHSBC::especie>, "EspecieDoc"},
    {150, 150, fmtFixo, [](const TRegistroHSBC&) { return V("N"); }, "Aceite"},
    {151, 156, fmtDdmmaa, [](const TRegistroHSBC& r) { return V(Tit(r).DataDocumento); }, "DataDocumento"},
    {157, 158, fmtZeros, [](const TRegistroHSBC& r) { return V(std::string_view(Tit(r).Instrucao1)); }, "Instrucao1"},
    {159, 160, fmtZeros, [](const TRegistroHSBC& r) { return V(std::string_view(Tit(r).Instrucao2)); }, "Instrucao2"},
    {161, 173, fmtCentavos, [](const TRegistroHSBC& r) { return V(Tit(r).ValorMoraJuros); }, "ValorMoraJuros"},
    {174, 179, fmtFixo, De<&TRegistroHSBC::dataDesconto>, "DataDesconto3"},
    {180, 192, fmtCentavos, [](const TRegistroHSBC& r) { return V(Tit(r).ValorDesconto); }, "ValorDesconto3"},
    {193, 205, fmtCentavos, [](const TRegistroHSBC& r) { return V(Tit(r).ValorIOF); }, "ValorIOF"},
    {206, 218, fmtFixo, De<&TRegistroHSBC::complemento>, "Complemento"},
    {219, 220, fmtFixo, De<&TRegistroHSBC::tipoSacado>, "TipoInscricaoSacado"},
    {221, 234, fmtZeros, [](const TRegistroHSBC& r) { return V(DigitsOnly(Tit(r).Sacado.CNPJCPF)); }, "CNPJCPFSacado"},
    {235, 274, fmtTexto, [](const TRegistroHSBC& r) { return V(std::string_view(Tit(r).Sacado.NomeSacado)); }, "NomeSacado"},
    {275, 312, fmtTexto, De<&TRegistroHSBC::endereco>, "EnderecoSacado"},
    {313, 314, fmtBrancos},
    {315, 326, fmtTexto, [](const TRegistroHSBC& r) { return V(std::string_view(Tit(r).Sacado.Bairro)); }, "BairroSacado"},
    {327, 331, fmtZeros, [](const TRegistroHSBC& r) { return V(SubTexto(r.cep, 0, 5)); }, "CEPSacado"},
    {332, 334, fmtZeros, [](const TRegistroHSBC& r) { return V(SubTexto(r.cep, 5, 3)); }, "SufixoCEPSacado"},
    {335, 349, fmtTexto, [](const TRegistroHSBC& r) { return V(std::string_view(Tit(r).Sacado.Cidade)); }, "CidadeSacado"},
    {350, 351, fmtTexto, [](const TRegistroHSBC& r) { return V(std::string_view(Tit(r).Sacado.UF)); }, "UFSacado"},
    {352, 390, fmtTexto, [](const TRegistroHSBC& r) { return V(std::string_view(Tit(r).Sacado.Avalista())); }, "Avalista"},
    {391, 391, fmtFixo, De<&TRegistroHSBC::emissao>, "EmissaoPeloBanco"},
    {392, 393, fmtFixo, De<&TRegistroHSBC::diasProtesto>, "DiasProtesto"},
    {394, 394, fmtFixo, [](const TRegistroHSBC&) { return V("9"); }, "Moeda"},
    {395, 400, fmtNumero, [](const TRegistroHSBC& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kDetalhe, 1, 400));

// The bank's document kinds; any other is written as the título has it.
constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
    {"DP", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DS", "10"}, {"SD", "08"}, {"CE", "09"}, {"PD", "98"}};

// Only the comparison is trimmed: " DP " becomes "01", but an unknown kind such as " XX" comes
// back as given, spaces included.
std::string Especie(const std::string& especie) {
  const std::string_view e = TrimView(especie);
  for (auto [sigla, codigo] : kEspecies)
    if (e == sigla) return std::string(codigo);
  return especie;
}

// A fine rate as hundredths of a percent, in four positions.
std::string Percentual(const TTitulo& t) {
  // A 2.5% fine becomes "0250".
  return ZeroFillNumberCampo(t.PercentualMulta.Escalado(2), 4, "Percentual de Multa");
}

std::string DiasDaMulta(const TTitulo& t) {
  // Three positions, so a gap of 5 days is written "005".
  return ZeroFillNumberCampo(DaysBetween(t.DataMoraJuros, t.Vencimento), 3, "Dias da Multa");
}

std::string ValorDaMulta(const TTitulo& t) {
  // The fine as an amount: PercentualDe applied to the document value, written as whole centavos
  // over ten positions.
  return ZeroFillNumberCampo(Dinheiro::PercentualDe(t.ValorDocumento, t.PercentualMulta).Centavos(), 10,
                             "Valor da Multa");
}

// Positions 206-218: the rebate of a rebate command, or the fine the first
// instruction asks for; thirteen zeros otherwise.
std::string Complemento(const TTitulo& t, const std::string& comando) {
  // Each branch returns exactly 13 characters: a rebate of 150.00 is "0000000015000"; date 6 +
  // rate 4 + blanks 3; amount 10 + days 3; amount 10 + "000"; blanks 6 + rate 4 + days 3. A
  // positive rate with any other first instruction falls through to the zeros.
  if ((comando == "04" || comando == "05") && t.ValorAbatimento > Dinheiro())
    return ZeroFillNumberCampo(t.ValorAbatimento.Centavos(), 13, "Valor do Abatimento");
  if (t.PercentualMulta > Dinheiro()) {
    const std::string_view i = TrimView(t.Instrucao1);
    if (i == "15" || i == "16") return FormatDateTime("ddmmyy", t.DataMoraJuros) + Percentual(t) + Blanks(3);
    if (i == "22") return ValorDaMulta(t) + DiasDaMulta(t);
    if (i == "24") return ValorDaMulta(t) + "000";
    if (i == "73" || i == "74") return Blanks(6) + Percentual(t) + DiasDaMulta(t);
  }
  return std::string(13, '0');
}

}  // namespace

// A function-local constexpr table lives for the whole program, so the returned span stays valid
// after the call.
std::span<const TPosicaoCampo> PosicoesHeaderRemessaHSBC400() {
  static constexpr auto k = PosicoesDe(kHeader);
  return k;
}

std::span<const TPosicaoCampo> PosicoesDetalheRemessaHSBC400() {
  static constexpr auto k = PosicoesDe(kDetalhe);
  return k;
}

void TBancoHSBC::GerarRemessa(const TArquivoRemessa& a, TSaidaRemessa& saida) const {
  // No CNAB 240 remittance: the base refuses it.
  if (a.layout != c400) return TBancoClass::GerarRemessa(a, saida);
  const TCedente& ced = a.cedente;
  // The header record has no título and sequence 0; agency and account are worked out once here
  // and reused for every detail.
  TRegistroHSBC h{a};
  h.agencia = CampoAgencia(ced);
  h.conta = CampoConta(ced);
  saida.Registro(MontarRegistro<TRegistroHSBC>(kHeader, h));
  // Reads títulos until Proximo returns null; with none, only the header and trailer are written.
  while (const TTitulo* proximo = a.titulos.Proximo()) {
    const TTitulo& t = *proximo;
    // Only registered collection goes to the bank: a CNR number does not
    // fit the eleven positions of the detail, and would push every later
    // field out of place.
    if (t.Carteira != "CSB")
      throw EBoleto("Banco HSBC: a remessa aceita apenas títulos da carteira CSB (cobrança registrada); o título \"" +
                    t.NumeroDocumento + "\" é da carteira \"" + t.Carteira + "\".");
    // A fresh record for each título, so no prepared value from the previous detail carries over.
    TRegistroHSBC r{a, &t};
    r.agencia = h.agencia;
    r.conta = h.conta;
    // Separators are stripped so that only digits go into the eleven positions 63-73.
    r.nossoNumero = DigitsOnly(MontarCampoNossoNumero(ced, t));
    // Must be set before Complemento, which chooses the rebate branch from this command.
    r.comando = CodigoComandoHSBC(t.OcorrenciaOriginal.Tipo);
    r.especie = Especie(t.EspecieDoc);
    // Any date before 1 January 2000 is written as six zeros, and the same string fills all three
    // discount-date positions.
    r.dataDesconto =
        t.DataDesconto < EncodeDate(2000, 1, 1) ? std::string("000000") : FormatDateTime("ddmmyy", t.DataDesconto);
    r.complemento = Complemento(t, r.comando);
    r.tipoSacado = DefineCodigoPessoaSacado(t);
    // Street, number and complement are joined with no separator before going into the 38
    // positions 275-312.
    r.endereco = t.Sacado.Logradouro + t.Sacado.Numero + t.Sacado.Complemento;
    // The digits of the CEP: as typed, "74000-100" would put "-10" where the
    // suffix goes.
    r.cep = DigitsOnly(t.Sacado.CEP);
    // "S" for every emission setting except tbCliEmite, which gets a blank.
    r.emissao = ced.ResponEmissao != tbCliEmite ? "S" : " ";
    // Days that do not fit are refused: cut to two digits, 120 days would
    // protest at 12. A date on the due date, or before it, is no protest.
    r.diasProtesto = t.DataProtesto.Vazia() || t.DataProtesto <= t.Vencimento
                         ? Blanks(2)
                         : ZeroFillNumberCampo(DaysBetween(t.Vencimento, t.DataProtesto), 2, "Dias de Protesto");
    // After the header and two details three records exist, so the third detail gets 4.
    r.sequencia = saida.Registros() + 1;
    saida.Registro(MontarRegistro<TRegistroHSBC>(kDetalhe, r));
  }
  // The trailer's sequence follows the last record written.
  saida.Registro(RegistroTrailerPadrao400(saida.Registros() + 1));
}
