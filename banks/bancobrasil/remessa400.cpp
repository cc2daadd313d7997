/*
 * Writes a Banco do Brasil 400-position remittance file: one header, then for each título a detail
 * record, then a standard trailer. A registration (command 01) also gets a fine record, and a
 * listing record when instruction 88 is present. Each record is a constexpr table of positioned
 * fields whose getters read a TRegistroBB. Detalhe first works every derived value out into that
 * struct, and then MontarCampos or MontarRegistro lay the fields out. The detail joins a head
 * chosen by the agreement's length (type 1 up to six characters, type 7 above) with a common part
 * from position 102. Sequence numbers come from the output's record count, so records must be
 * written in file order.
 */
#include "bancobrasil.h"

#include <algorithm>

#include "campo_numerico.h"
#include "campos.h"
#include "erro.h"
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
    {toRemessaAlterarControleParticipante, "07"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "10"},
    {toRemessaCancelarInstrucaoProtesto, "10"},
    {toRemessaDispensarJuros, "11"},
    {toRemessaAlterarNomeEnderecoSacado, "12"},
    {toRemessaConcederDesconto, "31"},
    {toRemessaCancelarDesconto, "32"},
    {toRemessaDispensarMulta, "36"},
    {toRemessaDispensarPrazoLimiteRecebimento, "38"},
    {toRemessaAlterarPrazoLimiteRecebimento, "39"},
    {toRemessaAlterarModalidade, "40"},
};

// Returns the code of the first kComandos entry whose kind matches. Both protest-cancel kinds give
// "10", and any kind not listed, a plain registration included, gives "01".
std::string Comando(TTipoOcorrencia tipo) {
  for (const auto& [t, c] : kComandos)
    if (t == tipo) return c;
  return "01";
}

// Left-pads with zeros to two places, e.g. "6" becomes "06". It builds the four-character
// instruction field from two codes.
std::string Z2(const std::string& t) { return PadLeftText(t, 2, '0'); }

// Parses the trimmed text as an integer and returns padrao when that fails. A carteira such as
// "x1" therefore yields the fallback instead of throwing.
int64_t InteiroOu(const std::string& t, int64_t padrao) {
  int64_t n = 0;
  return LerInteiro(Trim(t), n) ? n : padrao;
}

// What the header and detail records are made of, worked out before any
// field is placed.
struct TRegistroBB {
  // The file being written. The header reads the cedente, the recording date and nothing of a
  // título through it.
  const TArquivoRemessa& a;
  // Null for the header. Tit dereferences it, so only the detail, fine and listing tables may call
  // Tit.
  const TTitulo* titulo = nullptr;
  int numeroRemessa = 0;
  // Written at 395-400 of the detail and fine records. Detalhe takes it from the output's record
  // count.
  int sequencia = 0;
  // Its length decides where the agreement goes. Up to six characters, it goes at 41-46 of the
  // header with a type-1 detail. From seven, it goes at 130-136 with a type-7 detail.
  std::string convenio;  // trimmed
  std::string cnpjCedente, nossoNumero, digito, modalidade, carac, comando, instrucoes, dias, dataDesconto,
      prazoRecebimento, observacao, cnpjSacado, endereco, cep, especie, seuNumero, convenioDetalhe, avalista;
  // The instructions as the detail writes them ("", "0" and "00" cleaned).
  std::string instrucao1, instrucao2;
};

const TCedente& Ced(const TRegistroBB& r) { return r.a.cedente; }
const TTitulo& Tit(const TRegistroBB& r) { return *r.titulo; }

