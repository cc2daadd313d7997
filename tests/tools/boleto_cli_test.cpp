// Runs the boleto tool as a separate process, as scripts and the program do.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "boleto_executado.h"
#include "linha_posicional.h"
#include "registro_bancos.h"

namespace {

// A JSON member rather than an object, so that Documento can splice it between the other top-level
// keys. The tool accepts this CNPJ in the runs below, while the refusal case with
// "11222333000180", which differs only in the last digit, is rejected.
const char* kCedente = R"("Cedente": {"Nome": "Cedente", "Agencia": "1234", "AgenciaDigito": "5",
  "Conta": "123456", "ContaDigito": "6", "Convenio": "1234567", "CNPJCPF": "11.222.333/0001-81"})";

// Wraps the given títulos text, which is comma-separated objects without brackets, into a Banco do
// Brasil document. For example, Documento(R"({"Carteira": "17"})") gives {"TipoCobranca":
// "cobBancoDoBrasil", "Cedente": {...}, "Titulos": [{"Carteira": "17"}]}, and an empty text gives
// "Titulos": [].
std::string Documento(const std::string& titulos) {
  return std::string(R"({"TipoCobranca": "cobBancoDoBrasil", )") + kCedente + R"(, "Titulos": [)" + titulos + "]}";
}

// The whole answer is compared byte for byte, including the two-space indent, the key order and
// the final newline, so any change to the layout of the `titulos` answer shows up here first.
TEST(BoletoTitulos, ExemploDoRepositorio) {
  // Exemplo gives the JSON text of a bank's example document, passed here as the tool's input.
  Resultado r = Executar("titulos", Exemplo("bancobrasil"));
  // ASSERT rather than EXPECT, so that a failed run stops before the output comparison and prints
  // stderr instead.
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
  // Carteira comes last in this text. Banco do Brasil refuses a Nosso Número read before its
  // carteira (see the retorno refusals below), so a status of 0 shows that the tool applies the
  // fields in its own order, not the document's.
  Resultado r = Executar("titulos", Documento(R"({"NossoNumero": "1", "ValorDocumento": "1.00",
      "Vencimento": "2026-12-31", "Carteira": "17"})"));
  ASSERT_EQ(r.status, 0) << r.erro;
  // Only the barcode is checked, as a substring of the output; when it is absent, find returns
  // npos and the whole output is printed.
  EXPECT_NE(r.saida.find(R"("CodigoBarras": "00196167700000001000000001234567000000000117")"), std::string::npos)
      << r.saida;
}

// For each bad document: its name, the input and the exact stderr. An empty message stands for the
// cases that the JSON parser itself rejects; for those, only the "JSON inválido: " prefix is
// pinned, because the parser's own wording follows it.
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
  // Every case runs even when an earlier one fails, because EXPECT does not stop the loop.
  for (const auto& c : casos) {
    // SCOPED_TRACE adds the case name to every failure reported inside this iteration.
    SCOPED_TRACE(c.nome);
    Resultado r = Executar("titulos", c.documento);
    // Each refusal exits with 2 and leaves stdout empty, so a caller can rely on the status alone.
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    // `*c.mensagem` is false only for the empty string. rfind(prefix, 0) == 0 is a starts-with
    // test, because the search begins at position 0.
    if (*c.mensagem) EXPECT_EQ(r.erro, c.mensagem);
    else EXPECT_EQ(r.erro.rfind("JSON inválido: ", 0), 0u) << r.erro;
  }
}

TEST(BoletoTitulos, UsoErrado) {
  // These are the command lines after the tool's name: no subcommand, an unknown one, and a valid
  // one with an extra argument.
  for (const char* args : {"", "desconhecido", "titulos extra"}) {
    SCOPED_TRACE(args);
    Resultado r = Executar(args, "{}");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    // Only a non-empty stderr is required; the usage text itself is not fixed here.
    EXPECT_NE(r.erro, "");
  }
}

// Two títulos for one remittance. The first is a registration with a payer; the second carries the
// write-off command. Both set Instrucao1 and Instrucao2 to "0", which InstrucoesIguais rewrites.
const char* kDocRemessa = R"({"TipoCobranca": "cobBancoDoBrasil", "LayoutRemessa": "c400", "NumeroRemessa": 7,
  "DataArquivo": "2026-12-13",
  "Cedente": {"Nome": "Velbor Comercio Ltda", "CNPJCPF": "07412553000109", "Agencia": "1606", "AgenciaDigito": "3",
              "Conta": "6809350", "ContaDigito": "1", "Convenio": "1234567", "CodigoCedente": "6809350"},
  "Titulos": [
    {"Carteira": "17", "NossoNumero": "0000301", "Vencimento": "2027-01-15", "ValorDocumento": "1386.19",
     "NumeroDocumento": "100301/1", "DataDocumento": "2026-12-13", "Instrucao1": "0", "Instrucao2": "0",
     "Sacado": {"Pessoa": "pFisica", "NomeSacado": "Jose da Conceicao", "CNPJCPF": "52998224725",
                "Logradouro": "Rua das Flores", "Numero": "12", "Bairro": "Centro", "Cidade": "Goiania",
                "UF": "GO", "CEP": "74000-100"}},
    {"Carteira": "17", "NossoNumero": "0000302", "Vencimento": "2027-01-20", "ValorDocumento": "50.00",
     "OcorrenciaOriginal": "toRemessaBaixar", "Instrucao1": "0", "Instrucao2": "0",
     "Sacado": {"Pessoa": "pJuridica", "NomeSacado": "Oficina Modelo Ltda", "CNPJCPF": "11222333000181"}}]})";

