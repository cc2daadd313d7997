#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "boleto.h"
#include "engine/apoio.h"
#include "erro.h"
#include "hsbc/hsbc.h"
#include "linha_posicional.h"

namespace {

const TDateTime kHoje = EncodeDate(2026, 12, 13);

const TBancoHSBC& hsbc = RegrasHSBC();

// The beneficiary and the títulos are filled in by the test, then given the
// bank's widths before the file is written, as the program and the tool do.
struct Remessa {
  TBoleto b;
  bool normalizarCedente = true;
  Remessa() {
    b.TipoCobranca = cobHSBC;
    b.Agora = [] { return kHoje; };
    b.LayoutRemessa = c400;
    TCedente& c = b.Cedente;
    c.Nome = "Velbor Comercio Ltda";
    c.CNPJCPF = "07412553000109";
    c.Agencia = "0207";
    c.AgenciaDigito = "5";
    c.Conta = "12345";
    c.ContaDigito = "8";
    c.Convenio = "7654321";
    c.CodigoCedente = "1234567";
  }
  // A registration for an individual payer, without fine, interest or protest.
  TTitulo& Titulo() {
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = "CSB";
    t.NossoNumero = "3";
    t.Vencimento = EncodeDate(2027, 1, 15);
    t.ValorDocumento = Dinheiro::DeCentavos(138619);
    t.NumeroDocumento = "100301/1";
    t.DataDocumento = kHoje;
    t.Instrucao1 = "0";
    t.Instrucao2 = "0";
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = "Jose da Conceicao";
    t.Sacado.CNPJCPF = "529.982.247-25";
    t.Sacado.Logradouro = "Rua das Flores";
    t.Sacado.Numero = "12";
    t.Sacado.Bairro = "Centro";
    t.Sacado.Cidade = "Goiania";
    t.Sacado.UF = "GO";
    t.Sacado.CEP = "74000-100";
    return t;
  }
  void Normalizar() {
    if (normalizarCedente) b.Cedente = hsbc.NormalizarCedente(b.Cedente);
    for (TTitulo& t : b.ListadeBoletos) hsbc.NormalizarTitulo(b.Cedente, t);
  }
  std::vector<std::string> Linhas() {
    Normalizar();
    std::ostringstream saida;
    b.GerarRemessaStream(7, saida);
    std::vector<std::string> linhas;
    std::istringstream in(saida.str());
    for (std::string l; std::getline(in, l);) {
      EXPECT_EQ(l.back(), '\r');
      l.pop_back();
      linhas.push_back(l);
    }
    return linhas;
  }
  std::string Detalhe() {
    const auto linhas = Linhas();
    EXPECT_EQ(linhas.size(), 3u);
    return linhas.size() > 1 ? linhas[1] : std::string();
  }
};

const std::string kHeader =
    LinhaPosicional(400, {{1, "01REMESSA01"}, {12, "COBRANCA"}, {27, "0020755020701234"}, {43, "58"},
                          {47, "VELBOR COMERCIO LTDA"}, {77, "399HSBC"}, {95, "13122601600BPI"}, {111, "LANCV08"},
                          {395, "000001"}});

// The registration of Remessa::Titulo. The CEP is written as digits, so its
// hyphen does not take a place of the suffix.
const std::string kDetalhe = LinhaPosicional(
    400, {{1, "10207412553000109"}, {18, "00207550207"}, {29, "0123458"}, {63, "76543000031"},
          {74, "00000000000000000"}, {91, "00000000000000000"}, {108, "101100301/1"}, {121, "150127"},
          {127, "0000000138619"}, {140, "39900000DMN131226"}, {157, "0000"}, {161, "0000000000000"},
          {174, "000000"}, {180, "0000000000000"}, {193, "0000000000000"}, {206, "0000000000000"},
          {219, "0100052998224725"}, {235, "JOSE DA CONCEICAO"}, {275, "RUA DAS FLORES12"}, {315, "CENTRO"},
          {327, "74000100"}, {335, "GOIANIA"}, {350, "GO"}, {394, "9000002"}});

std::string Trailer(const std::string& seq) { return LinhaPosicional(400, {{1, "9"}, {395, seq}}); }

// The same line with a text written over from a 1-based position.
std::string Em(std::string linha, size_t pos, const std::string& texto) {
  return linha.replace(pos - 1, texto.size(), texto);
}

TEST(HSBCRemessa400, RegistroCSB) {
  Remessa r;
  r.Titulo();
  EXPECT_EQ(r.Linhas(), (std::vector<std::string>{kHeader, kDetalhe, Trailer("000003")}));
}

// An account held zero-filled to another bank's width (the base's ten):
// the records carry the account itself, not its filling zeros. An account
// too long for the field keeps its first digits.
TEST(HSBCRemessa400, ContaComZerosDeOutraLargura) {
  const std::pair<const char*, const char*> casos[] = {{"0000012345", "0123458"}, {"0001234567", "1234567"}};
  for (const auto& [conta, campo] : casos) {
    SCOPED_TRACE(conta);
    Remessa r;
    r.normalizarCedente = false;
    r.b.Cedente.Conta = conta;
    r.Titulo();
    const auto linhas = r.Linhas();
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0], Em(kHeader, 38, campo));
    EXPECT_EQ(linhas[1], Em(kDetalhe, 29, campo));
  }
}

