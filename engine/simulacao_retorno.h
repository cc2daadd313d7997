#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arquivo_saida.h"
#include "datas.h"
#include "dinheiro.h"
#include "enumeracoes.h"

// The return file a bank would send for one of our remittances, made up for
// tests, demonstrations and homologation: every título comes back
// registered, and the títulos named as paid come back settled too.

// A título reported as paid. It is named by its número do documento as the
// remittance carries it, or by its nosso número.
struct TPagamentoSimulado {
  std::string id;
  std::optional<Dinheiro> valor;  // none: the título's face value
  TDateTime data;                 // none: the file date
};

struct TOpcoesSimulacao {
  std::vector<TPagamentoSimulado> pagos;
  Dinheiro tarifa;        // charged on each paid título
  TDateTime dataArquivo;  // none: today
  // Registrations answered with a PIX code, as the banks that register
  // boletos híbridos answer them; refused for a bank whose return carries none.
  bool pix = false;
  // The clock that says what today is; tests fix it.
  std::function<TDateTime()> Agora = [] { return Now(); };
};

// "ID[=VALOR][@AAAA-MM-DD]", as the operator types it.
TPagamentoSimulado LerPagamentoSimulado(std::string_view texto);
// "150.75" or "150,75": at most two decimals, no sign, no grouping.
Dinheiro LerValorSimulado(std::string_view texto);
TDateTime LerDataSimulada(std::string_view texto);

// What a bank's simulator tells about one título of the remittance, so that
// the options can name it.
struct TTituloRemetido {
  int linha = 0;  // 1-based line of its detail in the remittance
  std::string numeroDocumento;  // trimmed
  // The forms of its nosso número the operator may know (digits); none when
  // the bank numbers the título itself.
  std::vector<std::string> nossosNumeros;
  Dinheiro valor;
};

struct TLiquidacaoSimulada {
  Dinheiro valor;
  TDateTime data;
};

// What the return reports beyond the remittance itself.
struct TRetornoSimulado {
  TDateTime dataArquivo;
  Dinheiro tarifa;
  // One per título read, in the remittance's order; none: registered only.
  std::vector<std::optional<TLiquidacaoSimulada>> liquidacoes;
  // Each registration answered with the título's PIX code.
  bool pix = false;
};

// One event the return reports of a título, as every bank's simulator
// tells it: its registration, or its settlement.
struct TOcorrenciaSimulada {
  TTipoOcorrencia tipo = toRetornoRegistroConfirmado;  // or toRetornoLiquidado
  TDateTime data;
  TDateTime credito;  // none for a registration
  Dinheiro pago, tarifa;
  bool pix = false;  // a registration answered with a PIX code
  bool Liquidado() const { return tipo == toRetornoLiquidado; }
};
// The events of the remittance's título `i`, in the return's order: its
// registration on the file date, then, when it was paid, its settlement on
// the day paid, credited on the next working day, with the amount paid and
// the tariff.
std::vector<TOcorrenciaSimulada> OcorrenciasSimuladas(const TRetornoSimulado& r, size_t i);
// A date in the return's pattern ("ddmmyy", "ddmmyyyy"), or as many zeros
// when there is none.
std::string DataOuZeros(TDateTime d, std::string_view padrao);

// The PIX a simulated bank registers for a título: a txId of letters and
// digits (26 to 35, as the arrangement asks) made of the bank's number, the
// account and the nosso número, and a location on a host that cannot exist,
// so that no simulated code can take a payer's money anywhere.
struct TPixSimulado {
  std::string url, txId;
};
TPixSimulado PixSimulado(std::string_view banco, std::string_view conta, std::string_view nossoNumero);
// The remittance does not carry the beneficiary's city, which a PIX code
// names: a simulated code names this one.
inline constexpr std::string_view kCidadePixSimulado = "SAO PAULO";

// One bank and layout. Reads the remittance first, then writes the return
// records (text, one per line, as records are built) for what it read.
class TSimuladorRetorno {
 public:
  virtual ~TSimuladorRetorno() = default;
  virtual std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) = 0;
  virtual std::vector<std::string> MontarRetorno(const TRetornoSimulado& retorno) = 0;
  // Whether the bank's return can carry a PIX code in this layout.
  virtual bool DevolvePix() const { return false; }
};

// The return's records for the remittance's lines.
std::vector<std::string> SimularRetorno(const std::vector<std::string>& remessa, const TOpcoesSimulacao& opcoes);
// The same from the remittance's bytes to the return's bytes (Windows-1252,
// CR LF after every line).
std::string SimularRetornoBytes(std::string_view remessa, const TOpcoesSimulacao& opcoes);
// Reads the remittance file and writes the return file whole, or nothing.
void SimularRetornoArquivo(const std::string& remessa, const std::string& retorno, const TOpcoesSimulacao& opcoes);
// The same, written and on disk but not yet under its name: the caller
// confirms it once the rest of its work went well.
TArquivoSaida PrepararRetornoArquivo(const std::string& remessa, const std::string& retorno,
                                     const TOpcoesSimulacao& opcoes);
