#include "caixasicob.h"
#include "campos.h"
#include "erro.h"
#include "layouts.h"
#include "leitura.h"
#include "retorno.h"

namespace {

// What the detail fields are written into.
struct TDetalheSicob {
  TTitulo& t;
  const TLinhaRetorno& linha;
};

constexpr int kBrancos = fmtBrancos, kZeros = fmtZerosFixos, kTexto = fmtTexto, kZerosEsq = fmtZeros;

// The return's records, declared once: the reader takes the fields it
// needs, the simulator writes every field by its name.
constexpr TCampoLido<TDetalheSicob> kHeader[] = {
    {1, 9, lerTexto, nullptr, "Literal"},
    {10, 11, lerTexto, nullptr, "CodigoServico"},
    {12, 26, lerTexto, nullptr, "Servico"},
    {27, 30, lerTexto, nullptr, "Agencia"},
    {31, 31, lerTexto, nullptr, "AgenciaDigito"},
    {32, 39, lerTexto, nullptr, "Conta"},
    {40, 40, lerTexto, nullptr, "ContaDigito"},
    {41, 46, lerTexto, nullptr, "", kBrancos},
    {47, 76, lerTexto, nullptr, "NomeCedente"},
    {77, 79, lerTexto, nullptr, "NumeroBanco"},
    {80, 94, lerTexto, nullptr, "NomeBanco"},
    {95, 100, lerDdmmaa, nullptr, "DataArquivo"},
    // The return answers the remittance of the same number.
    {101, 107, lerInteiro, nullptr, "NumeroArquivo", kZerosEsq},
    {108, 149, lerTexto, nullptr, "", kBrancos},
    // Of the beneficiary code, seven positions: the account's last seven
    // digits.
    {150, 156, lerTexto, nullptr, "CodigoCedente"},
    {157, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerTexto, nullptr, "Sequencial"},
};

// What happened to the título, with the amounts; a settlement names the
// collector, and its credit date twice. The occurrence and its motive are
// read first, the nosso número after the carteira, on which its size
// depends.
constexpr TCampoLido<TDetalheSicob> kDetalhe[] = {
    {1, 1, lerTexto, nullptr, "TipoRegistro"},
    {2, 3, lerTexto, nullptr, "TipoInscricao"},
    {4, 17, lerTexto, nullptr, "CNPJCPF"},
    {18, 33, lerTexto, nullptr, "CodigoCedente"},
    {34, 38, lerTexto, nullptr, "", kBrancos},
    // The seu número area runs one position into the nosso número's.
    {39, 62, lerTexto, [](TDetalheSicob& d, const TLido&) { d.t.SeuNumero = d.linha.Texto(39, 63); }, "SeuNumero"},
    // The ten positions our remittance sent (the prefix and nine digits),
    // and at 73 its check digit, which the ten-digit maximum would refuse
    // if read with it.
    {63, 72, lerTexto, nullptr, "NossoNumero"},
    {73, 73, lerTexto, nullptr, "DigitoNossoNumero"},
    {74, 86, lerTexto, nullptr, "", kBrancos},
    {87, 88, lerTexto, nullptr, "Motivo", kZerosEsq},
    {89, 106, lerTexto, nullptr, "", kBrancos},
    {107, 108, lerTexto, [](TDetalheSicob& d, const TLido& v) { d.t.Carteira = v.texto; }, "Carteira"},
    {109, 110, lerInteiro, nullptr, "CodigoOcorrencia"},
    {111, 116, lerDdmmaa, [](TDetalheSicob& d, const TLido& v) { d.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {117, 126, lerTexto, [](TDetalheSicob& d, const TLido& v) { d.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {127, 146, lerTexto, nullptr, "", kBrancos},
    {147, 152, lerDdmmaa, [](TDetalheSicob& d, const TLido& v) { d.t.Vencimento = v.data; }, "Vencimento", kTexto},
    {153, 165, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorDocumento = v.valor; }, "ValorDocumento"},
    {166, 168, lerTexto, nullptr, "BancoCobrador"},
    {169, 173, lerTexto, nullptr, "AgenciaCobradora", kZerosEsq},
    {174, 175, lerTexto, nullptr, "EspecieDoc"},
    // Whether anything was credited; the date itself is the one at 294.
    {176, 181, lerDdmmaa, nullptr, "DataCredito", kTexto},
    {182, 188, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
    {189, 201, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    {202, 214, lerTexto, nullptr, "", kZeros},
    {215, 227, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorIOF = v.valor; }, "ValorIOF"},
    {228, 240, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {241, 253, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {254, 266, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {267, 279, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {280, 292, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {293, 293, lerTexto, nullptr, "", kBrancos},
    {294, 299, lerDdmmaa, [](TDetalheSicob& d, const TLido& v) {
       d.linha.Ddmmaa(176, 181, "DataCredito");
       if (d.linha.Inteiro(176, 181) != 0) d.t.DataCredito = v.data;
     }, "DataCredito", kTexto},
    {300, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerInteiro, nullptr, "Sequencial"},
};

constexpr TCampoLido<TDetalheSicob> kTrailer[] = {
    {1, 7, lerTexto, nullptr, "TipoRegistro"},
    {8, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerInteiro, nullptr, "Sequencial"},
};

static_assert(CobreSemFalhasLido(kHeader, 1, 400) && CobreSemFalhasLido(kDetalhe, 1, 400) &&
              CobreSemFalhasLido(kTrailer, 1, 400));

constexpr auto kPosHeader = PosicoesDe(kHeader);

// The detail's fields whose positions lie within de-ate.
std::span<const TCampoLido<TDetalheSicob>> Trecho(int de, int ate) {
  const std::span<const TCampoLido<TDetalheSicob>> t(kDetalhe);
  size_t i = 0;
  while (i < t.size() && t[i].de < de) ++i;
  size_t j = i;
  while (j < t.size() && t[j].ate <= ate) ++j;
  return t.subspan(i, j - i);
}

}  // namespace

std::span<const TPosicaoCampo> PosicoesHeaderRetornoCaixaSicob400() { return kPosHeader; }
std::span<const TPosicaoCampo> PosicoesDetalheRetornoCaixaSicob400() {
  static constexpr auto k = PosicoesDe(kDetalhe);
  return k;
}
std::span<const TPosicaoCampo> PosicoesTrailerRetornoCaixaSicob400() {
  static constexpr auto k = PosicoesDe(kTrailer);
  return k;
}

void TCaixaEconomicaSICOB::LerRetorno400(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                                         TRetornoLido& r) const {
  TCedente& ced = r.cedente;
  const TLinhaRetorno h(linhas[0], 1);
  auto H = [&](const char* nome) { return TextoPorNome(kPosHeader, h, nome); };
  if (h.Inteiro(77, 79, -1) != fDados.numero)
    throw EBoleto(opcoes.nomeArquivo + "não é um arquivo de retorno do " + fDados.nome);
  const std::string nome = Trim(H("NomeCedente"));
  const std::string agencia = Trim(H("Agencia")), digitoAgencia = H("AgenciaDigito");
  const std::string conta = Trim(H("Conta")), digitoConta = H("ContaDigito");
  const std::string codigo = H("CodigoCedente");
  r.numeroArquivo = static_cast<int32_t>(h.Numero(101, 107, "NumeroArquivo"));
  r.dataArquivo = h.Ddmmaa(95, 100, "DataArquivo");
  ValidarDadosRetorno(opcoes, ced, agencia, conta, "", false);
  // The file names the beneficiary, whether asked to or not.
  ced.Nome = nome;
  ced.Agencia = agencia;
  ced.AgenciaDigito = digitoAgencia;
  ced.Conta = conta;
  ced.ContaDigito = digitoConta;
  ced.CodigoCedente = codigo;
  ced = NormalizarCedente(ced);

  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    if (!l.Comeca('1') && !l.Comeca('7')) continue;
    TTitulo& t = r.Novo(NovoTitulo(ced));
    const int codigo = static_cast<int>(l.Numero(109, 110, "CodigoOcorrencia"));
    l.Campo(109, 110, "CodigoOcorrencia", [&] { DefinirOcorrenciaRetorno(c400, t, codigo); });
    // Only the answers to commands (codes 2 to 10) carry a motive, and it
    // must be a number.
    if (codigo >= 2 && codigo <= 10) {
      const std::string motivo = l.Texto(87, 88);
      int64_t numero = 0;
      if (!LerInteiro(Trim(motivo), numero))
        throw EErroRetorno(l.numero, 87, 88, "Motivo", "\"" + motivo + "\" não é um número válido");
      t.Motivos->MotivoRejeicaoComando.push_back(motivo);
      t.Motivos->DescricaoMotivoRejeicaoComando.push_back(TextoCompartilhado(
          CodMotivoRejeicaoToDescricao(c400, t.OcorrenciaOriginal.Tipo, static_cast<int>(numero))));
    }
    // The rest in the order this bank's files have always been checked
    // (which field a damaged line names): the amounts of 215-292 before
    // the tariff and expenses of 182-201, the credit date last.
    TDetalheSicob d{t, l};
    LerCampos<TDetalheSicob>(Trecho(1, 181), l, d);
    LerCampos<TDetalheSicob>(Trecho(202, 292), l, d);
    l.Campo(63, 72, "NossoNumero", [&] {
      t.NossoNumero = l.Texto(63, 72);
      NormalizarTitulo(ced, t);
    });
    LerCampos<TDetalheSicob>(Trecho(182, 201), l, d);
    LerCampos<TDetalheSicob>(Trecho(293, 400), l, d);
  }
}
