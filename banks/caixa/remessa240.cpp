/*
 * Writes a Caixa SIGCB CNAB 240 remittance: a file header, one lot header, segments P, Q and R for
 * each título plus S when it has messages, then the lot and file trailers. A single TRegistroCaixa
 * is filled step by step, and every field table reads from it through small accessors, so a table
 * entry only names the member or expression behind its positions. Identificar fills the
 * beneficiary part once, Segmentos overwrites the título part before each título, and GerarRemessa
 * sets the counters last, so the trailers can only be built after every título is written. The
 * writer's tables are also exposed by position for the return simulator.
 */
#include "caixa.h"

#include "campos.h"
#include "campos_remessa.h"
#include "erro.h"
#include "layouts.h"
#include "registro.h"
#include "remessa.h"

namespace {

// What the records of one remittance are made of, worked out before any
// field is placed.
struct TRegistroCaixa {
  // Bound when GerarRemessa builds the struct; both outlive it, since it lives only for that one
  // call.
  const TArquivoRemessa& a;
  const TCaixaEconomica& banco;
  // Beneficiary identification, set once by Identificar and read by both headers and by segment P.
  std::string inscricao, cnpj, agencia, digitoAgencia, codigo7, codigo6;
  // Of the título at hand.
  const TTitulo* titulo = nullptr;
  // Running count of segments in the lot; Segmento raises it before building each one, so the
  // first segment carries 1 and, after the last, it equals the number of segments written.
  int sequencia = 0;
  // Field texts worked out by Segmentos; each is reassigned for every título except mensagensS,
  // which is set only when the título has messages and is read only by segment S.
  std::string segmento, movimento, modalidade, nossoNumero, emissao, especie, aceite, codigoJuros, dataJuros, codigoDesconto,
      dataDesconto, seuNumero, codigoProtesto, codigoBaixa, pessoaSacado, endereco, codigoAvalista, codigoMulta,
      dataMulta, mensagensR, mensagensS;
  // Counts for the protest and write-off fields; zero when the título neither protests nor is
  // written off after its due date.
  int64_t diasProtesto = 0, diasBaixa = 0;
  // Of the trailers.
  int64_t registrosLote = 0, titulos = 0;
  // Sum of the face values, copied in by GerarRemessa once every título is written.
  Dinheiro total;
};

// Shorthands for the tables' lambdas; Tit and Sac dereference titulo, so they are valid only after
// Segmentos has pointed it at a título.
const TCedente& Ced(const TRegistroCaixa& r) { return r.a.cedente; }
const TTitulo& Tit(const TRegistroCaixa& r) { return *r.titulo; }
const TSacado& Sac(const TRegistroCaixa& r) { return r.titulo->Sacado; }

// Turns a string member into a field reader, so a table entry names the member instead of a
// lambda; the view refers to the member itself, not to a copy.
template <std::string TRegistroCaixa::*campo>
TValorCampo De(const TRegistroCaixa& r) {
  return V(std::string_view(r.*campo));
}

TValorCampo NumeroBanco(const TRegistroCaixa& r) { return V(r.banco.Numero()); }
TValorCampo Sequencia(const TRegistroCaixa& r) { return V(r.sequencia); }

// Amounts the bank wants only when there are any.
Dinheiro SePositivo(Dinheiro v) { return v > Dinheiro() ? v : Dinheiro(); }

// Each entry gives first and last position, format, value reader and name; the names are what the
// return simulator looks the fields up by.
constexpr TCampo<TRegistroCaixa> kHeaderArquivo[] = {
    {1, 3, fmtNumero, NumeroBanco, "NumeroBanco"},
    {4, 7, fmtFixo, [](const TRegistroCaixa&) { return V("0000"); }, "Lote"},
    {8, 8, fmtFixo, [](const TRegistroCaixa&) { return V("0"); }, "TipoRegistro"},
    {9, 17, fmtBrancos},
    {18, 18, fmtFixo, De<&TRegistroCaixa::inscricao>, "TipoInscricao"},
    {19, 32, fmtZeros, De<&TRegistroCaixa::cnpj>, "CNPJCPF"},
    {33, 52, fmtZerosFixos},
    {53, 57, fmtZeros, De<&TRegistroCaixa::agencia>, "Agencia"},
    {58, 58, fmtFixo, De<&TRegistroCaixa::digitoAgencia>, "AgenciaDigito"},
    {59, 65, fmtFixo, De<&TRegistroCaixa::codigo7>, "CodigoCedente"},
    {66, 71, fmtZerosFixos},
    {72, 72, fmtZerosFixos},
    {73, 102, fmtTexto, [](const TRegistroCaixa& r) { return V(std::string_view(Ced(r).Nome)); }, "NomeCedente"},
    {103, 132, fmtTexto, [](const TRegistroCaixa&) { return V("CAIXA ECONOMICA FEDERAL"); }, "NomeBanco"},
    {133, 142, fmtBrancos},
    {143, 143, fmtFixo, [](const TRegistroCaixa&) { return V("1"); }, "Remessa"},
    {144, 151, fmtDdmmaaaa, [](const TRegistroCaixa& r) { return V(r.a.agora); }, "DataGeracao"},
    {152, 157, fmtFixo, [](const TRegistroCaixa& r) { return V(FormatDateTime("hhnnss", r.a.agora)); }, "HoraGeracao"},
    {158, 163, fmtNumero, [](const TRegistroCaixa& r) { return V(r.a.numeroRemessa); }, "NumeroRemessa"},
    {164, 166, fmtNumero, [](const TRegistroCaixa& r) { return V(r.banco.Dados().layoutVersaoArquivo); }, "LayoutArquivo"},
    {167, 171, fmtZerosFixos},
    {172, 191, fmtBrancos},
    // The engine has no homologation mode: every file goes to production.
    {192, 211, fmtTexto, [](const TRegistroCaixa&) { return V("REMESSA-PRODUCAO"); }, "Situacao"},
    {212, 240, fmtBrancos},
};
// Checked at compile time over positions 1-240, so an edit that breaks the table's coverage of the
// record fails the build.
static_assert(CobreSemFalhas(kHeaderArquivo, 1, 240));

// Lot "0001" is the only lot written; codigo6 goes in 60-65, beside the seven-character code in
// 34-40.
constexpr TCampo<TRegistroCaixa> kHeaderLote[] = {
    {1, 3, fmtNumero, NumeroBanco, "NumeroBanco"},
    {4, 7, fmtFixo, [](const TRegistroCaixa&) { return V("0001"); }, "Lote"},
    {8, 8, fmtFixo, [](const TRegistroCaixa&) { return V("1"); }, "TipoRegistro"},
    {9, 9, fmtFixo, [](const TRegistroCaixa&) { return V("R"); }, "Operacao"},
    {10, 11, fmtFixo, [](const TRegistroCaixa&) { return V("01"); }, "Servico"},
    {12, 13, fmtZerosFixos},
    {14, 16, fmtNumero, [](const TRegistroCaixa& r) { return V(r.banco.Dados().layoutVersaoLote); }, "LayoutLote"},
    {17, 17, fmtBrancos},
    {18, 18, fmtFixo, De<&TRegistroCaixa::inscricao>, "TipoInscricao"},
    {19, 33, fmtZeros, De<&TRegistroCaixa::cnpj>, "CNPJCPF"},
    {34, 40, fmtFixo, De<&TRegistroCaixa::codigo7>, "CodigoCedente"},
    {41, 53, fmtZerosFixos},
    {54, 58, fmtZeros, De<&TRegistroCaixa::agencia>, "Agencia"},
    {59, 59, fmtFixo, De<&TRegistroCaixa::digitoAgencia>, "AgenciaDigito"},
    {60, 65, fmtFixo, De<&TRegistroCaixa::codigo6>, "CodigoCedenteCurto"},
    {66, 72, fmtZerosFixos},
    {73, 73, fmtZerosFixos},
    {74, 103, fmtTexto, [](const TRegistroCaixa& r) { return V(std::string_view(Ced(r).Nome)); }, "NomeCedente"},
    {104, 143, fmtBrancos},
    {144, 183, fmtBrancos},
    {184, 191, fmtNumero, [](const TRegistroCaixa& r) { return V(r.a.numeroRemessa); }, "NumeroRemessa"},
    {192, 199, fmtDdmmaaaa, [](const TRegistroCaixa& r) { return V(r.a.agora); }, "DataGravacao"},
    {200, 207, fmtZerosFixos},
    {208, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kHeaderLote, 1, 240));

// Positions 1-17 of every segment: bank, lot, record type 3, the sequence
// in the lot, the segment's letter and the movement code.
constexpr TCampo<TRegistroCaixa> kInicioSegmento[] = {
    {1, 3, fmtNumero, NumeroBanco, "NumeroBanco"},
    {4, 7, fmtFixo, [](const TRegistroCaixa&) { return V("0001"); }, "Lote"},
    {8, 8, fmtFixo, [](const TRegistroCaixa&) { return V("3"); }, "TipoRegistro"},
    {9, 13, fmtNumero, Sequencia, "SequencialLote"},
    {14, 14, fmtFixo, De<&TRegistroCaixa::segmento>, "Segmento"},
    {15, 15, fmtBrancos},
    {16, 17, fmtFixo, De<&TRegistroCaixa::movimento>, "CodigoMovimento"},
};
// Covers only 1-17; each segment's own table covers 18-240, and Segmento places both into one
// 240-character record.
static_assert(CobreSemFalhas(kInicioSegmento, 1, 17));

// The nosso número field takes the 15 characters that follow the two-digit modality placed in
// 41-42.
constexpr TCampo<TRegistroCaixa> kSegmentoP[] = {
    {18, 22, fmtZeros, De<&TRegistroCaixa::agencia>, "Agencia"},
    {23, 23, fmtFixo, De<&TRegistroCaixa::digitoAgencia>, "AgenciaDigito"},
    {24, 30, fmtFixo, De<&TRegistroCaixa::codigo7>, "CodigoCedente"},
    {31, 40, fmtZerosFixos},
    {41, 42, fmtFixo, De<&TRegistroCaixa::modalidade>, "Modalidade"},
    {43, 57, fmtZeros, De<&TRegistroCaixa::nossoNumero>, "NossoNumero"},
    {58, 58, fmtFixo, [](const TRegistroCaixa&) { return V("1"); }, "Carteira"},
    {59, 59, fmtFixo, [](const TRegistroCaixa&) { return V("1"); }, "FormaCadastramento"},
    {60, 60, fmtFixo, [](const TRegistroCaixa&) { return V("2"); }, "TipoDocumento"},
    {61, 62, fmtFixo, De<&TRegistroCaixa::emissao>, "EmissaoDistribuicao"},
    {63, 73, fmtTexto, [](const TRegistroCaixa& r) { return V(std::string_view(Tit(r).NumeroDocumento)); }, "NumeroDocumento"},
    {74, 77, fmtBrancos},
    {78, 85, fmtDdmmaaaa, [](const TRegistroCaixa& r) { return V(Tit(r).Vencimento); }, "Vencimento"},
    {86, 100, fmtCentavos, [](const TRegistroCaixa& r) { return V(Tit(r).ValorDocumento); }, "ValorDocumento"},
    {101, 105, fmtZerosFixos},
    {106, 106, fmtZerosFixos},
    {107, 108, fmtTexto, De<&TRegistroCaixa::especie>, "EspecieDoc"},
    {109, 109, fmtFixo, De<&TRegistroCaixa::aceite>, "Aceite"},
    {110, 117, fmtDdmmaaaa, [](const TRegistroCaixa& r) { return V(Tit(r).DataDocumento); }, "DataDocumento"},
    {118, 118, fmtFixo, De<&TRegistroCaixa::codigoJuros>, "CodigoJuros"},
    {119, 126, fmtFixo, De<&TRegistroCaixa::dataJuros>, "DataJuros"},
    {127, 141, fmtCentavos, [](const TRegistroCaixa& r) { return V(SePositivo(Tit(r).ValorMoraJuros)); }, "ValorMoraJuros"},
    {142, 142, fmtFixo, De<&TRegistroCaixa::codigoDesconto>, "CodigoDesconto"},
    {143, 150, fmtFixo, De<&TRegistroCaixa::dataDesconto>, "DataDesconto"},
    {151, 165, fmtCentavos, [](const TRegistroCaixa& r) { return V(SePositivo(Tit(r).ValorDesconto)); }, "ValorDesconto"},
    {166, 180, fmtCentavos, [](const TRegistroCaixa& r) { return V(Tit(r).ValorIOF); }, "ValorIOF"},
    {181, 195, fmtCentavos, [](const TRegistroCaixa& r) { return V(Tit(r).ValorAbatimento); }, "ValorAbatimento"},
    {196, 220, fmtTexto, De<&TRegistroCaixa::seuNumero>, "SeuNumero"},
    {221, 221, fmtFixo, De<&TRegistroCaixa::codigoProtesto>, "CodigoProtesto"},
    {222, 223, fmtNumero, [](const TRegistroCaixa& r) { return V(r.diasProtesto); }, "DiasDeProtesto"},
    {224, 224, fmtFixo, De<&TRegistroCaixa::codigoBaixa>, "CodigoBaixa"},
    {225, 227, fmtNumero, [](const TRegistroCaixa& r) { return V(r.diasBaixa); }, "DiasParaBaixa"},
    {228, 229, fmtFixo, [](const TRegistroCaixa&) { return V("09"); }, "Moeda"},
    {230, 239, fmtZerosFixos},
    {240, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kSegmentoP, 18, 240));

// Payer and guarantor; the guarantor fields read through SacadoAvalista for every título, and the
// correspondent bank is blank in file version 50 and "000" in any other.
constexpr TCampo<TRegistroCaixa> kSegmentoQ[] = {
    {18, 18, fmtFixo, De<&TRegistroCaixa::pessoaSacado>, "TipoInscricaoSacado"},
    {19, 33, fmtZeros, [](const TRegistroCaixa& r) { return V(DigitsOnly(Sac(r).CNPJCPF)); }, "CNPJCPFSacado"},
    {34, 73, fmtTexto, [](const TRegistroCaixa& r) { return V(std::string_view(Sac(r).NomeSacado)); }, "NomeSacado"},
    {74, 113, fmtTexto, De<&TRegistroCaixa::endereco>, "Endereco"},
    {114, 128, fmtTexto, [](const TRegistroCaixa& r) { return V(std::string_view(Sac(r).Bairro)); }, "Bairro"},
    {129, 136, fmtZeros, [](const TRegistroCaixa& r) { return V(DigitsOnly(Sac(r).CEP)); }, "CEP"},
    {137, 151, fmtTexto, [](const TRegistroCaixa& r) { return V(std::string_view(Sac(r).Cidade)); }, "Cidade"},
    {152, 153, fmtTexto, [](const TRegistroCaixa& r) { return V(std::string_view(Sac(r).UF)); }, "UF"},
    {154, 154, fmtFixo, De<&TRegistroCaixa::codigoAvalista>, "TipoInscricaoAvalista"},
    {155, 169, fmtZeros, [](const TRegistroCaixa& r) { return V(DigitsOnly(Sac(r).SacadoAvalista->CNPJCPF)); }, "CNPJCPFAvalista"},
    {170, 209, fmtTexto, [](const TRegistroCaixa& r) { return V(std::string_view(Sac(r).SacadoAvalista->NomeAvalista)); }, "NomeAvalista"},
    {210, 212, fmtTexto, [](const TRegistroCaixa& r) { return V(r.banco.Dados().layoutVersaoArquivo == 50 ? "" : "000"); }, "BancoCorrespondente"},
    {213, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kSegmentoQ, 18, 240));

// Second and third discounts are never given.
constexpr TCampo<TRegistroCaixa> kSegmentoR[] = {
    {18, 18, fmtZerosFixos},
    {19, 26, fmtZerosFixos},
    {27, 41, fmtZerosFixos},
    {42, 42, fmtZerosFixos},
    {43, 50, fmtZerosFixos},
    {51, 65, fmtZerosFixos},
    {66, 66, fmtFixo, De<&TRegistroCaixa::codigoMulta>, "CodigoMulta"},
    {67, 74, fmtFixo, De<&TRegistroCaixa::dataMulta>, "DataMulta"},
    // Cents of a fixed fine, or a percentage with two decimals.
    {75, 89, fmtCentavos, [](const TRegistroCaixa& r) { return V(SePositivo(Tit(r).PercentualMulta)); }, "Multa"},
    {90, 99, fmtBrancos},
    {100, 179, fmtTexto, De<&TRegistroCaixa::mensagensR>, "Mensagens"},
    {180, 229, fmtTexto, [](const TRegistroCaixa& r) { return V(std::string_view(Sac(r).Email)); }, "Email"},
    {230, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kSegmentoR, 18, 240));

// Print type is "2" when the título's Verso is set and "3" otherwise.
constexpr TCampo<TRegistroCaixa> kSegmentoS[] = {
    {18, 18, fmtFixo, [](const TRegistroCaixa& r) { return V(Tit(r).Verso ? "2" : "3"); }, "TipoImpressao"},
    {19, 218, fmtTexto, De<&TRegistroCaixa::mensagensS>, "Mensagens"},
    {219, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kSegmentoS, 18, 240));

// The counts come from the finished run: QtdRegistrosLote is the segments plus the lot header and
// trailer, e.g. two títulos without messages give 6 segments and 8 records.
constexpr TCampo<TRegistroCaixa> kTrailerLote[] = {
    {1, 3, fmtNumero, NumeroBanco, "NumeroBanco"},
    {4, 7, fmtFixo, [](const TRegistroCaixa&) { return V("0001"); }, "Lote"},
    {8, 8, fmtFixo, [](const TRegistroCaixa&) { return V("5"); }, "TipoRegistro"},
    {9, 17, fmtBrancos},
    {18, 23, fmtNumero, [](const TRegistroCaixa& r) { return V(r.registrosLote + 2); }, "QtdRegistrosLote"},
    {24, 29, fmtNumero, [](const TRegistroCaixa& r) { return V(r.titulos); }, "QtdTitulos"},
    {30, 46, fmtCentavos, [](const TRegistroCaixa& r) { return V(r.total); }, "ValorTitulos"},
    {47, 52, fmtZerosFixos},
    {53, 69, fmtZerosFixos},
    {70, 75, fmtZerosFixos},
    {76, 92, fmtZerosFixos},
    {93, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kTrailerLote, 1, 240));

// One lot per file, so QtdLotes is fixed; QtdRegistros adds the two file records to the lot's, so
// the example of 6 segments gives 10.
constexpr TCampo<TRegistroCaixa> kTrailerArquivo[] = {
    {1, 3, fmtNumero, NumeroBanco, "NumeroBanco"},
    {4, 7, fmtFixo, [](const TRegistroCaixa&) { return V("9999"); }, "Lote"},
    {8, 8, fmtFixo, [](const TRegistroCaixa&) { return V("9"); }, "TipoRegistro"},
    {9, 17, fmtBrancos},
    {18, 23, fmtFixo, [](const TRegistroCaixa&) { return V("000001"); }, "QtdLotes"},
    {24, 29, fmtNumero, [](const TRegistroCaixa& r) { return V(r.registrosLote + 4); }, "QtdRegistros"},
    {30, 240, fmtBrancos},
};
static_assert(CobreSemFalhas(kTrailerArquivo, 1, 240));

// Maps who issues the slip to the two-digit code of segment P's positions 61-62.
std::string EmissaoDistribuicao(TResponEmissao r) {
  switch (r) {
    case tbCliEmite: return "20";
    case tbBancoEmite: return "11";
    case tbBancoReemite: return "41";
    case tbBancoNaoReemite: return "50";
    // Pre-printed by the bank, completed and sent by the beneficiary.
    case tbBancoPreEmite: return "30";
  }
  // A value outside the cases falls back to "20", the same code as the beneficiary issuing.
  return "20";
}

// One segment: its first positions, then its own.
std::string Segmento(const char* letra, std::span<const TCampo<TRegistroCaixa>> campos, TRegistroCaixa& r) {
  // Raised before the fields are placed, so kInicioSegmento writes this segment's own sequence.
  ++r.sequencia;
  // Read by the Segmento field of kInicioSegmento.
  r.segmento = letra;
  std::string s;
  // The common start and the segment's own table together fill one 240-position record.
  s.reserve(240);
  MontarCampos<TRegistroCaixa>(s, kInicioSegmento, r);
  MontarCampos<TRegistroCaixa>(s, campos, r);
  return s;
}

// The beneficiary's identification as both headers and every segment
// repeat it.
void Identificar(TRegistroCaixa& r) {
  const TCedente& c = r.a.cedente;
  const std::string codigo = r.banco.MontarCodigoBeneficiario(c);
  r.inscricao = DefineTipoInscricaoCedente(c);
  r.cnpj = DigitsOnly(c.CNPJCPF);
  r.agencia = DigitsOnly(c.Agencia);
  r.digitoAgencia = DefineDigitoAgenciaHeader240(c);
  // Seven characters for the code fields, brought to that width with '0' when the code is shorter.
  r.codigo7 = PadRightText(codigo, 7, '0');
  // The short-code field keeps the code only when it has exactly six characters; any other length
  // writes six zeros.
  r.codigo6 = Caracteres(codigo) == 6 ? codigo : "000000";
}

// The first two messages, 40 characters each, fill positions 100-179 of segment R; with no
// messages the field is 80 blanks, and with one its second half is blank.
std::string MensagensSegmentoR(const TTitulo& t) {
  if (t.Mensagem->empty()) return Blanks(80);
  return PadRightText((*t.Mensagem)[0], 40) + (t.Mensagem->size() > 1 ? PadRightText((*t.Mensagem)[1], 40) : Blanks(40));
}

std::string MensagensSegmentoS(const TTitulo& t) {
  // Messages three to seven go to segment S at 40 characters each, up to 200; with two or fewer
  // the field is all blanks, e.g. three messages give 40 characters of text and 160 of padding.
  if (t.Mensagem->size() <= 2) return Blanks(200);
  std::string s;
  for (size_t i = 2; i < t.Mensagem->size() && i < 7; ++i) s += PadRightText((*t.Mensagem)[i], 40);
  return PadRightText(s, 200);
}

// Segments P, Q and R, and S when there are messages, all built before any
// is written: a título refused half-way leaves no segment of its own.
std::vector<std::string> Segmentos(TRegistroCaixa& r, const TTitulo& t) {
  const TCaixaEconomica& banco = r.banco;
  // Must be set before any segment is built, since Tit and Sac read through it.
  r.titulo = &t;
  // The movement code comes from the título's original occurrence kind.
  r.movimento = banco.TipoOcorrenciaToCodRemessa(r.a.layout, t.OcorrenciaOriginal.Tipo);
  // Two characters for positions 41-42, brought to that width with '0'.
  r.modalidade = PadRightText(banco.MontarModalidade(t), 2, '0');
  // Cleared first because r is reused across títulos; a título without a nosso número must not
  // carry the previous título's.
  r.nossoNumero.clear();
  // The full 17-digit number minus its two-digit modality leaves the 15 digits of positions 43-57.
  if (!Trim(t.NossoNumero).empty()) r.nossoNumero = banco.MontarNossoNumeroCompleto(t).substr(2);
  r.emissao = EmissaoDistribuicao(r.a.cedente.ResponEmissao);
  r.especie = DefineEspecieDoc(t, r.a.layout);
  r.aceite = DefineLetraAceite(t);
  const bool juros = t.ValorMoraJuros > Dinheiro();
  // A given mora code keeps only its first character; without one, "1" when there is an interest
  // amount and "3" when not, e.g. ValorMoraJuros of 0.50 gives "1".
  r.codigoJuros = t.CodigoMora.empty() ? (juros ? "1" : "3") : SubTexto(t.CodigoMora, 0, 1);
  r.dataJuros = DefineDataMoraJurosRemessa(t, "ddmmyyyy");
  r.codigoDesconto = DefineCodigoDescontoRemessa(t);
  r.dataDesconto = DefineDataDesconto(t, "ddmmyyyy");
  r.seuNumero = t.SeuNumero.empty() ? t.NumeroDocumento : t.SeuNumero;
  const TDateTime venc = t.Vencimento;
  // Only a date after the due date protests: one on it (0 days) or before
  // it (a count taken without sign) does not.
  const bool protesta = !t.DataProtesto.Vazia() && t.DataProtesto > venc && t.DiasDeProtesto > 0;
  r.codigoProtesto = protesta ? "1" : "3";
  // A longer count is refused by its field rather than cut to its first
  // digits, which would protest on another day.
  r.diasProtesto = protesta ? t.DiasDeProtesto : 0;
  // A write-off counts only when its date is after the due date.
  const bool baixaDepois = !t.DataBaixa.Vazia() && t.DataBaixa > venc;
  // "1" when no protest is to come (no protest date, or one on or before the due date) or when the
  // write-off is dated after the due date; "2" only for a protest date after the due date with no
  // later write-off.
  r.codigoBaixa = (t.DataProtesto.Vazia() || t.DataProtesto <= venc || baixaDepois) ? "1" : "2";
  // Days from the due date to the write-off date, or 0 when there is no later write-off.
  r.diasBaixa = baixaDepois ? DaysBetween(venc, t.DataBaixa) : 0;
  // "2" for a company payer, "1" for any other kind.
  r.pessoaSacado = t.Sacado.Pessoa == pJuridica ? "2" : "1";
  // Street, number and complement joined by single spaces, e.g. "Rua A", "10" and an empty
  // complement give "Rua A 10 ".
  r.endereco = t.Sacado.Logradouro + " " + t.Sacado.Numero + " " + t.Sacado.Complemento;
  const TSacadoAvalista& avalista = *t.Sacado.SacadoAvalista;
  // "0" when there is no guarantor name, otherwise "2" for a company and "1" for any other kind.
  r.codigoAvalista = avalista.NomeAvalista.empty() ? "0" : avalista.Pessoa == pJuridica ? "2" : "1";
  // "0" when there is no fine, "1" for a fixed amount, "2" for a percentage.
  r.codigoMulta = t.PercentualMulta <= Dinheiro() ? "0" : t.MultaValorFixo ? "1" : "2";
  r.dataMulta = DefineDataMultaRemessa(t, "ddmmyyyy");
  r.mensagensR = MensagensSegmentoR(t);

  std::vector<std::string> segmentos;
  // At most four segments per título: P, Q, R and S.
  segmentos.reserve(4);
  segmentos.push_back(Segmento("P", kSegmentoP, r));
  segmentos.push_back(Segmento("Q", kSegmentoQ, r));
  segmentos.push_back(Segmento("R", kSegmentoR, r));
  // Segment S is added whenever there is any message, even when both messages fit in segment R and
  // S carries only blanks.
  if (!t.Mensagem->empty()) {
    r.mensagensS = MensagensSegmentoS(t);
    segmentos.push_back(Segmento("S", kSegmentoS, r));
  }
  return segmentos;
}

}  // namespace

