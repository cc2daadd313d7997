// Return files come from outside: whatever bytes they hold, reading one
// either gives what the file says or refuses it with an EBoleto. Anything
// else (a sanitizer report, a crash, another exception, a result naming no
// bank) is a fault.
//
// The bank is one of the registry's, named by its folder in the environment
// variable BOLETO_FUZZ_BANCO (Banco do Brasil's when unset); the beneficiary
// is the one of that bank's example document (banks/<pasta>/exemplo.json,
// or the file BOLETO_FUZZ_EXEMPLO names). The first input byte varies it,
// the rest is the file:
//   bits 0-1  its convênio as the document has it (0), or written with the
//             other lengths of 7, 6, 5 and 4 digits in that order (1-3: its
//             last digits, zero-filled): for Banco do Brasil each length
//             picks other positions for the nosso número and, in CNAB 400,
//             another reader variant
//   bit 2     LeCedenteRetorno: the beneficiary is taken from the file
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "boleto.h"
#include "cedente_semente.h"
#include "documento.h"
#include "erro.h"
#include "registro_bancos.h"
#include "retorno.h"

namespace {

const TBancoClass* gRegras = nullptr;
// The beneficiary of each value of bits 0-1, normalised by the bank's rules.
std::vector<TCedente> gCedentes;

[[noreturn]] void Falhar(const std::string& mensagem) {
  std::fprintf(stderr, "retorno_fuzz: %s\n", mensagem.c_str());
  std::exit(2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* nome = std::getenv("BOLETO_FUZZ_BANCO");
  const std::string_view pasta = nome == nullptr || *nome == '\0' ? "bancobrasil" : nome;
  const TBancoRegistrado* banco = BancoDaPasta(pasta);
  if (banco == nullptr) Falhar("BOLETO_FUZZ_BANCO desconhecido: " + std::string(pasta));
  const char* exemplo = std::getenv("BOLETO_FUZZ_EXEMPLO");
  const std::string caminho = exemplo != nullptr && *exemplo != '\0'
                                  ? std::string(exemplo)
                                  : std::string(BANCOS_DIR) + "/" + std::string(pasta) + "/exemplo.json";
  std::ifstream arquivo(caminho);
  if (!arquivo) Falhar("sem o documento de exemplo " + caminho);
  TBoleto b;
  try {
    const Json documento = Json::parse(arquivo);
    Json cedente = Json::object();
    cedente["TipoCobranca"] = documento.at("TipoCobranca");
    cedente["Cedente"] = documento.at("Cedente");
    CarregarDocumento(cedente, b);
  } catch (const std::exception& e) {
    Falhar(caminho + ": " + e.what());
  }
  if (b.TipoCobranca != banco->tipo) Falhar(caminho + " é de outro banco que " + std::string(pasta));
  gRegras = &banco->regras;
  gCedentes = CedentesDasSementes(*gRegras, b.Cedente);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
  if (tamanho == 0) return 0;
  TOpcoesLeitura opcoes;
  opcoes.leCedenteRetorno = CedenteDoArquivo(dados[0]);
  opcoes.nomeArquivo = "retorno.ret";
  const TCedente& cedente = gCedentes[dados[0] & 3];
  const std::string bytes(reinterpret_cast<const char*>(dados) + 1, tamanho - 1);
  // Read once into the list and once handed over título by título: the same
  // títulos in the same order, or the same refusal.
  std::string recusa;
  std::vector<TTitulo> lista;
  try {
    TRetornoLido lido = LerRetorno(*gRegras, cedente, bytes, opcoes);
    if (lido.banco == nullptr) std::abort();
    lista = std::move(lido.titulos);
  } catch (const EBoleto& e) {
    // A refused file is a correct answer: it yields nothing.
    recusa = e.what();
  }
  std::vector<TTitulo> entregues;
  opcoes.aoLerTitulo = [&](TTitulo&& t) { entregues.push_back(std::move(t)); };
  try {
    const TRetornoLido lido = LerRetorno(*gRegras, cedente, bytes, opcoes);
    if (!recusa.empty() || !lido.titulos.empty() || entregues.size() != lista.size()) std::abort();
    for (size_t i = 0; i < lista.size(); ++i)
      if (entregues[i].NossoNumero != lista[i].NossoNumero || entregues[i].SeuNumero != lista[i].SeuNumero ||
          entregues[i].OcorrenciaOriginal.Descricao != lista[i].OcorrenciaOriginal.Descricao ||
          entregues[i].Motivos->DescricaoMotivoRejeicaoComando != lista[i].Motivos->DescricaoMotivoRejeicaoComando ||
          entregues[i].ValorRecebido != lista[i].ValorRecebido)
        std::abort();
  } catch (const EBoleto& e) {
    if (recusa != e.what()) std::abort();
  }
  return 0;
}
