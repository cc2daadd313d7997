#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "boleto.h"
#include "campos.h"
#include "erro.h"

namespace fs = std::filesystem;

namespace {

// One record per line: a CNAB 240 item may hold several records.
void DividirLinhas(const std::string& texto, std::vector<std::string>& linhas) {
  size_t ini = 0;
  for (size_t i = 0; i <= texto.size(); ++i) {
    if (i < texto.size() && texto[i] != '\r' && texto[i] != '\n') continue;
    if (i < texto.size() || ini < i) linhas.push_back(texto.substr(ini, i - ini));
    if (i + 1 < texto.size() && texto[i] == '\r' && texto[i + 1] == '\n') ++i;
    ini = i + 1;
  }
}

}  // namespace

std::string TBoleto::GerarRemessaStream(int NumeroRemessa, std::ostream& saida) {
  if (ListadeBoletos.Count() == 0) throw EBoleto("Lista de Boletos está vazia");
  ChecarDadosObrigatorios();
  const std::string caminho = NomeArqRemessa.empty()
                                  ? Banco.CalcularNomeArquivoRemessa()
                                  : (fs::path(DirArqRemessa) / fs::path(NomeArqRemessa)).string();
  std::vector<std::string> itens;
  if (LayoutRemessa == c240) {
    itens.push_back(Banco.GerarRegistroHeader240(NumeroRemessa));
    for (const auto& t : ListadeBoletos) itens.push_back(Banco.GerarRegistroTransacao240(*t));
    itens.push_back(Banco.GerarRegistroTrailler240(itens));
  } else {
    Banco.GerarRegistroHeader400(NumeroRemessa, itens);
    for (const auto& t : ListadeBoletos) Banco.GerarRegistroTransacao400(*t, itens);
    Banco.GerarRegistroTrailler400(itens);
  }
  std::vector<std::string> linhas;
  linhas.reserve(itens.size());
  for (const auto& item : itens) DividirLinhas(item, linhas);
  std::string bytes;
  bytes.reserve(linhas.size() * 402);
  for (const auto& l : linhas) {
    // Windows-1252, as the banks read it; characters it lacks become "?".
    bytes += RemoveAcentosArqRemessa ? StripAccents(l) : ToAnsiCodePage(l);
    bytes += "\r\n";
  }
  saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return caminho;
}

std::string TBoleto::GerarRemessa(int NumeroRemessa) {
  if (ListadeBoletos.Count() == 0) throw EBoleto("Lista de Boletos está vazia");
  ChecarDadosObrigatorios();
  std::error_code erro;
  if (!fs::is_directory(DirArqRemessa, erro)) fs::create_directories(DirArqRemessa, erro);
  if (!fs::is_directory(DirArqRemessa, erro)) throw EBoleto("Diretório inválido:\r\n" + DirArqRemessa);

  std::ostringstream buffer;
  const std::string caminho = GerarRemessaStream(NumeroRemessa, buffer);
  if (caminho.empty()) return caminho;
  // Written under a temporary name in the same folder and renamed at the
  // end: a failure never leaves half a file, nor a name taken from the
  // day's sequence.
  const fs::path destino(caminho);
  const fs::path temporario = destino.parent_path() / ("." + destino.filename().string() + ".gravando");
  {
    std::ofstream f(temporario, std::ios::binary | std::ios::trunc);
    const std::string bytes = buffer.str();
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    f.flush();
    if (!f) {
      f.close();
      fs::remove(temporario, erro);
      throw EBoleto("Não foi possível gravar o arquivo de remessa:\r\n" + caminho);
    }
  }
  fs::rename(temporario, destino, erro);
  if (erro) {
    fs::remove(temporario, erro);
    throw EBoleto("Não foi possível gravar o arquivo de remessa:\r\n" + caminho);
  }
  return caminho;
}
