// Return files come from outside: whatever bytes they hold, reading one
// either fills the list or refuses the file with an EBoleto and leaves the
// list empty. Anything else (a sanitizer report, a crash, another exception,
// títulos left behind by a refusal) is a fault.
//
// The bank is chosen by the environment variable BOLETO_FUZZ_BANCO (one of
// the names below; Banco do Brasil when unset). The first input byte
// configures the beneficiary, the rest is the file:
//   bits 0-1  one of the bank's four convênios (for Banco do Brasil, of 7, 6,
//             4 or 5 digits: each picks other positions for the nosso número
//             and, in CNAB 400, another reader variant)
//   bit 2     LeCedenteRetorno: the beneficiary is taken from the file
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>

#include "boleto.h"
#include "erro.h"

namespace {

// A beneficiary of each bank, as the demo ERP holds its account.
struct TBancoFuzz {
  const char* nome;
  TTipoCobranca tipo;
  const char *agencia, *agenciaDigito, *conta, *contaDigito, *codigoCedente, *transmissao;
  const char* convenios[4];
};

const TBancoFuzz kBancos[] = {
    {"bancobrasil", cobBancoDoBrasil, "1606", "3", "6809350", "1", "6809350", "",
     {"1234567", "123456", "1234", "12345"}},
    {"caixa", cobCaixaEconomica, "0432", "7", "98765", "4", "123456", "", {"654321", "654321", "654321", "654321"}},
    {"caixasicob", cobCaixaSicob, "2015", "8", "24680", "3", "87000024680", "",
     {"246803", "8700001", "246803", "8700001"}},
    {"itau", cobItau, "0057", "8", "12345", "6", "12345", "", {"12345", "12345", "12345", "12345"}},
    {"bradesco", cobBradesco, "1172", "0", "0403005", "2", "4030052", "", {"4030052", "4030052", "4030052", "4030052"}},
    {"santander", cobSantander, "3327", "2", "13000123", "4", "1234567", "332712345678",
     {"1234567", "1234567", "1234567", "1234567"}},
    {"hsbc", cobHSBC, "0207", "5", "12345", "67", "1234567", "", {"7654321", "7654321", "7654321", "7654321"}},
};

const TBancoFuzz* gBanco = &kBancos[0];

void Configurar(TBoleto& b, uint8_t escolha) {
  const TBancoFuzz& k = *gBanco;
  b.Banco.SetTipoCobranca(k.tipo);
  b.Cedente.Nome = "Cedente";
  b.Cedente.SetAgencia(k.agencia);
  b.Cedente.AgenciaDigito = k.agenciaDigito;
  b.Cedente.SetConta(k.conta);
  b.Cedente.ContaDigito = k.contaDigito;
  b.Cedente.CodigoCedente = k.codigoCedente;
  b.Cedente.CodigoTransmissao = k.transmissao;
  b.Cedente.Convenio = k.convenios[escolha & 3];
  b.Cedente.SetCNPJCPF("07412553000109");
  b.LeCedenteRetorno = (escolha & 4) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* nome = std::getenv("BOLETO_FUZZ_BANCO");
  if (nome == nullptr || *nome == '\0') return 0;
  for (const auto& k : kBancos)
    if (std::strcmp(k.nome, nome) == 0) {
      gBanco = &k;
      return 0;
    }
  std::fprintf(stderr, "BOLETO_FUZZ_BANCO desconhecido: %s\n", nome);
  std::exit(2);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho == 0) return 0;
  TBoleto b;
  Configurar(b, dados[0]);
  std::istringstream entrada(std::string(reinterpret_cast<const char*>(dados) + 1, tamanho - 1));
  try {
    b.LerRetorno(&entrada);
  } catch (const EBoleto&) {
    // A refused file is a correct answer, as long as nothing of it is left
    // for the program to post.
    if (b.ListadeBoletos.Count() != 0) std::abort();
  }
  // The return tab shows each título's occurrence text: it is looked up from
  // what the file said, so it is part of what the file can reach.
  for (const auto& t : b.ListadeBoletos) (void)t->OcorrenciaOriginal.Descricao();
  return 0;
}
