/*
 * Works out protest and listing deadlines from either a date or a day count, and the interest kind
 * a título actually charges.
 */
#include "titulo.h"

TPrazoInstrucao Prazo(TDateTime data, int32_t dias, TTipoDiasIntrucao tipo, TDateTime vencimento) {
  TPrazoInstrucao p;
  // A date of 0 means "none" and is not moved to a working day.
  p.data = (tipo == diUteis && !data.Vazia()) ? AddWorkingDays(0, data) : data;
  // Days count only when no date is set; a given date zeroes them, and they are recounted from it
  // below.
  p.dias = p.data.Vazia() ? dias : 0;
  if (vencimento.Vazia()) return p;
  if (p.data.Vazia()) {
    // E.g. no date, 10 days, diCorridos: the date becomes vencimento + 10.
    if (p.dias > 0) p.data = tipo == diUteis ? AddWorkingDays(p.dias, vencimento) : vencimento + p.dias;
  } else {
    p.dias = tipo == diUteis ? CountWorkingDays(p.data, vencimento) : DaysBetween(p.data, vencimento);
  }
  return p;
}

TCodigoJuros CodigoMoraJurosEfetivo(const TTitulo& t) {
  if (!t.CodigoMora.empty() && t.CodigoMoraJuros == cjIsento && t.ValorMoraJuros > Dinheiro()) {
    if (t.CodigoMora == "2" || t.CodigoMora == "B") return cjTaxaMensal;
    if (t.CodigoMora == "1") return cjValorDia;
  }
  return t.CodigoMoraJuros;
}
