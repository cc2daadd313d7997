#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boleto.h"
#include "engine/apoio.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrograma = "/opt/velbor";

// What the back end saw when it was asked to output.
struct TChamada {
  TBoletoImpressaoFiltro filtro;
  bool preview, setup;
  std::string impressora, nome;
  int indice;
  bool operator==(const TChamada&) const = default;
};

void PrintTo(const TChamada& c, std::ostream* os) {
  *os << "{" << NomeDe(c.filtro) << ", preview=" << c.preview << ", setup=" << c.setup << ", impressora=\""
      << c.impressora << "\", nome=\"" << c.nome << "\", indice=" << c.indice << "}";
}

// A back end that records each output and checks what the report back end
// checks; `falha` makes the output fail after it was recorded.
class TImpressaoGravadora : public TBoletoImpressaoClass {
 public:
  TImpressaoGravadora() : TBoletoImpressaoClass(kPrograma) {}
  std::vector<TChamada> chamadas;
  std::string falha;
  void Imprimir() override {
    ChecarImpressao();
    chamadas.push_back({Filtro, MostrarPreview, MostrarSetup, PrinterName, NomeArquivo(), IndiceImprimirIndividual});
    if (!falha.empty()) throw EBoleto(falha);
  }
};

// The settings a file output borrows and must give back.
struct TAjustes {
  TBoletoImpressaoFiltro filtro;
  bool preview, setup;
  std::string impressora, nome;
  int indice;
  bool operator==(const TAjustes&) const = default;
};

TAjustes AjustesDe(const TBoletoImpressaoClass& i) {
  return {i.Filtro, i.MostrarPreview, i.MostrarSetup, i.PrinterName, i.NomeArquivo(), i.IndiceImprimirIndividual};
}

void PrintTo(const TAjustes& a, std::ostream* os) {
  PrintTo(TChamada{a.filtro, a.preview, a.setup, a.impressora, a.nome, a.indice}, os);
}

// Two Banco do Brasil títulos linked to a recording back end whose settings
// differ from what a file output uses, so that a missed restore shows.
class SaidaEmArquivo : public testing::Test {
 protected:
  void SetUp() override {
    b.TipoCobranca = cobBancoDoBrasil;
    for (const char* documento : {"NF-1001/A", "NF 20.07-B"}) {
      TTitulo& t = b.CriarTituloNaLista();
      t.NumeroDocumento = documento;
    }
    imp.SetBoleto(&b);
    imp.Filtro = fiNenhum;
    imp.MostrarPreview = true;
    imp.MostrarSetup = true;
    imp.PrinterName = "Laser do financeiro";
    imp.SetNomeArquivo("/saida/lote.txt");
  }
  TBoleto b;
  TImpressaoGravadora imp;
};

}  // namespace

TEST(BoletoImpressao, ValoresIniciais) {
  TImpressaoGravadora i;
  EXPECT_EQ(i.Boleto(), nullptr);
  EXPECT_EQ(i.LayOut, lPadrao);
  EXPECT_TRUE(i.MostrarPreview);
  EXPECT_TRUE(i.MostrarSetup);
  EXPECT_TRUE(i.MostrarProgresso);
  EXPECT_EQ(i.NumCopias(), 1);
  EXPECT_EQ(i.Filtro, fiNenhum);
  EXPECT_EQ(i.NomeArquivo(), "/opt/velbor/boleto");
  EXPECT_EQ(i.PrinterName, "");
  EXPECT_EQ(i.SoftwareHouse, "");
  EXPECT_EQ(i.DirLogo(), "/opt/velbor/Logos");
  EXPECT_EQ(i.PdfSenha, "");
  EXPECT_EQ(i.TituloPreview, "");
  EXPECT_FALSE(i.AlterarEscalaPadrao);
  EXPECT_EQ(i.NovaEscala, 96);
  EXPECT_EQ(i.IndiceImprimirIndividual, -1);
  EXPECT_TRUE(i.CalcularNomeArquivoPDFIndividual);
  EXPECT_EQ(i.MargemInferior, 0);
  EXPECT_EQ(i.MargemSuperior, 0);
  EXPECT_EQ(i.MargemEsquerda, 0);
  EXPECT_EQ(i.MargemDireita, 0);
  EXPECT_EQ(i.ArquivoLogo(), "");  // no engine, no bank
}

TEST(BoletoImpressao, NumCopiasNegativoViraZero) {
  TImpressaoGravadora i;
  for (auto [dado, guardado] : {std::pair{3, 3}, {0, 0}, {-1, 0}, {-40, 0}}) {
    i.SetNumCopias(dado);
    EXPECT_EQ(i.NumCopias(), guardado) << dado;
  }
}

