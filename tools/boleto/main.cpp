// boleto: the engine's batch interface. Each subcommand reads one JSON
// document on stdin (simular-retorno needs none: the remittance carries the
// beneficiary) and writes JSON on stdout; on any refusal it writes nothing
// there, prints the message on stderr and exits with status 2.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "comandos.h"
#include "erro.h"
#include "valores_json.h"

namespace {

struct TSubcomando {
  const char* nome;
  TComando executar;
};

const TSubcomando kSubcomandos[] = {
    {"titulos", ComandoTitulos},
    {"remessa", ComandoRemessa},
    {"retorno", ComandoRetorno},
    {"simular-retorno", ComandoSimularRetorno},
#ifdef BOLETO_COM_RELATORIO
    {"pdf", ComandoPdf},
    {"html", ComandoHtml},
    {"jpg", ComandoJpg},
#endif
};

int Uso() {
  std::cerr << "uso: boleto <subcomando> [argumentos] [< documento.json]\nsubcomandos:";
  for (const auto& s : kSubcomandos) std::cerr << " " << s.nome;
  std::cerr << "\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Uso();
  const std::string nome = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  for (const auto& s : kSubcomandos) {
    if (nome != s.nome) continue;
    // The result is kept until the whole run succeeds: a refusal half-way
    // must leave stdout empty.
    std::ostringstream saida;
    try {
      s.executar(args, std::cin, saida);
    } catch (const Json::parse_error& e) {
      std::cerr << "JSON inválido: " << e.what() << "\n";
      return 2;
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      return 2;
    }
    std::cout << saida.str();
    return std::cout.flush() ? 0 : 1;
  }
  return Uso();
}
