/*
 * Builds the default instruction lines printed on a boleto from a título's protest, negativation,
 * rebate, discount, interest, fine and payment-limit fields. AdicionarMensagensPadroes appends
 * these lines to the caller's list in that fixed order, and does nothing when
 * ImprimirMensagemPadrao is off. Amounts are formatted Brazilian style through FormatMoneyBr.
 * Percentage discounts are first turned into money on the document value.
 */
#include <algorithm>

#include "boleto.h"
#include "numeros.h"

namespace {

// Prefix R$, thousands grouped by dots, and two decimals after a comma.
constexpr const char* kMoeda = "R$ #,##0.00";

std::string Data(TDateTime d) { return FormatDateTime("dd/mm/yyyy", d); }

std::string Dias(int n, const char* singular, const char* plural) {
  return std::to_string(n) + " " + (n == 1 ? singular : plural);
}

// Only a date after the due date asks for anything: a count of 0 days (the
// date on the due date itself) means no protest, and no line.
bool DepoisDoVencimento(TDateTime data, TDateTime vencimento) {
  return !data.Vazia() && !vencimento.Vazia() && data > vencimento;
}

std::string LinhaPrazo(const char* verbo, TDateTime data, int32_t dias, TTipoDiasIntrucao tipo,
                       TDateTime vencimento) {
  // Business-day terms print the stored count, at least 1; calendar-day terms ignore the count and
  // derive the days from the two dates.
  if (tipo == diUteis)
    return std::string(verbo) + " no " + std::to_string(std::max(dias, 1)) + "º dia útil após o vencimento";
  return std::string(verbo) + " em " + Dias(DaysBetween(data, vencimento), "dia corrido", "dias corridos") +
         " após o vencimento";
}

std::string LinhaDesconto(const TTitulo& t, Dinheiro valor, TDateTime data, TTipoDesconto tipo) {
  // Percentage kinds become money first: 2.5 on a 200.00 document gives 200 × 2.5 / 100 = 5.00.
  if (tipo == tdPercentualAteDataInformada || tipo == tdPercentualSobreValorNominalDiaCorrido ||
      tipo == tdPercentualSobreValorNominalDiaUtil)
    valor = Dinheiro::PercentualDe(t.ValorDocumento, valor);
  const std::string base = "Conceder desconto de " + FormatMoneyBr(valor, kMoeda);
  const std::string corrido = base + " por dia de antecipação corrido.";
  switch (tipo) {
    // With no kind chosen, a date makes this a fixed discount and no date makes it a per-day one;
    // a value not above zero with no date gives empty text.
    case tdNaoConcederDesconto:
      if (!data.Vazia()) return base + " para pagamento até " + Data(data);
      if (valor > Dinheiro()) return corrido;
      return {};
    case tdValorAntecipacaoDiaCorrido:
    case tdPercentualSobreValorNominalDiaCorrido:
      return corrido;
    case tdValorAntecipacaoDiaUtil:
    case tdPercentualSobreValorNominalDiaUtil:
      return base + " por dia de antecipação útil.";
    case tdValorFixoAteDataInformada:
    case tdPercentualAteDataInformada:
      if (!data.Vazia()) return base + " para pagamento até " + Data(data);
      return {};
    default:
      return {};
  }
}

}  // namespace

void TBoleto::AdicionarMensagensPadroes(const TTitulo& t, std::vector<std::string>& linhas) const {
  if (!ImprimirMensagemPadrao) return;
  const TDateTime venc = t.Vencimento;

  if (DepoisDoVencimento(t.DataProtesto, venc))
    linhas.push_back(LinhaPrazo("Protestar", t.DataProtesto, t.DiasDeProtesto, t.TipoDiasProtesto, venc));
  if (DepoisDoVencimento(t.DataNegativacao, venc))
    linhas.push_back(LinhaPrazo("Negativar", t.DataNegativacao, t.DiasDeNegativacao, t.TipoDiasNegativacao, venc));

  if (!t.ValorAbatimento.Zero()) {
    std::string l = "Conceder abatimento de " + FormatMoneyBr(t.ValorAbatimento, kMoeda);
    if (!t.DataAbatimento.Vazia()) l += " para pagamento até " + Data(t.DataAbatimento);
    linhas.push_back(l);
  }

  // The three discount slots are handled alike; a slot with a zero value adds nothing.
  const struct {
    Dinheiro valor;
    TDateTime data;
    TTipoDesconto tipo;
  } descontos[] = {{t.ValorDesconto, t.DataDesconto, t.TipoDesconto},
                   {t.ValorDesconto2, t.DataDesconto2, t.TipoDesconto2},
                   {t.ValorDesconto3, t.DataDesconto3, t.TipoDesconto3}};
  for (const auto& d : descontos)
    if (!d.valor.Zero()) linhas.push_back(LinhaDesconto(t, d.valor, d.data, d.tipo));

  if (!t.ValorMoraJuros.Zero()) {
    std::string taxa;
    // Percentage rates print through FormatDecimalCurto, so 1.5 shows as 1,5% ao mês.
    switch (CodigoMoraJurosEfetivo(t)) {
      case cjValorDia: taxa = FormatMoneyBr(t.ValorMoraJuros, "R$ #,##0.00 por dia"); break;
      case cjTaxaMensal: taxa = FormatDecimalCurto(t.ValorMoraJuros) + "% ao mês"; break;
      case cjValorMensal: taxa = FormatMoneyBr(t.ValorMoraJuros, "R$ #,##0.00 por mês"); break;
      case cjTaxaDiaria: taxa = FormatDecimalCurto(t.ValorMoraJuros) + "% ao dia"; break;
      default: break;
    }
    // An exempt título charges no interest: no line to say so.
    if (!taxa.empty()) {
      std::string quando;
      // An interest date equal to the due date reads as after the due date; any other date is
      // printed.
      if (t.DataMoraJuros.Vazia()) quando.clear();
      else if (t.DataMoraJuros == venc) quando = " para pagamento após o vencimento";
      else quando = " para pagamento a partir de " + Data(t.DataMoraJuros);
      linhas.push_back("Cobrar juros de " + taxa + " de atraso" + quando + ".");
    }
  }

  if (!t.PercentualMulta.Zero()) {
    // A fine date on or before the due date prints as after the due date.
    std::string quando = (!t.DataMulta.Vazia() && t.DataMulta > venc) ? "a partir de " + Data(t.DataMulta)
                                                                       : std::string("após o vencimento");
    // FormatMoneyBr with its default ',0.00' figure: 2.5 prints as 2,50 whether the fine is an
    // amount or a percentage.
    std::string valor = FormatMoneyBr(t.PercentualMulta);
    if (t.MultaValorFixo)
      linhas.push_back("Cobrar multa de R$ " + valor + " para pagamento " + quando + ".");
    else
      linhas.push_back("Cobrar multa de " + valor + "% para pagamento " + quando + ".");
  }

  if (!t.DataLimitePagto.Vazia()) {
    // The day count is DaysBetween(limit, due date); a limit on or before the due date refuses any
    // payment after it.
    if (t.DataLimitePagto > venc)
      linhas.push_back("Não receber após " + Dias(DaysBetween(t.DataLimitePagto, venc), "dia", "dias") +
                       " do vencimento");
    else
      linhas.push_back("Não receber após o vencimento");
  }
}
