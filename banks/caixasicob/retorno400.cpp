#include "caixasicob.h"

#include "banco.h"
#include "boleto.h"
#include "campos.h"
#include "erro.h"
#include "leitura.h"

namespace {

// What the detail fields are written into.
struct TDetalheSicob {
  TTitulo& t;
  TCaixaEconomicaSICOB& banco;
  const TLinhaRetorno& linha;
  int codigo = 0;
};

// The carteira decides the nosso número's size, so it is set first and the
// size follows it.
void Carteira(TDetalheSicob& d, const TLido& v) {
  d.t.SetCarteira(v.texto);
  TBanco& selecao = d.banco.Banco();
  selecao.SetTamanhoMaximoNossoNum(
      d.banco.CalcularTamMaximoNossoNumero(d.t.Carteira(), "", selecao.Boleto().Cedente.Convenio));
}

// Only the answers to commands (codes 2 to 10) carry a motive, and it must
// be a number.
void Motivo(TDetalheSicob& d) {
  if (d.codigo < 2 || d.codigo > 10) return;
  const TLinhaRetorno& l = d.linha;
  const std::string motivo = l.Texto(87, 88);
  int64_t numero = 0;
  if (!LerInteiro(Trim(motivo), numero))
    throw EErroRetorno(l.numero, 87, 88, "Motivo", "\"" + motivo + "\" não é um número válido");
  d.t.MotivoRejeicaoComando.push_back(motivo);
  d.t.DescricaoMotivoRejeicaoComando.push_back(
      d.banco.CodMotivoRejeicaoToDescricao(d.t.OcorrenciaOriginal.Tipo, static_cast<int>(numero)));
}

const TCampoLido<TDetalheSicob> kAntesDoMotivo[] = {
    {107, 108, lerTexto, Carteira, "Carteira"},
    {39, 63, lerTexto, [](TDetalheSicob& d, const TLido& v) { d.t.SeuNumero = v.texto; }, "SeuNumero"},
    {117, 126, lerTexto, [](TDetalheSicob& d, const TLido& v) { d.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {109, 110, lerInteiro, [](TDetalheSicob& d, const TLido& v) {
       d.codigo = static_cast<int>(v.inteiro);
       d.banco.DefinirOcorrenciaRetorno(d.t, d.codigo);
     }, "CodigoOcorrencia"},
};

// The nosso número is the ten positions 63-72, the number our remittance
// sent there (the prefix and nine digits); 73 holds its check digit, which
// the ten-digit maximum would refuse if read with it.
const TCampoLido<TDetalheSicob> kDepoisDoMotivo[] = {
    {111, 116, lerDdmmaa, [](TDetalheSicob& d, const TLido& v) { d.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {147, 152, lerDdmmaa, [](TDetalheSicob& d, const TLido& v) { d.t.SetVencimento(v.data); }, "Vencimento"},
    {153, 165, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.SetValorDocumento(v.valor); }, "ValorDocumento"},
    {215, 227, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorIOF = v.valor; }, "ValorIOF"},
    {228, 240, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {241, 253, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {254, 266, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {267, 279, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {280, 292, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {63, 72, lerTexto, [](TDetalheSicob& d, const TLido& v) { d.t.SetNossoNumero(v.texto); }, "NossoNumero"},
    {107, 108, lerTexto, [](TDetalheSicob& d, const TLido& v) { d.t.SetCarteira(v.texto); }, "Carteira"},
    {182, 188, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
    {189, 201, lerCentavos, [](TDetalheSicob& d, const TLido& v) { d.t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    // Credited only when the credit date at 176-181 says so.
    {294, 299, lerDdmmaa, [](TDetalheSicob& d, const TLido& v) {
       d.linha.Ddmmaa(176, 181, "DataCredito");
       if (d.linha.Inteiro(176, 181) != 0) d.t.DataCredito = v.data;
     }, "DataCredito"},
};

}  // namespace

void TCaixaEconomicaSICOB::LerRetorno400(const std::vector<std::string>& linhas) {
  TBoleto& b = Boleto();
  TCedente& ced = b.Cedente;
  // Reading ends with the size back at 10, also on a refusal.
  struct TRestaurar {
    TCaixaEconomicaSICOB& banco;
    ~TRestaurar() { banco.fpTamanhoMaximoNossoNum = 10; }
  } restaurar{*this};
  const TLinhaRetorno h(linhas.at(0), 1);
  if (h.Inteiro(77, 79, -1) != fpNumero) throw EBoleto(b.NomeArqRetorno + "não é um arquivo de retorno do " + fpNome);
  const std::string nome = h.Aparado(47, 76);
  const std::string agencia = h.Aparado(27, 30), digitoAgencia = h.Texto(31, 31);
  const std::string conta = h.Aparado(32, 39), digitoConta = h.Texto(40, 40);
  const std::string codigo = h.Texto(150, 156);
  b.NumeroArquivo = static_cast<int32_t>(h.Numero(101, 107, "NumeroArquivo"));
  b.DataArquivo = h.Ddmmaa(95, 100, "DataArquivo");
  ValidarDadosRetorno(agencia, conta, "", false);
  // The file names the beneficiary, whether asked to or not.
  ced.Nome = nome;
  ced.SetAgencia(agencia);
  ced.AgenciaDigito = digitoAgencia;
  ced.SetConta(conta);
  ced.ContaDigito = digitoConta;
  ced.CodigoCedente = codigo;

  b.ListadeBoletos.Clear();
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    if (!l.Comeca('1') && !l.Comeca('7')) continue;
    TDetalheSicob d{b.CriarTituloNaLista(), *this, l};
    LerCampos<TDetalheSicob>(kAntesDoMotivo, l, d);
    Motivo(d);
    LerCampos<TDetalheSicob>(kDepoisDoMotivo, l, d);
  }
}
