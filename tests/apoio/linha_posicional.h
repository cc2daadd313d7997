#pragma once
#include <initializer_list>
#include <string>
#include <utility>

// An expected fixed-width line written as the bank manuals print it: text at
// 1-based positions, blanks elsewhere. Keeps test fixtures readable.
inline std::string LinhaPosicional(size_t largura, std::initializer_list<std::pair<size_t, std::string>> campos) {
  std::u32string linha(largura, U' ');
  for (const auto& [pos, texto] : campos) {
    // Texts are UTF-8; positions count characters.
    std::u32string t;
    for (size_t i = 0; i < texto.size();) {
      unsigned char c = static_cast<unsigned char>(texto[i]);
      int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
      char32_t cp = n == 1 ? c : c & (0x3F >> (n - 1));
      for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(texto[i + k]) & 0x3F);
      t += cp;
      i += static_cast<size_t>(n);
    }
    linha.replace(pos - 1, t.size(), t);
  }
  std::string r;
  for (char32_t cp : linha) {
    if (cp < 0x80) r += static_cast<char>(cp);
    else if (cp < 0x800) { r += static_cast<char>(0xC0 | (cp >> 6)); r += static_cast<char>(0x80 | (cp & 0x3F)); }
    else { r += static_cast<char>(0xE0 | (cp >> 12)); r += static_cast<char>(0x80 | ((cp >> 6) & 0x3F)); r += static_cast<char>(0x80 | (cp & 0x3F)); }
  }
  return r;
}