TEST(BoletoRemessa, GravaEImprimeOCaminho) {
  // PastaTemporaria only gives a path. The folder is made by the tool, which is why its
  // permissions are checked below.
  const auto pasta = PastaTemporaria("remessa");
  // The path is wrapped in single quotes, as every path in this file is, so that it stays one
  // argument of the command line.
  Resultado r = Executar("remessa --dir '" + pasta.string() + "'", kDocRemessa);
  ASSERT_EQ(r.status, 0) << r.erro;
  // kDocRemessa has no NomeArqRemessa, so this name is the one the tool chooses.
  const auto arquivo = pasta / "cb131201.rem";
  EXPECT_EQ(r.saida, "{\n  \"Arquivo\": \"" + arquivo.string() + "\"\n}\n");
  const std::string bytes = Ler(arquivo.string());
  // Each record is 400 columns followed by CRLF, so 402 bytes. LinhaPosicional places each text at
  // its 1-based column. The header's fields are pinned one by one instead of as a single string.
  EXPECT_EQ(bytes.substr(0, 402),
            LinhaPosicional(400, {{1, "01REMESSA01"}, {12, "COBRANCA"}, {27, "1606306809350"}, {40, "1000000"},
                                  {47, "VELBOR COMERCIO LTDA"}, {77, "001BANCO DO BRASIL1312260000007"},
                                  {130, "1234567"}, {395, "000001"}}) + "\r\n");
  // Header, registration and its fine record, write-off, trailer.
  EXPECT_EQ(bytes.size(), 5u * 402u);
  // This reads the two bytes at 0-based offset 108 of the fourth record, the write-off, which are
  // columns 109–110.
  EXPECT_EQ(bytes.substr(3 * 402 + 108, 2), "02");
  // The header carries 000001 and the trailer 000005 in columns 395–400, numbering the five
  // records in order.
  EXPECT_EQ(bytes.substr(4 * 402, 402), LinhaPosicional(400, {{1, "9"}, {395, "000005"}}) + "\r\n");
  // Payers' data: the file and the folder the tool made are its owner's alone.
  using std::filesystem::perms;
  // The comparison is an exact equality, so any group or other bit, even a read bit, fails it.
  EXPECT_EQ(std::filesystem::status(arquivo).permissions(), perms::owner_read | perms::owner_write);
  EXPECT_EQ(std::filesystem::status(pasta).permissions(), perms::owner_all);
  std::filesystem::remove_all(pasta);
}

// Makes both instructions of the first título "07". In "\"Instrucao1\": \"0\"", size() - 2 is the
// index of the 0 before the closing quote, and replacing that one character with "07" gives
// "\"Instrucao1\": \"07\"". find only hits the first occurrence, so the second título keeps "0".
std::string InstrucoesIguais() {
  std::string d = kDocRemessa;
  for (const char* chave : {"\"Instrucao1\": \"0\"", "\"Instrucao2\": \"0\""})
    d.replace(d.find(chave), std::string(chave).size(), std::string(chave).replace(std::string(chave).size() - 2, 1, "07"));
  return d;
}

