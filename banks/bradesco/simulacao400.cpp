#include "simulacao.h"

#include <utility>

#include "boleto.h"
#include "campos.h"
#include "leitura.h"
#include "registro.h"
#include "tabelas.h"

namespace {

// What the remittance's header carries that the return repeats.
struct THeaderBradesco {
  std::string codigoEmpresa, nome, numeroRemessa;
};

// One título as the remittance's detail carries it: the fields the return
// repeats are kept as written, so that they come back byte for byte.
struct TTituloBradesco {
  int linha = 0;
  std::string identificacao;  // zero, carteira, agência, conta and digit (21-37)
  std::string agencia, seuNumero, nossoNumero, digito, numeroDocumento, vencimento;
  Dinheiro valor;
};

constexpr TCampoLido<THeaderBradesco> kHeaderRemessa[] = {
    {27, 46, lerTexto, Guardar<THeaderBradesco, &THeaderBradesco::codigoEmpresa>, "CodigoEmpresa"},
    {47, 76, lerTexto, Guardar<THeaderBradesco, &THeaderBradesco::nome>, "NomeCedente"},
    {111, 117, lerTexto, Guardar<THeaderBradesco, &THeaderBradesco::numeroRemessa>, "NumeroRemessa"},
};

constexpr TCampoLido<TTituloBradesco> kDetalheRemessa[] = {
    {21, 37, lerTexto, Guardar<TTituloBradesco, &TTituloBradesco::identificacao>, "IdentificacaoEmpresa"},
    {25, 29, lerTexto, Guardar<TTituloBradesco, &TTituloBradesco::agencia>, "Agencia"},
    {38, 62, lerTexto, Guardar<TTituloBradesco, &TTituloBradesco::seuNumero>, "SeuNumero"},
    {71, 81, lerTexto, Guardar<TTituloBradesco, &TTituloBradesco::nossoNumero>, "NossoNumero"},
    {82, 82, lerTexto, Guardar<TTituloBradesco, &TTituloBradesco::digito>, "DigitoNossoNumero"},
    {111, 120, lerTexto, Guardar<TTituloBradesco, &TTituloBradesco::numeroDocumento>, "NumeroDocumento"},
    {121, 126, lerTexto, Guardar<TTituloBradesco, &TTituloBradesco::vencimento>, "Vencimento"},
    {127, 139, lerCentavos, [](TTituloBradesco& t, const TLido& v) { t.valor = v.valor; }, "ValorDocumento"},
};

// Every motive field of an answer the bank accepted reads "00".
constexpr std::string_view kSemMotivos = "0000000000";

// One return detail, registration or settlement, of one título.
struct TRegistroRetornoBradesco {
  const THeaderBradesco& header;
  const TTituloBradesco* titulo = nullptr;
  TDateTime dataArquivo, dataCreditoArquivo;  // the latter none when nothing was credited
  std::string codigo;
  TDateTime dataOcorrencia;
  bool liquidado = false;
  TDateTime dataCredito;
  Dinheiro pago, tarifa;
  int numeroAviso = 0;
  int sequencia = 0;
};

template <std::string THeaderBradesco::*campo>
TValorCampo DoHeader(const TRegistroRetornoBradesco& r) {
  return V(std::string_view(r.header.*campo));
}

template <std::string TTituloBradesco::*campo>
TValorCampo DoTitulo(const TRegistroRetornoBradesco& r) {
  return V(std::string_view(r.titulo->*campo));
}

TValorCampo DataOuZeros(TDateTime d) { return d.Vazia() ? V("000000") : V(FormatDateTime("ddmmyy", d)); }

TValorCampo Zero(const TRegistroRetornoBradesco&) { return V(Dinheiro()); }

constexpr TCampo<TRegistroRetornoBradesco> kHeaderRetorno[] = {
    {1, 9, fmtFixo, [](const TRegistroRetornoBradesco&) { return V("02RETORNO"); }, "Literal"},
    {10, 11, fmtFixo, [](const TRegistroRetornoBradesco&) { return V("01"); }, "CodigoServico"},
    {12, 26, fmtTexto, [](const TRegistroRetornoBradesco&) { return V("COBRANCA"); }, "Servico"},
    {27, 46, fmtTexto, DoHeader<&THeaderBradesco::codigoEmpresa>, "CodigoEmpresa"},
    {47, 76, fmtTexto, DoHeader<&THeaderBradesco::nome>, "NomeCedente"},
    {77, 79, fmtFixo, [](const TRegistroRetornoBradesco&) { return V("237"); }, "NumeroBanco"},
    {80, 94, fmtTexto, [](const TRegistroRetornoBradesco&) { return V("BRADESCO"); }, "NomeBanco"},
    {95, 100, fmtDdmmaa, [](const TRegistroRetornoBradesco& r) { return V(r.dataArquivo); }, "DataGravacao"},
    {101, 108, fmtFixo, [](const TRegistroRetornoBradesco&) { return V("01600000"); }, "Densidade"},
    {109, 113, fmtNumero, [](const TRegistroRetornoBradesco& r) { return V(r.numeroAviso); }, "NumeroAviso"},
    {114, 379, fmtBrancos},
    {380, 385, fmtFixo, [](const TRegistroRetornoBradesco& r) { return DataOuZeros(r.dataCreditoArquivo); }, "DataCredito"},
    {386, 394, fmtBrancos},
    {395, 400, fmtFixo, [](const TRegistroRetornoBradesco&) { return V("000001"); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kHeaderRetorno, 1, 400));

// The remittance carries no registration number of the beneficiary, so the
// return's is zeros; a settlement names this bank and the beneficiary's
// agency as collector.
constexpr TCampo<TRegistroRetornoBradesco> kDetalheRetorno[] = {
    {1, 1, fmtFixo, [](const TRegistroRetornoBradesco&) { return V("1"); }, "TipoRegistro"},
    {2, 3, fmtFixo, [](const TRegistroRetornoBradesco&) { return V("02"); }, "TipoInscricao"},
    {4, 17, fmtZerosFixos},
    {18, 20, fmtZerosFixos},
    {21, 37, fmtTexto, DoTitulo<&TTituloBradesco::identificacao>, "IdentificacaoEmpresa"},
    {38, 62, fmtTexto, DoTitulo<&TTituloBradesco::seuNumero>, "SeuNumero"},
    {63, 70, fmtZerosFixos},
    {71, 81, fmtTexto, DoTitulo<&TTituloBradesco::nossoNumero>, "NossoNumero"},
    {82, 82, fmtTexto, DoTitulo<&TTituloBradesco::digito>, "DigitoNossoNumero"},
    {83, 104, fmtZerosFixos},
    {105, 108, fmtBrancos},
    {109, 110, fmtFixo, [](const TRegistroRetornoBradesco& r) { return V(std::string_view(r.codigo)); }, "CodigoOcorrencia"},
    {111, 116, fmtDdmmaa, [](const TRegistroRetornoBradesco& r) { return V(r.dataOcorrencia); }, "DataOcorrencia"},
    {117, 126, fmtTexto, DoTitulo<&TTituloBradesco::numeroDocumento>, "NumeroDocumento"},
    {127, 146, fmtZeros, [](const TRegistroRetornoBradesco& r) { return V(r.titulo->nossoNumero + r.titulo->digito); }, "IdentificacaoTitulo"},
    {147, 152, fmtTexto, DoTitulo<&TTituloBradesco::vencimento>, "Vencimento"},
    {153, 165, fmtCentavos, [](const TRegistroRetornoBradesco& r) { return V(r.titulo->valor); }, "ValorDocumento"},
    {166, 168, fmtFixo, [](const TRegistroRetornoBradesco& r) { return V(r.liquidado ? "237" : "000"); }, "BancoCobrador"},
    {169, 173, fmtZeros, [](const TRegistroRetornoBradesco& r) {
       return V(r.liquidado ? std::string_view(r.titulo->agencia) : std::string_view("00000"));
     }, "AgenciaCobradora"},
    {174, 175, fmtBrancos},
    {176, 188, fmtCentavos, [](const TRegistroRetornoBradesco& r) { return V(r.tarifa); }, "ValorTarifa"},
    {189, 201, fmtCentavos, Zero, "ValorOutrasDespesas"},
    {202, 214, fmtCentavos, Zero, "JurosOperacaoAtraso"},
    {215, 227, fmtCentavos, Zero, "ValorIOF"},
    {228, 240, fmtCentavos, Zero, "ValorAbatimento"},
    {241, 253, fmtCentavos, Zero, "ValorDesconto"},
    {254, 266, fmtCentavos, [](const TRegistroRetornoBradesco& r) { return V(r.pago); }, "ValorRecebido"},
    {267, 279, fmtCentavos, Zero, "ValorMoraJuros"},
    {280, 292, fmtCentavos, Zero, "ValorOutrosCreditos"},
    {293, 295, fmtBrancos},
    {296, 301, fmtFixo, [](const TRegistroRetornoBradesco& r) { return DataOuZeros(r.dataCredito); }, "DataCredito"},
    {302, 318, fmtBrancos},
    {319, 328, fmtFixo, [](const TRegistroRetornoBradesco&) { return V(kSemMotivos); }, "Motivos"},
    {329, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroRetornoBradesco& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kDetalheRetorno, 1, 400));

constexpr TCampo<TRegistroRetornoBradesco> kTrailerRetorno[] = {
    {1, 7, fmtFixo, [](const TRegistroRetornoBradesco&) { return V("9201237"); }, "TipoRegistro"},
    {8, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroRetornoBradesco& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kTrailerRetorno, 1, 400));

class TSimuladorBradesco400 : public TSimuladorRetorno {
 public:
  std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) override {
    const TLinhaRetorno header(linhas.front(), 1);
    LerCampos<THeaderBradesco>(kHeaderRemessa, header, fHeader);
    std::vector<TTituloRemetido> remetidos;
    // Message and guarantor records follow a detail; they carry nothing the
    // return repeats.
    for (size_t i = 1; i + 1 < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      if (!l.Comeca('1')) continue;
      TTituloBradesco t;
      t.linha = l.numero;
      LerCampos<TTituloBradesco>(kDetalheRemessa, l, t);
      // A título the bank numbers itself (all zeros) has no number yet.
      std::vector<std::string> nossos;
      if (t.nossoNumero.find_first_not_of('0') != std::string::npos) nossos.push_back(t.nossoNumero);
      remetidos.push_back({t.linha, Trim(t.numeroDocumento), std::move(nossos), t.valor});
      fTitulos.push_back(std::move(t));
    }
    return remetidos;
  }

  std::vector<std::string> MontarRetorno(const TRetornoSimulado& r) override {
    const auto ocorrencias = OcorrenciasBradesco(c400);
    std::vector<std::string> linhas;
    TRegistroRetornoBradesco reg{fHeader};
    reg.dataArquivo = r.dataArquivo;
    // The file's credit is the next working day's, when anything was paid.
    for (const auto& l : r.liquidacoes)
      if (l) reg.dataCreditoArquivo = AddWorkingDays(1, r.dataArquivo);
    // The bank's notice number is five digits; the remittance's number
    // stands for it.
    int64_t numero = 0;
    if (LerInteiro(Trim(fHeader.numeroRemessa), numero)) reg.numeroAviso = static_cast<int>(numero % 100000);
    linhas.push_back(MontarRegistro400<TRegistroRetornoBradesco>(kHeaderRetorno, reg));
    for (size_t i = 0; i < fTitulos.size(); ++i) {
      reg.titulo = &fTitulos[i];
      reg.codigo = CodDe(ocorrencias, toRetornoRegistroConfirmado);
      reg.dataOcorrencia = r.dataArquivo;
      reg.liquidado = false;
      reg.dataCredito = TDateTime();
      reg.pago = reg.tarifa = Dinheiro();
      reg.sequencia = static_cast<int>(linhas.size()) + 1;
      linhas.push_back(MontarRegistro400<TRegistroRetornoBradesco>(kDetalheRetorno, reg));
      const auto& liquidacao = r.liquidacoes.at(i);
      if (!liquidacao) continue;
      // The amount is credited on the next working day.
      reg.codigo = CodDe(ocorrencias, toRetornoLiquidado);
      reg.dataOcorrencia = liquidacao->data;
      reg.liquidado = true;
      reg.dataCredito = AddWorkingDays(1, liquidacao->data);
      reg.pago = liquidacao->valor;
      reg.tarifa = r.tarifa;
      reg.sequencia = static_cast<int>(linhas.size()) + 1;
      linhas.push_back(MontarRegistro400<TRegistroRetornoBradesco>(kDetalheRetorno, reg));
    }
    reg.titulo = nullptr;
    reg.sequencia = static_cast<int>(linhas.size()) + 1;
    linhas.push_back(MontarRegistro400<TRegistroRetornoBradesco>(kTrailerRetorno, reg));
    return linhas;
  }

 private:
  THeaderBradesco fHeader;
  std::vector<TTituloBradesco> fTitulos;
};

}  // namespace

std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetornoBradesco400() {
  return std::make_unique<TSimuladorBradesco400>();
}
