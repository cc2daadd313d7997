/*
 * Builds the header and trailer records of a remittance file in the CNAB 400 and 240 layouts, and
 * picks the file's name. Each record is a constant table of TCampo<TArquivo> entries, one per
 * inclusive 1-based position range, each with a format and a lambda that reads a TArquivo;
 * MontarRegistro turns a table plus a TArquivo into one line. A static_assert runs CobreSemFalhas
 * over every table for its full record width. The TBancoClass generators fill a TArquivo from the
 * boleto, the bank and their own arguments just before building. The 240 trailer reads the bank's
 * per-file counters and then resets them, so it must come after every detail of the file.
 */
#include <algorithm>
#include <filesystem>

#include "banco.h"
#include "bancoclass.h"
#include "boleto.h"
#include "campo_numerico.h"
#include "campos.h"
#include "erro.h"
#include "registro.h"

namespace fs = std::filesystem;

namespace {

// What the generic header and trailer records are made of.
struct TArquivo {
  // References to the boleto and the bank: a TArquivo lives only inside one generator call, while
  // both are alive.
  const TBoleto& boleto;
  const TBancoClass& banco;
  // Only the headers read numeroRemessa, and only the CNAB 400 trailer reads sequencia; each
  // generator leaves the other one at zero.
  int numeroRemessa = 0;
  int sequencia = 0;
  // The moment of generation, from Boleto().Agora(). The 240 headers take their date and hour from
  // it, and the 400 header uses it when the boleto has no DataArquivo.
  TDateTime agora;
  std::string cnpj;        // digits of the beneficiary's registration
  std::string convenio;    // DefineConvenioHeader240(20)
  std::string blocoConta;  // the 14-position account block of the 240 headers
  std::string tipoInscricao, digitoAgencia, reservado;
  // Detail records of the lot. The lot trailer adds the lot's header and trailer (+2), and the
  // file trailer also adds the file's header and trailer (+4): 9 details give 11 and 13.
  int64_t qtdLote = 0;
};

// Shortens the table lambdas that read the beneficiary.
const TCedente& Ced(const TArquivo& a) { return a.boleto.Cedente; }

// Header of a CNAB 400 remittance. It is always the file's first record, hence the fixed sequence
// 000001; the trailer's sequence is counted instead.
constexpr TCampo<TArquivo> kHeader400[] = {
    {1, 11, fmtFixo, [](const TArquivo&) { return V("01REMESSA01"); }, "Literal"},
    {12, 26, fmtTexto, [](const TArquivo&) { return V("COBRANCA"); }, "Servico"},
    {27, 46, fmtZeros, [](const TArquivo& a) { return V(std::string_view(Ced(a).CodigoCedente)); }, "CodigoCedente"},
    {47, 76, fmtTexto, [](const TArquivo& a) { return V(std::string_view(Ced(a).Nome)); }, "NomeCedente"},
    {77, 79, fmtNumero, [](const TArquivo& a) { return V(a.banco.Numero()); }, "NumeroBanco"},
    {80, 94, fmtTexto, [](const TArquivo& a) { return V(std::string_view(a.banco.Nome())); }, "NomeBanco"},
    {95, 100, fmtDdmmaa, [](const TArquivo& a) { return V(a.boleto.DataArquivo.Vazia() ? a.agora : a.boleto.DataArquivo); }, "DataArquivo"},
    {101, 107, fmtBrancos},
    {108, 110, fmtBrancoEsq, [](const TArquivo& a) { return V(std::string_view(a.banco.CodParametroMovimento())); }, "CodParametroMovimento"},
    {111, 117, fmtNumero, [](const TArquivo& a) { return V(a.numeroRemessa); }, "NumeroRemessa"},
    {118, 394, fmtBrancos},
    {395, 400, fmtFixo, [](const TArquivo&) { return V("000001"); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kHeader400, 1, 400));

// The sequence at 395-400 is the trailer's own line number, as given by GerarRegistroTrailler400.
constexpr TCampo<TArquivo> kTrailer400[] = {
    {1, 1, fmtFixo, [](const TArquivo&) { return V("9"); }, "TipoRegistro"},
    {2, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TArquivo& a) { return V(a.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kTrailer400, 1, 400));

// File header of CNAB 240, with lot 0000 and record type 0. Position 143 holds 1 for a remittance,
// where a return's header is read with 2 at the same place.
constexpr TCampo<TArquivo> kHeaderArquivo240[] = {
    {1, 3, fmtNumero, [](const TArquivo& a) { return V(a.banco.Numero()); }, "NumeroBanco"},
    {4, 7, fmtFixo, [](const TArquivo&) { return V("0000"); }, "Lote"},
    {8, 8, fmtFixo, [](const TArquivo&) { return V("0"); }, "TipoRegistro"},
    {9, 17, fmtBrancos},
    {18, 18, fmtTexto, [](const TArquivo& a) { return V(std::string_view(a.tipoInscricao)); }, "TipoInscricao"},
    {19, 32, fmtZeros, [](const TArquivo& a) { return V(std::string_view(a.cnpj)); }, "CNPJCPF"},
    {33, 52, fmtTexto, [](const TArquivo& a) { return V(std::string_view(a.convenio)); }, "Convenio"},
    {53, 57, fmtZeros, [](const TArquivo& a) { return V(DigitsOnly(Ced(a).Agencia())); }, "Agencia"},
    {58, 58, fmtTexto, [](const TArquivo& a) { return V(std::string_view(a.digitoAgencia)); }, "AgenciaDigito"},
    {59, 72, fmtTexto, [](const TArquivo& a) { return V(std::string_view(a.blocoConta)); }, "Conta"},
    {73, 102, fmtTexto, [](const TArquivo& a) { return V(std::string_view(Ced(a).Nome)); }, "NomeCedente"},
    {103, 132, fmtTexto, [](const TArquivo& a) { return V(std::string_view(a.banco.Nome())); }, "NomeBanco"},
    {133, 142, fmtBrancos},
    {143, 143, fmtFixo, [](const TArquivo&) { return V("1"); }, "Remessa"},
    {144, 151, fmtDdmmaaaa, [](const TArquivo& a) { return V(a.agora); }, "DataGeracao"},
    {152, 157, fmtTexto, [](const TArquivo& a) { return V(FormatDateTime("hhnnss", a.agora)); }, "HoraGeracao"},
    {158, 163, fmtNumero, [](const TArquivo& a) { return V(a.numeroRemessa); }, "NumeroRemessa"},
    {164, 166, fmtZeros, [](const TArquivo& a) { return V(std::to_string(a.banco.LayoutVersaoArquivo())); }, "LayoutArquivo"},
    {167, 171, fmtZeros, [](const TArquivo& a) { return V(std::string_view(a.banco.DensidadeGravacao())); }, "Densidade"},
    {172, 240, fmtTexto, [](const TArquivo& a) { return V(std::string_view(a.reservado)); }, "Reservado"},
};
static_assert(CobreSemFalhas(kHeaderArquivo240, 1, 240));

// Lot header of the single lot, always numbered 0001, with record type 1, operation R and service
// 01. Its beneficiary fields carry the same values as the file header, one position further on.
constexpr TCampo<TArquivo> kHeaderLote240[] = {
    {1, 3, fmtNumero, [](const TArquivo& a) { return V(a.banco.Numero()); }, "NumeroBanco"},
    {4, 7, fmtFixo, [](const TArquivo&) { return V("0001"); }, "Lote"},
    {8, 8, fmtFixo, [](const TArquivo&) { return V("1"); }, "TipoRegistro"},
    {9, 9, fmtFixo, [](const TArquivo&) { return V("R"); }, "Operacao"},
    {10, 11, fmtFixo, [](const TArquivo&) { return V("01"); }, "Servico"},
    {12, 13, fmtBrancos},
    {14, 16, fmtZeros, [](const TArquivo& a) { return V(std::to_string(a.banco.LayoutVersaoLote())); }, "LayoutLote"},
    {17, 17, fmtBrancos},
    {18, 18, fmtTexto, [](const TArquivo& a) { return V(std::string_view(a.tipoInscricao)); }, "TipoInscricao"},
    {19, 33, fmtZeros, [](const TArquivo& a) { return V(std::string_view(a.cnpj)); }, "CNPJCPF"},
    {34, 53, fmtTexto, [](const TArquivo& a) { return V(std::string_view(a.convenio)); }, "Convenio"},
    {54, 58, fmtZeros, [](const TArquivo& a) { return V(std::string_view(Ced(a).Agencia())); }, "Agencia"},
    {59, 59, fmtTexto, [](const TArquivo& a) { return V(std::string_view(a.digitoAgencia)); }, "AgenciaDigito"},
    {60, 73, fmtTexto, [](const TArquivo& a) { return V(std::string_view(a.blocoConta)); }, "Conta"},
    {74, 103, fmtTexto, [](const TArquivo& a) { return V(std::string_view(Ced(a).Nome)); }, "NomeCedente"},
    {104, 183, fmtBrancos},
    {184, 191, fmtNumero, [](const TArquivo& a) { return V(a.numeroRemessa); }, "NumeroRemessa"},
    {192, 199, fmtDdmmaaaa, [](const TArquivo& a) { return V(a.agora); }, "DataGravacao"},
    {200, 207, fmtZerosFixos},
    {208, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kHeaderLote240, 1, 240));

// Trailer of the single lot. The count of títulos and their total amount come from the bank's
// counters as they stand when the trailer is built.
constexpr TCampo<TArquivo> kTrailerLote240[] = {
    {1, 3, fmtNumero, [](const TArquivo& a) { return V(a.banco.Numero()); }, "NumeroBanco"},
    {4, 7, fmtFixo, [](const TArquivo&) { return V("0001"); }, "Lote"},
    {8, 8, fmtFixo, [](const TArquivo&) { return V("5"); }, "TipoRegistro"},
    {9, 17, fmtBrancos},
    {18, 23, fmtNumero, [](const TArquivo& a) { return V(a.qtdLote + 2); }, "QtdRegistrosLote"},
    {24, 29, fmtNumero, [](const TArquivo& a) { return V(a.banco.QtdRegsCobranca()); }, "QtdTitulos"},
    {30, 46, fmtCentavos, [](const TArquivo& a) { return V(a.banco.VlrRegsCobranca()); }, "ValorTitulos"},
    {47, 115, fmtZerosFixos},
    {116, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kTrailerLote240, 1, 240));

// File trailer: always one lot. The record count is the lot's details plus lot header, lot
// trailer, file header and file trailer.
constexpr TCampo<TArquivo> kTrailerArquivo240[] = {
    {1, 3, fmtNumero, [](const TArquivo& a) { return V(a.banco.Numero()); }, "NumeroBanco"},
    {4, 7, fmtFixo, [](const TArquivo&) { return V("9999"); }, "Lote"},
    {8, 8, fmtFixo, [](const TArquivo&) { return V("9"); }, "TipoRegistro"},
    {9, 17, fmtBrancos},
    {18, 23, fmtFixo, [](const TArquivo&) { return V("000001"); }, "QtdLotes"},
    {24, 29, fmtNumero, [](const TArquivo& a) { return V(a.qtdLote + 4); }, "QtdRegistros"},
    {30, 35, fmtZerosFixos},
    {36, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kTrailerArquivo240, 1, 240));

}  // namespace

// Appends the header as one element of remessa; it is the file's first record only when remessa is
// empty at this point.
void TBancoClass::GerarRegistroHeader400(int numeroRemessa, std::vector<std::string>& remessa) {
  TArquivo a{Boleto(), *this, numeroRemessa, 0, Boleto().Agora()};
  remessa.push_back(MontarRegistro<TArquivo>(kHeader400, a));
}

// The trailer's sequence is the line it will take: a header and 10 details make remessa.size() 11,
// so the trailer is written as 12.
void TBancoClass::GerarRegistroTrailler400(std::vector<std::string>& remessa) {
  TArquivo a{Boleto(), *this, 0, static_cast<int>(remessa.size()) + 1, Boleto().Agora()};
  remessa.push_back(MontarRegistro<TArquivo>(kTrailer400, a));
}

std::string TBancoClass::GerarRegistroHeader240(int numeroRemessa) {
  TCedente& c = Cedente();
  // An account digit of two characters carries the agency/account digit too.
  if (Caracteres(c.ContaDigito) > 1 && Trim(c.DigitoVerificadorAgenciaConta).empty())
    c.DigitoVerificadorAgenciaConta = SubTexto(c.ContaDigito, Caracteres(c.ContaDigito) - 1, 1);
  // Aggregate order: boleto, bank, numeroRemessa, sequencia, agora. The string fields are filled
  // next.
  TArquivo a{Boleto(), *this, numeroRemessa, 0, Boleto().Agora()};
  a.cnpj = DigitsOnly(c.CNPJCPF());
  // The bank's convenio, requested for the 20 positions it fills in both headers.
  a.convenio = DefineConvenioHeader240(20);
  a.tipoInscricao = DefineTipoInscricaoCedente();
  a.digitoAgencia = DefineDigitoAgenciaHeader240();
  a.reservado = DefineReservadoHeader240();
  const std::string codigo = DefineCodigoCedenteHeader240();
  // The 14 positions at 59-72 (60-73 in the lot header) hold either the bank's beneficiary code
  // zero-padded to 14, or the account zero-padded to 12 followed by the account digit and the
  // agency/account digit. Account 12345 with digits 6 and 7 gives 00000001234567. A code made only
  // of blanks counts as none.
  a.blocoConta = !Trim(codigo).empty()
                     ? PadLeftText(codigo, 14, '0')
                     : PadLeftText(c.Conta(), 12, '0') + DefineDigitoContaHeader240() + DefineDigitoAgenciaContaHeader240();
  return MontarRegistro<TArquivo>(kHeaderArquivo240, a) + "\r\n" + MontarRegistro<TArquivo>(kHeaderLote240, a);
}

// Returns the lot trailer and the file trailer joined by CR LF; remessa is read only for its size.
std::string TBancoClass::GerarRegistroTrailler240(std::vector<std::string>& remessa) {
  // The counters belong to one file: they start again whatever happens here.
  struct TZerar {
    TBancoClass& b;
    // The destructor runs after the return value is built, so the trailers still see the counts
    // and the amount. It also runs when building throws.
    ~TZerar() {
      b.fpQtdRegsLote = 0;
      b.fpQtdRegsCobranca = 0;
      b.fpVlrRegsCobranca = Dinheiro();
    }
  } zerar{*this};
  TArquivo a{Boleto(), *this, 0, 0, Boleto().Agora()};
  // Three segments per título when the writer kept no count.
  a.qtdLote = fpQtdRegsLote != 0 ? fpQtdRegsLote : 3 * (static_cast<int64_t>(remessa.size()) - 1);
  return MontarRegistro<TArquivo>(kTrailerLote240, a) + "\r\n" + MontarRegistro<TArquivo>(kTrailerArquivo240, a);
}

// The base class writes no detail: the 400 form appends nothing and the 240 form returns an empty
// string.
void TBancoClass::GerarRegistroTransacao400(TTitulo&, std::vector<std::string>&) {}
std::string TBancoClass::GerarRegistroTransacao240(TTitulo&) { return {}; }

// "cb" + ddmm + a two-digit sequence + ".rem": the first name that no file
// of the folder holds, nor a hidden entry ".<name>.…": that is a file of
// that name still being written, reserved or removed by a generation that
// has not finished, and giving its name out again would put one name on two
// remittances. The name is computed, not reserved.
std::string TBancoClass::CalcularNomeArquivoRemessa() {
  const TBoleto& b = Boleto();
  // A name already set on the boleto wins. It is joined to the folder without looking at what the
  // folder holds.
  if (!b.NomeArqRemessa.empty()) return (fs::path(b.DirArqRemessa) / b.NomeArqRemessa).string();
  const std::string raiz = "cb" + FormatDateTime("ddmm", b.Agora());
  int limite = 1;
  // limite is 10 raised to the number of sequence digits: with 2 digits the candidates run from 01
  // to 99, because the search starts at 1.
  for (int i = 0; i < FDigitosSequencialArquivoRemessa; ++i) limite *= 10;
  // Errors are kept in erro instead of being thrown. Listing stops at the first error and keeps
  // the hidden names found so far.
  std::error_code erro;
  std::vector<std::string> ocultos;
  for (fs::directory_iterator e(b.DirArqRemessa, erro); !erro && e != fs::directory_iterator(); e.increment(erro)) {
    std::string nome = e->path().filename().string();
    // Hidden names are gathered once, so each candidate is checked against this list instead of
    // listing the folder again.
    if (nome.size() > 1 && nome[0] == '.') ocultos.push_back(std::move(nome));
  }
  for (int n = 1; n < limite; ++n) {
    const std::string nome = raiz + ZeroFillNumber(n, FDigitosSequencialArquivoRemessa) + ".rem";
    const fs::path candidato = fs::path(b.DirArqRemessa) / nome;
    // The trailing dot means that only entries of the form .<name>.<more> match; a hidden entry
    // named .<name> alone does not.
    const std::string prefixo = "." + nome + ".";
    const bool pendente =
        std::any_of(ocultos.begin(), ocultos.end(), [&](const std::string& o) { return o.starts_with(prefixo); });
    if (!pendente && !fs::exists(candidato, erro)) return candidato.string();
  }
  // A longer sequence would change a name the bank expects; refuse instead.
  throw EBoleto("Não há nome livre para o arquivo de remessa: os " + std::to_string(limite - 1) +
                " nomes de " + FormatDateTime("dd/mm", b.Agora()) + " já existem em " + b.DirArqRemessa);
}
