#include "retorno.h"

#include <filesystem>
#include <fstream>
#include <istream>

#include "campos.h"
#include "erro.h"
#include "leitura.h"
#include "registro_bancos.h"

namespace fs = std::filesystem;

std::string LerTudo(std::istream& in, size_t reserva) {
  std::string r;
  r.reserve(reserva);
  char bloco[1 << 16];
  while (in.read(bloco, sizeof bloco) || in.gcount() > 0) r.append(bloco, static_cast<size_t>(in.gcount()));
  return r;
}

namespace {
// Lines end at CR LF, CR or LF. Without a byte-order mark the bytes are
// Windows-1252; with the UTF-8 mark they are UTF-8. Trailing lines with
// nothing but blanks or control characters (the last line's own end, an
// end-of-file mark of old systems) are dropped; empty lines inside stay, so
// that line numbers in messages are the file's.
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
  while (!linhas.empty() && TrimView(linhas.back()).empty()) linhas.pop_back();
  std::string().swap(bytes);  // the raw bytes are not needed past this point
  if (!utf8)
    for (auto& l : linhas) l = FromAnsiCodePage(l);
  return linhas;
}

// A CNAB 240 header may come without its trailing blanks; it still carries
// every numeric field up to the file's number (158-163).
constexpr size_t kHeader240Aparado = 163;

bool Branca(std::string_view linha) { return TrimView(linha).empty(); }

// The last line is the file's trailer, record type "9": without it the file
// was cut short, or lost its end, and the last títulos with it.
void ConferirTrailer(const std::vector<std::string>& linhas, TLayoutRemessa layout) {
  const std::string& ultima = linhas.back();
  const int n = static_cast<int>(linhas.size());
  const int pos = layout == c240 ? 8 : 1;
  if (Posicoes(ultima, static_cast<size_t>(pos), static_cast<size_t>(pos)) != "9")
    throw EErroRetorno(n, pos, pos, "TipoRegistro",
                       "a última linha não é o trailer do arquivo (registro tipo 9): arquivo incompleto ou sem trailer");
}

// Lines that lost their trailing blanks on the way (a mail client, an
// editor) still read: their fields past the end read as blanks. What
// tells a cut line from a trimmed one is a field that cannot be blank:
// - every CNAB 400 record ends with its sequence number (395-400), so a
//   CNAB 400 line shorter than 400 characters was cut;
// - a CNAB 240 record often ends in blanks; every record carries its bank,
//   lot and record type (1-8), and a detail (type 3) its sequence, segment
//   and movement code (9-17), so a line that ends before them was cut;
//   past them the readers tell, field by field (TLinhaRetorno): a line is
//   cut when it ends inside a numeric field, or before an amount.
// A line of blanks alone is no record, like an empty one.
void ConferirLinhas(const std::vector<std::string>& linhas, TLayoutRemessa layout) {
  for (size_t i = 1; i < linhas.size(); ++i) {
    const std::string& l = linhas[i];
    const int n = static_cast<int>(i) + 1;
    if (layout == c400) {
      if (l.size() >= 400 && Caracteres(l) >= 400) continue;
      if (Branca(l)) continue;
      const size_t tem = Caracteres(l);
      throw EErroRetorno(n, static_cast<int>(tem) + 1, 400, "Registro",
                         "linha cortada: tem " + std::to_string(tem) + " das 400 posições do registro");
    }
    const size_t tem = Caracteres(l);
    if (tem >= 17 || Branca(l)) continue;
    if (tem < 8)
      throw EErroRetorno(n, static_cast<int>(tem) + 1, 8, "Registro",
                         "linha cortada: termina na posição " + std::to_string(tem) +
                             ", antes do tipo de registro (posição 8)");
    if (Posicoes(l, 8, 8) == "3")
      throw EErroRetorno(n, static_cast<int>(tem) + 1, 17, "Registro",
                         "linha cortada: termina na posição " + std::to_string(tem) +
                             ", antes do código de movimento (posições 16-17)");
  }
}

}  // namespace

TRetornoLido LerRetorno(const TBancoClass& configurado, const TCedente& cedente, std::string bytes,
                        const TOpcoesLeitura& opcoes) {
  const std::string& caminho = opcoes.nomeArquivo;
  const std::vector<std::string> linhas = Linhas(std::move(bytes));
  if (linhas.empty())
    throw EBoleto("O Arquivo de Retorno:\r\n" + caminho + "\r\nestá vazio.\r\n Não há dados para processar");

  TRetornoLido r;
  const std::string& primeira = linhas.front();
  std::string codigoBanco;
  size_t largura = Caracteres(primeira);
  if (largura >= kHeader240Aparado && largura < 240) largura = 240;
  switch (largura) {
    case 240:
      if (Posicoes(primeira, 143, 143) != "2")
        throw EBoleto(caminho + "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240");
      codigoBanco = Posicoes(primeira, 1, 3);
      r.layout = c240;
      break;
    case 400:
      if (Posicoes(primeira, 1, 9) != "02RETORNO")
        throw EBoleto(caminho + "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400");
      codigoBanco = Posicoes(primeira, 77, 79);
      r.layout = c400;
      break;
    default:
      throw EBoleto(caminho + "\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400");
  }
  r.banco = &configurado;
  const TDadosBanco& dados = configurado.Dados();
  if (codigoBanco != ZeroFillNumber(dados.numero, 3) && codigoBanco != ZeroFillNumber(dados.numeroCorrespondente, 3)) {
    if (!opcoes.leCedenteRetorno) throw EBoleto("Arquivo de retorno de banco diferente do Cedente");
    int64_t numero = 0;
    if (!LerInteiro(codigoBanco, numero)) numero = -1;
    const TBancoRegistrado* doArquivo = BancoDoNumero(static_cast<int>(numero));
    if (doArquivo == nullptr)
      throw EBoleto("Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: " + std::to_string(numero));
    r.banco = &doArquivo->regras;
  }
  ConferirTrailer(linhas, r.layout);
  ConferirLinhas(linhas, r.layout);
  r.cedente = cedente;
  r.banco->LerRetorno(r.layout, linhas, opcoes, r);
  if (opcoes.aoLerTitulo) {
    for (TTitulo& t : r.titulos) opcoes.aoLerTitulo(std::move(t));
    r.titulos.clear();
  }
  return r;
}

TRetornoLido LerRetornoArquivo(const TBancoClass& banco, const TCedente& cedente, const std::string& caminho,
                               TOpcoesLeitura opcoes) {
  std::error_code erro;
  if (!fs::is_regular_file(caminho, erro)) throw EBoleto("Arquivo não encontrado:\r\n" + caminho);
  std::ifstream f(caminho, std::ios::binary);
  const auto tamanho = fs::file_size(caminho, erro);
  std::string bytes = LerTudo(f, erro ? 0 : static_cast<size_t>(tamanho));
  if (f.bad()) throw EBoleto("Não foi possível ler o arquivo:\r\n" + caminho);
  if (opcoes.nomeArquivo.empty()) opcoes.nomeArquivo = caminho;
  return LerRetorno(banco, cedente, std::move(bytes), opcoes);
}
