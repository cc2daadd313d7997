#include <filesystem>

#include "arquivo_saida.h"
#include "comandos.h"
#include "documento.h"
#include "remessa.h"
#include "saida_json.h"
#include "saidas_pendentes.h"

namespace fs = std::filesystem;

namespace {

std::string ValorOpcao(const std::vector<std::string>& args, const std::string& nome) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == nome) {
      if (i + 1 >= args.size()) throw EDocumento(nome + " requer um valor");
      return args[i + 1];
    }
    if (args[i].rfind(nome + "=", 0) == 0) return args[i].substr(nome.size() + 1);
  }
  return {};
}

void SoOpcoes(const std::vector<std::string>& args, std::initializer_list<std::string_view> aceitas) {
  for (size_t i = 0; i < args.size(); ++i) {
    bool ok = false;
    for (auto a : aceitas) {
      if (args[i] == a && i + 1 < args.size()) {
        ok = true;
        ++i;
        break;
      }
      if (args[i].rfind(std::string(a) + "=", 0) == 0) ok = true;
    }
    if (!ok) throw EDocumento("Argumento desconhecido: " + args[i]);
  }
}

// The document's títulos, read as the writer takes them. A refusal of the
// document (a título, its payer, the rest of the document) is told apart
// from one of the bank's writer.
class TFonteDocumento : public TFonteTitulos {
 public:
  explicit TFonteDocumento(TLeitorDocumento& doc) : fDoc(doc) {}
  const TTitulo* Espiar() override {
    if (!fEspiado) {
      fProximo = Ler();
      fEspiado = true;
    }
    return fProximo;
  }
  const TTitulo* Proximo() override {
    const TTitulo* t = Espiar();
    fEspiado = false;
    return t;
  }
  bool falhou = false;

 private:
  const TTitulo* Ler() {
    try {
      return fDoc.Proximo();
    } catch (...) {
      falhou = true;
      throw;
    }
  }
  TLeitorDocumento& fDoc;
  const TTitulo* fProximo = nullptr;
  bool fEspiado = false;
};

// The folders a run would create for `dir`, deepest first.
std::vector<fs::path> PastasNovas(const fs::path& dir) {
  std::vector<fs::path> r;
  std::error_code erro;
  for (fs::path p = dir; !p.empty() && !fs::exists(p, erro); p = p.parent_path()) {
    r.push_back(p);
    if (p == p.parent_path()) break;
  }
  return r;
}

}  // namespace

// remessa --dir DIR: the remittance file of the document's títulos.
void ComandoRemessa(const std::vector<std::string>& args, TFonteBytes& entrada, TSaidaProvisoria& saida,
                    TSaidasPendentes& arquivos) {
  SoOpcoes(args, {"--dir"});
  const std::string dir = ValorOpcao(args, "--dir");
  if (dir.empty()) throw EDocumento("remessa requer --dir PASTA");
  TBoleto boleto;
  // The file's header needs these before the first título is written.
  const auto chaves = {std::string_view("LayoutRemessa"), std::string_view("NumeroRemessa"),
                       std::string_view("DataArquivo"), std::string_view("NomeArqRemessa")};
  TLeitorDocumento doc(entrada, boleto, chaves, chaves);
  doc.Iniciar();
  // A name that would leave the folder is refused before anything else.
  if (auto v = doc.Extra("NomeArqRemessa")) {
    boleto.NomeArqRemessa = LerTexto(*v, TCaminho{nullptr, "NomeArqRemessa"});
    ChecarNomeDeArquivo(boleto.NomeArqRemessa, "NomeArqRemessa");
  }
  TFonteDocumento titulos(doc);
  // Títulos that waited for the keys above are read now.
  titulos.Espiar();
  const auto numeroRemessa = doc.Extra("NumeroRemessa");
  if (!numeroRemessa) throw EDocumento("Falta a chave NumeroRemessa");
  const int numero = LerInteiro32(*numeroRemessa, TCaminho{nullptr, "NumeroRemessa"});
  if (auto v = doc.Extra("LayoutRemessa")) boleto.LayoutRemessa = LerEnum<TLayoutRemessa>(*v, TCaminho{nullptr, "LayoutRemessa"});
  if (auto v = doc.Extra("DataArquivo")) {
    // The file's date: it also stands for "today" in the records and the
    // name, so a document always gives the same file.
    const TDateTime data = LerData(*v, TCaminho{nullptr, "DataArquivo"});
    boleto.DataArquivo = data;
    if (!data.Vazia()) boleto.Agora = [data] { return data; };
  }
  boleto.DirArqRemessa = dir;
  // What the engine's GerarRemessa does (its checks, the folder, the
  // records), but the file takes its name only after the answer went out;
  // each título's records are written as it is read.
  if (titulos.Espiar() == nullptr) throw EBoleto("Lista de Boletos está vazia");
  boleto.Banco().ChecarCedente(boleto.Cedente);
  const std::vector<fs::path> novas = PastasNovas(dir);
  std::error_code erro;
  if (!fs::is_directory(dir, erro)) fs::create_directories(dir, erro);
  if (!fs::is_directory(dir, erro)) throw EBoleto("Diretório inválido:\r\n" + dir);
  try {
    // Inside the remittance folder, as the engine names it.
    const std::string caminho = boleto.NomeArqRemessa.empty()
                                    ? CalcularNomeArquivoRemessa(dir, boleto.Agora())
                                    : (fs::path(dir) / fs::path(boleto.NomeArqRemessa)).string();
    TArquivoSaida arquivo(caminho, "arquivo de remessa");
    EscreverRemessa(boleto.Banco(), boleto.Cedente, titulos, numero, boleto.LayoutRemessa, boleto.Agora(),
                    boleto.DataArquivo, arquivo.Fluxo());
    arquivo.Concluir();
    arquivos.Adicionar(std::move(arquivo));
    ResponderArquivo(saida, caminho);
  } catch (...) {
    // A document refused for its títulos never got as far as the folder.
    if (titulos.falhou)
      for (const auto& p : novas) fs::remove(p, erro);
    throw;
  }
}