// Discount with its date three times, document kind, guarantor, interest,
// IOF, a company payer, the bank issuing the slip, protest in ten days and
// a fine by instruction 15.
TEST(HSBCRemessa400, DetalheCompleto) {
  Remessa r;
  r.b.Cedente.ResponEmissao = tbBancoEmite;
  TTitulo& t = r.Titulo();
  t.SeuNumero = "Pedido-4711";
  t.EspecieDoc = "PD";
  t.ValorDesconto = Dinheiro::DeCentavos(1000);
  t.DataDesconto = EncodeDate(2027, 1, 10);
  t.ValorMoraJuros = Dinheiro::DeCentavos(46);
  t.ValorIOF = Dinheiro::DeCentavos(15);
  t.Instrucao1 = "15";
  t.Instrucao2 = "2";
  t.PercentualMulta = Dinheiro::DeCentavos(200);
  t.DataMoraJuros = EncodeDate(2027, 1, 16);
  t.DataProtesto = EncodeDate(2027, 1, 25);
  t.Sacado.Pessoa = pJuridica;
  t.Sacado.CNPJCPF = "11.222.333/0001-81";
  t.Sacado.Complemento = " sala 2";
  t.Sacado.SetAvalista("Garantidora Exemplo");
  std::string esperado = kDetalhe;
  for (const auto& [pos, texto] : std::vector<std::pair<size_t, std::string>>{
           {38, "PEDIDO-4711"}, {74, "10012700000001000"}, {91, "10012700000001000"}, {148, "98"},
           {157, "1502"}, {161, "0000000000046"}, {174, "100127"}, {180, "0000000001000"},
           {193, "0000000000015"}, {206, "1601270200   "}, {219, "0211222333000181"},
           {275, "RUA DAS FLORES12 SALA 2"}, {352, "GARANTIDORA EXEMPLO"}, {391, "S10"}})
    esperado = Em(esperado, pos, texto);
  EXPECT_EQ(r.Detalhe(), esperado);
}

