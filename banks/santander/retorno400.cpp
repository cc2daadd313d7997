/*
 * Reads Santander's CNAB 400 return. One constexpr field table per record kind declares every
 * position. The reader applies only fields that have a setter, and the same tables, turned into
 * positions, are exported for the simulator. LerRetorno400 checks the header's bank number and
 * takes the beneficiary from the header and the first detail record. It then reads each line
 * starting with '1' as a título: the fields before the motives, the motives, the remaining fields,
 * and last the nosso número's normalization. TDetalheSantander carries the first interest amount
 * over to the second.
 */
#include "santander.h"

#include "campos.h"
#include "cedente.h"
#include "erro.h"
#include "layouts.h"
#include "leitura.h"
#include "retorno.h"

namespace {

// What the detail fields are written into.
struct TDetalheSantander {
  TTitulo& t;
  const TBancoSantander& banco;
  // New and zero for each detail. The field at 267-279 adds to it, so 202-214 has to be applied
  // first.
  Dinheiro jurosAtraso;  // the first of the two interest amounts, summed
};

// Short names for the fill kinds, used in the tables' last column.
constexpr int kBrancos = fmtBrancos, kZeros = fmtZerosFixos, kTexto = fmtTexto, kZerosEsq = fmtZeros;

// The return's records, declared once: the reader takes the fields it
// needs, the simulator writes every field by its name.
constexpr TCampoLido<TDetalheSantander> kHeader[] = {
    {1, 9, lerTexto, nullptr, "Literal"},
    {10, 11, lerTexto, nullptr, "CodigoServico"},
    {12, 26, lerTexto, nullptr, "Servico"},
    {27, 46, lerTexto, nullptr, "CodigoTransmissao"},
    {47, 76, lerTexto, nullptr, "NomeCedente"},
    {77, 79, lerTexto, nullptr, "NumeroBanco"},
    {80, 94, lerTexto, nullptr, "NomeBanco"},
    {95, 100, lerDdmmaa, nullptr, "DataArquivo"},
    {101, 108, lerTexto, nullptr, "", kZeros},
    {109, 117, lerTexto, nullptr, "CodigoCedente", kZerosEsq},
    {118, 391, lerTexto, nullptr, "", kBrancos},
    {392, 394, lerInteiro, nullptr, "NumeroArquivo", kTexto},
    {395, 400, lerTexto, nullptr, "Sequencial"},
};

// The beneficiary's registration, agency and account of a detail name the
// file's beneficiary; the account is 22-29 followed by 384, its digit 385.
// Both interest amounts (202-214 and 267-279) are summed.
constexpr TCampoLido<TDetalheSantander> kDetalhe[] = {
    {1, 1, lerTexto, nullptr, "TipoRegistro"},
    {2, 3, lerTexto, nullptr, "TipoInscricao"},
    {4, 17, lerTexto, nullptr, "CNPJCPF"},
    {18, 21, lerTexto, nullptr, "Agencia"},
    {22, 29, lerTexto, nullptr, "Conta"},
    {30, 37, lerTexto, nullptr, "", kBrancos},
    {38, 62, lerTexto, [](TDetalheSantander& d, const TLido& v) { d.t.SeuNumero = v.texto; }, "SeuNumero"},
    {63, 69, lerTexto, [](TDetalheSantander& d, const TLido& v) { d.t.NossoNumero = v.texto; }, "NossoNumero"},
    {70, 70, lerTexto, nullptr, "DigitoNossoNumero"},
    {71, 107, lerTexto, nullptr, "", kBrancos},
    {108, 108, lerTexto, [](TDetalheSantander& d, const TLido& v) { d.t.Carteira = v.texto; }, "Carteira"},
    {109, 110, lerInteiro, [](TDetalheSantander& d, const TLido& v) {
       // The code is read as a number and handed to the bank's CNAB 400 occurrence rules. The
       // motives below depend on the occurrence type set here.
       d.banco.DefinirOcorrenciaRetorno(c400, d.t, static_cast<int>(v.inteiro));
     }, "CodigoOcorrencia"},
    {111, 116, lerDdmmaa, [](TDetalheSantander& d, const TLido& v) { d.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {117, 126, lerTexto, [](TDetalheSantander& d, const TLido& v) { d.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {127, 134, lerTexto, nullptr, "", kBrancos},
    // Up to three motives of three characters, when 135-136 say so.
    {135, 136, lerInteiro, nullptr, "IndicadorMotivos"},
    {137, 145, lerTexto, nullptr, "Motivos"},
    {146, 146, lerTexto, nullptr, "", kBrancos},
    {147, 152, lerDdmmaa, [](TDetalheSantander& d, const TLido& v) { d.t.Vencimento = v.data; }, "Vencimento", kTexto},
    {153, 165, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorDocumento = v.valor; }, "ValorDocumento"},
    {166, 173, lerTexto, nullptr, "", kBrancos},
    {174, 175, lerTexto, [](TDetalheSantander& d, const TLido& v) { d.t.EspecieDoc = d.banco.CodEspecieDocToTipo(v.texto); }, "EspecieDoc"},
    {176, 188, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
    {189, 201, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    {202, 214, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.jurosAtraso = v.valor; }, "JurosAtraso"},
    {215, 227, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorIOF = v.valor; }, "ValorIOF"},
    {228, 240, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {241, 253, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {254, 266, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {267, 279, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorMoraJuros = d.jurosAtraso + v.valor; }, "ValorMoraJuros"},
    {280, 292, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {293, 293, lerTexto, nullptr, "", kBrancos},
    {294, 294, lerTexto, [](TDetalheSantander& d, const TLido& v) { d.t.Aceite = v.texto == "N" ? atNao : atSim; }, "Aceite"},
    {295, 295, lerTexto, nullptr, "", kBrancos},
    {296, 301, lerDdmmaa, [](TDetalheSantander& d, const TLido& v) {
       // "000000", or text that is no number, leaves the título's credit date as created.
       if (NumeroOu(v.texto, 0) != 0) d.t.DataCredito = v.data;
     }, "DataCredito", kTexto},
    {302, 337, lerTexto, [](TDetalheSantander& d, const TLido& v) { d.t.Sacado.NomeSacado = v.texto; }, "NomeSacado"},
    {338, 383, lerTexto, nullptr, "", kBrancos},
    {384, 384, lerTexto, nullptr, "ContaUltimoDigito"},
    {385, 385, lerTexto, nullptr, "ContaDigito"},
    {386, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerInteiro, nullptr, "Sequencial"},
};

// Nothing is taken from the trailer; it is declared for the coverage check and the simulator.
constexpr TCampoLido<TDetalheSantander> kTrailer[] = {
    {1, 6, lerTexto, nullptr, "TipoRegistro"},
    {7, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerInteiro, nullptr, "Sequencial"},
};

static_assert(CobreSemFalhasLido(kHeader, 1, 400) && CobreSemFalhasLido(kDetalhe, 1, 400) &&
              CobreSemFalhasLido(kTrailer, 1, 400));

// Computed at compile time. They serve both the reader's lookups by name and the exported
// functions.
constexpr auto kPosHeader = PosicoesDe(kHeader);
constexpr auto kPosDetalhe = PosicoesDe(kDetalhe);
constexpr auto kPosTrailer = PosicoesDe(kTrailer);

// The detail's fields up to the motives, and from them on.
constexpr size_t kAntesDosMotivos = 15;
// Fields 0-14 end at 127-134. The check stops compilation if a field added above shifts the index
// off IndicadorMotivos.
static_assert(std::string_view(kDetalhe[kAntesDosMotivos].nome) == "IndicadorMotivos");

// Up to three three-character motives, read only when 135-136 say there
// are any; three blanks are no motive.
void Motivos(const TBancoSantander& banco, TTitulo& t, const TLinhaRetorno& l) {
  // An indicator of zero or less means the motive field is not looked at.
  if (l.Inteiro(135, 136) <= 0) return;
  // Motives start at 137, 140 and 143.
  for (int de = 137; de <= 143; de += 3) {
    const std::string m = l.Texto(de, de + 2);
    // Any other text, " 12" included, is kept as written. Its description comes from its numeric
    // value, so "012" and " 12" both look up 12.
    if (m == "   ") continue;
    t.Motivos->MotivoRejeicaoComando.push_back(m);
    t.Motivos->DescricaoMotivoRejeicaoComando.push_back(TextoCompartilhado(
        banco.CodMotivoRejeicaoToDescricao(c400, t.OcorrenciaOriginal.Tipo, static_cast<int>(l.Inteiro(de, de + 2)))));
  }
}

}  // namespace

// These return the compile-time position arrays; the simulator writes returns by them.
std::span<const TPosicaoCampo> PosicoesHeaderRetornoSantander400() { return kPosHeader; }
std::span<const TPosicaoCampo> PosicoesDetalheRetornoSantander400() { return kPosDetalhe; }
std::span<const TPosicaoCampo> PosicoesTrailerRetornoSantander400() { return kPosTrailer; }

void TBancoSantander::LerRetorno400(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                                    TRetornoLido& r) const {
  TCedente& ced = r.cedente;
  const TLinhaRetorno h(linhas[0], 1);
  // Header fields are read by their names in the layout, not by written positions.
  auto H = [&](const char* nome) { return TextoPorNome(kPosHeader, h, nome); };
  auto Posicao = [](const char* nome) -> const TPosicaoCampo& { return CampoDoLayout(kPosHeader, nome); };
  // The bank's files may also come under its other number, 353.
  const int64_t banco = h.Inteiro(77, 79, -1);
  if (banco != 33 && banco != 353) throw EBoleto(opcoes.nomeArquivo + "não é um arquivo de retorno do " + fDados.nome);
  const std::string nome = Trim(H("NomeCedente"));
  const TPosicaoCampo& data = Posicao("DataArquivo");
  r.dataArquivo = h.Ddmmaa(data.de, data.ate, data.nome);
  // The launch credit date is the file's date.
  r.dataCreditoLanc = r.dataArquivo;
  const TPosicaoCampo& numero = Posicao("NumeroArquivo");
  r.numeroArquivo = static_cast<int32_t>(h.Numero(numero.de, numero.ate, numero.nome));
  const std::string codigo = H("CodigoCedente");

  // The account side of the beneficiary comes from the first detail; a
  // return with none (nothing moved) has none to check or take.
  size_t iDetalhe = 1;
  while (iDetalhe + 1 < linhas.size() && !TLinhaRetorno(linhas[iDetalhe], 0).Comeca('1')) ++iDetalhe;
  const bool temDetalhe = iDetalhe + 1 < linhas.size();
  // With no detail an empty line is read. Its values are used only under temDetalhe.
  const TLinhaRetorno d(temDetalhe ? std::string_view(linhas[iDetalhe]) : std::string_view(),
                        static_cast<int>(iDetalhe) + 1);
  auto D = [&](const char* nome) { return TextoPorNome(kPosDetalhe, d, nome); };
  const bool cpf = NumeroOu(D("TipoInscricao"), 0) == 1;
  // For a CPF, the last eleven characters of 4-17.
  const std::string inscricao = cpf ? Ultimos(D("CNPJCPF"), 11) : D("CNPJCPF");
  const std::string agencia = Trim(D("Agencia"));
  // The account is 22-29 trimmed, followed by 384. "1300123" with "4" gives "13001234".
  const std::string digitosConta = DigitsOnly(Trim(D("Conta")) + D("ContaUltimoDigito"));
  const std::string digitoConta = D("ContaDigito");

  // The account is compared by the digits the file carries, whatever width
  // the configured one was given; a file that carries none still has to
  // match.
  if (temDetalhe)
    ValidarDadosRetorno(opcoes, ced, agencia,
                        digitosConta.empty() ? std::string(static_cast<size_t>(fDados.tamanhoConta), '0') : digitosConta,
                        inscricao, false);
  // The file always states its beneficiary.
  ced.Nome = nome;
  // Comes from 109-117.
  ced.CodigoCedente = codigo;
  if (temDetalhe) {
    ced.TipoInscricao = cpf ? pFisica : pJuridica;
    // A registration of the file that is no valid number leaves the
    // beneficiary's own.
    std::string cnpjCpf = ced.CNPJCPF;
    try {
      cnpjCpf = CNPJCPFFormatado(inscricao, ced.TipoInscricao);
    } catch (const EBoleto&) {
    }
    // Cleared before NormalizarCedente and restored after it. The beneficiary thus ends with the
    // formatted registration, whatever normalizing does with that field.
    ced.CNPJCPF.clear();
    ced.Agencia = agencia;
    // The detail carries no agency digit, so it is always "0".
    ced.AgenciaDigito = "0";
    // Left-padded with zeros to the bank's configured account width.
    ced.Conta = PadLeftText(digitosConta, static_cast<size_t>(fDados.tamanhoConta), '0');
    ced.ContaDigito = digitoConta;
    ced = NormalizarCedente(ced);
    ced.CNPJCPF = cnpjCpf;
  }

  // The table is split at IndicadorMotivos so the motives are read between its two parts.
  const auto antes = std::span(kDetalhe).first(kAntesDosMotivos);
  const auto depois = std::span(kDetalhe).subspan(kAntesDosMotivos);
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    // The loop bounds skip the first and last lines, and lines not starting with '1' are skipped
    // as well.
    if (!l.Comeca('1')) continue;
    TTitulo& t = r.Novo(NovoTitulo(ced));
    TDetalheSantander det{t, *this};
    LerCampos<TDetalheSantander>(antes, l, det);
    // Runs after "antes", which sets the occurrence type the descriptions depend on.
    l.Campo(135, 145, "Motivos", [&] { Motivos(*this, t, l); });
    LerCampos<TDetalheSantander>(depois, l, det);
    // Runs last, once 63-69 has set the nosso número that it normalizes.
    l.Campo(63, 69, "NossoNumero", [&] { NormalizarTitulo(ced, t); });
  }
}
