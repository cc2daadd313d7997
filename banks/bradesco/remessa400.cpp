/*
 * Writes Bradesco's CNAB 400 remittance: the engine's standard header, then the records of each
 * título, then the standard trailer. Each título gets a type 1 detail, a type 2 message record
 * when it has a second message line, and a type 7 guarantor record when a guarantor is named.
 * Detalhe first works every value into a TRegistroBradesco, and MontarRegistro then places them by
 * the position tables kDetalhe, kMensagem and kAvalista. Sequence numbers come from how many
 * records the output already holds, so records must be written in file order. Amounts are divided
 * in 128-bit arithmetic and rounded half to even.
 */
#include "bradesco.h"

#include "campos.h"
#include "campos_remessa.h"
#include "int128.h"
#include "layouts.h"
#include "registro.h"
#include "remessa.h"

namespace {

// Commands of the detail (positions 109-110); any other kind registers.
constexpr std::pair<TTipoOcorrencia, const char*> kComandos[] = {
    {toRemessaBaixar, "02"},
    {toRemessaProtestoFinsFalimentares, "03"},
    {toRemessaConcederAbatimento, "04"},
    {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},
    {toRemessaAlterarControleParticipante, "07"},
    {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
    {toRemessaCancelarInstrucaoProtesto, "19"},
    {toRemessaAlterarValorTitulo, "20"},
    {toRemessaTransferenciaCarteira, "23"},
    {toRemessaDevTransferenciaCarteira, "24"},
    {toRemessaOutrasOcorrencias, "31"},
};

// A text read as a whole number: 0 when it holds none. Digits too many to
// count make -1, which no numeric field accepts.
int64_t Inteiro(std::string_view digitos) {
  // An empty field, such as a conta with no digits, gives 0 rather than the -1 of a failed read.
  if (digitos.empty()) return 0;
  int64_t n = 0;
  return LerInteiro(digitos, n) ? n : -1;
}

// num / den to the nearest integer, ties to the even one, as amounts enter
// the records.
int64_t Arredondado(Int128 num, Int128 den) {
  // The sign is found first and the division is done on magnitudes, so rounding is symmetric. For
  // example, 7/2 has q = 3 (odd) and becomes 4, 5/2 stays 2, and -7/2 gives -4.
  const bool negativo = (num < 0) != (den < 0);
  if (num < 0) num = -num;
  if (den < 0) den = -den;
  Int128 q = num / den;
  const Int128 r = num % den;
  // Comparing 2 * r with den is the half test without fractions. den must not be zero;
  // PercentualMulta returns before dividing by a face value of zero or less.
  if (2 * r > den || (2 * r == den && q % 2 != 0)) ++q;
  return static_cast<int64_t>(negativo ? -q : q);
}

constexpr Int128 kEscala = Dinheiro::kEscala;

// The fine as a percentage with two implied decimals; a fixed amount is
// told as its share of the face value.
int64_t PercentualMulta(const TTitulo& t) {
  // A percentage fine is sent as its value with two decimals.
  if (!t.MultaValorFixo) return t.PercentualMulta.Escalado(2);
  const int64_t valor = t.ValorDocumento.DezMilesimos();
  // A zero or negative face value sends no fine and avoids a division by zero.
  if (valor <= 0) return 0;
  // The fixed amount is divided by the face value and scaled back up by kEscala, so a fixed 6.00
  // on 300.00 is told as 2%.
  return Arredondado(Int128(t.PercentualMulta.DezMilesimos()) * kEscala, valor);
}

// Interest due per day, in cents, whatever way the título states it. A
// monthly rate or amount is spread over thirty days.
// cjTaxaMensal 3 on 300.00 -> 0.30 a day -> 30.
int64_t JurosDiarios(const TTitulo& t) {
  // Both amounts are widened to Int128 so that the products below cannot overflow.
  const Int128 juros = t.ValorMoraJuros.DezMilesimos();
  const Int128 valor = t.ValorDocumento.DezMilesimos();
  switch (t.CodigoMoraJuros) {
    case cjValorDia: return t.ValorMoraJuros.Escalado(2);
    // A product of two scaled values carries the scale twice, so this yields valor × rate / 30.
    // Because the rate is in percent and the result is in cents, the factors of 100 cancel.
    case cjTaxaMensal: return Arredondado(valor * juros, 30 * kEscala * kEscala);
    // A monthly amount is turned into cents (× 100) and spread over 30 days: 9.00 a month gives
    // 900 / 30 = 30.
    case cjValorMensal: return Arredondado(juros * 100, 30 * kEscala);
    // A daily rate applies to the face value: 0.1% a day on 300.00 gives 30.
    case cjTaxaDiaria: return Arredondado(valor * juros, kEscala * kEscala);
    // Any other code sends no interest.
    default: return 0;
  }
}

// What the three records of a título are made of, worked out before any
// field is placed.
struct TRegistroBradesco {
  // Held by reference, so a TRegistroBradesco must not outlive the file and título that Detalhe is
  // writing.
  const TArquivoRemessa& a;
  const TTitulo& titulo;
  // Filled by Identificar. A value of -1 marks digits too many to read.
  int64_t carteira = 0, agencia = 0, conta = 0;
  // Worked out in Detalhe before any record is built, and read by every field that needs them.
  std::string nossoNumero, digito, emissao, comando, especie, instrucoes, pessoaSacado, cnpjSacado, endereco, cep,
      complemento;
  // The fine and daily interest in the units the detail writes, from PercentualMulta and
  // JurosDiarios.
  int64_t multa = 0, juros = 0;
  // Set only when a guarantor record is built, after the detail and message records are already
  // made.
  std::string enderecoAvalista;
  // The record's number in the file. The message and guarantor records are numbered after it.
  int sequencia = 0;
};

const TCedente& Ced(const TRegistroBradesco& r) { return r.a.cedente; }

// Carteira, agência and conta as the numbers the records carry.
void Identificar(TRegistroBradesco& r) {
  // A carteira that is not a number ("SR") is carteira 0.
  if (!LerInteiro(TrimView(r.titulo.Carteira), r.carteira)) r.carteira = 0;
  // Digits only, so "1234-5" is read as 12345.
  r.agencia = Inteiro(DigitsOnly(Ced(r).Agencia));
  r.conta = Inteiro(DigitsOnly(Ced(r).Conta));
}
const TTitulo& Tit(const TRegistroBradesco& r) { return r.titulo; }

// The template index selects a message line. An index past the last line gives an empty field, so
// a título with two lines fills only Mensagem1.
template <size_t linha>
TValorCampo LinhaMensagem(const TRegistroBradesco& r) {
  const auto& m = *r.titulo.Mensagem;
  return V(linha < m.size() ? std::string_view(m[linha]) : std::string_view());
}

// An empty date is written as six zeros instead of a formatted date.
TValorCampo DataOuZeros(TDateTime data) {
  return data.Vazia() ? V("000000") : V(FormatDateTime("ddmmyy", data));
}

// The table must pass CobreSemFalhas for positions 1 to 400. Entries without a lambda write
// constant blanks or zeros.
constexpr TCampo<TRegistroBradesco> kDetalhe[] = {
    {1, 1, fmtFixo, [](const TRegistroBradesco&) { return V("1"); }, "TipoRegistro"},
    {2, 20, fmtZerosFixos},  // no debit account
    {21, 21, fmtZerosFixos},
    {22, 24, fmtNumero, [](const TRegistroBradesco& r) { return V(r.carteira); }, "Carteira"},
    {25, 29, fmtNumero, [](const TRegistroBradesco& r) { return V(r.agencia); }, "Agencia"},
    {30, 36, fmtNumero, [](const TRegistroBradesco& r) { return V(r.conta); }, "Conta"},
    {37, 37, fmtZeros, [](const TRegistroBradesco& r) { return V(Trim(Ced(r).ContaDigito)); }, "ContaDigito"},
    {38, 62, fmtTexto, [](const TRegistroBradesco& r) { return V(std::string_view(Tit(r).SeuNumero)); }, "SeuNumero"},
    {63, 65, fmtZerosFixos},  // bank to debit
    {66, 66, fmtFixo, [](const TRegistroBradesco& r) { return V(Tit(r).PercentualMulta > Dinheiro() ? "2" : "0"); }, "CampoMulta"},
    {67, 70, fmtNumero, [](const TRegistroBradesco& r) { return V(r.multa); }, "PercentualMulta"},
    {71, 81, fmtZeros, [](const TRegistroBradesco& r) { return V(std::string_view(r.nossoNumero)); }, "NossoNumero"},
    {82, 82, fmtTexto, [](const TRegistroBradesco& r) { return V(std::string_view(r.digito)); }, "DigitoNossoNumero"},
    {83, 92, fmtCentavos, [](const TRegistroBradesco& r) { return V(Tit(r).ValorDescontoAntDia); }, "ValorDescontoAntDia"},
    {93, 93, fmtFixo, [](const TRegistroBradesco& r) { return V(std::string_view(r.emissao)); }, "EmissaoBoleto"},
    {94, 94, fmtBrancos},
    {95, 104, fmtBrancos},
    {105, 105, fmtBrancos},
    {106, 106, fmtFixo, [](const TRegistroBradesco&) { return V("2"); }, "AvisoDebito"},
    {107, 108, fmtBrancos},
    {109, 110, fmtFixo, [](const TRegistroBradesco& r) { return V(std::string_view(r.comando)); }, "Comando"},
    {111, 120, fmtTexto, [](const TRegistroBradesco& r) { return V(std::string_view(Tit(r).NumeroDocumento)); }, "NumeroDocumento"},
    {121, 126, fmtDdmmaa, [](const TRegistroBradesco& r) { return V(Tit(r).Vencimento); }, "Vencimento"},
    {127, 139, fmtCentavos, [](const TRegistroBradesco& r) { return V(Tit(r).ValorDocumento); }, "ValorDocumento"},
    {140, 147, fmtZerosFixos},  // collecting bank and agency: the bank chooses
    {148, 149, fmtTexto, [](const TRegistroBradesco& r) { return V(std::string_view(r.especie)); }, "EspecieDoc"},
    {150, 150, fmtFixo, [](const TRegistroBradesco&) { return V("N"); }, "Aceite"},
    {151, 156, fmtDdmmaa, [](const TRegistroBradesco& r) { return V(Tit(r).DataDocumento); }, "DataDocumento"},
    {157, 160, fmtFixo, [](const TRegistroBradesco& r) { return V(std::string_view(r.instrucoes)); }, "Instrucoes"},
    {161, 173, fmtNumero, [](const TRegistroBradesco& r) { return V(r.juros); }, "ValorMoraJuros"},
    {174, 179, fmtFixo, [](const TRegistroBradesco& r) {
       const TDateTime d = Tit(r).DataDesconto;
       // Any discount date before 1 January 2000 is sent as six zeros.
       return d < EncodeDate(2000, 1, 1) ? V("000000") : V(FormatDateTime("ddmmyy", d));
     }, "DataDesconto"},
    {180, 192, fmtCentavos, [](const TRegistroBradesco& r) { return V(Tit(r).ValorDesconto); }, "ValorDesconto"},
    {193, 205, fmtCentavos, [](const TRegistroBradesco& r) { return V(Tit(r).ValorIOF); }, "ValorIOF"},
    {206, 218, fmtCentavos, [](const TRegistroBradesco& r) { return V(Tit(r).ValorAbatimento); }, "ValorAbatimento"},
    {219, 220, fmtFixo, [](const TRegistroBradesco& r) { return V(std::string_view(r.pessoaSacado)); }, "TipoInscricaoSacado"},
    {221, 234, fmtZeros, [](const TRegistroBradesco& r) { return V(std::string_view(r.cnpjSacado)); }, "CNPJCPFSacado"},
    {235, 274, fmtTexto, [](const TRegistroBradesco& r) { return V(std::string_view(Tit(r).Sacado.NomeSacado)); }, "NomeSacado"},
    {275, 314, fmtTexto, [](const TRegistroBradesco& r) { return V(std::string_view(r.endereco)); }, "EnderecoSacado"},
    {315, 326, fmtTexto, [](const TRegistroBradesco& r) { return V(std::string_view(Tit(r).Sacado.Mensagem)); }, "MensagemSacado"},
    {327, 334, fmtTexto, [](const TRegistroBradesco& r) { return V(std::string_view(r.cep)); }, "CEPSacado"},
    {335, 394, fmtTexto, [](const TRegistroBradesco& r) { return V(std::string_view(r.complemento)); }, "AvalistaOuMensagem"},
    {395, 400, fmtNumero, [](const TRegistroBradesco& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kDetalhe, 1, 400));

// Carries message lines two to five and the second and third discounts. Positions 367 to 394
// repeat the detail's identification.
constexpr TCampo<TRegistroBradesco> kMensagem[] = {
    {1, 1, fmtFixo, [](const TRegistroBradesco&) { return V("2"); }, "TipoRegistro"},
    {2, 81, fmtTexto, LinhaMensagem<1>, "Mensagem1"},
    {82, 161, fmtTexto, LinhaMensagem<2>, "Mensagem2"},
    {162, 241, fmtTexto, LinhaMensagem<3>, "Mensagem3"},
    {242, 321, fmtTexto, LinhaMensagem<4>, "Mensagem4"},
    {322, 327, fmtFixo, [](const TRegistroBradesco& r) { return DataOuZeros(Tit(r).DataDesconto2); }, "DataDesconto2"},
    {328, 340, fmtCentavos, [](const TRegistroBradesco& r) { return V(Tit(r).ValorDesconto2); }, "ValorDesconto2"},
    {341, 346, fmtFixo, [](const TRegistroBradesco& r) { return DataOuZeros(Tit(r).DataDesconto3); }, "DataDesconto3"},
    {347, 359, fmtCentavos, [](const TRegistroBradesco& r) { return V(Tit(r).ValorDesconto3); }, "ValorDesconto3"},
    {360, 366, fmtBrancos},
    {367, 369, fmtNumero, [](const TRegistroBradesco& r) { return V(r.carteira); }, "Carteira"},
    {370, 374, fmtNumero, [](const TRegistroBradesco& r) { return V(r.agencia); }, "Agencia"},
    {375, 381, fmtNumero, [](const TRegistroBradesco& r) { return V(r.conta); }, "Conta"},
    {382, 382, fmtTexto, [](const TRegistroBradesco& r) { return V(std::string_view(Ced(r).ContaDigito)); }, "ContaDigito"},
    {383, 393, fmtZeros, [](const TRegistroBradesco& r) { return V(std::string_view(r.nossoNumero)); }, "NossoNumero"},
    {394, 394, fmtTexto, [](const TRegistroBradesco& r) { return V(std::string_view(r.digito)); }, "DigitoNossoNumero"},
    {395, 400, fmtNumero, [](const TRegistroBradesco& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kMensagem, 1, 400));

const TSacadoAvalista& Av(const TRegistroBradesco& r) { return *r.titulo.Sacado.SacadoAvalista; }

// The guarantor's address, CEP, city and state, then the same identification as the detail.
constexpr TCampo<TRegistroBradesco> kAvalista[] = {
    {1, 1, fmtFixo, [](const TRegistroBradesco&) { return V("7"); }, "TipoRegistro"},
    {2, 46, fmtTexto, [](const TRegistroBradesco& r) { return V(std::string_view(r.enderecoAvalista)); }, "EnderecoAvalista"},
    {47, 54, fmtTexto, [](const TRegistroBradesco& r) { return V(PadRightText(DigitsOnly(Av(r).CEP), 8, '0')); }, "CEPAvalista"},
    {55, 74, fmtTexto, [](const TRegistroBradesco& r) { return V(std::string_view(Av(r).Cidade)); }, "CidadeAvalista"},
    {75, 76, fmtTexto, [](const TRegistroBradesco& r) { return V(std::string_view(Av(r).UF)); }, "UFAvalista"},
    {77, 366, fmtBrancos},
    {367, 369, fmtZeros, [](const TRegistroBradesco& r) { return V(std::string_view(Tit(r).Carteira)); }, "Carteira"},
    {370, 374, fmtZeros, [](const TRegistroBradesco& r) { return V(DigitsOnly(Ced(r).Agencia)); }, "Agencia"},
    // As in the other records: a conta held with more digits (filled before
    // the bank was chosen) must not lose its last ones.
    {375, 381, fmtNumero, [](const TRegistroBradesco& r) { return V(r.conta); }, "Conta"},
    {382, 382, fmtBrancoEsq, [](const TRegistroBradesco& r) { return V(std::string_view(Ced(r).ContaDigito)); }, "ContaDigito"},
    {383, 393, fmtZeros, [](const TRegistroBradesco& r) { return V(std::string_view(r.nossoNumero)); }, "NossoNumero"},
    {394, 394, fmtBrancoEsq, [](const TRegistroBradesco& r) { return V(std::string_view(r.digito)); }, "DigitoNossoNumero"},
    {395, 400, fmtNumero, [](const TRegistroBradesco& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kAvalista, 1, 400));

// The message record carries the second to fifth message lines; the first
// goes in the detail.
std::string Mensagens(const TRegistroBradesco& detalhe) {
  // With fewer than two lines there is nothing beyond what the detail carries, so no record is
  // made.
  if (detalhe.titulo.Mensagem->size() < 2) return {};
  // A copy, so the +1 for this record leaves the caller's sequence unchanged.
  TRegistroBradesco r = detalhe;
  r.sequencia += 1;
  return MontarRegistro<TRegistroBradesco>(kMensagem, r);
}

// The título's records, all built before the first is written: a refusal
// writes none of them.
void Detalhe(const TArquivoRemessa& a, const TTitulo& t, TSaidaRemessa& saida) {
  const TBancoBradesco& banco = RegrasBradesco();
  const TSacado& sac = t.Sacado;
  const TSacadoAvalista& av = *sac.SacadoAvalista;
  TRegistroBradesco r{a, t};
  Identificar(r);
  // The nosso número and digit used by all three records.
  banco.DefineNossoNumeroEDigitoRemessa(a.cedente, t, r.nossoNumero, r.digito);
  r.emissao = DefineCodigoEmissaoBoleto(t);
  // Kinds absent from kComandos, plain registration among them, are sent as "01".
  r.comando = banco.TipoOcorrenciaToCodRemessa(a.layout, t.OcorrenciaOriginal.Tipo);
  r.especie = DefineEspecieDoc(t, a.layout);
  r.instrucoes = DefineCodigosInstrucaoRemessa(banco, a.layout, t);
  r.multa = PercentualMulta(t);
  r.juros = JurosDiarios(t);
  r.pessoaSacado = DefineCodigoPessoaSacado(t);
  r.cnpjSacado = DigitsOnly(sac.CNPJCPF);
  // Room for the four parts and the three spaces that join them.
  r.endereco.reserve(sac.Logradouro.size() + sac.Numero.size() + sac.Complemento.size() + sac.Bairro.size() + 3);
  r.endereco.append(sac.Logradouro).append(" ").append(sac.Numero).append(" ").append(sac.Complemento).append(" ")
      .append(sac.Bairro);
  // A CEP typed with its hyphen would lose its last digit to the eight
  // positions.
  r.cep = DigitsOnly(sac.CEP);
  // A guarantor's CPF/CNPJ fills positions 335 to 394: 15 zero-padded digits, two blanks and the
  // name padded to 43 make 60 positions. Without one, the first message line takes them.
  if (!av.CNPJCPF.empty())
    r.complemento = PadLeftText(DigitsOnly(av.CNPJCPF), 15, '0') + "  " + PadRightText(av.NomeAvalista, 43);
  else if (!t.Mensagem->empty())
    r.complemento = t.Mensagem->front();
  // The header is record 1, so the first título's detail is 2. With a message and a guarantor it
  // uses 2 to 4, and the next título starts at 5.
  r.sequencia = saida.Registros() + 1;

  // Built before the guarantor's sequence is changed below.
  const std::string detalhe = MontarRegistro<TRegistroBradesco>(kDetalhe, r);
  const std::string mensagem = Mensagens(r);
  std::string avalista;
  if (!av.NomeAvalista.empty()) {
    r.enderecoAvalista = Trim(av.Logradouro + " " + av.Numero + " " + av.Bairro);
    // The guarantor follows the message record when there is one: detail n, message n+1, guarantor
    // n+2.
    r.sequencia += mensagem.empty() ? 1 : 2;
    avalista = MontarRegistro<TRegistroBradesco>(kAvalista, r);
  }
  // Records are written only after all of them are built, so the output's count stays in step with
  // the numbers given above.
  saida.Registro(detalhe);
  if (!mensagem.empty()) saida.Registro(mensagem);
  if (!avalista.empty()) saida.Registro(avalista);
}

}  // namespace

// The detail's positions for the return simulator, taken once from kDetalhe.
std::span<const TPosicaoCampo> PosicoesDetalheRemessaBradesco400() {
  static constexpr auto k = PosicoesDe(kDetalhe);
  return k;
}

// The layout is ignored. kComandos holds each kind once, so the first match is the only one.
std::string TBancoBradesco::TipoOcorrenciaToCodRemessa(TLayoutRemessa, TTipoOcorrencia tipo) const {
  for (const auto& [t, c] : kComandos)
    if (t == tipo) return c;
  return "01";
}

void TBancoBradesco::GerarRemessa(const TArquivoRemessa& a, TSaidaRemessa& saida) const {
  // A layout without a writer of this bank is refused, never written as another.
  if (!EscreveRemessa(a.layout)) return TBancoClass::GerarRemessa(a, saida);
  // The header counts as record 1.
  saida.Registro(RegistroHeaderPadrao400(a));
  while (const TTitulo* t = a.titulos.Proximo()) Detalhe(a, *t, saida);
  // The trailer takes the number after the last título's records.
  saida.Registro(RegistroTrailerPadrao400(saida.Registros() + 1));
}
