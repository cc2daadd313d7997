#include "codigo_barras_itf.h"

#include <stdexcept>

namespace {

// Narrow (0) or wide (1) for the five elements of each digit.
constexpr int kPadroes[10][5] = {{0, 0, 1, 1, 0}, {1, 0, 0, 0, 1}, {0, 1, 0, 0, 1}, {1, 1, 0, 0, 0}, {0, 0, 1, 0, 1},
                                 {1, 0, 1, 0, 0}, {0, 1, 1, 0, 0}, {0, 0, 0, 1, 1}, {1, 0, 0, 1, 0}, {0, 1, 0, 1, 0}};

}  // namespace

std::vector<double> ElementosITF(const QString& digitos, double razao) {
  if (digitos.size() % 2 != 0) throw std::runtime_error("Código de barras com quantidade ímpar de dígitos");
  for (QChar c : digitos)
    if (c < u'0' || c > u'9') throw std::runtime_error("Código de barras com caractere que não é dígito");
  std::vector<double> e = {1, 1, 1, 1};  // start: bar, space, bar, space
  for (qsizetype i = 0; i < digitos.size(); i += 2) {
    const int barras = digitos[i].unicode() - u'0', espacos = digitos[i + 1].unicode() - u'0';
    for (int k = 0; k < 5; ++k) {
      e.push_back(kPadroes[barras][k] ? razao : 1);
      e.push_back(kPadroes[espacos][k] ? razao : 1);
    }
  }
  e.insert(e.end(), {razao, 1, 1});  // stop: wide bar, space, bar
  return e;
}
