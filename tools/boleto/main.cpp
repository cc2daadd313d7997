// boleto: the engine's batch interface. Each subcommand reads one JSON
// document on stdin (simular-retorno needs none: the remittance carries the
// beneficiary) and writes JSON on stdout; on any refusal it writes nothing
// there, leaves no file, prints the message on stderr and exits with
// status 2.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "arquivo_saida.h"
#include "comandos.h"
#include "erro.h"
#include "leitor_json.h"
#include "saida_json.h"
#include "saidas_pendentes.h"
#include "valores_json.h"

namespace {

struct TSubcomando {
  const char* nome;
  TComando executar;
};

// Drawing needs Qt, whose libraries would make every other subcommand pay
// for loading them: with the program built, the print subcommands are a
// program of their own beside this one, which this one becomes for them
// (a null entry).
const TSubcomando kSubcomandos[] = {
#ifndef BOLETO_SO_IMPRESSAO
    {"titulos", ComandoTitulos},
    {"remessa", ComandoRemessa},
    {"retorno", ComandoRetorno},
    {"simular-retorno", ComandoSimularRetorno},
#endif
#if defined(BOLETO_COM_RELATORIO)
    {"pdf", ComandoPdf},
    {"html", ComandoHtml},
    {"jpg", ComandoJpg},
#elif defined(BOLETO_IMPRESSAO_SEPARADA)
    {"pdf", nullptr},
    {"html", nullptr},
    {"jpg", nullptr},
#endif
};

#ifdef BOLETO_IMPRESSAO_SEPARADA
int Impressao(char** argv) {
  // Only the program beside this one: never a file found by a relative name
  // in whatever folder the tool was started from.
  char exe[4096];
  const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n <= 0) {
    std::cerr << "Não foi possível encontrar a pasta do programa (" << RazaoDoSistema(errno) << ")\n";
    return 2;
  }
  const std::string proprio(exe, static_cast<size_t>(n));
  const std::string caminho = proprio.substr(0, proprio.rfind('/') + 1) + "boleto-impressao";
  ::execv(caminho.c_str(), argv);
  std::cerr << "Não foi possível executar " << caminho << " (" << RazaoDoSistema(errno) << ")\n";
  return 2;
}
#endif

int Uso() {
  std::cerr << "uso: boleto <subcomando> [argumentos] [< documento.json]\nsubcomandos:";
  for (const auto& s : kSubcomandos) std::cerr << " " << s.nome;
  std::cerr << "\n";
  return 2;
}

// A standard descriptor the caller closed would go to the first file the
// tool opens, and the answer into it. It gets /dev/null instead, opened so
// that writing the answer fails.
void GuardarDescritoresPadrao() {
  for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int novo = ::open("/dev/null", fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
    if (novo >= 0 && novo != fd) {
      ::dup2(novo, fd);
      ::close(novo);
    }
  }
}

// The answer, all of it, or the reason it could not be given. A closed pipe
// is reported like a full disk, not left to kill the process (and its
// cleaning) with SIGPIPE; the descriptor is closed here to hear about
// errors that surface only then.
bool Responder(TSaidaProvisoria& texto, int& erro) {
  errno = 0;
  if (!texto.Enviar(STDOUT_FILENO, erro)) return false;
  if (::close(STDOUT_FILENO) != 0 && errno != EINTR) {
    erro = errno;
    return false;
  }
  return true;
}

}  // namespace

void ResponderArquivo(TSaidaProvisoria& saida, const std::string& caminho) {
  TEscritorJson r(saida);
  r.AbrirObjeto();
  r.Campo("Arquivo", caminho);
  r.FecharObjeto();
  saida.Escrever('\n');
}

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // What the tool writes holds payers' data: its owner's alone.
  ::umask(077);
  std::signal(SIGPIPE, SIG_IGN);
  GuardarDescritoresPadrao();
  if (argc < 2) return Uso();
  const std::string nome = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  for (const auto& s : kSubcomandos) {
    if (nome != s.nome) continue;
#ifdef BOLETO_IMPRESSAO_SEPARADA
    if (s.executar == nullptr) return Impressao(argv);
#endif
    // The result is kept until the whole run succeeds: a refusal half-way
    // must leave stdout empty.
    TSaidaProvisoria saida;
    TSaidasPendentes arquivos;
    TFonteDescritor entrada(STDIN_FILENO);
    try {
      s.executar(args, entrada, saida, arquivos);
      arquivos.ChecarDestinos();
    } catch (const Json::parse_error& e) {
      std::cerr << "JSON inválido: " << e.what() << "\n";
      return 2;
    } catch (const EJsonInvalido& e) {
      std::cerr << "JSON inválido: " << e.what() << "\n";
      return 2;
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      return 2;
    }
    int erro = 0;
    if (!Responder(saida, erro)) {
      std::cerr << "Não foi possível escrever a resposta na saída padrão (" << RazaoDoSistema(erro)
                << "); nenhum arquivo foi gravado.\n";
      return 2;
    }
    // Only now do the files take their names; failing here is rare (the
    // target changed meanwhile), and the answer has already gone out.
    try {
      arquivos.Confirmar();
    } catch (const std::exception& e) {
      std::cerr << e.what() << "\n";
      return 2;
    }
    return 0;
  }
  return Uso();
}
