#include "simulacao.h"

#include <span>
#include <string_view>

#include "campos.h"
#include "erro.h"
#include "leitura.h"
#include "registro.h"
#include "tabelas.h"

namespace {

// What the remittance's headers carry that the return repeats, as written.
struct THeaderCaixa {
  std::string inscricao, cnpj, agencia, agenciaDigito, codigo7, nome, numeroRemessa, versaoArquivo, cnpjLote,
      versaoLote, codigo6;
};

// One título as its segments P and Q carry it.
struct TTituloCaixa {
  int linha = 0;
  std::string modalidade, nossoNumero, numeroDocumento, vencimento, seuNumero, pessoaSacado, cnpjSacado,
      nomeSacado;
  Dinheiro valor;
};

constexpr TCampoLido<THeaderCaixa> kHeaderArquivoRemessa[] = {
    {18, 18, lerTexto, Guardar<THeaderCaixa, &THeaderCaixa::inscricao>, "TipoInscricao"},
    {19, 32, lerTexto, Guardar<THeaderCaixa, &THeaderCaixa::cnpj>, "CNPJCPF"},
    {53, 57, lerTexto, Guardar<THeaderCaixa, &THeaderCaixa::agencia>, "Agencia"},
    {58, 58, lerTexto, Guardar<THeaderCaixa, &THeaderCaixa::agenciaDigito>, "AgenciaDigito"},
    {59, 65, lerTexto, Guardar<THeaderCaixa, &THeaderCaixa::codigo7>, "CodigoCedente"},
    {73, 102, lerTexto, Guardar<THeaderCaixa, &THeaderCaixa::nome>, "NomeCedente"},
    {158, 163, lerTexto, Guardar<THeaderCaixa, &THeaderCaixa::numeroRemessa>, "NumeroRemessa"},
    {164, 166, lerTexto, Guardar<THeaderCaixa, &THeaderCaixa::versaoArquivo>, "LayoutArquivo"},
};

constexpr TCampoLido<THeaderCaixa> kHeaderLoteRemessa[] = {
    {14, 16, lerTexto, Guardar<THeaderCaixa, &THeaderCaixa::versaoLote>, "LayoutLote"},
    {19, 33, lerTexto, Guardar<THeaderCaixa, &THeaderCaixa::cnpjLote>, "CNPJCPF"},
    {60, 65, lerTexto, Guardar<THeaderCaixa, &THeaderCaixa::codigo6>, "CodigoCedente"},
};

constexpr TCampoLido<TTituloCaixa> kSegmentoPRemessa[] = {
    {41, 42, lerTexto, Guardar<TTituloCaixa, &TTituloCaixa::modalidade>, "Modalidade"},
    {43, 57, lerTexto, Guardar<TTituloCaixa, &TTituloCaixa::nossoNumero>, "NossoNumero"},
    {63, 73, lerTexto, Guardar<TTituloCaixa, &TTituloCaixa::numeroDocumento>, "NumeroDocumento"},
    {78, 85, lerTexto, Guardar<TTituloCaixa, &TTituloCaixa::vencimento>, "Vencimento"},
    {86, 100, lerCentavos, [](TTituloCaixa& t, const TLido& v) { t.valor = v.valor; }, "ValorDocumento"},
    {196, 220, lerTexto, Guardar<TTituloCaixa, &TTituloCaixa::seuNumero>, "SeuNumero"},
};

constexpr TCampoLido<TTituloCaixa> kSegmentoQRemessa[] = {
    {18, 18, lerTexto, Guardar<TTituloCaixa, &TTituloCaixa::pessoaSacado>, "TipoInscricaoSacado"},
    {19, 33, lerTexto, Guardar<TTituloCaixa, &TTituloCaixa::cnpjSacado>, "CNPJCPFSacado"},
    {34, 73, lerTexto, Guardar<TTituloCaixa, &TTituloCaixa::nomeSacado>, "NomeSacado"},
};

// A settlement names the channel and the form of payment: at a CAIXA
// agency, in cash. An entry names no motive.
constexpr std::string_view kCanalAgencia = "03";
constexpr std::string_view kDinheiro = "01";
constexpr std::string_view kSemMotivo = "00";

// One record of the return: headers, a segment of one título, trailers.
struct TRegistroRetornoCaixa {
  const THeaderCaixa& header;
  TDateTime dataArquivo;
  const TTituloCaixa* titulo = nullptr;
  int sequencia = 0;
  std::string segmento, codigo, motivo, forma;
  bool liquidado = false;
  TDateTime dataOcorrencia, dataCredito;
  Dinheiro pago, tarifa;
  int64_t registros = 0, titulos = 0;
  Dinheiro total;
};

using R = TRegistroRetornoCaixa;

template <std::string THeaderCaixa::*campo>
TValorCampo DoHeader(const R& r) {
  return V(std::string_view(r.header.*campo));
}

template <std::string TTituloCaixa::*campo>
TValorCampo DoTitulo(const R& r) {
  return V(std::string_view(r.titulo->*campo));
}

template <std::string R::*campo>
TValorCampo Do(const R& r) {
  return V(std::string_view(r.*campo));
}

TValorCampo Zero(const R&) { return V(Dinheiro()); }

constexpr TCampo<R> kHeaderArquivo[] = {
    {1, 3, fmtFixo, [](const R&) { return V("104"); }, "NumeroBanco"},
    {4, 7, fmtFixo, [](const R&) { return V("0000"); }, "Lote"},
    {8, 8, fmtFixo, [](const R&) { return V("0"); }, "TipoRegistro"},
    {9, 17, fmtBrancos},
    {18, 18, fmtTexto, DoHeader<&THeaderCaixa::inscricao>, "TipoInscricao"},
    {19, 32, fmtTexto, DoHeader<&THeaderCaixa::cnpj>, "CNPJCPF"},
    {33, 52, fmtZerosFixos},
    {53, 57, fmtTexto, DoHeader<&THeaderCaixa::agencia>, "Agencia"},
    {58, 58, fmtTexto, DoHeader<&THeaderCaixa::agenciaDigito>, "AgenciaDigito"},
    {59, 65, fmtTexto, DoHeader<&THeaderCaixa::codigo7>, "CodigoCedente"},
    {66, 72, fmtZerosFixos},
    {73, 102, fmtTexto, DoHeader<&THeaderCaixa::nome>, "NomeCedente"},
    {103, 132, fmtTexto, [](const R&) { return V("CAIXA ECONOMICA FEDERAL"); }, "NomeBanco"},
    {133, 142, fmtBrancos},
    {143, 143, fmtFixo, [](const R&) { return V("2"); }, "Retorno"},
    {144, 151, fmtDdmmaaaa, [](const R& r) { return V(r.dataArquivo); }, "DataGeracao"},
    {152, 157, fmtZerosFixos},
    // The return answers the remittance of the same number.
    {158, 163, fmtTexto, DoHeader<&THeaderCaixa::numeroRemessa>, "SequencialRetorno"},
    {164, 166, fmtTexto, DoHeader<&THeaderCaixa::versaoArquivo>, "LayoutArquivo"},
    {167, 171, fmtZerosFixos},
    {172, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kHeaderArquivo, 1, 240));

// The file's date is also the date of its credits.
constexpr TCampo<R> kHeaderLote[] = {
    {1, 3, fmtFixo, [](const R&) { return V("104"); }, "NumeroBanco"},
    {4, 7, fmtFixo, [](const R&) { return V("0001"); }, "Lote"},
    {8, 8, fmtFixo, [](const R&) { return V("1"); }, "TipoRegistro"},
    {9, 9, fmtFixo, [](const R&) { return V("T"); }, "Operacao"},
    {10, 11, fmtFixo, [](const R&) { return V("01"); }, "Servico"},
    {12, 13, fmtZerosFixos},
    {14, 16, fmtTexto, DoHeader<&THeaderCaixa::versaoLote>, "LayoutLote"},
    {17, 17, fmtBrancos},
    {18, 18, fmtTexto, DoHeader<&THeaderCaixa::inscricao>, "TipoInscricao"},
    {19, 33, fmtTexto, DoHeader<&THeaderCaixa::cnpjLote>, "CNPJCPF"},
    {34, 40, fmtTexto, DoHeader<&THeaderCaixa::codigo7>, "CodigoCedente"},
    {41, 53, fmtZerosFixos},
    {54, 58, fmtTexto, DoHeader<&THeaderCaixa::agencia>, "Agencia"},
    {59, 59, fmtTexto, DoHeader<&THeaderCaixa::agenciaDigito>, "AgenciaDigito"},
    {60, 65, fmtTexto, DoHeader<&THeaderCaixa::codigo6>, "CodigoCedente"},
    {66, 73, fmtZerosFixos},
    {74, 103, fmtTexto, DoHeader<&THeaderCaixa::nome>, "NomeCedente"},
    {104, 183, fmtBrancos},
    {184, 191, fmtZeros, DoHeader<&THeaderCaixa::numeroRemessa>, "NumeroRetorno"},
    {192, 199, fmtDdmmaaaa, [](const R& r) { return V(r.dataArquivo); }, "DataGravacao"},
    {200, 207, fmtDdmmaaaa, [](const R& r) { return V(r.dataArquivo); }, "DataCredito"},
    {208, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kHeaderLote, 1, 240));

constexpr TCampo<R> kInicioSegmento[] = {
    {1, 3, fmtFixo, [](const R&) { return V("104"); }, "NumeroBanco"},
    {4, 7, fmtFixo, [](const R&) { return V("0001"); }, "Lote"},
    {8, 8, fmtFixo, [](const R&) { return V("3"); }, "TipoRegistro"},
    {9, 13, fmtNumero, [](const R& r) { return V(r.sequencia); }, "SequencialLote"},
    {14, 14, fmtFixo, Do<&R::segmento>, "Segmento"},
    {15, 15, fmtBrancos},
    {16, 17, fmtFixo, Do<&R::codigo>, "CodigoMovimento"},
};
static_assert(CobreSemFalhas(kInicioSegmento, 1, 17));

// The título as remitted, what happened to it, and the collector of a
// payment: this bank at the beneficiary's agency.
constexpr TCampo<R> kSegmentoT[] = {
    {18, 22, fmtTexto, DoHeader<&THeaderCaixa::agencia>, "Agencia"},
    {23, 23, fmtTexto, DoHeader<&THeaderCaixa::agenciaDigito>, "AgenciaDigito"},
    {24, 30, fmtTexto, DoHeader<&THeaderCaixa::codigo7>, "CodigoCedente"},
    {31, 39, fmtZerosFixos},
    {40, 41, fmtTexto, DoTitulo<&TTituloCaixa::modalidade>, "Modalidade"},
    {42, 56, fmtTexto, DoTitulo<&TTituloCaixa::nossoNumero>, "NossoNumero"},
    {57, 57, fmtBrancos},
    {58, 58, fmtFixo, [](const R&) { return V("1"); }, "Carteira"},
    {59, 69, fmtTexto, DoTitulo<&TTituloCaixa::numeroDocumento>, "NumeroDocumento"},
    {70, 73, fmtBrancos},
    {74, 81, fmtTexto, DoTitulo<&TTituloCaixa::vencimento>, "Vencimento"},
    {82, 96, fmtCentavos, [](const R& r) { return V(r.titulo->valor); }, "ValorDocumento"},
    {97, 99, fmtFixo, [](const R& r) { return V(r.liquidado ? "104" : "000"); }, "BancoCobrador"},
    {100, 104, fmtZeros, [](const R& r) {
       return V(r.liquidado ? std::string_view(r.header.agencia) : std::string_view());
     }, "AgenciaCobradora"},
    {105, 105, fmtZeros, [](const R& r) {
       return V(r.liquidado ? std::string_view(r.header.agenciaDigito) : std::string_view());
     }, "AgenciaCobradoraDigito"},
    {106, 130, fmtTexto, DoTitulo<&TTituloCaixa::seuNumero>, "SeuNumero"},
    {131, 132, fmtFixo, [](const R&) { return V("09"); }, "Moeda"},
    {133, 133, fmtTexto, DoTitulo<&TTituloCaixa::pessoaSacado>, "TipoInscricaoSacado"},
    {134, 148, fmtTexto, DoTitulo<&TTituloCaixa::cnpjSacado>, "CNPJCPFSacado"},
    {149, 188, fmtTexto, DoTitulo<&TTituloCaixa::nomeSacado>, "NomeSacado"},
    {189, 198, fmtBrancos},
    {199, 213, fmtCentavos, [](const R& r) { return V(r.tarifa); }, "ValorTarifa"},
    {214, 215, fmtFixo, Do<&R::motivo>, "Motivo"},
    {216, 217, fmtFixo, Do<&R::forma>, "FormaPagamento"},
    {218, 223, fmtZerosFixos},
    {224, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kSegmentoT, 18, 240));

constexpr TCampo<R> kSegmentoU[] = {
    {18, 32, fmtCentavos, Zero, "ValorMoraJuros"},
    {33, 47, fmtCentavos, Zero, "ValorDesconto"},
    {48, 62, fmtCentavos, Zero, "ValorAbatimento"},
    {63, 77, fmtCentavos, Zero, "ValorIOF"},
    {78, 92, fmtCentavos, [](const R& r) { return V(r.pago); }, "ValorPago"},
    // The tariff is debited on its own: the whole amount is credited.
    {93, 107, fmtCentavos, [](const R& r) { return V(r.pago); }, "ValorLiquido"},
    {108, 122, fmtCentavos, Zero, "ValorOutrasDespesas"},
    {123, 137, fmtCentavos, Zero, "ValorOutrosCreditos"},
    {138, 145, fmtDdmmaaaa, [](const R& r) { return V(r.dataOcorrencia); }, "DataOcorrencia"},
    {146, 153, fmtTexto, [](const R& r) {
       return V(r.liquidado ? FormatDateTime("ddmmyyyy", r.dataCredito) : std::string("00000000"));
     }, "DataCredito"},
    {154, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kSegmentoU, 18, 240));

constexpr TCampo<R> kTrailerLote[] = {
    {1, 3, fmtFixo, [](const R&) { return V("104"); }, "NumeroBanco"},
    {4, 7, fmtFixo, [](const R&) { return V("0001"); }, "Lote"},
    {8, 8, fmtFixo, [](const R&) { return V("5"); }, "TipoRegistro"},
    {9, 17, fmtBrancos},
    {18, 23, fmtNumero, [](const R& r) { return V(r.registros); }, "QtdRegistrosLote"},
    {24, 29, fmtNumero, [](const R& r) { return V(r.titulos); }, "QtdTitulos"},
    {30, 46, fmtCentavos, [](const R& r) { return V(r.total); }, "ValorTitulos"},
    {47, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kTrailerLote, 1, 240));

constexpr TCampo<R> kTrailerArquivo[] = {
    {1, 3, fmtFixo, [](const R&) { return V("104"); }, "NumeroBanco"},
    {4, 7, fmtFixo, [](const R&) { return V("9999"); }, "Lote"},
    {8, 8, fmtFixo, [](const R&) { return V("9"); }, "TipoRegistro"},
    {9, 17, fmtBrancos},
    {18, 23, fmtFixo, [](const R&) { return V("000001"); }, "QtdLotes"},
    {24, 29, fmtNumero, [](const R& r) { return V(r.registros); }, "QtdRegistros"},
    {30, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kTrailerArquivo, 1, 240));

class TSimuladorCaixa240 : public TSimuladorRetorno {
 public:
  std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) override {
    LerCampos<THeaderCaixa>(kHeaderArquivoRemessa, TLinhaRetorno(linhas.front(), 1), fHeader);
    if (linhas.size() < 2 || TLinhaRetorno(linhas[1], 2).Em(8) != '1')
      throw EBoleto("A remessa não tem o header de lote na linha 2.");
    LerCampos<THeaderCaixa>(kHeaderLoteRemessa, TLinhaRetorno(linhas[1], 2), fHeader);
    std::vector<TTituloRemetido> remetidos;
    // Segments R and S carry nothing the return repeats.
    for (size_t i = 2; i < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      if (l.Em(8) != '3') continue;
      if (l.Em(14) == 'P') {
        TTituloCaixa t;
        t.linha = l.numero;
        LerCampos<TTituloCaixa>(kSegmentoPRemessa, l, t);
        fTitulos.push_back(std::move(t));
      } else if (l.Em(14) == 'Q') {
        if (fTitulos.empty())
          throw EBoleto("Linha " + std::to_string(l.numero) + " da remessa: segmento Q sem o segmento P do título.");
        LerCampos<TTituloCaixa>(kSegmentoQRemessa, l, fTitulos.back());
      }
    }
    for (const auto& t : fTitulos) remetidos.push_back({t.linha, Trim(t.numeroDocumento), NossosNumeros(t), t.valor});
    return remetidos;
  }

