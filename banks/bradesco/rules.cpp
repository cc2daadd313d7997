#include "bradesco.h"

#include "banco.h"
#include "boleto.h"
#include "campos.h"

TBancoBradesco::TBancoBradesco(TBanco& banco) : TBancoClass(banco) {
  fpNumero = 237;
  fpDigito = 2;
  fpNome = "BRADESCO";
  fpTamanhoMaximoNossoNum = 11;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 7;
  fpTamanhoCarteira = 2;
  fpLayoutVersaoArquivo = 84;
  fpLayoutVersaoLote = 42;
  fpDensidadeGravacao = "06250";
  // Weights 2 to 7 from the right: the calculator keeps its first weight.
  fpModuloMultiplicadorInicial = 0;
  fpModuloMultiplicadorFinal = 7;
  fpCodParametroMovimento = "MX";
  fpCodigosMoraAceitos = "123";
}

// The base weighs carteira and nosso número; a remainder of 1 has no digit
// of its own and prints "P", a remainder of 0 prints "0".
// Carteira "09", NossoNumero "00000000002" -> sum 67, remainder 1 -> "P".
std::string TBancoBradesco::DefineDigitoVerificadorFinal() {
  if (fpModulo.ModuloFinal() == 1) return "P";
  return std::to_string(fpModulo.DigitoFinal());
}

// Agência, carteira, nosso número, conta and a final zero. Whatever is not
// made of digits, or leaves the field at another width, is refused by the
// barcode assembly rather than printed.
std::string TBancoBradesco::DefineCampoLivreCodigoBarras(const TTitulo& t) {
  const TCedente& ced = Cedente();
  std::string livre;
  livre.reserve(25);
  // The agência's digits, zero-filled to four (a longer one keeps its first
  // four).
  const size_t tamAgencia = static_cast<size_t>(fpTamanhoAgencia);
  const std::string agencia = DigitsOnly(ced.Agencia());
  if (agencia.size() < tamAgencia) livre.append(tamAgencia - agencia.size(), '0');
  livre.append(agencia, 0, tamAgencia);
  livre.append(t.Carteira()).append(t.NossoNumero());
  // The conta's last seven characters, zero-filled to seven.
  const std::string& conta = ced.Conta();
  const size_t n = Caracteres(conta);
  if (n < 7) livre.append(7 - n, '0').append(conta);
  else if (n == conta.size()) livre.append(conta, n - 7, 7);
  else livre.append(SubTexto(conta, n - 7, 7));
  livre += '0';
  return livre;
}

// A título the bank numbers goes with eleven zeros and digit 0, unless it
// already carries a number of its own.
void TBancoBradesco::DefineNossoNumeroEDigitoRemessa(const TTitulo& t, std::string& nossoNumero,
                                                     std::string& digito) {
  nossoNumero = "0";
  digito = "0";
  const std::string& nn = t.NossoNumero();
  if (Cedente().ResponEmissao == tbBancoEmite) {
    const std::string zeros = PadLeftText("0", static_cast<size_t>(fpTamanhoMaximoNossoNum), '0');
    if (!nn.empty() && nn != zeros) {
      nossoNumero = nn;
      digito = CalcularDigitoVerificador(t);
    } else {
      const int tam = CalcularTamMaximoNossoNumero(t.Carteira(), nn, "");
      nossoNumero = std::string(static_cast<size_t>(tam < 0 ? 0 : tam), '0');
    }
    return;
  }
  nossoNumero = nn;
  digito = nn.empty() ? "0" : CalcularDigitoVerificador(t);
}

// "09/00000000002-P".
std::string TBancoBradesco::MontarCampoNossoNumero(const TTitulo& t) {
  const std::string digito = CalcularDigitoVerificador(t);
  std::string campo;
  campo.reserve(t.Carteira().size() + t.NossoNumero().size() + 3);
  return campo.append(t.Carteira()).append("/").append(t.NossoNumero()).append("-").append(digito);
}
