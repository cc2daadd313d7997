/*
 * Writes a 400-position remittance file: a header, then one or more records per título, then the
 * standard trailer. GerarRemessa drives the run and calls Detalhe for each título. Detalhe first
 * works out every value as a string in a TRegistroItau, then lays out field tables with
 * MontarRegistro. Each table is a list of TCampo entries giving start and end positions, a format,
 * a getter reading the TRegistroItau, and a name; CobreSemFalhas checks each table over 1-400 at
 * compile time. Sequence numbers come from the count of records already written, so records must
 * be written in the order they are built.
 */
#include <algorithm>

#include "campo_numerico.h"
#include "campos.h"
#include "campos_remessa.h"
#include "erro.h"
#include "itau.h"
#include "layouts.h"
#include "registro.h"
#include "remessa.h"

namespace {

// Commands of the detail (positions 109-110); any other kind registers.
constexpr std::pair<TTipoOcorrencia, const char*> kComandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaAlterarUsoEmpresa, "07"},
    {toRemessaAlterarSeuNumero, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaNaoProtestar, "10"},
    {toRemessaProtestoFinsFalimentares, "11"},
    {toRemessaSustarProtesto, "18"},
    {toRemessaOutrasAlteracoes, "31"},
    {toRemessaBaixaporPagtoDiretoCedente, "34"},
    {toRemessaCancelarInstrucao, "35"},
    {toRemessaAlterarVencSustarProtesto, "37"},
    {toRemessaCedenteDiscordaSacado, "38"},
    {toRemessaCedenteSolicitaDispensaJuros, "47"},
    {toRemessaHibrido, "71"},
};

// Searched in order, so the first matching abbreviation gives the two-digit code placed in the
// species field of the detail.
constexpr std::pair<std::string_view, std::string_view> kEspecies[] = {
    {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"ME", "04"}, {"RC", "05"}, {"CT", "06"}, {"CS", "07"},
    {"DS", "08"}, {"LC", "09"}, {"ND", "13"}, {"DD", "15"}, {"EC", "16"}, {"PS", "17"}};

// The kind of document by the bank's own codes; any other is "99".
std::string Especie(const TTitulo& t) {
  // Only surrounding spaces are trimmed and the comparison is exact, so " NP" gives "02" while
  // "np" falls through to "99".
  const std::string_view especie = TrimView(t.EspecieDoc);
  for (auto [sigla, codigo] : kEspecies)
    if (especie == sigla) return std::string(codigo);
  return "99";
}

// The code is zero-filled to the two positions of the payer's inscription type, so "1" is written
// as "01".
std::string PessoaSacado(const TTitulo& t) {
  switch (t.Sacado.Pessoa) {
    case pFisica: return "1";
    case pJuridica: return "2";
    default: return "9";
  }
}

// The instruction a protest or negativação date asks for: 81 protests in
// calendar days, 82 in working days, 66 lists the payer; empty for none.
std::string InstrucaoDoPrazo(const TTitulo& t) {
  // Only a date later than the due date counts, and a protest date is checked first. A later
  // protest date with a day type other than calendar or working days returns empty without looking
  // at the negativação date.
  const TDateTime venc = t.Vencimento;
  if (!t.DataProtesto.Vazia() && t.DataProtesto > venc) {
    switch (t.TipoDiasProtesto) {
      case diCorridos: return "81";
      case diUteis: return "82";
      default: return {};
    }
  }
  if (!t.DataNegativacao.Vazia() && t.DataNegativacao > venc) return "66";
  return {};
}

// Direct collection: the bank's own slip, a record of type 6.
bool CobrancaDireta(std::string_view carteira) {
  // These wallets are written with kDetalheDireta and kMensagem; every other wallet is written
  // with kDetalhe, kMulta and kEmailAvalista.
  return IsOneOf(TrimView(carteira), {"102", "103", "107", "172", "173", "196"});
}

