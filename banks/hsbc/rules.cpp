#include "hsbc.h"

#include <algorithm>

#include "banco.h"
#include "boleto.h"
#include "campos.h"
#include "erro.h"

namespace {

constexpr std::string_view kCSB = "CSB";
constexpr std::string_view kCNR = "CNR";
constexpr int kTamanhoCSB = 5;

std::string Ultimos(std::string_view t, size_t n) {
  const size_t k = Caracteres(t);
  return k > n ? SubTexto(t, k - n, n) : std::string(t);
}

// Digits right-aligned in a zero-filled field. The program sets the account
// before it chooses the bank, so it is held zero-filled to another bank's
// width ("0000012345"); the filling zeros that do not fit go first, where
// keeping the first characters would keep only them. A number still longer
// keeps its first digits, as every field does.
std::string NoCampo(std::string digitos, size_t largura) {
  const size_t zeros = std::min(digitos.find_first_not_of('0'), digitos.size());
  const size_t excesso = digitos.size() > largura ? digitos.size() - largura : 0;
  digitos.erase(0, std::min(zeros, excesso));
  return PadLeftText(digitos, largura, '0');
}

// Day of the year and the last digit of the year; no due date, "0000".
// 15 March 2024 -> "0754".
std::string DataJuliana(TDateTime vencimento) {
  if (vencimento.dia == 0) return "0000";
  const TDataCivil c = DecodeDate(vencimento);
  const int dia = vencimento.dia - EncodeDate(c.ano, 1, 1).dia + 1;
  return ZeroFillNumber(dia, 3) + std::to_string(c.ano % 10);
}

}  // namespace

TBancoHSBC::TBancoHSBC(TBanco& banco) : TBancoClass(banco) {
  fpDigito = 9;
  fpNome = "HSBC";
  fpNumero = 399;
  fpTamanhoMaximoNossoNum = 13;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 5;
  fpTamanhoCarteira = 3;
}

// CSB numbers have five digits. The stored width stays the CNR one: a CSB
// título must not narrow the numbers of later CNR títulos or of a return.
int TBancoHSBC::CalcularTamMaximoNossoNumero(const std::string& carteira, const std::string&, const std::string&) {
  const std::string_view c = TrimView(carteira);
  if (c.empty()) throw EBoleto("Banco HSBC requer que a carteira seja informada antes do Nosso Número.");
  return c == kCSB ? kTamanhoCSB : fpTamanhoMaximoNossoNum;
}

int64_t TBancoHSBC::CodigoCedenteNumerico() {
  const std::string_view codigo = TrimView(Cedente().CodigoCedente);
  int64_t n = 0;
  if (!SoDigitos(codigo) || codigo.size() > 18 || !LerInteiro(codigo, n))
    throw EBoleto("Banco HSBC requer que o Código do Cedente seja numérico.");
  return n;
}

// D1 is the modulo-11 digit of the 13 digits; then the number followed by
// D1 and "4" is added to the beneficiary code and the due date (ddmmyy) as
// numbers, and D2 is the modulo-11 digit of that sum. The sum is written
// exactly, however large.
// 0000000012345, due 15/03/2024, code 1234567: D1 = 5,
// 1234554 + 1234567 + 150324 = 2619445, D2 = 7 -> "547".
std::string TBancoHSBC::CalcularDigitoVerificador(const TTitulo& t) {
  const std::string n = PadLeftText(Ultimos(t.NossoNumero(), 13), 13, '0');
  fpModulo.CalculoPadrao();
  fpModulo.Documento = n;
  fpModulo.Calcular();
  const int d1 = fpModulo.DigitoFinal();
  int64_t numero = 0;
  LerInteiro(n, numero);  // the setter keeps only digits
  const TDataCivil v = DecodeDate(t.Vencimento());
  const int64_t data = v.dia * 10000 + v.mes * 100 + v.ano % 100;
  const int64_t soma = numero * 100 + d1 * 10 + 4 + CodigoCedenteNumerico() + data;
  fpModulo.CalculoPadrao();
  fpModulo.Documento = std::to_string(soma);
  fpModulo.Calcular();
  return std::to_string(d1) + "4" + std::to_string(fpModulo.DigitoFinal());
}