// Reading the name gives a full path: the folder of the value, or the
// program's, and the file of the value, or "boleto".
TEST(BoletoImpressao, NomeArquivoResolvido) {
  struct Caso {
    const char* dado;
    const char* lido;
  } casos[] = {
      {"", "/opt/velbor/boleto"},
      {"boletos.pdf", "/opt/velbor/boletos.pdf"},
      {"/srv/pdf/boletos.pdf", "/srv/pdf/boletos.pdf"},
      {"/srv/pdf/", "/srv/pdf/boleto"},
      {"/srv/pdf/sem_extensao", "/srv/pdf/sem_extensao"},
      {"relativa/boletos.pdf", "relativa/boletos.pdf"},
      {"  /srv/pdf/boletos.pdf  ", "/srv/pdf/boletos.pdf"},
  };
  TImpressaoGravadora i;
  for (const auto& c : casos) {
    i.SetNomeArquivo(c.dado);
    EXPECT_EQ(i.NomeArquivo(), c.lido) << '"' << c.dado << '"';
  }
}

TEST(BoletoImpressao, DirLogoSemSeparadorNoFim) {
  struct Caso {
    const char* dado;
    const char* lido;
  } casos[] = {
      {"/srv/logos", "/srv/logos"},
      {"/srv/logos/", "/srv/logos"},
      {"  /srv/logos\\/\\  ", "/srv/logos"},
      {"/srv/log os//", "/srv/log os"},
      {"/", ""},
      {"", ""},
  };
  TImpressaoGravadora i;
  for (const auto& c : casos) {
    i.SetDirLogo(c.dado);
    EXPECT_EQ(i.DirLogo(), c.lido) << '"' << c.dado << '"';
  }
}

namespace {

class PastaTemporaria {
 public:
  PastaTemporaria() {
    const auto marca = std::chrono::steady_clock::now().time_since_epoch().count();
    caminho_ = fs::temp_directory_path() / ("boleto_impressao_" + std::to_string(marca));
    fs::create_directories(caminho_);
  }
  ~PastaTemporaria() {
    std::error_code e;
    fs::remove_all(caminho_, e);
  }
  std::string Criar(const std::string& nome) const {
    const fs::path p = caminho_ / nome;
    std::ofstream(p) << "x";
    return p.string();
  }
  std::string Caminho(const std::string& nome = "") const { return (caminho_ / nome).string(); }

 private:
  fs::path caminho_;
};

}  // namespace

TEST(BoletoImpressao, LogoDoBancoPngAntesDeBmp) {
  PastaTemporaria pasta;
  TBoleto b;
  b.TipoCobranca = cobBancoDoBrasil;
  TImpressaoGravadora i;
  i.SetBoleto(&b);
  // Given with a trailing separator, the folder still joins the name with one.
  i.SetDirLogo(pasta.Caminho() + "/");

  const std::string bmp = pasta.Criar("001.bmp");
  EXPECT_EQ(i.ArquivoLogo(), bmp);
  const std::string png = pasta.Criar("001.png");
  EXPECT_EQ(i.ArquivoLogo(), png);
  EXPECT_EQ(i.ArquivoLogoBanco(1), png);
  // Another bank's number is zero-filled to three digits as well.
  EXPECT_EQ(i.ArquivoLogoBanco(33), pasta.Caminho("033.bmp"));
  const std::string santander = pasta.Criar("033.bmp");
  EXPECT_EQ(i.ArquivoLogoBanco(33), santander);
}

// With neither picture, the logo file is still named: the ".bmp" one, that
// is then not loaded.
TEST(BoletoImpressao, LogoSemArquivoNomeiaOBmp) {
  PastaTemporaria pasta;
  TBoleto b;
  b.TipoCobranca = cobBancoDoBrasil;
  TImpressaoGravadora i;
  i.SetBoleto(&b);
  i.SetDirLogo(pasta.Caminho());
  EXPECT_EQ(i.ArquivoLogo(), pasta.Caminho("001.bmp"));
}