// What the records are made of, worked out before any field is placed.
struct TRegistroItau {
  // Holds a reference to the file being written, so the TArquivoRemessa must outlive this object.
  // titulo stays null for the header, whose table reads only the cedente and r.a.
  const TArquivoRemessa& a;
  const TTitulo* titulo = nullptr;
  // The number written at 395-400; Detalhe adds one for each extra record of the same título.
  int sequencia = 0;
  std::string agencia, conta;
  std::string inscricao, numeroInscricao, comando, especie, aceite, dataDesconto, instrucao1, instrucao2,
      pessoaSacado, cnpjSacado, endereco, cep, observacao, dias;
  // Direct collection.
  std::string digito, localPagamento, cnpjAvalista;
  // The payer's e-mail and guarantor record.
  std::string pessoaAvalista, numeroAvalista, enderecoAvalista, cepAvalista;
};

// Tit, Sac and Av dereference titulo, and Av also dereferences SacadoAvalista, so only the detail
// tables may use them.
const TCedente& Ced(const TRegistroItau& r) { return r.a.cedente; }
const TTitulo& Tit(const TRegistroItau& r) { return *r.titulo; }
const TSacado& Sac(const TRegistroItau& r) { return r.titulo->Sacado; }
const TSacadoAvalista& Av(const TRegistroItau& r) { return *r.titulo->Sacado.SacadoAvalista; }

// Turns a string member into a field getter, so a table can name a precomputed value as
// De<&TRegistroItau::conta>.
template <std::string TRegistroItau::*campo>
TValorCampo De(const TRegistroItau& r) {
  return V(std::string_view(r.*campo));
}

TValorCampo Sequencia(const TRegistroItau& r) { return V(r.sequencia); }

// A second or third discount, or blanks when there is none.
std::string DataSeHouver(Dinheiro valor, TDateTime data) {
  // A zero or negative value leaves the date empty even when one is set, so the field is filled as
  // empty text.
  return valor > Dinheiro() ? FormatDateTime("ddmmyy", data) : std::string();
}
std::string ValorSeHouver(Dinheiro valor, const char* nome) {
  // Centavos zero-filled to 13 digits, so 12.34 becomes "0000000001234"; nome names the field if
  // the value is refused.
  return valor > Dinheiro() ? ZeroFillNumberCampo(valor.Centavos(), 13, nome) : std::string();
}

// The sequential number is fixed at 000001 because GerarRemessa writes the header before any other
// record.
constexpr TCampo<TRegistroItau> kHeader[] = {
    {1, 11, fmtFixo, [](const TRegistroItau&) { return V("01REMESSA01"); }, "Literal"},
    {12, 26, fmtTexto, [](const TRegistroItau&) { return V("COBRANCA"); }, "Servico"},
    {27, 30, fmtZeros, De<&TRegistroItau::agencia>, "Agencia"},
    {31, 32, fmtZerosFixos},
    {33, 37, fmtZeros, De<&TRegistroItau::conta>, "Conta"},
    {38, 38, fmtZeros, [](const TRegistroItau& r) { return V(std::string_view(Ced(r).ContaDigito)); }, "ContaDigito"},
    {39, 46, fmtBrancos},
    {47, 76, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Ced(r).Nome)); }, "NomeCedente"},
    {77, 79, fmtFixo, [](const TRegistroItau&) { return V("341"); }, "NumeroBanco"},
    {80, 94, fmtTexto, [](const TRegistroItau&) { return V("BANCO ITAU SA"); }, "NomeBanco"},
    {95, 100, fmtDdmmaa, [](const TRegistroItau& r) { return V(r.a.agora); }, "DataGravacao"},
    {101, 394, fmtBrancos},
    {395, 400, fmtFixo, [](const TRegistroItau&) { return V("000001"); }, "Sequencial"},
};
// Compilation fails if the table does not pass CobreSemFalhas for positions 1 to 400.
static_assert(CobreSemFalhas(kHeader, 1, 400));

