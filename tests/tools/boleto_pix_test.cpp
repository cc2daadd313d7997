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

// Itaú and Bradesco end to end without a bank: the remittance, the return
// that registers each título with a PIX code, `retorno` listing the codes
// (Itaú's as sent, Bradesco's built for the beneficiary), and the boletos
// printed again with them, the QR codes read back from the pages.
TEST(BoletoPix, DoRetornoDoBancoAoPdf) {
  if (!TemImpressao()) GTEST_SKIP() << "sem a camada de relatórios";
  namespace fs = std::filesystem;
  for (const char* banco : {"itau", "bradesco"}) {
    SCOPED_TRACE(banco);
    const auto pasta = PastaTemporaria(std::string("pix_ciclo_") + banco);
    fs::create_directories(pasta);
    JsonDoc doc = JsonDoc::parse(Exemplo(banco));
    doc["NumeroRemessa"] = 7;
    doc["Cedente"]["Cidade"] = "Niterói";
    doc["Cedente"]["CEP"] = "24020-000";
    Resultado r = Executar("remessa --dir '" + pasta.string() + "'", doc.dump());
    ASSERT_EQ(r.status, 0) << r.erro;
    const std::string remessa = JsonDoc::parse(r.saida)["Arquivo"];
    doc.erase("NumeroRemessa");
    r = Executar("simular-retorno '" + remessa + "' --pix --out '" +
                     (pasta / "retorno.ret").string() + "'",
                 "");
    ASSERT_EQ(r.status, 0) << r.erro;
    JsonDoc cedente = doc;
    cedente.erase("Titulos");
    r = Executar("retorno '" + (pasta / "retorno.ret").string() + "'", cedente.dump());
    ASSERT_EQ(r.status, 0) << r.erro;
    const JsonDoc lidos = JsonDoc::parse(r.saida)["Titulos"];
    ASSERT_EQ(lidos.size(), doc["Titulos"].size());
    for (size_t i = 0; i < lidos.size(); ++i) {
      const std::string emv = lidos[i].value("EMV", "");
      EXPECT_EQ(ProblemaEmv(emv), "") << emv;
      EXPECT_EQ(lidos[i]["MotivoRejeicaoComando"][0], "P1");
      // Bradesco sends the location and txId, and the code names the
      // beneficiary's city; Itaú sends the code itself.
      EXPECT_EQ(lidos[i].contains("PixTxId"), std::string(banco) == "bradesco");
      if (std::string(banco) == "bradesco") EXPECT_NE(emv.find("6007NITEROI"), std::string::npos) << emv;
      doc["Titulos"][i]["EMV"] = emv;
    }

    JsonDoc impressao = JsonDoc::object();
    impressao["Template"] = MODELO_BOLETO;
    for (auto& [k, v] : doc.items()) impressao[k] = v;
    r = Executar("pdf --out '" + (pasta / "pix.pdf").string() + "'", impressao.dump());
    ASSERT_EQ(r.status, 0) << r.erro;
    ASSERT_EQ(std::system(("pdftoppm -r 150 -png '" + (pasta / "pix.pdf").string() + "' '" +
                           (pasta / "pagina").string() + "' 2>/dev/null")
                              .c_str()),
              0);
    for (size_t i = 0; i < lidos.size(); ++i) {
      SCOPED_TRACE(i);
      const auto lidosDaPagina = pasta / "lidos.txt";
      ASSERT_EQ(std::system(("zbarimg --raw -q -Sdisable -Sqrcode.enable '" +
                             (pasta / ("pagina-" + std::to_string(i + 1) + ".png")).string() + "' > '" +
                             lidosDaPagina.string() + "' 2>/dev/null")
                                .c_str()),
                0);
      const std::string emv = lidos[i]["EMV"];
      EXPECT_EQ(Linhas(Ler(lidosDaPagina.string())), (std::vector<std::string>{emv, emv}));
    }
    fs::remove_all(pasta);
  }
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
