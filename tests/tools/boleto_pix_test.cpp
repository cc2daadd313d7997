// The PIX code of a boleto híbrido through the tool: read from the
// document, checked, and printed as a QR code a payer's bank app reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boleto_executado.h"
#include "pix.h"

namespace {

using JsonDoc = nlohmann::ordered_json;

// The Banco Central's own example of a static code.
const std::string kEstatico =
    "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913Fulano de "
    "Tal6008BRASILIA62070503***63041D3D";

// A dynamic code, as a bank that registers boletos híbridos returns it.
const std::string kDinamico =
    MontarEmvDinamico("qrpix.bb.com.br/cobv/9d36b84f-c70b-478f-b95c-12729b90ca25", "Comércio de Peças Exemplo Ltda",
                      "Niterói", "24020-000");

bool TemImpressao() { return Executar("", "").erro.find(" pdf") != std::string::npos; }

// Banco do Brasil's example with a PIX code on each título; `modelo` adds
// the template for the print subcommands.
std::string ComEmv(const std::vector<std::string>& emvs, bool modelo) {
  JsonDoc doc = JsonDoc::parse(Exemplo("bancobrasil"));
  for (size_t i = 0; i < emvs.size(); ++i) doc["Titulos"][i]["EMV"] = emvs[i];
  if (!modelo) return doc.dump();
  JsonDoc r = JsonDoc::object();
  r["Template"] = MODELO_BOLETO;
  for (auto& [k, v] : doc.items()) r[k] = v;
  return r.dump();
}

std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> r;
  std::string linha;
  for (char c : texto) {
    if (c != '\n') {
      linha += c;
    } else if (!linha.empty()) {
      r.push_back(linha);
      linha.clear();
    }
  }
  if (!linha.empty()) r.push_back(linha);
  std::sort(r.begin(), r.end());
  return r;
}

// Each page of the PDF, rendered at 150 dpi and read by zbar: the two QR
// codes of its título (receipt and compensation slip) and its barcode.
TEST(BoletoPix, PdfComQrCodeLidoPorLeitorReal) {
  if (!TemImpressao()) GTEST_SKIP() << "sem a camada de relatórios";
  namespace fs = std::filesystem;
  const auto pasta = PastaTemporaria("pix_pdf");
  fs::create_directories(pasta);
  const std::vector<std::string> emvs = {kDinamico, kEstatico};
  Resultado r = Executar("titulos", ComEmv(emvs, false));
  ASSERT_EQ(r.status, 0) << r.erro;
  const JsonDoc titulos = JsonDoc::parse(r.saida)["Titulos"];

  r = Executar("pdf --out '" + (pasta / "pix.pdf").string() + "'", ComEmv(emvs, true));
  ASSERT_EQ(r.status, 0) << r.erro;
  ASSERT_EQ(std::system(("pdftoppm -r 150 -png '" + (pasta / "pix.pdf").string() + "' '" +
                         (pasta / "pagina").string() + "' 2>/dev/null")
                            .c_str()),
            0);
  for (size_t i = 0; i < emvs.size(); ++i) {
    SCOPED_TRACE(i);
    const auto png = pasta / ("pagina-" + std::to_string(i + 1) + ".png");
    const auto lidos = pasta / "lidos.txt";
    ASSERT_EQ(std::system(("zbarimg --raw -q '" + png.string() + "' > '" + lidos.string() + "' 2>/dev/null").c_str()), 0);
    std::vector<std::string> esperados = {emvs[i], emvs[i], titulos[i]["CodigoBarras"].get<std::string>()};
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(Linhas(Ler(lidos.string())), esperados);
  }
  fs::remove_all(pasta);
}

// A code that no payer's bank would read is refused by every subcommand,
// with the título named, before anything is written.
TEST(BoletoPix, EmvInvalidoRecusado) {
  namespace fs = std::filesystem;
  const auto pasta = PastaTemporaria("pix_recusa");
  fs::create_directories(pasta);
  const std::string crcErrado = kEstatico.substr(0, kEstatico.size() - 4) + "1D3E";
  const std::string mensagem =
      "Titulos[1]: Código PIX inválido no título \"12\": CRC 1D3E não confere (calculado 1D3D)\n";
  struct Caso {
    const char* nome;
    std::string args;
    bool imprime;
  } casos[] = {
      {"titulos", "titulos", false},
      {"pdf", "pdf --out '" + (pasta / "b.pdf").string() + "'", true},
      {"html", "html --out '" + (pasta / "b.html").string() + "'", true},
  };
  const bool temImpressao = TemImpressao();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.imprime && !temImpressao) continue;
    Resultado r = Executar(c.args, ComEmv({kDinamico, crcErrado}, c.imprime));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erro, mensagem);
    EXPECT_TRUE(fs::is_empty(pasta));
  }
  fs::remove_all(pasta);
}

}  // namespace
