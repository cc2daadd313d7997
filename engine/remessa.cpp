#include <filesystem>
#include <ostream>

#include "arquivo_saida.h"
#include "boleto.h"
#include "campos.h"
#include "erro.h"

namespace fs = std::filesystem;

std::vector<std::string> TBoleto::MontarRemessa(int NumeroRemessa, std::string& caminho) {
  if (ListadeBoletos.Count() == 0) throw EBoleto("Lista de Boletos está vazia");
  ChecarDadosObrigatorios();
  // A name set by a caller stays inside the remittance folder.
  if (!NomeArqRemessa.empty()) ChecarNomeDeArquivo(NomeArqRemessa, "NomeArqRemessa");
  caminho = NomeArqRemessa.empty() ? Banco.CalcularNomeArquivoRemessa()
                                   : (fs::path(DirArqRemessa) / fs::path(NomeArqRemessa)).string();
  std::vector<std::string> itens;
  itens.reserve(static_cast<size_t>(ListadeBoletos.Count()) * 2 + 2);
  if (LayoutRemessa == c240) {
    itens.push_back(Banco.GerarRegistroHeader240(NumeroRemessa));
    for (const auto& t : ListadeBoletos) itens.push_back(Banco.GerarRegistroTransacao240(*t));
    itens.push_back(Banco.GerarRegistroTrailler240(itens));
  } else {
    Banco.GerarRegistroHeader400(NumeroRemessa, itens);
    for (const auto& t : ListadeBoletos) Banco.GerarRegistroTransacao400(*t, itens);
    Banco.GerarRegistroTrailler400(itens);
  }
  return itens;
}

// One line per record (a CNAB 240 item may hold several), CR LF after
// each. Every line of every bank passes here, so no record reaches the bank
// with lower case, accents or a symbol its validator refuses, whatever its
// writer put in it.
void TBoleto::EscreverRemessa(const std::vector<std::string>& itens, std::ostream& saida) const {
  for (const auto& item : itens) {
    size_t ini = 0;
    while (ini <= item.size()) {
      size_t fim = ini;
      while (fim < item.size() && item[fim] != '\r' && item[fim] != '\n') ++fim;
      if (fim > ini) {
        const std::string bytes = TextoRemessa(std::string_view(item.data() + ini, fim - ini));
        saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        saida.write("\r\n", 2);
      }
      if (fim + 1 < item.size() && item[fim] == '\r' && item[fim + 1] == '\n') ++fim;
      ini = fim + 1;
    }
  }
}

std::string TBoleto::GerarRemessaStream(int NumeroRemessa, std::ostream& saida) {
  std::string caminho;
  const std::vector<std::string> itens = MontarRemessa(NumeroRemessa, caminho);
  EscreverRemessa(itens, saida);
  return caminho;
}

std::string TBoleto::GerarRemessa(int NumeroRemessa) {
  if (ListadeBoletos.Count() == 0) throw EBoleto("Lista de Boletos está vazia");
  ChecarDadosObrigatorios();
  std::error_code erro;
  if (!fs::is_directory(DirArqRemessa, erro)) fs::create_directories(DirArqRemessa, erro);
  if (!fs::is_directory(DirArqRemessa, erro)) throw EBoleto("Diretório inválido:\r\n" + DirArqRemessa);

  std::string caminho;
  const std::vector<std::string> itens = MontarRemessa(NumeroRemessa, caminho);
  if (caminho.empty()) return caminho;
  // Written under a hidden name in the same folder and renamed at the end:
  // a failure never leaves half a file, nor a name taken from the day's
  // sequence; and the name is never something other than a file.
  TArquivoSaida arquivo(caminho, "arquivo de remessa");
  EscreverRemessa(itens, arquivo.Fluxo());
  arquivo.Confirmar();
  return caminho;
}