// Header layout. It is always the first record, which is why its sequence is the literal 000001.
// E.g. "123456" is written at 41-46 and 130-136 stays blank, while "1234567" puts 000000 at 41-46
// and itself at 130-136.
constexpr TCampo<TRegistroBB> kHeader[] = {
    {1, 11, fmtFixo, [](const TRegistroBB&) { return V("01REMESSA01"); }, "Literal"},
    {12, 26, fmtTexto, [](const TRegistroBB&) { return V("COBRANCA"); }, "Servico"},
    {27, 30, fmtZeros, [](const TRegistroBB& r) { return V(Ultimos(Ced(r).Agencia, 4)); }, "Agencia"},
    {31, 31, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(Ced(r).AgenciaDigito)); }, "AgenciaDigito"},
    {32, 39, fmtZeros, [](const TRegistroBB& r) { return V(Ultimos(Ced(r).Conta, 8)); }, "Conta"},
    {40, 40, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(Ced(r).ContaDigito)); }, "ContaDigito"},
    {41, 46, fmtZeros, [](const TRegistroBB& r) { return V(r.convenio.size() <= 6 ? r.convenio : std::string("000000")); }, "Convenio"},
    {47, 76, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(Ced(r).Nome)); }, "NomeCedente"},
    {77, 79, fmtFixo, [](const TRegistroBB&) { return V("001"); }, "NumeroBanco"},
    {80, 94, fmtTexto, [](const TRegistroBB&) { return V("BANCO DO BRASIL"); }, "NomeBanco"},
    {95, 100, fmtDdmmaa, [](const TRegistroBB& r) { return V(r.a.agora); }, "DataGravacao"},
    {101, 107, fmtNumero, [](const TRegistroBB& r) { return V(r.numeroRemessa); }, "NumeroRemessa"},
    {108, 129, fmtBrancos},
    // Seven-digit agreements are identified here instead of at 41-46.
    {130, 136, fmtTexto, [](const TRegistroBB& r) { return V(r.convenio.size() >= 7 ? PadLeftText(r.convenio, 7, '0') : std::string()); }, "ConvenioLongo"},
    {137, 394, fmtBrancos},
    {395, 400, fmtFixo, [](const TRegistroBB&) { return V("000001"); }, "Sequencial"},
};
// Checked at compile time against positions 1-400. A table that fails CobreSemFalhas does not
// build.
static_assert(CobreSemFalhas(kHeader, 1, 400));

// Positions 1-101 of the detail of agreements of up to six digits (type 1)...
constexpr TCampo<TRegistroBB> kDetalheTipo1[] = {
    {1, 1, fmtFixo, [](const TRegistroBB&) { return V("1"); }, "TipoRegistro"},
    {2, 3, fmtFixo, [](const TRegistroBB& r) { return V(Ced(r).TipoInscricao == pFisica ? "01" : "02"); }, "TipoInscricao"},
    {4, 17, fmtZeros, [](const TRegistroBB& r) { return V(std::string_view(r.cnpjCedente)); }, "CNPJCPF"},
    {18, 21, fmtZeros, [](const TRegistroBB& r) { return V(std::string_view(Ced(r).Agencia)); }, "Agencia"},
    {22, 22, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(Ced(r).AgenciaDigito)); }, "AgenciaDigito"},
    {23, 30, fmtZeros, [](const TRegistroBB& r) { return V(Ultimos(Ced(r).Conta, 8)); }, "Conta"},
    {31, 31, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(Ced(r).ContaDigito)); }, "ContaDigito"},
    {32, 37, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(r.convenioDetalhe)); }, "Convenio"},
    {38, 62, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(r.seuNumero)); }, "SeuNumero"},
    {63, 73, fmtBrancoEsq, [](const TRegistroBB& r) { return V(std::string_view(r.nossoNumero)); }, "NossoNumero"},
    {74, 74, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(r.digito)); }, "DigitoNossoNumero"},
    {75, 78, fmtZerosFixos},
    {79, 81, fmtBrancos},
    {82, 82, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(r.avalista)); }, "IndicativoAvalista"},
    {83, 85, fmtBrancos},
    {86, 88, fmtZeros, [](const TRegistroBB& r) { return V(std::string_view(r.modalidade)); }, "Modalidade"},
    {89, 101, fmtZerosFixos},
};
static_assert(CobreSemFalhas(kDetalheTipo1, 1, 101));