// The type-1 detail for every wallet not in CobrancaDireta. Positions 2-17 take inscricao and
// numeroInscricao, which may name the guarantor. Positions 392-393 take the days worked out in
// Detalhe.
constexpr TCampo<TRegistroItau> kDetalhe[] = {
    {1, 1, fmtFixo, [](const TRegistroItau&) { return V("1"); }, "TipoRegistro"},
    {2, 3, fmtZeros, De<&TRegistroItau::inscricao>, "TipoInscricao"},
    {4, 17, fmtZeros, De<&TRegistroItau::numeroInscricao>, "NumeroInscricao"},
    {18, 21, fmtZeros, De<&TRegistroItau::agencia>, "Agencia"},
    {22, 23, fmtZerosFixos},
    {24, 28, fmtZeros, De<&TRegistroItau::conta>, "Conta"},
    {29, 29, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Ced(r).ContaDigito)); }, "ContaDigito"},
    {30, 33, fmtBrancos},
    {34, 37, fmtZerosFixos},
    {38, 62, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Tit(r).SeuNumero)); }, "SeuNumero"},
    {63, 70, fmtZeros, [](const TRegistroItau& r) { return V(std::string_view(Tit(r).NossoNumero)); }, "NossoNumero"},
    {71, 83, fmtZerosFixos},
    {84, 86, fmtBrancoEsq, [](const TRegistroItau& r) { return V(std::string_view(Tit(r).Carteira)); }, "Carteira"},
    {87, 107, fmtBrancos},
    {108, 108, fmtFixo, [](const TRegistroItau&) { return V("I"); }, "CodigoCarteira"},
    {109, 110, fmtFixo, De<&TRegistroItau::comando>, "Comando"},
    {111, 120, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Tit(r).NumeroDocumento)); }, "NumeroDocumento"},
    {121, 126, fmtDdmmaa, [](const TRegistroItau& r) { return V(Tit(r).Vencimento); }, "Vencimento"},
    {127, 139, fmtCentavos, [](const TRegistroItau& r) { return V(Tit(r).ValorDocumento); }, "ValorDocumento"},
    {140, 142, fmtFixo, [](const TRegistroItau&) { return V("341"); }, "NumeroBanco"},
    {143, 147, fmtZerosFixos},
    {148, 149, fmtZeros, De<&TRegistroItau::especie>, "EspecieDoc"},
    {150, 150, fmtFixo, De<&TRegistroItau::aceite>, "Aceite"},
    {151, 156, fmtDdmmaa, [](const TRegistroItau& r) { return V(Tit(r).DataDocumento); }, "DataDocumento"},
    {157, 158, fmtZeros, De<&TRegistroItau::instrucao1>, "Instrucao1"},
    {159, 160, fmtZeros, De<&TRegistroItau::instrucao2>, "Instrucao2"},
    {161, 173, fmtNumero, [](const TRegistroItau& r) { return V(Tit(r).ValorMoraJuros.Escalado(2)); }, "ValorMoraJuros"},
    {174, 179, fmtFixo, De<&TRegistroItau::dataDesconto>, "DataDesconto"},
    {180, 192, fmtCentavos, [](const TRegistroItau& r) {
       // A negative discount is written as zero.
       return V(Tit(r).ValorDesconto > Dinheiro() ? Tit(r).ValorDesconto : Dinheiro());
     }, "ValorDesconto"},
    {193, 205, fmtCentavos, [](const TRegistroItau& r) { return V(Tit(r).ValorIOF); }, "ValorIOF"},
    {206, 218, fmtCentavos, [](const TRegistroItau& r) { return V(Tit(r).ValorAbatimento); }, "ValorAbatimento"},
    {219, 220, fmtZeros, De<&TRegistroItau::pessoaSacado>, "TipoInscricaoSacado"},
    {221, 234, fmtZeros, De<&TRegistroItau::cnpjSacado>, "CNPJCPFSacado"},
    {235, 264, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Sac(r).NomeSacado)); }, "NomeSacado"},
    {265, 274, fmtBrancos},
    {275, 314, fmtTexto, De<&TRegistroItau::endereco>, "EnderecoSacado"},
    {315, 326, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Sac(r).Bairro)); }, "BairroSacado"},
    {327, 334, fmtZeros, De<&TRegistroItau::cep>, "CEPSacado"},
    {335, 349, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Sac(r).Cidade)); }, "CidadeSacado"},
    {350, 351, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Sac(r).UF)); }, "UFSacado"},
    {352, 391, fmtTexto, De<&TRegistroItau::observacao>, "Observacao"},
    {392, 393, fmtFixo, De<&TRegistroItau::dias>, "DiasProtesto"},
    {394, 394, fmtBrancos},
    {395, 400, fmtNumero, Sequencia, "Sequencial"},
};
static_assert(CobreSemFalhas(kDetalhe, 1, 400));

