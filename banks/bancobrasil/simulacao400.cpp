#include "simulacao.h"

#include <span>
#include <string_view>
#include <utility>

#include "boleto.h"
#include "campos.h"
#include "erro.h"
#include "leitura.h"
#include "registro.h"
#include "tabelas.h"

namespace {

// What the remittance's header carries that the return repeats.
struct THeaderBB {
  std::string agencia, agenciaDigito, conta, contaDigito, convenio6, nome, numeroRemessa, convenio7;
};

// One título as the remittance's detail carries it: the fields the return
// repeats are kept as written, so that they come back byte for byte.
struct TTituloBB {
  int linha = 0;
  std::string inscricao, cnpj, agencia, agenciaDigito, conta, contaDigito, convenio, seuNumero, nossoNumero,
      digito, modalidade, cobranca, carteira, numeroDocumento, vencimento, especie;
  Dinheiro valor;
};

constexpr TCampoLido<THeaderBB> kHeaderRemessa[] = {
    {27, 30, lerTexto, Guardar<THeaderBB, &THeaderBB::agencia>, "Agencia"},
    {31, 31, lerTexto, Guardar<THeaderBB, &THeaderBB::agenciaDigito>, "AgenciaDigito"},
    {32, 39, lerTexto, Guardar<THeaderBB, &THeaderBB::conta>, "Conta"},
    {40, 40, lerTexto, Guardar<THeaderBB, &THeaderBB::contaDigito>, "ContaDigito"},
    {41, 46, lerTexto, Guardar<THeaderBB, &THeaderBB::convenio6>, "Convenio"},
    {47, 76, lerTexto, Guardar<THeaderBB, &THeaderBB::nome>, "NomeCedente"},
    {101, 107, lerTexto, Guardar<THeaderBB, &THeaderBB::numeroRemessa>, "NumeroRemessa"},
    {130, 136, lerAparado, Guardar<THeaderBB, &THeaderBB::convenio7>, "Convenio"},
};

// The detail's first 101 positions for convênios of up to six digits
// (type 1)...
constexpr TCampoLido<TTituloBB> kDetalheTipo1Remessa[] = {
    {2, 3, lerTexto, Guardar<TTituloBB, &TTituloBB::inscricao>, "TipoInscricao"},
    {4, 17, lerTexto, Guardar<TTituloBB, &TTituloBB::cnpj>, "CNPJCPF"},
    {18, 21, lerTexto, Guardar<TTituloBB, &TTituloBB::agencia>, "Agencia"},
    {22, 22, lerTexto, Guardar<TTituloBB, &TTituloBB::agenciaDigito>, "AgenciaDigito"},
    {23, 30, lerTexto, Guardar<TTituloBB, &TTituloBB::conta>, "Conta"},
    {31, 31, lerTexto, Guardar<TTituloBB, &TTituloBB::contaDigito>, "ContaDigito"},
    {32, 37, lerTexto, Guardar<TTituloBB, &TTituloBB::convenio>, "Convenio"},
    {38, 62, lerTexto, Guardar<TTituloBB, &TTituloBB::seuNumero>, "SeuNumero"},
    {63, 73, lerTexto, Guardar<TTituloBB, &TTituloBB::nossoNumero>, "NossoNumero"},
    {74, 74, lerTexto, Guardar<TTituloBB, &TTituloBB::digito>, "DigitoNossoNumero"},
    {86, 88, lerTexto, Guardar<TTituloBB, &TTituloBB::modalidade>, "Modalidade"},
};

// ... and for seven-digit convênios (type 7).
constexpr TCampoLido<TTituloBB> kDetalheTipo7Remessa[] = {
    {2, 3, lerTexto, Guardar<TTituloBB, &TTituloBB::inscricao>, "TipoInscricao"},
    {4, 17, lerTexto, Guardar<TTituloBB, &TTituloBB::cnpj>, "CNPJCPF"},
    {18, 21, lerTexto, Guardar<TTituloBB, &TTituloBB::agencia>, "Agencia"},
    {22, 22, lerTexto, Guardar<TTituloBB, &TTituloBB::agenciaDigito>, "AgenciaDigito"},
    {23, 30, lerTexto, Guardar<TTituloBB, &TTituloBB::conta>, "Conta"},
    {31, 31, lerTexto, Guardar<TTituloBB, &TTituloBB::contaDigito>, "ContaDigito"},
    {32, 38, lerTexto, Guardar<TTituloBB, &TTituloBB::convenio>, "Convenio"},
    {39, 63, lerTexto, Guardar<TTituloBB, &TTituloBB::seuNumero>, "SeuNumero"},
    {64, 80, lerTexto, Guardar<TTituloBB, &TTituloBB::nossoNumero>, "NossoNumero"},
    {92, 94, lerTexto, Guardar<TTituloBB, &TTituloBB::modalidade>, "Modalidade"},
};

constexpr TCampoLido<TTituloBB> kDetalheComumRemessa[] = {
    {102, 106, lerTexto, Guardar<TTituloBB, &TTituloBB::cobranca>, "TipoCobranca"},
    {107, 108, lerTexto, Guardar<TTituloBB, &TTituloBB::carteira>, "Carteira"},
    {111, 120, lerTexto, Guardar<TTituloBB, &TTituloBB::numeroDocumento>, "NumeroDocumento"},
    {121, 126, lerTexto, Guardar<TTituloBB, &TTituloBB::vencimento>, "Vencimento"},
    {127, 139, lerCentavos, [](TTituloBB& t, const TLido& v) { t.valor = v.valor; }, "ValorDocumento"},
    {148, 149, lerTexto, Guardar<TTituloBB, &TTituloBB::especie>, "EspecieDoc"},
};

// The collection kind the remittance asked for comes back as one digit;
// anything else is simple collection.
constexpr std::pair<std::string_view, std::string_view> kTiposCobranca[] = {
    {"02VIN", "2"}, {"04DSC", "4"}, {"08VDR", "8"}};

std::string_view TipoCobranca(const std::string& remessa) {
  for (const auto& [pedido, tipo] : kTiposCobranca)
    if (remessa == pedido) return tipo;
  return "1";
}

// The nature of the occurrence the reader takes as its motive: none for an
// entry, a normal settlement for a payment.
constexpr std::string_view kMotivoEntrada = "00";
constexpr std::string_view kMotivoLiquidacaoNormal = "01";

// One return detail, registration or settlement, of one título.
struct TRegistroRetornoBB {
  const THeaderBB& header;
  const TTituloBB* titulo = nullptr;
  TDateTime dataArquivo;
  std::string codigo, motivo;
  TDateTime dataOcorrencia;
  bool liquidado = false;
  std::string dataCredito;  // "000000" when nothing was credited
  Dinheiro pago, tarifa;
  int sequencia = 0;
};

template <std::string THeaderBB::*campo>
TValorCampo DoHeader(const TRegistroRetornoBB& r) {
  return V(std::string_view(r.header.*campo));
}

template <std::string TTituloBB::*campo>
TValorCampo DoTitulo(const TRegistroRetornoBB& r) {
  return V(std::string_view(r.titulo->*campo));
}

TValorCampo Zero(const TRegistroRetornoBB&) { return V(Dinheiro()); }

constexpr TCampo<TRegistroRetornoBB> kHeaderRetorno[] = {
    {1, 9, fmtFixo, [](const TRegistroRetornoBB&) { return V("02RETORNO"); }, "Literal"},
    {10, 11, fmtFixo, [](const TRegistroRetornoBB&) { return V("01"); }, "CodigoServico"},
    {12, 26, fmtTexto, [](const TRegistroRetornoBB&) { return V("COBRANCA"); }, "Servico"},
    {27, 30, fmtTexto, DoHeader<&THeaderBB::agencia>, "Agencia"},
    {31, 31, fmtTexto, DoHeader<&THeaderBB::agenciaDigito>, "AgenciaDigito"},
    {32, 39, fmtTexto, DoHeader<&THeaderBB::conta>, "Conta"},
    {40, 40, fmtTexto, DoHeader<&THeaderBB::contaDigito>, "ContaDigito"},
    {41, 46, fmtTexto, DoHeader<&THeaderBB::convenio6>, "Convenio"},
    {47, 76, fmtTexto, DoHeader<&THeaderBB::nome>, "NomeCedente"},
    {77, 79, fmtFixo, [](const TRegistroRetornoBB&) { return V("001"); }, "NumeroBanco"},
    {80, 94, fmtTexto, [](const TRegistroRetornoBB&) { return V("BANCO DO BRASIL"); }, "NomeBanco"},
    {95, 100, fmtDdmmaa, [](const TRegistroRetornoBB& r) { return V(r.dataArquivo); }, "DataGravacao"},
    // The return answers the remittance of the same number.
    {101, 107, fmtTexto, DoHeader<&THeaderBB::numeroRemessa>, "SequencialRetorno"},
    {108, 149, fmtBrancos},
    // Seven-digit agreements are identified here instead of at 41-46.
    {150, 156, fmtTexto, DoHeader<&THeaderBB::convenio7>, "Convenio"},
    {157, 394, fmtBrancos},
    {395, 400, fmtFixo, [](const TRegistroRetornoBB&) { return V("000001"); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kHeaderRetorno, 1, 400));

// Positions 1-106 of the detail for convênios of up to six digits
// (type 1): the beneficiary and the título as the remittance named them...
constexpr TCampo<TRegistroRetornoBB> kDetalheTipo1Retorno[] = {
    {1, 1, fmtFixo, [](const TRegistroRetornoBB&) { return V("1"); }, "TipoRegistro"},
    {2, 3, fmtTexto, DoTitulo<&TTituloBB::inscricao>, "TipoInscricao"},
    {4, 17, fmtTexto, DoTitulo<&TTituloBB::cnpj>, "CNPJCPF"},
    {18, 21, fmtTexto, DoTitulo<&TTituloBB::agencia>, "Agencia"},
    {22, 22, fmtTexto, DoTitulo<&TTituloBB::agenciaDigito>, "AgenciaDigito"},
    {23, 30, fmtTexto, DoTitulo<&TTituloBB::conta>, "Conta"},
    {31, 31, fmtTexto, DoTitulo<&TTituloBB::contaDigito>, "ContaDigito"},
    {32, 37, fmtTexto, DoTitulo<&TTituloBB::convenio>, "Convenio"},
    {38, 62, fmtTexto, DoTitulo<&TTituloBB::seuNumero>, "SeuNumero"},
    {63, 73, fmtTexto, DoTitulo<&TTituloBB::nossoNumero>, "NossoNumero"},
    {74, 74, fmtTexto, DoTitulo<&TTituloBB::digito>, "DigitoNossoNumero"},
    {75, 75, fmtFixo, [](const TRegistroRetornoBB& r) { return V(TipoCobranca(r.titulo->cobranca)); }, "TipoCobranca"},
    {76, 80, fmtZerosFixos},
    {81, 82, fmtFixo, [](const TRegistroRetornoBB& r) { return V(std::string_view(r.motivo)); }, "NaturezaRecebimento"},
    {83, 85, fmtBrancos},
    {86, 88, fmtTexto, DoTitulo<&TTituloBB::modalidade>, "VariacaoCarteira"},
    {89, 99, fmtZerosFixos},
    {100, 106, fmtBrancos},
};
static_assert(CobreSemFalhas(kDetalheTipo1Retorno, 1, 106));

// ... and for seven-digit convênios (type 7).
constexpr TCampo<TRegistroRetornoBB> kDetalheTipo7Retorno[] = {
    {1, 1, fmtFixo, [](const TRegistroRetornoBB&) { return V("7"); }, "TipoRegistro"},
    {2, 3, fmtTexto, DoTitulo<&TTituloBB::inscricao>, "TipoInscricao"},
    {4, 17, fmtTexto, DoTitulo<&TTituloBB::cnpj>, "CNPJCPF"},
    {18, 21, fmtTexto, DoTitulo<&TTituloBB::agencia>, "Agencia"},
    {22, 22, fmtTexto, DoTitulo<&TTituloBB::agenciaDigito>, "AgenciaDigito"},
    {23, 30, fmtTexto, DoTitulo<&TTituloBB::conta>, "Conta"},
    {31, 31, fmtTexto, DoTitulo<&TTituloBB::contaDigito>, "ContaDigito"},
    {32, 38, fmtTexto, DoTitulo<&TTituloBB::convenio>, "Convenio"},
    {39, 63, fmtTexto, DoTitulo<&TTituloBB::seuNumero>, "SeuNumero"},
    {64, 80, fmtTexto, DoTitulo<&TTituloBB::nossoNumero>, "NossoNumero"},
    {81, 81, fmtFixo, [](const TRegistroRetornoBB& r) { return V(TipoCobranca(r.titulo->cobranca)); }, "TipoCobranca"},
    {82, 86, fmtZerosFixos},
    {87, 88, fmtFixo, [](const TRegistroRetornoBB& r) { return V(std::string_view(r.motivo)); }, "NaturezaRecebimento"},
    {89, 91, fmtBrancos},
    {92, 94, fmtTexto, DoTitulo<&TTituloBB::modalidade>, "VariacaoCarteira"},
    {95, 105, fmtZerosFixos},
    {106, 106, fmtBrancos},
};
static_assert(CobreSemFalhas(kDetalheTipo7Retorno, 1, 106));

// What happened to the título, with the amounts the reader takes; a
// settlement names this bank and the beneficiary's agency as collector.
constexpr TCampo<TRegistroRetornoBB> kDetalheComumRetorno[] = {
    {107, 108, fmtTexto, DoTitulo<&TTituloBB::carteira>, "Carteira"},
    {109, 110, fmtFixo, [](const TRegistroRetornoBB& r) { return V(std::string_view(r.codigo)); }, "CodigoOcorrencia"},
    {111, 116, fmtDdmmaa, [](const TRegistroRetornoBB& r) { return V(r.dataOcorrencia); }, "DataOcorrencia"},
    {117, 126, fmtTexto, DoTitulo<&TTituloBB::numeroDocumento>, "NumeroDocumento"},
    {127, 146, fmtBrancos},
    {147, 152, fmtTexto, DoTitulo<&TTituloBB::vencimento>, "Vencimento"},
    {153, 165, fmtCentavos, [](const TRegistroRetornoBB& r) { return V(r.titulo->valor); }, "ValorDocumento"},
    {166, 168, fmtFixo, [](const TRegistroRetornoBB& r) { return V(r.liquidado ? "001" : "000"); }, "BancoRecebedor"},
    {169, 172, fmtZeros, [](const TRegistroRetornoBB& r) {
       return V(r.liquidado ? std::string_view(r.header.agencia) : std::string_view("0000"));
     }, "AgenciaRecebedora"},
    {173, 173, fmtTexto, [](const TRegistroRetornoBB& r) {
       return V(r.liquidado ? std::string_view(r.header.agenciaDigito) : std::string_view());
     }, "AgenciaRecebedoraDigito"},
    {174, 175, fmtTexto, DoTitulo<&TTituloBB::especie>, "EspecieDoc"},
    {176, 181, fmtFixo, [](const TRegistroRetornoBB& r) { return V(std::string_view(r.dataCredito)); }, "DataCredito"},
    {182, 188, fmtCentavos, [](const TRegistroRetornoBB& r) { return V(r.tarifa); }, "ValorTarifa"},
    {189, 201, fmtCentavos, Zero, "ValorOutrasDespesas"},
    {202, 214, fmtCentavos, Zero, "JurosDesconto"},
    {215, 227, fmtCentavos, Zero, "ValorIOF"},
    {228, 240, fmtCentavos, Zero, "ValorAbatimento"},
    {241, 253, fmtCentavos, Zero, "ValorDesconto"},
    {254, 266, fmtCentavos, [](const TRegistroRetornoBB& r) { return V(r.pago); }, "ValorRecebido"},
    {267, 279, fmtCentavos, Zero, "ValorMoraJuros"},
    {280, 292, fmtCentavos, Zero, "ValorOutrosCreditos"},
    {293, 318, fmtZerosFixos},
    {319, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroRetornoBB& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kDetalheComumRetorno, 107, 400));

constexpr TCampo<TRegistroRetornoBB> kTrailerRetorno[] = {
    {1, 7, fmtFixo, [](const TRegistroRetornoBB&) { return V("9201001"); }, "TipoRegistro"},
    {8, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TRegistroRetornoBB& r) { return V(r.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kTrailerRetorno, 1, 400));

class TSimuladorBancoBrasil400 : public TSimuladorRetorno {
 public:
  TSimuladorBancoBrasil400() { fBoleto.Banco.SetTipoCobranca(cobBancoDoBrasil); }

  std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) override {
    const TLinhaRetorno header(linhas.front(), 1);
    LerCampos<THeaderBB>(kHeaderRemessa, header, fHeader);
    fLongo = !fHeader.convenio7.empty();
    const char tipo = fLongo ? '7' : '1', outro = fLongo ? '1' : '7';
    std::vector<TTituloRemetido> remetidos;
    // Fine, listing and any other records follow a detail; they carry
    // nothing the return repeats.
    for (size_t i = 1; i + 1 < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      if (l.Comeca(outro))
        throw EBoleto("Linha " + std::to_string(l.numero) + " da remessa: detalhe do tipo " + outro +
                      ", mas o header é de convênio de " + (fLongo ? "7 dígitos." : "até 6 dígitos."));
      if (!l.Comeca(tipo)) continue;
      TTituloBB t;
      t.linha = l.numero;
      LerCampos<TTituloBB>(fLongo ? std::span<const TCampoLido<TTituloBB>>(kDetalheTipo7Remessa)
                                  : std::span<const TCampoLido<TTituloBB>>(kDetalheTipo1Remessa), l, t);
      LerCampos<TTituloBB>(kDetalheComumRemessa, l, t);
      remetidos.push_back({t.linha, Trim(t.numeroDocumento), NossosNumeros(t, l), t.valor});
      fTitulos.push_back(std::move(t));
    }
    return remetidos;
  }

  std::vector<std::string> MontarRetorno(const TRetornoSimulado& r) override {
    const auto ocorrencias = OcorrenciasBancoBrasil(c400);
    std::vector<std::string> linhas;
    TRegistroRetornoBB reg{fHeader};
    reg.dataArquivo = r.dataArquivo;
    linhas.push_back(MontarRegistro400<TRegistroRetornoBB>(kHeaderRetorno, reg));
    for (size_t i = 0; i < fTitulos.size(); ++i) {
      reg.titulo = &fTitulos[i];
      reg.codigo = CodDe(ocorrencias, toRetornoRegistroConfirmado);
      reg.motivo = kMotivoEntrada;
      reg.dataOcorrencia = r.dataArquivo;
      reg.liquidado = false;
      reg.dataCredito = "000000";
      reg.pago = reg.tarifa = Dinheiro();
      reg.sequencia = static_cast<int>(linhas.size()) + 1;
      linhas.push_back(Detalhe(reg));
      const auto& liquidacao = r.liquidacoes.at(i);
      if (!liquidacao) continue;
      // The amount is credited on the next working day.
      reg.codigo = CodDe(ocorrencias, toRetornoLiquidado);
      reg.motivo = kMotivoLiquidacaoNormal;
      reg.dataOcorrencia = liquidacao->data;
      reg.liquidado = true;
      reg.dataCredito = FormatDateTime("ddmmyy", AddWorkingDays(1, liquidacao->data));
      reg.pago = liquidacao->valor;
      reg.tarifa = r.tarifa;
      reg.sequencia = static_cast<int>(linhas.size()) + 1;
      linhas.push_back(Detalhe(reg));
    }
    reg.titulo = nullptr;
    reg.sequencia = static_cast<int>(linhas.size()) + 1;
    linhas.push_back(MontarRegistro400<TRegistroRetornoBB>(kTrailerRetorno, reg));
    return linhas;
  }

 private:
  std::string Detalhe(const TRegistroRetornoBB& reg) const {
    std::string d;
    d.reserve(400);
    MontarCampos<TRegistroRetornoBB>(d, fLongo ? std::span<const TCampo<TRegistroRetornoBB>>(kDetalheTipo7Retorno)
                                               : std::span<const TCampo<TRegistroRetornoBB>>(kDetalheTipo1Retorno),
                                     reg);
    MontarCampos<TRegistroRetornoBB>(d, kDetalheComumRetorno, reg);
    UpperCaseAsciiInPlace(d);
    return d;
  }

  // The composed number, and the título's own part as the return reader
  // gives it back: after the seven-digit convênio, or as wide as the
  // bank's size rule makes it for shorter convênios. A título the bank
  // numbers (all zeros) has none.
  std::vector<std::string> NossosNumeros(const TTituloBB& t, const TLinhaRetorno& l) {
    const std::string composto = Trim(t.nossoNumero);
    if (composto.find_first_not_of('0') == std::string::npos) return {};
    if (fLongo) return {composto, Posicoes(t.nossoNumero, 8, 17)};
    std::string proprio;
    l.Campo(63, 73, "NossoNumero", [&] {
      // The remittance wrote a four-digit convênio with two leading zeros
      // and any other with blanks in front.
      fBoleto.Cedente.Convenio =
          t.convenio.rfind("00", 0) == 0 ? t.convenio.substr(2) : Trim(t.convenio);
      const int tamanho = fBoleto.Banco.BancoClass().CalcularTamMaximoNossoNumero(t.carteira, "", "");
      proprio = Posicoes(t.nossoNumero, tamanho == 11 ? 1 : tamanho == 7 ? 5 : 7, 11);
    });
    return {composto, proprio};
  }

  TBoleto fBoleto;  // the bank's size rule, for the convênio at hand
  THeaderBB fHeader;
  bool fLongo = false;
  std::vector<TTituloBB> fTitulos;
};

}  // namespace

std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetornoBancoBrasil400() {
  return std::make_unique<TSimuladorBancoBrasil400>();
}
