/*
 * Reads a Caixa CNAB 400 return into a TRetornoLido. The header line is checked for bank number
 * 104. It yields the file number and date, and the beneficiary's name, agency and code; these are
 * validated and, when the options ask, copied into the cedente. Each line after the header, except
 * the last, that starts with '1' or '7' becomes a new título. It is filled from two field tables,
 * with the carteira set between them. A rejected entry also gets its motive code and description.
 */
#include "caixa.h"
#include "campos.h"
#include "erro.h"
#include "leitura.h"
#include "retorno.h"

namespace {

// Context handed to every field setter: the título being filled, the bank whose rules decode
// codes, and the cedente that NossoNumero's setter uses to normalize the título.
struct TDetalheCaixa {
  TTitulo& t;
  const TCaixaEconomica& banco;
  const TCedente& ced;
};

// A date that reads as zero is none: the título keeps its own.
bool TemData(const TLido& v) { return NumeroOu(v.texto, 0) != 0; }

// Each entry gives a column range, how the text is read, the setter that stores the read value,
// and the field's name.
const TCampoLido<TDetalheCaixa> kDetalhe[] = {
    {32, 56, lerTexto, [](TDetalheCaixa& d, const TLido& v) { d.t.SeuNumero = v.texto; }, "SeuNumero"},
    {117, 126, lerTexto, [](TDetalheCaixa& d, const TLido& v) { d.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {109, 110, lerInteiro, [](TDetalheCaixa& d, const TLido& v) {
       // The occurrence code is passed on with layout c400, so it is decoded with the 400 table,
       // where 99 is a rejected entry.
       d.banco.DefinirOcorrenciaRetorno(c400, d.t, static_cast<int>(v.inteiro));
     }, "CodigoOcorrencia"},
    {111, 116, lerDdmmaa, [](TDetalheCaixa& d, const TLido& v) { if (TemData(v)) d.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {147, 152, lerDdmmaa, [](TDetalheCaixa& d, const TLido& v) { if (TemData(v)) d.t.Vencimento = v.data; }, "Vencimento"},
    {153, 165, lerCentavos, [](TDetalheCaixa& d, const TLido& v) { d.t.ValorDocumento = v.valor; }, "ValorDocumento"},
    {215, 227, lerCentavos, [](TDetalheCaixa& d, const TLido& v) { d.t.ValorIOF = v.valor; }, "ValorIOF"},
    {228, 240, lerCentavos, [](TDetalheCaixa& d, const TLido& v) { d.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {241, 253, lerCentavos, [](TDetalheCaixa& d, const TLido& v) { d.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {254, 266, lerCentavos, [](TDetalheCaixa& d, const TLido& v) { d.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {267, 279, lerCentavos, [](TDetalheCaixa& d, const TLido& v) { d.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {280, 292, lerCentavos, [](TDetalheCaixa& d, const TLido& v) { d.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
};

// After the carteira.
const TCampoLido<TDetalheCaixa> kDetalheFinal[] = {
    {59, 73, lerTexto, [](TDetalheCaixa& d, const TLido& v) {
       // The number is stored first so that NormalizarTitulo, run next, works on the título with
       // its nosso número and its carteira already set.
       d.t.NossoNumero = v.texto;
       d.banco.NormalizarTitulo(d.ced, d.t);
     }, "NossoNumero"},
    {176, 188, lerCentavos, [](TDetalheCaixa& d, const TLido& v) { d.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
    {294, 299, lerDdmmaa, [](TDetalheCaixa& d, const TLido& v) { if (TemData(v)) d.t.DataCredito = v.data; }, "DataCredito"},
};

}  // namespace

void TCaixaEconomica::LerRetorno400(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                                    TRetornoLido& r) const {
  TCedente& ced = r.cedente;
  const TLinhaRetorno h(linhas[0], 1);
  // Columns 77-79 must read 104; the -1 passed as fallback also fails this check, so an unreadable
  // field is rejected too.
  if (h.Inteiro(77, 79, -1) != 104) throw EBoleto(opcoes.nomeArquivo + "não é um arquivo de retorno do " + fDados.nome);
  const std::string nome = h.Aparado(47, 76);
  const std::string agencia = h.Texto(27, 30);
  const std::string codigo = h.Aparado(31, 37);
  r.numeroArquivo = static_cast<int32_t>(h.Numero(390, 394, "NumeroArquivo"));
  r.dataArquivo = h.Ddmmaa(95, 100, "DataArquivo");
  // Validation sees the header's values before any of them replaces the configured cedente.
  ValidarDadosRetorno(opcoes, ced, agencia, codigo, "", true);
  if (opcoes.leCedenteRetorno) {
    ced.Nome = nome;
    ced.Agencia = agencia;
    ced.CodigoCedente = codigo;
    ced = NormalizarCedente(ced);
  }

  // Starts after the header and stops before the last line, which is not read as a detail; a file
  // of one line yields no títulos.
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    // Only detail records of type 1 or 7 are read; any other line is skipped without error.
    if (!l.Comeca('1') && !l.Comeca('7')) continue;
    TTitulo& t = r.Novo(NovoTitulo(ced));
    TDetalheCaixa d{t, *this, ced};
    LerCampos<TDetalheCaixa>(kDetalhe, l, d);
    // Modality 0 clears the carteira, 11/14 and 21/24 set RG or SR and who issued the slip, and
    // any other value throws.
    l.Campo(57, 58, "Carteira", [&] { DefinirCarteiraRetorno(t, l.Inteiro(57, 58)); });
    LerCampos<TDetalheCaixa>(kDetalheFinal, l, d);
    if (t.OcorrenciaOriginal.Tipo == toRetornoRegistroRecusado) {
      const int64_t motivo = l.Inteiro(80, 81);
      // A motive of 0 means none. A nonzero one is stored as plain decimal text, so motive 08 is
      // stored as "8".
      if (motivo != 0) {
        t.Motivos->MotivoRejeicaoComando.push_back(std::to_string(motivo));
        t.Motivos->DescricaoMotivoRejeicaoComando.push_back(TextoCompartilhado(
            CodMotivoRejeicaoToDescricao(c400, t.OcorrenciaOriginal.Tipo, static_cast<int>(motivo))));
      }
    }
  }
}