// ... and of seven-digit agreements (type 7).
constexpr TCampo<TRegistroBB> kDetalheTipo7[] = {
    {1, 1, fmtFixo, [](const TRegistroBB&) { return V("7"); }, "TipoRegistro"},
    {2, 3, fmtFixo, [](const TRegistroBB& r) { return V(Ced(r).TipoInscricao == pFisica ? "01" : "02"); }, "TipoInscricao"},
    {4, 17, fmtZeros, [](const TRegistroBB& r) { return V(std::string_view(r.cnpjCedente)); }, "CNPJCPF"},
    {18, 21, fmtZeros, [](const TRegistroBB& r) { return V(std::string_view(Ced(r).Agencia)); }, "Agencia"},
    {22, 22, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(Ced(r).AgenciaDigito)); }, "AgenciaDigito"},
    {23, 30, fmtZeros, [](const TRegistroBB& r) { return V(Ultimos(Ced(r).Conta, 8)); }, "Conta"},
    {31, 31, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(Ced(r).ContaDigito)); }, "ContaDigito"},
    {32, 38, fmtBrancoEsq, [](const TRegistroBB& r) { return V(std::string_view(r.convenio)); }, "Convenio"},
    {39, 63, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(r.seuNumero)); }, "SeuNumero"},
    {64, 80, fmtZeros, [](const TRegistroBB& r) { return V(std::string_view(r.nossoNumero)); }, "NossoNumero"},
    {81, 84, fmtZerosFixos},
    {85, 87, fmtBrancos},
    {88, 88, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(r.avalista)); }, "IndicativoAvalista"},
    {89, 91, fmtBrancos},
    {92, 94, fmtZeros, [](const TRegistroBB& r) { return V(std::string_view(r.modalidade)); }, "Modalidade"},
    {95, 101, fmtZerosFixos},
};
// Compared with type 1, type 7 carries the full agreement at 32-38 and a zero-filled nosso número
// at 64-80 with no separate check digit, and its later fields move by up to six positions. Both
// heads end at 101, so kDetalheComum can follow either of them.
static_assert(CobreSemFalhas(kDetalheTipo7, 1, 101));

// Positions 102-400 shared by both detail types. The comando, instrucoes, dataDesconto, especie
// and dias strings are prepared beforehand by Detalhe and Instrucoes at their exact widths of 2,
// 4, 6, 2 and 2.
constexpr TCampo<TRegistroBB> kDetalheComum[] = {
    {102, 106, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(r.carac)); }, "TipoCobranca"},
    {107, 108, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(Tit(r).Carteira)); }, "Carteira"},
    {109, 110, fmtFixo, [](const TRegistroBB& r) { return V(std::string_view(r.comando)); }, "Comando"},
    {111, 120, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(Tit(r).NumeroDocumento)); }, "NumeroDocumento"},
    {121, 126, fmtDdmmaa, [](const TRegistroBB& r) { return V(Tit(r).Vencimento); }, "Vencimento"},
    {127, 139, fmtCentavos, [](const TRegistroBB& r) { return V(Tit(r).ValorDocumento); }, "ValorDocumento"},
    {140, 142, fmtFixo, [](const TRegistroBB&) { return V("001"); }, "NumeroBanco"},
    {143, 146, fmtZerosFixos},
    {147, 147, fmtBrancos},
    {148, 149, fmtFixo, [](const TRegistroBB& r) { return V(std::string_view(r.especie)); }, "EspecieDoc"},
    {150, 150, fmtFixo, [](const TRegistroBB& r) { return V(Tit(r).Aceite == atSim ? "A" : "N"); }, "Aceite"},
    {151, 156, fmtDdmmaa, [](const TRegistroBB& r) { return V(Tit(r).DataDocumento); }, "DataDocumento"},
    {157, 160, fmtFixo, [](const TRegistroBB& r) { return V(std::string_view(r.instrucoes)); }, "Instrucoes"},
    {161, 173, fmtNumero, [](const TRegistroBB& r) { return V(Tit(r).ValorMoraJuros.Escalado(2)); }, "ValorMoraJuros"},
    {174, 179, fmtFixo, [](const TRegistroBB& r) { return V(std::string_view(r.dataDesconto)); }, "DataDesconto"},
    {180, 192, fmtCentavos, [](const TRegistroBB& r) { return V(Tit(r).ValorDesconto); }, "ValorDesconto"},
    {193, 205, fmtCentavos, [](const TRegistroBB& r) { return V(Tit(r).ValorIOF); }, "ValorIOF"},
    {206, 218, fmtCentavos, [](const TRegistroBB& r) { return V(Tit(r).ValorAbatimento); }, "ValorAbatimento"},
    {219, 220, fmtFixo, [](const TRegistroBB& r) {
       const TPessoa p = Tit(r).Sacado.Pessoa;
       return V(p == pFisica ? "01" : p == pJuridica ? "02" : "00");
     }, "TipoInscricaoSacado"},
    {221, 234, fmtZeros, [](const TRegistroBB& r) { return V(std::string_view(r.cnpjSacado)); }, "CNPJCPFSacado"},
    {235, 271, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(Tit(r).Sacado.NomeSacado)); }, "NomeSacado"},
    {272, 274, fmtBrancos},
    {275, 314, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(r.endereco)); }, "EnderecoSacado"},
    {315, 326, fmtTexto, [](const TRegistroBB& r) { return V(Trim(Tit(r).Sacado.Bairro)); }, "BairroSacado"},
    {327, 334, fmtBrancoEsq, [](const TRegistroBB& r) { return V(std::string_view(r.cep)); }, "CEPSacado"},
    {335, 349, fmtTexto, [](const TRegistroBB& r) { return V(Trim(Tit(r).Sacado.Cidade)); }, "CidadeSacado"},
    {350, 351, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(Tit(r).Sacado.UF)); }, "UFSacado"},
    {352, 391, fmtTexto, [](const TRegistroBB& r) { return V(std::string_view(r.observacao)); }, "Observacao"},
    {392, 393, fmtFixo, [](const TRegistroBB& r) { return V(std::string_view(r.dias)); }, "DiasProtesto"},
    {394, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroBB& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kDetalheComum, 102, 400));