// Written only when PercentualMulta is above zero. Positions 11-23 are filled from PercentualMulta
// whichever code position 2 holds.
constexpr TCampo<TRegistroItau> kMulta[] = {
    {1, 1, fmtFixo, [](const TRegistroItau&) { return V("2"); }, "TipoRegistro"},
    {2, 2, fmtFixo, [](const TRegistroItau& r) { return V(Tit(r).MultaValorFixo ? "1" : "2"); }, "CodigoMulta"},
    {3, 10, fmtFixo, [](const TRegistroItau& r) {
       // Unlike the other dates, this one has an eight-digit year form, and an empty date is
       // written as eight zeros.
       const TDateTime d = Tit(r).DataMulta;
       return V(d.Vazia() ? std::string("00000000") : FormatDateTime("ddmmyyyy", d));
     }, "DataMulta"},
    {11, 23, fmtNumero, [](const TRegistroItau& r) { return V(Tit(r).PercentualMulta.Escalado(2)); }, "ValorMulta"},
    {24, 394, fmtBrancos},
    {395, 400, fmtNumero, Sequencia, "Sequencial"},
};
static_assert(CobreSemFalhas(kMulta, 1, 400));

// The type-5 record carries the payer's e-mail, the guarantor and the second and third discounts;
// the guarantor fields are filled in Detalhe just before it is built.
constexpr TCampo<TRegistroItau> kEmailAvalista[] = {
    {1, 1, fmtFixo, [](const TRegistroItau&) { return V("5"); }, "TipoRegistro"},
    {2, 121, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Sac(r).Email)); }, "EmailSacado"},
    {122, 123, fmtZeros, De<&TRegistroItau::pessoaAvalista>, "TipoInscricaoAvalista"},
    {124, 137, fmtZeros, De<&TRegistroItau::numeroAvalista>, "CNPJCPFAvalista"},
    {138, 177, fmtTexto, De<&TRegistroItau::enderecoAvalista>, "EnderecoAvalista"},
    {178, 189, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Av(r).Bairro)); }, "BairroAvalista"},
    {190, 197, fmtZeros, De<&TRegistroItau::cepAvalista>, "CEPAvalista"},
    {198, 212, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Av(r).Cidade)); }, "CidadeAvalista"},
    {213, 214, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Av(r).UF)); }, "UFAvalista"},
    {215, 353, fmtBrancos},
    {354, 359, fmtTexto, [](const TRegistroItau& r) {
       return V(DataSeHouver(Tit(r).ValorDesconto2, Tit(r).DataDesconto2));
     }, "DataDesconto2"},
    {360, 372, fmtTexto, [](const TRegistroItau& r) { return V(ValorSeHouver(Tit(r).ValorDesconto2, "ValorDesconto2")); },
     "ValorDesconto2"},
    {373, 378, fmtTexto, [](const TRegistroItau& r) {
       return V(DataSeHouver(Tit(r).ValorDesconto3, Tit(r).DataDesconto3));
     }, "DataDesconto3"},
    {379, 391, fmtTexto, [](const TRegistroItau& r) { return V(ValorSeHouver(Tit(r).ValorDesconto3, "ValorDesconto3")); },
     "ValorDesconto3"},
    {392, 394, fmtBrancos},
    {395, 400, fmtNumero, Sequencia, "Sequencial"},
};
static_assert(CobreSemFalhas(kEmailAvalista, 1, 400));

