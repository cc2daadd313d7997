#include <gtest/gtest.h>

#include <sstream>

#include "boleto.h"
#include "campos.h"
#include "engine/apoio.h"
#include "erro.h"
#include "linha_posicional.h"
#include "remessa.h"
#include "santander/santander.h"

namespace {

const TDateTime kHoje = EncodeDate(2026, 12, 13);

const TBancoSantander& santander = RegrasSantander();

// The beneficiary and the títulos are filled in by the test, then given the
// bank's widths before the file is written, as the program and the tool do.
struct Remessa {
  TBoleto b;
  Remessa() {
    b.TipoCobranca = cobSantander;
    b.Agora = [] { return kHoje; };
    b.LayoutRemessa = c400;
    TCedente& c = b.Cedente;
    c.Nome = "Velbor Comercio Ltda";
    c.CNPJCPF = "07412553000109";
    c.Agencia = "3327";
    c.AgenciaDigito = "2";
    c.Conta = "13000123";
    c.ContaDigito = "4";
    c.CodigoCedente = "1234567";
    c.CodigoTransmissao = "332712345678";
  }
  // A registration at carteira 101 for an individual payer, without fine,
  // interest, protest or messages: what the program sends.
  TTitulo& Titulo(const std::string& nossoNumero = "3", int64_t centavos = 123456) {
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = "101";
    t.NossoNumero = nossoNumero;
    t.Vencimento = EncodeDate(2027, 1, 15);
    t.ValorDocumento = Dinheiro::DeCentavos(centavos);
    t.NumeroDocumento = "100301/1";
    t.EspecieDoc = "DM";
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
    b.Cedente = santander.NormalizarCedente(b.Cedente);
    for (TTitulo& t : b.ListadeBoletos) santander.NormalizarTitulo(b.Cedente, t);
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
};

const std::string kHeader = LinhaPosicional(
    400, {{1, "01REMESSA01"}, {12, "COBRANCA"}, {27, "00000000332712345678"}, {47, "VELBOR COMERCIO LTDA"},
          {77, "033"}, {80, "SANTANDER"}, {95, "131226"}, {101, std::string(16, '0')}, {392, "000"}, {395, "000001"}});

// The registration of Remessa::Titulo: carteira code 5 with the agency and
// its digit at 143-147.
std::string Detalhe(const std::string& seq = "000002") {
  const std::string z13(13, '0');
  return LinhaPosicional(
      400, {{1, "1"}, {2, "02"}, {4, "07412553000109"}, {18, "33271234567800000000"}, {63, "0000003"}, {70, "5"},
            {71, "000000"}, {78, "0"}, {79, "0000"}, {83, "00"}, {85, z13}, {102, "000000"}, {108, "5"},
            {109, "01"}, {111, "100301/1"}, {121, "150127"}, {127, "0000000123456"}, {140, "033"},
            {143, "33272"}, {148, "01"}, {150, "N"}, {151, "131226"}, {157, "00"}, {159, "00"}, {161, z13},
            {174, "000000"}, {180, z13}, {193, z13}, {206, z13}, {219, "01"}, {221, "00052998224725"},
            {235, "JOSE DA CONCEICAO"}, {275, "RUA DAS FLORES 12"}, {315, "CENTRO"}, {327, "74000100"},
            {335, "GOIANIA"}, {350, "GO"}, {383, "I"}, {384, "3"}, {385, "4"}, {392, "00"}, {395, seq}});
}

std::string Mensagem(const std::string& seq, const std::string& l1 = "", const std::string& l2 = "",
                     const std::string& l3 = "") {
  return LinhaPosicional(400, {{1, "2"}, {18, "00000000332712345678"}, {48, "01"}, {50, l1}, {100, "02"},
                               {102, l2}, {152, "02"}, {154, l3}, {383, "I"}, {384, "3"}, {385, "4"}, {395, seq}});
}

std::string Trailer(const std::string& registros, const std::string& total, const std::string& seq) {
  return LinhaPosicional(400, {{1, "9"}, {2, registros}, {8, total}, {21, std::string(374, '0')}, {395, seq}});
}

std::string Trocar(std::string linha, size_t pos, const std::string& texto) {
  return linha.replace(pos - 1, texto.size(), texto);
}

// One título of 1234.56: header, detail, its message record, trailer with
// four records and the total.
TEST(SantanderRemessa400, UmTitulo) {
  Remessa r;
  r.Titulo();
  EXPECT_EQ(r.Linhas(), (std::vector<std::string>{kHeader, Detalhe(), Mensagem("000003"),
                                                  Trailer("000004", "0000000123456", "000004")}));
}

// Every amount, date and code of the detail, five message lines (two
// message records, accents folded, upper case), a company payer and a
// protest ten days after the due date.
TEST(SantanderRemessa400, DetalheCompleto) {
  Remessa r;
  TTitulo& t = r.Titulo("123456789012", 100050);
  t.Carteira = "102";
  t.SeuNumero = "pedido-4711";
  t.EspecieDoc = "NP";
  t.DataAbatimento = EncodeDate(2027, 1, 5);
  t.PercentualMulta = D("2.5");
  t.DataMulta = EncodeDate(2027, 1, 16);
  t.ValorMoraJuros = D("0.33");
  t.DataDesconto = EncodeDate(2027, 1, 10);
  t.ValorDesconto = D("10.00");
  t.ValorIOF = D("0.15");
  t.ValorAbatimento = D("5.00");
  t.DataProtesto = EncodeDate(2027, 1, 25);
  t.Sacado.Pessoa = pJuridica;
  t.Sacado.CNPJCPF = "11.222.333/0001-81";
  t.Sacado.NomeSacado = "Comercio de Pecas Exemplo Sociedade Anonima Limitada";
  t.Mensagem = {"Não receber após o vencimento", "Juros de 1% ao mês", "", "Multa de 2,5%", "Obrigado"};
  r.b.Cedente.TipoInscricao = pFisica;
  r.b.Cedente.CNPJCPF = "529.982.247-25";
  const auto linhas = r.Linhas();
  ASSERT_EQ(linhas.size(), 5u);
  const std::string z13(13, '0');
  EXPECT_EQ(linhas[1],
            LinhaPosicional(
                400, {{1, "1"}, {2, "01"}, {4, "00052998224725"}, {18, "33271234567800000000"},
                      {38, "PEDIDO-4711"}, {63, "6789012"}, {70, "1"}, {71, "050127"}, {78, "4"}, {79, "0250"},
                      {83, "00"}, {85, z13}, {102, "160127"}, {108, "4"}, {109, "01"}, {111, "100301/1"},
                      {121, "150127"}, {127, "0000000100050"}, {140, "033"}, {143, "00000"}, {148, "02"},
                      {150, "N"}, {151, "131226"}, {157, "00"}, {159, "06"}, {161, "0000000000033"},
                      {174, "100127"}, {180, "0000000001000"}, {193, "0000000000015"}, {206, "0000000000500"},
                      {219, "02"}, {221, "11222333000181"}, {235, "COMERCIO DE PECAS EXEMPLO SOCIEDADE ANON"},
                      {275, "RUA DAS FLORES 12"}, {315, "CENTRO"}, {327, "74000100"}, {335, "GOIANIA"},
                      {350, "GO"}, {383, "I"}, {384, "3"}, {385, "4"}, {392, "10"}, {395, "000002"}}));
  EXPECT_EQ(linhas[2], Mensagem("000003", "NAO RECEBER APOS O VENCIMENTO", "JUROS DE 1% AO MES"));
  EXPECT_EQ(linhas[3], Mensagem("000004", "MULTA DE 2,5%", "OBRIGADO"));
  EXPECT_EQ(linhas[4], Trailer("000005", "0000000100050", "000005"));
}

// The carteira code at 108, and the agency at 143-147 for code 5 only.
TEST(SantanderRemessa400, CodigoDaCarteira) {
  const struct {
    const char* carteira;
    TResponEmissao emissao;
    const char* codigo;
    const char* agencia;
  } casos[] = {
      {"101", tbCliEmite, "5", "33272"}, {"101", tbBancoEmite, "1", "00000"}, {"5", tbCliEmite, "5", "33272"},
      {"5", tbBancoEmite, "1", "00000"}, {"201", tbCliEmite, "6", "00000"}, {"6", tbBancoEmite, "6", "00000"},
      {"102", tbCliEmite, "4", "00000"}, {"4", tbCliEmite, "4", "00000"},   {"301", tbCliEmite, "3", "00000"},
      {"SR", tbCliEmite, "0", "00000"},  {"", tbCliEmite, "0", "00000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.carteira) + " " + std::string(NomeDe(c.emissao)));
    Remessa r;
    r.b.Cedente.ResponEmissao = c.emissao;
    r.Titulo().Carteira = c.carteira;
    EXPECT_EQ(r.Linhas()[1], Trocar(Trocar(Detalhe(), 108, c.codigo), 143, c.agencia));
  }
}

// The movement code of each command; the three CNAB 240 ones are
// registrations in CNAB 400.
TEST(SantanderRemessa400, CodigosDeMovimento) {
  const std::pair<TTipoOcorrencia, const char*> casos[] = {
      {toRemessaRegistrar, "01"},
      {toRemessaBaixar, "02"},
      {toRemessaConcederAbatimento, "04"},
      {toRemessaCancelarAbatimento, "05"},
      {toRemessaAlterarVencimento, "06"},
      {toRemessaAlterarControleParticipante, "07"},
      {toRemessaAlterarNumeroControle, "08"},
      {toRemessaProtestar, "09"},
      {toRemessaCancelarInstrucaoProtesto, "18"},
      {toRemessaAlteracaoValorNominal, "47"},
      {toRemessaAlterarValorMinimo, "48"},
      {toRemessaAlterarValorMaximo, "49"},
      {toRemessaNaoProtestar, "98"},
      {toRemessaConcederDesconto, "01"},
      {toRemessaCancelarDesconto, "01"},
      {toRemessaAlterarOutrosDados, "01"},
      {toRemessaSustarProtesto, "01"},
  };
  for (const auto& [tipo, codigo] : casos) {
    SCOPED_TRACE(std::string(NomeDe(tipo)));
    Remessa r;
    r.Titulo().OcorrenciaOriginal.Tipo = tipo;
    EXPECT_EQ(r.Linhas()[1], Trocar(Detalhe(), 109, codigo));
  }
}

TEST(SantanderRemessa400, CodigosDeMovimentoNosDoisLayouts) {
  for (TLayoutRemessa layout : {c400, c240}) {
    for (int codigo : {2, 4, 5, 6, 7, 8, 9, 10, 11, 18, 31, 47, 48, 49, 98}) {
      SCOPED_TRACE(std::string(NomeDe(layout)) + " " + std::to_string(codigo));
      const TTipoOcorrencia tipo = santander.CodOcorrenciaToTipoRemessa(layout, codigo);
      EXPECT_NE(tipo, toRemessaRegistrar);
      const bool so240 = codigo == 10 || codigo == 11 || codigo == 31;
      EXPECT_EQ(santander.TipoOcorrenciaToCodRemessa(layout, tipo),
                layout == c400 && so240 ? "01" : ZeroFillNumber(codigo, 2));
    }
    EXPECT_EQ(santander.CodOcorrenciaToTipoRemessa(layout, 1), toRemessaRegistrar);
    EXPECT_EQ(santander.CodOcorrenciaToTipoRemessa(layout, 3), toRemessaRegistrar);
  }
}

// Exact abbreviations; anything else is written as typed, cut to two and
// aligned right.
TEST(SantanderRemessa400, Especie) {
  const std::pair<const char*, const char*> casos[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"RC", "05"}, {"DS", "06"}, {"LC", "07"}, {"BDP", "08"},
      {"BCC", "19"}, {" DM ", "01"}, {"dm", "DM"}, {"X", " X"}, {"XYZ", "XY"}, {"", "  "},
  };
  for (const auto& [especie, campo] : casos) {
    SCOPED_TRACE(especie);
    Remessa r;
    r.Titulo().EspecieDoc = especie;
    EXPECT_EQ(r.Linhas()[1], Trocar(Detalhe(), 148, campo));
  }
}

TEST(SantanderRemessa400, TipoDoSacado) {
  const std::pair<TPessoa, const char*> casos[] = {
      {pFisica, "01"}, {pJuridica, "02"}, {pOutras, "99"}, {pNenhum, "00"}};
  for (const auto& [pessoa, codigo] : casos) {
    SCOPED_TRACE(std::string(NomeDe(pessoa)));
    Remessa r;
    r.Titulo().Sacado.Pessoa = pessoa;
    EXPECT_EQ(r.Linhas()[1], Trocar(Detalhe(), 219, codigo));
  }
}

// Days to protest at 392-393, and instruction 06 where none says so yet.
TEST(SantanderRemessa400, DiasDeProtesto) {
  const struct {
    const char* nome;
    const char* i1;
    const char* i2;
    int dias;
    const char* instrucoes;  // 157-160
    const char* campoDias;
  } casos[] = {
      {"0 e 0: o 06 vai na segunda", "0", "0", 10, "0006", "10"},
      {"sem instruções: o 06 vai na primeira", "", "", 5, "0600", "05"},
      {"06 já pedido", "07", " 06", 30, "0706", "30"},
      {"sem protesto", "02", "", 0, "0200", "00"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Remessa r;
    TTitulo& t = r.Titulo();
    t.Instrucao1 = c.i1;
    t.Instrucao2 = c.i2;
    if (c.dias > 0) t.DataProtesto = t.Vencimento + c.dias;
    EXPECT_EQ(r.Linhas()[1], Trocar(Trocar(Detalhe(), 157, c.instrucoes), 392, c.campoDias));
  }
}

// A protest date on or before the due date asks for none.
TEST(SantanderRemessa400, ProtestoAteOVencimento_SemDias) {
  Remessa r;
  TTitulo& t = r.Titulo();
  t.DataProtesto = t.Vencimento;
  EXPECT_EQ(r.Linhas()[1], Detalhe());
}

// Cutting 100 days to their first two digits would ask the bank to protest
// after 10: such a título is refused before any of its records is written.
TEST(SantanderRemessa400, ProtestoDeCemDias_Recusado) {
  Remessa r;
  TTitulo& t = r.Titulo();
  t.DataProtesto = t.Vencimento + 100;
  r.Normalizar();
  std::ostringstream saida;
  EXPECT_EQ(MensagemDe([&] { r.b.GerarRemessaStream(7, saida); }),
            "Valor 100 não cabe no campo Dias de Protesto (2 posições)");
  EXPECT_EQ(saida.str(), kHeader + "\r\n");
}

// A fine of 100% does not fit the four positions of its percentage.
TEST(SantanderRemessa400, MultaQueNaoCabe_Recusada) {
  Remessa r;
  r.Titulo().PercentualMulta = D("100");
  EXPECT_EQ(MensagemDe([&] { r.Linhas(); }), "Valor 10000 não cabe no campo PercentualMulta (4 posições)");
}

// The second message record only when lines 4 to 6 say something.
TEST(SantanderRemessa400, RegistrosDeMensagem) {
  const struct {
    const char* nome;
    std::vector<std::string> mensagem;
    size_t registros;
  } casos[] = {
      {"sem mensagem", {}, 1},
      {"três linhas", {"a", "b", "c"}, 1},
      {"quarta linha vazia", {"a", "b", "c", ""}, 1},
      {"sexta linha", {"", "", "", "", "", "f"}, 2},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Remessa r;
    r.Titulo().Mensagem = c.mensagem;
    EXPECT_EQ(r.Linhas().size(), 3 + c.registros);
  }
  Remessa r;
  r.Titulo().Mensagem = {"", "", "", "", "", "f"};
  EXPECT_EQ(r.Linhas()[3], Mensagem("000004", "", "", "F"));
}

// A beneficiary without account digit: the detail leaves a blank, the
// message record a zero. (The file refuses such a beneficiary, so the
// records are asked of the bank's writer itself.)
TEST(SantanderRemessa400, ContaSemDigito) {
  Remessa r;
  r.Titulo();
  r.b.Cedente.ContaDigito = "";
  r.Normalizar();
  std::ostringstream bytes;
  TSaidaRemessa saida(bytes);
  TFonteLista titulos(r.b.ListadeBoletos);
  santander.GerarRemessa(TArquivoRemessa{santander, r.b.Cedente, titulos, 7, c400, kHoje, {}}, saida);
  EXPECT_EQ(bytes.str(), kHeader + "\r\n" + Trocar(Detalhe(), 385, " ") + "\r\n" +
                             Trocar(Mensagem("000003"), 385, "0") + "\r\n" +
                             Trailer("000004", "0000000123456", "000004") + "\r\n");
}

// The trailer sums the títulos of its own file: the header starts again.
TEST(SantanderRemessa400, TotalPorArquivo) {
  Remessa r;
  r.Titulo("3", 123456);
  r.Titulo("4", 100).Mensagem = {"", "", "", "x"};
  const auto primeiro = r.Linhas();
  ASSERT_EQ(primeiro.size(), 7u);
  EXPECT_EQ(primeiro[6], Trailer("000007", "0000000123556", "000007"));
  EXPECT_EQ(r.Linhas(), primeiro);
}

// The bank's CNAB 240 remittance is not written: no file of frames
// around nothing.
TEST(SantanderRemessa400, Cnab240_Recusado) {
  Remessa r;
  r.Titulo();
  r.b.LayoutRemessa = c240;
  std::ostringstream saida;
  EXPECT_EQ(MensagemDe([&] { r.b.GerarRemessaStream(7, saida); }),
            "BANCO SANTANDER: a remessa é gerada somente no layout CNAB 400.");
  EXPECT_EQ(saida.str(), "");
}

}  // namespace
