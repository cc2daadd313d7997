/*
 * Implements a pull reader for JSON. TFonteBytes sources supply bytes to TLeitorJson, which keeps
 * a 64 KiB buffer refilled by Encher and counts the bytes consumed before it, for error offsets.
 * Espiar, Consumir and LerTexto let the caller walk an outer object by hand, and LerValor reads
 * one whole value into a flat TArvoreJson without recursion, using fPilha for the open containers.
 * On a syntax error, Falhar asks the source for the whole document again so the JSON library can
 * describe it, and otherwise reports the byte offset itself. Strings are checked as strict UTF-8,
 * and a leading BOM is skipped.
 */
#include "leitor_json.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cstring>
#include <nlohmann/json.hpp>

namespace {

// kBuffer is the read buffer (64 KiB); kPequeno caps how much of a stream that cannot seek is kept
// for Reler (1 MiB).
constexpr size_t kBuffer = 1 << 16;
constexpr size_t kPequeno = 1 << 20;

// Only JSON's four whitespace bytes; any other byte, such as a form feed, is a syntax error
// wherever a token is expected.
bool Branco(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Encodes a code point as 1 to 4 UTF-8 bytes. For example, U+00E9 becomes 0xC0|(0xE9>>6) = 0xC3,
// followed by 0x80|(0xE9&0x3F) = 0xA9.
void AnexarUtf8(std::string& s, uint32_t cp) {
  if (cp < 0x80) {
    s.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    s.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    s.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    s.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    s.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

// The first byte from `p` that a string cannot copy as it is: a quote, a
// backslash, a control character or the start of a multi-byte sequence.
const char* PrimeiroEspecial(const char* p, const char* fim) {
#ifdef __SSE2__
  // Sixteen bytes per step: the three comparisons are OR'd together and movemask gives one bit per
  // byte, so the lowest set bit is the first special byte. For example, ab" gives the bits 0b100
  // and ctz 2.
  const __m128i aspas = _mm_set1_epi8('"');
  const __m128i barra = _mm_set1_epi8('\\');
  const __m128i espaco = _mm_set1_epi8(0x20);
  for (; fim - p >= 16; p += 16) {
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    // Signed: bytes from 0x80 are negative, below the space as controls are.
    const __m128i m = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b, aspas), _mm_cmpeq_epi8(b, barra)),
                                   _mm_cmplt_epi8(b, espaco));
    const int bits = _mm_movemask_epi8(m);
    if (bits != 0) return p + __builtin_ctz(static_cast<unsigned>(bits));
  }
#endif
  // Handles the tail shorter than 16 bytes, or the whole range without SSE2.
  for (; p < fim; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
  }
  return p;
}

// Only a regular file records its current offset as the document's start, so Reler can seek back
// to it; other descriptors keep fInicio at -1.
TFonteDescritor::TFonteDescritor(int fd) : fFd(fd) {
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) fInicio = ::lseek(fd, 0, SEEK_CUR);
}

size_t TFonteDescritor::Ler(char* destino, size_t n) {
  for (;;) {
    const ssize_t lidos = ::read(fFd, destino, n);
    if (lidos >= 0) {
      // For a source that cannot seek, each read is also copied until the copy would pass 1 MiB;
      // the copy is then freed for good and fLongo is set, so Reler gives up.
      if (fInicio < 0 && !fLongo) {
        if (fInicioDoFluxo.size() + static_cast<size_t>(lidos) <= kPequeno) {
          fInicioDoFluxo.append(destino, static_cast<size_t>(lidos));
        } else {
          fLongo = true;
          std::string().swap(fInicioDoFluxo);
        }
      }
      return static_cast<size_t>(lidos);
    }
    // A read interrupted by a signal is retried; any other error becomes malformed input.
    if (errno != EINTR) throw EJsonInvalido(std::string("não foi possível ler a entrada: ") + std::strerror(errno));
  }
}

bool TFonteDescritor::Reler(std::string& documento) {
  char bloco[kBuffer];
  if (fInicio < 0) {
    // What is left of a small document, then all of it from the start.
    while (!fLongo && Ler(bloco, sizeof bloco) > 0) {
    }
    if (fLongo) return false;
    documento = fInicioDoFluxo;
    return true;
  }
  // The file is read again from the offset recorded at construction, so bytes before the
  // descriptor's starting position are left out.
  if (::lseek(fFd, fInicio, SEEK_SET) < 0) return false;
  documento.clear();
  for (size_t n; (n = Ler(bloco, sizeof bloco)) > 0;) documento.append(bloco, n);
  return true;
}

