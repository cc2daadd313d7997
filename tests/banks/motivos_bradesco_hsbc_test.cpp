#include <gtest/gtest.h>

#include <string>

#include "bradesco/tabelas.h"
#include "enumeracoes.h"
#include "registro_bancos.h"

namespace {

std::string Nome(TTipoOcorrencia t) { return std::string(NomeDe(t)); }

// Each bank as its return readers ask: Bradesco by the motive's characters
// in a CNAB 400 file, HSBC's rules by number.
struct Bancos {
  std::string Bradesco(TTipoOcorrencia tipo, int motivo) const {
    const std::string lido = motivo < 10 ? "0" + std::to_string(motivo) : std::to_string(motivo);
    return MotivoBradesco(tipo, lido);
  }
  std::string HSBC(TTipoOcorrencia tipo, int motivo) const {
    return RegrasDoTipo(cobHSBC).CodMotivoRejeicaoToDescricao(c400, tipo, motivo);
  }
};

constexpr TTipoOcorrencia kTiposComuns[] = {
    toRetornoDebitoTarifas,
    toRetornoBaixadoInstAgencia,
    toRetornoBaixadoViaArquivo,
    toRetornoEntradaRejeitaCEPIrregular,
    toRetornoLiquidado,
    toRetornoLiquidadoAposBaixaOuNaoRegistro,
    toRetornoLiquidadoEmCartorio,
};

bool SemTexto(const std::string& s) {
  const std::string outros = " - Outros Motivos";
  return s.size() >= outros.size() && s.compare(s.size() - outros.size(), outros.size(), outros) == 0;
}

// For the kinds the two banks word alike, every code reads the same in both,
// the two-digit codes without a text included. A wider code without a text is
// each bank's own answer (HSBC keeps its first two digits), so past 99 only
// the texts are compared.
TEST(MotivosBradescoHSBC, TiposComunsLidosIgualNosDoisBancos) {
  const Bancos b;
  for (TTipoOcorrencia tipo : kTiposComuns)
    for (int m = 0; m < 200; ++m) {
      SCOPED_TRACE(Nome(tipo) + " motivo " + std::to_string(m));
      const std::string bradesco = b.Bradesco(tipo, m), hsbc = b.HSBC(tipo, m);
      if (m > 99 && SemTexto(bradesco) && SemTexto(hsbc)) continue;
      EXPECT_EQ(bradesco, hsbc);
    }
}

// The shared texts whose bytes are easy to lose (dashes, ordinals, odd
// separators and capitals), the first and last of the tariffs, and the
// answer for a code without a text, through both banks.
TEST(MotivosBradescoHSBC, TextosComunsNosDoisBancos) {
  const struct {
    TTipoOcorrencia tipo;
    int motivo;
    const char* texto;
  } casos[] = {
      {toRetornoDebitoTarifas, 2, "02-Tarifa de permanência título cadastrado"},
      {toRetornoDebitoTarifas, 13, "13-Tarifa titulo pago no Bradesco"},
      {toRetornoDebitoTarifas, 33, "33-Tarifa reg/pgto – guichê caixa"},
      {toRetornoDebitoTarifas, 61, "61-Acond. De papelatas (RPB)s PERSONAL"},
      {toRetornoDebitoTarifas, 74, "74-Tarifa emissao 2ª via papeleta"},
      {toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
      {toRetornoDebitoTarifas, 7, "07 - Outros Motivos"},
      {toRetornoBaixadoInstAgencia, 20, "20-Titulo baixado e transferido para desconto"},
      {toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
      {toRetornoEntradaRejeitaCEPIrregular, 48, "48-CEP invalido"},
      {toRetornoLiquidado, 42, "42-Rateio nao efetuado"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, 15, "15-Pago com cheque"},
      {toRetornoLiquidadoEmCartorio, 0, "00-Pago com dinheiro"},
  };
  const Bancos b;
  for (const auto& c : casos) {
    SCOPED_TRACE(Nome(c.tipo) + " motivo " + std::to_string(c.motivo));
    EXPECT_EQ(b.Bradesco(c.tipo, c.motivo), c.texto);
    EXPECT_EQ(b.HSBC(c.tipo, c.motivo), c.texto);
  }
}

}  // namespace
