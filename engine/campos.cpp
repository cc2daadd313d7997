#include "campos.h"

#include "int128.h"

#include <array>
#include <cstring>

namespace {

inline bool Continuacao(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the character with index `n` (or the size when beyond).
size_t OffsetDoCaractere(std::string_view t, size_t n) {
  size_t i = 0;
  while (i < t.size() && n > 0) {
    ++i;
    while (i < t.size() && Continuacao(static_cast<unsigned char>(t[i]))) ++i;
    --n;
  }
  return i;
}

// Decodes one UTF-8 sequence; a malformed byte reads as U+FFFD on its own.
char32_t ProximoCodigo(std::string_view t, size_t& i) {
  unsigned char c = static_cast<unsigned char>(t[i]);
  if (c < 0x80) { ++i; return c; }
  int n = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 0;
  if (n == 0 || i + n >= t.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = c & (0x3F >> n);
  for (int k = 1; k <= n; ++k) {
    unsigned char d = static_cast<unsigned char>(t[i + k]);
    if (!Continuacao(d)) { ++i; return 0xFFFD; }
    cp = (cp << 6) | (d & 0x3F);
  }
  i += n + 1;
  return cp;
}

void AcrescentarUtf8(std::string& s, char32_t cp) {
  if (cp < 0x80) s += static_cast<char>(cp);
  else if (cp < 0x800) { s += static_cast<char>(0xC0 | (cp >> 6)); s += static_cast<char>(0x80 | (cp & 0x3F)); }
  else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12)); s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18)); s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F)); s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Windows-1252 bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char32_t, 32> kCp1252Alto = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int ByteCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int k = 0; k < 32; ++k)
    if (kCp1252Alto[k] == cp && cp != 0) return 0x80 + k;
  return -1;
}

// Accent folding of the bytes 192..255 of Windows-1252.
constexpr char kSemAcento[64 + 1] =
    "AAAAAAACEEEEIIIIDNOOOOOx0UUUUYbB"
    "aaaaaaaceeeeiiiionooooo/0uuuuyby";

// A remittance's ASCII: capitals, digits, the blank and its punctuation
// stay (lower case goes up); every other byte is a blank.
constexpr std::array<char, 128> TabelaRemessa() {
  std::array<char, 128> t{};
  for (int c = 0; c < 128; ++c) {
    char r = ' ';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) r = static_cast<char>(c);
    else if (c >= 'a' && c <= 'z') r = static_cast<char>(c - 'a' + 'A');
    else
      for (char p : kPontuacaoRemessa)
        if (p == c) r = p;
    t[c] = r;
  }
  return t;
}
constexpr std::array<char, 128> kRemessaAscii = TabelaRemessa();

// Base capitals of U+00C0..U+00FF and U+0100..U+017F, one per character;
// the signs × and ÷ among them are blanks. Letters with a stroke or bar
// (Ø, Đ, Ł, Ħ) go to the letter they are written on, ligatures to their
// first letter, thorn to T.
constexpr char kLatin1Remessa[] =
    "AAAAAAACEEEEIIIIDNOOOOO OUUUUYTS"
    "AAAAAAACEEEEIIIIDNOOOOO OUUUUYTY";
constexpr char kLatinARemessa[] =
    "AAAAAACCCCCCCCDDDDEEEEEEEEEEGGGG"
    "GGGGHHHHIIIIIIIIIIIIJJKKKLLLLLLL"
    "LLLNNNNNNNNNOOOOOOOORRRRRRSSSSSS"
    "SSTTTTTTUUUUUUUUUUUUWWYYYZZZZZZS";
static_assert(sizeof kLatin1Remessa == 64 + 1 && sizeof kLatinARemessa == 128 + 1);

char LetraRemessa(char32_t cp) {
  if (cp < 0x80) return kRemessaAscii[cp];
  if (cp >= 0xC0 && cp <= 0xFF) return kLatin1Remessa[cp - 0xC0];
  if (cp >= 0x100 && cp <= 0x17F) return kLatinARemessa[cp - 0x100];
  switch (cp) {
    case 0xAA: return 'A';  // ª, as in "1ª parcela"
    case 0xBA:              // º, as in "Nº 12"
    case 0xB0: return 'O';  // °, typed for º just as often
    case 0x192: return 'F';
    default: return ' ';
  }
}

// The code point of one whole character (a lead byte and the continuation
// bytes after it); U+FFFD when the bytes are no proper UTF-8.
char32_t CodigoDoCaractere(std::string_view c) {
  const auto b0 = static_cast<unsigned char>(c[0]);
  const size_t n = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
  if (n != c.size()) return 0xFFFD;
  if (n == 1) return b0;
  char32_t cp = b0 & (0x7F >> n);
  for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(c[k]) & 0x3F);
  return cp;
}

}  // namespace

