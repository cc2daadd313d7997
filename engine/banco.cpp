/*
 * Holds the parts of TBanco that do more than forward: replacing the rule object when the
 * collection kind changes, caching the where-to-pay line, and a digits-only typeable line.
 */
#include "banco.h"

#include "boleto.h"
#include "campos.h"

TBanco::TBanco(TBoleto& boleto) : fBoleto(&boleto), fBancoClass(std::make_unique<TBancoClass>(*this)) {}

void TBanco::SetTipoCobranca(TTipoCobranca v) {
  if (v == fTipoCobranca) return;
  // A where-to-pay line the user set survives; the old bank's default does not.
  if (fLocalPagamento == fBancoClass->GetLocalPagamento()) fLocalPagamento.clear();
  // Built before the swap, so if CriarBancoClass throws, the old rules and kind remain.
  auto novo = CriarBancoClass(v, *this);
  fBancoClass = std::move(novo);
  fTipoCobranca = v;
}

std::string TBanco::LocalPagamento() {
  if (fLocalPagamento.empty()) fLocalPagamento = fBancoClass->GetLocalPagamento();
  return fLocalPagamento;
}

void TBanco::SetLocalPagamento(const std::string& v) {
  size_t fim = v.size();
  while (fim > 0 && static_cast<unsigned char>(v[fim - 1]) <= ' ') --fim;
  fLocalPagamento = v.substr(0, fim);
}

std::string TBanco::ConverterCodigoBarrasITF25ParaLinhaDigitavel(const std::string& codigoBarras) {
  return DigitsOnly(fBancoClass->MontarLinhaDigitavel(codigoBarras, nullptr));
}