TEST(BoletoImpressao, LigacaoNosDoisSentidos) {
  auto b1 = std::make_unique<TBoleto>();
  TBoleto b2;
  auto i1 = std::make_unique<TImpressaoGravadora>();
  TImpressaoGravadora i2;

  i1->SetBoleto(b1.get());
  EXPECT_EQ(b1->BoletoImpressao(), i1.get());
  EXPECT_EQ(i1->Boleto(), b1.get());

  // Serving another engine unlinks the first.
  i1->SetBoleto(&b2);
  EXPECT_EQ(b1->BoletoImpressao(), nullptr);
  EXPECT_EQ(b2.BoletoImpressao(), i1.get());

  // From the engine's side: the back end follows, its former engine lets go.
  b1->SetBoletoImpressao(i1.get());
  EXPECT_EQ(i1->Boleto(), b1.get());
  EXPECT_EQ(b2.BoletoImpressao(), nullptr);

  // Another back end taken by the engine leaves the first one unlinked.
  b1->SetBoletoImpressao(&i2);
  EXPECT_EQ(i2.Boleto(), b1.get());
  EXPECT_EQ(i1->Boleto(), nullptr);

  b1->SetBoletoImpressao(nullptr);
  EXPECT_EQ(i2.Boleto(), nullptr);
  EXPECT_EQ(b1->BoletoImpressao(), nullptr);

  i2.SetBoleto(b1.get());
  i2.SetBoleto(nullptr);
  EXPECT_EQ(b1->BoletoImpressao(), nullptr);

  // Whichever goes away first unlinks the other.
  i1->SetBoleto(b1.get());
  b1.reset();
  EXPECT_EQ(i1->Boleto(), nullptr);
  i1->SetBoleto(&b2);
  i1.reset();
  EXPECT_EQ(b2.BoletoImpressao(), nullptr);
}

TEST_F(SaidaEmArquivo, GerarPDFDeTodos) {
  const TAjustes antes = AjustesDe(imp);
  EXPECT_EQ(imp.GerarPDF(), "/saida/lote.pdf");
  EXPECT_EQ(imp.chamadas, (std::vector<TChamada>{{fiPDF, false, false, "", "/saida/lote.pdf", -1}}));
  // The settings come back; the name keeps its new extension.
  TAjustes esperado = antes;
  esperado.nome = "/saida/lote.pdf";
  EXPECT_EQ(AjustesDe(imp), esperado);
}

TEST_F(SaidaEmArquivo, ExtensaoDoPDF) {
  struct Caso {
    const char* nome;
    const char* pdf;
  } casos[] = {
      {"/saida/lote.pdf", "/saida/lote.pdf"},
      {"/saida/lote", "/saida/lote.pdf"},
      {"/saida/lote.2025.txt", "/saida/lote.2025.pdf"},
      {"/saida/", "/saida/boleto.pdf"},
      {"", "/opt/velbor/boleto.pdf"},
      {"lote.html", "/opt/velbor/lote.pdf"},
  };
  for (const auto& c : casos) {
    imp.SetNomeArquivo(c.nome);
    EXPECT_EQ(imp.GerarPDF(), c.pdf) << '"' << c.nome << '"';
    EXPECT_EQ(imp.chamadas.back().nome, c.pdf);
    EXPECT_EQ(imp.NomeArquivo(), c.pdf);
  }
}

// One título alone: the file is named after the digits of its document
// number, and the name given before comes back.
TEST_F(SaidaEmArquivo, GerarPDFDeUmTitulo) {
  imp.IndiceImprimirIndividual = 1;
  EXPECT_EQ(imp.GerarPDF(), "/saida/lote_2007.pdf");
  EXPECT_EQ(imp.NomeArquivo(), "/saida/lote.txt");
  EXPECT_EQ(imp.IndiceImprimirIndividual, 1);

  EXPECT_EQ(imp.GerarPDF(0), "/saida/lote_1001.pdf");
  EXPECT_EQ(imp.IndiceImprimirIndividual, 1);

  imp.IndiceImprimirIndividual = -1;
  EXPECT_EQ(imp.GerarPDF(1), "/saida/lote_2007.pdf");
  EXPECT_EQ(imp.IndiceImprimirIndividual, -1);

  EXPECT_EQ(imp.chamadas, (std::vector<TChamada>{
                              {fiPDF, false, false, "", "/saida/lote_2007.pdf", 1},
                              {fiPDF, false, false, "", "/saida/lote_1001.pdf", 0},
                              {fiPDF, false, false, "", "/saida/lote_2007.pdf", 1},
                          }));
  EXPECT_EQ(AjustesDe(imp), (TAjustes{fiNenhum, true, true, "Laser do financeiro", "/saida/lote.txt", -1}));
}

