/*
 * Checks CPF and CNPJ digit strings by their two modulo-11 check digits and formats them, raising
 * EBoleto on a wrong length, a refused repetition or a wrong digit.
 */
#include "cpfcnpj.h"

#include "erro.h"

namespace {

// Weights run 2, 3, ... from the rightmost digit and return to 2 after pesoMaximo; a remainder of
// 0 or 1 gives 0, any other r gives 11 - r, e.g. remainder 3 gives 8.
int DigitoMod11(std::string_view base, int pesoMaximo) {
  int soma = 0, peso = 2;
  for (size_t i = base.size(); i-- > 0;) {
    soma += (base[i] - '0') * peso;
    if (++peso > pesoMaximo) peso = 2;
  }
  int r = soma % 11;
  return r < 2 ? 0 : 11 - r;
}

}  // namespace

std::string ValidarFormatarCPF(std::string_view d) {
  if (d.size() != 11) throw EBoleto("CPF deve ter 11 dígitos. (Apenas números)");
  // A CPF made of one repeated digit is refused; for a CNPJ only all zeros are refused.
  if (d.find_first_not_of(d[0]) == std::string_view::npos) throw EBoleto("CPF inválido !");
  int d1 = DigitoMod11(d.substr(0, 9), 11);
  int d2 = DigitoMod11(d.substr(0, 10), 11);
  if (d[9] - '0' != d1 || d[10] - '0' != d2) throw EBoleto("CPF inválido.");
  std::string s(d);
  return s.substr(0, 3) + "." + s.substr(3, 3) + "." + s.substr(6, 3) + "-" + s.substr(9, 2);
}

std::string ValidarFormatarCNPJ(std::string_view d) {
  if (d.size() != 14) throw EBoleto("CNPJ deve ter 14 dígitos. (Apenas números)");
  if (d.find_first_not_of('0') == std::string_view::npos) throw EBoleto("CNPJ inválido.");
  int d1 = DigitoMod11(d.substr(0, 12), 9);
  int d2 = DigitoMod11(d.substr(0, 13), 9);
  if (d[12] - '0' != d1 || d[13] - '0' != d2) throw EBoleto("CNPJ inválido.");
  std::string s(d);
  return s.substr(0, 2) + "." + s.substr(2, 3) + "." + s.substr(5, 3) + "/" + s.substr(8, 4) + "-" +
         s.substr(12, 2);
}
