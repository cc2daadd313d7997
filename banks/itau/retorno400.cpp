#include "campos.h"
#include "erro.h"
#include "itau.h"
#include "layouts.h"
#include "leitura.h"
#include "retorno.h"
#include "tabelas.h"

namespace {

// What the header fields are read into.
struct THeaderItau {
  TRetornoLido& r;
  std::string agencia, conta, contaDigito, nome;
};

// What the detail fields are written into.
struct TDetalheItau {
  TTitulo& t;
  const TBancoItau& banco;
  const TCedente& cedente;
};

// Dates the bank leaves as zeros when there is none.
bool Preenchida(const TLido& v) { return NumeroOu(v.texto, 0) != 0; }

// The kind of document the bank reports, as the remittance named it.
std::string EspecieLida(int64_t codigo) {
  static constexpr std::pair<int, const char*> kEspecies[] = {
      {0, "99"}, {1, "DM"}, {2, "NP"},  {3, "NS"},  {4, "ME"},  {5, "RC"},  {6, "CT"},
      {7, "CS"}, {8, "DS"}, {9, "LC"}, {13, "ND"}, {15, "DD"}, {16, "EC"}, {17, "PS"}};
  for (const auto& [c, sigla] : kEspecies)
    if (c == codigo) return sigla;
  return "DV";
}

constexpr int kBrancos = fmtBrancos, kZeros = fmtZerosFixos, kTexto = fmtTexto, kZerosEsq = fmtZeros;

// The return's records, declared once: the reader takes the fields it
// needs, the simulator writes every field by its name.
constexpr TCampoLido<THeaderItau> kHeader[] = {
    {1, 9, lerTexto, nullptr, "Literal"},
    {10, 11, lerTexto, nullptr, "CodigoServico"},
    {12, 26, lerTexto, nullptr, "Servico"},
    {27, 30, lerAparado, [](THeaderItau& h, const TLido& v) { h.agencia = v.texto; }, "Agencia"},
    {31, 32, lerTexto, nullptr, "", kZeros},
    {33, 37, lerAparado, [](THeaderItau& h, const TLido& v) { h.conta = v.texto; }, "Conta"},
    {38, 38, lerTexto, [](THeaderItau& h, const TLido& v) { h.contaDigito = v.texto; }, "ContaDigito"},
    {39, 46, lerTexto, nullptr, "", kBrancos},
    {47, 76, lerAparado, [](THeaderItau& h, const TLido& v) { h.nome = v.texto; }, "NomeCedente"},
    {77, 79, lerTexto, nullptr, "NumeroBanco"},
    {80, 94, lerTexto, nullptr, "NomeBanco"},
    {95, 100, lerDdmmaa, [](THeaderItau& h, const TLido& v) { h.r.dataArquivo = v.data; }, "DataArquivo"},
    {101, 105, lerTexto, nullptr, "Densidade"},
    {106, 108, lerTexto, nullptr, "UnidadeDensidade"},
    {109, 113, lerInteiro, [](THeaderItau& h, const TLido& v) { h.r.numeroArquivo = static_cast<int32_t>(v.inteiro); },
     "NumeroArquivo"},
    {114, 119, lerDdmmaa, [](THeaderItau& h, const TLido& v) { h.r.dataCreditoLanc = v.data; }, "DataCreditoLanc"},
    {120, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerTexto, nullptr, "Sequencial"},
};

// The beneficiary (or the guarantor) as the remittance named it, and the
// título with what happened to it. The nosso número comes three times.
constexpr TCampoLido<TDetalheItau> kDetalhe[] = {
    {1, 1, lerTexto, nullptr, "TipoRegistro"},
    {2, 3, lerTexto, nullptr, "TipoInscricao"},
    {4, 17, lerTexto, nullptr, "NumeroInscricao"},
    {18, 21, lerTexto, nullptr, "Agencia"},
    {22, 23, lerTexto, nullptr, "", kZeros},
    {24, 28, lerTexto, nullptr, "Conta"},
    {29, 29, lerTexto, nullptr, "ContaDigito"},
    {30, 37, lerTexto, nullptr, "", kBrancos},
    {38, 62, lerTexto, [](TDetalheItau& d, const TLido& v) { d.t.SeuNumero = v.texto; }, "SeuNumero"},
    {63, 70, lerTexto, [](TDetalheItau& d, const TLido& v) {
       d.t.NossoNumero = v.texto;
       d.banco.NormalizarTitulo(d.cedente, d.t);
     }, "NossoNumero"},
    {71, 82, lerTexto, nullptr, "", kBrancos},
    {83, 85, lerTexto, [](TDetalheItau& d, const TLido& v) { d.t.Carteira = d.banco.NormalizarCarteira(v.texto); },
     "Carteira"},
    {86, 93, lerTexto, nullptr, "NossoNumero"},
    {94, 94, lerTexto, nullptr, "DigitoNossoNumero"},
    {95, 107, lerTexto, nullptr, "", kBrancos},
    {108, 108, lerTexto, nullptr, "CodigoCarteira"},
    {109, 110, lerInteiro, [](TDetalheItau& d, const TLido& v) {
       d.banco.DefinirOcorrenciaRetorno(c400, d.t, static_cast<int>(v.inteiro));
     }, "CodigoOcorrencia"},
    {111, 116, lerDdmmaa, [](TDetalheItau& d, const TLido& v) {
       d.t.DataOcorrencia = v.data;
       if (Preenchida(v)) d.t.DataBaixa = v.data;
     }, "DataOcorrencia"},
    {117, 126, lerTexto, [](TDetalheItau& d, const TLido& v) { d.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {127, 134, lerTexto, nullptr, "NossoNumero"},
    {135, 146, lerTexto, nullptr, "", kBrancos},
    {147, 152, lerDdmmaa, [](TDetalheItau& d, const TLido& v) { d.t.Vencimento = v.data; }, "Vencimento", kTexto},
    {153, 165, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorDocumento = v.valor; }, "ValorDocumento"},
    {166, 168, lerTexto, [](TDetalheItau& d, const TLido& v) {
       d.t.Liquidacao->Banco = static_cast<int32_t>(NumeroOu(v.texto, -1));
     }, "BancoCobrador"},
    {169, 172, lerTexto, [](TDetalheItau& d, const TLido& v) {
       d.t.Liquidacao->Agencia = v.texto;
       d.t.Liquidacao->Origem.clear();
     }, "AgenciaCobradora", kZerosEsq},
    {173, 173, lerTexto, nullptr, "", kBrancos},
    {174, 175, lerInteiro, [](TDetalheItau& d, const TLido& v) { d.t.EspecieDoc = EspecieLida(v.inteiro); }, "EspecieDoc",
     kTexto},
    {176, 188, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorDespesaCobranca = v.valor; },
     "ValorDespesaCobranca"},
    {189, 214, lerTexto, nullptr, "", kBrancos},
    {215, 227, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorIOF = v.valor; }, "ValorIOF"},
    {228, 240, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {241, 253, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {254, 266, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {267, 279, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {280, 292, lerCentavos, [](TDetalheItau& d, const TLido& v) { d.t.ValorOutrosCreditos = v.valor; },
     "ValorOutrosCreditos"},
    {293, 295, lerTexto, nullptr, "", kBrancos},
    {296, 301, lerDdmmaa, [](TDetalheItau& d, const TLido& v) { if (Preenchida(v)) d.t.DataCredito = v.data; },
     "DataCredito", kTexto},
    // The motives are read once the occurrence is known (Motivos).
    {302, 305, lerTexto, nullptr, "MotivoInstrucao", kZerosEsq},
    {306, 311, lerTexto, nullptr, "", kBrancos},
    {312, 324, lerTexto, nullptr, "", kZeros},
    {325, 354, lerTexto, [](TDetalheItau& d, const TLido& v) { d.t.Sacado.NomeSacado = v.texto; }, "NomeSacado"},
    {355, 377, lerTexto, nullptr, "", kBrancos},
    {378, 385, lerTexto, nullptr, "Motivos", kZerosEsq},
    {386, 392, lerTexto, nullptr, "", kBrancos},
    {393, 394, lerTexto, [](TDetalheItau& d, const TLido& v) {
       d.t.CodigoLiquidacao = v.texto;
       d.t.CodigoLiquidacaoDescricao = d.banco.CodigoLiquidacao_Descricao(v.texto);
     }, "CodigoLiquidacao"},
    {395, 400, lerInteiro, nullptr, "Sequencial"},
};

// The PIX code the bank registered for the título of the detail before:
// the EMV text a payer's bank reads from the printed QR code.
constexpr TCampoLido<TTitulo> kPix[] = {
    {1, 1, lerTexto, nullptr, "TipoRegistro"},
    {2, 391, lerAparado, [](TTitulo& t, const TLido& v) { if (!v.texto.empty()) t.QrCode->emv = v.texto; }, "Emv"},
    {392, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerInteiro, nullptr, "Sequencial"},
};

constexpr TCampoLido<TDetalheItau> kTrailer[] = {
    {1, 7, lerTexto, nullptr, "TipoRegistro"},
    {8, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerInteiro, nullptr, "Sequencial"},
};

static_assert(CobreSemFalhasLido(kHeader, 1, 400) && CobreSemFalhasLido(kDetalhe, 1, 400) &&
              CobreSemFalhasLido(kPix, 1, 400) && CobreSemFalhasLido(kTrailer, 1, 400));

// Claims of the payer and cancelled or protest instructions carry one
// four-digit motive; the other occurrences up to four of two digits. Zeros
// and anything but a number are no motive.
void Motivos(const TDetalheItau& d, const TLinhaRetorno& l) {
  TTitulo& t = d.t;
  const TTipoOcorrencia tipo = t.OcorrenciaOriginal.Tipo;
  auto tomar = [&](int de, int ate) {
    const std::string texto = l.Texto(de, ate);
    // The PIX motives (P1 to P8) answer a registration of a boleto híbrido.
    if (const std::string_view pix = MotivoPixItau(texto); !pix.empty()) {
      t.Motivos->MotivoRejeicaoComando.push_back(texto);
      t.Motivos->DescricaoMotivoRejeicaoComando.push_back(pix);
      return;
    }
    const int64_t motivo = l.Inteiro(de, ate);
    if (motivo == 0) return;
    t.Motivos->MotivoRejeicaoComando.push_back(texto);
    t.Motivos->DescricaoMotivoRejeicaoComando.push_back(TextoCompartilhado(
        d.banco.CodMotivoRejeicaoToDescricao(c400, tipo, static_cast<int>(motivo))));
  };
  if (tipo == toRetornoAlegacaoDoSacado || tipo == toRetornoInstrucaoCancelada ||
      tipo == toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente) {
    tomar(302, 305);
    return;
  }
  for (int de = 378; de <= 384; de += 2) tomar(de, de + 1);
}

}  // namespace

std::span<const TPosicaoCampo> PosicoesHeaderRetornoItau400() {
  static constexpr auto k = PosicoesDe(kHeader);
  return k;
}
std::span<const TPosicaoCampo> PosicoesDetalheRetornoItau400() {
  static constexpr auto k = PosicoesDe(kDetalhe);
  return k;
}
std::span<const TPosicaoCampo> PosicoesPixRetornoItau400() {
  static constexpr auto k = PosicoesDe(kPix);
  return k;
}
std::span<const TPosicaoCampo> PosicoesTrailerRetornoItau400() {
  static constexpr auto k = PosicoesDe(kTrailer);
  return k;
}

// The file always states the beneficiary: its account in the header, its
// registration on every detail. Checked against the configured one, it is
// the one the result carries.
void TBancoItau::LerRetorno400(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                               TRetornoLido& r) const {
  TCedente& ced = r.cedente;
  const TLinhaRetorno h(linhas[0], 1);
  if (h.Inteiro(77, 79, -1) != fDados.numero)
    throw EBoleto(opcoes.nomeArquivo + "não é um arquivo de retorno do " + fDados.nome);
  THeaderItau header{r};
  LerCampos<THeaderItau>(kHeader, h, header);

  // The beneficiary's registration comes with the first detail; a file
  // without títulos has none to check or to take (an empty or PIX line
  // before it is no detail).
  size_t i2 = 1;
  while (i2 + 1 < linhas.size() && (linhas[i2].empty() || linhas[i2][0] != '1')) ++i2;
  const bool temDetalhe = i2 + 1 < linhas.size();
  const TLinhaRetorno segunda(temDetalhe ? std::string_view(linhas[i2]) : std::string_view(),
                              static_cast<int>(i2) + 1);
  const bool cpf = segunda.Inteiro(2, 3) == 1;
  const std::string inscricao = temDetalhe ? (cpf ? segunda.Texto(7, 17) : segunda.Texto(4, 17)) : std::string();

  ValidarDadosRetorno(opcoes, ced, header.agencia, header.conta, inscricao, false);
  if (temDetalhe) {
    ced.TipoInscricao = cpf ? pFisica : pJuridica;
    segunda.Campo(cpf ? 7 : 4, 17, "CNPJCPF", [&] { ced.CNPJCPF = CNPJCPFFormatado(inscricao, ced.TipoInscricao); });
  }
  ced.Nome = header.nome;
  ced.Agencia = header.agencia;
  ced.AgenciaDigito = "0";
  ced.Conta = header.conta;
  ced.ContaDigito = header.contaDigito;
  ced = NormalizarCedente(ced);

  TTitulo* ultimo = nullptr;
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    // A line of type 3 carries the PIX code of the título before it; one
    // before any título has nobody to go to.
    if (l.Comeca('3') && ultimo != nullptr) LerCampos<TTitulo>(kPix, l, *ultimo);
    if (!l.Comeca('1')) continue;
    TDetalheItau d{r.Novo(NovoTitulo(ced)), *this, ced};
    ultimo = &d.t;
    LerCampos<TDetalheItau>(kDetalhe, l, d);
    Motivos(d, l);
  }
}