// Fine record (type 5, service 99), built only after a registration detail. Code 9 with date
// 000000 means no fine. A positive PercentualMulta gives code 1 when MultaValorFixo is set and 2
// otherwise. Positions 23-25 carry the days limit that Detalhe computed.
constexpr TCampo<TRegistroBB> kMulta[] = {
    {1, 1, fmtFixo, [](const TRegistroBB&) { return V("5"); }, "TipoRegistro"},
    {2, 3, fmtFixo, [](const TRegistroBB&) { return V("99"); }, "TipoServico"},
    {4, 4, fmtFixo, [](const TRegistroBB& r) {
       const TTitulo& t = Tit(r);
       return V(t.PercentualMulta > Dinheiro() ? (t.MultaValorFixo ? "1" : "2") : "9");
     }, "CodigoMulta"},
    {5, 10, fmtFixo, [](const TRegistroBB& r) {
       const TTitulo& t = Tit(r);
       return V(t.PercentualMulta > Dinheiro() ? FormatDateTime("ddmmyy", t.DataMulta) : std::string("000000"));
     }, "DataMulta"},
    {11, 22, fmtNumero, [](const TRegistroBB& r) { return V(Tit(r).PercentualMulta.Escalado(2)); }, "ValorMulta"},
    {23, 25, fmtFixo, [](const TRegistroBB& r) { return V(std::string_view(r.prazoRecebimento)); }, "DiasLimiteRecebimento"},
    {26, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroBB& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kMulta, 1, 400));

// The listing record carries no sequence number of its own.
constexpr TCampo<TRegistroBB> kNegativacao[] = {
    {1, 3, fmtFixo, [](const TRegistroBB&) { return V("508"); }, "TipoRegistro"},
    {4, 5, fmtZeros, [](const TRegistroBB& r) { return V(std::string_view(Tit(r).Extras->OrgaoNegativador)); }, "OrgaoNegativador"},
    {6, 400, fmtBrancos},
};
static_assert(CobreSemFalhas(kNegativacao, 1, 400));

// Maps the document kind's abbreviation to the bank's two-digit code by exact match, e.g. "NP"
// gives "02". Any other text gives "00".
std::string EspecieBB(const std::string& e) {
  static constexpr std::pair<std::string_view, std::string_view> k[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"LC", "08"}, {"DS", "12"}, {"ND", "13"}};
  for (auto [sigla, codigo] : k)
    if (e == sigla) return std::string(codigo);
  return "00";
}

// Linear membership test over a short list.
bool Entre(int64_t n, std::initializer_list<int64_t> lista) {
  return std::find(lista.begin(), lista.end(), n) != lista.end();
}

// "", "0" and "00" all mean "no instruction".
std::string SemInstrucao(std::string i) {
  i = Trim(i);
  return (i == "0" || i == "00") ? std::string() : i;
}