// Copies at most what is left, and returns 0 once fPos reaches the end of the text.
size_t TFonteMemoria::Ler(char* destino, size_t n) {
  n = std::min(n, fTexto.size() - fPos);
  std::memcpy(destino, fTexto.data() + fPos, n);
  fPos += n;
  return n;
}

bool TFonteMemoria::Reler(std::string& documento) {
  documento = fTexto;
  return true;
}

// The buffer is allocated once and reused for the whole document.
TLeitorJson::TLeitorJson(TFonteBytes& fonte) : fFonte(fonte), fBuffer(new char[kBuffer]) {}

bool TLeitorJson::Encher() {
  // The bytes of the buffer being dropped are added to fConsumidos, so fConsumidos + fPos stays
  // the offset within the whole document.
  fConsumidos += fFim;
  fPos = fFim = 0;
  fFim = fFonte.Ler(fBuffer.get(), kBuffer);
  if (fInicio) {
    fInicio = false;
    // The JSON library skips a UTF-8 byte-order mark at the start.
    while (fFim < 3) {
      const size_t n = fFonte.Ler(fBuffer.get() + fFim, kBuffer - fFim);
      if (n == 0) break;
      fFim += n;
    }
    // A leading 0xEF must begin the full three-byte mark; anything else fails here.
    if (fFim >= 1 && static_cast<unsigned char>(fBuffer[0]) == 0xEF) {
      if (fFim < 3 || static_cast<unsigned char>(fBuffer[1]) != 0xBB || static_cast<unsigned char>(fBuffer[2]) != 0xBF)
        Falhar("invalid BOM");
      fPos = 3;
    }
  }
  return fPos < fFim;
}

void TLeitorJson::Falhar(const char* motivo) {
  // The library's own words (line, column, what it read) when the document
  // can be read again; the same document always gets the same message.
  std::string documento;
  // When the source can give the document again, the library parses it and its parse_error
  // propagates; the message below is thrown only when the source cannot, or when the library
  // accepts the document.
  if (fFonte.Reler(documento)) {
    [[maybe_unused]] const auto lido = nlohmann::ordered_json::parse(documento);  // throws its parse_error
  }
  throw EJsonInvalido("[json.exception.parse_error.101] parse error at byte " + std::to_string(fConsumidos + fPos) +
                      ": syntax error - " + motivo);
}

// Blanks are consumed as they are skipped, even though the byte returned is not; the -1 that Atual
// gives at the end becomes 0.
char TLeitorJson::Espiar() {
  for (;;) {
    const int c = Atual();
    if (c < 0) return 0;
    if (!Branco(c)) return static_cast<char>(c);
    ++fPos;
  }
}

void TLeitorJson::Consumir(char c) {
  if (Espiar() != c) Falhar("unexpected character");
  ++fPos;
}

void TLeitorJson::ExigirFim() {
  if (Espiar() != 0) Falhar("unexpected character; expected end of input");
}

void TLeitorJson::LerTexto(std::string& destino) {
  destino.clear();
  if (Espiar() != '"') Falhar("expected string literal");
  ++fPos;
  LerTextoEm(destino);
}

