#include "santander.h"

#include "banco.h"
#include "boleto.h"
#include "campos.h"

namespace {

std::string Ultimos(const std::string& t, size_t n) {
  const size_t k = Caracteres(t);
  return k > n ? SubTexto(t, k - n, n) : t;
}

// The short forms 4, 5 and 6 of the carteiras 102, 101 and 201.
// Carteira "005" -> "101".
void NormalizarCarteira(TTitulo& t) {
  int64_t n = 0;
  if (!LerInteiro(Trim(t.Carteira()), n)) return;
  if (n == 4) t.SetCarteira("102");
  else if (n == 5) t.SetCarteira("101");
  else if (n == 6) t.SetCarteira("201");
}

}  // namespace

TBancoSantander::TBancoSantander(TBanco& banco) : TBancoClass(banco) {
  fpNumero = 33;
  fpDigito = 7;
  fpNome = "BANCO SANTANDER";
  fpTamanhoMaximoNossoNum = 12;
  fpTamanhoCarteira = 3;
  fpTamanhoConta = 11;
  fpCodigosMoraAceitos = "123456";
  fpLayoutVersaoArquivo = 40;
  fpLayoutVersaoLote = 30;
  fpDensidadeGravacao = "0";
  fpModuloMultiplicadorFinal = 9;
}

// CNAB 400 weighs the last seven digits, CNAB 240 the whole number; leading
// zeros weigh nothing, so both give the same digit to the numbers this
// system issues. NossoNumero "000000000003" -> "0000003" (CNAB 400).
std::string TBancoSantander::DefineDocumentoDigitoNossoNumero(const TTitulo& t) {
  if (Boleto().LayoutRemessa == c240) return t.NossoNumero();
  return PadLeftText(Ultimos(t.NossoNumero(), 7), 7, '0');
}

// "9", the beneficiary's code (7), the printed nosso número's 13 digits,
// "0" and the modalidade (3).
std::string TBancoSantander::DefineCampoLivreCodigoBarras(const TTitulo& t) {
  const TCedente& c = Cedente();
  std::string livre;
  livre.reserve(25);
  livre += '9';
  livre += PadLeftText(Trim(c.CodigoCedente), 7, '0');
  livre += PadLeftText(DigitsOnly(MontarCampoNossoNumero(t)), 13, '0');
  livre += '0';
  livre += PadLeftText(Trim(c.Modalidade), 3, '0');
  return livre;
}

// The twelve digits, a blank and the check digit; the carteira's short form
// is replaced on the título itself, which the slip, the remittance and the
// ERP then show. The títulos are the list's own objects, never constants.
// NossoNumero "3" -> "000000000003 5".
std::string TBancoSantander::MontarCampoNossoNumero(const TTitulo& t) {
  NormalizarCarteira(const_cast<TTitulo&>(t));
  return PadLeftText(t.NossoNumero(), 12, '0') + " " + CalcularDigitoVerificador(t);
}

// Agência 3327, digit 2, code 1234567 -> "3327-2/1234567".
std::string TBancoSantander::MontarCampoCodigoCedente(const TTitulo&) {
  const TCedente& c = Cedente();
  return c.Agencia() + "-" + c.AgenciaDigito + "/" + c.CodigoCedente;
}
