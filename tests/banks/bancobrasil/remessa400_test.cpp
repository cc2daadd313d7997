#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "boleto.h"
#include "codigo_barras.h"
#include "engine/apoio.h"
#include "erro.h"
#include "linha_posicional.h"
#include "remessa.h"

namespace {

namespace fs = std::filesystem;

const TDateTime kHoje = EncodeDate(2026, 12, 13);

// The beneficiary and the títulos are filled in by the test, then given the
// bank's widths before the file is written, as the program and the tool do.
struct Remessa {
  TBoleto b;
  explicit Remessa(const std::string& convenio = "1234567") {
    b.TipoCobranca = cobBancoDoBrasil;
    b.Agora = [] { return kHoje; };
    b.LayoutRemessa = c400;
    TCedente& c = b.Cedente;
    c.Nome = "Velbor Comercio Ltda";
    c.CNPJCPF = "07412553000109";
    c.Agencia = "1606";
    c.AgenciaDigito = "3";
    c.Conta = "6809350";
    c.ContaDigito = "1";
    c.Convenio = convenio;
  }
  void Normalizar() {
    b.Cedente = b.Banco().NormalizarCedente(b.Cedente);
    for (TTitulo& t : b.ListadeBoletos) b.Banco().NormalizarTitulo(b.Cedente, t);
  }
  // A registration for an individual payer, without fine, interest or protest.
  TTitulo& Titulo(const std::string& nossoNumero = "301") {
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = "17";
    t.NossoNumero = nossoNumero;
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

std::string Header(const std::string& pos41, const std::string& pos130) {
  return LinhaPosicional(400, {{1, "01REMESSA01"}, {12, "COBRANCA"}, {27, "1606"}, {31, "3"}, {32, "06809350"},
                               {40, "1"}, {41, pos41}, {47, "VELBOR COMERCIO LTDA"}, {77, "001"},
                               {80, "BANCO DO BRASIL"}, {95, "131226"}, {101, "0000007"}, {130, pos130},
                               {395, "000001"}});
}

// The registration of Remessa::Titulo at a seven-digit convênio (type 7).
std::string DetalheTipo7(const std::string& comando, const std::string& seq) {
  return LinhaPosicional(400, {{1, "702074125530001091606306809350"},
                               {31, "1"}, {32, "1234567"}, {64, "12345670000000301"}, {81, "0000"},
                               {92, "000"}, {95, "0000000"}, {107, "17"}, {109, comando}, {111, "100301/1"},
                               {121, "150127"}, {127, "0000000138619"}, {140, "0010000"}, {148, "01N131226"},
                               {157, "0000"}, {161, "0000000000000"}, {174, "000000"}, {180, "0000000000000"},
                               {193, "0000000000000"}, {206, "0000000000000"}, {219, "0100052998224725"},
                               {235, "JOSE DA CONCEICAO"}, {275, "RUA DAS FLORES, 12, "}, {315, "CENTRO"},
                               {327, "74000100"}, {335, "GOIANIA"}, {350, "GO"}, {395, seq}});
}

std::string MultaSemMulta(const std::string& seq) {
  return LinhaPosicional(400, {{1, "5999000000000000000000"}, {395, seq}});
}

std::string Trailer(const std::string& seq) { return LinhaPosicional(400, {{1, "9"}, {395, seq}}); }

TEST(BancoBrasilRemessa400, RegistroConvenioDe7) {
  Remessa r;
  r.Titulo();
  EXPECT_EQ(r.Linhas(), (std::vector<std::string>{Header("000000", "1234567"), DetalheTipo7("01", "000002"),
                                                  MultaSemMulta("000003"), Trailer("000004")}));
}

TEST(BancoBrasilRemessa400, HeaderConvenioDe6) {
  Remessa r("123456");
  r.Titulo("12");
  EXPECT_EQ(r.Linhas().front(), Header("123456", ""));
}

// A four-digit convênio: type 1 with the check digit, guarantor, interest,
// discount, rebate, protest in calendar days and a fine with a deadline.
TEST(BancoBrasilRemessa400, DetalheTipo1Completo) {
  Remessa r("1234");
  r.b.Cedente.Modalidade = "019";
  TTitulo& t = r.Titulo("12");
  t.SeuNumero = "SEU-1";
  t.EspecieDoc = "NP";
  t.Aceite = atSim;
  t.ValorMoraJuros = Dinheiro::DeCentavos(33);
  t.ValorDesconto = Dinheiro::DeCentavos(1000);
  t.DataDesconto = EncodeDate(2027, 1, 10);
  t.ValorAbatimento = Dinheiro::DeCentavos(500);
  t.TipoDiasProtesto = diCorridos;
  t.DiasDeProtesto = 10;
  t.PercentualMulta = Dinheiro::DeCentavos(200);
  t.DataMulta = EncodeDate(2027, 1, 16);
  t.DataLimitePagto = EncodeDate(2027, 2, 14);
  t.Sacado.SacadoAvalista->Pessoa = pJuridica;
  t.Sacado.SacadoAvalista->NomeAvalista = "Garantidora Exemplo Sociedade Anonima";
  t.Sacado.SacadoAvalista->CNPJCPF = "11222333000181";
  const auto linhas = r.Linhas();
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(linhas[0], Header("001234", ""));
  EXPECT_EQ(linhas[1],
            LinhaPosicional(400, {{1, "102074125530001091606306809350"}, {31, "1"}, {32, "001234"},
                                  {38, "SEU-1"}, {63, "12340000012"}, {74, "7"}, {75, "0000"}, {82, "A"},
                                  {86, "019"}, {89, "0000000000000"}, {107, "17"}, {109, "01"},
                                  {111, "100301/1"}, {121, "150127"}, {127, "0000000138619"}, {140, "0010000"},
                                  {148, "02A131226"}, {157, "0006"}, {161, "0000000000033"}, {174, "100127"},
                                  {180, "0000000001000"}, {193, "0000000000000"}, {206, "0000000000500"},
                                  {219, "0100052998224725"}, {235, "JOSE DA CONCEICAO"},
                                  {275, "RUA DAS FLORES, 12, "}, {315, "CENTRO"}, {327, "74000100"},
                                  {335, "GOIANIA"}, {350, "GO"}, {352, "GARANTIDORA EXEMPLO S CNPJ11222333000181"},
                                  {392, "10"}, {395, "000002"}}));
  EXPECT_EQ(linhas[2], LinhaPosicional(400, {{1, "5992160127000000000200030"}, {395, "000003"}}));
  EXPECT_EQ(linhas[3], Trailer("000004"));
}

// Carteiras the bank numbers: no number of ours, no digit; collection kind
// from the beneficiary's characteristic for carteiras 11 and 17.
TEST(BancoBrasilRemessa400, CarteiraNumeradaPeloBanco) {
  Remessa r("1234");
  r.b.Cedente.CaracTitulo = tcDescontada;
  TTitulo& t = r.Titulo("12");
  t.Carteira = "11";
  const std::string detalhe = r.Linhas()[1];
  EXPECT_EQ(detalhe.substr(62, 12), "00000000000 ");
  EXPECT_EQ(detalhe.substr(101, 7), "04DSC11");
}

// Every command code; only a registration is followed by the fine record.
TEST(BancoBrasilRemessa400, Comandos) {
  const std::pair<TTipoOcorrencia, const char*> casos[] = {
      {toRemessaRegistrar, "01"},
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
      {toRemessaSustarProtesto, "01"},
  };
  for (const auto& [tipo, codigo] : casos) {
    SCOPED_TRACE(std::string(NomeDe(tipo)));
    Remessa r;
    r.Titulo().OcorrenciaOriginal.Tipo = tipo;
    std::string esperado = DetalheTipo7(codigo, "000002");
    const std::string c = codigo;
    if (c == "02") esperado.replace(391, 2, "00");  // a write-off asks no protest days
    if (c == "39") esperado.replace(173, 6, "   000");
    std::vector<std::string> linhas{Header("000000", "1234567"), esperado};
    if (c == "01") linhas.push_back(MultaSemMulta("000003"));
    linhas.push_back(Trailer(c == "01" ? "000004" : "000003"));
    EXPECT_EQ(r.Linhas(), linhas);
  }
}

// A título is a plain value: the same fields filled in any order give the
// same numbers and the same records. The bank's widths and the protest
// worked out from the days are applied once everything is set, so neither
// the nosso número before its carteira nor the days before the due date
// change anything.
TEST(BancoBrasilRemessa400, OrdemDoPreenchimento_NaoImporta) {
  using Passo = void (*)(TTitulo&);
  std::vector<Passo> passos = {
      [](TTitulo& t) { t.Carteira = "17"; },
      [](TTitulo& t) { t.NossoNumero = "301"; },
      [](TTitulo& t) { t.Vencimento = EncodeDate(2027, 1, 15); },
      [](TTitulo& t) { t.ValorDocumento = Dinheiro::DeCentavos(138619); },
      [](TTitulo& t) { t.DiasDeProtesto = 3; },
      [](TTitulo& t) { t.TipoDiasProtesto = diUteis; },
  };
  std::string detalhe = DetalheTipo7("01", "000002");
  detalhe.replace(156, 4, "0300");
  const std::vector<std::string> esperado{Header("000000", "1234567"), detalhe, MultaSemMulta("000003"),
                                          Trailer("000004")};
  const std::string barras = "00191169200001386190000001234567000000030117";
  std::sort(passos.begin(), passos.end());
  int ordens = 0;
  do {
    Remessa r;
    TTitulo& t = r.Titulo("");
    t.Carteira.clear();
    t.Vencimento = TDateTime();
    t.ValorDocumento = Dinheiro();
    for (Passo p : passos) p(t);
    ASSERT_EQ(r.Linhas(), esperado) << "ordem " << ordens;
    ASSERT_EQ(MontarCodigoBarras(r.b.Banco(), r.b.Cedente, r.b.ListadeBoletos[0]), barras) << "ordem " << ordens;
    ++ordens;
  } while (std::next_permutation(passos.begin(), passos.end()));
  EXPECT_EQ(ordens, 720);
}

struct CasoInstrucao {
  const char* nome;
  const char* i1;
  const char* i2;
  int diasProtesto;
  TTipoDiasIntrucao tipo;
  const char* campo;  // positions 157-160
  const char* dias;   // positions 392-393
};

// Protest by days is either an instruction of its own (03-05 working days)
// or instruction 06 with the days at 392-393.
const CasoInstrucao kInstrucoes[] = {
    {"00 e 00 limpam", "00", "00", 0, diCorridos, "0000", "  "},
    {"protesto em 10 dias corridos", "", "", 10, diCorridos, "0006", "10"},
    {"protesto em 3 dias úteis", "", "", 3, diUteis, "0300", "  "},
    {"instrução de dias (10) tira o 06", "10", "", 10, diCorridos, "1000", "  "},
    {"instrução 07 e protesto de 10 dias", "07", "", 10, diCorridos, "0706", "10"},
};

TEST(BancoBrasilRemessa400, Instrucoes) {
  for (const auto& c : kInstrucoes) {
    SCOPED_TRACE(c.nome);
    Remessa r;
    TTitulo& t = r.Titulo();
    t.Instrucao1 = c.i1;
    t.Instrucao2 = c.i2;
    t.TipoDiasProtesto = c.tipo;
    t.DiasDeProtesto = c.diasProtesto;
    std::string esperado = DetalheTipo7("01", "000002");
    esperado.replace(156, 4, c.campo);
    esperado.replace(391, 2, c.dias);
    EXPECT_EQ(r.Linhas()[1], esperado);
  }
}

// The program always sends "0" and "0": that is no instruction, not two
// equal ones.
TEST(BancoBrasilRemessa400, InstrucoesZero_NaoSaoIguais) {
  Remessa r;
  r.Titulo();
  EXPECT_EQ(r.Linhas()[1], DetalheTipo7("01", "000002"));
}

TEST(BancoBrasilRemessa400, InstrucoesIguais_Recusadas) {
  Remessa r;
  TTitulo& t = r.Titulo();
  t.Instrucao1 = "07";
  t.Instrucao2 = " 07 ";
  EXPECT_EQ(MensagemDe([&] { r.Linhas(); }), "A Instrução1 não pode ser igual a Instrução2.");
}

// Listing at a credit bureau ("88") adds its own record after the fine's.
TEST(BancoBrasilRemessa400, Negativacao) {
  Remessa r;
  TTitulo& t = r.Titulo();
  t.Instrucao1 = "88";
  t.Extras->OrgaoNegativador = "1";
  t.DiasDeProtesto = 5;
  const auto linhas = r.Linhas();
  ASSERT_EQ(linhas.size(), 5u);
  std::string esperado = DetalheTipo7("01", "000002");
  esperado.replace(156, 4, "8800");
  esperado.replace(391, 2, "05");
  EXPECT_EQ(linhas[1], esperado);
  EXPECT_EQ(linhas[3], LinhaPosicional(400, {{1, "50801"}}));
  EXPECT_EQ(linhas[4], Trailer("000005"));
}

TEST(BancoBrasilRemessa400, DescontoSemData) {
  Remessa r;
  TTitulo& t = r.Titulo();
  t.ValorDesconto = Dinheiro::DeCentavos(100);
  EXPECT_EQ(r.Linhas()[1].substr(173, 19), "7777770000000000100");
}

// A line break or tab inside a field would split the record.
TEST(BancoBrasilRemessa400, QuebraDeLinhaNoCampo_ViraBranco) {
  Remessa r;
  TTitulo& t = r.Titulo();
  t.Sacado.NomeSacado = "Jose\r\nda\tConceicao";
  const auto linhas = r.Linhas();
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(linhas[1].substr(234, 37), "JOSE  DA CONCEICAO                   ");
}

// Accents are folded to capitals where they stand, in the header and in
// the detail alike; nothing moves.
TEST(BancoBrasilRemessa400, Acentos) {
  Remessa r;
  r.b.Cedente.Nome = "Peças São João";
  r.Titulo().Sacado.NomeSacado = "José da Conceição";
  const auto linhas = r.Linhas();
  ASSERT_EQ(linhas.size(), 4u);
  std::string header = Header("000000", "1234567");
  header.replace(46, 20, "PECAS SAO JOAO      ");
  EXPECT_EQ(linhas[0], header);
  EXPECT_EQ(linhas[1], DetalheTipo7("01", "000002"));
}

class BancoBrasilArquivoRemessa : public ::testing::Test {
 protected:
  fs::path pasta = fs::temp_directory_path() / ("remessa_bb_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::remove_all(pasta); }
  void TearDown() override { fs::remove_all(pasta); }
  static std::string Ler(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

// The folder is made, the name is the day's next free one, and the file is
// exactly the records with CR LF after each.
TEST_F(BancoBrasilArquivoRemessa, GravaComNomeDoDia) {
  Remessa r;
  r.Titulo();
  r.b.DirArqRemessa = (pasta / "Arquivo de remessa" / "BANCO DO BRASIL S.A.").string();
  r.Normalizar();
  const std::string primeiro = r.b.GerarRemessa(7);
  EXPECT_EQ(primeiro, (fs::path(r.b.DirArqRemessa) / "cb131201.rem").string());
  EXPECT_EQ(Ler(primeiro), Header("000000", "1234567") + "\r\n" + DetalheTipo7("01", "000002") + "\r\n" +
                               MultaSemMulta("000003") + "\r\n" + Trailer("000004") + "\r\n");
  EXPECT_EQ(CalcularNomeArquivoRemessa(r.b.DirArqRemessa, kHoje), (fs::path(r.b.DirArqRemessa) / "cb131202.rem").string());
  r.b.NomeArqRemessa = "minha.rem";
  EXPECT_EQ(r.b.GerarRemessa(8), (fs::path(r.b.DirArqRemessa) / "minha.rem").string());
}

// A refusal leaves no file, no temporary file and no used name behind.
TEST_F(BancoBrasilArquivoRemessa, RecusaNaoDeixaArquivo) {
  Remessa r;
  r.Titulo();
  r.Titulo("302").ValorDocumento = Dinheiro::DeInteiro(100000000000);
  r.b.DirArqRemessa = pasta.string();
  r.Normalizar();
  try {
    r.b.GerarRemessa(7);
    ADD_FAILURE();
  } catch (const EBoleto& e) {
    EXPECT_STREQ(e.what(), "Valor 10000000000000 não cabe no campo ValorDocumento (13 posições)");
  }
  EXPECT_TRUE(fs::is_empty(pasta));
  EXPECT_EQ(CalcularNomeArquivoRemessa(pasta.string(), kHoje), (pasta / "cb131201.rem").string());
}

TEST_F(BancoBrasilArquivoRemessa, Recusas) {
  {
    Remessa r;
    r.b.DirArqRemessa = pasta.string();
    EXPECT_THROW(
        {
          try {
            r.b.GerarRemessa(1);
          } catch (const EBoleto& e) {
            EXPECT_STREQ(e.what(), "Lista de Boletos está vazia");
            throw;
          }
        },
        EBoleto);
  }
  {
    Remessa r;
    r.Titulo();
    r.b.Cedente.ContaDigito = "";
    r.b.DirArqRemessa = pasta.string();
    r.Normalizar();
    try {
      r.b.GerarRemessa(1);
      ADD_FAILURE();
    } catch (const EBoleto& e) {
      EXPECT_STREQ(e.what(), "Dígito da conta não informado");
    }
  }
  {
    // A folder that cannot be made: a file stands in its way.
    fs::create_directories(pasta);
    std::ofstream(pasta / "arquivo") << "x";
    Remessa r;
    r.Titulo();
    r.b.DirArqRemessa = (pasta / "arquivo" / "sub").string();
    r.Normalizar();
    try {
      r.b.GerarRemessa(1);
      ADD_FAILURE();
    } catch (const EBoleto& e) {
      EXPECT_EQ(std::string(e.what()), "Diretório inválido:\r\n" + r.b.DirArqRemessa);
    }
  }
  {
    // A name set by the caller stays in the folder, for the stream too
    // (whoever writes its bytes uses the path it returns).
    Remessa r;
    r.Titulo();
    r.b.DirArqRemessa = (pasta / "remessas").string();
    r.b.NomeArqRemessa = "../fora.rem";
    r.Normalizar();
    std::ostringstream saida;
    try {
      r.b.GerarRemessaStream(1, saida);
      ADD_FAILURE();
    } catch (const EBoleto& e) {
      EXPECT_STREQ(e.what(), "NomeArqRemessa inválido: \"../fora.rem\" (dê só o nome do arquivo, sem pasta)");
    }
    EXPECT_EQ(saida.str(), "");
  }
}

// The sequence has room for 99 files a day; the 100th is refused rather
// than given a name the bank does not expect.
TEST_F(BancoBrasilArquivoRemessa, NoventaENoveArquivosPorDia) {
  fs::create_directories(pasta);
  for (int n = 1; n <= 99; ++n) std::ofstream(pasta / ("cb1312" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".rem"));
  EXPECT_EQ(MensagemDe([&] { CalcularNomeArquivoRemessa(pasta.string(), kHoje); }),
            "Não há nome livre para o arquivo de remessa: os 99 nomes de 13/12 já existem em " + pasta.string());
}

}  // namespace
