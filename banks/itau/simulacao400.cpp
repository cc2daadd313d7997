#include "simulacao.h"

#include <span>
#include <string_view>

#include "boleto.h"
#include "campos.h"
#include "erro.h"
#include "leitura.h"
#include "registro.h"
#include "tabelas.h"

namespace {

// What the remittance's header carries that the return repeats.
struct THeaderItau {
  std::string agencia, conta, contaDigito, nome;
};

// One título as the remittance's detail carries it: the fields the return
// repeats are kept as written, so that they come back byte for byte.
struct TTituloItau {
  int linha = 0;
  std::string inscricao, cnpj, seuNumero, nossoNumero, digito, carteira, numeroDocumento, vencimento, especie,
      nomeSacado;
  Dinheiro valor;
};

void GuardarValor(TTituloItau& t, const TLido& v) { t.valor = v.valor; }

constexpr TCampoLido<THeaderItau> kHeaderRemessa[] = {
    {27, 30, lerTexto, Guardar<THeaderItau, &THeaderItau::agencia>, "Agencia"},
    {33, 37, lerTexto, Guardar<THeaderItau, &THeaderItau::conta>, "Conta"},
    {38, 38, lerTexto, Guardar<THeaderItau, &THeaderItau::contaDigito>, "ContaDigito"},
    {47, 76, lerTexto, Guardar<THeaderItau, &THeaderItau::nome>, "NomeCedente"},
};

// The detail of type 1 names the beneficiary (or the guarantor) by its
// registration...
constexpr TCampoLido<TTituloItau> kDetalheRemessa[] = {
    {2, 3, lerTexto, Guardar<TTituloItau, &TTituloItau::inscricao>, "TipoInscricao"},
    {4, 17, lerTexto, Guardar<TTituloItau, &TTituloItau::cnpj>, "NumeroInscricao"},
    {38, 62, lerTexto, Guardar<TTituloItau, &TTituloItau::seuNumero>, "SeuNumero"},
    {63, 70, lerTexto, Guardar<TTituloItau, &TTituloItau::nossoNumero>, "NossoNumero"},
    {84, 86, lerTexto, Guardar<TTituloItau, &TTituloItau::carteira>, "Carteira"},
    {111, 120, lerTexto, Guardar<TTituloItau, &TTituloItau::numeroDocumento>, "NumeroDocumento"},
    {121, 126, lerTexto, Guardar<TTituloItau, &TTituloItau::vencimento>, "Vencimento"},
    {127, 139, lerCentavos, GuardarValor, "ValorDocumento"},
    {148, 149, lerTexto, Guardar<TTituloItau, &TTituloItau::especie>, "EspecieDoc"},
    {235, 264, lerTexto, Guardar<TTituloItau, &TTituloItau::nomeSacado>, "NomeSacado"},
};

// ... the one of direct collection carries the number's digit instead and
// no document number.
constexpr TCampoLido<TTituloItau> kDetalheDiretaRemessa[] = {
    {15, 17, lerTexto, Guardar<TTituloItau, &TTituloItau::carteira>, "Carteira"},
    {18, 25, lerTexto, Guardar<TTituloItau, &TTituloItau::nossoNumero>, "NossoNumero"},
    {26, 26, lerTexto, Guardar<TTituloItau, &TTituloItau::digito>, "DigitoNossoNumero"},
    {32, 44, lerCentavos, GuardarValor, "ValorDocumento"},
    {45, 54, lerTexto, Guardar<TTituloItau, &TTituloItau::seuNumero>, "SeuNumero"},
    {55, 60, lerTexto, Guardar<TTituloItau, &TTituloItau::vencimento>, "Vencimento"},
    {61, 62, lerTexto, Guardar<TTituloItau, &TTituloItau::especie>, "EspecieDoc"},
    {87, 116, lerTexto, Guardar<TTituloItau, &TTituloItau::nomeSacado>, "NomeSacado"},
};

// A payment is reported as made at the beneficiary's own agência.
constexpr std::string_view kCanalLiquidacao = "CP";

// One return detail, registration or settlement, of one título.
struct TRegistroRetornoItau {
  const THeaderItau& header;
  std::string inscricao, cnpj;  // the beneficiary's
  const TTituloItau* titulo = nullptr;
  TDateTime dataArquivo, dataOcorrencia, dataCredito;
  std::string codigo;
  bool liquidado = false;
  Dinheiro pago, tarifa;
  int sequencia = 0;
};

template <std::string THeaderItau::*campo>
TValorCampo DoHeader(const TRegistroRetornoItau& r) {
  return V(std::string_view(r.header.*campo));
}

template <std::string TTituloItau::*campo>
TValorCampo DoTitulo(const TRegistroRetornoItau& r) {
  return V(std::string_view(r.titulo->*campo));
}

TValorCampo Zero(const TRegistroRetornoItau&) { return V(Dinheiro()); }

// A date the bank leaves as zeros when there is none.
TValorCampo DataOuZeros(TDateTime d) { return V(d.Vazia() ? std::string("000000") : FormatDateTime("ddmmyy", d)); }

constexpr TCampo<TRegistroRetornoItau> kHeaderRetorno[] = {
    {1, 9, fmtFixo, [](const TRegistroRetornoItau&) { return V("02RETORNO"); }, "Literal"},
    {10, 11, fmtFixo, [](const TRegistroRetornoItau&) { return V("01"); }, "CodigoServico"},
    {12, 26, fmtTexto, [](const TRegistroRetornoItau&) { return V("COBRANCA"); }, "Servico"},
    {27, 30, fmtTexto, DoHeader<&THeaderItau::agencia>, "Agencia"},
    {31, 32, fmtZerosFixos},
    {33, 37, fmtTexto, DoHeader<&THeaderItau::conta>, "Conta"},
    {38, 38, fmtTexto, DoHeader<&THeaderItau::contaDigito>, "ContaDigito"},
    {39, 46, fmtBrancos},
    {47, 76, fmtTexto, DoHeader<&THeaderItau::nome>, "NomeCedente"},
    {77, 79, fmtFixo, [](const TRegistroRetornoItau&) { return V("341"); }, "NumeroBanco"},
    {80, 94, fmtTexto, [](const TRegistroRetornoItau&) { return V("BANCO ITAU SA"); }, "NomeBanco"},
    {95, 100, fmtDdmmaa, [](const TRegistroRetornoItau& r) { return V(r.dataArquivo); }, "DataGeracao"},
    {101, 105, fmtFixo, [](const TRegistroRetornoItau&) { return V("01600"); }, "Densidade"},
    {106, 108, fmtFixo, [](const TRegistroRetornoItau&) { return V("BPI"); }, "UnidadeDensidade"},
    // The remittance carries no number to answer: the return is the day's
    // first.
    {109, 113, fmtFixo, [](const TRegistroRetornoItau&) { return V("00001"); }, "SequencialRetorno"},
    {114, 119, fmtDdmmaa, [](const TRegistroRetornoItau& r) { return V(AddWorkingDays(1, r.dataArquivo)); }, "DataCredito"},
    {120, 394, fmtBrancos},
    {395, 400, fmtFixo, [](const TRegistroRetornoItau&) { return V("000001"); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kHeaderRetorno, 1, 400));

constexpr TCampo<TRegistroRetornoItau> kDetalheRetorno[] = {
    {1, 1, fmtFixo, [](const TRegistroRetornoItau&) { return V("1"); }, "TipoRegistro"},
    {2, 3, fmtTexto, [](const TRegistroRetornoItau& r) { return V(std::string_view(r.inscricao)); }, "TipoInscricao"},
    {4, 17, fmtTexto, [](const TRegistroRetornoItau& r) { return V(std::string_view(r.cnpj)); }, "NumeroInscricao"},
    {18, 21, fmtTexto, DoHeader<&THeaderItau::agencia>, "Agencia"},
    {22, 23, fmtZerosFixos},
    {24, 28, fmtTexto, DoHeader<&THeaderItau::conta>, "Conta"},
    {29, 29, fmtTexto, DoHeader<&THeaderItau::contaDigito>, "ContaDigito"},
    {30, 37, fmtBrancos},
    {38, 62, fmtTexto, DoTitulo<&TTituloItau::seuNumero>, "UsoDaEmpresa"},
    {63, 70, fmtTexto, DoTitulo<&TTituloItau::nossoNumero>, "NossoNumero"},
    {71, 82, fmtBrancos},
    {83, 85, fmtTexto, DoTitulo<&TTituloItau::carteira>, "Carteira"},
    {86, 93, fmtTexto, DoTitulo<&TTituloItau::nossoNumero>, "NossoNumero"},
    {94, 94, fmtTexto, DoTitulo<&TTituloItau::digito>, "DigitoNossoNumero"},
    {95, 107, fmtBrancos},
    {108, 108, fmtFixo, [](const TRegistroRetornoItau&) { return V("I"); }, "CodigoCarteira"},
    {109, 110, fmtFixo, [](const TRegistroRetornoItau& r) { return V(std::string_view(r.codigo)); }, "CodigoOcorrencia"},
    {111, 116, fmtDdmmaa, [](const TRegistroRetornoItau& r) { return V(r.dataOcorrencia); }, "DataOcorrencia"},
    {117, 126, fmtTexto, DoTitulo<&TTituloItau::numeroDocumento>, "NumeroDocumento"},
    {127, 134, fmtTexto, DoTitulo<&TTituloItau::nossoNumero>, "NossoNumero"},
    {135, 146, fmtBrancos},
    {147, 152, fmtTexto, DoTitulo<&TTituloItau::vencimento>, "Vencimento"},
    {153, 165, fmtCentavos, [](const TRegistroRetornoItau& r) { return V(r.titulo->valor); }, "ValorDocumento"},
    {166, 168, fmtFixo, [](const TRegistroRetornoItau& r) { return V(r.liquidado ? "341" : "000"); }, "BancoCobrador"},
    {169, 172, fmtZeros, [](const TRegistroRetornoItau& r) {
       return V(r.liquidado ? std::string_view(r.header.agencia) : std::string_view("0000"));
     }, "AgenciaCobradora"},
    {173, 173, fmtBrancos},
    {174, 175, fmtTexto, DoTitulo<&TTituloItau::especie>, "EspecieDoc"},
    {176, 188, fmtCentavos, [](const TRegistroRetornoItau& r) { return V(r.tarifa); }, "ValorTarifa"},
    {189, 214, fmtBrancos},
    {215, 227, fmtCentavos, Zero, "ValorIOF"},
    {228, 240, fmtCentavos, Zero, "ValorAbatimento"},
    {241, 253, fmtCentavos, Zero, "ValorDesconto"},
    {254, 266, fmtCentavos, [](const TRegistroRetornoItau& r) { return V(r.pago); }, "ValorRecebido"},
    {267, 279, fmtCentavos, Zero, "ValorMoraJuros"},
    {280, 292, fmtCentavos, Zero, "ValorOutrosCreditos"},
    {293, 295, fmtBrancos},
    {296, 301, fmtFixo, [](const TRegistroRetornoItau& r) { return DataOuZeros(r.dataCredito); }, "DataCredito"},
    {302, 305, fmtZerosFixos},
    {306, 311, fmtBrancos},
    {312, 324, fmtZerosFixos},
    {325, 354, fmtTexto, DoTitulo<&TTituloItau::nomeSacado>, "NomeSacado"},
    {355, 377, fmtBrancos},
    {378, 385, fmtZerosFixos},
    {386, 392, fmtBrancos},
    {393, 394, fmtTexto, [](const TRegistroRetornoItau& r) {
       return V(r.liquidado ? kCanalLiquidacao : std::string_view());
     }, "CodigoLiquidacao"},
    {395, 400, fmtNumero, [](const TRegistroRetornoItau& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kDetalheRetorno, 1, 400));

constexpr TCampo<TRegistroRetornoItau> kTrailerRetorno[] = {
    {1, 7, fmtFixo, [](const TRegistroRetornoItau&) { return V("9201341"); }, "TipoRegistro"},
    {8, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroRetornoItau& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kTrailerRetorno, 1, 400));

class TSimuladorItau400 : public TSimuladorRetorno {
 public:
  TSimuladorItau400() { fBoleto.Banco.SetTipoCobranca(cobItau); }

  std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) override {
    const TLinhaRetorno header(linhas.front(), 1);
    LerCampos<THeaderItau>(kHeaderRemessa, header, fHeader);
    // The remittance's account, for the nosso número's digit.
    fBoleto.Cedente.SetAgencia(fHeader.agencia);
    fBoleto.Cedente.SetConta(fHeader.conta);
    std::vector<TTituloRemetido> remetidos;
    // Fine, e-mail and guarantor, and message records follow a detail; they
    // carry nothing the return repeats.
    for (size_t i = 1; i + 1 < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      const bool direta = l.Texto(1, 2) == "61";
      if (!l.Comeca('1') && !direta) continue;
      TTituloItau t;
      t.linha = l.numero;
      if (direta) {
        LerCampos<TTituloItau>(kDetalheDiretaRemessa, l, t);
      } else {
        LerCampos<TTituloItau>(kDetalheRemessa, l, t);
        l.Campo(63, 70, "NossoNumero", [&] { t.digito = Digito(t); });
        // Without a guarantor the detail names the beneficiary, whom the
        // return names on every detail.
        if (fCnpj.empty() && (t.inscricao == "01" || t.inscricao == "02")) {
          fInscricao = t.inscricao;
          fCnpj = t.cnpj;
        }
      }
      remetidos.push_back({t.linha, Trim(t.numeroDocumento), NossosNumeros(t), t.valor});
      fTitulos.push_back(std::move(t));
    }
    if (!fTitulos.empty() && fCnpj.empty())
      throw EBoleto(
          "A remessa não informa o CNPJ/CPF do cedente (todos os títulos têm sacador avalista ou são de cobrança "
          "direta): não há como montar o retorno.");
    return remetidos;
  }

  std::vector<std::string> MontarRetorno(const TRetornoSimulado& r) override {
    const auto ocorrencias = OcorrenciasItau(c400);
    std::vector<std::string> linhas;
    TRegistroRetornoItau reg{fHeader, fInscricao, fCnpj};
    reg.dataArquivo = r.dataArquivo;
    linhas.push_back(MontarRegistro400<TRegistroRetornoItau>(kHeaderRetorno, reg));
    for (size_t i = 0; i < fTitulos.size(); ++i) {
      reg.titulo = &fTitulos[i];
      reg.codigo = CodDe(ocorrencias, toRetornoRegistroConfirmado);
      reg.dataOcorrencia = r.dataArquivo;
      reg.dataCredito = TDateTime();
      reg.liquidado = false;
      reg.pago = reg.tarifa = Dinheiro();
      reg.sequencia = static_cast<int>(linhas.size()) + 1;
      linhas.push_back(MontarRegistro400<TRegistroRetornoItau>(kDetalheRetorno, reg));
      const auto& liquidacao = r.liquidacoes.at(i);
      if (!liquidacao) continue;
      // The amount is credited on the next working day.
      reg.codigo = CodDe(ocorrencias, toRetornoLiquidado);
      reg.dataOcorrencia = liquidacao->data;
      reg.dataCredito = AddWorkingDays(1, liquidacao->data);
      reg.liquidado = true;
      reg.pago = liquidacao->valor;
      reg.tarifa = r.tarifa;
      reg.sequencia = static_cast<int>(linhas.size()) + 1;
      linhas.push_back(MontarRegistro400<TRegistroRetornoItau>(kDetalheRetorno, reg));
    }
    reg.titulo = nullptr;
    reg.sequencia = static_cast<int>(linhas.size()) + 1;
    linhas.push_back(MontarRegistro400<TRegistroRetornoItau>(kTrailerRetorno, reg));
    return linhas;
  }

 private:
  // The nosso número's digit, as the bank's rule gives it for the
  // remittance's account.
  std::string Digito(const TTituloItau& remetido) {
    fBoleto.ListadeBoletos.Clear();
    TTitulo& t = fBoleto.CriarTituloNaLista();
    t.SetCarteira(Trim(remetido.carteira));
    t.SetNossoNumero(remetido.nossoNumero);
    return fBoleto.Banco.CalcularDigitoVerificador(t);
  }

  // The number as written, and with carteira and digit as the slip prints
  // it (digits only).
  static std::vector<std::string> NossosNumeros(const TTituloItau& t) {
    return {t.nossoNumero, DigitsOnly(t.carteira + t.nossoNumero + t.digito)};
  }

  TBoleto fBoleto;  // the bank's digit rule, for the remittance's account
  THeaderItau fHeader;
  std::string fInscricao, fCnpj;
  std::vector<TTituloItau> fTitulos;
};

}  // namespace

std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetornoItau400() {
  return std::make_unique<TSimuladorItau400>();
}