TEST(BoletoRemessa, Recusas) {
  // The test never creates this folder. The final check accepts it either missing or empty.
  const auto pasta = PastaTemporaria("remessa_recusa");
  struct Caso {
    const char* nome;
    std::string args;
    std::string documento;
    const char* mensagem;
  } casos[] = {
      {"sem pasta", "remessa", kDocRemessa, "remessa requer --dir PASTA\n"},
      {"argumento estranho", "remessa --dir x --pasta y", kDocRemessa, "Argumento desconhecido: --pasta\n"},
      {"instruções iguais", "remessa --dir '" + pasta.string() + "'", InstrucoesIguais(),
       "A Instrução1 não pode ser igual a Instrução2.\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Resultado r = Executar(c.args, c.documento);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    // Here the messages are compared exactly, because none of these cases fails in the JSON
    // parser.
    EXPECT_EQ(r.erro, c.mensagem);
  }
  // Even the case whose arguments are valid, and whose document is refused only for its content,
  // leaves nothing in the folder.
  EXPECT_TRUE(!std::filesystem::exists(pasta) || std::filesystem::is_empty(pasta));
  std::filesystem::remove_all(pasta);
}

using JsonDoc = nlohmann::ordered_json;

// A registered bank's example document with what `remessa` needs besides.
JsonDoc DocumentoRemessa(const TBancoRegistrado& b) {
  // ordered_json keeps the example's key order and puts any key it did not already have at the
  // end.
  JsonDoc doc = JsonDoc::parse(Exemplo(b.pasta));
  doc["LayoutRemessa"] = std::string(NomeDe(b.layoutRemessa));
  doc["NumeroRemessa"] = 1;
  // RemessaDe reads cb131201.rem. The kDocRemessa run gets that name with this same DataArquivo,
  // although NumeroRemessa differs.
  doc["DataArquivo"] = "2026-12-13";
  return doc;
}

// The bytes of the remittance the tool writes for `doc`.
std::string RemessaDe(const JsonDoc& doc) {
  // Each call gets its own folder and removes it, so consecutive calls cannot read each other's
  // file.
  const auto pasta = PastaTemporaria("remessa_de");
  Resultado r = Executar("remessa --dir '" + pasta.string() + "'", doc.dump());
  // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in a function
  // returning void.
  EXPECT_EQ(r.status, 0) << r.erro;
  const std::string bytes = Ler((pasta / "cb131201.rem").string());
  std::filesystem::remove_all(pasta);
  return bytes;
}

// The títulos come out the same whether the keys they depend on come
// before them (read as they arrive) or after them (kept until the end).
TEST(BoletoRemessa, OrdemDasChavesDoTopo_MesmaSaida) {
  for (const auto& b : BancosRegistrados()) {
    SCOPED_TRACE(b.pasta);
    const JsonDoc doc = DocumentoRemessa(b);
    // Titulos is inserted first; the other keys follow in their original order, so that dump()
    // writes the títulos before the keys they depend on.
    JsonDoc titulosPrimeiro = JsonDoc::object();
    titulosPrimeiro["Titulos"] = doc["Titulos"];
    for (const auto& [chave, valor] : doc.items())
      if (chave != "Titulos") titulosPrimeiro[chave] = valor;
    // Whole remittances are compared as bytes, so any difference caused by key order fails.
    EXPECT_EQ(RemessaDe(titulosPrimeiro), RemessaDe(doc));
    // With the remittance keys removed, the `titulos` answer for the reordered document must match
    // that for the example as written.
    JsonDoc semExtras = titulosPrimeiro;
    for (const char* chave : {"LayoutRemessa", "NumeroRemessa", "DataArquivo"}) semExtras.erase(chave);
    const Resultado antes = Executar("titulos", semExtras.dump());
    const Resultado depois = Executar("titulos", JsonDoc::parse(Exemplo(b.pasta)).dump());
    EXPECT_EQ(antes.status, 0) << antes.erro;
    EXPECT_EQ(antes.saida, depois.saida);
  }
}

// A refusal of the document found while the file is being written leaves
// neither the file nor the folder made for it.
TEST(BoletoRemessa, RecusaNoMeioDosTitulos_NaoDeixaPasta) {
  // A subfolder that does not exist yet. The tool would have to create it, and every case requires
  // it to be absent afterwards.
  const auto pasta = PastaTemporaria("meio") / "nova";
  JsonDoc doc = JsonDoc::parse(kDocRemessa);
  // The cases are an impossible date in the second título, after a good first one; an unknown key
  // inserted just before the closing brace (dump() without indent ends in that brace, so size() -
  // 1 is its index); and the text cut before the brace and ended with a comma, which is malformed.
  struct Caso {
    const char* nome;
    std::string documento;
    const char* mensagem;
  } casos[] = {
      {"título inválido depois do primeiro",
       [&] {
         JsonDoc d = doc;
         d["Titulos"][1]["Vencimento"] = "2027-02-30";
         return d.dump();
       }(),
       "Titulos[1].Vencimento: data inválida (use \"AAAA-MM-DD\")\n"},
      {"chave desconhecida depois dos títulos", doc.dump().insert(doc.dump().size() - 1, ", \"Banco\": 1"),
       "Chave desconhecida: Banco\n"},
      {"JSON malformado depois dos títulos", doc.dump().substr(0, doc.dump().size() - 1) + ",", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Resultado r = Executar("remessa --dir '" + pasta.string() + "'", c.documento);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    if (*c.mensagem) EXPECT_EQ(r.erro, c.mensagem);
    else EXPECT_EQ(r.erro.rfind("JSON inválido: ", 0), 0u) << r.erro;
    // This is stricter than the emptiness checks elsewhere: not even an empty folder may remain.
    EXPECT_FALSE(std::filesystem::exists(pasta));
  }
  // parent_path is the folder PastaTemporaria named. Removing it also clears anything a failing
  // case left.
  std::filesystem::remove_all(pasta.parent_path());
}

// What a bank's validator accepts in a remittance line.
bool Aceito(unsigned char c) {
  // Uppercase ASCII, digits, the space and nine symbols. The byte is taken as unsigned, so the
  // bytes of UTF-8 accents, all 0x80 or above, fall outside every range. A string_view built from
  // a literal excludes its terminator, so a NUL byte is not accepted either.
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
         std::string_view(".,-/@&_%$").find(static_cast<char>(c)) != std::string_view::npos;
}

// The examples carry accents, lower case, an e-mail, ordinals and symbols
// in names, addresses and messages: what reaches the bank has none of them.
TEST(BoletoRemessa, ExemplosDeCadaBancoSoComTextoAceito) {
  for (const auto& b : BancosRegistrados()) {
    SCOPED_TRACE(b.pasta);
    // Records of CNAB 240 banks are 240 columns wide; all others are 400.
    const size_t largura = b.layoutRemessa == c240 ? 240 : 400;
    const std::string bytes = RemessaDe(DocumentoRemessa(b));
    size_t ini = 0, linhas = 0;
    // Each record ends with CRLF; fim - ini is its length without them, and the next record starts
    // two bytes after fim.
    for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2, ++linhas) {
      EXPECT_EQ(fim - ini, largura) << "linha " << linhas + 1;
      for (size_t i = ini; i < fim; ++i)
        EXPECT_TRUE(Aceito(static_cast<unsigned char>(bytes[i])))
            << "linha " << linhas + 1 << ", posição " << i - ini + 1 << ": byte " << int(uint8_t(bytes[i]));
    }
    // ini equals the size only if the file ends in CRLF with nothing after the last record.
    EXPECT_EQ(ini, bytes.size());
    EXPECT_GE(linhas, 4u);
    // These are the uppercase, unaccented forms of names the examples carry. Finding them shows
    // that the text was converted, not dropped.
    EXPECT_NE(bytes.find("COMERCIO DE PECAS EXEMPLO LTDA"), std::string::npos);
    EXPECT_NE(bytes.find("JOSE DA CONCEICAO"), std::string::npos);
  }
}

// "AAAA-MM-DD" of the day before.
std::string DiaAnterior(const std::string& data) {
  using namespace std::chrono;
  // Calendar arithmetic on sys_days carries across months and years: "2027-01-01" gives
  // "2026-12-31". The input must be exactly "AAAA-MM-DD", because the fields are taken at offsets
  // 0, 5 and 8.
  const year_month_day d{sys_days{year{std::stoi(data.substr(0, 4))} / std::stoi(data.substr(5, 2)) /
                                  std::stoi(data.substr(8, 2))} -
                         days{1}};
  char texto[16];
  std::snprintf(texto, sizeof texto, "%04d-%02u-%02u", int(d.year()), unsigned(d.month()), unsigned(d.day()));
  return texto;
}

// A protest dated on the due date (0 days, what a configured "000" gives)
// or before it asks no bank to protest: each bank writes the file it writes
// with no protest date at all.
TEST(BoletoRemessa, ProtestoEmZeroDias_NaoPedeProtesto) {
  for (const auto& b : BancosRegistrados()) {
    SCOPED_TRACE(b.pasta);
    // The reference file is the one written with no protest date in any título.
    JsonDoc sem = DocumentoRemessa(b);
    for (auto& t : sem["Titulos"]) t.erase("DataProtesto");
    const std::string esperado = RemessaDe(sem);
    for (const bool noVencimento : {true, false}) {
      SCOPED_TRACE(noVencimento ? "no vencimento" : "na véspera do vencimento");
      JsonDoc doc = sem;
      for (auto& t : doc["Titulos"]) {
        const std::string venc = t["Vencimento"];
        // t["Vencimento"] must be a JSON string. Converting it to std::string throws nlohmann's
        // type_error otherwise.
        t["DataProtesto"] = noVencimento ? venc : DiaAnterior(venc);
      }
      // Both dates must give exactly the bytes written with no protest date at all.
      EXPECT_EQ(RemessaDe(doc), esperado);
    }
  }
}

// Neither the remittance nor a boleto goes out for a título without its
// payer: the message names the título and nothing is written.
TEST(BoletoRemessa, TituloSemSacado_Recusado) {
  const auto pasta = PastaTemporaria("sem_sacado");
  JsonDoc doc = JsonDoc::parse(kDocRemessa);
  doc["Titulos"][1].erase("Sacado");
  // A document number is given, so that the message has something to name the título by.
  doc["Titulos"][1]["NumeroDocumento"] = "100302/1";
  Resultado r = Executar("remessa --dir '" + pasta.string() + "'", doc.dump());
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.saida, "");
  EXPECT_EQ(r.erro, "Nome do sacado não informado no título \"100302/1\"\n");
  // The folder may be missing or empty, but it must not hold a partial remittance.
  EXPECT_TRUE(!std::filesystem::exists(pasta) || std::filesystem::is_empty(pasta));
  std::filesystem::remove_all(pasta);
}

