#include "hsbc.h"

#include <algorithm>

#include "calcdigito.h"
#include "campos.h"
#include "erro.h"
#include "retorno.h"

namespace {

constexpr std::string_view kCSB = "CSB";
constexpr std::string_view kCNR = "CNR";
constexpr int kTamanhoCSB = 5;

// Digits right-aligned in a zero-filled field. An account may come
// zero-filled to another bank's width ("0000012345"); the filling zeros
// that do not fit go first, where keeping the first characters would keep
// only them. A number still longer keeps its first digits, as every field
// does.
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

int64_t CodigoCedenteNumerico(const TCedente& cedente) {
  const std::string_view codigo = TrimView(cedente.CodigoCedente);
  int64_t n = 0;
  if (!SoDigitos(codigo) || codigo.size() > 18 || !LerInteiro(codigo, n))
    throw EBoleto("Banco HSBC requer que o Código do Cedente seja numérico.");
  return n;
}

TDadosBanco DadosHSBC() {
  TDadosBanco d;
  d.digito = 9;
  d.nome = "HSBC";
  d.numero = 399;
  d.tamanhoMaximoNossoNum = 13;
  d.tamanhoAgencia = 4;
  d.tamanhoConta = 5;
  d.tamanhoCarteira = 3;
  return d;
}

}  // namespace

TBancoHSBC::TBancoHSBC() : TBancoClass(DadosHSBC()) {}

const TBancoHSBC& RegrasHSBC() {
  static const TBancoHSBC regras;
  return regras;
}

// CSB numbers have five digits, the others the bank's thirteen.
int TBancoHSBC::CalcularTamMaximoNossoNumero(const TCedente&, const std::string& carteira, const std::string&) const {
  const std::string_view c = TrimView(carteira);
  if (c.empty()) throw EBoleto("Banco HSBC requer que a carteira seja informada antes do Nosso Número.");
  return c == kCSB ? kTamanhoCSB : fDados.tamanhoMaximoNossoNum;
}

// D1 is the modulo-11 digit of the 13 digits; then the number followed by
// D1 and "4" is added to the beneficiary code and the due date (ddmmyy) as
// numbers, and D2 is the modulo-11 digit of that sum. The sum is written
// exactly, however large.
// 0000000012345, due 15/03/2024, code 1234567: D1 = 5,
// 1234554 + 1234567 + 150324 = 2619445, D2 = 7 -> "547".
std::string TBancoHSBC::CalcularDigitoVerificador(const TCedente& cedente, const TTitulo& t) const {
  const std::string n = PadLeftText(Ultimos(t.NossoNumero, 13), 13, '0');
  TCalcDigito m;
  m.CalculoPadrao();
  m.Documento = n;
  m.Calcular();
  const int d1 = m.DigitoFinal();
  int64_t numero = 0;
  LerInteiro(n, numero);  // normalised, the number holds only digits
  const TDataCivil v = DecodeDate(t.Vencimento);
  const int64_t data = v.dia * 10000 + v.mes * 100 + v.ano % 100;
  const int64_t soma = numero * 100 + d1 * 10 + 4 + CodigoCedenteNumerico(cedente) + data;
  m.CalculoPadrao();
  m.Documento = std::to_string(soma);
  m.Calcular();
  return std::to_string(d1) + "4" + std::to_string(m.DigitoFinal());
}

// CSB: the convênio (its first five characters) and the five digits, with
// a modulo-11 digit of weights 2 to 7; a longer number stands for both.
// Convênio 12345, nosso número 00123 -> "12345001237".
// Any other carteira: the 13 digits, "-" and the CNR check.
std::string TBancoHSBC::MontarCampoNossoNumero(const TCedente& cedente, const TTitulo& t) const {
  if (t.Carteira != kCSB) return t.NossoNumero + "-" + CalcularDigitoVerificador(cedente, t);
  const std::string& numero = t.NossoNumero;
  const std::string base = Caracteres(numero) > kTamanhoCSB
                               ? Ultimos(numero, 10)
                               : PadLeftText(Trim(cedente.Convenio), kTamanhoCSB, '0') + Ultimos(numero, kTamanhoCSB);
  TCalcDigito m;
  m.CalculoPadrao();
  m.MultiplicadorFinal = 7;
  m.Documento = base;
  m.Calcular();
  return Ultimos(base, 10) + std::to_string(m.DigitoFinal());
}

