/*
 * Checks that a number is non-negative and has no more digits than the field before zero-filling
 * it. Otherwise it throws an EBoleto naming the field.
 */
#include "campo_numerico.h"

#include "campos.h"
#include "erro.h"

std::string ZeroFillNumberCampo(int64_t n, size_t largura, std::string_view campo) {
  size_t digitos = 1;
  for (int64_t r = n / 10; r != 0; r /= 10) ++digitos;
  if (n < 0 || digitos > largura)
    throw EBoleto("Valor " + std::to_string(n) + " não cabe no campo " + std::string(campo) + " (" +
                  std::to_string(largura) + " posições)");
  return ZeroFillNumber(n, largura);
}
