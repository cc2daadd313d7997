/*
 * Stages the files of a run until its answer has gone out. Single files are TArquivoSaida objects
 * that confirm themselves. Writers that name their own files get a private folder, made inside the
 * target folder so that the later rename stays within one directory tree, and Confirmar moves each
 * file left there into the target. ChecarDestinos runs before the answer and Confirmar after it.
 * The destructor removes every private folder with whatever is still inside.
 */
#include "saidas_pendentes.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "erro.h"

namespace fs = std::filesystem;

namespace {

// The files a writer left in a private folder, in name order.
std::vector<std::string> Arquivos(const std::string& pasta) {
  // A listing error ends the listing quietly, with what was gathered so far; a missing folder
  // yields an empty list.
  std::vector<std::string> nomes;
  std::error_code erro;
  for (fs::directory_iterator e(pasta, erro); !erro && e != fs::directory_iterator(); e.increment(erro))
    if (e->is_regular_file(erro)) nomes.push_back(e->path().filename().string());
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

}  // namespace

TSaidasPendentes::~TSaidasPendentes() {
  std::error_code erro;
  for (const auto& p : provisorias_) fs::remove_all(p.pasta, erro);
}

void TSaidasPendentes::Adicionar(TArquivoSaida arquivo) { arquivos_.push_back(std::move(arquivo)); }

std::string TSaidasPendentes::PastaProvisoria(const std::string& pasta) {
  // mkdtemp replaces the X's in place, so `modelo` becomes the real path that is both recorded and
  // returned.
  std::string modelo = (fs::path(pasta) / ".boleto-XXXXXX").string();
  if (::mkdtemp(modelo.data()) == nullptr)
    throw EBoleto("Não foi possível gravar na pasta (" + RazaoDoSistema(errno) + "):\r\n" + pasta);
  provisorias_.push_back({modelo, pasta});
  return modelo;
}

std::vector<std::string> TSaidasPendentes::Destinos(const std::string& provisoria) const {
  std::vector<std::string> r;
  for (const auto& p : provisorias_) {
    if (p.pasta != provisoria) continue;
    std::vector<std::string> nomes = Arquivos(p.pasta);
    // The pages of one output share their stem and extension and differ in
    // their number only: the shorter name is the earlier page.
    std::stable_sort(nomes.begin(), nomes.end(),
                     [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    for (const auto& nome : nomes) r.push_back((fs::path(p.destino) / nome).string());
  }
  return r;
}

void TSaidasPendentes::ChecarDestinos() const {
  for (const auto& a : arquivos_) ChecarDestino(a.Destino());
  for (const auto& p : provisorias_)
    for (const auto& nome : Arquivos(p.pasta)) ChecarDestino((fs::path(p.destino) / nome).string());
}

// Single files are confirmed first, then folders. Each target is checked again just before its
// rename, because it may have changed since ChecarDestinos. The first failure throws; files not
// yet renamed are removed with their folder by the destructor.
void TSaidasPendentes::Confirmar() {
  for (auto& a : arquivos_) a.Confirmar();
  for (const auto& p : provisorias_) {
    for (const auto& nome : Arquivos(p.pasta)) {
      const std::string destino = (fs::path(p.destino) / nome).string();
      ChecarDestino(destino);
      if (std::rename((fs::path(p.pasta) / nome).c_str(), destino.c_str()) != 0)
        throw EBoleto("Não foi possível gravar o arquivo (" + RazaoDoSistema(errno) + "):\r\n" + destino);
    }
  }
}
