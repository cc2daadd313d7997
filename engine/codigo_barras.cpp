#include "codigo_barras.h"

#include "banco.h"
#include "bancoclass.h"
#include "boleto.h"
#include "campo_numerico.h"
#include "campos.h"
#include "erro.h"

void ValidarCodigoBarras(const std::string& codigo) {
  if (codigo.size() != 44 || !SoDigitos(codigo))
    throw EBoleto("Código de barras inválido (deve ter 44 dígitos numéricos): \"" + codigo + "\"");
}

// 3 July 2000 is factor 1000; the factor wraps from 9999 back to 1000 every
// 9000 days (22 February 2025 starts the second cycle). Dates before
// 8 October 1997 have no factor.
std::string TBancoClass::DefineFatorVencimento(TDateTime vencimento) {
  if (vencimento.Vazia()) return "0000";
  const int n = vencimento.dia - EncodeDate(2000, 7, 3).dia;
  if (n < -999) return "0000";
  int f = n % 9000 + 1000;
  if (f < 0) f = 0;
  return ZeroFillNumber(f, 4);
}

// FEBRABAN modulo 11 over the 43 other digits; remainders 0, 1 and 10 give 1,
// so the digit is never 0.
std::string TBancoClass::DefineDigitoGeralCodigoBarras(const std::string& codigo43) {
  fpModulo.CalculoPadrao();
  fpModulo.Documento = codigo43;
  fpModulo.Calcular();
  int d = fpModulo.DigitoFinal();
  return (d == 0 || d >= 10) ? "1" : std::to_string(d);
}

std::string TBancoClass::MontarCodigoBarras(const TTitulo& t) {
  return MontarCodigoBarrasComCampoLivre(t, DefineCampoLivreCodigoBarras(t));
}

std::string TBancoClass::MontarCodigoBarrasComCampoLivre(const TTitulo& t, const std::string& campoLivre) {
  std::string corpo = ZeroFillNumber(fpNumero, 3) + "9" + DefineFatorVencimento(t.Vencimento()) +
                      ZeroFillNumberCampo(t.ValorDocumento().Centavos(), 10, "Valor do Documento") + campoLivre;
  std::string codigo = corpo.substr(0, 4) + DefineDigitoGeralCodigoBarras(corpo) + corpo.substr(4);
  ValidarCodigoBarras(codigo);
  return codigo;
}

// Weights 2, 1, 2, 1... from the right, products folded to one digit, modulo 10.
std::string TBancoClass::MontarLinhaDigitavel(const std::string& cb, const TTitulo*) {
  fpModulo.FormulaDigito = frModulo10;
  fpModulo.MultiplicadorInicial = 1;
  fpModulo.MultiplicadorFinal = 2;
  fpModulo.MultiplicadorAtual = 2;
  auto campo = [&](const std::string& doc, size_t corte) {
    fpModulo.Documento = doc;
    fpModulo.Calcular();
    return SubTexto(doc, 0, 5) + "." + SubTexto(doc, 5, corte) + std::to_string(fpModulo.DigitoFinal());
  };
  std::string c1 = campo(Posicoes(cb, 1, 3) + "9" + Posicoes(cb, 20, 24), 4);
  std::string c2 = campo(Posicoes(cb, 25, 34), 5);
  std::string c3 = campo(Posicoes(cb, 35, 44), 5);
  return c1 + " " + c2 + " " + c3 + " " + Posicoes(cb, 5, 5) + " " + Posicoes(cb, 6, 19);
}
