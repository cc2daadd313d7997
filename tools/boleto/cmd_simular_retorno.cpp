/*
 * Turns the simular-retorno command line into a remittance path, exactly one target (a file or a
 * folder) and the simulation options, and only then acts on them. For a folder target it creates
 * the folder and names the return file after the remittance. PrepararRetornoArquivo builds the
 * file, which is handed to the pending outputs, and the answer names its path. Standard input is
 * never read.
 */
#include <filesystem>
#include <string>
#include <utility>

#include "comandos.h"
#include "saida_json.h"
#include "saidas_pendentes.h"
#include "simulacao_retorno.h"
#include "valores_json.h"

namespace fs = std::filesystem;

namespace {

const char kUso[] =
    "uso: boleto simular-retorno REMESSA [--pagar ID[=VALOR][@AAAA-MM-DD]]... [--tarifa VALOR] "
    "[--data AAAA-MM-DD] [--pix] (--out ARQUIVO | --dir PASTA)";

// An empty string in remessa, out or dir means the option was not given; the check after parsing
// relies on this.
struct TArgumentos {
  std::string remessa, out, dir;
  TOpcoesSimulacao opcoes;
};

// An engine refusal about an option's value names the option.
template <typename F>
auto DaOpcao(const std::string& opcao, F&& ler) {
  // Only EBoleto is caught, and it is rethrown with the option's name in front, e.g. "--tarifa: "
  // plus the engine's message. Any other exception passes through unchanged.
  try {
    return ler();
  } catch (const EBoleto& e) {
    throw EBoleto(opcao + ": " + e.what());
  }
}

TArgumentos LerArgumentos(const std::vector<std::string>& args) {
  TArgumentos a;
  bool temTarifa = false, temData = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Any argument that does not start with "--" is the remittance, and a second such argument is
    // refused.
    if (arg.rfind("--", 0) != 0) {
      if (!a.remessa.empty()) throw EDocumento(kUso);
      a.remessa = arg;
      continue;
    }
    // The one option without a value.
    if (arg == "--pix") {
      // std::exchange returns the old value, so a second --pix finds true and throws.
      if (std::exchange(a.opcoes.pix, true)) throw EDocumento("--pix indicada mais de uma vez");
      continue;
    }
    // "--opção VALOR" or "--opção=VALOR".
    const size_t igual = arg.find('=');
    // The name is cut at the first '=', so "--pagar=5=10.00" gives the name "--pagar" and the
    // value "5=10.00". Without any '=', the whole argument is the name.
    const std::string nome = arg.substr(0, igual);
    if (nome != "--pagar" && nome != "--tarifa" && nome != "--data" && nome != "--out" && nome != "--dir")
      throw EDocumento("Argumento desconhecido: " + arg);
    // In the separated form the next argument is taken as the value, even when it starts with
    // "--".
    if (igual == std::string::npos && i + 1 >= args.size()) throw EDocumento(nome + " requer um valor");
    const std::string valor = igual != std::string::npos ? arg.substr(igual + 1) : args[++i];
    auto unica = [&](bool repetida) {
      if (repetida) throw EDocumento(nome + " indicada mais de uma vez");
    };
    if (nome == "--pagar") {
      // --pagar may repeat, and each payment is kept in the order given.
      a.opcoes.pagos.push_back(DaOpcao(nome, [&] { return LerPagamentoSimulado(valor); }));
    } else if (nome == "--tarifa") {
      unica(std::exchange(temTarifa, true));
      a.opcoes.tarifa = DaOpcao(nome, [&] { return LerValorSimulado(valor); });
    } else if (nome == "--data") {
      unica(std::exchange(temData, true));
      a.opcoes.dataArquivo = DaOpcao(nome, [&] { return LerDataSimulada(valor); });
    } else {
      std::string& destino = nome == "--out" ? a.out : a.dir;
      // A target already set counts as repeated. "--out=" passes this check and is then refused
      // for its empty value.
      unica(!destino.empty());
      if (valor.empty()) throw EDocumento(nome + " requer um valor");
      // Refused at once: no work is done for a target that cannot take it.
      if (nome == "--out") ChecarDestino(valor);
      destino = valor;
    }
  }
  // Both out and dir empty, or both set, make the two tests equal, so exactly one target is
  // required.
  if (a.remessa.empty() || a.out.empty() == a.dir.empty()) throw EDocumento(kUso);
  return a;
}

}  // namespace

// simular-retorno REMESSA: the return file the bank would send for it.
void ComandoSimularRetorno(const std::vector<std::string>& args, TFonteBytes&, TSaidaProvisoria& saida,
                           TSaidasPendentes& arquivos) {
  const TArgumentos a = LerArgumentos(args);
  std::string destino = a.out;
  if (!a.dir.empty()) {
    std::error_code erro;
    fs::create_directories(a.dir, erro);
    if (!fs::is_directory(a.dir, erro)) throw EBoleto("Diretório inválido:\r\n" + a.dir);
    // With --dir, "x/CB0101.REM" becomes "DIR/CB0101.ret".
    destino = (fs::path(a.dir) / fs::path(a.remessa).filename().replace_extension(".ret")).string();
  }
  arquivos.Adicionar(PrepararRetornoArquivo(a.remessa, destino, a.opcoes));
  ResponderArquivo(saida, destino);
}
