/*
 * Holds a run's answer and writes JSON into it as it is produced. TSaidaProvisoria keeps a list of
 * parts: each part's bytes collect in memory and, once that buffer reaches the limit, are appended
 * to a temporary file the part keeps, so a part is a file prefix followed by a memory tail. Anexar
 * splices another answer's parts after these, and Enviar replays every part, in order, to a
 * descriptor. TEscritorJson writes through a TSaidaProvisoria, keeping a stack of open containers
 * that records whether each is still empty, plus a flag set by Chave so that the next value stays
 * on the key's line.
 */
#include "saida_json.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <utility>

#include "arquivo_saida.h"
#include "erro.h"
#include "leitor_json.h"

namespace {

// Loops because write may take fewer bytes than asked; EINTR retries, and any other error is left
// in `erro`.
bool EscreverTudo(int fd, const char* p, size_t n, int& erro) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      erro = errno;
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

// Whether `t` is UTF-8 by RFC 3629's ranges, as the JSON library checks it.
bool Utf8(std::string_view t) {
  // Each lead byte sets `n`, the count of continuation bytes, and `min`/`max` bound only the first
  // of them. That first bound refuses overlong forms (E0, F0), surrogates (ED) and code points
  // above U+10FFFF (F4). Lead bytes C0, C1 and F5 to FF fall through to false. Example:
  // "\xE0\x80\x80" fails because 0x80 is below 0xA0.
  for (size_t i = 0; i < t.size();) {
    const unsigned c = static_cast<unsigned char>(t[i]);
    int n = 0;
    unsigned min = 0x80, max = 0xBF;
    if (c < 0x80) n = 0;
    else if (c >= 0xC2 && c <= 0xDF) n = 1;
    else if (c == 0xE0) n = 2, min = 0xA0;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) n = 2;
    else if (c == 0xED) n = 2, max = 0x9F;
    else if (c == 0xF0) n = 3, min = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) n = 3;
    else if (c == 0xF4) n = 3, max = 0x8F;
    else return false;
    ++i;
    for (int k = 0; k < n; ++k, ++i) {
      // A sequence cut short by the end of the text is refused.
      if (i >= t.size()) return false;
      const unsigned b = static_cast<unsigned char>(t[i]);
      if (b < min || b > max) return false;
      // Past the first continuation byte, the range widens back to 80 to BF.
      min = 0x80, max = 0xBF;
    }
  }
  return true;
}

}  // namespace

// Only parts that spilled to a file hold a descriptor; memory-only parts keep -1.
TSaidaProvisoria::~TSaidaProvisoria() {
  for (const auto& p : fPartes)
    if (p.arquivo >= 0) ::close(p.arquivo);
}

