#include "retorno.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <istream>

#if __has_include(<sys/mman.h>)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define BOLETO_MAPEIA 1
#else
#define BOLETO_MAPEIA 0
#endif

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
// The lines of a return file. Lines end at CR LF, CR or LF. Without a
// byte-order mark the bytes are Windows-1252, with the UTF-8 mark UTF-8.
// Trailing lines with nothing but blanks or control characters (the last
// line's own end, an end-of-file mark of old systems) are dropped; empty
// lines inside stay, so that line numbers in messages are the file's.
// A line is a view over the bytes, which must outlive it; a line of
// Windows-1252 that goes beyond ASCII (rare: a name with an accent) is
// converted to UTF-8 alone and viewed in its copy.
struct TLinhasArquivo {
  std::vector<std::string_view> linhas;
  std::deque<std::string> convertidas;  // a deque never moves what it holds
};

TLinhasArquivo Linhas(std::string_view v) {
  TLinhasArquivo r;
  bool utf8 = false;
  if (v.substr(0, 3) == "\xEF\xBB\xBF") {
    utf8 = true;
    v.remove_prefix(3);
  }
  // The lines of a return are 240 or 400 characters long.
  r.linhas.reserve(v.size() / 242 + 1);
  // The next CR and the next LF, each looked for again only once passed, so
  // that a file ending its lines with one of them alone is not searched
  // again for the other at every line.
  const char* const ini = v.data();
  const char* const fim = ini + v.size();
  auto proximo = [fim](const char* de, char c) {
    const void* p = std::memchr(de, c, static_cast<size_t>(fim - de));
    return p ? static_cast<const char*>(p) : fim;
  };
  const char* cr = proximo(ini, '\r');
  const char* lf = proximo(ini, '\n');
  const char* linha = ini;
  while (linha < fim) {
    if (cr < linha) cr = proximo(linha, '\r');
    if (lf < linha) lf = proximo(linha, '\n');
    const char* quebra = std::min(cr, lf);
    if (quebra == fim) break;
    r.linhas.emplace_back(linha, static_cast<size_t>(quebra - linha));
    linha = quebra + 1;
    if (quebra == cr && lf == cr + 1) linha = lf + 1;
  }
  if (linha < fim) r.linhas.emplace_back(linha, static_cast<size_t>(fim - linha));
  while (!r.linhas.empty() && TrimView(r.linhas.back()).empty()) r.linhas.pop_back();
  if (!utf8)
    for (auto& l : r.linhas)
      if (!SoAscii(l)) l = r.convertidas.emplace_back(FromAnsiCodePage(l));
  return r;
}

// A CNAB 240 header may come without its trailing blanks; it still carries
// every numeric field up to the file's number (158-163).
constexpr size_t kHeader240Aparado = 163;

bool Branca(std::string_view linha) { return TrimView(linha).empty(); }

// The last line is the file's trailer, record type "9": without it the file
// was cut short, or lost its end, and the last títulos with it.
void ConferirTrailer(TLinhasRetorno linhas, TLayoutRemessa layout) {
  const std::string_view ultima = linhas.back();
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
void ConferirLinhas(TLinhasRetorno linhas, TLayoutRemessa layout) {
  for (size_t i = 1; i < linhas.size(); ++i) {
    const std::string_view l = linhas[i];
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

TRetornoLido LerLinhas(const TBancoClass& configurado, const TCedente& cedente, TLinhasRetorno linhas,
                       const TOpcoesLeitura& opcoes) {
  const std::string& caminho = opcoes.nomeArquivo;
  if (linhas.empty())
    throw EBoleto("O Arquivo de Retorno:\r\n" + caminho + "\r\nestá vazio.\r\n Não há dados para processar");

  TRetornoLido r;
  const std::string_view primeira = linhas.front();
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
  // At most one título per line: reserved at once, a large list is never
  // moved as it grows (the room a file of several lines per título leaves
  // unused is never touched, so never resident).
  if (opcoes.aoLerTitulo) r.entrega = &opcoes.aoLerTitulo;
  else r.titulos.reserve(linhas.size());
  r.banco->LerRetorno(r.layout, linhas, opcoes, r);
  r.Concluir();
  r.entrega = nullptr;
  return r;
}

// A file's bytes where they lie: mapped read-only for as long as they are
// read, so that a large return is neither copied nor held twice. A file
// that cannot be mapped (an empty one, a file system without mapping, one
// that cannot be opened) is read as before.
class TBytesArquivo {
 public:
  TBytesArquivo(const std::string& caminho, [[maybe_unused]] bool copiar) {
#if BOLETO_MAPEIA
    const int fd = copiar ? -1 : ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
      struct stat st {};
      if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
          fMapa = p;
          fTamanho = static_cast<size_t>(st.st_size);
          ::madvise(p, fTamanho, MADV_SEQUENTIAL);
        }
      }
      ::close(fd);
    }
    if (fMapa != nullptr) return;
#endif
    std::error_code erro;
    std::ifstream f(caminho, std::ios::binary);
    const auto tamanho = fs::file_size(caminho, erro);
    fLidos = LerTudo(f, erro ? 0 : static_cast<size_t>(tamanho));
    if (f.bad()) throw EBoleto("Não foi possível ler o arquivo:\r\n" + caminho);
  }
  ~TBytesArquivo() {
#if BOLETO_MAPEIA
    if (fMapa != nullptr) ::munmap(fMapa, fTamanho);
#endif
  }
  TBytesArquivo(const TBytesArquivo&) = delete;
  TBytesArquivo& operator=(const TBytesArquivo&) = delete;

  std::string_view Vista() const {
    return fMapa != nullptr ? std::string_view(static_cast<const char*>(fMapa), fTamanho) : std::string_view(fLidos);
  }

 private:
  void* fMapa = nullptr;
  size_t fTamanho = 0;
  std::string fLidos;
};

}  // namespace

TTitulo& TRetornoLido::Novo(TTitulo t) {
  if (entrega != nullptr && !titulos.empty()) {
    (*entrega)(std::move(titulos.back()));
    titulos.back() = std::move(t);
    return titulos.back();
  }
  return titulos.emplace_back(std::move(t));
}

void TRetornoLido::Concluir() {
  if (entrega == nullptr || titulos.empty()) return;
  (*entrega)(std::move(titulos.back()));
  titulos.clear();
}

TRetornoLido LerRetorno(const TBancoClass& banco, const TCedente& cedente, std::string bytes,
                        const TOpcoesLeitura& opcoes) {
  const TLinhasArquivo l = Linhas(bytes);
  return LerLinhas(banco, cedente, l.linhas, opcoes);
}

TRetornoLido LerRetornoArquivo(const TBancoClass& banco, const TCedente& cedente, const std::string& caminho,
                               TOpcoesLeitura opcoes) {
  std::error_code erro;
  if (!fs::is_regular_file(caminho, erro)) throw EBoleto("Arquivo não encontrado:\r\n" + caminho);
  const TBytesArquivo bytes(caminho, opcoes.lerCopia);
  if (opcoes.nomeArquivo.empty()) opcoes.nomeArquivo = caminho;
  const TLinhasArquivo l = Linhas(bytes.Vista());
  return LerLinhas(banco, cedente, l.linhas, opcoes);
}