TEST(HSBCRemessa400, Comandos) {
  const std::pair<TTipoOcorrencia, const char*> casos[] = {
      {toRemessaRegistrar, "01"},
      {toRemessaBaixar, "02"},
      {toRemessaConcederAbatimento, "04"},
      {toRemessaCancelarAbatimento, "05"},
      {toRemessaAlterarVencimento, "06"},
      {toRemessaAlterarNumeroControle, "08"},
      {toRemessaProtestar, "09"},
      {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
      {toRemessaCancelarInstrucaoProtesto, "19"},
      {toRemessaOutrasOcorrencias, "31"},
      {toRemessaSustarProtesto, "01"},
      {toRemessaConcederDesconto, "01"},
  };
  for (const auto& [tipo, codigo] : casos) {
    SCOPED_TRACE(std::string(NomeDe(tipo)));
    Remessa r;
    r.Titulo().OcorrenciaOriginal.Tipo = tipo;
    EXPECT_EQ(r.Detalhe(), Em(kDetalhe, 109, codigo));
  }
}

struct CasoComplemento {
  const char* nome;
  std::function<void(TTitulo&)> preparar;
  const char* campo;  // positions 206-218
};

// The rebate of a rebate command, or the fine the first instruction asks
// for; thirteen zeros otherwise. The fine is 2 % of 1386.19, 27.72.
const CasoComplemento kComplementos[] = {
    {"abatimento concedido",
     [](TTitulo& t) {
       t.OcorrenciaOriginal.Tipo = toRemessaConcederAbatimento;
       t.ValorAbatimento = Dinheiro::DeCentavos(5000);
     },
     "0000000005000"},
    {"abatimento cancelado",
     [](TTitulo& t) {
       t.OcorrenciaOriginal.Tipo = toRemessaCancelarAbatimento;
       t.ValorAbatimento = Dinheiro::DeCentavos(5000);
     },
     "0000000005000"},
    {"abatimento num registro", [](TTitulo& t) { t.ValorAbatimento = Dinheiro::DeCentavos(5000); }, "0000000000000"},
    {"instrução 15 com multa", [](TTitulo& t) { t.Instrucao1 = "15"; }, "1601270200   "},
    {"instrução 16 com multa", [](TTitulo& t) { t.Instrucao1 = " 16 "; }, "1601270200   "},
    {"instrução 15 sem multa",
     [](TTitulo& t) {
       t.Instrucao1 = "15";
       t.PercentualMulta = Dinheiro();
     },
     "0000000000000"},
    {"instrução 22: valor da multa e dias", [](TTitulo& t) { t.Instrucao1 = "22"; }, "0000002772001"},
    {"instrução 24: valor da multa", [](TTitulo& t) { t.Instrucao1 = "24"; }, "0000002772000"},
    {"instrução 73: percentual e dias", [](TTitulo& t) { t.Instrucao1 = "73"; }, "      0200001"},
    {"instrução 74: percentual e dias", [](TTitulo& t) { t.Instrucao1 = "74"; }, "      0200001"},
    {"outra instrução com multa", [](TTitulo& t) { t.Instrucao1 = "05"; }, "0000000000000"},
    // 1 % of 100.50 is 100.5 cents: the half goes to the even cent.
    {"meio centavo da multa",
     [](TTitulo& t) {
       t.Instrucao1 = "24";
       t.PercentualMulta = Dinheiro::DeCentavos(100);
       t.ValorDocumento = Dinheiro::DeCentavos(10050);
     },
     "0000000100000"},
};

TEST(HSBCRemessa400, Complemento) {
  for (const auto& c : kComplementos) {
    SCOPED_TRACE(c.nome);
    Remessa r;
    TTitulo& t = r.Titulo();
    t.PercentualMulta = Dinheiro::DeCentavos(200);
    t.DataMoraJuros = EncodeDate(2027, 1, 16);
    c.preparar(t);
    const std::string detalhe = r.Detalhe();
    EXPECT_EQ(detalhe.substr(205, 13), c.campo);
    // Nothing else moves: the instruction as held and the value are the
    // only other fields the cases touch.
    std::string esperado = Em(Em(kDetalhe, 206, c.campo), 157, detalhe.substr(156, 2));
    esperado = Em(Em(esperado, 109, detalhe.substr(108, 2)), 127, detalhe.substr(126, 13));
    EXPECT_EQ(detalhe, esperado);
  }
}

TEST(HSBCRemessa400, Especies) {
  const std::pair<const char*, const char*> casos[] = {
      {"DP", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DS", "10"}, {"SD", "08"},
      {"CE", "09"}, {"PD", "98"}, {" PD ", "98"}, {"DM", "DM"}, {"xyz", "XY"},
  };
  for (const auto& [especie, codigo] : casos) {
    SCOPED_TRACE(especie);
    Remessa r;
    r.Titulo().EspecieDoc = especie;
    EXPECT_EQ(r.Detalhe(), Em(kDetalhe, 148, codigo));
  }
}

// A discount date before 2000 is no date: zeros in the three date fields,
// while the amount is written all three times.
TEST(HSBCRemessa400, DescontoSemDataValida) {
  Remessa r;
  TTitulo& t = r.Titulo();
  t.ValorDesconto = Dinheiro::DeCentavos(1234);
  t.DataDesconto = EncodeDate(1999, 12, 31);
  std::string esperado = Em(Em(kDetalhe, 80, "00000001234"), 97, "00000001234");
  EXPECT_EQ(r.Detalhe(), Em(esperado, 180, "0000000001234"));
}

// Days to protest are written as they are; a number that does not fit is
// refused, where two digits of it would protest at 12 days instead of 120.
// The título is refused before its record is written.
TEST(HSBCRemessa400, ProtestoDe120Dias_NaoViraDoze) {
  Remessa r;
  TTitulo& t = r.Titulo();
  t.DataProtesto = EncodeDate(2027, 1, 27);
  EXPECT_EQ(r.Detalhe(), Em(kDetalhe, 392, "12"));
  t.DataProtesto = EncodeDate(2027, 5, 15);
  r.Normalizar();
  std::ostringstream saida;
  EXPECT_EQ(MensagemDe([&] { r.b.GerarRemessaStream(7, saida); }),
            "Valor 120 não cabe no campo Dias de Protesto (2 posições)");
  EXPECT_EQ(saida.str(), kHeader + "\r\n");
}

// A CNR título has no place in the eleven positions of the detail; the
// remittance is refused there, and no record of that título is written.
TEST(HSBCRemessa400, TituloCNR_RemessaRecusada) {
  Remessa r;
  r.Titulo();
  TTitulo& cnr = r.b.CriarTituloNaLista();
  cnr.Carteira = "CNR";
  cnr.NossoNumero = "12345";
  cnr.Vencimento = EncodeDate(2027, 1, 15);
  cnr.NumeroDocumento = "100302/1";
  cnr.Sacado.NomeSacado = "Maria da Silva";
  r.Normalizar();
  std::ostringstream saida;
  EXPECT_EQ(MensagemDe([&] { r.b.GerarRemessaStream(7, saida); }),
            "Banco HSBC: a remessa aceita apenas títulos da carteira CSB (cobrança registrada); o título \"100302/1\" "
            "é da carteira \"CNR\".");
  EXPECT_EQ(saida.str(), kHeader + "\r\n" + kDetalhe + "\r\n");
  // A numeric carteira is no CSB either.
  cnr.Carteira = "1";
  r.Normalizar();
  EXPECT_EQ(MensagemDe([&] { r.b.GerarRemessaStream(7, saida); }),
            "Banco HSBC: a remessa aceita apenas títulos da carteira CSB (cobrança registrada); o título \"100302/1\" "
            "é da carteira \"001\".");
}

// The bank's CNAB 240 remittance is not written.
TEST(HSBCRemessa400, Cnab240_Recusado) {
  Remessa r;
  r.Titulo();
  r.b.LayoutRemessa = c240;
  r.Normalizar();
  std::ostringstream saida;
  EXPECT_EQ(MensagemDe([&] { r.b.GerarRemessaStream(7, saida); }), "HSBC não gera remessa no layout CNAB240");
  EXPECT_EQ(saida.str(), "");
}

// Each record numbers itself by its place in the file.
TEST(HSBCRemessa400, Sequencia) {
  Remessa r;
  r.Titulo();
  r.Titulo().NumeroDocumento = "100302/1";
  const auto linhas = r.Linhas();
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(linhas[1], kDetalhe);
  EXPECT_EQ(linhas[2], Em(Em(kDetalhe, 111, "100302/1"), 395, "000003"));
  EXPECT_EQ(linhas[3], Trailer("000004"));
}

}  // namespace