// The two instruction codes (positions 157-160) and the protest days
// (392-393). Protest by a number of days is either an instruction of its
// own (03, 04, 05: working days) or instruction 06 with the days at 392.
// The cleaned instructions come back in I1 and I2.
void Instrucoes(const TTitulo& t, const std::string& comando, std::string& F, std::string& D, std::string& I1,
                std::string& I2) {
  I1 = SemInstrucao(t.Instrucao1);
  I2 = SemInstrucao(t.Instrucao2);
  // Two identical codes are refused. Two empty ones pass, since both mean no instruction.
  if ((!I1.empty() || !I2.empty()) && I1 == I2) throw EBoleto("A Instrução1 não pode ser igual a Instrução2.");
  D.clear();
  // Instruction 88 triggers a listing record in Detalhe. Protest instruction 06 is dropped beside
  // it, and DiasDeProtesto goes to D unchanged. E.g. 88 and 06 with 10 days give F "8800" and D
  // "10".
  if (I1 == "88" || I2 == "88") {
    if (I1 == "06") I1 = "00";
    if (I2 == "06") I2 = "00";
    D = std::to_string(t.DiasDeProtesto);
    F = Z2(I1) + Z2(I2);
  } else {
    F = Z2(I1) + Z2(I2);
    const TDateTime venc = t.Vencimento;
    // Only a protest date after the due date drives the choice below. D starts as two blanks,
    // which is what stays at 392-393 when the protest goes by instruction 03-05.
    if (!t.DataProtesto.Vazia() && t.DataProtesto > venc) {
      D = "  ";
      const int H = DaysBetween(venc, t.DataProtesto);
      // H counts calendar days. P counts the título's own kind of days: calendar days for
      // diCorridos, working days otherwise.
      const int P = t.TipoDiasProtesto == diCorridos ? H : CountWorkingDays(t.DataProtesto, venc);
      const std::string Q = ZeroFillNumber(P, 2);
      // Three to five days become an instruction in their own right. That code goes into the first
      // slot that is free or already holds it; with both slots taken by other codes, F keeps them.
      // E.g. for 4 calendar days with I1 empty and I2 "07", Q is "04", F is "0407" and D stays
      // blank.
      if (P >= 3 && P <= 5) {
        if (I1.empty() || I1 == Q) F = Q + (I2 == Q ? std::string("00") : Z2(I2));
        else if (I2.empty() || I2 == Q) F = Z2(I1) + Q;
      } else {
        // Any other count goes through instruction 06, with the calendar days in D. E.g. 12 days
        // with I1 "07" and I2 empty give F "0706" and D "12".
        if (I1.empty() || I1 == "06") F = std::string("06") + (I2 == "06" ? std::string("00") : Z2(I2));
        else if (I2.empty() || I2 == "06") F = Z2(I1) + "06";
        D = std::to_string(H);
      }
      // For six or more calendar days, 06 and the day count are placed again whenever a slot is
      // free or already holds 06.
      if (t.TipoDiasProtesto == diCorridos && H >= 6 && (I1.empty() || I1 == "06" || I2.empty() || I2 == "06")) {
        if (I1.empty() || I1 == "06") F = "06" + Z2(I2);
        if ((I2.empty() || I2 == "06") && I1 != "06") F = Z2(I1) + "06";
        D = std::to_string(H);
      }
    } else if (comando != "02") {
      D = "  ";
    }
    // If either code is itself a protest-days instruction (3, 4, 5, or 10 to 45 in steps of five),
    // any 06 is cleared and D returns to blanks. F is then rebuilt from the two codes, which
    // undoes the placements above. Non-numeric codes read as 0 and never match.
    static const std::initializer_list<int64_t> kDiasProtesto = {3, 4, 5, 10, 15, 20, 25, 30, 35, 40, 45};
    if (Entre(InteiroOu(I1, 0), kDiasProtesto) || Entre(InteiroOu(I2, 0), kDiasProtesto)) {
      if (I1 == "06") I1 = "00";
      if (I2 == "06") I2 = "00";
      D = "  ";
      F = Z2(I1) + Z2(I2);
    }
  }
}

// Days of protest or listing as the two positions carry them: a number,
// blanks, or "00" for none. A number of days that does not fit is refused.
std::string CampoDias(const TTitulo& t, const std::string& D) {
  // A listing day count takes precedence over the protest days.
  if (t.DiasDeNegativacao > 0) return ZeroFillNumberCampo(t.DiasDeNegativacao, 2, "Dias de Negativação");
  // A numeric D is re-padded, e.g. "7" becomes "07".
  if (SoDigitos(D)) return ZeroFillNumberCampo(std::stoll(D), 2, "Dias de Protesto");
  // Two blanks already fill the width and pass through unchanged.
  return PadLeftText(D, 2, '0');
}

}  // namespace