TEST_F(SaidaEmArquivo, UmTituloSemNomeProprio) {
  imp.CalcularNomeArquivoPDFIndividual = false;
  EXPECT_EQ(imp.GerarPDF(1), "/saida/lote.pdf");
  EXPECT_EQ(imp.chamadas.back().indice, 1);
  EXPECT_EQ(imp.NomeArquivo(), "/saida/lote.pdf");

  // A document number without digits leaves only the separator.
  imp.CalcularNomeArquivoPDFIndividual = true;
  b.ListadeBoletos[0].NumeroDocumento = "ABC";
  EXPECT_EQ(imp.GerarPDF(0), "/saida/lote_.pdf");
}

TEST_F(SaidaEmArquivo, HTMLEJPGTrocamAExtensao) {
  imp.SetNomeArquivo("/saida/lote.pdf");
  imp.IndiceImprimirIndividual = 0;  // no name of its own outside PDF
  imp.GerarHTML();
  EXPECT_EQ(imp.NomeArquivo(), "/saida/lote.html");
  imp.GerarJPG();
  EXPECT_EQ(imp.NomeArquivo(), "/saida/lote.jpg");
  EXPECT_EQ(imp.chamadas, (std::vector<TChamada>{
                              {fiHTML, false, false, "", "/saida/lote.html", 0},
                              {fiJPG, false, false, "", "/saida/lote.jpg", 0},
                          }));
  EXPECT_EQ(AjustesDe(imp), (TAjustes{fiNenhum, true, true, "Laser do financeiro", "/saida/lote.jpg", 0}));
}

// A failing output still gives the borrowed settings back.
TEST_F(SaidaEmArquivo, AjustesVoltamAposErro) {
  imp.falha = "Falha na impressão";
  struct Caso {
    const char* nome;
    std::function<void()> gerar;
    TChamada chamada;
    const char* nomeDepois;
  } casos[] = {
      {"PDF de todos", [&] { imp.GerarPDF(); }, {fiPDF, false, false, "", "/saida/lote.pdf", -1}, "/saida/lote.pdf"},
      {"PDF de um", [&] { imp.GerarPDF(1); }, {fiPDF, false, false, "", "/saida/lote_2007.pdf", 1}, "/saida/lote.txt"},
      {"HTML", [&] { imp.GerarHTML(); }, {fiHTML, false, false, "", "/saida/lote.html", -1}, "/saida/lote.html"},
      {"JPG", [&] { imp.GerarJPG(); }, {fiJPG, false, false, "", "/saida/lote.jpg", -1}, "/saida/lote.jpg"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    imp.SetNomeArquivo("/saida/lote.txt");
    imp.chamadas.clear();
    EXPECT_EQ(MensagemDe(c.gerar), "Falha na impressão");
    EXPECT_EQ(imp.chamadas, std::vector<TChamada>{c.chamada});
    EXPECT_EQ(AjustesDe(imp), (TAjustes{fiNenhum, true, true, "Laser do financeiro", c.nomeDepois, -1}));
  }
}

TEST_F(SaidaEmArquivo, Erros) {
  const TAjustes antes = AjustesDe(imp);
  std::function<void()> saidas[] = {[&] { imp.GerarPDF(); }, [&] { imp.GerarPDF(0); }, [&] { imp.GerarHTML(); },
                                    [&] { imp.GerarJPG(); }, [&] { imp.Imprimir(); }};

  b.ListadeBoletos.Clear();
  for (auto& s : saidas) EXPECT_EQ(MensagemDe(s), "Lista de Boletos está vazia");
  EXPECT_EQ(AjustesDe(imp), antes);

  imp.SetBoleto(nullptr);
  for (auto& s : saidas) EXPECT_EQ(MensagemDe(s), "Componente não está associado a Boleto");
  EXPECT_EQ(AjustesDe(imp), antes);
  EXPECT_TRUE(imp.chamadas.empty());
}

// A carnê prints "Parcela n/m": an instalment past the total is refused when
// the carnê is output, whatever order the two were set in; any other layout
// prints no such line and takes any pair.
TEST_F(SaidaEmArquivo, ParcelaAlemDoTotalDoCarne_Recusada) {
  b.ListadeBoletos[0].Parcela = 4;
  b.ListadeBoletos[0].TotalParcelas = 3;
  EXPECT_EQ(imp.GerarPDF(), "/saida/lote.pdf");
  imp.LayOut = lCarne;
  EXPECT_EQ(MensagemDe([&] { imp.GerarPDF(); }),
            "Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê");
  b.ListadeBoletos[0].TotalParcelas = 4;
  EXPECT_EQ(imp.GerarPDF(), "/saida/lote.pdf");
  EXPECT_EQ(imp.chamadas.size(), 2u);
}
