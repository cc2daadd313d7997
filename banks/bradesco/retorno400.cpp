#include <algorithm>

#include "bradesco.h"
#include "campos.h"
#include "erro.h"
#include "layouts.h"
#include "leitura.h"
#include "pix.h"
#include "retorno.h"
#include "tabelas.h"

namespace {

// What the header fields are read into.
struct THeaderBradesco {
  TRetornoLido& r;
  std::string codigo, nome;
};

// What the detail fields are written into.
struct TDetalheBradesco {
  TTitulo& t;
  const TBancoBradesco& banco;
  int codigo = 0;
};

// Dates and days the bank leaves as zeros when there is none.
bool Preenchida(const TLido& v) { return NumeroOu(v.texto, 0) > 0; }

constexpr int kBrancos = fmtBrancos, kZeros = fmtZerosFixos, kTexto = fmtTexto, kZerosEsq = fmtZeros;

// The return's records, declared once: the reader takes the fields it
// needs, the simulator writes every field by its name.
constexpr TCampoLido<THeaderBradesco> kHeader[] = {
    {1, 9, lerTexto, nullptr, "Literal"},
    {10, 11, lerTexto, nullptr, "CodigoServico"},
    {12, 26, lerTexto, nullptr, "Servico"},
    {27, 46, lerAparado, [](THeaderBradesco& h, const TLido& v) { h.codigo = v.texto; }, "CodigoEmpresa"},
    {47, 76, lerAparado, [](THeaderBradesco& h, const TLido& v) { h.nome = v.texto; }, "NomeCedente"},
    {77, 79, lerTexto, nullptr, "NumeroBanco"},
    {80, 94, lerTexto, nullptr, "NomeBanco"},
    {95, 100, lerDdmmaa, [](THeaderBradesco& h, const TLido& v) { if (Preenchida(v)) h.r.dataArquivo = v.data; },
     "DataArquivo"},
    {101, 108, lerTexto, nullptr, "Densidade"},
    {109, 113, lerInteiro, [](THeaderBradesco& h, const TLido& v) { h.r.numeroArquivo = static_cast<int32_t>(v.inteiro); },
     "NumeroArquivo"},
    {114, 379, lerTexto, nullptr, "", kBrancos},
    {380, 385, lerDdmmaa, [](THeaderBradesco& h, const TLido& v) { if (Preenchida(v)) h.r.dataCreditoLanc = v.data; },
     "DataCreditoLanc", kTexto},
    {386, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerTexto, nullptr, "Sequencial"},
};

// The beneficiary as the remittance named it (its registration is not
// carried there), then the título with what happened to it. The nosso
// número and the motives are read once the fields are set.
constexpr TCampoLido<TDetalheBradesco> kDetalhe[] = {
    {1, 1, lerTexto, nullptr, "TipoRegistro"},
    {2, 3, lerTexto, nullptr, "TipoInscricao"},
    {4, 17, lerTexto, nullptr, "NumeroInscricao", kZerosEsq},
    {18, 21, lerTexto, nullptr, "", kZeros},
    {22, 24, lerTexto, [](TDetalheBradesco& d, const TLido& v) { d.t.Carteira = d.banco.NormalizarCarteira(v.texto); },
     "Carteira"},
    {25, 29, lerTexto, nullptr, "Agencia"},
    {30, 36, lerTexto, nullptr, "Conta"},
    {37, 37, lerTexto, nullptr, "ContaDigito"},
    {38, 62, lerTexto, [](TDetalheBradesco& d, const TLido& v) { d.t.SeuNumero = v.texto; }, "SeuNumero"},
    {63, 70, lerTexto, nullptr, "", kZeros},
    {71, 81, lerTexto, nullptr, "NossoNumero"},
    {82, 82, lerTexto, nullptr, "DigitoNossoNumero"},
    {83, 104, lerTexto, nullptr, "", kZeros},
    {105, 108, lerTexto, nullptr, "", kBrancos},
    {109, 110, lerInteiro, [](TDetalheBradesco& d, const TLido& v) {
       d.codigo = static_cast<int>(v.inteiro);
       d.banco.DefinirOcorrenciaRetorno(c400, d.t, d.codigo);
     }, "CodigoOcorrencia"},
    {111, 116, lerDdmmaa, [](TDetalheBradesco& d, const TLido& v) { if (Preenchida(v)) d.t.DataOcorrencia = v.data; },
     "DataOcorrencia"},
    {117, 126, lerTexto, [](TDetalheBradesco& d, const TLido& v) { d.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {127, 146, lerTexto, nullptr, "IdentificacaoTitulo", kZerosEsq},
    {147, 152, lerDdmmaa, [](TDetalheBradesco& d, const TLido& v) { if (Preenchida(v)) d.t.Vencimento = v.data; },
     "Vencimento", kTexto},
    {153, 165, lerCentavos, [](TDetalheBradesco& d, const TLido& v) { d.t.ValorDocumento = v.valor; }, "ValorDocumento"},
    {166, 168, lerTexto, [](TDetalheBradesco& d, const TLido& v) {
       d.t.Liquidacao->Banco = static_cast<int32_t>(NumeroOu(v.texto, -1));
     }, "BancoCobrador"},
    // The collecting agency is kept as its first four positions.
    {169, 173, lerTexto, [](TDetalheBradesco& d, const TLido& v) {
       d.t.Liquidacao->Agencia = SubTexto(v.texto, 0, 4);
       d.t.Liquidacao->Origem.clear();
     }, "AgenciaCobradora", kZerosEsq},
    {174, 175, lerTexto, nullptr, "", kBrancos},
    {176, 188, lerCentavos, [](TDetalheBradesco& d, const TLido& v) { d.t.ValorDespesaCobranca = v.valor; },
     "ValorDespesaCobranca"},
    {189, 201, lerCentavos, [](TDetalheBradesco& d, const TLido& v) { d.t.ValorOutrasDespesas = v.valor; },
     "ValorOutrasDespesas"},
    {202, 214, lerCentavos, nullptr, "JurosOperacaoAtraso"},
    {215, 227, lerCentavos, [](TDetalheBradesco& d, const TLido& v) { d.t.ValorIOF = v.valor; }, "ValorIOF"},
    {228, 240, lerCentavos, [](TDetalheBradesco& d, const TLido& v) { d.t.ValorAbatimento = v.valor; },
     "ValorAbatimento"},
    {241, 253, lerCentavos, [](TDetalheBradesco& d, const TLido& v) { d.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {254, 266, lerCentavos, [](TDetalheBradesco& d, const TLido& v) {
       d.t.ValorRecebido = v.valor;
       d.t.ValorPago = v.valor;
     }, "ValorRecebido"},
    {267, 279, lerCentavos, [](TDetalheBradesco& d, const TLido& v) { d.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {280, 292, lerCentavos, [](TDetalheBradesco& d, const TLido& v) { d.t.ValorOutrosCreditos = v.valor; },
     "ValorOutrosCreditos"},
    {293, 294, lerTexto, nullptr, "", kBrancos},
    {295, 295, lerTexto, nullptr, "ConfirmacaoProtesto"},
    {296, 301, lerDdmmaa, [](TDetalheBradesco& d, const TLido& v) { if (Preenchida(v)) d.t.DataCredito = v.data; },
     "DataCredito", kTexto},
    {302, 318, lerTexto, nullptr, "", kBrancos},
    {319, 328, lerTexto, nullptr, "Motivos", kZerosEsq},
    {329, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerInteiro, nullptr, "Sequencial"},
};

// The PIX answer to the título of the detail before: where the bank keeps
// the charge (its location, without "https://") and its transaction id, from
// which the dynamic code is built.
struct TPixBradesco {
  std::string url, txId;
};
constexpr TCampoLido<TPixBradesco> kPix[] = {
    {1, 1, lerTexto, nullptr, "TipoRegistro"},
    {2, 28, lerTexto, nullptr, "", kBrancos},
    {29, 105, lerAparado, [](TPixBradesco& p, const TLido& v) { p.url = v.texto; }, "UrlPix"},
    {106, 140, lerAparado, [](TPixBradesco& p, const TLido& v) { p.txId = v.texto; }, "TxId"},
    {141, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerInteiro, nullptr, "Sequencial"},
};

constexpr TCampoLido<TDetalheBradesco> kTrailer[] = {
    {1, 7, lerTexto, nullptr, "TipoRegistro"},
    {8, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerInteiro, nullptr, "Sequencial"},
};

static_assert(CobreSemFalhasLido(kHeader, 1, 400) && CobreSemFalhasLido(kDetalhe, 1, 400) &&
              CobreSemFalhasLido(kPix, 1, 400) && CobreSemFalhasLido(kTrailer, 1, 400));

// A location and a txId make the título's PIX code, in the beneficiary's
// name, city and CEP; a line missing either gives none.
void LerPix(const TLinhaRetorno& l, const TCedente& cedente, TTitulo& t) {
  TPixBradesco pix;
  LerCampos<TPixBradesco>(kPix, l, pix);
  if (pix.url.empty() || pix.txId.empty()) return;
  t.QrCode->url = pix.url;
  t.QrCode->txId = pix.txId;
  t.QrCode->emv = MontarEmvDinamico(pix.url, cedente.Nome, cedente.Cidade, cedente.CEP);
}

// Occurrence 19 answers a protest instruction with one letter; the others
// carry five two-character motives, the first one kept only for the
// occurrences that always explain themselves or when it is not zero.
void Motivos(const TDetalheBradesco& d, const TLinhaRetorno& l) {
  TTitulo& t = d.t;
  if (d.codigo == 19) {
    const std::string r = l.Texto(295, 295);
    t.Motivos->MotivoRejeicaoComando.push_back(r);
    t.Motivos->DescricaoMotivoRejeicaoComando.push_back(r == "A" ? "A - Aceito" : "D - Desprezado");
    return;
  }
  static constexpr int kSempre[] = {2, 6, 9, 10, 12, 13, 14, 15, 17, 33};
  for (int i = 0; i < 5; ++i) {
    std::string m = l.Texto(319 + 2 * i, 320 + 2 * i);
    if (Trim(m).empty()) m = "00";
    if (i == 0) {
      bool registra = std::find(std::begin(kSempre), std::end(kSempre), d.codigo) != std::end(kSempre);
      // A motive that is not a number counts as one that is not zero.
      registra = registra || NumeroOu(m, 1) != 0;
      if (!registra) {
        t.Motivos->MotivoRejeicaoComando.push_back("00");
        t.Motivos->DescricaoMotivoRejeicaoComando.push_back("Sem Motivo");
        continue;
      }
    }
    t.Motivos->MotivoRejeicaoComando.push_back(m);
    t.Motivos->DescricaoMotivoRejeicaoComando.push_back(TextoCompartilhado(MotivoBradesco(t.OcorrenciaOriginal.Tipo, m)));
  }
}

}  // namespace

std::span<const TPosicaoCampo> PosicoesHeaderRetornoBradesco400() {
  static constexpr auto k = PosicoesDe(kHeader);
  return k;
}
std::span<const TPosicaoCampo> PosicoesDetalheRetornoBradesco400() {
  static constexpr auto k = PosicoesDe(kDetalhe);
  return k;
}
std::span<const TPosicaoCampo> PosicoesPixRetornoBradesco400() {
  static constexpr auto k = PosicoesDe(kPix);
  return k;
}
std::span<const TPosicaoCampo> PosicoesTrailerRetornoBradesco400() {
  static constexpr auto k = PosicoesDe(kTrailer);
  return k;
}

void TBancoBradesco::LerRetorno400(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                                   TRetornoLido& r) const {
  TCedente& ced = r.cedente;
  const TLinhaRetorno h(linhas[0], 1);
  if (h.Inteiro(77, 79, -1) != fDados.numero)
    throw EBoleto(opcoes.nomeArquivo + "não é um arquivo de retorno do " + fDados.nome);
  THeaderBradesco header{r};
  LerCampos<THeaderBradesco>(kHeader, h, header);

  // The beneficiary's registration and account come from the first record
  // after the header (an empty line in between is no record, nor is a PIX
  // line, which has no account): the agência's last four digits and the
  // conta's seven, then its digit.
  size_t iSegunda = 1;
  while (iSegunda < linhas.size() && (linhas[iSegunda].empty() || linhas[iSegunda][0] == '4')) ++iSegunda;
  const TLinhaRetorno segunda(iSegunda < linhas.size() ? std::string_view(linhas[iSegunda]) : std::string_view(),
                              static_cast<int>(iSegunda) + 1);
  const bool cpf = segunda.Inteiro(2, 3) == 11;
  const std::string cnpj = cpf ? segunda.Texto(7, 17) : segunda.Texto(4, 17);
  const std::string agencia = segunda.Aparado(26, 29);
  const std::string conta = segunda.Aparado(30, 36);
  const std::string digito = segunda.Texto(37, 37);

  ValidarDadosRetorno(opcoes, ced, agencia, conta, "", false);
  if (!opcoes.leCedenteRetorno && header.codigo != PadLeftText(ced.CodigoCedente, 20, '0'))
    throw EBoleto("Código da Empresa do arquivo inválido");
  ced.TipoInscricao = cpf ? pFisica : pJuridica;
  if (opcoes.leCedenteRetorno) {
    // A registration the file gets wrong leaves the beneficiary its own.
    try {
      ced.CNPJCPF = CNPJCPFFormatado(cnpj, ced.TipoInscricao);
    } catch (const EBoleto&) {
    }
    ced.CodigoCedente = header.codigo;
    ced.Nome = header.nome;
    ced.Agencia = agencia;
    ced.AgenciaDigito = "0";
    ced.Conta = conta;
    ced.ContaDigito = digito;
    ced = NormalizarCedente(ced);
  }

  // The whole field, check digit included, when so asked: one position
  // beyond the bank's size, which the bank's rules would refuse.
  const int tamanho = fDados.tamanhoMaximoNossoNum + (opcoes.lerNossoNumeroCompleto ? 1 : 0);
  TTitulo* ultimo = nullptr;
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    // A line of type 4 carries the PIX answer of the título before it; one
    // before any título has nobody to go to.
    if (l.Comeca('4') && ultimo != nullptr) LerPix(l, ced, *ultimo);
    if (!l.Comeca('1')) continue;
    TDetalheBradesco d{r.Novo(NovoTitulo(ced)), *this};
    ultimo = &d.t;
    TTitulo& t = d.t;
    LerCampos<TDetalheBradesco>(kDetalhe, l, d);
    l.Campo(319, 328, "Motivos", [&] { Motivos(d, l); });
    l.Campo(71, 71 + tamanho - 1, "NossoNumero", [&] {
      const std::string lido = l.Texto(71, 71 + tamanho - 1);
      if (opcoes.lerNossoNumeroCompleto) {
        t.NossoNumero = PadLeftText(DigitsOnly(lido), static_cast<size_t>(tamanho), '0');
      } else {
        t.NossoNumero = lido;
        NormalizarTitulo(ced, t);
      }
    });
  }
}