// After the opening quote; appends the decoded text, checking that it is
// UTF-8 as the library does.
void TLeitorJson::LerTextoEm(std::string& s) {
  // Each turn copies the longest plain run straight from the buffer, then handles a single special
  // byte; a run that reaches the buffer's end just refills and goes on.
  for (;;) {
    if (fPos == fFim && !Encher()) Falhar("unexpected end of input in string");
    // The common run: plain ASCII without quote or backslash.
    const char* p = fBuffer.get() + fPos;
    const char* fim = fBuffer.get() + fFim;
    const char* q = PrimeiroEspecial(p, fim);
    s.append(p, static_cast<size_t>(q - p));
    fPos += static_cast<size_t>(q - p);
    if (q == fim) continue;
    // c is the special byte just found, and a quote ends the string.
    const int c = Proximo();
    if (c == '"') return;
    if (c < 0x20) Falhar("control character in string");
    if (c == '\\') {
      const int e = Proximo();
      switch (e) {
        case '"': s.push_back('"'); break;
        case '\\': s.push_back('\\'); break;
        case '/': s.push_back('/'); break;
        case 'b': s.push_back('\b'); break;
        case 'f': s.push_back('\f'); break;
        case 'n': s.push_back('\n'); break;
        case 'r': s.push_back('\r'); break;
        case 't': s.push_back('\t'); break;
        case 'u': {
          auto hex4 = [&]() -> uint32_t {
            uint32_t v = 0;
            for (int i = 0; i < 4; ++i) {
              const int h = Proximo();
              v <<= 4;
              if (h >= '0' && h <= '9') v |= static_cast<uint32_t>(h - '0');
              else if (h >= 'a' && h <= 'f') v |= static_cast<uint32_t>(h - 'a' + 10);
              else if (h >= 'A' && h <= 'F') v |= static_cast<uint32_t>(h - 'A' + 10);
              else Falhar("invalid \\u escape");
            }
            return v;
          };
          uint32_t cp = hex4();
          if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (Proximo() != '\\' || Proximo() != 'u') Falhar("surrogate without its pair");
            const uint32_t baixo = hex4();
            if (baixo < 0xDC00 || baixo > 0xDFFF) Falhar("surrogate without its pair");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (baixo - 0xDC00);
          } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            Falhar("surrogate without its pair");
          }
          AnexarUtf8(s, cp);
          break;
        }
        default: Falhar("invalid escape");
      }
      continue;
    }
    // A multi-byte sequence, by RFC 3629's ranges.
    int continuacoes = 0;
    int min = 0x80, max = 0xBF;
    // 0xE0 and 0xF0 raise the first continuation's minimum to refuse overlong forms, 0xED lowers
    // its maximum to refuse surrogates, and 0xF4 lowers it to stay at or below U+10FFFF; 0x80 to
    // 0xC1 and bytes from 0xF5 up are never lead bytes.
    if (c >= 0xC2 && c <= 0xDF) continuacoes = 1;
    else if (c == 0xE0) continuacoes = 2, min = 0xA0;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) continuacoes = 2;
    else if (c == 0xED) continuacoes = 2, max = 0x9F;
    else if (c == 0xF0) continuacoes = 3, min = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) continuacoes = 3;
    else if (c == 0xF4) continuacoes = 3, max = 0x8F;
    else Falhar("invalid UTF-8 byte");
    s.push_back(static_cast<char>(c));
    for (int i = 0; i < continuacoes; ++i) {
      const int b = Proximo();
      if (b < min || b > max) Falhar("invalid UTF-8 byte");
      // Only the first continuation byte has a narrowed range; the rest take 0x80 to 0xBF.
      min = 0x80, max = 0xBF;
      s.push_back(static_cast<char>(b));
    }
  }
}

// Matches from the literal's first letter, which Espiar only peeked at, so the whole word is
// checked.
void TLeitorJson::LerLiteral(const char* literal) {
  for (const char* p = literal; *p; ++p)
    if (Proximo() != *p) Falhar("invalid literal");
}

// Appends the number's text to a.texto, following JSON's grammar. A leading zero is taken alone,
// so in "01" the 1 is left over and fails as the next token.
void TLeitorJson::LerNumero(TArvoreJson& a) {
  std::string& t = a.texto;
  const size_t ini = t.size();
  auto digito = [&] {
    const int c = Atual();
    return c >= '0' && c <= '9';
  };
  bool inteiro = true;
  if (Atual() == '-') t.push_back(static_cast<char>(Proximo()));
  if (!digito()) Falhar("invalid number");
  if (Atual() == '0') {
    t.push_back(static_cast<char>(Proximo()));
  } else {
    while (digito()) t.push_back(static_cast<char>(Proximo()));
  }
  if (Atual() == '.') {
    inteiro = false;
    t.push_back(static_cast<char>(Proximo()));
    if (!digito()) Falhar("invalid number");
    while (digito()) t.push_back(static_cast<char>(Proximo()));
  }
  if (Atual() == 'e' || Atual() == 'E') {
    inteiro = false;
    t.push_back(static_cast<char>(Proximo()));
    if (Atual() == '+' || Atual() == '-') t.push_back(static_cast<char>(Proximo()));
    if (!digito()) Falhar("invalid number");
    while (digito()) t.push_back(static_cast<char>(Proximo()));
  }
  // An integer that fits becomes jSemSinal when it is not negative (up to UINT64_MAX) or jInteiro
  // when it is negative (down to -2^63). For example, -9223372036854775808 is jInteiro, while
  // 18446744073709551616 and any number with a fraction or exponent are jReal.
  TTipoJson tipo = jReal;
  if (inteiro) {
    // As the library: an integer that does not fit 64 bits is a real number.
    const bool negativo = t[ini] == '-';
    uint64_t v = 0;
    bool cabe = true;
    for (size_t i = ini + (negativo ? 1 : 0); i < t.size(); ++i) {
      const uint64_t d = static_cast<uint64_t>(t[i] - '0');
      // Checked before multiplying: v*10+d fits in 64 bits only when v <= (UINT64_MAX - d)/10.
      if (v > (UINT64_MAX - d) / 10) {
        cabe = false;
        break;
      }
      v = v * 10 + d;
    }
    if (cabe && !negativo) tipo = jSemSinal;
    else if (cabe && v <= static_cast<uint64_t>(INT64_MAX) + 1) tipo = jInteiro;
  }
  a.nos.push_back({tipo, false, static_cast<uint32_t>(ini), static_cast<uint32_t>(t.size() - ini), 0});
}