// Eight bytes at a time: this runs on every field of every record.
bool SoAscii(std::string_view t) {
  const char* p = t.data();
  size_t n = t.size();
  uint64_t acc = 0;
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    acc |= w;
  }
  for (; n > 0; ++p, --n) acc |= static_cast<unsigned char>(*p);
  return (acc & 0x8080808080808080ULL) == 0;
}

size_t Caracteres(std::string_view t) {
  if (SoAscii(t)) return t.size();
  size_t n = 0;
  for (unsigned char c : t)
    if (!Continuacao(c)) ++n;
  return n;
}

std::string SubTexto(std::string_view t, size_t inicio, size_t n) {
  // Records, numbers and barcodes are plain ASCII: no need to walk UTF-8.
  if (SoAscii(t)) return inicio >= t.size() ? std::string() : std::string(t.substr(inicio, n));
  size_t a = OffsetDoCaractere(t, inicio);
  size_t b = a + OffsetDoCaractere(t.substr(a), n);
  return std::string(t.substr(a, b - a));
}

std::string Posicoes(std::string_view linha, size_t de, size_t ate) {
  if (de < 1 || ate < de) return {};
  return SubTexto(linha, de - 1, ate - de + 1);
}

std::string PadRightText(std::string_view t, size_t largura, char fill) {
  const size_t n = Caracteres(t);
  if (n >= largura) return n == t.size() ? std::string(t.substr(0, largura)) : SubTexto(t, 0, largura);
  std::string r(t.size() + (largura - n), fill);
  std::memcpy(r.data(), t.data(), t.size());
  return r;
}

std::string PadLeftText(std::string_view t, size_t largura, char fill) {
  const size_t n = Caracteres(t);
  if (n >= largura) return n == t.size() ? std::string(t.substr(0, largura)) : SubTexto(t, 0, largura);
  std::string r(t.size() + (largura - n), fill);
  std::memcpy(r.data() + (largura - n), t.data(), t.size());
  return r;
}

std::string_view TrimView(std::string_view t) {
  size_t a = 0, b = t.size();
  while (a < b && static_cast<unsigned char>(t[a]) <= ' ') ++a;
  while (b > a && static_cast<unsigned char>(t[b - 1]) <= ' ') --b;
  return t.substr(a, b - a);
}

std::string Trim(std::string_view t) { return std::string(TrimView(t)); }

std::string ZeroFillText(std::string_view t, size_t largura) { return PadLeftText(TrimView(t), largura, '0'); }

std::string ZeroFillNumber(int64_t n, size_t largura) {
  if (n >= 0 && largura <= 19) {
    // Digits written from the right into a zero-filled field; a number wider
    // than the field keeps its leftmost digits, like the text rule.
    char buf[20];
    size_t k = sizeof buf;
    uint64_t v = static_cast<uint64_t>(n);
    do {
      buf[--k] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v != 0);
    const size_t digitos = sizeof buf - k;
    if (digitos >= largura) return std::string(buf + k, largura);
    std::string r(largura, '0');
    std::memcpy(r.data() + (largura - digitos), buf + k, digitos);
    return r;
  }
  char buf[24];
  char* fim = buf + sizeof buf;
  char* p = fim;
  uint64_t mag = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  do {
    *--p = static_cast<char>('0' + mag % 10);
    mag /= 10;
  } while (mag != 0);
  if (n < 0) *--p = '-';
  return PadLeftText(std::string_view(p, static_cast<size_t>(fim - p)), largura, '0');
}

