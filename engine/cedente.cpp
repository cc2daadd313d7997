#include "cedente.h"

#include "boleto.h"
#include "campos.h"
#include "cpfcnpj.h"

namespace {

// A numeric agency or account other than 0 is zero-filled to the bank's
// width; anything else ("12A", "0", too large) is kept as typed.
std::string NormalizarNumero(const std::string& v, int32_t largura) {
  int64_t n = 0;
  if (LerInteiro(Trim(v), n) && n != 0 && n >= INT32_MIN && n <= INT32_MAX)
    return ZeroFillNumber(n, static_cast<size_t>(largura));
  return v;
}

}  // namespace

void TCedente::SetAgencia(const std::string& v) {
  if (v == fAgencia) return;
  fAgencia = NormalizarNumero(v, Boleto().Banco.TamanhoAgencia());
}

void TCedente::SetConta(const std::string& v) {
  if (v == fConta) return;
  fConta = NormalizarNumero(v, Boleto().Banco.TamanhoConta());
}

void TCedente::SetCNPJCPF(const std::string& v) {
  if (v == fCNPJCPF) return;
  std::string d = DigitsOnly(v);
  if (d.empty()) {
    fCNPJCPF.clear();
    return;
  }
  auto ultimos = [&](size_t n) { return d.size() > n ? d.substr(d.size() - n) : d; };
  if (TipoInscricao == pJuridica && d.size() != 11)
    fCNPJCPF = ValidarFormatarCNPJ(ultimos(14));
  else
    fCNPJCPF = ValidarFormatarCPF(ultimos(11));
}
