/*
 * Writes Santander's CNAB 400 remittance: a header, then for each título one detail and one or two
 * message records, then a trailer. Each record is a constexpr field table over TRegistroSantander,
 * checked at compile time to cover positions 1 to 400. GerarRemessa first works out each título's
 * derived values into one TRegistroSantander, and MontarRegistro then lays a table over it.
 * Sequence numbers come from the count of records already written, so records must go out in file
 * order. The header and detail tables are also published as positions, so the return simulator can
 * read the remittance.
 */
#include "santander.h"

#include "campo_numerico.h"
#include "campos.h"
#include "erro.h"
#include "layouts.h"
#include "registro.h"
#include "remessa.h"

namespace {

// A date the bank takes only from 2000 on; earlier ones, and none, are
// zeros.
std::string DataDesde2000(TDateTime d) {
  // The cut is 01/01/2000 itself, so that day is written ("010100"). For example 31/12/1999 gives
  // "000000" and 05/03/2024 gives "050324".
  return d < EncodeDate(2000, 1, 1) ? std::string("000000") : FormatDateTime("ddmmyy", d);
}

// What the records are made of, worked out before any field is placed.
struct TRegistroSantander {
  // A reference, so a record must not outlive the file it was built from.
  const TArquivoRemessa& a;
  // Null for the header and trailer, whose tables never call Tit.
  const TTitulo* titulo = nullptr;
  int sequencia = 0;
  // Zero when the code from MontarCodigoCarteira is no number.
  int64_t carteira = 0;  // the carteira code read as a number
  std::string transmissao, nossoNumero, digito, comando, agencia, especie, pessoa, dias, conta, contaDigito;
  // The instructions as the detail writes them, with the protest's 06.
  std::string instrucao1, instrucao2;
  std::string linhas[3];  // of a message record
  Dinheiro total;
  // Set only for the trailer.
  int64_t registros = 0;
};

const TCedente& Ced(const TRegistroSantander& r) { return r.a.cedente; }
// Dereferences titulo, so only the detail and message tables may use it.
const TTitulo& Tit(const TRegistroSantander& r) { return *r.titulo; }

// Turns any precomputed string member into a field getter, so the tables can name such members
// without writing a lambda for each.
template <std::string TRegistroSantander::*campo>
TValorCampo Do(const TRegistroSantander& r) {
  return V(std::string_view(r.*campo));
}

// The header is always the first record, so its sequence is the literal "000001" and not a counted
// one.
constexpr TCampo<TRegistroSantander> kHeader[] = {
    {1, 11, fmtFixo, [](const TRegistroSantander&) { return V("01REMESSA01"); }, "Literal"},
    {12, 26, fmtTexto, [](const TRegistroSantander&) { return V("COBRANCA"); }, "Servico"},
    {27, 46, fmtZeros, [](const TRegistroSantander& r) { return V(std::string_view(Ced(r).CodigoTransmissao)); }, "CodigoTransmissao"},
    {47, 76, fmtTexto, [](const TRegistroSantander& r) { return V(std::string_view(Ced(r).Nome)); }, "NomeCedente"},
    {77, 79, fmtNumero, [](const TRegistroSantander& r) { return V(r.a.banco.Numero()); }, "NumeroBanco"},
    {80, 94, fmtTexto, [](const TRegistroSantander&) { return V("SANTANDER"); }, "NomeBanco"},
    {95, 100, fmtDdmmaa, [](const TRegistroSantander& r) { return V(r.a.agora); }, "DataGravacao"},
    {101, 116, fmtZerosFixos},
    {117, 391, fmtBrancos},
    {392, 394, fmtFixo, [](const TRegistroSantander&) { return V("000"); }, "VersaoRemessa"},
    {395, 400, fmtFixo, [](const TRegistroSantander&) { return V("000001"); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kHeader, 1, 400));

// Values read straight off the título are taken per field. Values that GerarRemessa works out come
// in through Do. A fine of 2.5% writes code "4" and "0250" at 79-82, the percentage scaled to two
// decimals.
constexpr TCampo<TRegistroSantander> kDetalhe[] = {
    {1, 1, fmtFixo, [](const TRegistroSantander&) { return V("1"); }, "TipoRegistro"},
    {2, 3, fmtFixo, [](const TRegistroSantander& r) { return V(Ced(r).TipoInscricao == pJuridica ? "02" : "01"); }, "TipoInscricao"},
    {4, 17, fmtZeros, [](const TRegistroSantander& r) { return V(Trim(DigitsOnly(Ced(r).CNPJCPF))); }, "CNPJCPF"},
    {18, 37, fmtFixo, Do<&TRegistroSantander::transmissao>, "CodigoTransmissao"},
    {38, 62, fmtTexto, [](const TRegistroSantander& r) { return V(std::string_view(Tit(r).SeuNumero)); }, "SeuNumero"},
    {63, 69, fmtZeros, Do<&TRegistroSantander::nossoNumero>, "NossoNumero"},
    {70, 70, fmtFixo, Do<&TRegistroSantander::digito>, "DigitoNossoNumero"},
    {71, 76, fmtFixo, [](const TRegistroSantander& r) { return V(DataDesde2000(Tit(r).DataAbatimento)); }, "DataAbatimento"},
    {77, 77, fmtBrancos},
    {78, 78, fmtFixo, [](const TRegistroSantander& r) { return V(Tit(r).PercentualMulta > Dinheiro() ? "4" : "0"); }, "CodigoMulta"},
    {79, 82, fmtNumero, [](const TRegistroSantander& r) { return V(Tit(r).PercentualMulta.Escalado(2)); }, "PercentualMulta"},
    {83, 97, fmtZerosFixos},
    {98, 101, fmtBrancos},
    {102, 107, fmtFixo, [](const TRegistroSantander& r) {
       // Any date after the zero date is written, even one before 2000, unlike DataDesde2000.
       const TDateTime d = Tit(r).DataMulta;
       return V(d <= TDateTime() ? std::string("000000") : FormatDateTime("ddmmyy", d));
     }, "DataMulta"},
    {108, 108, fmtNumero, [](const TRegistroSantander& r) { return V(r.carteira); }, "Carteira"},
    {109, 110, fmtFixo, Do<&TRegistroSantander::comando>, "CodigoMovimento"},
    {111, 120, fmtTexto, [](const TRegistroSantander& r) { return V(std::string_view(Tit(r).NumeroDocumento)); }, "NumeroDocumento"},
    {121, 126, fmtDdmmaa, [](const TRegistroSantander& r) { return V(Tit(r).Vencimento); }, "Vencimento"},
    {127, 139, fmtCentavos, [](const TRegistroSantander& r) { return V(Tit(r).ValorDocumento); }, "ValorDocumento"},
    {140, 142, fmtFixo, [](const TRegistroSantander&) { return V("033"); }, "NumeroBanco"},
    {143, 147, fmtZeros, Do<&TRegistroSantander::agencia>, "AgenciaCobradora"},
    {148, 149, fmtBrancoEsq, Do<&TRegistroSantander::especie>, "EspecieDoc"},
    {150, 150, fmtFixo, [](const TRegistroSantander&) { return V("N"); }, "Aceite"},
    {151, 156, fmtDdmmaa, [](const TRegistroSantander& r) { return V(Tit(r).DataDocumento); }, "DataDocumento"},
    {157, 158, fmtZeros, Do<&TRegistroSantander::instrucao1>, "Instrucao1"},
    {159, 160, fmtZeros, Do<&TRegistroSantander::instrucao2>, "Instrucao2"},
    {161, 173, fmtNumero, [](const TRegistroSantander& r) { return V(Tit(r).ValorMoraJuros.Escalado(2)); }, "ValorMoraJuros"},
    {174, 179, fmtFixo, [](const TRegistroSantander& r) { return V(DataDesde2000(Tit(r).DataDesconto)); }, "DataDesconto"},
    {180, 192, fmtCentavos, [](const TRegistroSantander& r) { return V(Tit(r).ValorDesconto); }, "ValorDesconto"},
    {193, 205, fmtCentavos, [](const TRegistroSantander& r) { return V(Tit(r).ValorIOF); }, "ValorIOF"},
    {206, 218, fmtCentavos, [](const TRegistroSantander& r) { return V(Tit(r).ValorAbatimento); }, "ValorAbatimento"},
    {219, 220, fmtFixo, Do<&TRegistroSantander::pessoa>, "TipoInscricaoSacado"},
    {221, 234, fmtZeros, [](const TRegistroSantander& r) { return V(DigitsOnly(Tit(r).Sacado.CNPJCPF)); }, "CNPJCPFSacado"},
    {235, 274, fmtTexto, [](const TRegistroSantander& r) { return V(std::string_view(Tit(r).Sacado.NomeSacado)); }, "NomeSacado"},
    {275, 314, fmtTexto, [](const TRegistroSantander& r) { return V(Tit(r).Sacado.Logradouro + " " + Tit(r).Sacado.Numero); }, "EnderecoSacado"},
    {315, 326, fmtTexto, [](const TRegistroSantander& r) { return V(std::string_view(Tit(r).Sacado.Bairro)); }, "BairroSacado"},
    {327, 334, fmtTexto, [](const TRegistroSantander& r) { return V(DigitsOnly(Tit(r).Sacado.CEP)); }, "CEPSacado"},
    {335, 349, fmtTexto, [](const TRegistroSantander& r) { return V(std::string_view(Tit(r).Sacado.Cidade)); }, "CidadeSacado"},
    {350, 351, fmtTexto, [](const TRegistroSantander& r) { return V(std::string_view(Tit(r).Sacado.UF)); }, "UFSacado"},
    {352, 381, fmtBrancos},
    {382, 383, fmtFixo, [](const TRegistroSantander&) { return V(" I"); }, "Complemento"},
    {384, 384, fmtTexto, Do<&TRegistroSantander::conta>, "ContaUltimoDigito"},
    {385, 385, fmtTexto, Do<&TRegistroSantander::contaDigito>, "ContaDigito"},
    {386, 391, fmtBrancos},
    {392, 393, fmtFixo, Do<&TRegistroSantander::dias>, "DiasProtesto"},
    {394, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroSantander& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kDetalhe, 1, 400));

// Unlike the detail, the message record carries the transmission code
// zero-filled on the left, and zeros where the account is missing.
constexpr TCampo<TRegistroSantander> kMensagem[] = {
    {1, 1, fmtFixo, [](const TRegistroSantander&) { return V("2"); }, "TipoRegistro"},
    {2, 17, fmtBrancos},
    {18, 37, fmtZeros, [](const TRegistroSantander& r) { return V(std::string_view(Ced(r).CodigoTransmissao)); }, "CodigoTransmissao"},
    {38, 47, fmtBrancos},
    {48, 49, fmtFixo, [](const TRegistroSantander&) { return V("01"); }, "Tipo1"},
    {50, 99, fmtTexto, [](const TRegistroSantander& r) { return V(std::string_view(r.linhas[0])); }, "Mensagem1"},
    {100, 101, fmtFixo, [](const TRegistroSantander&) { return V("02"); }, "Tipo2"},
    {102, 151, fmtTexto, [](const TRegistroSantander& r) { return V(std::string_view(r.linhas[1])); }, "Mensagem2"},
    {152, 153, fmtFixo, [](const TRegistroSantander&) { return V("02"); }, "Tipo3"},
    {154, 203, fmtTexto, [](const TRegistroSantander& r) { return V(std::string_view(r.linhas[2])); }, "Mensagem3"},
    {204, 382, fmtBrancos},
    {383, 383, fmtFixo, [](const TRegistroSantander&) { return V("I"); }, "Complemento"},
    {384, 384, fmtZeros, Do<&TRegistroSantander::conta>, "ContaUltimoDigito"},
    {385, 385, fmtZeros, Do<&TRegistroSantander::contaDigito>, "ContaDigito"},
    {386, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroSantander& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kMensagem, 1, 400));

// Positions 21-394 are zeros, not blanks.
constexpr TCampo<TRegistroSantander> kTrailer[] = {
    {1, 1, fmtFixo, [](const TRegistroSantander&) { return V("9"); }, "TipoRegistro"},
    {2, 7, fmtNumero, [](const TRegistroSantander& r) { return V(r.registros); }, "QuantidadeRegistros"},
    {8, 20, fmtCentavos, [](const TRegistroSantander& r) { return V(r.total); }, "ValorTotal"},
    {21, 394, fmtZerosFixos},
    {395, 400, fmtNumero, [](const TRegistroSantander& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kTrailer, 1, 400));

struct TEspecieRemessa {
  std::string_view sigla, codigo;
};
// Matched exactly and case-sensitively against the trimmed species. For example "DM" gives "01"
// and "BDP" gives "08".
constexpr TEspecieRemessa kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"},
                                         {"DS", "06"}, {"LC", "07"}, {"BDP", "08"}, {"BCC", "19"}};

// Exact abbreviations; any other species goes as it was typed.
std::string Especie(const TTitulo& t) {
  // The trim is used only for the comparison; an unmatched species is returned as typed.
  const std::string e = Trim(t.EspecieDoc);
  for (const auto& k : kEspecies)
    if (e == k.sigla) return std::string(k.codigo);
  return t.EspecieDoc;
}

// Any value of Pessoa other than these three writes "00".
std::string PessoaSacado(const TTitulo& t) {
  switch (t.Sacado.Pessoa) {
    case pFisica: return "01";
    case pJuridica: return "02";
    case pOutras: return "99";
    default: return "00";
  }
}

// Due 15/01, protest on 25/01 -> "10", and instruction 06 where neither
// instruction is 06 already (in the second when the first says something).
// A number of days that needs more than two digits is refused: its first
// two digits would ask for another protest.
std::string DiasDeProtesto(const TTitulo& t, std::string& instrucao1, std::string& instrucao2) {
  // The instructions are copied first, so the caller gets them even on the early "00" return.
  instrucao1 = t.Instrucao1;
  instrucao2 = t.Instrucao2;
  const TDateTime venc = t.Vencimento;
  // With no protest date, or one on or before the due date, there are no days and the instructions
  // are left untouched.
  if (t.DataProtesto.Vazia() || t.DataProtesto <= venc) return "00";
  // For example 5 days gives "05".
  const std::string dias = ZeroFillNumberCampo(DaysBetween(venc, t.DataProtesto), 2, "Dias de Protesto");
  // The comparison is on trimmed text. First "02" and second "" make the second "06". Both blank
  // make the first "06". First "02" and second "03" overwrite the second with "06".
  if (Trim(instrucao1) != "06" && Trim(instrucao2) != "06") {
    if (!Trim(instrucao1).empty()) instrucao2 = "06";
    else instrucao1 = "06";
  }
  return dias;
}

}  // namespace

std::span<const TPosicaoCampo> PosicoesHeaderRemessaSantander400() {
  // Built once at compile time from the writer's table; these are the positions the simulator
  // reads a remittance by.
  static constexpr auto k = PosicoesDe(kHeader);
  return k;
}

std::span<const TPosicaoCampo> PosicoesDetalheRemessaSantander400() {
  static constexpr auto k = PosicoesDe(kDetalhe);
  return k;
}

// Carteira "101" -> "5" when the beneficiary prints its slips, "1" when the
// bank does.
std::string TBancoSantander::MontarCodigoCarteira(const TCedente& cedente, const TTitulo& t) const {
  const std::string& c = t.Carteira;
  if (c == "101" || c == "005") return cedente.ResponEmissao == tbBancoEmite ? "1" : "5";
  if (c == "201" || c == "006") return "6";
  if (c == "102" || c == "004") return "4";
  return c.empty() ? std::string("0") : SubTexto(c, 0, 1);
}

// The bank's CNAB 240 remittance is not part of this system: a file of
// headers and trailers around no título would pass for one.
void TBancoSantander::GerarRemessa(const TArquivoRemessa& a, TSaidaRemessa& saida) const {
  // Checked before anything is written, so a refused layout leaves the output empty.
  if (a.layout != c400) throw EBoleto(fDados.nome + ": a remessa é gerada somente no layout CNAB 400.");
  const TCedente& ced = a.cedente;
  saida.Registro(MontarRegistro<TRegistroSantander>(kHeader, TRegistroSantander{a}));

  // Face values of the títulos of this file, for the trailer.
  Dinheiro total;
  // Each título yielded by the list gets its own record, built from the file and the título.
  while (const TTitulo* proximo = a.titulos.Proximo()) {
    const TTitulo& t = *proximo;
    TRegistroSantander r{a, &t};
    // A non-numeric code writes 0 at 108 and never equals 5, so the agency stays empty.
    if (!LerInteiro(MontarCodigoCarteira(ced, t), r.carteira)) r.carteira = 0;
    // Trimmed first. "12345" becomes twenty characters, with its zeros added by PadRightText.
    r.transmissao = PadRightText(Trim(ced.CodigoTransmissao), 20, '0');
    // The last seven characters, the width of 63-69.
    r.nossoNumero = Ultimos(t.NossoNumero, 7);
    r.digito = CalcularDigitoVerificador(ced, t);
    r.comando = TipoOcorrenciaToCodRemessa(a.layout, t.OcorrenciaOriginal.Tipo);
    r.especie = Especie(t);
    // DiasDeProtesto can throw for more than 99 days. It runs before any record of the título is
    // built.
    r.dias = DiasDeProtesto(t, r.instrucao1, r.instrucao2);
    // Trimmed only after DiasDeProtesto, which compares trimmed text but keeps the originals.
    r.instrucao1 = Trim(r.instrucao1);
    r.instrucao2 = Trim(r.instrucao2);
    r.pessoa = PessoaSacado(t);
    // Only carteira 5 carries the collecting agency with its digit; any other leaves it empty.
    if (r.carteira == 5) r.agencia = DigitsOnly(ced.Agencia) + ced.AgenciaDigito;
    r.conta = Ultimos(ced.Conta, 1);
    r.contaDigito = SubTexto(ced.ContaDigito, 0, 1);
    // The detail takes the next number after what the output holds; its message records count on
    // from there.
    r.sequencia = saida.Registros() + 1;

    // Everything that can be refused is refused before a record is written.
    std::vector<std::string> registros;
    registros.push_back(MontarRegistro<TRegistroSantander>(kDetalhe, r));
    // A missing line is empty. Lines past the sixth are never written, and Mensagem must point to
    // a list.
    const auto linha = [&t](size_t i) { return i < t.Mensagem->size() ? (*t.Mensagem)[i] : std::string(); };
    for (size_t primeira = 0; primeira < 6; primeira += 3) {
      for (size_t i = 0; i < 3; ++i) r.linhas[i] = linha(primeira + i);
      // The first message record is always written; the second only with
      // something to say.
      if (primeira > 0 && r.linhas[0].empty() && r.linhas[1].empty() && r.linhas[2].empty()) break;
      // With the header at 1, the first título's detail is 2, its first message 3 and a second
      // message 4.
      ++r.sequencia;
      registros.push_back(MontarRegistro<TRegistroSantander>(kMensagem, r));
    }
    // Reached only when every record of the título has been built.
    for (const auto& registro : registros) saida.Registro(registro);
    // Sums the face value of each título whose records were written.
    total += t.ValorDocumento;
  }

  // Every record carries its place in the file, so the count, this one
  // included, is the trailer's own sequence number.
  TRegistroSantander f{a};
  // For a header plus one título with one message, three records are out. The trailer is then 4
  // and counts 4.
  f.sequencia = saida.Registros() + 1;
  f.registros = f.sequencia;
  f.total = total;
  saida.Registro(MontarRegistro<TRegistroSantander>(kTrailer, f));
}
