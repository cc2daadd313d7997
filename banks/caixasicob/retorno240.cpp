/*
 * Reads a Caixa SICOB CNAB 240 return into títulos. LerRetorno240 takes the file header for
 * agency, account, name, date and number, then the lot header on the second line for the kind of
 * registration, CPF or CNPJ and the credit date, checks them against the reading options and, when
 * asked, fills the beneficiary. It then walks every line but the first and last: a T segment opens
 * a new título filled by kSegmentoT, and each U segment after it fills that same título through
 * kSegmentoU. TSegmentoSicob binds the título, the bank's rules and the beneficiary for the field
 * handlers.
 */
#include "caixasicob.h"
#include "campos.h"
#include "erro.h"
#include "leitura.h"
#include "retorno.h"

namespace {

// Built fresh for each segment line; it holds references only, so it must not outlive the título
// and beneficiary.
struct TSegmentoSicob {
  // A título inside the return being read; the handlers write straight into it.
  TTitulo& t;
  const TCaixaEconomicaSICOB& banco;
  // The return's beneficiary, already normalised when asked for, used in normalising the nosso
  // número.
  const TCedente& ced;
};

// A date of eight positions counts only when they read as a number other
// than zero.
bool Informada(const TLido& v) { return NumeroOu(v.texto, 0) != 0; }

// The título's own number: the ten positions 47-56. The segment names no
// carteira, so the number takes the size of a título without one.
void NossoNumero(TSegmentoSicob& s, const TLido& v) {
  // Kept as the ten positions read, untrimmed, before normalising.
  s.t.NossoNumero = v.texto;
  s.banco.NormalizarTitulo(s.ced, s.t);
}

// A motive other than "00" is kept with its text.
void Motivo(TSegmentoSicob& s, const TLido& v) {
  // Compared after trimming, so " 00" is skipped as well.
  if (Trim(v.texto) == "00") return;
  int64_t n = 0;
  // A motive that is not a number is still kept as read, but described as motive 0.
  if (!LerInteiro(Trim(v.texto), n)) n = 0;
  // Both lists are pushed together, so the same index gives a motive and its text.
  s.t.Motivos->MotivoRejeicaoComando.push_back(v.texto);
  s.t.Motivos->DescricaoMotivoRejeicaoComando.push_back(TextoCompartilhado(
      s.banco.CodMotivoRejeicaoToDescricao(c240, s.t.OcorrenciaOriginal.Tipo, static_cast<int>(n))));
}

// Segment T. In this bank's layout the seu número is at 59-69 and the
// document number at 106-130.
const TCampoLido<TSegmentoSicob> kSegmentoT[] = {
    {59, 69, lerTexto, [](TSegmentoSicob& s, const TLido& v) { s.t.SeuNumero = v.texto; }, "SeuNumero"},
    {106, 130, lerTexto, [](TSegmentoSicob& s, const TLido& v) { s.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {47, 56, lerTexto, NossoNumero, "NossoNumero"},
    {16, 17, lerInteiro, [](TSegmentoSicob& s, const TLido& v) { s.banco.DefinirOcorrenciaRetorno(c240, s.t, static_cast<int>(v.inteiro)); }, "CodigoOcorrencia"},
    {214, 215, lerTexto, Motivo, "Motivo"},
    {74, 81, lerDdmmaaaa, [](TSegmentoSicob& s, const TLido& v) { s.t.Vencimento = v.data; }, "Vencimento"},
    {82, 96, lerCentavos, [](TSegmentoSicob& s, const TLido& v) { s.t.ValorDocumento = v.valor; }, "ValorDocumento"},
    {199, 213, lerCentavos, [](TSegmentoSicob& s, const TLido& v) { s.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
};

// Segment U. The value posted is the one at 78-92; 93-107 is not read.
const TCampoLido<TSegmentoSicob> kSegmentoU[] = {
    {138, 145, lerDdmmaaaa, [](TSegmentoSicob& s, const TLido& v) { if (Informada(v)) s.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {146, 153, lerDdmmaaaa, [](TSegmentoSicob& s, const TLido& v) { if (Informada(v)) s.t.DataCredito = v.data; }, "DataCredito"},
    {18, 32, lerCentavos, [](TSegmentoSicob& s, const TLido& v) { s.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {33, 47, lerCentavos, [](TSegmentoSicob& s, const TLido& v) { s.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {48, 62, lerCentavos, [](TSegmentoSicob& s, const TLido& v) { s.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {63, 77, lerCentavos, [](TSegmentoSicob& s, const TLido& v) { s.t.ValorIOF = v.valor; }, "ValorIOF"},
    {108, 122, lerCentavos, [](TSegmentoSicob& s, const TLido& v) { s.t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    {123, 137, lerCentavos, [](TSegmentoSicob& s, const TLido& v) { s.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {78, 92, lerCentavos, [](TSegmentoSicob& s, const TLido& v) { s.t.ValorRecebido = v.valor; }, "ValorRecebido"},
};

}  // namespace

// The lot's credit date, CPF or CNPJ and kind of registration come from the second line, the
// título data from T and U segments.
void TCaixaEconomicaSICOB::LerRetorno240(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                                         TRetornoLido& r) const {
  TCedente& ced = r.cedente;
  // The first line is always read as the file header; its line number is 1.
  const TLinhaRetorno h(linhas[0], 1);
  // Position 143 must read "2"; anything else refuses the whole file.
  if (h.Texto(143, 143) != "2") throw EBoleto(opcoes.nomeArquivo + "não é um arquivo de retorno do " + fDados.nome);
  const std::string agencia = h.Aparado(53, 57);
  const std::string conta = h.Aparado(63, 70), digitoConta = h.Texto(72, 72);
  const std::string nome = h.Aparado(73, 102);
  r.dataArquivo = h.Ddmmaaaa(144, 151, "DataArquivo");
  r.numeroArquivo = static_cast<int32_t>(h.Numero(158, 163, "NumeroArquivo"));

  // The lot header; a file without one names nobody. Its kind of
  // registration is the file's.
  const TLinhaRetorno lote(linhas.size() > 1 ? std::string_view(linhas[1]) : std::string_view(), 2);
  // A date of all zeros yields no credit date: only a nonzero value is kept.
  const TDateTime dataCredito = lote.Ddmmaaaa(200, 207, "DataCreditoLanc");
  if (lote.Inteiro(200, 207) != 0) r.dataCreditoLanc = dataCredito;
  // "1" is a natural person; any other mark, a blank included, a legal one.
  ced.TipoInscricao = lote.Texto(18, 18) == "1" ? pFisica : pJuridica;
  // A CNPJ takes 19-33 and its last 14 digits, a CPF 23-33 and its last 11.
  const std::string inscricao = ced.TipoInscricao == pJuridica ? lote.Aparado(19, 33) : lote.Aparado(23, 33);
  const std::string cnpj = Ultimos(inscricao, ced.TipoInscricao == pJuridica ? 14 : 11);

  // Checked against the reading options before the file's beneficiary data is used.
  ValidarDadosRetorno(opcoes, ced, agencia, conta, cnpj, false);
  // Only on request does the file's beneficiary replace the one already held.
  if (opcoes.leCedenteRetorno) {
    ced.Nome = nome;
    ced.CNPJCPF = cnpj;
    ced.Agencia = agencia;
    // The header gives no agency digit; "0" is set.
    ced.AgenciaDigito = "0";
    ced.Conta = conta;
    ced.ContaDigito = digitoConta;
    // Normalisation runs inside a field call tied to positions 19-33, so a failure is reported
    // against CNPJCPF.
    lote.Campo(19, 33, "CNPJCPF", [&] { ced = NormalizarCedente(ced); });
  }

  // The título of the last T segment; null until one is seen.
  TTitulo* atual = nullptr;
  // Skips the file header and the last line; the lot header is visited but its position 14 is
  // neither T nor U.
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    const char segmento = l.Em(14);
    if (segmento == 'T') {
      // Every T segment starts a new título, even if the one before had no U.
      atual = &r.Novo(NovoTitulo(ced));
      TSegmentoSicob s{*atual, *this, ced};
      LerCampos<TSegmentoSicob>(kSegmentoT, l, s);
    } else if (segmento == 'U' && atual != nullptr) {
      TSegmentoSicob s{*atual, *this, ced};
      LerCampos<TSegmentoSicob>(kSegmentoU, l, s);
    }
  }
}