// Cedente only, with no títulos: the retorno títulos come from the file, and the document only
// supplies the bank and the cedente.
const char* kDocCedente = R"({"TipoCobranca": "cobBancoDoBrasil",
  "Cedente": {"Nome": "Velbor Comercio Ltda", "CNPJCPF": "07412553000109", "Agencia": "1606", "AgenciaDigito": "3",
              "Conta": "6809350", "ContaDigito": "1", "Convenio": "1234567", "CodigoCedente": "6809350"}})";

// A return file of three 400-column records: header, one paid título and trailer. The carteira's
// text opens the field at column 107; passing "  " blanks it for the refusal case.
std::string RetornoBB400(const std::string& carteira = "17") {
  const std::string header = LinhaPosicional(400, {{1, "02RETORNO01COBRANCA"}, {27, "1606306809350"}, {40, "1"},
                                                   {47, "VELBOR COMERCIO LTDA"}, {77, "001BANCO DO BRASIL"},
                                                   {95, "1412260000007"}, {150, "1234567"}, {395, "000001"}});
  const std::string pago = LinhaPosicional(
      400, {{1, "702074125530001091606306809350"}, {31, "1"}, {32, "1234567"}, {39, "SEU-301"},
            {64, "12345670000000301"}, {81, "1"}, {87, "01"}, {107, carteira + "06140127100301/1"}, {147, "1501270000000138619"},
            {176, "1501270000250"}, {254, "0000000138619"}, {267, "0000000000012"}, {395, "000002"}});
  const std::string trailer = LinhaPosicional(400, {{1, "9201001"}, {395, "000003"}});
  // CRLF also follows the trailer.
  return header + "\r\n" + pago + "\r\n" + trailer + "\r\n";
}

