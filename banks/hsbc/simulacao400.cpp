#include "simulacao.h"

#include <string_view>

#include "campos.h"
#include "cpfcnpj.h"
#include "erro.h"
#include "leitura.h"
#include "registro.h"
#include "tabelas.h"

namespace {

// What the remittance's header carries that the return repeats.
struct THeaderHSBC {
  std::string agencia, contaEDigito, nome;
};

// One título as the remittance's detail carries it: the fields the return
// repeats are kept as written, so that they come back byte for byte.
struct TTituloHSBC {
  int linha = 0;
  std::string documento, blocoConta, seuNumero, nossoNumero, numeroDocumento, vencimento, especie;
  Dinheiro valor;
};

constexpr TCampoLido<THeaderHSBC> kHeaderRemessa[] = {
    {28, 31, lerTexto, Guardar<THeaderHSBC, &THeaderHSBC::agencia>, "Agencia"},
    {38, 44, lerTexto, Guardar<THeaderHSBC, &THeaderHSBC::contaEDigito>, "Conta"},
    {47, 76, lerTexto, Guardar<THeaderHSBC, &THeaderHSBC::nome>, "NomeCedente"},
};

constexpr TCampoLido<TTituloHSBC> kDetalheRemessa[] = {
    {4, 17, lerTexto, Guardar<TTituloHSBC, &TTituloHSBC::documento>, "CNPJCPF"},
    {18, 37, lerTexto, Guardar<TTituloHSBC, &TTituloHSBC::blocoConta>, "AgenciaConta"},
    {38, 62, lerTexto, Guardar<TTituloHSBC, &TTituloHSBC::seuNumero>, "SeuNumero"},
    {63, 73, lerTexto, Guardar<TTituloHSBC, &TTituloHSBC::nossoNumero>, "NossoNumero"},
    {111, 120, lerTexto, Guardar<TTituloHSBC, &TTituloHSBC::numeroDocumento>, "NumeroDocumento"},
    {121, 126, lerTexto, Guardar<TTituloHSBC, &TTituloHSBC::vencimento>, "Vencimento"},
    {127, 139, lerCentavos, [](TTituloHSBC& t, const TLido& v) { t.valor = v.valor; }, "ValorDocumento"},
    {148, 149, lerTexto, Guardar<TTituloHSBC, &TTituloHSBC::especie>, "EspecieDoc"},
};

// The beneficiary's registration as the return states it: 14 for a CNPJ,
// 11 for a CPF (the remittance zero-fills both to fourteen), none when the
// remittance had none.
std::string TipoInscricao(const std::string& documento) {
  if (documento.find_first_not_of('0') == std::string::npos) return "00";
  auto valido = [](auto validar, std::string_view d) {
    try {
      validar(d);
      return true;
    } catch (const EBoleto&) {
      return false;
    }
  };
  if (!valido(ValidarFormatarCNPJ, documento) && documento.rfind("000", 0) == 0 &&
      valido(ValidarFormatarCPF, std::string_view(documento).substr(3)))
    return "11";
  return "14";
}

// One return detail, registration or settlement, of one título.
struct TRegistroRetornoHSBC {
  const THeaderHSBC& header;
  TDateTime dataArquivo, dataCredito;
  const TTituloHSBC* titulo = nullptr;
  std::string inscricao, codigo;
  TDateTime dataOcorrencia;
  bool liquidado = false;
  Dinheiro pago, tarifa;
  int sequencia = 0;
};

template <std::string THeaderHSBC::*campo>
TValorCampo DoHeader(const TRegistroRetornoHSBC& r) {
  return V(std::string_view(r.header.*campo));
}

template <std::string TTituloHSBC::*campo>
TValorCampo DoTitulo(const TRegistroRetornoHSBC& r) {
  return V(std::string_view(r.titulo->*campo));
}

TValorCampo Zero(const TRegistroRetornoHSBC&) { return V(Dinheiro()); }

constexpr TCampo<TRegistroRetornoHSBC> kHeaderRetorno[] = {
    {1, 9, fmtFixo, [](const TRegistroRetornoHSBC&) { return V("02RETORNO"); }, "Literal"},
    {10, 11, fmtFixo, [](const TRegistroRetornoHSBC&) { return V("01"); }, "CodigoServico"},
    {12, 26, fmtTexto, [](const TRegistroRetornoHSBC&) { return V("COBRANCA"); }, "Servico"},
    {27, 27, fmtFixo, [](const TRegistroRetornoHSBC&) { return V("0"); }, "Zero"},
    {28, 31, fmtTexto, DoHeader<&THeaderHSBC::agencia>, "Agencia"},
    {32, 33, fmtFixo, [](const TRegistroRetornoHSBC&) { return V("55"); }, "Subconta"},
    {34, 37, fmtTexto, DoHeader<&THeaderHSBC::agencia>, "Agencia"},
    // The account and its digit as the remittance wrote them.
    {38, 44, fmtTexto, DoHeader<&THeaderHSBC::contaEDigito>, "ContaDigito"},
    {45, 46, fmtBrancos},
    {47, 76, fmtTexto, DoHeader<&THeaderHSBC::nome>, "NomeCedente"},
    {77, 79, fmtFixo, [](const TRegistroRetornoHSBC&) { return V("399"); }, "NumeroBanco"},
    {80, 94, fmtTexto, [](const TRegistroRetornoHSBC&) { return V("HSBC"); }, "NomeBanco"},
    {95, 100, fmtDdmmaa, [](const TRegistroRetornoHSBC& r) { return V(r.dataArquivo); }, "DataGravacao"},
    // The beneficiary code is not in the remittance: the return leaves it
    // blank and names the beneficiary by agency, account and registration.
    {101, 119, fmtBrancos},
    {120, 125, fmtDdmmaa, [](const TRegistroRetornoHSBC& r) { return V(r.dataCredito); }, "DataCredito"},
    {126, 388, fmtBrancos},
    {389, 393, fmtFixo, [](const TRegistroRetornoHSBC&) { return V("00001"); }, "NumeroArquivo"},
    {394, 394, fmtBrancos},
    {395, 400, fmtFixo, [](const TRegistroRetornoHSBC&) { return V("000001"); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kHeaderRetorno, 1, 400));

// The título as the remittance named it, what happened to it and the
// amounts the reader takes; a settlement names this bank and the
// beneficiary's agency as collector.
constexpr TCampo<TRegistroRetornoHSBC> kDetalheRetorno[] = {
    {1, 1, fmtFixo, [](const TRegistroRetornoHSBC&) { return V("1"); }, "TipoRegistro"},
    {2, 3, fmtFixo, [](const TRegistroRetornoHSBC& r) { return V(std::string_view(r.inscricao)); }, "TipoInscricao"},
    {4, 17, fmtTexto, DoTitulo<&TTituloHSBC::documento>, "CNPJCPF"},
    {18, 37, fmtTexto, DoTitulo<&TTituloHSBC::blocoConta>, "AgenciaConta"},
    {38, 62, fmtTexto, DoTitulo<&TTituloHSBC::seuNumero>, "SeuNumero"},
    {63, 107, fmtBrancos},
    {108, 108, fmtFixo, [](const TRegistroRetornoHSBC&) { return V("1"); }, "Carteira"},
    {109, 110, fmtFixo, [](const TRegistroRetornoHSBC& r) { return V(std::string_view(r.codigo)); }, "CodigoOcorrencia"},
    {111, 116, fmtDdmmaa, [](const TRegistroRetornoHSBC& r) { return V(r.dataOcorrencia); }, "DataOcorrencia"},
    {117, 126, fmtTexto, DoTitulo<&TTituloHSBC::numeroDocumento>, "NumeroDocumento"},
    {127, 137, fmtTexto, DoTitulo<&TTituloHSBC::nossoNumero>, "NossoNumero"},
    {138, 146, fmtBrancos},
    {147, 152, fmtTexto, DoTitulo<&TTituloHSBC::vencimento>, "Vencimento"},
    {153, 165, fmtCentavos, [](const TRegistroRetornoHSBC& r) { return V(r.titulo->valor); }, "ValorDocumento"},
    {166, 168, fmtFixo, [](const TRegistroRetornoHSBC& r) { return V(r.liquidado ? "399" : "000"); }, "BancoCobrador"},
    {169, 173, fmtZeros, [](const TRegistroRetornoHSBC& r) {
       return V(r.liquidado ? std::string_view(r.header.agencia) : std::string_view("0"));
     }, "AgenciaCobradora"},
    {174, 175, fmtTexto, DoTitulo<&TTituloHSBC::especie>, "EspecieDoc"},
    {176, 188, fmtCentavos, [](const TRegistroRetornoHSBC& r) { return V(r.tarifa); }, "ValorTarifa"},
    {189, 201, fmtCentavos, Zero, "ValorOutrasDespesas"},
    {202, 214, fmtCentavos, Zero, "JurosDesconto"},
    {215, 227, fmtCentavos, Zero, "ValorIOF"},
    {228, 240, fmtCentavos, Zero, "ValorAbatimento"},
    {241, 253, fmtCentavos, Zero, "ValorDesconto"},
    {254, 266, fmtCentavos, [](const TRegistroRetornoHSBC& r) { return V(r.pago); }, "ValorRecebido"},
    {267, 279, fmtCentavos, Zero, "ValorMoraJuros"},
    {280, 292, fmtCentavos, Zero, "ValorOutrosCreditos"},
    {293, 318, fmtBrancos},
    // No motive: the reader describes the first one by its occurrence.
    {319, 328, fmtZerosFixos},
    {329, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroRetornoHSBC& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kDetalheRetorno, 1, 400));

constexpr TCampo<TRegistroRetornoHSBC> kTrailerRetorno[] = {
    {1, 6, fmtFixo, [](const TRegistroRetornoHSBC&) { return V("902399"); }, "TipoRegistro"},
    {7, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroRetornoHSBC& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kTrailerRetorno, 1, 400));

class TSimuladorHSBC400 : public TSimuladorRetorno {
 public:
  std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) override {
    const TLinhaRetorno header(linhas.front(), 1);
    LerCampos<THeaderHSBC>(kHeaderRemessa, header, fHeader);
    std::vector<TTituloRemetido> remetidos;
    for (size_t i = 1; i + 1 < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      if (!l.Comeca('1')) continue;
      TTituloHSBC t;
      t.linha = l.numero;
      LerCampos<TTituloHSBC>(kDetalheRemessa, l, t);
      // The printed number and the título's own five digits inside it.
      remetidos.push_back({t.linha, Trim(t.numeroDocumento), {t.nossoNumero, Posicoes(t.nossoNumero, 6, 10)}, t.valor});
      fTitulos.push_back(std::move(t));
    }
    return remetidos;
  }

  std::vector<std::string> MontarRetorno(const TRetornoSimulado& r) override {
    const auto ocorrencias = OcorrenciasHSBC();
    std::vector<std::string> linhas;
    TRegistroRetornoHSBC reg{fHeader};
    reg.dataArquivo = r.dataArquivo;
    // What the file settles is credited on the next working day.
    reg.dataCredito = AddWorkingDays(1, r.dataArquivo);
    linhas.push_back(MontarRegistro400<TRegistroRetornoHSBC>(kHeaderRetorno, reg));
    for (size_t i = 0; i < fTitulos.size(); ++i) {
      reg.titulo = &fTitulos[i];
      reg.inscricao = TipoInscricao(fTitulos[i].documento);
      reg.codigo = CodDe(ocorrencias, toRetornoRegistroConfirmado);
      reg.dataOcorrencia = r.dataArquivo;
      reg.liquidado = false;
      reg.pago = reg.tarifa = Dinheiro();
      reg.sequencia = static_cast<int>(linhas.size()) + 1;
      linhas.push_back(MontarRegistro400<TRegistroRetornoHSBC>(kDetalheRetorno, reg));
      const auto& liquidacao = r.liquidacoes.at(i);
      if (!liquidacao) continue;
      reg.codigo = CodDe(ocorrencias, toRetornoLiquidado);
      reg.dataOcorrencia = liquidacao->data;
      reg.liquidado = true;
      reg.pago = liquidacao->valor;
      reg.tarifa = r.tarifa;
      reg.sequencia = static_cast<int>(linhas.size()) + 1;
      linhas.push_back(MontarRegistro400<TRegistroRetornoHSBC>(kDetalheRetorno, reg));
    }
    reg.titulo = nullptr;
    reg.sequencia = static_cast<int>(linhas.size()) + 1;
    linhas.push_back(MontarRegistro400<TRegistroRetornoHSBC>(kTrailerRetorno, reg));
    return linhas;
  }

 private:
  THeaderHSBC fHeader;
  std::vector<TTituloHSBC> fTitulos;
};

}  // namespace

std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetornoHSBC400() { return std::make_unique<TSimuladorHSBC400>(); }
