#include "codigo_barras.h"

#include <cstring>

#include "calcdigito.h"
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
std::string DefineFatorVencimento(TDateTime vencimento) {
  if (vencimento.Vazia()) return "0000";
  static const int32_t kBase = EncodeDate(2000, 7, 3).dia;
  const int n = vencimento.dia - kBase;
  if (n < -999) return "0000";
  int f = n % 9000 + 1000;
  if (f < 0) f = 0;
  return ZeroFillNumber(f, 4);
}

// FEBRABAN modulo 11 over the 43 other digits; remainders 0, 1 and 10 give 1,
// so the digit is never 0.
std::string DefineDigitoGeralCodigoBarras(const std::string& codigo43) {
  TCalcDigito m;
  m.CalculoPadrao();
  m.Documento = codigo43;
  m.Calcular();
  int d = m.DigitoFinal();
  return (d == 0 || d >= 10) ? "1" : std::to_string(d);
}

std::string MontarCodigoBarras(const TBancoClass& banco, const TCedente& cedente, const TTitulo& t) {
  const std::string campoLivre = banco.DefineCampoLivreCodigoBarras(cedente, t);
  std::string corpo;
  corpo.reserve(44);  // room for the general digit, inserted in place
  corpo += ZeroFillNumber(banco.Numero(), 3);
  corpo += '9';
  corpo += DefineFatorVencimento(t.Vencimento);
  corpo += ZeroFillNumberCampo(t.ValorDocumento.Centavos(), 10, "Valor do Documento");
  corpo += campoLivre;
  corpo.insert(4, DefineDigitoGeralCodigoBarras(corpo));
  ValidarCodigoBarras(corpo);
  return corpo;
}

// Weights 2, 1, 2, 1... from the right, products folded to one digit,
// modulo 10. A barcode is ASCII digits, so positions are taken as bytes; a
// short code yields short fields, as the rule has it.
std::string MontarLinhaDigitavel(const std::string& cb) {
  TCalcDigito m;
  m.FormulaDigito = frModulo10;
  m.MultiplicadorInicial = 1;
  m.MultiplicadorFinal = 2;
  m.MultiplicadorAtual = 2;
  const std::string_view v(cb);
  auto pos = [&](size_t de, size_t ate) { return de > v.size() ? std::string_view() : v.substr(de - 1, ate - de + 1); };
  char linha[64];
  size_t n = 0;
  auto poe = [&](std::string_view s) {
    std::memcpy(linha + n, s.data(), s.size());
    n += s.size();
  };
  auto campo = [&](size_t corte) {
    const std::string_view doc = m.Documento;
    m.Calcular();
    poe(doc.substr(0, 5));
    linha[n++] = '.';
    if (doc.size() > 5) poe(doc.substr(5, corte));
    linha[n++] = static_cast<char>('0' + m.DigitoFinal());
    linha[n++] = ' ';
  };
  m.Documento.assign(pos(1, 3)).append("9").append(pos(20, 24));
  campo(4);
  m.Documento.assign(pos(25, 34));
  campo(5);
  m.Documento.assign(pos(35, 44));
  campo(5);
  poe(pos(5, 5));
  linha[n++] = ' ';
  poe(pos(6, 19));
  return std::string(linha, n);
}