TEST(BoletoRetorno, LeUmPagamento) {
  const auto pasta = PastaTemporaria("retorno");
  std::filesystem::create_directories(pasta);
  // Binary mode, so the CRLF reaches the file as written on any platform.
  std::ofstream(pasta / "ret.txt", std::ios::binary) << RetornoBB400();
  Resultado r = Executar("retorno '" + (pasta / "ret.txt").string() + "'", kDocCedente);
  ASSERT_EQ(r.status, 0) << r.erro;
  // Values keep the padding of their fixed columns: SeuNumero is "SEU-301" padded to 25
  // characters, and NumeroDocumento is "100301/1" padded to 10.
  EXPECT_EQ(r.saida, R"({
  "LayoutRemessa": "c400",
  "Banco": {
    "Numero": "001",
    "Nome": "Banco do Brasil"
  },
  "NumeroArquivo": 7,
  "DataArquivo": "2026-12-14",
  "DataCreditoLanc": null,
  "Titulos": [
    {
      "NossoNumero": "0000000301",
      "Carteira": "17",
      "SeuNumero": "SEU-301                  ",
      "NumeroDocumento": "100301/1  ",
      "EspecieDoc": "DM",
      "CaracTitulo": "tcSimples",
      "Vencimento": "2027-01-15",
      "DataOcorrencia": "2027-01-14",
      "DataCredito": "2027-01-15",
      "ValorDocumento": "1386.19",
      "ValorRecebido": "1386.19",
      "ValorPago": "0.00",
      "ValorMoraJuros": "0.12",
      "ValorDesconto": "0.00",
      "ValorAbatimento": "0.00",
      "ValorIOF": "0.00",
      "ValorDespesaCobranca": "2.50",
      "ValorOutrasDespesas": "0.00",
      "ValorOutrosCreditos": "0.00",
      "TotalParcelas": 0,
      "Parcela": 0,
      "PercentualMulta": "0.00",
      "CodigoLiquidacao": "06",
      "CodigoLiquidacaoDescricao": "06-Liquidação Normal",
      "Liquidacao": {
        "Banco": 0,
        "Agencia": ""
      },
      "OcorrenciaOriginal": {
        "Tipo": "toRetornoLiquidado",
        "CodigoBanco": "06",
        "Descricao": "06-Liquidação Normal"
      },
      "MotivoRejeicaoComando": [
        "01"
      ],
      "DescricaoMotivoRejeicaoComando": [
        "01-Liquidação normal"
      ]
    }
  ]
}
)");
  std::filesystem::remove_all(pasta);
}

// A line that cannot be read is named in the message.
TEST(BoletoRetorno, Recusas) {
  const auto pasta = PastaTemporaria("retorno_recusa");
  std::filesystem::create_directories(pasta);
  // Without a carteira, the Nosso Número in columns 71–80 of the second record cannot be read, and
  // the message gives both.
  std::ofstream(pasta / "sem_carteira.txt", std::ios::binary) << RetornoBB400("  ");
  // Writing an empty string still creates the file, so the case reaches the tool's empty-file
  // check rather than its not-found one.
  std::ofstream(pasta / "vazio.txt", std::ios::binary) << "";
  struct Caso {
    const char* nome;
    std::string args;
    // The tool's messages keep "\r\n" inside their text; only the final line break is "\n".
    std::string mensagem;
  } casos[] = {
      {"arquivo inexistente", "retorno '" + (pasta / "nao.txt").string() + "'",
       "Arquivo não encontrado:\r\n" + (pasta / "nao.txt").string() + "\n"},
      {"vazio", "retorno '" + (pasta / "vazio.txt").string() + "'",
       "O Arquivo de Retorno:\r\n" + (pasta / "vazio.txt").string() + "\r\nestá vazio.\r\n Não há dados para processar\n"},
      {"título sem carteira", "retorno '" + (pasta / "sem_carteira.txt").string() + "'",
       "Linha 2, posições 71-80 (NossoNumero): Banco do Brasil requer que a carteira seja informada antes do "
       "Nosso Número.\n"},
      {"sem arquivo", "retorno", "uso: boleto retorno ARQUIVO < documento.json\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // Every case gets the same stdin. The bad or missing file is in the arguments.
    Resultado r = Executar(c.args, kDocCedente);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erro, c.mensagem);
  }
  std::filesystem::remove_all(pasta);
}