// Built once from the writer's table and handed to the return simulator, which reads remittance
// fields by name.
std::span<const TPosicaoCampo> PosicoesHeaderArquivoRemessaCaixa240() {
  static constexpr auto k = PosicoesDe(kHeaderArquivo);
  return k;
}

std::span<const TPosicaoCampo> PosicoesHeaderLoteRemessaCaixa240() {
  static constexpr auto k = PosicoesDe(kHeaderLote);
  return k;
}

std::span<const TPosicaoCampo> PosicoesSegmentoPRemessaCaixa240() {
  static constexpr auto k = PosicoesDe(kSegmentoP);
  return k;
}

std::span<const TPosicaoCampo> PosicoesSegmentoQRemessaCaixa240() {
  static constexpr auto k = PosicoesDe(kSegmentoQ);
  return k;
}

// One lot: its segments counted and the títulos' face values summed as
// they are written; the trailers close with those counts.
void TCaixaEconomica::GerarRemessa(const TArquivoRemessa& a, TSaidaRemessa& saida) const {
  // Carteiras "RG" and "SR" are always sent in CNAB 240; an empty CNAB 400
  // file would pass for a remittance the bank never gets.
  if (a.layout != c240) throw EBoleto("A remessa da " + fDados.nome + " (SIGCB) é gerada somente no layout CNAB 240.");
  // The struct binds the file and this bank; its other members start empty or zero.
  TRegistroCaixa r{a, *this};
  Identificar(r);
  // Both headers are built before anything is written, so a header that fails leaves the output
  // untouched.
  const std::string headerArquivo = MontarRegistro<TRegistroCaixa>(kHeaderArquivo, r);
  const std::string headerLote = MontarRegistro<TRegistroCaixa>(kHeaderLote, r);
  saida.Registro(headerArquivo);
  saida.Registro(headerLote);
  Dinheiro total;
  int64_t titulos = 0;
  // Proximo yields the títulos in turn; the loop ends when it yields null.
  while (const TTitulo* t = a.titulos.Proximo()) {
    // A título's segments are written only after all of them are built.
    for (const std::string& s : Segmentos(r, *t)) saida.Registro(s);
    // Face values are summed as the títulos are written, for ValorTitulos in the lot trailer.
    total += t->ValorDocumento;
    ++titulos;
  }
  // Every segment written is in this single lot, so the sequence is the count both trailers add
  // to.
  r.registrosLote = r.sequencia;
  r.titulos = titulos;
  r.total = total;
  // Both trailers are built before either is written.
  const std::string trailerLote = MontarRegistro<TRegistroCaixa>(kTrailerLote, r);
  const std::string trailerArquivo = MontarRegistro<TRegistroCaixa>(kTrailerArquivo, r);
  saida.Registro(trailerLote);
  saida.Registro(trailerArquivo);
}
