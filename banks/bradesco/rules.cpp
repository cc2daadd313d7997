#include "bradesco.h"

#include "calcdigito.h"
#include "campos.h"
#include "retorno.h"
#include "retorno240_padrao.h"

namespace {

TDadosBanco DadosBradesco() {
  TDadosBanco d;
  d.numero = 237;
  d.digito = 2;
  d.nome = "BRADESCO";
  d.tamanhoMaximoNossoNum = 11;
  d.tamanhoAgencia = 4;
  d.tamanhoConta = 7;
  d.tamanhoCarteira = 2;
  d.layoutVersaoArquivo = 84;
  d.layoutVersaoLote = 42;
  d.densidadeGravacao = "06250";
  d.codParametroMovimento = "MX";
  d.codigosMoraAceitos = "123";
  return d;
}

}  // namespace

TBancoBradesco::TBancoBradesco() : TBancoClass(DadosBradesco()) {}

const TBancoBradesco& RegrasBradesco() {
  static const TBancoBradesco regras;
  return regras;
}

// Modulo 11 over carteira and nosso número, weights 2 to 7 from the right;
// a remainder of 1 has no digit of its own and prints "P", a remainder of 0
// prints "0".
// Carteira "09", NossoNumero "00000000002" -> sum 67, remainder 1 -> "P".
std::string TBancoBradesco::CalcularDigitoVerificador(const TCedente&, const TTitulo& t) const {
  TCalcDigito m;
  m.CalculoPadrao();
  m.MultiplicadorFinal = 7;
  m.Documento = t.Carteira + t.NossoNumero;
  m.Calcular();
  if (m.ModuloFinal() == 1) return "P";
  return std::to_string(m.DigitoFinal());
}

// Agência, carteira, nosso número, conta and a final zero. Whatever is not
// made of digits, or leaves the field at another width, is refused by the
// barcode assembly rather than printed.
std::string TBancoBradesco::DefineCampoLivreCodigoBarras(const TCedente& ced, const TTitulo& t) const {
  std::string livre;
  livre.reserve(25);
  // The agência's digits, zero-filled to four (a longer one keeps its first
  // four).
  const size_t tamAgencia = static_cast<size_t>(fDados.tamanhoAgencia);
  const std::string agencia = DigitsOnly(ced.Agencia);
  if (agencia.size() < tamAgencia) livre.append(tamAgencia - agencia.size(), '0');
  livre.append(agencia, 0, tamAgencia);
  livre.append(t.Carteira).append(t.NossoNumero);
  // The conta's last seven characters, zero-filled to seven.
  const std::string& conta = ced.Conta;
  const size_t n = Caracteres(conta);
  if (n < 7) livre.append(7 - n, '0').append(conta);
  else if (n == conta.size()) livre.append(conta, n - 7, 7);
  else livre.append(SubTexto(conta, n - 7, 7));
  livre += '0';
  return livre;
}

// A título the bank numbers goes with eleven zeros and digit 0, unless it
// already carries a number of its own.
void TBancoBradesco::DefineNossoNumeroEDigitoRemessa(const TCedente& cedente, const TTitulo& t,
                                                     std::string& nossoNumero, std::string& digito) const {
  nossoNumero = "0";
  digito = "0";
  const std::string& nn = t.NossoNumero;
  if (cedente.ResponEmissao == tbBancoEmite) {
    const std::string zeros = PadLeftText("0", static_cast<size_t>(fDados.tamanhoMaximoNossoNum), '0');
    if (!nn.empty() && nn != zeros) {
      nossoNumero = nn;
      digito = CalcularDigitoVerificador(cedente, t);
    } else {
      const int tam = CalcularTamMaximoNossoNumero(cedente, t.Carteira, nn);
      nossoNumero = std::string(static_cast<size_t>(tam < 0 ? 0 : tam), '0');
    }
    return;
  }
  nossoNumero = nn;
  digito = nn.empty() ? "0" : CalcularDigitoVerificador(cedente, t);
}

// "09/00000000002-P".
std::string TBancoBradesco::MontarCampoNossoNumero(const TCedente& cedente, const TTitulo& t) const {
  const std::string digito = CalcularDigitoVerificador(cedente, t);
  std::string campo;
  campo.reserve(t.Carteira.size() + t.NossoNumero.size() + 3);
  return campo.append(t.Carteira).append("/").append(t.NossoNumero).append("-").append(digito);
}

// CNAB 240 files keep the FEBRABAN layout, the carteira at 39-40 and the
// nosso número at 46-56 of segment T.
void TBancoBradesco::LerRetorno(TLayoutRemessa layout, TLinhasRetorno linhas,
                                const TOpcoesLeitura& opcoes, TRetornoLido& r) const {
  if (layout == c240) LerRetorno240Padrao(*this, TPosicoesRetorno240{39, 46}, linhas, opcoes, r);
  else LerRetorno400(linhas, opcoes, r);
}