// A remittance written by the tool comes back, through the bank's simulated
// return, as the títulos it registered, with the one named paid.
TEST(BoletoSimularRetorno, DaRemessaAoRetorno) {
  const auto pasta = PastaTemporaria("simular");
  Resultado r = Executar("remessa --dir '" + pasta.string() + "'", kDocRemessa);
  ASSERT_EQ(r.status, 0) << r.erro;
  // With --dir, the return file takes the remittance's stem with the .ret extension.
  const auto retorno = pasta / "retornos" / "cb131201.ret";
  // Amounts use a decimal comma here. --pagar names the título by its document number, with the
  // paid value after = and the payment date after @.
  r = Executar("simular-retorno '" + (pasta / "cb131201.rem").string() +
                   "' --pagar 100301/1=1390,00@2027-01-14 --tarifa 2,50 --data 2027-01-15 --dir '" +
                   (pasta / "retornos").string() + "'",
               "");
  ASSERT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(r.saida, "{\n  \"Arquivo\": \"" + retorno.string() + "\"\n}\n");
  // Header, the two entries, the settlement and the trailer.
  EXPECT_EQ(Ler(retorno.string()).size(), 5u * 402u);

  r = Executar("retorno '" + retorno.string() + "'", kDocCedente);
  ASSERT_EQ(r.status, 0) << r.erro;
  // The paid entry carries the value from --pagar (1390.00, not the document's 1386.19), the date
  // after @ as DataOcorrencia, --data as DataCredito and --tarifa as ValorDespesaCobranca 2.50.
  // The trailing "}," shows it is not the last entry.
  EXPECT_NE(r.saida.find(R"(    {
      "NossoNumero": "0000000301",
      "Carteira": "17",
      "SeuNumero": "                         ",
      "NumeroDocumento": "100301/1  ",
      "EspecieDoc": "DM",
      "CaracTitulo": "tcSimples",
      "Vencimento": "2027-01-15",
      "DataOcorrencia": "2027-01-14",
      "DataCredito": "2027-01-15",
      "ValorDocumento": "1386.19",
      "ValorRecebido": "1390.00",
      "ValorPago": "0.00",
      "ValorMoraJuros": "0.00",
      "ValorDesconto": "0.00",
      "ValorAbatimento": "0.00",
      "ValorIOF": "0.00",
      "ValorDespesaCobranca": "2.50",
      "ValorOutrasDespesas": "0.00",
      "ValorOutrosCreditos": "0.00",
      "TotalParcelas": 0,
      "Parcela": 0,
      "PercentualMulta": "0.00",
      "CodigoLiquidacao": "06",
      "CodigoLiquidacaoDescricao": "06-Liquidação Normal",
      "Liquidacao": {
        "Banco": 0,
        "Agencia": ""
      },
      "OcorrenciaOriginal": {
        "Tipo": "toRetornoLiquidado",
        "CodigoBanco": "06",
        "Descricao": "06-Liquidação Normal"
      },
      "MotivoRejeicaoComando": [
        "01"
      ],
      "DescricaoMotivoRejeicaoComando": [
        "01-Liquidação normal"
      ]
    },)"),
            std::string::npos)
      << r.saida;
  size_t titulos = 0;
  // ++p moves past each match, so each key is counted once. Every entry has exactly one
  // NossoNumero.
  for (size_t p = 0; (p = r.saida.find("\"NossoNumero\"", p)) != std::string::npos; ++p) ++titulos;
  // Three entries: the two títulos of the remittance plus the settlement.
  EXPECT_EQ(titulos, 3u);
  std::filesystem::remove_all(pasta);
}

// A refusal leaves no return file behind, not even a partial one.
TEST(BoletoSimularRetorno, Recusas) {
  const auto pasta = PastaTemporaria("simular_recusa");
  Resultado r = Executar("remessa --dir '" + pasta.string() + "'", kDocRemessa);
  ASSERT_EQ(r.status, 0) << r.erro;
  const std::string remessa = "'" + (pasta / "cb131201.rem").string() + "'";
  const std::string saida = " --dir '" + (pasta / "retornos").string() + "'";
  // The usage text is expected exactly for both destination errors, neither or both of --out and
  // --dir.
  const std::string uso =
      "uso: boleto simular-retorno REMESSA [--pagar ID[=VALOR][@AAAA-MM-DD]]... [--tarifa VALOR] "
      "[--data AAAA-MM-DD] [--pix] (--out ARQUIVO | --dir PASTA)\n";
  struct Caso {
    const char* nome;
    std::string args;
    std::string mensagem;
  } casos[] = {
      {"título desconhecido", remessa + " --pagar 999" + saida,
       "Título \"999\" não encontrado na remessa (nem como número do documento, nem como nosso número).\n"},
      {"valor malformado", remessa + " --pagar 100301/1=1.2.3" + saida,
       "--pagar: Valor inválido: \"1.2.3\" (use, por exemplo, 150.75 ou 150,75).\n"},
      {"tarifa dada duas vezes", remessa + " --tarifa 1 --tarifa 2" + saida, "--tarifa indicada mais de uma vez\n"},
      {"PIX de quem não tem", remessa + " --pix" + saida, "O retorno CNAB 400 do banco \"001\" não traz código PIX.\n"},
      {"PIX duas vezes", remessa + " --pix --pix" + saida, "--pix indicada mais de uma vez\n"},
      {"sem destino", remessa, uso},
      {"dois destinos", remessa + saida + " --out x.ret", uso},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // simular-retorno reads only its arguments and the remittance, so stdin is empty.
    r = Executar("simular-retorno " + c.args, "");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erro, c.mensagem);
  }
  // Even after seven refusals, the return folder holds nothing.
  EXPECT_TRUE(!std::filesystem::exists(pasta / "retornos") || std::filesystem::is_empty(pasta / "retornos"));
  std::filesystem::remove_all(pasta);
}

