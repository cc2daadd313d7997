/*
 * Tests how a título is created and normalised by the base bank rules, and how a beneficiary is
 * normalised. The Titulo fixture builds its rules from Dados(), so the nosso número width is 10
 * and the carteira width is 0. Normalizado runs NormalizarTitulo on a copy, which lets each case
 * compare input with output and then normalise the result again to check that nothing changes.
 * Refusals are compared by their message text through MensagemDe, where "(nenhum erro)" stands for
 * no refusal. The kPrazos table of member pointers runs each protest case on the credit-bureau
 * fields as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boleto.h"
#include "engine/apoio.h"

namespace {

// A Friday, so the day counts below must cross a weekend: 5 working days end on Friday the 28th,
// and 5 calendar days end on Wednesday the 26th.
const TDateTime kSex21 = Data(2025, 2, 21);

// Rules of a bank that only states its sizes: the widths and checks of the
// common behaviour, without any real bank's.
TDadosBanco Dados(int32_t nossoNumero = 10, int32_t carteira = 0) {
  TDadosBanco d;
  // With width 10, "123" becomes "0000000123". A carteira width of 0 empties a numeric carteira
  // such as "9".
  d.tamanhoMaximoNossoNum = nossoNumero;
  d.tamanhoCarteira = carteira;
  return d;
}

class Titulo : public testing::Test {
 protected:
  // The título as the rules leave it once its fields are set.
  TTitulo Normalizado(TTitulo t) const {
    // NormalizarTitulo changes the título it is given in place. Because t is a by-value copy, the
    // caller's título is left untouched.
    regras.NormalizarTitulo(cedente, t);
    return t;
  }
  // Built once with the defaults of Dados: a nosso número of 10 and a carteira width of 0.
  const TBancoClass regras{Dados()};
  TCedente cedente;
  // Each CriarTituloNaLista call adds a new título to this boleto's list and returns a reference
  // to it.
  TBoleto b;
};

TEST_F(Titulo, CriacaoPreencheOsPadroes) {
  // Set on the beneficiary before creation, so the later check shows the título takes it from
  // there.
  b.Cedente.CaracTitulo = tcCaucionada;
  // Bracketing the call with Now() shows that DataProcessamento is stamped at creation.
  const TDateTime antes = Now();
  const TTitulo& t = b.CriarTituloNaLista();
  const TDateTime depois = Now();

  // b has no bank chosen, so the bank part of the default text reads "Não definido".
  EXPECT_EQ(t.LocalPagamento, "Pagar preferencialmente nas agencias do Não definido");
  EXPECT_EQ(t.EspecieDoc, "DM");
  EXPECT_EQ(t.Aceite, atNao);
  EXPECT_LE(antes, t.DataProcessamento);
  EXPECT_LE(t.DataProcessamento, depois);
  EXPECT_EQ(t.TipoImpressao, tipNormal);
  EXPECT_EQ(t.TipoDesconto, tdNaoConcederDesconto);
  EXPECT_EQ(t.TipoDesconto2, tdNaoConcederDesconto);
  EXPECT_EQ(t.TipoDesconto3, tdNaoConcederDesconto);
  EXPECT_EQ(t.CodigoGeracao, "2");
  EXPECT_EQ(t.CaracTitulo, tcCaucionada);
  EXPECT_EQ(t.CarteiraEnvio, tceCedente);
  EXPECT_EQ(t.CodigoMoraJuros, cjValorDia);
  EXPECT_EQ(t.CodigoMulta, cmValorFixo);
  EXPECT_EQ(t.CodigoNegativacao, cnNenhum);
  EXPECT_EQ(t.CodigoDesconto, cdSemDesconto);
  EXPECT_EQ(t.TipoDiasProtesto, diCorridos);
  EXPECT_EQ(t.TipoDiasNegativacao, diCorridos);
  EXPECT_EQ(t.Parcela, 0);
  EXPECT_EQ(t.TotalParcelas, 0);
  EXPECT_FALSE(t.MultaValorFixo);
  EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRemessaRegistrar);
  EXPECT_EQ(t.NossoNumero, "");
  EXPECT_EQ(t.Carteira, "");
  EXPECT_EQ(t.CodigoMora, "");
  EXPECT_EQ(t.ValorDocumento, Dinheiro());
  EXPECT_EQ(t.Vencimento, TDateTime());
  EXPECT_EQ(t.DataProtesto, TDateTime());
  EXPECT_EQ(t.DiasDeProtesto, 0);
  // Mensagem and Instrucoes are reached through ->, and an absent group reads as empty.
  EXPECT_TRUE(t.Mensagem->empty());
  EXPECT_TRUE(t.Instrucoes->empty());
  EXPECT_EQ(t.Sacado.NomeSacado, "");
  EXPECT_EQ(t.Sacado.Avalista(), "");
}

// Whoever issues the slip decides who sends it.
TEST_F(Titulo, CarteiraEnvioSegueQuemEmite) {
  // Only tbCliEmite leads to tceCedente; every bank-issue value leads to tceBanco.
  const struct {
    TResponEmissao respon;
    TCarteiraEnvio envio;
  } casos[] = {
      {tbCliEmite, tceCedente},       {tbBancoEmite, tceBanco},    {tbBancoReemite, tceBanco},
      {tbBancoNaoReemite, tceBanco}, {tbBancoPreEmite, tceBanco},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(NomeDe(c.respon));
    b.Cedente.ResponEmissao = c.respon;
    // Each pass creates a fresh título and reads its CarteiraEnvio at once, so earlier cases
    // cannot leak into later ones.
    EXPECT_EQ(b.CriarTituloNaLista().CarteiraEnvio, c.envio);
  }
}

// The groups most títulos leave empty live apart from the título, yet a
// título stays a value: a copy or an assignment owns its own groups.
TEST_F(Titulo, CopiaTemOsSeusPropriosGrupos) {
  TTitulo a;
  a.Mensagem = {"Linha um"};
  a.Liquidacao->Banco = 341;
  a.Sacado.SacadoAvalista->NomeAvalista = "Garantidora";
  a.Motivos->MotivoRejeicaoComando = {"01"};
  a.Extras->TextoLivre = "livre";
  a.CodigoLiquidacao = "06";

  // This local b hides the fixture's boleto for the rest of the test.
  TTitulo b = a;
  b.Mensagem->push_back("Linha dois");
  b.Liquidacao->Banco = 237;
  b.Sacado.SacadoAvalista->NomeAvalista = "Outra";
  b.Motivos->MotivoRejeicaoComando.clear();
  b.Extras->TextoLivre.clear();
  *b.CodigoLiquidacao = "09";
  // a still holds its own values after b's edits, so the copy did not share any group with it.
  EXPECT_EQ(*a.Mensagem, std::vector<std::string>{"Linha um"});
  EXPECT_EQ(a.Liquidacao->Banco, 341);
  EXPECT_EQ(a.Sacado.Avalista(), "Garantidora");
  EXPECT_EQ(a.Motivos->MotivoRejeicaoComando, std::vector<std::string>{"01"});
  EXPECT_EQ(a.Extras->TextoLivre, "livre");
  EXPECT_EQ(*a.CodigoLiquidacao, "06");

  // After the assignment, b is changed again; a keeping the assigned values shows that assignment
  // also copies the groups.
  a = b;
  b.Mensagem->clear();
  b.Liquidacao->Banco = 1;
  EXPECT_EQ(*a.Mensagem, (std::vector<std::string>{"Linha um", "Linha dois"}));
  EXPECT_EQ(a.Liquidacao->Banco, 237);
  EXPECT_EQ(a.Sacado.Avalista(), "Outra");
  EXPECT_EQ(*a.CodigoLiquidacao, "09");
}

// Reading an absent group, or giving it an empty list or text (as a return
// reader does with a blank field), leaves the título without it.
TEST_F(Titulo, GrupoVazioNaoOcupaMemoria) {
  TTitulo t;
  // Reading through a const reference yields default values without creating the groups, as the
  // later Presente checks confirm.
  const TTitulo& lido = t;
  EXPECT_EQ(lido.Liquidacao->Banco, 0);
  EXPECT_TRUE(lido.Motivos->DescricaoMotivoRejeicaoComando.empty());
  EXPECT_EQ(lido.Sacado.Avalista(), "");
  // An empty list or an empty text counts as giving nothing, so the group stays absent.
  t.Mensagem = std::vector<std::string>();
  t.CodigoLiquidacao = "";
  EXPECT_FALSE(t.Liquidacao.Presente());
  EXPECT_FALSE(t.Motivos.Presente());
  EXPECT_FALSE(t.Sacado.SacadoAvalista.Presente());
  EXPECT_FALSE(t.Mensagem.Presente());
  EXPECT_FALSE(t.CodigoLiquidacao.Presente());

  // A filled group that is later emptied is dropped again.
  t.Mensagem = {"Linha"};
  t.Mensagem = std::vector<std::string>();
  EXPECT_FALSE(t.Mensagem.Presente());
}

// Non-digits are removed, then the remaining digits are zero-filled to the width. For example,
// "12.345-6" becomes "123456" and then "0000123456", while an empty value becomes ten zeros.
TEST_F(Titulo, NossoNumeroFicaComDigitosNaLarguraDoBanco) {
  const struct {
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"123", "0000000123"},
      {"12.345-6", "0000123456"},
      {"A1B2C3", "0000000123"},
      {"1234567890", "1234567890"},
      // Letters go before the length is tested.
      {"ABC-1234567890", "1234567890"},
      {"", "0000000000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    TTitulo t;
    t.NossoNumero = c.valor;
    // Normalising a second time must keep the same result, because a filled título may be
    // normalised again.
    const TTitulo n = Normalizado(t);
    EXPECT_EQ(n.NossoNumero, c.esperado);
    // Normalising again changes nothing.
    EXPECT_EQ(Normalizado(n).NossoNumero, c.esperado);
  }
}

// Eleven digits exceed the width of 10, and the message names the width in force.
TEST_F(Titulo, NossoNumeroLongoDemaisEhRecusado) {
  TTitulo t;
  t.NossoNumero = "12345678901";
  EXPECT_EQ(MensagemDe([&] { Normalizado(t); }), "Tamanho Máximo do Nosso Número é: 10");

  // A bank with width 7 refuses 8 digits but keeps exactly 7 digits as they are.
  const TBancoClass sete(Dados(7));
  t.NossoNumero = "12345678";
  EXPECT_EQ(MensagemDe([&] { sete.NormalizarTitulo(cedente, t); }), "Tamanho Máximo do Nosso Número é: 7");
  t.NossoNumero = "1234567";
  sete.NormalizarTitulo(cedente, t);
  EXPECT_EQ(t.NossoNumero, "1234567");
}

// A numeric carteira is trimmed, read as a number and zero-filled to the width, keeping its left
// digits: "007" becomes "07" and "123" becomes "12". Letters, "0", negatives and empty values are
// left as given.
TEST_F(Titulo, CarteiraNumericaTomaALarguraDoBanco) {
  const struct {
    int32_t largura;
    const char* valor;
    const char* esperado;
  } casos[] = {
      {2, "9", "09"},  {2, " 9 ", "09"}, {2, "007", "07"}, {2, "17", "17"}, {2, "123", "12"},
      {2, "SR", "SR"}, {2, "0", "0"},    {2, "-3", "-3"},  {2, "", ""},
      // A width of 0, as the base rules have.
      {0, "9", ""},    {0, "SR", "SR"},  {0, "0", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.largura << " \"" << c.valor << "\"");
    // A bank is built per case so that each carteira width can be tried.
    const TBancoClass banco(Dados(10, c.largura));
    TTitulo t;
    t.Carteira = c.valor;
    banco.NormalizarTitulo(cedente, t);
    EXPECT_EQ(t.Carteira, c.esperado);
  }
}

// Rounds half to even at two decimals. 2.675 rounds up to 2.68 because 7 is odd, 2.665 stays at
// 2.66 because 6 is even, 2.6651 is past the half and gives 2.67, and 0.005 gives 0.
TEST_F(Titulo, ValorDocumentoArredondadoPelaABNT) {
  const struct {
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"2.675", "2.68"}, {"2.665", "2.66"}, {"2.6651", "2.67"},
      {"-2.675", "-2.68"}, {"1000", "1000"}, {"0.005", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    TTitulo t;
    t.ValorDocumento = D(c.valor);
    EXPECT_EQ(Normalizado(t).ValorDocumento, D(c.esperado));
  }
}

// None given is none; a code given must be among the bank's.
TEST_F(Titulo, CodigoMoraSoAceitaOsCodigosDoBanco) {
  // "12" is accepted while "21" is refused, so the check depends on the order of the characters.
  for (const char* aceito : {"2", "12", "1", ""}) {
    SCOPED_TRACE(testing::Message() << "\"" << aceito << "\"");
    TTitulo t;
    t.CodigoMora = aceito;
    EXPECT_EQ(Normalizado(t).CodigoMora, aceito);
  }
  for (const char* recusado : {"3", "21", "A"}) {
    SCOPED_TRACE(recusado);
    TTitulo t;
    t.CodigoMora = recusado;
    EXPECT_EQ(MensagemDe([&] { Normalizado(t); }), "Código de Mora/Juros informado não é permitido para este banco!");
  }
}

// Accepted and refused values alike are left unchanged in the título, as checked after each call.
TEST_F(Titulo, CodigoGeracao) {
  const char* kMensagem = "Código de Geração Inválido!";
  const struct {
    const char* nome;
    TResponEmissao respon;
    const char* valor;
    const char* mensagem;
  } casos[] = {
      {"um dígito", tbCliEmite, "7", "(nenhum erro)"},
      {"trecho da lista", tbCliEmite, "789", "(nenhum erro)"},
      {"fora da lista", tbCliEmite, "13", kMensagem},
      {"letra", tbCliEmite, "X", kMensagem},
      {"vazio", tbCliEmite, "", kMensagem},
      {"três caracteres quando o banco emite", tbBancoEmite, "ABC", "(nenhum erro)"},
      {"três caracteres quando o cliente emite", tbCliEmite, "ABC", kMensagem},
      {"dois caracteres quando o banco emite", tbBancoEmite, "AB", kMensagem},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // A beneficiary is built per case because whether three characters are accepted depends on who
    // issues the slip.
    TCedente ced;
    ced.ResponEmissao = c.respon;
    TTitulo t;
    t.CodigoGeracao = c.valor;
    EXPECT_EQ(MensagemDe([&] { regras.NormalizarTitulo(ced, t); }), c.mensagem);
    EXPECT_EQ(t.CodigoGeracao, c.valor);
  }
}

// Protest and credit-bureau listing follow one rule, each on its own fields;
// every case runs on both.
struct Prazo {
  const char* nome;
  // Member pointers let one test body reach either the protest fields or the credit-bureau fields.
  TDateTime TTitulo::*data;
  int32_t TTitulo::*dias;
  TTipoDiasIntrucao TTitulo::*tipo;
};
const Prazo kPrazos[] = {
    {"protesto", &TTitulo::DataProtesto, &TTitulo::DiasDeProtesto, &TTitulo::TipoDiasProtesto},
    {"negativação", &TTitulo::DataNegativacao, &TTitulo::DiasDeNegativacao, &TTitulo::TipoDiasNegativacao},
};

// The date and the days are worked out from each other once the título is
// filled: a date given wins, days count from the due date.
TEST_F(Titulo, DataEDiasDeProtestoENegativacao) {
  // A given date on a non-working day moves to Monday only when counting working days. The days
  // are then counted from the due date: Friday the 21st to Monday, March 3rd is 6 working days, or
  // 8 calendar days to Saturday, March 1st. A given date overrides the given days: March 3rd gives
  // 10, not 5.
  const struct {
    const char* nome;
    TDateTime vencimento, data;
    int32_t dias;
    TTipoDiasIntrucao tipo;
    TDateTime dataEsperada;
    int32_t diasEsperados;
  } casos[] = {
      {"5 dias úteis depois de uma sexta", kSex21, {}, 5, diUteis, Data(2025, 2, 28), 5},
      {"5 dias corridos depois de uma sexta", kSex21, {}, 5, diCorridos, Data(2025, 2, 26), 5},
      {"data num sábado em dias úteis vai para segunda", kSex21, Data(2025, 3, 1), 0, diUteis, Data(2025, 3, 3), 6},
      {"data num sábado em dias corridos fica", kSex21, Data(2025, 3, 1), 0, diCorridos, Data(2025, 3, 1), 8},
      {"a data vence os dias", kSex21, Data(2025, 3, 3), 5, diCorridos, Data(2025, 3, 3), 10},
      {"sem vencimento, só os dias", {}, {}, 5, diCorridos, {}, 5},
      {"sem vencimento, só a data", {}, Data(2025, 3, 3), 0, diCorridos, Data(2025, 3, 3), 0},
      {"nem data nem dias", kSex21, {}, 0, diUteis, {}, 0},
  };
  for (const auto& p : kPrazos) {
    for (const auto& c : casos) {
      SCOPED_TRACE(testing::Message() << p.nome << ": " << c.nome);
      TTitulo t;
      t.Vencimento = c.vencimento;
      // Only the fields of the current Prazo are set; the other pair keeps its defaults.
      t.*p.data = c.data;
      t.*p.dias = c.dias;
      t.*p.tipo = c.tipo;
      const TTitulo n = Normalizado(t);
      EXPECT_EQ(n.*p.data, c.dataEsperada);
      EXPECT_EQ(n.*p.dias, c.diasEsperados);
      // A second pass must find the date and the days already consistent and leave them as they
      // are.
      const TTitulo denovo = Normalizado(n);
      EXPECT_EQ(denovo.*p.data, c.dataEsperada);
      EXPECT_EQ(denovo.*p.dias, c.diasEsperados);
    }
    // Once worked out, the date stays when the due date moves; the days
    // follow it.
    SCOPED_TRACE(p.nome);
    // 5 calendar days from Friday the 21st give the 26th. Moving the due date to Monday the 24th
    // keeps the 26th and recounts the days as 2.
    TTitulo t;
    t.Vencimento = kSex21;
    t.*p.dias = 5;
    t = Normalizado(t);
    t.Vencimento = Data(2025, 2, 24);
    t = Normalizado(t);
    EXPECT_EQ(t.*p.data, Data(2025, 2, 26));
    EXPECT_EQ(t.*p.dias, 2);
  }
}

TEST_F(Titulo, ProtestoENegativacaoSaoIndependentes) {
  TTitulo t;
  t.Vencimento = kSex21;
  t.DiasDeProtesto = 5;
  // A working-day type set for listing must not change protest, whose type stays diCorridos.
  t.TipoDiasNegativacao = diUteis;
  TTitulo n = Normalizado(t);
  EXPECT_EQ(n.DataProtesto, Data(2025, 2, 26));
  EXPECT_EQ(n.DataNegativacao, TDateTime());
  EXPECT_EQ(n.DiasDeNegativacao, 0);
  EXPECT_EQ(n.TipoDiasProtesto, diCorridos);
  // 3 working days from Friday the 21st reach Wednesday the 26th, the same date that protest
  // reaches with 5 calendar days.
  t.DiasDeNegativacao = 3;
  n = Normalizado(t);
  EXPECT_EQ(n.DataProtesto, Data(2025, 2, 26));
  EXPECT_EQ(n.DataNegativacao, Data(2025, 2, 26));
}

// The beneficiary as the base rules normalise it: agency of 4, account of 10.
class Cedente : public testing::Test {
 protected:
  const TBancoClass regras;
};

// Only a value that is all digits, allowing surrounding blanks, is zero-filled or cut to the left.
// "0", letters, a dash, an empty value and digits beyond 32 bits are kept as given, while "-5" is
// only padded to "00-5".
TEST_F(Cedente, AgenciaEContaNumericasTomamALarguraDoBanco) {
  const struct {
    const char* nome;
    bool conta;
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"agência curta", false, "123", "0123"},
      {"agência com brancos", false, " 45 ", "0045"},
      {"agência zero", false, "0", "0"},
      {"agência com letra", false, "12A", "12A"},
      {"agência longa mantém a esquerda", false, "12345", "1234"},
      {"agência além de 32 bits", false, "99999999999", "99999999999"},
      {"agência negativa", false, "-5", "00-5"},
      {"agência vazia", false, "", ""},
      {"conta curta", true, "12345", "0000012345"},
      {"conta com dígito", true, "12345-6", "12345-6"},
      {"conta zero", true, "0", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TCedente ced;
    (c.conta ? ced.Conta : ced.Agencia) = c.valor;
    const TCedente n = regras.NormalizarCedente(ced);
    EXPECT_EQ(c.conta ? n.Conta : n.Agencia, c.esperado);
    // The field that was not set must stay empty.
    EXPECT_EQ(c.conta ? n.Agencia : n.Conta, "");
  }
}

// Digits are taken out of the value: 11 digits are formatted as a CPF whatever the type, 14 as a
// CNPJ, and extra leading zeros are dropped. A value without any digits becomes empty.
TEST_F(Cedente, CNPJCPFValidadoEFormatado) {
  const struct {
    const char* nome;
    TPessoaCedente tipo;
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"CNPJ formatado", pJuridica, "12.345.678/0001-95", "12.345.678/0001-95"},
      {"CNPJ só dígitos", pJuridica, "11222333000181", "11.222.333/0001-81"},
      {"CNPJ com zero à esquerda a mais", pJuridica, "012345678000195", "12.345.678/0001-95"},
      {"11 dígitos de pessoa jurídica são CPF", pJuridica, "529.982.247-25", "529.982.247-25"},
      {"CPF", pFisica, "12345678909", "123.456.789-09"},
      {"CPF fica com os 11 últimos", pFisica, "0012345678909", "123.456.789-09"},
      {"sem dígitos", pJuridica, "-./", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TCedente ced;
    ced.TipoInscricao = c.tipo;
    ced.CNPJCPF = c.valor;
    const TCedente n = regras.NormalizarCedente(ced);
    EXPECT_EQ(n.CNPJCPF, c.esperado);
    // Normalising again changes nothing.
    EXPECT_EQ(regras.NormalizarCedente(n).CNPJCPF, c.esperado);
  }
}

// Repeated digits give "CPF inválido !", while a wrong check digit gives "CPF inválido.". Eleven
// digits under pJuridica are checked as a CPF, and 13 digits fail on length.
TEST_F(Cedente, CNPJCPFInvalidoRecusado) {
  const struct {
    TPessoaCedente tipo;
    const char* valor;
    const char* mensagem;
  } casos[] = {
      {pFisica, "123", "CPF deve ter 11 dígitos. (Apenas números)"},
      {pFisica, "111.111.111-11", "CPF inválido !"},
      {pFisica, "00000000000", "CPF inválido !"},
      {pFisica, "123.456.789-00", "CPF inválido."},
      {pJuridica, "123", "CNPJ deve ter 14 dígitos. (Apenas números)"},
      {pJuridica, "1234567800019", "CNPJ deve ter 14 dígitos. (Apenas números)"},
      {pJuridica, "00.000.000/0000-00", "CNPJ inválido."},
      {pJuridica, "12.345.678/0001-00", "CNPJ inválido."},
      {pJuridica, "11111111111", "CPF inválido !"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    TCedente ced;
    ced.TipoInscricao = c.tipo;
    ced.CNPJCPF = c.valor;
    EXPECT_EQ(MensagemDe([&] { regras.NormalizarCedente(ced); }), c.mensagem);
  }
}

}  // namespace
