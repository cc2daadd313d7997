/*
 * Checks the default instruction lines printed on a título: fine, protest, negativation, rebate,
 * discounts, interest and the payment deadline. The fixture adds a fresh título to its TBoleto, a
 * case's preparar lambda fills in fields, and Gerar first runs the bank's NormalizarTitulo and
 * then AdicionarMensagensPadroes. The lines that come back are compared in full. Most tests are
 * tables of Caso run by Conferir, so adding a scenario only needs a name, a lambda and the
 * expected lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "boleto.h"
#include "engine/apoio.h"

namespace {

using Linhas = std::vector<std::string>;

// One scenario: preparar sets only the fields under test on a just-created título, and esperado is
// the complete list of lines, where an empty list means no line at all.
struct Caso {
  const char* nome;
  std::function<void(TTitulo&)> preparar;
  Linhas esperado;
};

// A título of R$ 200,00 due on Friday 21/02/2025; each case adds what it
// needs, and the título is normalised (protest and listing worked out)
// before its lines are asked, as every caller does.
class MensagensPadrao : public testing::Test {
 protected:
  // Each call adds a new título to the boleto's list instead of reusing one, so fields set by one
  // case never reach the next.
  TTitulo& NovoTitulo() {
    TTitulo& t = b.CriarTituloNaLista();
    t.Vencimento = Data(2025, 2, 21);
    t.ValorDocumento = D("200");
    return t;
  }
  // Starts from an empty list so the comparison sees only the lines generated for this título.
  Linhas Gerar(TTitulo& t) {
    b.Banco().NormalizarTitulo(b.Cedente, t);
    Linhas l;
    b.AdicionarMensagensPadroes(t, l);
    return l;
  }
  // The case name goes into SCOPED_TRACE so a failing row is reported by name, since all rows
  // share one test.
  void Conferir(const std::vector<Caso>& casos) {
    for (const auto& c : casos) {
      SCOPED_TRACE(c.nome);
      TTitulo& t = NovoTitulo();
      c.preparar(t);
      EXPECT_EQ(Gerar(t), c.esperado);
    }
  }
  TBoleto b;
};

// A título with nothing but due date and amount yields no lines, not empty ones.
TEST_F(MensagensPadrao, SemInstrucoesNaoHaLinhas) {
  TTitulo& t = NovoTitulo();
  EXPECT_EQ(Gerar(t), Linhas{});
}

TEST_F(MensagensPadrao, Multa) {
  const std::vector<Caso> casos = {
      {"só 2% sem data", [](TTitulo& t) { t.PercentualMulta = D("2"); },
       {"Cobrar multa de 2,00% para pagamento após o vencimento."}},
      {"data depois do vencimento",
       [](TTitulo& t) {
         // Without a DataMulta the wording is "após o vencimento"; with a later date it becomes "a
         // partir de" that date.
         t.PercentualMulta = D("2");
         t.DataMulta = Data(2025, 2, 24);
       },
       {"Cobrar multa de 2,00% para pagamento a partir de 24/02/2025."}},
      {"data no vencimento",
       [](TTitulo& t) {
         // A fine dated on the due date itself reads the same as no date at all.
         t.PercentualMulta = D("2");
         t.DataMulta = Data(2025, 2, 21);
       },
       {"Cobrar multa de 2,00% para pagamento após o vencimento."}},
      {"valor fixo",
       [](TTitulo& t) {
         // MultaValorFixo makes PercentualMulta read as money: 1234.5 prints as "R$ 1.234,50"
         // instead of a percentage.
         t.PercentualMulta = D("1234.5");
         t.MultaValorFixo = true;
       },
       {"Cobrar multa de R$ 1.234,50 para pagamento após o vencimento."}},
  };
  Conferir(casos);
}

TEST_F(MensagensPadrao, ProtestoENegativacao) {
  const std::vector<Caso> casos = {
      {"protesto em dias úteis",
       [](TTitulo& t) {
         // Working days produce the ordinal form "no 5º dia útil", calendar days the form "em 10
         // dias corridos", and a count of 1 switches to the singular "dia corrido".
         t.TipoDiasProtesto = diUteis;
         t.DiasDeProtesto = 5;
       },
       {"Protestar no 5º dia útil após o vencimento"}},
      {"protesto em dias corridos", [](TTitulo& t) { t.DiasDeProtesto = 10; },
       {"Protestar em 10 dias corridos após o vencimento"}},
      {"protesto em 1 dia corrido", [](TTitulo& t) { t.DiasDeProtesto = 1; },
       {"Protestar em 1 dia corrido após o vencimento"}},
      // Due on a Friday, protest dated on Sunday: moved to Monday, the
      // first working day.
      {"protesto útil no fim de semana",
       [](TTitulo& t) {
         // Friday 21/02 to Monday 24/02 is one working day, so only a date is given and
         // normalisation works out the count of 1.
         t.TipoDiasProtesto = diUteis;
         t.DataProtesto = Data(2025, 2, 23);
       },
       {"Protestar no 1º dia útil após o vencimento"}},
      {"negativação em dias úteis",
       [](TTitulo& t) {
         t.TipoDiasNegativacao = diUteis;
         t.DiasDeNegativacao = 3;
       },
       {"Negativar no 3º dia útil após o vencimento"}},
      {"negativação em dias corridos", [](TTitulo& t) { t.DiasDeNegativacao = 15; },
       {"Negativar em 15 dias corridos após o vencimento"}},
  };
  Conferir(casos);
}

// A count of 0 days (the date on the due date, as the program sets it from
// a configured "000") is no protest: no line says "em 0 dias". Nor is a date
// before the due date.
TEST_F(MensagensPadrao, ZeroDiasNaoProtestaNemNegativa) {
  const std::vector<Caso> casos = {
      {"protesto no vencimento", [](TTitulo& t) { t.DataProtesto = t.Vencimento; }, {}},
      {"protesto útil no vencimento",
       [](TTitulo& t) {
         t.TipoDiasProtesto = diUteis;
         t.DataProtesto = t.Vencimento;
       },
       {}},
      {"zero dias de protesto", [](TTitulo& t) { t.DiasDeProtesto = 0; }, {}},
      {"protesto antes do vencimento", [](TTitulo& t) { t.DataProtesto = Data(2025, 2, 11); }, {}},
      {"negativação no vencimento", [](TTitulo& t) { t.DataNegativacao = t.Vencimento; }, {}},
      {"negativação útil no vencimento",
       [](TTitulo& t) {
         t.TipoDiasNegativacao = diUteis;
         t.DataNegativacao = t.Vencimento;
       },
       {}},
      {"negativação antes do vencimento", [](TTitulo& t) { t.DataNegativacao = Data(2025, 2, 20); }, {}},
  };
  Conferir(casos);
}

TEST_F(MensagensPadrao, Abatimento) {
  const std::vector<Caso> casos = {
      {"sem data", [](TTitulo& t) { t.ValorAbatimento = D("10"); }, {"Conceder abatimento de R$ 10,00"}},
      {"com data",
       [](TTitulo& t) {
         // 1500 prints with a thousands dot as 1.500,00, and a DataAbatimento adds the "até"
         // clause.
         t.ValorAbatimento = D("1500");
         t.DataAbatimento = Data(2025, 2, 20);
       },
       {"Conceder abatimento de R$ 1.500,00 para pagamento até 20/02/2025"}},
  };
  Conferir(casos);
}

TEST_F(MensagensPadrao, Descontos) {
  // Builds a preparar closure for the first discount slot. It captures type, text and date by
  // value, so the rows can be built in the vector's initializer.
  auto desconto = [](TTipoDesconto tipo, const char* valor, TDateTime data) {
    return [=](TTitulo& t) {
      t.TipoDesconto = tipo;
      t.ValorDesconto = D(valor);
      t.DataDesconto = data;
    };
  };
  const TDateTime d20 = Data(2025, 2, 20);
  // Rows expecting {""} pin that exactly one empty line is appended, not none: a fixed or
  // percentage discount with no date, a negative per-day value, and a cancellation. Percentages
  // are taken of the 200,00 amount, so 10% gives R$ 20,00 and 0.5% per day gives R$ 1,00.
  const std::vector<Caso> casos = {
      {"sem tipo, com data", desconto(tdNaoConcederDesconto, "5", d20),
       {"Conceder desconto de R$ 5,00 para pagamento até 20/02/2025"}},
      {"sem tipo, sem data", desconto(tdNaoConcederDesconto, "5", TDateTime()),
       {"Conceder desconto de R$ 5,00 por dia de antecipação corrido."}},
      {"sem tipo, negativo e sem data", desconto(tdNaoConcederDesconto, "-5", TDateTime()), {""}},
      {"valor fixo com data", desconto(tdValorFixoAteDataInformada, "5", d20),
       {"Conceder desconto de R$ 5,00 para pagamento até 20/02/2025"}},
      {"valor fixo sem data", desconto(tdValorFixoAteDataInformada, "5", TDateTime()), {""}},
      {"percentual até a data", desconto(tdPercentualAteDataInformada, "10", d20),
       {"Conceder desconto de R$ 20,00 para pagamento até 20/02/2025"}},
      {"percentual sem data", desconto(tdPercentualAteDataInformada, "10", TDateTime()), {""}},
      {"antecipação dia corrido", desconto(tdValorAntecipacaoDiaCorrido, "1", TDateTime()),
       {"Conceder desconto de R$ 1,00 por dia de antecipação corrido."}},
      {"antecipação dia útil", desconto(tdValorAntecipacaoDiaUtil, "1", d20),
       {"Conceder desconto de R$ 1,00 por dia de antecipação útil."}},
      {"percentual por dia corrido", desconto(tdPercentualSobreValorNominalDiaCorrido, "0.5", TDateTime()),
       {"Conceder desconto de R$ 1,00 por dia de antecipação corrido."}},
      // 1.3375% of 200,00 is exactly 2,675: the odd 7 goes up.
      {"percentual por dia útil, meio para cima", desconto(tdPercentualSobreValorNominalDiaUtil, "1.3375", d20),
       {"Conceder desconto de R$ 2,68 por dia de antecipação útil."}},
      // 1.3325% is exactly 2,665: the even 6 stays.
      {"percentual por dia útil, meio fica", desconto(tdPercentualSobreValorNominalDiaUtil, "1.3325", d20),
       {"Conceder desconto de R$ 2,66 por dia de antecipação útil."}},
      {"cancelamento", desconto(tdCancelamentoDesconto, "5", d20), {""}},
      {"os três descontos em ordem",
       [](TTitulo& t) {
         // The first slot keeps its default type and behaves like the untyped case with a date.
         // The third slot is 1% of 200,00, giving R$ 2,00, and the lines follow slot order 1, 2,
         // 3.
         t.ValorDesconto = D("5");
         t.DataDesconto = Data(2025, 2, 10);
         t.TipoDesconto2 = tdValorFixoAteDataInformada;
         t.ValorDesconto2 = D("3");
         t.DataDesconto2 = Data(2025, 2, 15);
         t.TipoDesconto3 = tdPercentualAteDataInformada;
         t.ValorDesconto3 = D("1");
         t.DataDesconto3 = Data(2025, 2, 20);
       },
       {"Conceder desconto de R$ 5,00 para pagamento até 10/02/2025",
        "Conceder desconto de R$ 3,00 para pagamento até 15/02/2025",
        "Conceder desconto de R$ 2,00 para pagamento até 20/02/2025"}},
      {"só o segundo desconto",
       [](TTitulo& t) {
         // With the first slot left empty, no line is produced for it, not even an empty one, so
         // only the second slot's line appears.
         t.TipoDesconto2 = tdValorAntecipacaoDiaUtil;
         t.ValorDesconto2 = D("0.5");
       },
       {"Conceder desconto de R$ 0,50 por dia de antecipação útil."}},
  };
  Conferir(casos);
}

TEST_F(MensagensPadrao, Juros) {
  auto juros = [](TCodigoJuros codigo, const char* valor, TDateTime data) {
    return [=](TTitulo& t) {
      t.CodigoMoraJuros = codigo;
      t.ValorMoraJuros = D(valor);
      t.DataMoraJuros = data;
    };
  };
  const TDateTime venc = Data(2025, 2, 21), d24 = Data(2025, 2, 24);
  // Rates print through the short decimal form ("2,5%", "0,033%"), values through the money form.
  // A date equal to the due date gives "após o vencimento" and no date drops the clause entirely.
  const std::vector<Caso> casos = {
      {"valor ao dia, no vencimento", juros(cjValorDia, "0.5", venc),
       {"Cobrar juros de R$ 0,50 por dia de atraso para pagamento após o vencimento."}},
      {"valor ao dia com milhar", juros(cjValorDia, "1234.5", d24),
       {"Cobrar juros de R$ 1.234,50 por dia de atraso para pagamento a partir de 24/02/2025."}},
      {"taxa mensal", juros(cjTaxaMensal, "2.5", d24),
       {"Cobrar juros de 2,5% ao mês de atraso para pagamento a partir de 24/02/2025."}},
      {"valor mensal sem data", juros(cjValorMensal, "15", TDateTime()),
       {"Cobrar juros de R$ 15,00 por mês de atraso."}},
      {"taxa diária", juros(cjTaxaDiaria, "0.033", venc),
       {"Cobrar juros de 0,033% ao dia de atraso para pagamento após o vencimento."}},
      // Exempt: nothing to charge, no line.
      {"isento", juros(cjIsento, "1", venc), {}},
      {"isento com código 2 vira taxa mensal",
       [=](TTitulo& t) {
         // CodigoMora overrides an exempt CodigoMoraJuros: "2" reads the value 3 as a monthly rate
         // (3%), while "1" reads it as R$ 3,00 per day.
         juros(cjIsento, "3", venc)(t);
         t.CodigoMora = "2";
       },
       {"Cobrar juros de 3% ao mês de atraso para pagamento após o vencimento."}},
      {"isento com código 1 vira valor ao dia",
       [=](TTitulo& t) {
         juros(cjIsento, "3", venc)(t);
         t.CodigoMora = "1";
       },
       {"Cobrar juros de R$ 3,00 por dia de atraso para pagamento após o vencimento."}},
      // Only a positive rate makes an exempt título charge.
      {"isento com código 2 e taxa negativa",
       [=](TTitulo& t) {
         juros(cjIsento, "-3", venc)(t);
         t.CodigoMora = "2";
       },
       {}},
  };
  Conferir(casos);
}

TEST_F(MensagensPadrao, DataLimiteDePagamento) {
  // The day count is the calendar difference from the 21/02/2025 due date. February 2025 has 28
  // days, so 23/03 is 7 + 23 = 30 days later, and a count of 1 uses the singular "dia". Any date
  // on or before the due date gives the bare "após o vencimento".
  const std::vector<Caso> casos = {
      {"depois do vencimento", [](TTitulo& t) { t.DataLimitePagto = Data(2025, 3, 23); },
       {"Não receber após 30 dias do vencimento"}},
      {"um dia depois", [](TTitulo& t) { t.DataLimitePagto = Data(2025, 2, 22); },
       {"Não receber após 1 dia do vencimento"}},
      {"no vencimento", [](TTitulo& t) { t.DataLimitePagto = t.Vencimento; }, {"Não receber após o vencimento"}},
      {"antes do vencimento", [](TTitulo& t) { t.DataLimitePagto = Data(2025, 2, 1); },
       {"Não receber após o vencimento"}},
  };
  Conferir(casos);
}

// Pins the output order whatever the order of assignment: protest, negativation, rebate, discount,
// interest, fine, then payment deadline.
TEST_F(MensagensPadrao, TodasAsLinhasNaOrdem) {
  TTitulo& t = NovoTitulo();
  t.PercentualMulta = D("2");
  t.DataLimitePagto = Data(2025, 3, 23);
  t.CodigoMoraJuros = cjTaxaMensal;
  t.ValorMoraJuros = D("1");
  t.DataMoraJuros = t.Vencimento;
  t.ValorDesconto = D("5");
  t.DataDesconto = Data(2025, 2, 20);
  t.ValorAbatimento = D("10");
  t.DiasDeNegativacao = 20;
  t.TipoDiasProtesto = diUteis;
  t.DiasDeProtesto = 3;
  const Linhas esperado = {
      "Protestar no 3º dia útil após o vencimento",
      "Negativar em 20 dias corridos após o vencimento",
      "Conceder abatimento de R$ 10,00",
      "Conceder desconto de R$ 5,00 para pagamento até 20/02/2025",
      "Cobrar juros de 1% ao mês de atraso para pagamento após o vencimento.",
      "Cobrar multa de 2,00% para pagamento após o vencimento.",
      "Não receber após 30 dias do vencimento",
  };
  EXPECT_EQ(Gerar(t), esperado);
}

TEST_F(MensagensPadrao, AcrescentaSemLimparEObedeceAoInterruptor) {
  TTitulo& t = NovoTitulo();
  t.PercentualMulta = D("2");
  Linhas l = {"linha do usuário"};
  // Called directly without Gerar, it appends after the caller's existing line instead of
  // replacing the list.
  b.AdicionarMensagensPadroes(t, l);
  EXPECT_EQ(l, (Linhas{"linha do usuário", "Cobrar multa de 2,00% para pagamento após o vencimento."}));

  // With ImprimirMensagemPadrao off, the same título adds nothing and the caller's lines stay
  // untouched.
  b.ImprimirMensagemPadrao = false;
  Linhas desligado = {"linha do usuário"};
  b.AdicionarMensagensPadroes(t, desligado);
  EXPECT_EQ(desligado, Linhas{"linha do usuário"});
}

}  // namespace