// CSB: the convênio (its first five characters) and the five digits, with
// a modulo-11 digit of weights 2 to 7; a longer number stands for both.
// Convênio 12345, nosso número 00123 -> "12345001237".
// Any other carteira: the 13 digits, "-" and the CNR check.
std::string TBancoHSBC::MontarCampoNossoNumero(const TTitulo& t) {
  if (t.Carteira() != kCSB) return t.NossoNumero() + "-" + CalcularDigitoVerificador(t);
  const std::string& numero = t.NossoNumero();
  const std::string base = Caracteres(numero) > kTamanhoCSB
                               ? Ultimos(numero, 10)
                               : PadLeftText(Trim(Cedente().Convenio), kTamanhoCSB, '0') + Ultimos(numero, kTamanhoCSB);
  fpModulo.CalculoPadrao();
  fpModulo.MultiplicadorFinal = 7;
  fpModulo.Documento = base;
  fpModulo.Calcular();
  return Ultimos(base, 10) + std::to_string(fpModulo.DigitoFinal());
}

std::string TBancoHSBC::CampoAgencia() { return NoCampo(DigitsOnly(Cedente().Agencia()), 4); }

std::string TBancoHSBC::CampoConta() { return NoCampo(DigitsOnly(Cedente().Conta()) + Cedente().ContaDigito, 7); }

std::string TBancoHSBC::MontarCampoCodigoCedente(const TTitulo& t) {
  if (t.Carteira() == kCSB) return Cedente().Agencia() + "-" + Cedente().CodigoCedente;
  return Cedente().CodigoCedente;
}

// The printed number with its digit, then agency, account and its digit.
std::string TBancoHSBC::CampoLivreCSB(const TTitulo&, const std::string& campoNossoNumero) {
  const TCedente& c = Cedente();
  std::string livre = Ultimos(PadLeftText(campoNossoNumero, 13, '0'), 11);
  livre += NoCampo(DigitsOnly(c.Agencia()), 4);
  livre += NoCampo(DigitsOnly(c.Conta()), 5);
  livre += NoCampo(DigitsOnly(c.ContaDigito), 2);
  return livre + "001";
}

// The beneficiary code, the 13 digits without their check, the due date
// as a julian date.
std::string TBancoHSBC::CampoLivreCNR(const TTitulo& t) {
  std::string livre = PadLeftText(Trim(Cedente().CodigoCedente), 7, '0');
  livre += PadLeftText(Ultimos(t.NossoNumero(), 13), 13, '0');
  livre += DataJuliana(t.Vencimento());
  return livre + "2";
}

std::string TBancoHSBC::MontarCodigoBarras(const TTitulo& t) {
  const std::string& carteira = t.Carteira();
  if (carteira != kCSB && carteira != kCNR)
    throw EBoleto("Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"");
  if (carteira == kCSB) return MontarCodigoBarrasComCampoLivre(t, CampoLivreCSB(t, MontarCampoNossoNumero(t)));
  // The CNR free field carries the number without its check, but a título
  // whose check cannot be made (no numeric beneficiary code) has no slip.
  CodigoCedenteNumerico();
  return MontarCodigoBarrasComCampoLivre(t, CampoLivreCNR(t));
}

// A registered título comes back with its printed number (convênio, five
// digits and check digit) in the number field. It is read as the CSB título
// of its five digits only when they rebuild the same printed number for
// this beneficiary; otherwise it is not one of ours, and taking its five
// digits would post it onto the wrong título.
bool TBancoHSBC::LerTituloCSB(TTitulo& t, std::string_view campo) {
  const std::string_view d = TrimView(campo);
  if (!SoDigitos(d) || d.size() < 11 || d.substr(0, d.size() - 11).find_first_not_of('0') != std::string_view::npos)
    return false;
  const std::string impresso(d.substr(d.size() - 11));
  t.SetCarteira(std::string(kCSB));
  t.SetNossoNumero(impresso.substr(5, kTamanhoCSB));
  return MontarCampoNossoNumero(t) == impresso;
}

// The bank sends carteira code "1" for registered collection. Read as the
// bare code it would be held as "001", whose printed number is the CNR form,
// and the título could never be found again by the number printed on its
// slip.
void TBancoHSBC::DefinirCarteiraENossoNumeroRetorno(TTitulo& t, const std::string& carteira,
                                                    const std::string& nossoNumero) {
  if (carteira == "1" && LerTituloCSB(t, nossoNumero)) return;
  t.SetCarteira(carteira);
  t.SetNossoNumero(nossoNumero);
}
