#include "simulacao.h"

#include "campos.h"
#include "erro.h"
#include "leitura.h"
#include "registro.h"
#include "tabelas.h"

namespace {

// What the remittance's header carries that the return repeats. The
// beneficiary is named there as agency, operation, account and digit.
struct THeaderSicob {
  std::string agencia, operacao, conta, digito, nome, numeroRemessa;
};

// One título as the remittance's detail carries it: the fields the return
// repeats are kept as written, so that they come back byte for byte.
struct TTituloSicob {
  int linha = 0;
  std::string tipo, inscricao, cnpj, identificacao, seuNumero, nossoNumero, digito, carteira, numeroDocumento,
      vencimento, especie;
  Dinheiro valor;
};

constexpr TCampoLido<THeaderSicob> kHeaderRemessa[] = {
    {27, 30, lerTexto, Guardar<THeaderSicob, &THeaderSicob::agencia>, "Agencia"},
    {31, 33, lerTexto, Guardar<THeaderSicob, &THeaderSicob::operacao>, "Operacao"},
    {34, 41, lerTexto, Guardar<THeaderSicob, &THeaderSicob::conta>, "Conta"},
    {42, 42, lerTexto, Guardar<THeaderSicob, &THeaderSicob::digito>, "DigitoCedente"},
    {47, 76, lerTexto, Guardar<THeaderSicob, &THeaderSicob::nome>, "NomeCedente"},
    {390, 394, lerTexto, Guardar<THeaderSicob, &THeaderSicob::numeroRemessa>, "NumeroRemessa"},
};

constexpr TCampoLido<TTituloSicob> kDetalheRemessa[] = {
    {1, 1, lerTexto, Guardar<TTituloSicob, &TTituloSicob::tipo>, "TipoRegistro"},
    {2, 3, lerTexto, Guardar<TTituloSicob, &TTituloSicob::inscricao>, "TipoInscricao"},
    {4, 17, lerTexto, Guardar<TTituloSicob, &TTituloSicob::cnpj>, "CNPJCPF"},
    {18, 33, lerTexto, Guardar<TTituloSicob, &TTituloSicob::identificacao>, "CodigoCedente"},
    {38, 62, lerTexto, Guardar<TTituloSicob, &TTituloSicob::seuNumero>, "SeuNumero"},
    {63, 72, lerTexto, Guardar<TTituloSicob, &TTituloSicob::nossoNumero>, "NossoNumero"},
    {73, 73, lerTexto, Guardar<TTituloSicob, &TTituloSicob::digito>, "DigitoNossoNumero"},
    {107, 108, lerTexto, Guardar<TTituloSicob, &TTituloSicob::carteira>, "Carteira"},
    {111, 120, lerTexto, Guardar<TTituloSicob, &TTituloSicob::numeroDocumento>, "NumeroDocumento"},
    {121, 126, lerTexto, Guardar<TTituloSicob, &TTituloSicob::vencimento>, "Vencimento"},
    {127, 139, lerCentavos, [](TTituloSicob& t, const TLido& v) { t.valor = v.valor; }, "ValorDocumento"},
    {148, 149, lerTexto, Guardar<TTituloSicob, &TTituloSicob::especie>, "EspecieDoc"},
};

// One return detail, registration or settlement, of one título.
struct TRegistroRetornoSicob {
  const THeaderSicob& header;
  const TTituloSicob* titulo = nullptr;
  TDateTime dataArquivo;
  std::string codigo;
  TDateTime dataOcorrencia;
  bool liquidado = false;
  std::string dataCredito;  // "000000" when nothing was credited
  Dinheiro pago, tarifa;
  int sequencia = 0;
};

template <std::string THeaderSicob::*campo>
TValorCampo DoHeader(const TRegistroRetornoSicob& r) {
  return V(std::string_view(r.header.*campo));
}

template <std::string TTituloSicob::*campo>
TValorCampo DoTitulo(const TRegistroRetornoSicob& r) {
  return V(std::string_view(r.titulo->*campo));
}

TValorCampo Zero(const TRegistroRetornoSicob&) { return V(Dinheiro()); }

TValorCampo DataCredito(const TRegistroRetornoSicob& r) { return V(std::string_view(r.dataCredito)); }

// The header names the account where the return's reader looks for it; the
// remittance carries no agency digit, and of the beneficiary code the
// seven positions at 150 hold the account's last seven digits.
constexpr TCampo<TRegistroRetornoSicob> kHeaderRetorno[] = {
    {1, 9, fmtFixo, [](const TRegistroRetornoSicob&) { return V("02RETORNO"); }, "Literal"},
    {10, 11, fmtFixo, [](const TRegistroRetornoSicob&) { return V("01"); }, "CodigoServico"},
    {12, 26, fmtTexto, [](const TRegistroRetornoSicob&) { return V("COBRANCA"); }, "Servico"},
    {27, 30, fmtTexto, DoHeader<&THeaderSicob::agencia>, "Agencia"},
    {31, 31, fmtFixo, [](const TRegistroRetornoSicob&) { return V("0"); }, "AgenciaDigito"},
    {32, 39, fmtTexto, DoHeader<&THeaderSicob::conta>, "Conta"},
    {40, 40, fmtTexto, DoHeader<&THeaderSicob::digito>, "ContaDigito"},
    {41, 46, fmtBrancos},
    {47, 76, fmtTexto, DoHeader<&THeaderSicob::nome>, "NomeCedente"},
    {77, 79, fmtFixo, [](const TRegistroRetornoSicob&) { return V("104"); }, "NumeroBanco"},
    {80, 94, fmtTexto, [](const TRegistroRetornoSicob&) { return V("C ECON FEDERAL"); }, "NomeBanco"},
    {95, 100, fmtDdmmaa, [](const TRegistroRetornoSicob& r) { return V(r.dataArquivo); }, "DataGravacao"},
    // The return answers the remittance of the same number.
    {101, 107, fmtZeros, DoHeader<&THeaderSicob::numeroRemessa>, "NumeroArquivo"},
    {108, 149, fmtBrancos},
    {150, 156, fmtTexto, [](const TRegistroRetornoSicob& r) { return V(SubTexto(r.header.conta, 1, 7)); }, "CodigoCedente"},
    {157, 394, fmtBrancos},
    {395, 400, fmtFixo, [](const TRegistroRetornoSicob&) { return V("000001"); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kHeaderRetorno, 1, 400));

// What happened to the título, with the amounts the reader takes; a
// settlement names this bank and the beneficiary's agency as collector, and
// its credit date twice, as the reader wants it.
constexpr TCampo<TRegistroRetornoSicob> kDetalheRetorno[] = {
    {1, 1, fmtFixo, DoTitulo<&TTituloSicob::tipo>, "TipoRegistro"},
    {2, 3, fmtTexto, DoTitulo<&TTituloSicob::inscricao>, "TipoInscricao"},
    {4, 17, fmtTexto, DoTitulo<&TTituloSicob::cnpj>, "CNPJCPF"},
    {18, 33, fmtTexto, DoTitulo<&TTituloSicob::identificacao>, "CodigoCedente"},
    // The reader takes the seu número from 39, so it is written there.
    {34, 38, fmtBrancos},
    {39, 62, fmtTexto, DoTitulo<&TTituloSicob::seuNumero>, "SeuNumero"},
    {63, 72, fmtTexto, DoTitulo<&TTituloSicob::nossoNumero>, "NossoNumero"},
    {73, 73, fmtTexto, DoTitulo<&TTituloSicob::digito>, "DigitoNossoNumero"},
    {74, 86, fmtBrancos},
    {87, 88, fmtZerosFixos},
    {89, 106, fmtBrancos},
    {107, 108, fmtTexto, DoTitulo<&TTituloSicob::carteira>, "Carteira"},
    {109, 110, fmtFixo, [](const TRegistroRetornoSicob& r) { return V(std::string_view(r.codigo)); }, "CodigoOcorrencia"},
    {111, 116, fmtDdmmaa, [](const TRegistroRetornoSicob& r) { return V(r.dataOcorrencia); }, "DataOcorrencia"},
    {117, 126, fmtTexto, DoTitulo<&TTituloSicob::numeroDocumento>, "NumeroDocumento"},
    {127, 146, fmtBrancos},
    {147, 152, fmtTexto, DoTitulo<&TTituloSicob::vencimento>, "Vencimento"},
    {153, 165, fmtCentavos, [](const TRegistroRetornoSicob& r) { return V(r.titulo->valor); }, "ValorDocumento"},
    {166, 168, fmtFixo, [](const TRegistroRetornoSicob& r) { return V(r.liquidado ? "104" : "000"); }, "BancoCobrador"},
    {169, 173, fmtZeros, [](const TRegistroRetornoSicob& r) {
       return V(r.liquidado ? std::string_view(r.header.agencia) : std::string_view());
     }, "AgenciaCobradora"},
    {174, 175, fmtTexto, DoTitulo<&TTituloSicob::especie>, "EspecieDoc"},
    {176, 181, fmtFixo, DataCredito, "DataCredito"},
    {182, 188, fmtCentavos, [](const TRegistroRetornoSicob& r) { return V(r.tarifa); }, "ValorTarifa"},
    {189, 201, fmtCentavos, Zero, "ValorOutrasDespesas"},
    {202, 214, fmtZerosFixos},
    {215, 227, fmtCentavos, Zero, "ValorIOF"},
    {228, 240, fmtCentavos, Zero, "ValorAbatimento"},
    {241, 253, fmtCentavos, Zero, "ValorDesconto"},
    {254, 266, fmtCentavos, [](const TRegistroRetornoSicob& r) { return V(r.pago); }, "ValorRecebido"},
    {267, 279, fmtCentavos, Zero, "ValorMoraJuros"},
    {280, 292, fmtCentavos, Zero, "ValorOutrosCreditos"},
    {293, 293, fmtBrancos},
    {294, 299, fmtFixo, DataCredito, "DataCredito"},
    {300, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroRetornoSicob& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kDetalheRetorno, 1, 400));

constexpr TCampo<TRegistroRetornoSicob> kTrailerRetorno[] = {
    {1, 7, fmtFixo, [](const TRegistroRetornoSicob&) { return V("9201104"); }, "TipoRegistro"},
    {8, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroRetornoSicob& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kTrailerRetorno, 1, 400));

class TSimuladorCaixaSicob400 : public TSimuladorRetorno {
 public:
  std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) override {
    const TLinhaRetorno header(linhas.front(), 1);
    LerCampos<THeaderSicob>(kHeaderRemessa, header, fHeader);
    std::vector<TTituloRemetido> remetidos;
    for (size_t i = 1; i + 1 < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      if (!l.Comeca('1') && !l.Comeca('7')) continue;
      TTituloSicob t;
      t.linha = l.numero;
      LerCampos<TTituloSicob>(kDetalheRemessa, l, t);
      remetidos.push_back({t.linha, Trim(t.numeroDocumento), NossosNumeros(t), t.valor});
      fTitulos.push_back(std::move(t));
    }
    return remetidos;
  }

  std::vector<std::string> MontarRetorno(const TRetornoSimulado& r) override {
    const auto ocorrencias = OcorrenciasCaixaSicob(c400);
    std::vector<std::string> linhas;
    TRegistroRetornoSicob reg{fHeader};
    reg.dataArquivo = r.dataArquivo;
    linhas.push_back(MontarRegistro400<TRegistroRetornoSicob>(kHeaderRetorno, reg));
    for (size_t i = 0; i < fTitulos.size(); ++i) {
      reg.titulo = &fTitulos[i];
      reg.codigo = CodDe(ocorrencias, toRetornoRegistroConfirmado);
      reg.dataOcorrencia = r.dataArquivo;
      reg.liquidado = false;
      reg.dataCredito = "000000";
      reg.pago = reg.tarifa = Dinheiro();
      reg.sequencia = static_cast<int>(linhas.size()) + 1;
      linhas.push_back(MontarRegistro400<TRegistroRetornoSicob>(kDetalheRetorno, reg));
      const auto& liquidacao = r.liquidacoes.at(i);
      if (!liquidacao) continue;
      // The amount is credited on the next working day.
      reg.codigo = CodDe(ocorrencias, toRetornoLiquidado);
      reg.dataOcorrencia = liquidacao->data;
      reg.liquidado = true;
      reg.dataCredito = FormatDateTime("ddmmyy", AddWorkingDays(1, liquidacao->data));
      reg.pago = liquidacao->valor;
      reg.tarifa = r.tarifa;
      reg.sequencia = static_cast<int>(linhas.size()) + 1;
      linhas.push_back(MontarRegistro400<TRegistroRetornoSicob>(kDetalheRetorno, reg));
    }
    reg.titulo = nullptr;
    reg.sequencia = static_cast<int>(linhas.size()) + 1;
    linhas.push_back(MontarRegistro400<TRegistroRetornoSicob>(kTrailerRetorno, reg));
    return linhas;
  }

 private:
  // The ten-digit number, with its digit, and the título's own number
  // after the carteira's prefix "9". A título the bank numbers (all zeros)
  // has none.
  static std::vector<std::string> NossosNumeros(const TTituloSicob& t) {
    const std::string n = Trim(t.nossoNumero);
    if (n.find_first_not_of('0') == std::string::npos) return {};
    std::vector<std::string> r{n, n + Trim(t.digito)};
    if (n.size() == 10 && n[0] == '9') r.push_back(n.substr(1));
    return r;
  }

  THeaderSicob fHeader;
  std::vector<TTituloSicob> fTitulos;
};

}  // namespace

std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetornoCaixaSicob400() {
  return std::make_unique<TSimuladorCaixaSicob400>();
}