// Iterative: fPilha holds the node index of each open container, and closing one sets its fim to
// the current node count, so Depois can jump over the subtree.
void TLeitorJson::LerValor(TArvoreJson& a) {
  a.Limpar();
  fPilha.clear();
  // Reads an object's key into a jChave node and takes the colon, leaving the reader at the value.
  auto chave = [&] {
    if (Espiar() != '"') Falhar("expected string literal");
    ++fPos;
    const size_t ini = a.texto.size();
    LerTextoEm(a.texto);
    a.nos.push_back({jChave, false, static_cast<uint32_t>(ini), static_cast<uint32_t>(a.texto.size() - ini), 0});
    Consumir(':');
  };
  for (;;) {
    const char c = Espiar();
    // aberto means a container was opened with content still to come, so the loop reads its first
    // element instead of looking for a separator.
    bool aberto = false;
    switch (c) {
      case '{':
        ++fPos;
        fPilha.push_back(static_cast<uint32_t>(a.nos.size()));
        a.nos.push_back({jObjeto, false, 0, 0, 0});
        if (Espiar() == '}') {
          ++fPos;
          a.nos[fPilha.back()].fim = static_cast<uint32_t>(a.nos.size());
          fPilha.pop_back();
        } else {
          chave();
          aberto = true;
        }
        break;
      case '[':
        ++fPos;
        fPilha.push_back(static_cast<uint32_t>(a.nos.size()));
        a.nos.push_back({jLista, false, 0, 0, 0});
        if (Espiar() == ']') {
          ++fPos;
          a.nos[fPilha.back()].fim = static_cast<uint32_t>(a.nos.size());
          fPilha.pop_back();
        } else {
          aberto = true;
        }
        break;
      case '"': {
        ++fPos;
        const size_t ini = a.texto.size();
        LerTextoEm(a.texto);
        a.nos.push_back({jTexto, false, static_cast<uint32_t>(ini), static_cast<uint32_t>(a.texto.size() - ini), 0});
        break;
      }
      case 't':
        LerLiteral("true");
        a.nos.push_back({jBooleano, true, 0, 0, 0});
        break;
      case 'f':
        LerLiteral("false");
        a.nos.push_back({jBooleano, false, 0, 0, 0});
        break;
      case 'n':
        LerLiteral("null");
        a.nos.push_back({jNulo, false, 0, 0, 0});
        break;
      default:
        if (c == '-' || (c >= '0' && c <= '9')) LerNumero(a);
        else Falhar("unexpected token; expected value");
    }
    if (aberto) continue;
    // After a value: close what ends here, or go on to the next element.
    for (;;) {
      if (fPilha.empty()) return;
      const bool objeto = a.nos[fPilha.back()].tipo == jObjeto;
      const char d = Espiar();
      if (d == ',') {
        ++fPos;
        if (objeto) chave();
        break;
      }
      if (d != (objeto ? '}' : ']')) Falhar("unexpected token");
      ++fPos;
      a.nos[fPilha.back()].fim = static_cast<uint32_t>(a.nos.size());
      fPilha.pop_back();
    }
  }
}