// The direct-collection detail shares most values with kDetalhe but places them at other positions
// and adds the check digit, the place of payment and the guarantor.
constexpr TCampo<TRegistroItau> kDetalheDireta[] = {
    {1, 2, fmtFixo, [](const TRegistroItau&) { return V("61"); }, "TipoRegistro"},
    {3, 6, fmtZeros, De<&TRegistroItau::agencia>, "Agencia"},
    {7, 8, fmtZerosFixos},
    {9, 13, fmtZeros, De<&TRegistroItau::conta>, "Conta"},
    {14, 14, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Ced(r).ContaDigito)); }, "ContaDigito"},
    {15, 17, fmtBrancoEsq, [](const TRegistroItau& r) { return V(std::string_view(Tit(r).Carteira)); }, "Carteira"},
    {18, 25, fmtZeros, [](const TRegistroItau& r) { return V(std::string_view(Tit(r).NossoNumero)); }, "NossoNumero"},
    {26, 26, fmtTexto, De<&TRegistroItau::digito>, "DigitoNossoNumero"},
    {27, 27, fmtFixo, [](const TRegistroItau&) { return V("0"); }, "TipoMoeda"},
    {28, 31, fmtFixo, [](const TRegistroItau&) { return V("R$  "); }, "Moeda"},
    {32, 44, fmtCentavos, [](const TRegistroItau& r) { return V(Tit(r).ValorDocumento); }, "ValorDocumento"},
    {45, 54, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Tit(r).SeuNumero)); }, "SeuNumero"},
    {55, 60, fmtDdmmaa, [](const TRegistroItau& r) { return V(Tit(r).Vencimento); }, "Vencimento"},
    {61, 62, fmtZeros, De<&TRegistroItau::especie>, "EspecieDoc"},
    {63, 63, fmtFixo, De<&TRegistroItau::aceite>, "Aceite"},
    {64, 69, fmtDdmmaa, [](const TRegistroItau& r) { return V(Tit(r).DataDocumento); }, "DataDocumento"},
    {70, 71, fmtZeros, De<&TRegistroItau::pessoaSacado>, "TipoInscricaoSacado"},
    {72, 86, fmtZeros, De<&TRegistroItau::cnpjSacado>, "CNPJCPFSacado"},
    {87, 116, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Sac(r).NomeSacado)); }, "NomeSacado"},
    {117, 125, fmtBrancos},
    {126, 165, fmtTexto, De<&TRegistroItau::endereco>, "EnderecoSacado"},
    {166, 177, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Sac(r).Bairro)); }, "BairroSacado"},
    {178, 185, fmtZeros, De<&TRegistroItau::cep>, "CEPSacado"},
    {186, 200, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Sac(r).Cidade)); }, "CidadeSacado"},
    {201, 202, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Sac(r).UF)); }, "UFSacado"},
    {203, 232, fmtTexto, [](const TRegistroItau& r) { return V(std::string_view(Av(r).NomeAvalista)); }, "NomeAvalista"},
    {233, 236, fmtBrancos},
    {237, 291, fmtTexto, De<&TRegistroItau::localPagamento>, "LocalPagamento"},
    {292, 346, fmtBrancos},
    {347, 348, fmtFixo, [](const TRegistroItau&) { return V("01"); }, "Literal"},
    {349, 363, fmtTexto, De<&TRegistroItau::cnpjAvalista>, "CNPJCPFAvalista"},
    {364, 394, fmtBrancos},
    {395, 400, fmtNumero, Sequencia, "Sequencial"},
};
static_assert(CobreSemFalhas(kDetalheDireta, 1, 400));

// Returns line i of the título's messages, or empty text when there are fewer lines; lines after
// the fifth are not written.
template <size_t i>
TValorCampo LinhaMensagem(const TRegistroItau& r) {
  const auto& m = *Tit(r).Mensagem;
  return i < m.size() ? V(std::string_view(m[i])) : V("");
}

// Holds up to five message lines of 69 positions each and is written only after a
// direct-collection detail.
constexpr TCampo<TRegistroItau> kMensagem[] = {
    {1, 2, fmtFixo, [](const TRegistroItau&) { return V("62"); }, "TipoRegistro"},
    {3, 71, fmtTexto, LinhaMensagem<0>, "Mensagem1"},
    {72, 140, fmtTexto, LinhaMensagem<1>, "Mensagem2"},
    {141, 209, fmtTexto, LinhaMensagem<2>, "Mensagem3"},
    {210, 278, fmtTexto, LinhaMensagem<3>, "Mensagem4"},
    {279, 347, fmtTexto, LinhaMensagem<4>, "Mensagem5"},
    {348, 394, fmtBrancos},
    {395, 400, fmtNumero, Sequencia, "Sequencial"},
};
static_assert(CobreSemFalhas(kMensagem, 1, 400));

// Parts are joined with single spaces and are not trimmed, so a street with no number or
// complement ends in two spaces.
std::string Endereco(const std::string& logradouro, const std::string& numero, const std::string& complemento) {
  return logradouro + " " + numero + " " + complemento;
}

// The free texts of the título, each trimmed, as one line.
std::string TextoDasMensagens(const std::vector<std::string>& mensagem) {
  // Each line adds one space after it, so {"a", "", "b"} becomes "a  b " and then "a  b" after
  // trimming.
  std::string r;
  for (const auto& m : mensagem) r.append(TrimView(m)).append(" ");
  return Trim(r);
}

