/*
 * Carries the print back end's side of the engine link, the resolving of output and logo names,
 * and the file outputs. SetBoleto keeps both pointers of the link in step and clears the side it
 * replaces; the destructor unlinks through it. Each file output goes through GerarArquivo, which
 * overrides the print settings and the output name for one call of the report layer's Imprimir. A
 * guard's destructor puts them back, also when an exception leaves.
 */
#include "boleto_impressao.h"

#include <filesystem>

#include "boleto.h"
#include "campos.h"
#include "erro.h"

namespace fs = std::filesystem;

TBoletoImpressaoClass::TBoletoImpressaoClass(std::string pastaExecutavel)
    : fPastaExecutavel(std::move(pastaExecutavel)) {
  fDirLogo = (fs::path(fPastaExecutavel) / "Logos").string();
  // Runs after fPastaExecutavel is set, since the empty name resolves to "boleto" in the program's
  // folder.
  SetNomeArquivo("");
}

TBoletoImpressaoClass::~TBoletoImpressaoClass() { SetBoleto(nullptr); }

void TBoletoImpressaoClass::SetBoleto(TBoleto* boleto) {
  if (boleto == fBoleto) return;
  // The old engine is freed only while it still points here, so an engine already taken by another
  // back end keeps that one.
  if (fBoleto != nullptr && fBoleto->fBoletoImpressao == this) fBoleto->fBoletoImpressao = nullptr;
  fBoleto = boleto;
  if (fBoleto != nullptr) {
    // The new engine's previous back end loses its engine, so no replaced back end still points at
    // this engine.
    if (fBoleto->fBoletoImpressao != nullptr && fBoleto->fBoletoImpressao != this)
      fBoleto->fBoletoImpressao->fBoleto = nullptr;
    fBoleto->fBoletoImpressao = this;
  }
}

void TBoletoImpressaoClass::SetNomeArquivo(const std::string& v) {
  fNomeArquivo = v;
  // Examples: " out/x.pdf " gives "out/x.pdf", "x.pdf" gives "x.pdf" in the program's folder, and
  // "out/" gives "out/boleto". The raw value stays in fNomeArquivo for restoring.
  const fs::path p(Trim(v));
  const fs::path pasta = p.has_parent_path() ? p.parent_path() : fs::path(fPastaExecutavel);
  const fs::path nome = p.has_filename() ? p.filename() : fs::path("boleto");
  fNomeResolvido = Trim((pasta / nome).string());
}

void TBoletoImpressaoClass::SetDirLogo(const std::string& v) {
  std::string d = Trim(v);
  while (!d.empty() && (d.back() == '/' || d.back() == '\\')) d.pop_back();
  fDirLogo = d;
}

std::string TBoletoImpressaoClass::ArquivoLogoBanco(int numeroBanco) const {
  // Example: bank 1 with folder "Logos" gives "Logos/001". An error while checking the .png counts
  // as the file being absent.
  const std::string base = (fs::path(fDirLogo) / ZeroFillNumber(numeroBanco, 3)).string();
  std::error_code erro;
  return fs::is_regular_file(base + ".png", erro) ? base + ".png" : base + ".bmp";
}

std::string TBoletoImpressaoClass::ArquivoLogo() const {
  return fBoleto != nullptr ? ArquivoLogoBanco(fBoleto->Banco().Numero()) : std::string();
}

void TBoletoImpressaoClass::ChecarImpressao() const {
  if (fBoleto == nullptr) throw EBoleto("Componente não está associado a Boleto");
  if (fBoleto->ListadeBoletos.Count() == 0) throw EBoleto("Lista de Boletos está vazia");
  // A carnê prints "Parcela n/m": n may not pass m.
  if (LayOut == lCarne)
    for (const TTitulo& t : fBoleto->ListadeBoletos)
      if (t.Parcela > t.TotalParcelas)
        throw EBoleto("Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê");
}

// A file output: the settings of a direct, dialog-free output for the call,
// the name's extension for its kind (or, for one título, a name of its own),
// and everything as it was afterwards, also after an error.
std::string TBoletoImpressaoClass::GerarArquivo(TBoletoImpressaoFiltro filtro, const std::string& extensao,
                                                bool individual) {
  if (NomeArquivo().empty()) throw EBoleto("NomeArquivo não especificado");
  if (fBoleto == nullptr) throw EBoleto("Componente não está associado a Boleto");
  // Captures the settings before any are changed, so even the empty-list refusal below restores
  // them.
  struct TGuarda {
    TBoletoImpressaoClass& b;
    TBoletoImpressaoFiltro filtro;
    bool preview, setup;
    std::string impressora, nome;
    // Only a per-título name is put back; a changed extension stays after the call.
    bool restaurarNome = false;
    ~TGuarda() {
      b.Filtro = filtro;
      b.MostrarPreview = preview;
      b.MostrarSetup = setup;
      b.PrinterName = impressora;
      if (restaurarNome) b.SetNomeArquivo(nome);
    }
  } guarda{*this, Filtro, MostrarPreview, MostrarSetup, PrinterName, fNomeArquivo};
  Filtro = filtro;
  MostrarPreview = false;
  MostrarSetup = false;
  PrinterName.clear();
  if (fBoleto->ListadeBoletos.Count() == 0) throw EBoleto("Lista de Boletos está vazia");

  const fs::path atual(NomeArquivo());
  // A per-título name needs CalcularNomeArquivoPDFIndividual and an index inside the list. HTML
  // and JPEG always pass false here.
  if (individual && IndiceImprimirIndividual >= 0 && CalcularNomeArquivoPDFIndividual &&
      IndiceImprimirIndividual < fBoleto->ListadeBoletos.Count()) {
    const std::string digitos = DigitsOnly(fBoleto->ListadeBoletos[IndiceImprimirIndividual].NumeroDocumento);
    fs::path semExtensao = atual;
    semExtensao.replace_extension();
    // Example: "out/boleto.pdf" with document "NF-12/3" becomes "out/boleto_123.pdf".
    SetNomeArquivo(semExtensao.string() + "_" + digitos + extensao);
    guarda.restaurarNome = true;
  } else {
    fs::path novo = atual;
    novo.replace_extension(extensao);
    SetNomeArquivo(novo.string());
  }
  const std::string usado = NomeArquivo();
  Imprimir();
  // If Imprimir changed the resolved name, that new name is returned, except after a per-título
  // name. The guard restores the settings only after this value is taken.
  return fNomeResolvido != usado && !guarda.restaurarNome ? fNomeResolvido : usado;
}

std::string TBoletoImpressaoClass::GerarPDF() { return GerarArquivo(fiPDF, ".pdf", true); }

std::string TBoletoImpressaoClass::GerarPDF(int indice) {
  struct TIndice {
    int& campo;
    int antigo;
    // Puts the index back after the call, also on an exception, so later outputs are not tied to
    // this título.
    ~TIndice() { campo = antigo; }
  } guarda{IndiceImprimirIndividual, IndiceImprimirIndividual};
  IndiceImprimirIndividual = indice;
  return GerarPDF();
}

void TBoletoImpressaoClass::GerarHTML() { GerarArquivo(fiHTML, ".html", false); }

void TBoletoImpressaoClass::GerarJPG() { GerarArquivo(fiJPG, ".jpg", false); }