  std::vector<std::string> MontarRetorno(const TRetornoSimulado& r) override {
    const auto ocorrencias = OcorrenciasCaixaSigcb(c240);
    std::vector<std::string> linhas;
    R reg{fHeader, r.dataArquivo};
    linhas.push_back(MontarRegistro<R>(kHeaderArquivo, reg));
    linhas.push_back(MontarRegistro<R>(kHeaderLote, reg));
    for (size_t i = 0; i < fTitulos.size(); ++i) {
      reg.titulo = &fTitulos[i];
      reg.codigo = CodDe(ocorrencias, toRetornoRegistroConfirmado);
      reg.motivo = kSemMotivo;
      reg.forma = "00";
      reg.liquidado = false;
      reg.dataOcorrencia = r.dataArquivo;
      reg.pago = reg.tarifa = Dinheiro();
      Segmentos(reg, linhas);
      reg.total += fTitulos[i].valor;
      const auto& liquidacao = r.liquidacoes.at(i);
      if (!liquidacao) continue;
      // The amount is credited on the next working day.
      reg.codigo = CodDe(ocorrencias, toRetornoLiquidado);
      reg.motivo = kCanalAgencia;
      reg.forma = kDinheiro;
      reg.liquidado = true;
      reg.dataOcorrencia = liquidacao->data;
      reg.dataCredito = AddWorkingDays(1, liquidacao->data);
      reg.pago = liquidacao->valor;
      reg.tarifa = r.tarifa;
      Segmentos(reg, linhas);
    }
    reg.titulos = static_cast<int64_t>(fTitulos.size());
    reg.registros = reg.sequencia + 2;
    linhas.push_back(MontarRegistro<R>(kTrailerLote, reg));
    reg.registros = reg.sequencia + 4;
    linhas.push_back(MontarRegistro<R>(kTrailerArquivo, reg));
    return linhas;
  }

 private:
  static void Segmentos(R& reg, std::vector<std::string>& linhas) {
    for (const auto& [letra, campos] : {std::pair{"T", std::span<const TCampo<R>>(kSegmentoT)},
                                        std::pair{"U", std::span<const TCampo<R>>(kSegmentoU)}}) {
      ++reg.sequencia;
      reg.segmento = letra;
      std::string s;
      s.reserve(240);
      MontarCampos<R>(s, kInicioSegmento, reg);
      MontarCampos<R>(s, campos, reg);
      linhas.push_back(std::move(s));
    }
  }

  // The 15-digit number and the 17 digits with the modality in front; a
  // título the bank numbers (all zeros) has none.
  static std::vector<std::string> NossosNumeros(const TTituloCaixa& t) {
    const std::string numero = Trim(t.nossoNumero);
    if (numero.find_first_not_of('0') == std::string::npos) return {};
    return {numero, Trim(t.modalidade) + numero};
  }

  THeaderCaixa fHeader;
  std::vector<TTituloCaixa> fTitulos;
};

}  // namespace

std::unique_ptr<TSimuladorRetorno> CriarSimuladorRetornoCaixa240() { return std::make_unique<TSimuladorCaixa240>(); }
