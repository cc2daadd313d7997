#include "simulacao.h"

#include <string_view>

#include "boleto.h"
#include "campos.h"
#include "leitura.h"
#include "registro.h"
#include "tabelas.h"

namespace {

// What the remittance's header carries that the return repeats.
struct THeaderSantander {
  std::string transmissao, nome, numero;
};

// One título as the remittance's detail carries it: the fields the return
// repeats are kept as written, so that they come back byte for byte.
struct TTituloSantander {
  int linha = 0;
  std::string inscricao, cnpj, transmissao, seuNumero, nossoNumero, digito, carteira, numeroDocumento, vencimento,
      agenciaCobranca, especie, aceite, nomeSacado, conta, contaDigito;
  Dinheiro valor;
};

constexpr TCampoLido<THeaderSantander> kHeaderRemessa[] = {
    {27, 46, lerTexto, Guardar<THeaderSantander, &THeaderSantander::transmissao>, "CodigoTransmissao"},
    {47, 76, lerTexto, Guardar<THeaderSantander, &THeaderSantander::nome>, "NomeCedente"},
    {392, 394, lerTexto, Guardar<THeaderSantander, &THeaderSantander::numero>, "VersaoRemessa"},
};

constexpr TCampoLido<TTituloSantander> kDetalheRemessa[] = {
    {2, 3, lerTexto, Guardar<TTituloSantander, &TTituloSantander::inscricao>, "TipoInscricao"},
    {4, 17, lerTexto, Guardar<TTituloSantander, &TTituloSantander::cnpj>, "CNPJCPF"},
    {18, 37, lerTexto, Guardar<TTituloSantander, &TTituloSantander::transmissao>, "CodigoTransmissao"},
    {38, 62, lerTexto, Guardar<TTituloSantander, &TTituloSantander::seuNumero>, "SeuNumero"},
    {63, 69, lerTexto, Guardar<TTituloSantander, &TTituloSantander::nossoNumero>, "NossoNumero"},
    {70, 70, lerTexto, Guardar<TTituloSantander, &TTituloSantander::digito>, "DigitoNossoNumero"},
    {108, 108, lerTexto, Guardar<TTituloSantander, &TTituloSantander::carteira>, "Carteira"},
    {111, 120, lerTexto, Guardar<TTituloSantander, &TTituloSantander::numeroDocumento>, "NumeroDocumento"},
    {121, 126, lerTexto, Guardar<TTituloSantander, &TTituloSantander::vencimento>, "Vencimento"},
    {127, 139, lerCentavos, [](TTituloSantander& t, const TLido& v) { t.valor = v.valor; }, "ValorDocumento"},
    {143, 147, lerTexto, Guardar<TTituloSantander, &TTituloSantander::agenciaCobranca>, "AgenciaCobradora"},
    {148, 149, lerTexto, Guardar<TTituloSantander, &TTituloSantander::especie>, "EspecieDoc"},
    {150, 150, lerTexto, Guardar<TTituloSantander, &TTituloSantander::aceite>, "Aceite"},
    {235, 274, lerTexto, Guardar<TTituloSantander, &TTituloSantander::nomeSacado>, "NomeSacado"},
    {384, 384, lerTexto, Guardar<TTituloSantander, &TTituloSantander::conta>, "ContaUltimoDigito"},
    {385, 385, lerTexto, Guardar<TTituloSantander, &TTituloSantander::contaDigito>, "ContaDigito"},
};

// The beneficiary's agency: written beside the título for carteira code 5,
// and always the first four digits of the transmission code.
std::string Agencia(const TTituloSantander& t) {
  const std::string escrita = Posicoes(t.agenciaCobranca, 1, 4);
  if (SoDigitos(escrita) && escrita != "0000") return escrita;
  return Posicoes(t.transmissao, 1, 4);
}

// One return detail, registration or settlement, of one título.
struct TRegistroRetornoSantander {
  const THeaderSantander& header;
  const TTituloSantander* titulo = nullptr;
  TDateTime dataArquivo;
  std::string codigo;
  TDateTime dataOcorrencia;
  std::string dataCredito;  // "000000" when nothing was credited
  Dinheiro pago, tarifa;
  int sequencia = 0;
};

template <std::string THeaderSantander::*campo>
TValorCampo DoHeader(const TRegistroRetornoSantander& r) {
  return V(std::string_view(r.header.*campo));
}

template <std::string TTituloSantander::*campo>
TValorCampo DoTitulo(const TRegistroRetornoSantander& r) {
  return V(std::string_view(r.titulo->*campo));
}

TValorCampo Zero(const TRegistroRetornoSantander&) { return V(Dinheiro()); }

// The remittance names the beneficiary by its transmission code only; the
// code the return carries at 109-117 is not in it.
constexpr TCampo<TRegistroRetornoSantander> kHeaderRetorno[] = {
    {1, 9, fmtFixo, [](const TRegistroRetornoSantander&) { return V("02RETORNO"); }, "Literal"},
    {10, 11, fmtFixo, [](const TRegistroRetornoSantander&) { return V("01"); }, "CodigoServico"},
    {12, 26, fmtTexto, [](const TRegistroRetornoSantander&) { return V("COBRANCA"); }, "Servico"},
    {27, 46, fmtTexto, DoHeader<&THeaderSantander::transmissao>, "CodigoTransmissao"},
    {47, 76, fmtTexto, DoHeader<&THeaderSantander::nome>, "NomeCedente"},
    {77, 79, fmtFixo, [](const TRegistroRetornoSantander&) { return V("033"); }, "NumeroBanco"},
    {80, 94, fmtTexto, [](const TRegistroRetornoSantander&) { return V("SANTANDER"); }, "NomeBanco"},
    {95, 100, fmtDdmmaa, [](const TRegistroRetornoSantander& r) { return V(r.dataArquivo); }, "DataGravacao"},
    {101, 117, fmtZerosFixos},
    {118, 391, fmtBrancos},
    {392, 394, fmtTexto, DoHeader<&THeaderSantander::numero>, "VersaoRetorno"},
    {395, 400, fmtFixo, [](const TRegistroRetornoSantander&) { return V("000001"); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kHeaderRetorno, 1, 400));

// The beneficiary's account is not in the remittance beyond its last digit
// (384) and check digit (385), which come back where they were.
constexpr TCampo<TRegistroRetornoSantander> kDetalheRetorno[] = {
    {1, 1, fmtFixo, [](const TRegistroRetornoSantander&) { return V("1"); }, "TipoRegistro"},
    {2, 3, fmtTexto, DoTitulo<&TTituloSantander::inscricao>, "TipoInscricao"},
    {4, 17, fmtTexto, DoTitulo<&TTituloSantander::cnpj>, "CNPJCPF"},
    {18, 21, fmtTexto, [](const TRegistroRetornoSantander& r) { return V(Agencia(*r.titulo)); }, "Agencia"},
    {22, 37, fmtBrancos},
    {38, 62, fmtTexto, DoTitulo<&TTituloSantander::seuNumero>, "SeuNumero"},
    {63, 69, fmtTexto, DoTitulo<&TTituloSantander::nossoNumero>, "NossoNumero"},
    {70, 70, fmtTexto, DoTitulo<&TTituloSantander::digito>, "DigitoNossoNumero"},
    {71, 107, fmtBrancos},
    {108, 108, fmtTexto, DoTitulo<&TTituloSantander::carteira>, "Carteira"},
    {109, 110, fmtFixo, [](const TRegistroRetornoSantander& r) { return V(std::string_view(r.codigo)); }, "CodigoOcorrencia"},
    {111, 116, fmtDdmmaa, [](const TRegistroRetornoSantander& r) { return V(r.dataOcorrencia); }, "DataOcorrencia"},
    {117, 126, fmtTexto, DoTitulo<&TTituloSantander::numeroDocumento>, "NumeroDocumento"},
    {127, 134, fmtBrancos},
    {135, 136, fmtFixo, [](const TRegistroRetornoSantander&) { return V("00"); }, "IndicadorMotivos"},
    {137, 146, fmtBrancos},
    {147, 152, fmtTexto, DoTitulo<&TTituloSantander::vencimento>, "Vencimento"},
    {153, 165, fmtCentavos, [](const TRegistroRetornoSantander& r) { return V(r.titulo->valor); }, "ValorDocumento"},
    {166, 173, fmtBrancos},
    {174, 175, fmtTexto, DoTitulo<&TTituloSantander::especie>, "EspecieDoc"},
    {176, 188, fmtCentavos, [](const TRegistroRetornoSantander& r) { return V(r.tarifa); }, "ValorTarifa"},
    {189, 201, fmtCentavos, Zero, "ValorOutrasDespesas"},
    {202, 214, fmtCentavos, Zero, "JurosAtraso"},
    {215, 227, fmtCentavos, Zero, "ValorIOF"},
    {228, 240, fmtCentavos, Zero, "ValorAbatimento"},
    {241, 253, fmtCentavos, Zero, "ValorDesconto"},
    {254, 266, fmtCentavos, [](const TRegistroRetornoSantander& r) { return V(r.pago); }, "ValorRecebido"},
    {267, 279, fmtCentavos, Zero, "JurosMora"},
    {280, 292, fmtCentavos, Zero, "ValorOutrosCreditos"},
    {293, 293, fmtBrancos},
    {294, 294, fmtTexto, DoTitulo<&TTituloSantander::aceite>, "Aceite"},
    {295, 295, fmtBrancos},
    {296, 301, fmtFixo, [](const TRegistroRetornoSantander& r) { return V(std::string_view(r.dataCredito)); }, "DataCredito"},
    {302, 337, fmtTexto, DoTitulo<&TTituloSantander::nomeSacado>, "NomeSacado"},
    {338, 383, fmtBrancos},
    {384, 384, fmtTexto, DoTitulo<&TTituloSantander::conta>, "ContaUltimoDigito"},
    {385, 385, fmtTexto, DoTitulo<&TTituloSantander::contaDigito>, "ContaDigito"},
    {386, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroRetornoSantander& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kDetalheRetorno, 1, 400));

constexpr TCampo<TRegistroRetornoSantander> kTrailerRetorno[] = {
    {1, 6, fmtFixo, [](const TRegistroRetornoSantander&) { return V("902033"); }, "TipoRegistro"},
    {7, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroRetornoSantander& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kTrailerRetorno, 1, 400));

class TSimuladorSantander400 : public TSimuladorRetorno {
 public:
  std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) override {
    LerCampos<THeaderSantander>(kHeaderRemessa, TLinhaRetorno(linhas.front(), 1), fHeader);
    std::vector<TTituloRemetido> remetidos;
    // Message records follow their detail; they carry nothing the return
    // repeats.
    for (size_t i = 1; i + 1 < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      if (!l.Comeca('1')) continue;
      TTituloSantander t;
      t.linha = l.numero;
      LerCampos<TTituloSantander>(kDetalheRemessa, l, t);
      std::vector<std::string> nossos;
      if (t.nossoNumero.find_first_not_of('0') != std::string::npos) nossos.push_back(t.nossoNumero);
      remetidos.push_back({t.linha, Trim(t.numeroDocumento), std::move(nossos), t.valor});
      fTitulos.push_back(std::move(t));
    }
    return remetidos;
  }

  std::vector<std::string> MontarRetorno(const TRetornoSimulado& r) override {
    std::vector<std::string> linhas;
    TRegistroRetornoSantander reg{fHeader};
    reg.dataArquivo = r.dataArquivo;
    linhas.push_back(MontarRegistro400<TRegistroRetornoSantander>(kHeaderRetorno, reg));
    for (size_t i = 0; i < fTitulos.size(); ++i) {
      reg.titulo = &fTitulos[i];
      reg.codigo = Codigo(toRetornoRegistroConfirmado);
      reg.dataOcorrencia = r.dataArquivo;
      reg.dataCredito = "000000";
      reg.pago = reg.tarifa = Dinheiro();
      reg.sequencia = static_cast<int>(linhas.size()) + 1;
      linhas.push_back(MontarRegistro400<TRegistroRetornoSantander>(kDetalheRetorno, reg));
      const auto& liquidacao = r.liquidacoes.at(i);
      if (!liquidacao) continue;
      // The amount is credited on the next working day.
      reg.codigo = Codigo(toRetornoLiquidado);
      reg.dataOcorrencia = liquidacao->data;
      reg.dataCredito = FormatDateTime("ddmmyy", AddWorkingDays(1, liquidacao->data));
      reg.pago = liquidacao->valor;
      reg.tarifa = r.tarifa;
      reg.sequencia = static_cast<int>(linhas.size()) + 1;
      linhas.push_back(MontarRegistro400<TRegistroRetornoSantander>(kDetalheRetorno, reg));
    }
    reg.titulo = nullptr;
    reg.sequencia = static_cast<int>(linhas.size()) + 1;
    linhas.push_back(MontarRegistro400<TRegistroRetornoSantander>(kTrailerRetorno, reg));
    return linhas;
  }

 private:
  // The CNAB 400 code of a kind, from the bank's own table.
  static std::string Codigo(TTipoOcorrencia tipo) {
    const TCodOcorrencia* o = AcharTipo(OcorrenciasSantanderComuns(), tipo);
    return ZeroFillNumber(o->codigo, 2);
  }

  THeaderSantander fHeader;
  std::vector<TTituloSantander> fTitulos;
};

}  // namespace

std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetornoSantander400() {
  return std::make_unique<TSimuladorSantander400>();
}
