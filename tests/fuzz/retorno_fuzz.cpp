// Return files come from outside: whatever bytes they hold, reading one
// either fills the list or refuses the file with an EBoleto. Anything else
// (a sanitizer report, a crash, another exception) is a fault.
//
// The first input byte configures the beneficiary, the rest is the file:
//   bits 0-1  convênio of 7, 6, 4 or 5 digits (each picks other positions
//             for the nosso número and, in CNAB 400, another reader variant)
//   bit 2     LeCedenteRetorno: the beneficiary is taken from the file
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "boleto.h"
#include "erro.h"

namespace {

const char* const kConvenios[] = {"1234567", "123456", "1234", "12345"};

void Configurar(TBoleto& b, uint8_t escolha) {
  b.Banco.SetTipoCobranca(cobBancoDoBrasil);
  b.Cedente.Nome = "Cedente";
  b.Cedente.SetAgencia("1606");
  b.Cedente.AgenciaDigito = "3";
  b.Cedente.SetConta("6809350");
  b.Cedente.ContaDigito = "1";
  b.Cedente.Convenio = kConvenios[escolha & 3];
  b.Cedente.SetCNPJCPF("07412553000109");
  b.LeCedenteRetorno = (escolha & 4) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho == 0) return 0;
  TBoleto b;
  Configurar(b, dados[0]);
  std::istringstream entrada(std::string(reinterpret_cast<const char*>(dados) + 1, tamanho - 1));
  try {
    b.LerRetorno(&entrada);
  } catch (const EBoleto&) {
    // A refused file is a correct answer. The títulos read before the
    // refusal stay in the list and are looked at below all the same.
  }
  // The return tab shows each título's occurrence text: it is looked up from
  // what the file said, so it is part of what the file can reach.
  for (const auto& t : b.ListadeBoletos) (void)t->OcorrenciaOriginal.Descricao();
  return 0;
}
