#include <algorithm>

#include "campos.h"
#include "cedente.h"
#include "erro.h"
#include "leitura.h"
#include "retorno.h"
#include "santander.h"

namespace {

struct TSegmentoSantander {
  TTitulo& t;
  const TBancoSantander& banco;
  int codigo = 0;
};

// Movement codes whose segment T carries motives.
constexpr int kComMotivos[] = {3, 6, 9, 17, 26, 30};

const TCampoLido<TSegmentoSantander> kSegmentoT[] = {
    {55, 69, lerTexto, [](TSegmentoSantander& s, const TLido& v) { s.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {101, 125, lerTexto, [](TSegmentoSantander& s, const TLido& v) { s.t.SeuNumero = v.texto; }, "SeuNumero"},
    {54, 54, lerTexto, [](TSegmentoSantander& s, const TLido& v) { s.t.Carteira = v.texto; }, "Carteira"},
    {70, 77, lerDdmmaaaa, [](TSegmentoSantander& s, const TLido& v) { s.t.Vencimento = v.data; }, "Vencimento"},
    {78, 92, lerCentavos, [](TSegmentoSantander& s, const TLido& v) { s.t.ValorDocumento = v.valor; }, "ValorDocumento"},
    {194, 208, lerCentavos, [](TSegmentoSantander& s, const TLido& v) { s.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
    {144, 183, lerAparado, [](TSegmentoSantander& s, const TLido& v) { s.t.Sacado.NomeSacado = v.texto; }, "NomeSacado"},
    // The code is matched as two digits: " 6" or "+6" is no settlement. A
    // code the segment does not name leaves the título's occurrence as
    // created, and marked unknown.
    {16, 17, lerTexto, [](TSegmentoSantander& s, const TLido& v) {
       const bool digitos = v.texto.size() == 2 && SoDigitos(v.texto);
       s.codigo = digitos ? (v.texto[0] - '0') * 10 + (v.texto[1] - '0') : -1;
       TOcorrencia& o = s.t.OcorrenciaOriginal;
       if (digitos && s.banco.CodOcorrenciaConhecido(c240, s.codigo)) {
         s.banco.DefinirOcorrenciaRetorno(c240, s.t, s.codigo);
       } else {
         o.CodigoDesconhecido = PadRightText(v.texto, 2, ' ');  // a cut line has blanks there
         o.CodigoBanco = o.CodigoDesconhecido;
         o.Descricao = TextoCompartilhado(o.CodigoDesconhecido + "-Ocorrência desconhecida");
       }
     }, "CodigoOcorrencia"},
};

const TCampoLido<TSegmentoSantander> kSegmentoU[] = {
    {18, 32, lerCentavos, [](TSegmentoSantander& s, const TLido& v) { s.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {33, 47, lerCentavos, [](TSegmentoSantander& s, const TLido& v) { s.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {48, 62, lerCentavos, [](TSegmentoSantander& s, const TLido& v) { s.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {63, 77, lerCentavos, [](TSegmentoSantander& s, const TLido& v) { s.t.ValorIOF = v.valor; }, "ValorIOF"},
    {78, 92, lerCentavos, [](TSegmentoSantander& s, const TLido& v) { s.t.ValorPago = v.valor; }, "ValorPago"},
    {93, 107, lerCentavos, [](TSegmentoSantander& s, const TLido& v) { s.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {108, 122, lerCentavos, [](TSegmentoSantander& s, const TLido& v) { s.t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    {123, 137, lerCentavos, [](TSegmentoSantander& s, const TLido& v) { s.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {138, 145, lerDdmmaaaa, [](TSegmentoSantander& s, const TLido& v) { s.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {146, 153, lerDdmmaaaa, [](TSegmentoSantander& s, const TLido& v) { s.t.DataCredito = v.data; }, "DataCredito"},
};

// The payer: "1" is an individual (CPF at 133-143), anything else a
// company (CNPJ at 129-143).
void Sacado(TTitulo& t, const TLinhaRetorno& l) {
  if (l.Texto(128, 128) == "1") {
    t.Sacado.Pessoa = pFisica;
    t.Sacado.CNPJCPF = l.Aparado(133, 143);
  } else {
    t.Sacado.Pessoa = pJuridica;
    t.Sacado.CNPJCPF = l.Aparado(129, 143);
  }
}

// Five two-character motives; one that is not a number above 0 is none.
void Motivos(TSegmentoSantander& s, const TLinhaRetorno& l) {
  if (std::ranges::find(kComMotivos, s.codigo) == std::end(kComMotivos)) return;
  for (int de = 209; de <= 217; de += 2) {
    const int64_t m = l.Inteiro(de, de + 1);
    if (m <= 0) continue;
    s.t.Motivos->MotivoRejeicaoComando.push_back(l.Texto(de, de + 1));
    s.t.Motivos->DescricaoMotivoRejeicaoComando.push_back(TextoCompartilhado(
        s.banco.CodMotivoRejeicaoToDescricao(c240, s.t.OcorrenciaOriginal.Tipo, static_cast<int>(m))));
  }
}

}  // namespace

void TBancoSantander::LerRetorno240(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                                    TRetornoLido& r) const {
  TCedente& ced = r.cedente;
  const TLinhaRetorno h(linhas[0], 1);
  if (h.Inteiro(1, 3, -1) != 33)
    throw EBoleto(opcoes.nomeArquivo + "não é um arquivo de retorno do banco\r\n" + fDados.nome);
  const std::string codigo = h.Texto(53, 61);
  const std::string nome = h.Texto(73, 102);
  const std::string agencia = h.Texto(33, 36);
  const std::string digitoAgencia = h.Texto(37, 37);
  const std::string digitosConta = DigitsOnly(h.Texto(38, 46));
  const std::string digitoConta = h.Texto(47, 47);
  const bool cpf = h.Inteiro(17, 17) == 1;
  const std::string inscricao = cpf ? h.Texto(22, 32) : h.Texto(19, 32);

  // The account is compared by the digits the file carries, whatever width
  // the configured one was given; a file that carries none still has to
  // match.
  ValidarDadosRetorno(opcoes, ced, agencia,
                      digitosConta.empty() ? std::string(static_cast<size_t>(fDados.tamanhoConta), '0') : digitosConta,
                      inscricao, false);
  // The file always states its beneficiary; a registration of the file that
  // is no valid number leaves the beneficiary's own.
  ced.Nome = nome;
  ced.CodigoCedente = codigo;
  ced.TipoInscricao = cpf ? pFisica : pJuridica;
  std::string cnpjCpf = ced.CNPJCPF;
  try {
    cnpjCpf = CNPJCPFFormatado(inscricao, ced.TipoInscricao);
  } catch (const EBoleto&) {
  }
  ced.CNPJCPF.clear();
  ced.Agencia = agencia;
  ced.AgenciaDigito = digitoAgencia;
  ced.Conta = PadLeftText(digitosConta, static_cast<size_t>(fDados.tamanhoConta), '0');
  ced.ContaDigito = digitoConta;
  ced = NormalizarCedente(ced);
  ced.CNPJCPF = cnpjCpf;

  r.dataArquivo = h.Ddmmaaaa(144, 151, "DataArquivo");
  r.numeroArquivo = static_cast<int32_t>(h.Numero(158, 163, "NumeroArquivo"));

  TTitulo* atual = nullptr;
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    const char segmento = l.Em(14);
    if (segmento == 'T') {
      atual = &r.Novo(NovoTitulo(ced));
      TTitulo& t = *atual;
      TSegmentoSantander s{t, *this};
      LerCampos<TSegmentoSantander>(kSegmentoT, l, s);
      // Twelve digits at 41-52; thirteen, the check digit included, when
      // the whole number is asked for: wider than the bank's own, so taken
      // once the título has the bank's widths.
      l.Campo(41, 53, "NossoNumero", [&] {
        t.NossoNumero = l.Texto(41, 52);
        NormalizarTitulo(ced, t);
        if (opcoes.lerNossoNumeroCompleto) t.NossoNumero = PadLeftText(DigitsOnly(l.Texto(41, 53)), 13, '0');
      });
      l.Campo(128, 143, "Sacado", [&] { Sacado(t, l); });
      l.Campo(209, 218, "Motivos", [&] { Motivos(s, l); });
    } else if (segmento == 'U' && atual != nullptr) {
      TSegmentoSantander s{*atual, *this};
      LerCampos<TSegmentoSantander>(kSegmentoU, l, s);
    }
    // A segment Y of kind 03 carries the PIX location and txId of the
    // título before it; Santander's boletos híbridos are not taken yet (the
    // program keeps and prints the code only of the banks that build it).
    // Any other segment is no título's.
  }
}