// Spills only the last part, the one being written to. Its file is opened on the first spill and
// kept, and later spills append to it. `tamanho` counts the bytes on file, so that Enviar knows
// how much to send before the buffer.
void TSaidaProvisoria::Descarregar() {
  TParte& p = fPartes.back();
  if (p.buffer.empty()) return;
  if (p.arquivo < 0) {
    // The system's temporary folder, else the current one (the file has no
    // name there either).
    std::error_code semPasta;
    std::string pasta = std::filesystem::temp_directory_path(semPasta).string();
    if (semPasta || pasta.empty()) pasta = ".";
    p.arquivo = ::open(pasta.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (p.arquivo < 0) {
      // Filesystems without unnamed files: a named one, removed at once.
      std::string modelo = pasta + "/.boleto-saida-XXXXXX";
      p.arquivo = ::mkstemp(modelo.data());
      // Removed at once, so that only the descriptor keeps the file alive.
      if (p.arquivo >= 0) ::unlink(modelo.c_str());
    }
    if (p.arquivo < 0)
      throw EBoleto("Não foi possível guardar a resposta em " + pasta + " (" + RazaoDoSistema(errno) + ")");
  }
  int erro = 0;
  if (!EscreverTudo(p.arquivo, p.buffer.data(), p.buffer.size(), erro))
    throw EBoleto("Não foi possível guardar a resposta (" + RazaoDoSistema(erro) + ")");
  p.tamanho += p.buffer.size();
  p.buffer.clear();
}

// Each part moved out is swapped for a default one whose descriptor is -1, so `outra`'s destructor
// closes nothing that now belongs here. `outra` is reset to one empty part, because Escrever
// relies on back() existing. A fresh part is then opened here, so that later writes never go into
// the moved last buffer, which may already sit behind a file.
void TSaidaProvisoria::Anexar(TSaidaProvisoria&& outra) {
  for (auto& p : outra.fPartes) fPartes.push_back(std::exchange(p, TParte{}));
  outra.fPartes.assign(1, TParte{});
  fPartes.emplace_back();
}

bool TSaidaProvisoria::Enviar(int fd, int& erro) {
  for (const auto& p : fPartes) {
    // The part in the file goes from the kernel's cache to the descriptor.
    for (off_t pos = 0; static_cast<uint64_t>(pos) < p.tamanho;) {
      const ssize_t n = ::sendfile(fd, p.arquivo, &pos, p.tamanho - static_cast<uint64_t>(pos));
      if (n > 0) continue;
      if (n < 0 && errno == EINTR) continue;
      // The fallback resumes from `pos`, where sendfile stopped, reading blocks of 1 MiB.
      if (n < 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A descriptor sendfile cannot write to: through memory.
        std::string bloco(1 << 20, '\0');
        while (static_cast<uint64_t>(pos) < p.tamanho) {
          const ssize_t r = ::pread(p.arquivo, bloco.data(), bloco.size(), pos);
          if (r < 0 && errno == EINTR) continue;
          // A read that ends before `tamanho` is reached means the file is shorter than recorded;
          // this is reported as EIO.
          if (r <= 0) {
            erro = r < 0 ? errno : EIO;
            return false;
          }
          if (!EscreverTudo(fd, bloco.data(), static_cast<size_t>(r), erro)) return false;
          pos += r;
        }
        break;
      }
      // A sendfile that returns 0 before the end is likewise reported as EIO.
      erro = n < 0 ? errno : EIO;
      return false;
    }
    if (!EscreverTudo(fd, p.buffer.data(), p.buffer.size(), erro)) return false;
  }
  return true;
}

void TEscritorJson::Recuo(size_t niveis) {
  static const std::string kEspacos(64, ' ');
  // Writes two spaces a level, in slices of at most 64, so depth is unbounded. Example: 40 levels
  // are 80 spaces, written as 64 then 16.
  for (size_t n = niveis * 2; n > 0;) {
    const size_t k = std::min(n, kEspacos.size());
    fSaida.Escrever(std::string_view(kEspacos.data(), k));
    n -= k;
  }
}

void TEscritorJson::AntesDoValor() {
  // After a key, the value follows ": " on the same line, so no separator is written.
  if (fAposChave) {
    fAposChave = false;
    return;
  }
  // A top-level value is preceded by nothing.
  if (fPilha.empty()) return;
  TNivel& topo = fPilha.back();
  fSaida.Escrever(topo.vazio ? std::string_view("\n") : std::string_view(",\n"));
  topo.vazio = false;
  Recuo(static_cast<size_t>(fBase) + fPilha.size());
}

void TEscritorJson::Abrir(char c, bool objeto) {
  AntesDoValor();
  fSaida.Escrever(c);
  fPilha.push_back({objeto, true});
}

// An empty container closes right after its opener, giving {} or []. Otherwise the closer goes on
// its own line at the parent's indentation, measured after the pop. Example: with fBase 0, {"a":
// 1} comes out as "{", then "  \"a\": 1", then "}".
void TEscritorJson::Fechar(char c) {
  const bool vazio = fPilha.back().vazio;
  fPilha.pop_back();
  if (!vazio) {
    fSaida.Escrever('\n');
    Recuo(static_cast<size_t>(fBase) + fPilha.size());
  }
  fSaida.Escrever(c);
}

void TEscritorJson::Chave(std::string_view chave) {
  // A container must be open. The 6 reserved bytes are the comma, newline, two quotes, colon and
  // space. Example: indentation 4 with key "Banco" needs 15 bytes, well within 160.
  TNivel& topo = fPilha.back();
  const size_t recuo = 2 * (static_cast<size_t>(fBase) + fPilha.size());
  fAposChave = true;
  // The usual key, plain ASCII, goes with its line's start in one piece.
  char linha[160];
  if (recuo + chave.size() + 6 <= sizeof linha &&
      PrimeiroEspecial(chave.data(), chave.data() + chave.size()) == chave.data() + chave.size()) {
    char* p = linha;
    if (!topo.vazio) *p++ = ',';
    *p++ = '\n';
    p = std::fill_n(p, recuo, ' ');
    *p++ = '"';
    p = std::copy(chave.begin(), chave.end(), p);
    *p++ = '"';
    *p++ = ':';
    *p++ = ' ';
    topo.vazio = false;
    fSaida.Escrever(std::string_view(linha, static_cast<size_t>(p - linha)));
    return;
  }
  // Slow path, for a key needing escapes or too long: the same separator and indentation as
  // AntesDoValor, then the escaped key.
  fSaida.Escrever(topo.vazio ? std::string_view("\n") : std::string_view(",\n"));
  topo.vazio = false;
  Recuo(static_cast<size_t>(fBase) + fPilha.size());
  TextoEscapado(chave);
  fSaida.Escrever(": ");
}

void TEscritorJson::Texto(std::string_view texto) {
  AntesDoValor();
  TextoEscapado(texto);
}

void TEscritorJson::Inteiro(int64_t n) {
  AntesDoValor();
  // 24 bytes hold any int64 in decimal, so to_chars cannot run out of room here.
  char b[24];
  const auto r = std::to_chars(b, b + sizeof b, n);
  fSaida.Escrever(std::string_view(b, static_cast<size_t>(r.ptr - b)));
}

void TEscritorJson::Nulo() {
  AntesDoValor();
  fSaida.Escrever("null");
}

void TEscritorJson::TextoEscapado(std::string_view t) {
  fSaida.Escrever('"');
  // `inicio` marks the start of the pending run of plain bytes, which is flushed only before an
  // escape.
  size_t inicio = 0;
  bool conferido = false;
  const char* const base = t.data();
  for (size_t i = 0; i < t.size(); ++i) {
    // Jumps straight to the next byte that needs a look.
    i = static_cast<size_t>(PrimeiroEspecial(base + i, base + t.size()) - base);
    if (i == t.size()) break;
    const unsigned char c = static_cast<unsigned char>(t[i]);
    // A byte of 0x80 or above stays inside the run. The whole text is validated once, at the first
    // such byte, keeping the cost linear.
    if (c >= 0x80) {
      if (!conferido && !Utf8(t)) (void)nlohmann::ordered_json(std::string(t)).dump(2);  // throws its message
      conferido = true;
      continue;
    }
    fSaida.Escrever(t.substr(inicio, i - inicio));
    inicio = i + 1;
    switch (c) {
      case '"': fSaida.Escrever("\\\""); break;
      case '\\': fSaida.Escrever("\\\\"); break;
      case '\b': fSaida.Escrever("\\b"); break;
      case '\f': fSaida.Escrever("\\f"); break;
      case '\n': fSaida.Escrever("\\n"); break;
      case '\r': fSaida.Escrever("\\r"); break;
      case '\t': fSaida.Escrever("\\t"); break;
      default: {
        static const char kHex[] = "0123456789abcdef";
        const char u[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
        fSaida.Escrever(std::string_view(u, 6));
      }
    }
  }
  // The run after the last escape, or the whole text if it had none.
  fSaida.Escrever(t.substr(inicio));
  fSaida.Escrever('"');
}