// What a folder holds, recursively: kind and content of every entry (a
// long content by its size and hash).
std::map<std::string, std::string> Conteudo(const std::filesystem::path& pasta) {
  // Contents up to 40 bytes are kept as they are; longer ones become their size plus std::hash.
  // That hash is only compared within one run, which is all this needs.
  const auto resumo = [](const std::string& bytes) {
    return bytes.size() <= 40 ? bytes
                              : std::to_string(bytes.size()) + " bytes, #" +
                                    std::to_string(std::hash<std::string>{}(bytes));
  };
  std::map<std::string, std::string> r;
  for (const auto& e : std::filesystem::recursive_directory_iterator(pasta)) {
    // symlink_status does not follow links, so a link is classed as "outro" rather than as its
    // target.
    const auto s = e.symlink_status();
    // Keys are paths relative to the folder, and std::map sorts them, so the iteration order does
    // not affect equality. A FIFO is never read, because Ler is only called for regular files.
    r[e.path().lexically_relative(pasta).string()] =
        std::filesystem::is_regular_file(s) ? "arquivo: " + resumo(Ler(e.path().string()))
        : std::filesystem::is_directory(s)  ? "pasta"
        : std::filesystem::is_fifo(s)       ? "fifo"
                                            : "outro";
  }
  return r;
}

// A document's file name never leads out of the folder of the command line,
// an --out that is not a regular file is left alone, and a run whose answer
// cannot be written on stdout leaves no file (and keeps the one it would
// have replaced): exit status 2, the reason on stderr, nothing on stdout,
// nothing written anywhere.
TEST(BoletoSaidas, RecusasNaoGravamNada) {
  namespace fs = std::filesystem;
  const auto pasta = PastaTemporaria("saidas");
  const fs::path remessas = pasta / "remessas";
  // This creates remessas/cb131201.rem, which the refusals must neither replace nor remove.
  ASSERT_EQ(Executar("remessa --dir '" + remessas.string() + "'", kDocRemessa).status, 0);
  const std::string remessa = "'" + (remessas / "cb131201.rem").string() + "'";
  // An existing file, under a name the "fixo.rem" case asks the tool to replace.
  std::ofstream(remessas / "fixo.rem") << "antigo";
  fs::create_directories(pasta / "vazia");
  // mkfifo returns 0 on success. Mode 0600 is read and write for the owner only.
  ASSERT_EQ(::mkfifo((pasta / "fila").c_str(), 0600), 0);
  // This snapshot is compared with the folder after each case, so every case must leave every
  // entry as it was.
  const auto antes = Conteudo(pasta);

  const auto comNome = [](const std::string& nome) {
    // Replaces the leading brace of kDocRemessa so that NomeArqRemessa becomes its first key.
    return R"({"NomeArqRemessa": ")" + nome + "\", " + std::string(kDocRemessa).substr(1);
  };
  const auto naoComum = [](const std::string& tipo, const fs::path& p) {
    return "O destino já existe e " + tipo + "; só um arquivo comum é substituído:\r\n" + p.string() + "\n";
  };
  const std::string stdoutCheio =
      "Não foi possível escrever a resposta na saída padrão (disco cheio); nenhum arquivo foi gravado.\n";
  // MODELO_BOLETO is a string literal, joined at compile time with the raw literals around it.
  // substr(1) drops the example's opening brace, so that Template becomes its first key.
  const std::string impressao = R"({"Template": ")" MODELO_BOLETO R"(", )" + Exemplo("bancobrasil").substr(1);
  // 128 bytes of 's', one more than the 127 the expected message allows.
  const std::string senhaLonga = R"({"PdfSenha": ")" + std::string(128, 's') + "\", " + impressao.substr(1);
  JsonDoc semSacado = JsonDoc::parse(impressao);
  semSacado["Titulos"][1].erase("Sacado");
  const std::string dir = " --dir '" + remessas.string() + "'";
  struct Caso {
    const char* nome;
    std::string args, documento, saidaPadrao, mensagem;
    // Marks the cases that need the print subcommands, which are skipped when usage does not list
    // them.
    bool imprime = false;
  } casos[] = {
      {"nome com ..", "remessa" + dir, comNome("../x.rem"), "",
       "NomeArqRemessa inválido: \"../x.rem\" (dê só o nome do arquivo, sem pasta)\n"},
      {"nome absoluto", "remessa" + dir, comNome((pasta / "x.rem").string()), "",
       "NomeArqRemessa inválido: \"" + (pasta / "x.rem").string() + "\" (dê só o nome do arquivo, sem pasta)\n"},
      {"nome com separador", "remessa --dir '" + pasta.string() + "'", comNome("remessas/x.rem"), "",
       "NomeArqRemessa inválido: \"remessas/x.rem\" (dê só o nome do arquivo, sem pasta)\n"},
      {"--out num FIFO", "simular-retorno " + remessa + " --out '" + (pasta / "fila").string() + "'", "", "",
       naoComum("é um FIFO", pasta / "fila")},
      {"--out numa pasta", "simular-retorno " + remessa + " --out '" + (pasta / "vazia").string() + "'", "", "",
       naoComum("é uma pasta", pasta / "vazia")},
      {"stdout cheio: a remessa do dia não fica", "remessa" + dir, kDocRemessa, "/dev/full", stdoutCheio},
      {"stdout cheio: o arquivo que seria substituído fica", "remessa" + dir, comNome("fixo.rem"), "/dev/full",
       stdoutCheio},
      {"stdout cheio: o retorno não fica", "simular-retorno " + remessa + dir, "", "/dev/full", stdoutCheio},
      {"PdfSenha longa demais", "pdf --out '" + (pasta / "b.pdf").string() + "'", senhaLonga, "",
       "PdfSenha longa demais: 128 bytes em UTF-8; a criptografia do PDF (AES-256) aceita no máximo 127.\n", true},
      {"--out do PDF numa pasta", "pdf --out '" + (pasta / "vazia").string() + "'", impressao, "",
       naoComum("é uma pasta", pasta / "vazia"), true},
      {"boleto de título sem sacado", "jpg --out '" + (pasta / "b.jpg").string() + "'", semSacado.dump(), "",
       "Nome do sacado não informado no título \"12\"\n", true},
  };
  // The print subcommands exist only in a build with the report layer.
  const bool temImpressao = Executar("", "").erro.find(" pdf") != std::string::npos;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // temImpressao comes from the usage text of a run with no arguments; a build without " pdf" in
    // it skips these cases.
    if (c.imprime && !temImpressao) continue;
    // Cases with "/dev/full" as the third argument expect the tool's report of a full standard
    // output, since every write to that device fails for lack of space.
    Resultado r = Executar(c.args, c.documento, c.saidaPadrao);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erro, c.mensagem);
    // Because short contents are compared raw, "antigo" in fixo.rem must survive byte for byte.
    EXPECT_EQ(Conteudo(pasta), antes);
  }
  fs::remove_all(pasta);
}

