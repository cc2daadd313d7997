#pragma once
#include <functional>
#include <stdexcept>
#include <ostream>
#include <string>

#include "boleto_impressao.h"
#include "datas.h"
#include "dinheiro.h"
#include "erro.h"

// Shared by the engine tests: exact money and dates from text, readable
// failure output, and a print back end that only counts what it is asked.

inline Dinheiro D(const char* texto) {
  auto v = Dinheiro::LerDecimal(texto);
  if (!v) throw std::invalid_argument(std::string("valor de teste inválido: ") + texto);
  return *v;
}

inline TDateTime Data(int ano, int mes, int dia) { return EncodeDate(ano, mes, dia); }

// The operator sees the message, so it is compared whole.
inline std::string MensagemDe(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const EBoleto& e) {
    return e.what();
  }
  return "(nenhum erro)";
}

inline void PrintTo(const Dinheiro& v, std::ostream* os) { *os << v.Texto(); }
inline void PrintTo(const TDateTime& d, std::ostream* os) {
  *os << (d.Vazia() ? std::string("(sem data)") : FormatDateTime("dd/mm/yyyy", d));
  if (d.ms != 0) *os << " +" << d.ms << "ms";
}

class TImpressaoFalsa : public TBoletoImpressaoClass {
 public:
  TImpressaoFalsa() : TBoletoImpressaoClass("programa") {}
  int impressoes = 0, pdfs = 0, htmls = 0;
  void Imprimir() override { ++impressoes; }
  std::string GerarPDF() override {
    ++pdfs;
    return "boletos.pdf";
  }
  void GerarHTML() override { ++htmls; }
};
