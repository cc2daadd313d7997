#include "titulo.h"

#include "boleto.h"
#include "campos.h"
#include "erro.h"

TTitulo::TTitulo(TBoleto& boleto) : OcorrenciaOriginal(*this), fBoleto(&boleto) {}

void TTitulo::SetNossoNumero(const std::string& v) {
  std::string digitos = DigitsOnly(v);
  TBoleto& b = Boleto();
  int tam = b.Banco.CalcularTamMaximoNossoNumero(fCarteira, digitos, b.Cedente.Convenio);
  if (static_cast<int>(digitos.size()) > tam)
    throw EBoleto("Tamanho Máximo do Nosso Número é: " + std::to_string(tam));
  fNossoNumero = PadLeftText(digitos, static_cast<size_t>(tam < 0 ? 0 : tam), '0');
}

void TTitulo::SetCarteira(const std::string& v) {
  if (v == fCarteira) return;
  std::string novo = v;
  int64_t n = 0;
  if (LerInteiro(Trim(v), n) && n > 0 && n <= INT32_MAX)
    novo = ZeroFillNumber(n, static_cast<size_t>(Boleto().Banco.TamanhoCarteira()));
  fCarteira = novo;
}

void TTitulo::SetValorDocumento(Dinheiro v) { fValorDocumento = v.ArredondarABNT(2); }

void TTitulo::SetVencimento(TDateTime v) {
  if (v == fVencimento) return;
  fVencimento = v;
  Recalcular(fProtesto, fVencimento);
  Recalcular(fNegativacao, fVencimento);
}

void TTitulo::SetCodigoMora(const std::string& v) {
  if (v == fCodigoMora) return;
  // The empty code is never among the accepted ones.
  if (v.empty() || Boleto().Banco.CodigosMoraAceitos().find(v) == std::string::npos)
    throw EBoleto("Código de Mora/Juros informado não é permitido para este banco!");
  fCodigoMora = v;
}

void TTitulo::SetCodigoGeracao(const std::string& v) {
  if (v == fCodigoGeracao) return;
  bool tresDoBanco = Caracteres(v) == 3 && Boleto().Cedente.ResponEmissao == tbBancoEmite;
  if (!tresDoBanco && (v.empty() || Boleto().Banco.CodigosGeracaoAceitos().find(v) == std::string::npos))
    throw EBoleto("Código de Geração Inválido!");
  fCodigoGeracao = v;
}

void TTitulo::Recalcular(TPrazoInstrucao& p, TDateTime vencimento) {
  if (vencimento.Vazia()) return;
  if (p.data.Vazia()) {
    if (p.dias > 0) p.data = p.tipo == diUteis ? AddWorkingDays(p.dias, vencimento) : vencimento + p.dias;
  } else {
    p.dias = p.tipo == diUteis ? CountWorkingDays(p.data, vencimento) : DaysBetween(p.data, vencimento);
  }
}

void TTitulo::SetDataPrazo(TPrazoInstrucao& p, TDateTime v) {
  if (v == p.data) return;
  // A date of 0 means "none" and is not moved to a working day.
  p.data = (p.tipo == diUteis && !v.Vazia()) ? AddWorkingDays(0, v) : v;
  p.dias = 0;
  Recalcular(p, fVencimento);
}

void TTitulo::SetDiasPrazo(TPrazoInstrucao& p, int32_t v) {
  if (v == p.dias) return;
  p.dias = v;
  p.data = TDateTime();
  Recalcular(p, fVencimento);
}

void TTitulo::SetTipoPrazo(TPrazoInstrucao& p, TTipoDiasIntrucao v) {
  if (v == p.tipo) return;
  p.tipo = v;
  if (p.dias > 0) p.data = TDateTime();
  Recalcular(p, fVencimento);
}

void TTitulo::SetDataProtesto(TDateTime v) { SetDataPrazo(fProtesto, v); }
void TTitulo::SetDiasDeProtesto(int32_t v) { SetDiasPrazo(fProtesto, v); }
void TTitulo::SetTipoDiasProtesto(TTipoDiasIntrucao v) { SetTipoPrazo(fProtesto, v); }
void TTitulo::SetDataNegativacao(TDateTime v) { SetDataPrazo(fNegativacao, v); }
void TTitulo::SetDiasDeNegativacao(int32_t v) { SetDiasPrazo(fNegativacao, v); }
void TTitulo::SetTipoDiasNegativacao(TTipoDiasIntrucao v) { SetTipoPrazo(fNegativacao, v); }

bool TTitulo::LayoutCarne() const {
  return Boleto().BoletoImpressao() != nullptr && Boleto().BoletoImpressao()->LayOut == lCarne;
}

void TTitulo::SetParcela(int32_t v) {
  if (LayoutCarne() && v > fTotalParcelas)
    throw EBoleto("Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê");
  fParcela = v;
}

void TTitulo::SetTotalParcelas(int32_t v) {
  if (LayoutCarne() && v < fParcela)
    throw EBoleto("Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê");
  fTotalParcelas = v;
}
