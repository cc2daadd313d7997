/*
 * A juridical beneficiary's last 14 digits are checked as CNPJ unless exactly 11 remain; anything
 * else checks the last 11 as CPF.
 */
#include "cedente.h"

#include "campos.h"
#include "cpfcnpj.h"

std::string CNPJCPFFormatado(const std::string& valor, TPessoaCedente tipo) {
  const std::string d = DigitsOnly(valor);
  if (d.empty()) return {};
  auto ultimos = [&](size_t n) { return d.size() > n ? d.substr(d.size() - n) : d; };
  if (tipo == pJuridica && d.size() != 11) return ValidarFormatarCNPJ(ultimos(14));
  return ValidarFormatarCPF(ultimos(11));
}