// The título's records, all built before the first is written: a refusal
// writes none of them.
void Detalhe(const TArquivoRemessa& a, const TTitulo& t, TSaidaRemessa& saida) {
  const TBancoItau& banco = RegrasItau();
  const TCedente& ced = a.cedente;
  const TSacado& sac = t.Sacado;
  // SacadoAvalista is dereferenced for every título, so it must point to an object even without a
  // guarantor; an empty CNPJCPF stands for none.
  const TSacadoAvalista& av = *sac.SacadoAvalista;
  TRegistroItau r{a, &t};
  r.agencia = banco.AgenciaDoCedente(ced);
  r.conta = banco.ContaDoCedente(ced);

  // The first command in kComandos for the occurrence type, or "01" for any other.
  r.comando = banco.TipoOcorrenciaToCodRemessa(a.layout, t.OcorrenciaOriginal.Tipo);
  r.aceite = DefineLetraAceite(t);
  r.especie = Especie(t);
  // The mora date is used only in the observation text below.
  const std::string dataMora = DefineDataMoraJurosRemessa(t, "ddmmyy");
  r.dataDesconto = DefineDataDesconto(t, "ddmmyy");

  // With a guarantor, positions 2-17 name the guarantor instead of the
  // beneficiary.
  const std::string avalista = DigitsOnly(av.CNPJCPF);
  // A guarantor with 11 digits gives "3" and one with 14 gives "4". Any other length gives "9",
  // and the line below then writes the beneficiary's number under that code.
  if (!avalista.empty()) r.inscricao = avalista.size() == 11 ? "3" : avalista.size() == 14 ? "4" : "9";
  else r.inscricao = ced.TipoInscricao == pFisica ? "1" : ced.TipoInscricao == pJuridica ? "2" : "9";
  r.numeroInscricao = (r.inscricao == "3" || r.inscricao == "4") ? avalista : DigitsOnly(ced.CNPJCPF);

  // A protest or listing date without an instruction of its own gets the
  // instruction that asks for it.
  r.instrucao1 = Trim(t.Instrucao1);
  r.instrucao2 = Trim(t.Instrucao2);
  const std::string instrucaoPrazo = InstrucaoDoPrazo(t);
  // An empty or zero first instruction pads to "00" and is replaced; a first instruction already
  // set, and the second in every case, stay as given.
  if (!instrucaoPrazo.empty() && PadLeftText(r.instrucao1, 2, '0') == "00") r.instrucao1 = instrucaoPrazo;

  // The date and days of the protest, the listing or the payment deadline.
  const TDateTime venc = t.Vencimento;
  // Codes "3" and "8" leave the date empty, so the days are "00". For example, with code "0", a
  // due date on the 10th and a payment limit on the 25th give 15 days, written as "15".
  TDateTime dataPrazo;
  int64_t dias = 0;
  const std::string protesto = DefineCodigoProtestoNegativacao(t);
  if (protesto == "7") {
    dataPrazo = t.DataNegativacao;
    dias = t.DiasDeNegativacao;
  } else if (protesto == "0" && !t.DataLimitePagto.Vazia()) {
    dataPrazo = t.DataLimitePagto;
    dias = DaysBetween(venc, t.DataLimitePagto);
  } else if (protesto != "3" && protesto != "8") {
    dataPrazo = t.DataProtesto;
    dias = t.DiasDeProtesto;
  }
  // Days that do not fit the two positions are refused: cut, they would
  // protest on another day.
  r.dias = !dataPrazo.Vazia() && dataPrazo > venc ? ZeroFillNumberCampo(dias, 2, "Dias de Protesto/Negativação")
                                                   : "00";

  const std::string mensagem = TextoDasMensagens(*t.Mensagem);
  // Instruction 94 is checked before 93. Each branch fills the 40 positions of the observation: 30
  // positions of text, then 10 blanks or 4 blanks and the mora date.
  if (r.instrucao1 == "94" || r.instrucao2 == "94")
    r.observacao = PadRightText(SubTexto(mensagem, 0, 30), 40);
  else if (r.instrucao1 == "93" || r.instrucao2 == "93")
    r.observacao = PadRightText(SubTexto(mensagem, 0, 30), 30) + Blanks(4) + dataMora;
  else
    r.observacao = PadRightText(av.NomeAvalista, 30) + Blanks(4) + dataMora;

  r.pessoaSacado = PessoaSacado(t);
  r.cnpjSacado = DigitsOnly(sac.CNPJCPF);
  r.endereco = Endereco(sac.Logradouro, sac.Numero, sac.Complemento);
  r.cep = DigitsOnly(sac.CEP);
  // Continues from the records already in the output; the header is 1, so the first título's
  // detail is 2. A refused título leaves the output unchanged, and the next one reuses the same
  // number.
  r.sequencia = saida.Registros() + 1;

  std::vector<std::string> registros;
  if (CobrancaDireta(t.Carteira)) {
    const std::string campo = banco.MontarCampoNossoNumero(ced, t);
    // The last character of the built field is taken as the digit; an empty field leaves the digit
    // blank.
    r.digito = campo.empty() ? std::string() : campo.substr(campo.size() - 1);
    r.localPagamento = t.LocalPagamento;
    // Padded on the right with zeros to 15 positions, without removing punctuation.
    r.cnpjAvalista = PadRightText(av.CNPJCPF, 15, '0');
    registros.push_back(MontarRegistro<TRegistroItau>(kDetalheDireta, r));
    // The messages follow in a record of their own.
    if (!t.Mensagem->empty()) {
      // The message record takes the number after its detail.
      r.sequencia += 1;
      registros.push_back(MontarRegistro<TRegistroItau>(kMensagem, r));
    }
  } else {
    registros.push_back(MontarRegistro<TRegistroItau>(kDetalhe, r));
    // Each optional record takes the next number, so a detail at 5 is followed by the fine at 6
    // and the e-mail record at 7, or by the e-mail record at 6 when there is no fine.
    if (t.PercentualMulta > Dinheiro()) {
      r.sequencia += 1;
      registros.push_back(MontarRegistro<TRegistroItau>(kMulta, r));
    }
    // With an e-mail but no guarantor, the guarantor fields come from the empty guarantor object.
    if (!sac.Email.empty() || !avalista.empty()) {
      r.pessoaAvalista = DefineCodigoPessoaAvalista(t);
      r.numeroAvalista = avalista;
      r.enderecoAvalista = Endereco(av.Logradouro, av.Numero, av.Complemento);
      r.cepAvalista = DigitsOnly(av.CEP);
      r.sequencia += 1;
      registros.push_back(MontarRegistro<TRegistroItau>(kEmailAvalista, r));
    }
  }
  // Written only after every record has been built.
  for (const auto& registro : registros) saida.Registro(registro);
}

}  // namespace

