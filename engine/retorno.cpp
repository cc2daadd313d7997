#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>

#include "boleto.h"
#include "campos.h"
#include "erro.h"

namespace fs = std::filesystem;

namespace {

// The whole content of a stream, read in blocks.
std::string LerTudo(std::istream& in, size_t reserva = 0) {
  std::string r;
  r.reserve(reserva);
  char bloco[1 << 16];
  while (in.read(bloco, sizeof bloco) || in.gcount() > 0) r.append(bloco, static_cast<size_t>(in.gcount()));
  return r;
}

// Lines end at CR LF, CR or LF. Without a byte-order mark the bytes are
// Windows-1252; with the UTF-8 mark they are UTF-8. Trailing empty lines
// (the last line's own end) are dropped; empty lines inside stay, so that
// line numbers in messages are the file's.
std::vector<std::string> Linhas(std::string bytes) {
  std::string_view v(bytes);
  bool utf8 = false;
  if (v.substr(0, 3) == "\xEF\xBB\xBF") {
    utf8 = true;
    v.remove_prefix(3);
  }
  std::vector<std::string> linhas;
  size_t ini = 0;
  for (size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '\r' && v[i] != '\n') continue;
    linhas.emplace_back(v.substr(ini, i - ini));
    if (v[i] == '\r' && i + 1 < v.size() && v[i + 1] == '\n') ++i;
    ini = i + 1;
  }
  if (ini < v.size()) linhas.emplace_back(v.substr(ini));
  while (!linhas.empty() && linhas.back().empty()) linhas.pop_back();
  std::string().swap(bytes);  // the raw bytes are not needed past this point
  if (!utf8)
    for (auto& l : linhas) l = FromAnsiCodePage(l);
  return linhas;
}

// Collection kind of a bank number, for files read with the beneficiary
// taken from the file.
TTipoCobranca GetTipoCobranca(int numero) {
  switch (numero) {
    case 1: return cobBancoDoBrasil;
    case 8:
    case 33:
    case 353: return cobSantander;
    case 104: return cobCaixaEconomica;
    case 237: return cobBradesco;
    case 341: return cobItau;
    case 399: return cobHSBC;
    default:
      throw EBoleto("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: " + std::to_string(numero));
  }
}

}  // namespace

void TBoleto::LerRetorno(std::istream* entrada) {
  ListadeBoletos.Clear();
  std::string caminho, bytes;
  if (entrada != nullptr) {
    bytes = LerTudo(*entrada);
  } else {
    if (NomeArqRetorno.empty()) throw EBoleto("NomeArqRetorno deve ser informado.");
    std::error_code erro;
    caminho = fs::is_regular_file(NomeArqRetorno, erro) ? NomeArqRetorno
                                                         : (fs::path(DirArqRetorno) / NomeArqRetorno).string();
    if (!fs::is_regular_file(caminho, erro)) throw EBoleto("Arquivo não encontrado:\r\n" + caminho);
    std::ifstream f(caminho, std::ios::binary);
    const auto tamanho = fs::file_size(caminho, erro);
    bytes = LerTudo(f, erro ? 0 : static_cast<size_t>(tamanho));
    if (f.bad()) throw EBoleto("Não foi possível ler o arquivo:\r\n" + caminho);
  }
  const std::vector<std::string> linhas = Linhas(std::move(bytes));
  if (linhas.empty())
    throw EBoleto("O Arquivo de Retorno:\r\n" + caminho + "\r\nestá vazio.\r\n Não há dados para processar");

  const std::string& primeira = linhas.front();
  std::string codigoBanco;
  switch (Caracteres(primeira)) {
    case 240:
      if (Posicoes(primeira, 143, 143) != "2")
        throw EBoleto(caminho + "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240");
      codigoBanco = Posicoes(primeira, 1, 3);
      LayoutRemessa = c240;
      break;
    case 400:
      if (Posicoes(primeira, 1, 9) != "02RETORNO")
        throw EBoleto(caminho + "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400");
      codigoBanco = Posicoes(primeira, 77, 79);
      LayoutRemessa = c400;
      break;
    default:
      throw EBoleto(caminho + "\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400");
  }
  if (codigoBanco != ZeroFillNumber(Banco.Numero(), 3) && codigoBanco != ZeroFillNumber(Banco.NumeroCorrespondente(), 3)) {
    if (!LeCedenteRetorno) throw EBoleto("Arquivo de retorno de banco diferente do Cedente");
    int64_t numero = 0;
    if (!LerInteiro(codigoBanco, numero)) numero = -1;
    Banco.SetTipoCobranca(GetTipoCobranca(static_cast<int>(numero)));
  }
  if (LayoutRemessa == c240) Banco.LerRetorno240(linhas);
  else Banco.LerRetorno400(linhas);
}
