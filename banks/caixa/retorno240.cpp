/*
 * Reads a Caixa SIGCB CNAB 240 return: the file and lot headers identify the beneficiary, then
 * each segment T starts a new título, and the U and W segments after it fill that título in. The
 * record layouts are tables of named positions with optional actions; LerCampos runs a table's
 * actions against a TSegmentoCaixa that binds the título, bank, beneficiary and line. The same
 * tables are exposed by position, so the return simulator can write a return by field names. The
 * beneficiary is validated against the options before any título is read, and a U or W segment
 * before the first T is skipped.
 */
#include "caixa.h"
#include "campos.h"
#include "erro.h"
#include "layouts.h"
#include "leitura.h"
#include "motivos_caixa_santander.h"
#include "retorno.h"

namespace {

// What the fields of a segment are written into.
struct TSegmentoCaixa {
  // Where the field actions write; the título is the one the current segment T created.
  TTitulo& t;
  const TCaixaEconomica& banco;
  const TCedente& ced;
  // Kept for actions that read positions beyond their own field, such as dates split into parts.
  const TLinhaRetorno& linha;
};

// Day, month and year from their own positions, as "DD/MM/YY" (or
// "DD/MM/YYYY") reads them; false when all of them are zeros, which is no
// date at all. The parts lie in one date field of eight positions, which is
// checked whole.
bool DataPartes(const TLinhaRetorno& l, int dia, int mes, int ano, int digitosAno, const char* campo,
                TDateTime& data) {
  // The whole eight positions are read as DDMMYYYY first, under the field's name, before any part
  // is taken.
  l.Ddmmaaaa(dia, dia + 7, campo);
  // Only the chosen parts are joined: segment T's due date at 74-81 takes day 74-75, month 76-77
  // and year 80-81, so "25122024" becomes "251224".
  const std::string t = l.Texto(dia, dia + 1) + l.Texto(mes, mes + 1) + l.Texto(ano, ano + digitosAno - 1);
  // Four zeros plus the year's digits, e.g. "000000" for a two-digit year, means no date.
  if (t == std::string(static_cast<size_t>(4 + digitosAno), '0')) return false;
  // The joined text is read as a line of its own that keeps the original line's number.
  const TLinhaRetorno digitos(t, l.numero);
  data = digitosAno == 2 ? digitos.Ddmmaa(1, 6, campo) : digitos.Ddmmaaaa(1, 8, campo);
  return true;
}

// '1' is a person; any other character is taken as a company.
TPessoaCedente PessoaInscricao(char c) { return c == '1' ? pFisica : pJuridica; }

// Short names for the writer's formats, used as the last member of the entries below.
constexpr int kBrancos = fmtBrancos, kZeros = fmtZerosFixos, kTexto = fmtTexto, kZerosEsq = fmtZeros;

// The return's records, declared once: the reader takes the fields it
// needs, the simulator writes every field by its name.
constexpr TCampoLido<TSegmentoCaixa> kHeaderArquivo[] = {
    {1, 3, lerTexto, nullptr, "NumeroBanco"},
    {4, 7, lerTexto, nullptr, "Lote"},
    {8, 8, lerTexto, nullptr, "TipoRegistro"},
    {9, 17, lerTexto, nullptr, "", kBrancos},
    {18, 18, lerTexto, nullptr, "TipoInscricao"},
    {19, 32, lerTexto, nullptr, "CNPJCPF"},
    {33, 52, lerTexto, nullptr, "", kZeros},
    {53, 57, lerTexto, nullptr, "Agencia"},
    {58, 58, lerTexto, nullptr, "AgenciaDigito"},
    // The account and its digit: five and one positions, six and one in
    // layout 047.
    {59, 65, lerTexto, nullptr, "CodigoCedente"},
    {66, 72, lerTexto, nullptr, "", kZeros},
    {73, 102, lerTexto, nullptr, "NomeCedente"},
    {103, 132, lerTexto, nullptr, "NomeBanco"},
    {133, 142, lerTexto, nullptr, "", kBrancos},
    {143, 143, lerTexto, nullptr, "RemessaRetorno"},
    {144, 151, lerDdmmaaaa, nullptr, "DataGeracao"},
    {152, 157, lerTexto, nullptr, "", kZeros},
    // The return answers the remittance of the same number.
    {158, 163, lerInteiro, nullptr, "NumeroArquivo", kTexto},
    {164, 166, lerTexto, nullptr, "LayoutArquivo"},
    {167, 171, lerTexto, nullptr, "", kZeros},
    {172, 240, lerTexto, nullptr, "", kBrancos},
};

// The lot header carries the registration compared and the file's dates;
// the file's date is also the date of its credits.
constexpr TCampoLido<TSegmentoCaixa> kHeaderLote[] = {
    {1, 3, lerTexto, nullptr, "NumeroBanco"},
    {4, 7, lerTexto, nullptr, "Lote"},
    {8, 8, lerTexto, nullptr, "TipoRegistro"},
    {9, 9, lerTexto, nullptr, "Operacao"},
    {10, 11, lerTexto, nullptr, "Servico"},
    {12, 13, lerTexto, nullptr, "", kZeros},
    {14, 16, lerTexto, nullptr, "LayoutLote"},
    {17, 17, lerTexto, nullptr, "", kBrancos},
    {18, 18, lerTexto, nullptr, "TipoInscricao"},
    {19, 33, lerTexto, nullptr, "CNPJCPF"},
    {34, 40, lerTexto, nullptr, "CodigoCedente"},
    {41, 53, lerTexto, nullptr, "", kZeros},
    {54, 58, lerTexto, nullptr, "Agencia"},
    {59, 59, lerTexto, nullptr, "AgenciaDigito"},
    {60, 65, lerTexto, nullptr, "CodigoCedenteCurto"},
    {66, 73, lerTexto, nullptr, "", kZeros},
    {74, 103, lerTexto, nullptr, "NomeCedente"},
    {104, 183, lerTexto, nullptr, "", kBrancos},
    {184, 191, lerTexto, nullptr, "NumeroRetorno", kZerosEsq},
    {192, 199, lerDdmmaaaa, nullptr, "DataArquivo"},
    {200, 207, lerDdmmaaaa, nullptr, "DataCreditoLanc"},
    {208, 240, lerTexto, nullptr, "", kBrancos},
};

// Segment T: the título as remitted, what happened to it and the collector
// of a payment. Its modality (the carteira) and its motives are read after
// the rest.
constexpr TCampoLido<TSegmentoCaixa> kSegmentoT[] = {
    {1, 3, lerTexto, nullptr, "NumeroBanco"},
    {4, 7, lerTexto, nullptr, "Lote"},
    {8, 8, lerTexto, nullptr, "TipoRegistro"},
    {9, 13, lerInteiro, nullptr, "SequencialLote"},
    {14, 14, lerTexto, nullptr, "Segmento"},
    {15, 15, lerTexto, nullptr, "", kBrancos},
    {16, 17, lerInteiro, [](TSegmentoCaixa& s, const TLido& v) {
       // The occurrence is set from the numeric code while the table is read, ahead of the motive
       // handling after LerCampos.
       s.banco.DefinirOcorrenciaRetorno(c240, s.t, static_cast<int>(v.inteiro));
     }, "CodigoOcorrencia"},
    {18, 22, lerTexto, nullptr, "Agencia"},
    {23, 23, lerTexto, nullptr, "AgenciaDigito"},
    {24, 30, lerTexto, nullptr, "CodigoCedente"},
    {31, 39, lerTexto, nullptr, "", kZeros},
    {40, 41, lerTexto, nullptr, "Modalidade"},
    {42, 56, lerTexto, [](TSegmentoCaixa& s, const TLido& v) {
       // The raw 15 characters are stored first and then normalized with the beneficiary's data.
       s.t.NossoNumero = v.texto;
       s.banco.NormalizarTitulo(s.ced, s.t);
     }, "NossoNumero"},
    {57, 57, lerTexto, nullptr, "", kBrancos},
    {58, 58, lerTexto, nullptr, "Carteira"},
    {59, 69, lerTexto, [](TSegmentoCaixa& s, const TLido& v) { s.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {70, 73, lerTexto, nullptr, "", kBrancos},
    {74, 81, lerDdmmaaaa, [](TSegmentoCaixa& s, const TLido&) {
       // A due date of all zeros leaves the título's due date as NovoTitulo made it.
       TDateTime data;
       if (DataPartes(s.linha, 74, 76, 80, 2, "Vencimento", data)) s.t.Vencimento = data;
     }, "Vencimento", kTexto},
    {82, 96, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorDocumento = v.valor; }, "ValorDocumento"},
    // The settlement's collector; a zero bank is this one.
    {97, 99, lerTexto, [](TSegmentoCaixa& s, const TLido& v) {
       // A code that is not a number gives -1; "000" gives this bank's 104, and "237" stays 237.
       const int64_t n = NumeroOu(v.texto, -1);
       s.t.Liquidacao->Banco = n == 0 ? 104 : static_cast<int32_t>(n);
     }, "BancoCobrador"},
    {100, 104, lerTexto, [](TSegmentoCaixa& s, const TLido& v) {
       s.t.Liquidacao->Agencia = v.texto;
       s.t.Liquidacao->Origem.clear();
     }, "AgenciaCobradora", kZerosEsq},
    {105, 105, lerTexto, nullptr, "AgenciaCobradoraDigito", kZerosEsq},
    {106, 130, lerAparado, [](TSegmentoCaixa& s, const TLido& v) { s.t.SeuNumero = v.texto; }, "SeuNumero"},
    {131, 132, lerTexto, nullptr, "Moeda"},
    {133, 133, lerTexto, [](TSegmentoCaixa& s, const TLido& v) {
       // Only a single character counts: '1' is a person, '2' a company, '0' or a non-digit other;
       // '3' to '9' leave the kind unchanged.
       const char c = v.texto.size() == 1 ? v.texto[0] : ' ';
       if (c == '1') s.t.Sacado.Pessoa = pFisica;
       else if (c == '2') s.t.Sacado.Pessoa = pJuridica;
       else if (c == '0' || c < '0' || c > '9') s.t.Sacado.Pessoa = pOutras;
     }, "TipoInscricaoSacado"},
    {134, 148, lerTexto, [](TSegmentoCaixa& s, const TLido& v) { s.t.Sacado.CNPJCPF = v.texto; }, "CNPJCPFSacado"},
    {149, 188, lerTexto, [](TSegmentoCaixa& s, const TLido& v) { s.t.Sacado.NomeSacado = v.texto; }, "NomeSacado"},
    {189, 198, lerTexto, nullptr, "", kBrancos},
    {199, 213, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
    // The settlement's channel and form of payment, or the motive of a
    // refusal.
    {214, 215, lerTexto, nullptr, "Motivo"},
    {216, 217, lerTexto, nullptr, "FormaPagamento"},
    {218, 223, lerTexto, nullptr, "", kZeros},
    {224, 240, lerTexto, nullptr, "", kBrancos},
};

// A date counts when its first six positions read as a number other than
// zero.
bool Informada(const TLinhaRetorno& l, int de) { return l.Inteiro(de, de + 5) != 0; }

// Segment U: the amounts of what happened, and its dates.
constexpr TCampoLido<TSegmentoCaixa> kSegmentoU[] = {
    {1, 3, lerTexto, nullptr, "NumeroBanco"},
    {4, 7, lerTexto, nullptr, "Lote"},
    {8, 8, lerTexto, nullptr, "TipoRegistro"},
    {9, 13, lerInteiro, nullptr, "SequencialLote"},
    {14, 14, lerTexto, nullptr, "Segmento"},
    {15, 15, lerTexto, nullptr, "", kBrancos},
    {16, 17, lerTexto, nullptr, "CodigoOcorrencia"},
    {18, 32, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {33, 47, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {48, 62, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {63, 77, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorIOF = v.valor; }, "ValorIOF"},
    {78, 92, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorPago = v.valor; }, "ValorPago"},
    {93, 107, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {108, 122, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    {123, 137, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {138, 145, lerDdmmaaaa, [](TSegmentoCaixa& s, const TLido&) {
       TDateTime data;
       // Set only when the parts are not all zeros and the first six positions are not zero
       // either.
       if (DataPartes(s.linha, 138, 140, 142, 4, "DataOcorrencia", data) && Informada(s.linha, 138))
         s.t.DataOcorrencia = data;
     }, "DataOcorrencia"},
    {146, 153, lerDdmmaaaa, [](TSegmentoCaixa& s, const TLido&) {
       TDateTime data;
       if (DataPartes(s.linha, 146, 148, 150, 4, "DataCredito", data) && Informada(s.linha, 146))
         s.t.DataCredito = data;
     }, "DataCredito", kTexto},
    {154, 240, lerTexto, nullptr, "", kBrancos},
};

// No entry has an action; the table serves the coverage check and the simulator's positions.
constexpr TCampoLido<TSegmentoCaixa> kTrailerLote[] = {
    {1, 3, lerTexto, nullptr, "NumeroBanco"},
    {4, 7, lerTexto, nullptr, "Lote"},
    {8, 8, lerTexto, nullptr, "TipoRegistro"},
    {9, 17, lerTexto, nullptr, "", kBrancos},
    {18, 23, lerInteiro, nullptr, "QtdRegistrosLote"},
    {24, 29, lerInteiro, nullptr, "QtdTitulos"},
    {30, 46, lerCentavos, nullptr, "ValorTitulos"},
    {47, 240, lerTexto, nullptr, "", kBrancos},
};

constexpr TCampoLido<TSegmentoCaixa> kTrailerArquivo[] = {
    {1, 3, lerTexto, nullptr, "NumeroBanco"},
    {4, 7, lerTexto, nullptr, "Lote"},
    {8, 8, lerTexto, nullptr, "TipoRegistro"},
    {9, 17, lerTexto, nullptr, "", kBrancos},
    {18, 23, lerTexto, nullptr, "QtdLotes"},
    {24, 29, lerInteiro, nullptr, "QtdRegistros"},
    {30, 240, lerTexto, nullptr, "", kBrancos},
};

// Each read table must cover positions 1-240, checked when compiling.
static_assert(CobreSemFalhasLido(kHeaderArquivo, 1, 240) && CobreSemFalhasLido(kHeaderLote, 1, 240) &&
              CobreSemFalhasLido(kSegmentoT, 1, 240) && CobreSemFalhasLido(kSegmentoU, 1, 240) &&
              CobreSemFalhasLido(kTrailerLote, 1, 240) && CobreSemFalhasLido(kTrailerArquivo, 1, 240));

// Kept at namespace level so LerRetorno240 can look header fields up by name without rebuilding
// them.
constexpr auto kPosHeaderArquivo = PosicoesDe(kHeaderArquivo);
constexpr auto kPosHeaderLote = PosicoesDe(kHeaderLote);

// Occurrence codes of a settlement, whose positions 214-217 hold the channel and the form of
// payment.
bool Liquidacao(std::string_view codigo) { return codigo == "06" || codigo == "09" || codigo == "17"; }
// Occurrence codes whose positions 214-215 hold a refusal motive.
bool TemMotivo(std::string_view codigo) {
  return codigo == "02" || codigo == "03" || codigo == "26" || codigo == "30";
}

}  // namespace

// The same constants LerRetorno240 reads the headers by.
std::span<const TPosicaoCampo> PosicoesHeaderArquivoRetornoCaixa240() { return kPosHeaderArquivo; }
std::span<const TPosicaoCampo> PosicoesHeaderLoteRetornoCaixa240() { return kPosHeaderLote; }
std::span<const TPosicaoCampo> PosicoesSegmentoTRetornoCaixa240() {
  static constexpr auto k = PosicoesDe(kSegmentoT);
  return k;
}
std::span<const TPosicaoCampo> PosicoesSegmentoURetornoCaixa240() {
  static constexpr auto k = PosicoesDe(kSegmentoU);
  return k;
}
std::span<const TPosicaoCampo> PosicoesTrailerLoteRetornoCaixa240() {
  static constexpr auto k = PosicoesDe(kTrailerLote);
  return k;
}
std::span<const TPosicaoCampo> PosicoesTrailerArquivoRetornoCaixa240() {
  static constexpr auto k = PosicoesDe(kTrailerArquivo);
  return k;
}

// Expects at least one line, since the first is read as the file header before any size check.
void TCaixaEconomica::LerRetorno240(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                                    TRetornoLido& r) const {
  TCedente& ced = r.cedente;
  // The file header is the file's first line and the lot header its second; errors name them so.
  const TLinhaRetorno h(linhas[0], 1);
  // A file of one line has no lot header: its fields read as blanks.
  const TLinhaRetorno lote(linhas.size() > 1 ? std::string_view(linhas[1]) : std::string_view(), 2);
  // Fields of the file header by name, from the same table the simulator writes with.
  auto H = [&](const char* nome) { return TextoPorNome(kPosHeaderArquivo, h, nome); };
  // The bank number must be "104", or the whole file is refused.
  if (H("NumeroBanco") != "104") throw EBoleto(opcoes.nomeArquivo + "não é um arquivo de retorno do " + fDados.nome);
  const std::string nome = Trim(H("NomeCedente"));
  const std::string agencia = Trim(H("Agencia"));
  // Layout 047 carries the seven-character beneficiary code.
  const bool longo = H("LayoutArquivo") == "047";
  const std::string codigo = H("CodigoCedente");
  // E.g. code "1234567": layout 047 gives account "123456" and digit "7"; any other layout gives
  // "12345" and "6".
  const std::string conta = Trim(SubTexto(codigo, 0, longo ? 6 : 5));
  const std::string digitoConta = SubTexto(codigo, longo ? 6 : 5, 1);
  // Read as a number from 158-163.
  r.numeroArquivo = static_cast<int32_t>(h.Numero(158, 163, "NumeroArquivo"));
  TDateTime data;
  // Both lot dates take two-digit years, at 198-199 and 206-207; an all-zero date leaves its field
  // unset.
  if (DataPartes(lote, 192, 194, 198, 2, "DataArquivo", data)) r.dataArquivo = data;
  if (DataPartes(lote, 200, 202, 206, 2, "DataCreditoLanc", data)) r.dataCreditoLanc = data;
  // The file header says the beneficiary's kind of registration; the lot
  // header's registration is the one compared: fourteen digits of a CNPJ,
  // eleven of a CPF.
  ced.TipoInscricao = PessoaInscricao(h.Em(18));
  const std::string inscricao = TextoPorNome(kPosHeaderLote, lote, "CNPJCPF");
  // A company takes the last 14 of the trimmed digits; otherwise 11 characters from the fifth,
  // e.g. "000012345678901" gives "12345678901".
  const std::string cnpj = ced.TipoInscricao == pJuridica ? Ultimos(Trim(inscricao), 14)
                                                          : Ultimos(Trim(SubTexto(inscricao, 4, 11)), 11);
  // Checked before the beneficiary is changed, against the account with its digit joined.
  ValidarDadosRetorno(opcoes, ced, agencia, conta + digitoConta, cnpj, true);
  if (opcoes.leCedenteRetorno) {
    ced.Nome = nome;
    ced.CNPJCPF = cnpj;
    ced.Agencia = agencia;
    ced.AgenciaDigito = "0";
    ced.Conta = conta;
    ced.ContaDigito = digitoConta;
    // The beneficiary code is the account with its digit, as validated above.
    ced.CodigoCedente = conta + digitoConta;
    // The CNPJ/CPF is checked by the file header's kind; the lot header's
    // kind is the one kept.
    ced = NormalizarCedente(ced);
    ced.TipoInscricao = PessoaInscricao(lote.Em(18));
  }

  // Null until the first segment T, so U and W segments before it are skipped.
  TTitulo* atual = nullptr;
  // The lot header and trailer carry no segment letter at 14; the file
  // trailer is left out.
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    // Position 14 holds the segment letter; lines with any other letter are skipped.
    const char segmento = l.Em(14);
    if (segmento == 'T') {
      // Each T makes a new título from the beneficiary's defaults; the U and W lines after it add
      // to this one.
      atual = &r.Novo(NovoTitulo(ced));
      TTitulo& t = *atual;
      TSegmentoCaixa s{t, *this, ced, l};
      LerCampos<TSegmentoCaixa>(kSegmentoT, l, s);
      // The modality at 40-41 sets the carteira after the table is read, under the field name
      // "Carteira".
      l.Campo(40, 41, "Carteira", [&] { DefinirCarteiraRetorno(t, l.Inteiro(40, 41)); });
      const std::string codigo = l.Texto(16, 17);
      // E.g. code "06": the two-digit channel becomes the settlement code and its description, and
      // form 1 or 2 names cash or cheque, anything else an empty text.
      if (Liquidacao(codigo)) {
        t.CodigoLiquidacao = l.Texto(214, 215);
        t.CodigoLiquidacaoDescricao = CanalLiquidacaoCaixaSigcb(static_cast<int>(l.Inteiro(214, 215)));
        const int64_t forma = l.Inteiro(216, 217);
        t.Liquidacao->FormaPagto = forma == 1 ? "Dinheiro" : forma == 2 ? "Cheque" : "";
      } else if (TemMotivo(codigo)) {
        const int64_t motivo = l.Inteiro(214, 215);
        // A zero motive records nothing; any other is stored without leading zeros, e.g. "07" as
        // "7".
        if (motivo != 0) {
          t.Motivos->MotivoRejeicaoComando.push_back(std::to_string(motivo));
          t.Motivos->DescricaoMotivoRejeicaoComando.push_back(TextoCompartilhado(
              CodMotivoRejeicaoToDescricao(c240, t.OcorrenciaOriginal.Tipo, static_cast<int>(motivo))));
        }
      }
    } else if (segmento == 'U' && atual != nullptr) {
      // The amounts and dates go to the título of the last segment T.
      TSegmentoCaixa s{*atual, *this, ced, l};
      LerCampos<TSegmentoCaixa>(kSegmentoU, l, s);
    } else if (segmento == 'W' && atual != nullptr) {
      // The motive must be a number; anything else stops the reading.
      const std::string motivo = l.Texto(29, 30);
      int64_t numero = 0;
      if (!LerInteiro(Trim(motivo), numero))
        throw EErroRetorno(l.numero, 29, 30, "Motivo", "\"" + motivo + "\" não é um número válido");
      // The occurrence kind comes from this W line's own code at 16-17.
      const TTipoOcorrencia tipo = CodOcorrenciaToTipo(c240, static_cast<int>(l.Numero(16, 17, "CodigoOcorrencia")));
      // The motive text is kept as read, leading zeros included, unlike segment T's.
      atual->Motivos->MotivoRejeicaoComando.push_back(motivo);
      atual->Motivos->DescricaoMotivoRejeicaoComando.push_back(TextoCompartilhado(
          CodMotivoRejeicaoToDescricao(c240, tipo, static_cast<int>(numero))));
    }
  }
}