// Static constexpr storage keeps the span valid after return.
std::span<const TPosicaoCampo> PosicoesHeaderRemessaItau400() {
  static constexpr auto k = PosicoesDe(kHeader);
  return k;
}

// Only the two detail layouts are exposed; the fine, e-mail and message records have no positions
// here.
std::span<const TPosicaoCampo> PosicoesDetalheRemessaItau400(bool direta) {
  static constexpr auto k1 = PosicoesDe(kDetalhe);
  static constexpr auto k6 = PosicoesDe(kDetalheDireta);
  return direta ? std::span<const TPosicaoCampo>(k6) : std::span<const TPosicaoCampo>(k1);
}

// The layout is ignored, and every occurrence type not in kComandos registers with "01".
std::string TBancoItau::TipoOcorrenciaToCodRemessa(TLayoutRemessa, TTipoOcorrencia tipo) const {
  for (const auto& [t, c] : kComandos)
    if (t == tipo) return c;
  return "01";
}

void TBancoItau::GerarRemessa(const TArquivoRemessa& a, TSaidaRemessa& saida) const {
  // A layout without a writer of this bank is refused, never written as another.
  if (!EscreveRemessa(a.layout)) return TBancoClass::GerarRemessa(a, saida);
  // titulo stays null here, which is why the header table reads only the cedente and the file.
  TRegistroItau h{a};
  h.agencia = AgenciaDoCedente(a.cedente);
  h.conta = ContaDoCedente(a.cedente);
  saida.Registro(MontarRegistro<TRegistroItau>(kHeader, h));
  while (const TTitulo* t = a.titulos.Proximo()) Detalhe(a, *t, saida);
  // The trailer takes the number after the last record written.
  saida.Registro(RegistroTrailerPadrao400(saida.Registros() + 1));
}