// The returned spans view function-local static arrays, so they stay valid for the whole program.
std::span<const TPosicaoCampo> PosicoesHeaderRemessaBB400() {
  static constexpr auto k = PosicoesDe(kHeader);
  return k;
}

// tipo7 picks the seven-character head, matching the choice Detalhe makes from the agreement's
// length.
std::span<const TPosicaoCampo> PosicoesDetalheRemessaBB400(bool tipo7) {
  static constexpr auto k1 = PosicoesDe(kDetalheTipo1);
  static constexpr auto k7 = PosicoesDe(kDetalheTipo7);
  return tipo7 ? std::span<const TPosicaoCampo>(k7) : std::span<const TPosicaoCampo>(k1);
}

std::span<const TPosicaoCampo> PosicoesDetalheComumRemessaBB400() {
  static constexpr auto k = PosicoesDe(kDetalheComum);
  return k;
}

namespace {

// Writes one título's records. Every derived value goes into r first, and then the two halves of
// the detail are laid into one line.
void Detalhe(const TArquivoRemessa& a, const TTitulo& t, TSaidaRemessa& saida) {
  const TCedente& ced = a.cedente;
  TRegistroBB r{a, &t};
  r.convenio = Trim(ced.Convenio);
  const size_t L = Caracteres(r.convenio);
  // An agreement above six characters, e.g. "1234567", selects the type-7 head.
  const bool tipo7 = L > 6;
  r.cnpjCedente = DigitsOnly(ced.CNPJCPF);
  // A four-character agreement is zero-padded to six, e.g. "1234" becomes "001234". Any other is
  // padded on the left with spaces to six.
  r.convenioDetalhe = L == 4 ? PadLeftText(r.convenio, 6, '0') : PadLeftText(r.convenio, 6, ' ');
  r.seuNumero = t.SeuNumero;
  r.modalidade = Trim(ced.Modalidade);
  // An "A" flags a guarantor when the guarantor's CNPJ/CPF is filled. SacadoAvalista is
  // dereferenced, so it must be set.
  r.avalista = t.Sacado.SacadoAvalista->CNPJCPF.empty() ? " " : "A";
  r.comando = Comando(t.OcorrenciaOriginal.Tipo);

  // Carteiras the bank numbers itself carry no number of ours.
  const int64_t carteiraLeniente = InteiroOu(t.Carteira, 0);
  // Carteiras 11, 31 and 51 always get twenty zeros and a blank digit instead of a computed
  // number. Carteiras 12, 15 and 17 get the same unless the client issues the slips.
  if (Entre(carteiraLeniente, {11, 31, 51}) ||
      (Entre(carteiraLeniente, {12, 15, 17}) && ced.ResponEmissao != tbCliEmite)) {
    r.nossoNumero = std::string(20, '0');
    r.digito = " ";
  } else {
    r.nossoNumero = RegrasBancoBrasil().MontarNossoNumeroComConvenio(ced, t);
    r.digito = RegrasBancoBrasil().CalcularDigitoVerificador(ced, t);
  }
  int64_t carteira = 0;
  // The strict parse refuses a carteira that is not a number, although the lenient check above
  // read it as 0.
  if (!LerInteiro(Trim(t.Carteira), carteira)) throw EBoleto("A carteira \"" + t.Carteira + "\" não é um número");
  r.carac = Blanks(5);
  // Only carteiras 11 and 17 name a characteristic at 102-106. All others keep five blanks.
  if (carteira == 11 || carteira == 17) {
    switch (ced.CaracTitulo) {
      case tcVinculada: r.carac = "02VIN"; break;
      case tcDescontada: r.carac = "04DSC"; break;
      case tcVendor: r.carac = "08VDR"; break;
      default: break;
    }
  }

  std::string D;
  // Instrucoes fills the four-character field and the cleaned codes. D holds the protest days that
  // CampoDias turns into positions 392-393.
  Instrucoes(t, r.comando, r.instrucoes, D, r.instrucao1, r.instrucao2);

  r.dataDesconto = "000000";
  // Only a positive discount writes a date. One on or before 1 Jan 2000 is sent as 777777 instead
  // of its ddmmyy form.
  if (t.ValorDesconto > Dinheiro())
    r.dataDesconto = t.DataDesconto <= EncodeDate(2000, 1, 1) ? "777777" : FormatDateTime("ddmmyy", t.DataDesconto);
  r.prazoRecebimento = Blanks(3);
  // The later of the payment limit and the write-off date counts. For commands 01 and 39, a limit
  // after the due date becomes a three-digit day count, e.g. 40 days gives "040". Otherwise three
  // blanks are sent.
  const TDateTime limite = std::max(t.DataLimitePagto, t.DataBaixa);
  if ((r.comando == "01" || r.comando == "39") && limite > t.Vencimento)
    r.prazoRecebimento = ZeroFillNumberCampo(DaysBetween(t.Vencimento, limite), 3, "Dias Limite de Recebimento");
  // A limit change sends no instructions and carries the day count in the discount-date field,
  // e.g. "040000".
  if (r.comando == "39") {
    r.instrucao1 = "00";
    r.instrucao2 = "00";
    r.instrucoes = "0000";
    r.dataDesconto = r.prazoRecebimento + "000";
  }

  const TSacadoAvalista& av = *t.Sacado.SacadoAvalista;
  // The guarantor's name, cut so that its CNPJ or CPF fits, fills the observation. A first message
  // line replaces it when present.
  if (!av.CNPJCPF.empty())
    r.observacao = av.Pessoa == pJuridica ? SubTexto(av.NomeAvalista, 0, 21) + " CNPJ" + av.CNPJCPF
                                          : SubTexto(av.NomeAvalista, 0, 25) + " CPF" + av.CNPJCPF;
  if (!t.Mensagem->empty()) r.observacao = t.Mensagem->front();
  r.cnpjSacado = DigitsOnly(t.Sacado.CNPJCPF);
  // The address parts are always joined with ", ", even when a part is empty.
  r.endereco = Trim(t.Sacado.Logradouro) + ", " + Trim(t.Sacado.Numero) + ", " + Trim(t.Sacado.Complemento);
  r.cep = DigitsOnly(t.Sacado.CEP);
  r.especie = EspecieBB(t.EspecieDoc);
  r.dias = CampoDias(t, D);
  // Counts the header and earlier títulos' records, e.g. after the header alone the detail is 2.
  r.sequencia = saida.Registros() + 1;

  // Everything that can be refused is refused before a line is written.
  std::string detalhe;
  detalhe.reserve(400);
  // The head covers 1-101 and kDetalheComum covers 102-400, so appending both yields the full
  // line.
  MontarCampos<TRegistroBB>(detalhe, tipo7 ? std::span<const TCampo<TRegistroBB>>(kDetalheTipo7)
                                           : std::span<const TCampo<TRegistroBB>>(kDetalheTipo1), r);
  MontarCampos<TRegistroBB>(detalhe, kDetalheComum, r);
  // Commands other than a registration write only the detail.
  if (r.comando != "01") {
    saida.Registro(detalhe);
    return;
  }
  // The fine record takes the next sequence. The listing record has none, but it still counts
  // toward the next título's number through Registros().
  r.sequencia += 1;
  const std::string multa = MontarRegistro<TRegistroBB>(kMulta, r);
  std::string negativacao;
  // A listing record is built only for instruction 88, and its getter dereferences Tit(r).Extras.
  if (r.instrucao1 == "88" || r.instrucao2 == "88") negativacao = MontarRegistro<TRegistroBB>(kNegativacao, r);
  saida.Registro(detalhe);
  saida.Registro(multa);
  if (!negativacao.empty()) saida.Registro(negativacao);
}

}  // namespace

void TBancoBrasil::GerarRemessa(const TArquivoRemessa& a, TSaidaRemessa& saida) const {
  // No título here. The header getters read only the cedente, the date, the agreement and
  // numeroRemessa.
  TRegistroBB h{a};
  h.numeroRemessa = a.numeroRemessa;
  h.convenio = Trim(a.cedente.Convenio);
  saida.Registro(MontarRegistro<TRegistroBB>(kHeader, h));
  while (const TTitulo* t = a.titulos.Proximo()) Detalhe(a, *t, saida);
  // Titles are pulled until Proximo returns null. The trailer's sequence then follows every record
  // written, listing records included.
  saida.Registro(RegistroTrailerPadrao400(saida.Registros() + 1));
}
