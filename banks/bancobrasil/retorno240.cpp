/*
 * Reads a Banco do Brasil 240-position return file into a TRetornoLido. The first line is the file
 * header: it must carry bank code 1 at 1-3, and it gives the file date and number and, on request,
 * the beneficiary's data. Detail lines carry '3' at position 8 and are read by segment. Each T
 * starts a new título filled through kSegmentoT, and each following U adds amounts and dates to
 * that same título through kSegmentoU. The last line is not read.
 */
#include "bancobrasil.h"

#include "campos.h"
#include "erro.h"
#include "leitura.h"
#include "retorno.h"

namespace {

// Binds the título being filled to the bank, whose DefinirOcorrenciaRetorno sets the occurrence
// from its numeric code.
struct TSegmentoBB {
  TTitulo& t;
  const TBancoBrasil& banco;
};

// Segment T. The carteira is set before the nosso número: the number's
// size depends on it.
const TCampoLido<TSegmentoBB> kSegmentoT[] = {
    {16, 17, lerInteiro, [](TSegmentoBB& s, const TLido& v) { s.banco.DefinirOcorrenciaRetorno(c240, s.t, static_cast<int>(v.inteiro)); }, "CodigoOcorrencia"},
    {58, 58, lerTexto, [](TSegmentoBB& s, const TLido& v) { s.t.Carteira = v.texto; }, "Carteira"},
    {59, 73, lerTexto, [](TSegmentoBB& s, const TLido& v) { s.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {74, 81, lerDdmmaaaa, [](TSegmentoBB& s, const TLido& v) { if (v.texto != "00000000") s.t.Vencimento = v.data; }, "Vencimento"},
    {82, 96, lerCentavos, [](TSegmentoBB& s, const TLido& v) { s.t.ValorDocumento = v.valor; }, "ValorDocumento"},
    {106, 130, lerTexto, [](TSegmentoBB& s, const TLido& v) { s.t.SeuNumero = v.texto; }, "SeuNumero"},
    {199, 213, lerCentavos, [](TSegmentoBB& s, const TLido& v) { s.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
};

// Segment U holds the settlement code, amounts in fifteen positions each, and the occurrence and
// credit dates. It writes into the título that the preceding T created.
const TCampoLido<TSegmentoBB> kSegmentoU[] = {
    {16, 17, lerTexto, [](TSegmentoBB& s, const TLido& v) { s.t.CodigoLiquidacao = v.texto; }, "CodigoLiquidacao"},
    {18, 32, lerCentavos, [](TSegmentoBB& s, const TLido& v) { s.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {33, 47, lerCentavos, [](TSegmentoBB& s, const TLido& v) { s.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {48, 62, lerCentavos, [](TSegmentoBB& s, const TLido& v) { s.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {63, 77, lerCentavos, [](TSegmentoBB& s, const TLido& v) { s.t.ValorIOF = v.valor; }, "ValorIOF"},
    {78, 92, lerCentavos, [](TSegmentoBB& s, const TLido& v) { s.t.ValorPago = v.valor; }, "ValorPago"},
    {93, 107, lerCentavos, [](TSegmentoBB& s, const TLido& v) { s.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {108, 122, lerCentavos, [](TSegmentoBB& s, const TLido& v) { s.t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    {123, 137, lerCentavos, [](TSegmentoBB& s, const TLido& v) { s.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {138, 145, lerDdmmaaaa, [](TSegmentoBB& s, const TLido& v) { s.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {146, 153, lerDdmmaaaa, [](TSegmentoBB& s, const TLido& v) { s.t.DataCredito = v.data; }, "DataCredito"},
};


// Where the título's own number sits among the 20 positions 38-57: after
// the convênio, by its length, or as a 17-digit free number.
std::string ExtrairNossoNumeroSegmentoT(const TCedente& cedente, const TLinhaRetorno& l) {
  // L counts the agreement's characters as stored in the cedente.
  const size_t L = Caracteres(cedente.Convenio);
  if (L == 6 && Caracteres(l.Aparado(38, 57)) == 17) return l.Texto(38, 54);
  // Otherwise the slice narrows with the agreement's length. Up to four characters (empty
  // included) take the seven at 42-48, five or six take the five at 44-48, seven take the ten at
  // 45-54, and longer ones take all twenty.
  if (L <= 4) return l.Texto(42, 48);
  if (L == 5 || L == 6) return l.Texto(44, 48);
  if (L == 7) return l.Texto(45, 54);
  return l.Texto(38, 57);
}

}  // namespace

void TBancoBrasil::LerRetorno240(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                                 TRetornoLido& r) const {
  TCedente& ced = r.cedente;
  const TLinhaRetorno h(linhas[0], 1);
  // The header at linhas[0] must exist. A non-number at 1-3 reads as -1 and is refused like any
  // code other than 1.
  if (h.Inteiro(1, 3, -1) != 1) throw EBoleto(opcoes.nomeArquivo + "não" + "é um arquivo de retorno do " + fDados.nome);
  r.dataArquivo = h.Ddmmaaaa(144, 151, "DataArquivo");
  r.numeroArquivo = static_cast<int32_t>(h.Numero(158, 163, "NumeroArquivo"));
  const std::string nome = h.Aparado(73, 102);
  // A 1 at 18 means CPF, read from the eleven positions 22-32. Anything else reads a CNPJ from the
  // fourteen positions 19-32.
  const bool cpf = h.Inteiro(18, 18) == 1;
  const std::string cnpj = cpf ? DigitsOnly(h.Texto(22, 32)) : DigitsOnly(h.Texto(19, 32));
  const std::string convenio = Trim(StripLeadingZeros(h.Texto(33, 41)));
  ValidarDadosRetorno(opcoes, ced, "", "", cnpj, false);
  // The header's data replace the cedente and go through NormalizarCedente only with
  // leCedenteRetorno. Otherwise the caller's cedente is kept.
  if (opcoes.leCedenteRetorno) {
    ced.TipoInscricao = cpf ? pFisica : pJuridica;
    ced.Nome = nome;
    ced.CNPJCPF = cnpj;
    ced.Convenio = convenio;
    ced.Agencia = h.Aparado(53, 57);
    ced.AgenciaDigito = h.Aparado(58, 58);
    ced.Conta = h.Aparado(59, 70);
    ced.ContaDigito = h.Aparado(71, 71);
    ced = NormalizarCedente(ced);
  }

  TTitulo* atual = nullptr;
  // Skips the first and last lines and any record without '3' at 8.
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    if (l.Em(8) != '3') continue;
    const char segmento = l.Em(14);
    if (segmento == 'T') {
      // atual stays on this título so that the U segments after it land there.
      atual = &r.Novo(NovoTitulo(ced));
      TSegmentoBB s{*atual, *this};
      // Reading happens in three steps. The first two table fields come first, then the nosso
      // número through l.Campo, then the rest. The título is normalised after each of the last two
      // steps.
      LerCampos<TSegmentoBB>(std::span(kSegmentoT).first(2), l, s);
      l.Campo(38, 57, "NossoNumero", [&] {
        atual->NossoNumero = ExtrairNossoNumeroSegmentoT(ced, l);
        NormalizarTitulo(ced, *atual);
      });
      LerCampos<TSegmentoBB>(std::span(kSegmentoT).subspan(2), l, s);
      NormalizarTitulo(ced, *atual);
      // Up to five two-character motives sit at 214-223, and blank ones are skipped. E.g. "A3"
      // gives 103, "07" gives 7 and any other text gives 0 for the description lookup, while the
      // raw text is kept.
      for (int k = 0; k < 5; ++k) {
        const std::string m = l.Texto(214 + 2 * k, 215 + 2 * k);
        if (Trim(m).empty()) continue;
        // "A1".."A9" are the bank's lettered motives, numbered 101-109 here.
        int numero = 0;
        if (m.size() == 2 && m[0] == 'A' && m[1] >= '1' && m[1] <= '9') {
          numero = 100 + (m[1] - '0');
        } else {
          int64_t n = 0;
          numero = LerInteiro(Trim(m), n) ? static_cast<int>(n) : 0;
        }
        atual->Motivos->MotivoRejeicaoComando.push_back(m);
        atual->Motivos->DescricaoMotivoRejeicaoComando.push_back(TextoCompartilhado(
            CodMotivoRejeicaoToDescricao(c240, atual->OcorrenciaOriginal.Tipo, numero)));
      }
    } else if (segmento == 'U' && atual != nullptr) {
      TSegmentoBB s{*atual, *this};
      LerCampos<TSegmentoBB>(kSegmentoU, l, s);
    }
  }
}
