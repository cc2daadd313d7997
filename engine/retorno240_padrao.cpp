/*
 * Reads a standard CNAB 240 return into a TRetornoLido, for a bank that keeps this layout. The
 * header gives the file's date and number and the beneficiary, which is checked against the
 * configured one or, with opcoes.leCedenteRetorno, taken from the file and normalised by the bank.
 * Between header and trailer, each type 3 line of segment T starts a título through r.Novo, and
 * the following type 3 lines of other segments fill that título from the U table. A título is
 * normalised by the bank when the next T begins or the file ends, before Novo may hand it over.
 */
#include "retorno240_padrao.h"

#include <span>

#include "campos.h"
#include "erro.h"
#include "leitura.h"

namespace {

// The first seven entries are amounts. The split at 7 lets the occurrence date at 138-145 be read
// between them and the credit date at 146-153, so fields are read in position order.
const TCampoLido<TTitulo> kSegmentoU[] = {
    {18, 32, lerCentavos, [](TTitulo& t, const TLido& v) { t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {33, 47, lerCentavos, [](TTitulo& t, const TLido& v) { t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {48, 62, lerCentavos, [](TTitulo& t, const TLido& v) { t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {63, 77, lerCentavos, [](TTitulo& t, const TLido& v) { t.ValorIOF = v.valor; }, "ValorIOF"},
    {78, 92, lerCentavos, [](TTitulo& t, const TLido& v) { t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {108, 122, lerCentavos, [](TTitulo& t, const TLido& v) { t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    {123, 137, lerCentavos, [](TTitulo& t, const TLido& v) { t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {146, 153, lerDdmmaaaa, [](TTitulo& t, const TLido& v) { t.DataCredito = v.data; }, "DataCredito"},
};

// Five two-character motives at 214-223; blanks and "00" are none.
void Motivos(const TBancoClass& banco, TLayoutRemessa layout, const TLinhaRetorno& l, TTitulo& t) {
  // Motive i stands at 214 + 2i to 215 + 2i, so the fifth (i = 4) is at 222-223. Each kept motive
  // adds one code and one description, which keeps the two lists the same length.
  for (int i = 0; i < 5; ++i) {
    const std::string m = l.Texto(214 + 2 * i, 215 + 2 * i);
    if (Trim(m).empty() || m == "00") continue;
    t.Motivos->MotivoRejeicaoComando.push_back(m);
    // A motive that is not a number is described as code 0.
    t.Motivos->DescricaoMotivoRejeicaoComando.push_back(TextoCompartilhado(
        banco.CodMotivoRejeicaoToDescricao(layout, t.OcorrenciaOriginal.Tipo, static_cast<int>(NumeroOu(m, 0)))));
  }
}

}  // namespace

void LerRetorno240Padrao(const TBancoClass& banco, const TPosicoesRetorno240& p, TLinhasRetorno linhas,
                         const TOpcoesLeitura& opcoes, TRetornoLido& r) {
  const TDadosBanco& dados = banco.Dados();
  TCedente& ced = r.cedente;
  const TLinhaRetorno header(linhas[0], 1);
  // The header's bank at 1-3 must be this reader's own bank. A field that is not a number reads as
  // -1 and fails the check.
  if (header.Inteiro(1, 3, -1) != dados.numero)
    throw EBoleto(opcoes.nomeArquivo + "não" + "é um arquivo de retorno do " + dados.nome);
  r.dataArquivo = header.Ddmmaaaa(144, 151, "DataArquivo");
  r.numeroArquivo = static_cast<int32_t>(header.Numero(158, 163, "NumeroArquivo"));
  const std::string cnpj = DigitsOnly(header.Texto(19, 32));
  // Only the registration is compared here; agency and account are passed empty.
  banco.ValidarDadosRetorno(opcoes, ced, "", "", cnpj, false);
  if (opcoes.leCedenteRetorno) {
    ced.TipoInscricao = header.Texto(18, 18) == "1" ? pFisica : pJuridica;
    ced.Nome = header.Aparado(73, 102);
    ced.CNPJCPF = cnpj;
    ced.Convenio = header.Aparado(33, 52);
    ced.Agencia = header.Aparado(53, 57);
    ced.AgenciaDigito = header.Texto(58, 58);
    ced.Conta = header.Texto(59, 70);
    ced.ContaDigito = header.Texto(71, 71);
    // The fields are first taken raw from the header and then replaced by the bank's normalised
    // copy.
    ced = banco.NormalizarCedente(ced);
  }

  // Points into r.titulos. When called from LerLinhas, the list was reserved one place per line,
  // or else Novo reuses its last place while handing títulos over, so adding a título does not
  // move the one pointed to.
  TTitulo* atual = nullptr;
  // Index 0 is the header and the last line is the trailer, so neither is read as a detail.
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    if (l.Em(8) != '3') continue;
    if (l.Em(14) == 'T') {
      if (atual != nullptr) banco.NormalizarTitulo(ced, *atual);
      atual = &r.Novo(banco.NovoTitulo(ced));
      TTitulo& t = *atual;
      const int codigo = static_cast<int>(l.Numero(16, 17, "CodigoOcorrencia"));
      l.Campo(16, 17, "CodigoOcorrencia", [&] { banco.DefinirOcorrenciaRetorno(r.layout, t, codigo); });
      t.Carteira = l.Texto(p.carteira, p.carteira + dados.tamanhoCarteira - 1);
      // The ranges come from the bank: a nosso número at 46 with a maximum of 20 covers 46-65.
      t.NossoNumero = l.Texto(p.nossoNumero, p.nossoNumero + dados.tamanhoMaximoNossoNum - 1);
      // The título is normalised here as soon as its nosso número is set, and again once it is
      // complete.
      l.Campo(p.nossoNumero, p.nossoNumero + dados.tamanhoMaximoNossoNum - 1, "NossoNumero",
              [&] { banco.NormalizarTitulo(ced, t); });
      const char carac = l.Em(58);
      if (carac < '0' || carac > '9')
        throw EErroRetorno(l.numero, 58, 58, "CaracTitulo", "\"" + l.Texto(58, 58) + "\" não é um número válido");
      static constexpr TCaracTitulo kCarac[] = {tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor};
      // Digits 1 to 5 select by order: '3' gives kCarac[2], tcCaucionada. '0' and '6' to '9' leave
      // what NovoTitulo set.
      if (carac >= '1' && carac <= '5') t.CaracTitulo = kCarac[carac - '1'];
      t.NumeroDocumento = SubTexto(linhas[i], 58, static_cast<size_t>(dados.tamanhoNumeroDocumento));
      const TDateTime vencimento = l.Ddmmaaaa(74, 81, "Vencimento");
      // The date is read first in any case, but an all-zero due date leaves the título's own
      // value.
      if (l.Texto(74, 81) != "00000000") t.Vencimento = vencimento;
      t.ValorDocumento = l.Centavos(82, 96, "ValorDocumento");
      t.SeuNumero = l.Texto(106, 130);
      t.ValorDespesaCobranca = l.Centavos(199, 213, "ValorDespesaCobranca");
      l.Campo(214, 223, "Motivos", [&] { Motivos(banco, r.layout, l, t); });
      continue;
    }
    if (atual == nullptr) continue;  // a segment before any T belongs to no título
    LerCampos<TTitulo>(std::span(kSegmentoU).first(7), l, *atual);
    const TDateTime dataOcorrencia = l.Ddmmaaaa(138, 145, "DataOcorrencia");
    if (l.Texto(138, 145) != "00000000") atual->DataOcorrencia = dataOcorrencia;
    LerCampos<TTitulo>(std::span(kSegmentoU).subspan(7), l, *atual);
  }
  // The last título is normalised here; handing it over is left to TRetornoLido::Concluir.
  if (atual != nullptr) banco.NormalizarTitulo(ced, *atual);
}
