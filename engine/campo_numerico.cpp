#include "campo_numerico.h"

#include "campos.h"
#include "erro.h"

std::string ZeroFillNumberCampo(int64_t n, size_t largura, std::string_view campo) {
  std::string s = std::to_string(n);
  if (n < 0 || s.size() > largura)
    throw EBoleto("Valor " + s + " não cabe no campo " + std::string(campo) + " (" + std::to_string(largura) +
                  " posições)");
  return ZeroFillText(s, largura);
}