std::string TBancoHSBC::CampoAgencia(const TCedente& c) const { return NoCampo(DigitsOnly(c.Agencia), 4); }

std::string TBancoHSBC::CampoConta(const TCedente& c) const { return NoCampo(DigitsOnly(c.Conta) + c.ContaDigito, 7); }

std::string TBancoHSBC::MontarCampoCodigoCedente(const TCedente& c, const TTitulo& t) const {
  if (t.Carteira == kCSB) return c.Agencia + "-" + c.CodigoCedente;
  return c.CodigoCedente;
}

// CSB: the printed number with its digit, then agency, account and its
// digit. CNR: the beneficiary code, the 13 digits without their check, the
// due date as a julian date; a título whose check cannot be made (no
// numeric beneficiary code) has no slip. Any other carteira has none.
std::string TBancoHSBC::DefineCampoLivreCodigoBarras(const TCedente& c, const TTitulo& t) const {
  const std::string& carteira = t.Carteira;
  if (carteira != kCSB && carteira != kCNR)
    throw EBoleto("Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\"");
  std::string livre;
  livre.reserve(25);
  if (carteira == kCSB) {
    livre = Ultimos(PadLeftText(MontarCampoNossoNumero(c, t), 13, '0'), 11);
    livre += NoCampo(DigitsOnly(c.Agencia), 4);
    livre += NoCampo(DigitsOnly(c.Conta), 5);
    livre += NoCampo(DigitsOnly(c.ContaDigito), 2);
    return livre + "001";
  }
  CodigoCedenteNumerico(c);
  livre = PadLeftText(Trim(c.CodigoCedente), 7, '0');
  livre += PadLeftText(Ultimos(t.NossoNumero, 13), 13, '0');
  livre += DataJuliana(t.Vencimento);
  return livre + "2";
}

// A registered título comes back with its printed number (convênio, five
// digits and check digit) in the number field. It is read as the CSB título
// of its five digits only when they rebuild the same printed number for
// this beneficiary; otherwise it is not one of ours, and taking its five
// digits would post it onto the wrong título.
// The bank sends carteira code "1" for registered collection. Read as the
// bare code it would be held as "001", whose printed number is the CNR form,
// and the título could never be found again by the number printed on its
// slip.
void TBancoHSBC::DefinirCarteiraENossoNumeroRetorno(const TCedente& cedente, TTitulo& t, const std::string& carteira,
                                                    const std::string& nossoNumero) const {
  if (carteira == "1") {
    const std::string_view d = TrimView(nossoNumero);
    if (SoDigitos(d) && d.size() >= 11 && d.substr(0, d.size() - 11).find_first_not_of('0') == std::string_view::npos) {
      const std::string impresso(d.substr(d.size() - 11));
      t.Carteira = kCSB;
      t.NossoNumero = impresso.substr(5, kTamanhoCSB);
      NormalizarTitulo(cedente, t);
      if (MontarCampoNossoNumero(cedente, t) == impresso) return;
    }
  }
  t.Carteira = carteira;
  t.NossoNumero = nossoNumero;
  NormalizarTitulo(cedente, t);
}

void TBancoHSBC::LerRetorno(TLayoutRemessa layout, TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                            TRetornoLido& r) const {
  if (layout == c240) LerRetorno240(linhas, opcoes, r);
  else LerRetorno400(linhas, opcoes, r);
}