// The answer of a print subcommand names every file written: JPEG writes
// one file per page, none under the name given. "Arquivo" stays the first.
TEST(BoletoImpressao, RespostaNomeiaCadaArquivo) {
  // The print subcommands are detected from the usage text, and the test is skipped without them.
  if (Executar("", "").erro.find(" jpg") == std::string::npos) GTEST_SKIP() << "sem a camada de relatórios";
  namespace fs = std::filesystem;
  const auto pasta = PastaTemporaria("impressao");
  fs::create_directories(pasta);
  const std::string documento = R"({"Template": ")" MODELO_BOLETO R"(", )" + Exemplo("bancobrasil").substr(1);
  // Builds the expected answer: "Arquivo" is the first file and "Arquivos" lists them all.
  // ordered_json keeps "Arquivo" first in the dump.
  const auto resposta = [](const std::vector<fs::path>& arquivos) {
    JsonDoc r = JsonDoc::object();
    r["Arquivo"] = arquivos.front().string();
    r["Arquivos"] = JsonDoc::array();
    for (const auto& a : arquivos) r["Arquivos"].push_back(a.string());
    return r.dump(2) + "\n";
  };
  // directory_iterator order is unspecified, so the names are sorted before comparing.
  const auto nomes = [&] {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(pasta)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
  };

  Resultado r = Executar("jpg --out '" + (pasta / "bb.jpg").string() + "'", documento);
  ASSERT_EQ(r.status, 0) << r.erro;
  // The example has two títulos, giving two pages, so bb.jpg becomes bb_1.jpg and bb_2.jpg.
  EXPECT_EQ(r.saida, resposta({pasta / "bb_1.jpg", pasta / "bb_2.jpg"}));
  // No bb.jpg is written under the given name itself.
  EXPECT_EQ(nomes(), (std::vector<std::string>{"bb_1.jpg", "bb_2.jpg"}));

  // An --out without an extension gets ".pdf" added, and the JPEGs from before stay.
  r = Executar("pdf --out '" + (pasta / "bb").string() + "'", documento);
  ASSERT_EQ(r.status, 0) << r.erro;
  EXPECT_EQ(r.saida, resposta({pasta / "bb.pdf"}));
  EXPECT_EQ(nomes(), (std::vector<std::string>{"bb.pdf", "bb_1.jpg", "bb_2.jpg"}));
  fs::remove_all(pasta);
}

}  // namespace
