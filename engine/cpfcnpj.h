#pragma once
#include <string>
#include <string_view>

// Validates a CPF (11 digits) or CNPJ (14 digits) by the published check
// digits and returns it formatted; raises with the operator's message.
std::string ValidarFormatarCPF(std::string_view digitos);
std::string ValidarFormatarCNPJ(std::string_view digitos);
