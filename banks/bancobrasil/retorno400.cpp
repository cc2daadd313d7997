/*
 * Reads a Banco do Brasil 400-position return file. Every record is declared once as a table of
 * named, positioned fields. Fields with a setter fill the título; the others are there for their
 * positions and names, which TextoPorNome and the Posicoes functions use. The header gives the
 * agreement, and its length (seven or more characters) selects the type-7 head over the type-1
 * head, followed by the common part from 107. For each detail line a new título is created and
 * read through both tables. It then gets its motive, collection kind and nosso número by code
 * outside the tables.
 */
#include "bancobrasil.h"
#include "campos.h"
#include "erro.h"
#include "layouts.h"
#include "leitura.h"
#include "retorno.h"

namespace {

// What the detail fields are written into.
struct TDetalheBB {
  TTitulo& t;
  const TBancoBrasil& banco;
  // True for agreements of seven or more characters. It selects the type-7 head and changes how
  // settlement codes and motives are read.
  bool longo;
  // Set by the occurrence field at 109-110, which is read before TemMotivo consults it.
  int codigo = 0;
};

// Settlements name their channel with the occurrence itself.
bool Liquidacao(int c) { return c == 5 || c == 6 || c == 7 || c == 8 || c == 15 || c == 46; }

// Occurrences 2-10 always carry a motive. Above that range, the long layout has one only for 85
// and 86, while the short one has it for 85 and every higher code.
bool TemMotivo(const TDetalheBB& d) {
  const int c = d.codigo;
  if (c >= 2 && c <= 10) return true;
  return d.longo ? (c == 85 || c == 86) : c >= 85;
}

// Formats reused as the optional last member of a field. They state what filler spans hold, e.g.
// kBrancos for blanks.
constexpr int kBrancos = fmtBrancos, kZeros = fmtZerosFixos, kTexto = fmtTexto, kZerosEsq = fmtZeros;

// The return's records, declared once: the reader takes the fields it
// needs, the simulator writes every field by its name.
constexpr TCampoLido<TDetalheBB> kHeader[] = {
    {1, 9, lerTexto, nullptr, "Literal"},
    {10, 11, lerTexto, nullptr, "CodigoServico"},
    {12, 26, lerTexto, nullptr, "Servico"},
    {27, 30, lerTexto, nullptr, "Agencia"},
    {31, 31, lerTexto, nullptr, "AgenciaDigito"},
    {32, 39, lerTexto, nullptr, "Conta"},
    {40, 40, lerTexto, nullptr, "ContaDigito"},
    {41, 46, lerTexto, nullptr, "Convenio"},
    {47, 76, lerTexto, nullptr, "NomeCedente"},
    {77, 79, lerTexto, nullptr, "NumeroBanco"},
    {80, 94, lerTexto, nullptr, "NomeBanco"},
    {95, 100, lerDdmmaa, nullptr, "DataGravacao"},
    // The return answers the remittance of the same number.
    {101, 107, lerTexto, nullptr, "SequencialRetorno"},
    {108, 149, lerTexto, nullptr, "", kBrancos},
    // Seven-digit agreements are identified here instead of at 41-46.
    {150, 156, lerTexto, nullptr, "ConvenioLongo"},
    {157, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerTexto, nullptr, "Sequencial"},
};

// Positions 1-106 of the detail for convênios of up to six digits (type 1):
// the beneficiary and the título as the remittance named them...
constexpr TCampoLido<TDetalheBB> kDetalheTipo1[] = {
    {1, 1, lerTexto, nullptr, "TipoRegistro"},
    {2, 3, lerTexto, nullptr, "TipoInscricao"},
    {4, 17, lerTexto, nullptr, "CNPJCPF"},
    {18, 21, lerTexto, nullptr, "Agencia"},
    {22, 22, lerTexto, nullptr, "AgenciaDigito"},
    {23, 30, lerTexto, nullptr, "Conta"},
    {31, 31, lerTexto, nullptr, "ContaDigito"},
    {32, 37, lerTexto, nullptr, "Convenio"},
    {38, 62, lerTexto, [](TDetalheBB& d, const TLido& v) { d.t.SeuNumero = v.texto; }, "SeuNumero"},
    {63, 73, lerTexto, nullptr, "NossoNumero"},
    {74, 74, lerTexto, nullptr, "DigitoNossoNumero"},
    {75, 75, lerTexto, nullptr, "TipoCobranca"},
    {76, 80, lerTexto, nullptr, "", kZeros},
    {81, 82, lerTexto, nullptr, "NaturezaRecebimento"},
    {83, 85, lerTexto, nullptr, "", kBrancos},
    {86, 88, lerTexto, nullptr, "VariacaoCarteira"},
    {89, 99, lerTexto, nullptr, "", kZeros},
    {100, 106, lerTexto, nullptr, "", kBrancos},
};

// ... and for seven-digit convênios (type 7), whose type also tells the
// collection kind.
constexpr TCampoLido<TDetalheBB> kDetalheTipo7[] = {
    {1, 1, lerTexto, nullptr, "TipoRegistro"},
    {2, 3, lerTexto, nullptr, "TipoInscricao"},
    {4, 17, lerTexto, nullptr, "CNPJCPF"},
    {18, 21, lerTexto, nullptr, "Agencia"},
    {22, 22, lerTexto, nullptr, "AgenciaDigito"},
    {23, 30, lerTexto, nullptr, "Conta"},
    {31, 31, lerTexto, nullptr, "ContaDigito"},
    {32, 38, lerTexto, nullptr, "Convenio"},
    {39, 63, lerTexto, [](TDetalheBB& d, const TLido& v) { d.t.SeuNumero = v.texto; }, "SeuNumero"},
    {64, 80, lerTexto, nullptr, "NossoNumero"},
    {81, 81, lerTexto, nullptr, "TipoCobranca"},
    {82, 86, lerTexto, nullptr, "", kZeros},
    {87, 88, lerTexto, nullptr, "NaturezaRecebimento"},
    {89, 91, lerTexto, nullptr, "", kBrancos},
    {92, 94, lerTexto, nullptr, "VariacaoCarteira"},
    {95, 105, lerTexto, nullptr, "", kZeros},
    {106, 106, lerTexto, nullptr, "", kBrancos},
};

// What happened to the título, with the amounts.
constexpr TCampoLido<TDetalheBB> kDetalheComum[] = {
    {107, 108, lerTexto, [](TDetalheBB& d, const TLido& v) { d.t.Carteira = v.texto; }, "Carteira"},
    {109, 110, lerInteiro, [](TDetalheBB& d, const TLido& v) {
       // The code is kept for TemMotivo. For settlements, the long layout keeps the code's text as
       // read (e.g. "05") and the short one its number ("5"), and both take the occurrence's
       // description.
       d.codigo = static_cast<int>(v.inteiro);
       d.banco.DefinirOcorrenciaRetorno(c400, d.t, d.codigo);
       if (Liquidacao(d.codigo)) {
         d.t.CodigoLiquidacao = d.longo ? v.texto : std::to_string(d.codigo);
         d.t.CodigoLiquidacaoDescricao = std::string(d.t.OcorrenciaOriginal.Descricao);
       }
     }, "CodigoOcorrencia"},
    {111, 116, lerDdmmaa, [](TDetalheBB& d, const TLido& v) { d.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {117, 126, lerTexto, [](TDetalheBB& d, const TLido& v) { d.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {127, 146, lerTexto, nullptr, "", kBrancos},
    {147, 152, lerDdmmaa, [](TDetalheBB& d, const TLido& v) { d.t.Vencimento = v.data; }, "Vencimento", kTexto},
    {153, 165, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorDocumento = v.valor; }, "ValorDocumento"},
    {166, 168, lerTexto, nullptr, "BancoRecebedor"},
    {169, 172, lerTexto, nullptr, "AgenciaRecebedora", kZerosEsq},
    {173, 173, lerTexto, nullptr, "AgenciaRecebedoraDigito"},
    {174, 175, lerTexto, nullptr, "EspecieDoc"},
    {176, 181, lerDdmmaa, [](TDetalheBB& d, const TLido& v) {
       // A credit date of zeros, or text that is not a number, leaves DataCredito as it was.
       if (NumeroOu(v.texto, 0) != 0) d.t.DataCredito = v.data;
     }, "DataCredito", kTexto},
    {182, 188, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorDespesaCobranca = v.valor; }, "ValorTarifa"},
    {189, 201, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    {202, 214, lerCentavos, nullptr, "JurosDesconto"},
    {215, 227, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorIOF = v.valor; }, "ValorIOF"},
    {228, 240, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {241, 253, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {254, 266, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {267, 279, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {280, 292, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {293, 318, lerTexto, nullptr, "", kZeros},
    {319, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerInteiro, nullptr, "Sequencial"},
};

// Trailer layout, used only for its positions. The reader never reads the last line.
constexpr TCampoLido<TDetalheBB> kTrailer[] = {
    {1, 7, lerTexto, nullptr, "TipoRegistro"},
    {8, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerInteiro, nullptr, "Sequencial"},
};

// Each table is checked at compile time over its own span: the heads over 1-106 and the common
// part over 107-400.
static_assert(CobreSemFalhasLido(kHeader, 1, 400) && CobreSemFalhasLido(kDetalheTipo1, 1, 106) &&
              CobreSemFalhasLido(kDetalheTipo7, 1, 106) && CobreSemFalhasLido(kDetalheComum, 107, 400) &&
              CobreSemFalhasLido(kTrailer, 1, 400));

// Kept at namespace scope because LerRetorno400 reads header fields by name through these
// positions.
constexpr auto kPosHeader = PosicoesDe(kHeader);
constexpr auto kPosTipo1 = PosicoesDe(kDetalheTipo1);
constexpr auto kPosTipo7 = PosicoesDe(kDetalheTipo7);

}  // namespace

std::span<const TPosicaoCampo> PosicoesHeaderRetornoBB400() { return kPosHeader; }
std::span<const TPosicaoCampo> PosicoesDetalheRetornoBB400(bool tipo7) {
  return tipo7 ? std::span<const TPosicaoCampo>(kPosTipo7) : std::span<const TPosicaoCampo>(kPosTipo1);
}
std::span<const TPosicaoCampo> PosicoesDetalheComumRetornoBB400() {
  static constexpr auto k = PosicoesDe(kDetalheComum);
  return k;
}
std::span<const TPosicaoCampo> PosicoesTrailerRetornoBB400() {
  static constexpr auto k = PosicoesDe(kTrailer);
  return k;
}

void TBancoBrasil::LerRetorno400(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                                 TRetornoLido& r) const {
  TCedente& ced = r.cedente;
  const TLinhaRetorno h(linhas[0], 1);
  // Reads a header field by its name in kHeader.
  auto H = [&](const char* nome) { return TextoPorNome(kPosHeader, h, nome); };
  if (opcoes.leCedenteRetorno) {
    const std::string curto = Trim(H("Convenio"));
    int64_t n = 0;
    // The six-position agreement is used when it parses as a non-zero integer. Otherwise the
    // seven-position one at 150-156 is used.
    ced.Convenio = LerInteiro(curto, n) && n != 0 ? curto : H("ConvenioLongo");
  }
  // Without leCedenteRetorno, the caller's agreement decides the layout.
  const bool longo = Caracteres(Trim(ced.Convenio)) >= 7;
  // Bank code 1 must sit at 77-79. A non-number reads as -1 and is refused.
  if (h.Inteiro(77, 79, -1) != 1) throw EBoleto(opcoes.nomeArquivo + "não é um arquivo de retorno do " + fDados.nome);
  const std::string agencia = Trim(H("Agencia")), digitoAgencia = H("AgenciaDigito");
  const std::string conta = Trim(H("Conta")), digitoConta = H("ContaDigito");
  const std::string convenio = longo ? H("ConvenioLongo") : H("Convenio");
  const std::string nome = Trim(H("NomeCedente"));
  r.dataArquivo = h.Ddmmaa(95, 100, "DataArquivo");
  r.numeroArquivo = static_cast<int32_t>(h.Numero(101, 107, "NumeroArquivo"));
  ValidarDadosRetorno(opcoes, ced, agencia, conta, "", false);
  if (opcoes.leCedenteRetorno) {
    ced.Nome = nome;
    ced.Agencia = agencia;
    ced.AgenciaDigito = digitoAgencia;
    ced.Conta = conta;
    ced.ContaDigito = digitoConta;
    // The agreement also becomes the CodigoCedente.
    ced.CodigoCedente = convenio;
    ced.Convenio = convenio;
    ced = NormalizarCedente(ced);
  }

  // Skips the first and last lines.
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    // Details start with '1', or with '7' when the agreement is long. A long layout also reads '1'
    // lines with the type-7 head.
    if (!(l.Comeca('1') || (longo && l.Comeca('7')))) continue;
    TTitulo& t = r.Novo(NovoTitulo(ced));
    TDetalheBB d{t, *this, longo};
    LerCampos<TDetalheBB>(longo ? std::span<const TCampoLido<TDetalheBB>>(kDetalheTipo7)
                                : std::span<const TCampoLido<TDetalheBB>>(kDetalheTipo1), l, d);
    LerCampos<TDetalheBB>(kDetalheComum, l, d);
    if (TemMotivo(d)) {
      // The motive is the NaturezaRecebimento pair: 81-82 in the short layout, 87-88 in the long
      // one.
      const int de = longo ? 87 : 81;
      const std::string motivo = l.Texto(de, de + 1);
      int64_t numero = 0;
      if (!LerInteiro(Trim(motivo), numero)) {
        // The short variant's motive must be a number; the long one reads
        // anything else as 0.
        if (!longo) throw EErroRetorno(l.numero, de, de + 1, "Motivo", "\"" + motivo + "\" não é um número válido");
        numero = 0;
      }
      t.Motivos->MotivoRejeicaoComando.push_back(motivo);
      t.Motivos->DescricaoMotivoRejeicaoComando.push_back(TextoCompartilhado(
          CodMotivoRejeicaoToDescricao(c400, t.OcorrenciaOriginal.Tipo, static_cast<int>(numero))));
    }
    // Only type-7 lines carry the collection kind at 81. Codes 2, 4, 7 and 8 map to their kinds,
    // and anything else means simple.
    if (longo && l.Comeca('7')) {
      switch (l.Em(81)) {
        case '2': t.CaracTitulo = tcVinculada; break;
        case '4': t.CaracTitulo = tcDescontada; break;
        case '7': t.CaracTitulo = tcDiretaEspecial; break;
        case '8': t.CaracTitulo = tcVendor; break;
        default: t.CaracTitulo = tcSimples; break;
      }
    }
    // The short variant's number is as wide as the carteira's size says;
    // the long one's is what follows the seven-digit convênio.
    l.Campo(longo ? 71 : 63, longo ? 80 : 73, "NossoNumero", [&] {
      int de = 71, ate = 80;
      if (!longo) {
        // The carteira read at 107-108 sets the size. A size of 11 takes 63-73, 7 takes 67-73, and
        // any other size takes the five at 69-73.
        const int tam = CalcularTamMaximoNossoNumero(ced, NormalizarCarteira(t.Carteira), "");
        de = tam == 11 ? 63 : tam == 7 ? 67 : 69;
        ate = 73;
      }
      t.NossoNumero = l.Texto(de, ate);
      NormalizarTitulo(ced, t);
    });
  }
}