std::string DigitsOnly(std::string_view t) {
  std::string r;
  r.reserve(t.size());
  for (char c : t)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

bool SoDigitos(std::string_view t) {
  if (t.empty()) return false;
  unsigned fora = 0;
  for (char c : t) fora |= static_cast<unsigned char>(c - '0') > 9;
  return fora == 0;
}

std::string StripAccents(std::string_view t) {
  std::string ansi = ToAnsiCodePage(t);
  for (char& ch : ansi) {
    unsigned char b = static_cast<unsigned char>(ch);
    if (b >= 192) b = static_cast<unsigned char>(kSemAcento[b - 192]);
    if (!(b == 8 || b == 10 || b == 13 || (b >= 32 && b <= 126))) b = ' ';
    ch = static_cast<char>(b);
  }
  return ansi;  // plain ASCII now, which is valid UTF-8
}

std::string TextoRemessa(std::string_view t) {
  std::string r(t.size(), ' ');
  if (SoAscii(t)) {
    for (size_t i = 0; i < t.size(); ++i) r[i] = kRemessaAscii[static_cast<unsigned char>(t[i])];
    return r;
  }
  // A character is what Caracteres counts: a byte that does not continue
  // a sequence, with the bytes that continue it. Continuation bytes before
  // the first such byte belong to no character and give nothing.
  size_t n = 0, i = 0;
  while (i < t.size() && Continuacao(static_cast<unsigned char>(t[i]))) ++i;
  while (i < t.size()) {
    size_t fim = i + 1;
    while (fim < t.size() && Continuacao(static_cast<unsigned char>(t[fim]))) ++fim;
    r[n++] = LetraRemessa(CodigoDoCaractere(t.substr(i, fim - i)));
    i = fim;
  }
  r.resize(n);
  return r;
}

std::string Blanks(size_t n) { return std::string(n, ' '); }

std::string StripLeadingZeros(std::string_view t) {
  size_t i = 0;
  while (i + 1 < t.size() && t[i] == '0') ++i;
  return std::string(t.substr(i));
}

std::string RemoveTrailingText(std::string_view t, std::string_view sufixo) {
  if (!sufixo.empty() && t.size() >= sufixo.size() && t.substr(t.size() - sufixo.size()) == sufixo)
    return std::string(t.substr(0, t.size() - sufixo.size()));
  return std::string(t);
}

bool IsOneOf(std::string_view t, std::initializer_list<std::string_view> lista) {
  for (auto e : lista)
    if (e == t) return true;
  return false;
}

// Eight bytes at a time: a byte is a lower-case letter when it lies between
// 'a' and 'z' and has no high bit (UTF-8 sequences stay untouched).
void UpperCaseAsciiInPlace(std::string& t) {
  constexpr uint64_t kUm = 0x0101010101010101ULL;
  size_t i = 0;
  for (; i + 8 <= t.size(); i += 8) {
    uint64_t w;
    std::memcpy(&w, t.data() + i, 8);
    const uint64_t sete = w & (0x7F * kUm);
    const uint64_t acimaDeA = sete + (0x80 - 'a') * kUm;       // high bit when >= 'a'
    const uint64_t acimaDeZ = sete + (0x80 - 'z' - 1) * kUm;   // high bit when > 'z'
    const uint64_t minuscula = acimaDeA & ~acimaDeZ & ~w & (0x80 * kUm);
    w ^= minuscula >> 2;  // 0x20: the case bit
    std::memcpy(t.data() + i, &w, 8);
  }
  for (; i < t.size(); ++i)
    if (t[i] >= 'a' && t[i] <= 'z') t[i] = static_cast<char>(t[i] - 'a' + 'A');
}

std::string UpperCaseAscii(std::string_view t) {
  std::string r(t);
  UpperCaseAsciiInPlace(r);
  return r;
}

std::string ToAnsiCodePage(std::string_view t) {
  if (SoAscii(t)) return std::string(t);
  std::string r;
  r.reserve(t.size());
  for (size_t i = 0; i < t.size();) {
    int b = ByteCp1252(ProximoCodigo(t, i));
    r += b < 0 ? '?' : static_cast<char>(b);
  }
  return r;
}

std::string FromAnsiCodePage(std::string_view t) {
  if (SoAscii(t)) return std::string(t);
  std::string r;
  r.reserve(t.size() + t.size() / 8);
  for (unsigned char b : t) {
    char32_t cp = b;
    if (b >= 0x80 && b <= 0x9F) cp = kCp1252Alto[b - 0x80] ? kCp1252Alto[b - 0x80] : b;
    AcrescentarUtf8(r, cp);
  }
  return r;
}

bool LerInteiro(std::string_view t, int64_t& valor) {
  if (t.empty()) return false;
  size_t i = 0;
  bool neg = false;
  if (t[0] == '-' || t[0] == '+') { neg = t[0] == '-'; i = 1; }
  if (i == t.size()) return false;
  const uint64_t limite = neg ? static_cast<uint64_t>(INT64_MAX) + 1 : static_cast<uint64_t>(INT64_MAX);
  uint64_t v = 0;
  for (; i < t.size(); ++i) {
    unsigned d = static_cast<unsigned char>(t[i] - '0');
    if (d > 9) return false;
    if (v > (limite - d) / 10) return false;
    v = v * 10 + d;
  }
  valor = neg ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
  return true;
}

int64_t NumeroOu(std::string_view texto, int64_t padrao) {
  int64_t n = 0;
  return LerInteiro(TrimView(texto), n) ? n : padrao;
}

std::string Ultimos(std::string_view texto, size_t n) {
  const size_t k = Caracteres(texto);
  return k > n ? SubTexto(texto, k - n, n) : std::string(texto);
}
