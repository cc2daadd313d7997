// Runs the boleto tool as a separate process, as scripts and the program do.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Resultado {
  int status = -1;
  std::string saida, erro;
};

std::string Ler(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

Resultado Executar(const std::string& args, const std::string& entrada) {
  std::string modelo = (std::filesystem::temp_directory_path() / "boleto_cli_XXXXXX").string();
  std::string dir = mkdtemp(modelo.data());
  std::ofstream(dir + "/in") << entrada;
  std::string cmd = std::string("'") + BOLETO_EXE + "' " + args + " <'" + dir + "/in' >'" + dir + "/out' 2>'" +
                    dir + "/err'";
  Resultado r;
  int s = std::system(cmd.c_str());
  r.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  r.saida = Ler(dir + "/out");
  r.erro = Ler(dir + "/err");
  std::system(("rm -rf '" + dir + "'").c_str());
  return r;
}

const char* kCedente = R"("Cedente": {"Nome": "Cedente", "Agencia": "1234", "AgenciaDigito": "5",
  "Conta": "123456", "ContaDigito": "6", "Convenio": "1234567", "CNPJCPF": "11.222.333/0001-81"})";

std::string Documento(const std::string& titulos) {
  return std::string(R"({"TipoCobranca": "cobBancoDoBrasil", )") + kCedente + R"(, "Titulos": [)" + titulos + "]}";
}

TEST(BoletoTitulos, ExemploDoRepositorio) {
  Resultado r = Executar("titulos", Ler(std::string(EXEMPLOS_DIR) + "/titulos-bancobrasil.json"));
  ASSERT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(r.erro, "");
  EXPECT_EQ(r.saida, R"({
  "Titulos": [
    {
      "NossoNumero": "9401448",
      "CampoNossoNumero": "05009401448-1",
      "DigitoNossoNumero": "1",
      "CampoCodigoCedente": "1606-3/6809350-1",
      "CampoCarteira": "31",
      "CodigoBarras": "00193373700000001000500940144816060680935031",
      "LinhaDigitavel": "00190.50095 40144.816069 06809.350314 3 37370000000100"
    },
    {
      "NossoNumero": "0000012",
      "CampoNossoNumero": "05000000012-0",
      "DigitoNossoNumero": "0",
      "CampoCodigoCedente": "1606-3/6809350-1",
      "CampoCarteira": "17",
      "CodigoBarras": "00192167700001530750500000001216060680935017",
      "LinhaDigitavel": "00190.50004 00001.216068 06809.350173 2 16770000153075"
    }
  ]
}
)");
}

// The order of keys in the document does not matter: Carteira is always set
// before NossoNumero.
TEST(BoletoTitulos, OrdemFixaDosSetters) {
  Resultado r = Executar("titulos", Documento(R"({"NossoNumero": "1", "ValorDocumento": "1.00",
      "Vencimento": "2026-12-31", "Carteira": "17"})"));
  ASSERT_EQ(r.status, 0) << r.erro;
  EXPECT_NE(r.saida.find(R"("CodigoBarras": "00196167700000001000000001234567000000000117")"), std::string::npos)
      << r.saida;
}

TEST(BoletoTitulos, Recusas) {
  struct Caso {
    const char* nome;
    std::string documento;
    const char* mensagem;
  } casos[] = {
      {"JSON malformado", "{\"TipoCobranca\": ", ""},
      {"chave desconhecida no topo", R"({"TipoCobranca": "cobBancoDoBrasil", "Banco": 1})",
       "Chave desconhecida: Banco\n"},
      {"chave desconhecida no título", Documento(R"({"Carteira": "17"}, {"Cartera": "17"})"),
       "Chave desconhecida: Titulos[1].Cartera\n"},
      {"membro inexistente", R"({"TipoCobranca": "cobBancoDoBrazil"})",
       "TipoCobranca: \"cobBancoDoBrazil\" não é membro de TTipoCobranca\n"},
      {"setter recusa, com o índice do título",
       Documento(R"({"Carteira": "17", "NossoNumero": "1"}, {"Carteira": "11", "NossoNumero": "12345678901"})"),
       "Titulos[1]: Tamanho Máximo do Nosso Número é: 10\n"},
      {"CNPJ inválido do cedente", R"({"TipoCobranca": "cobBancoDoBrasil", "Cedente": {"CNPJCPF": "11222333000180"}})",
       "CNPJ inválido.\n"},
      {"data inválida", Documento(R"({"Vencimento": "2026-02-30"})"),
       "Titulos[0].Vencimento: data inválida (use \"AAAA-MM-DD\")\n"},
      {"dinheiro como número binário", Documento(R"({"ValorDocumento": 10.5})"),
       "Titulos[0].ValorDocumento: esperado valor decimal em texto, como \"1234.56\"\n"},
      {"código de barras impossível", Documento(R"({"Carteira": "17", "NossoNumero": "1",
          "ValorDocumento": "100000000.00"})"),
       "Titulos[0]: Valor 10000000000 não cabe no campo Valor do Documento (10 posições)\n"},
      {"texto fora de UTF-8", "{\"TipoCobranca\": \"cob\xff\"}", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Resultado r = Executar("titulos", c.documento);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    if (*c.mensagem) EXPECT_EQ(r.erro, c.mensagem);
    else EXPECT_EQ(r.erro.rfind("JSON inválido: ", 0), 0u) << r.erro;
  }
}

TEST(BoletoTitulos, UsoErrado) {
  for (const char* args : {"", "desconhecido", "titulos extra"}) {
    SCOPED_TRACE(args);
    Resultado r = Executar(args, "{}");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    EXPECT_NE(r.erro, "");
  }
}

}  // namespace
