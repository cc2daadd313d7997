#pragma once
// The boleto tool run as a separate process, as scripts and the program run
// it: what the tool's tests share.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

struct Resultado {
  int status = -1;
  std::string saida, erro;
};

inline std::string Ler(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// `saidaPadrao`: where stdout goes instead of a file read back (then the
// output read is empty).
inline Resultado Executar(const std::string& args, const std::string& entrada, const std::string& saidaPadrao = "") {
  std::string modelo = (std::filesystem::temp_directory_path() / "boleto_cli_XXXXXX").string();
  std::string dir = mkdtemp(modelo.data());
  std::ofstream(dir + "/in") << entrada;
  // The print subcommands start Qt, which wants a runtime folder of its own
  // (mode 0700, as this one) and complains on stderr without it.
  std::string cmd = "XDG_RUNTIME_DIR='" + dir + "' '" + BOLETO_EXE + "' " + args + " <'" + dir + "/in' >'" +
                    (saidaPadrao.empty() ? dir + "/out" : saidaPadrao) + "' 2>'" + dir + "/err'";
  Resultado r;
  int s = std::system(cmd.c_str());
  r.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  r.saida = Ler(dir + "/out");
  r.erro = Ler(dir + "/err");
  std::system(("rm -rf '" + dir + "'").c_str());
  return r;
}

// A bank's example document, in its folder.
inline std::string Exemplo(std::string_view pasta) {
  return Ler(std::string(BANCOS_DIR) + "/" + std::string(pasta) + "/exemplo.json");
}

inline std::filesystem::path PastaTemporaria(const std::string& nome) {
  auto p = std::filesystem::temp_directory_path() / ("boleto_cli_" + nome + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(p);
  return p;
}
