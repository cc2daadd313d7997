/*
 * Checks the HSBC code tables in both directions. A kind of occurrence is turned into its code and
 * its display text; a code read from a return is turned into a kind, with unknown codes reported
 * as not known. Remittance command codes are turned into kinds, and motive codes are turned into
 * texts for each kind. Every lookup goes through the shared rules object, and the same table is
 * checked under both the CNAB 400 and CNAB 240 layouts, so the two layouts must stay equal. Counts
 * over whole ranges of codes catch entries added or lost without a matching test row.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <string>

#include "campos.h"
#include "hsbc/hsbc.h"
#include "hsbc/tabelas.h"

namespace {

const TBancoHSBC& hsbc = RegrasHSBC();

// NomeDe's result is turned into a std::string so it can be joined with other text for
// SCOPED_TRACE, as TextosDosMotivos does.
std::string Nome(TTipoOcorrencia t) { return std::string(NomeDe(t)); }

// Each kind is given back as its own code and text, in both layouts; the
// grid shows these texts, so they are kept byte for byte.
TEST(TabelasHSBC, CadaTipoComSeuCodigoETexto) {
  // One row per kind the bank gives a code, with the exact text; the accents and spelling are part
  // of what is compared.
  const struct {
    TTipoOcorrencia tipo;
    const char* codigo;
    const char* texto;
  } casos[] = {
      {toRetornoRegistroConfirmado, "02", "02-Entrada Confirmada"},
      {toRetornoRegistroRecusado, "03", "03-Entrada Rejeitada"},
      {toRetornoLiquidado, "06", "06-Liquidação normal"},
      {toRetornoBaixadoViaArquivo, "09", "09-Baixado Automaticamente via Arquivo"},
      {toRetornoBaixadoInstAgencia, "10", "10-Baixado conforme instruções da Agência"},
      {toRetornoTituloEmSer, "11", "11-Em Ser - Arquivo de Títulos pendentes"},
      {toRetornoAbatimentoConcedido, "12", "12-Abatimento Concedido"},
      {toRetornoAbatimentoCancelado, "13", "13-Abatimento Cancelado"},
      {toRetornoVencimentoAlterado, "14", "14-Vencimento Alterado"},
      {toRetornoLiquidadoEmCartorio, "15", "15-Liquidação em Cartório"},
      {toRetornoTituloPagoEmCheque, "16", "16-Titulo Pago em Cheque - Vinculado"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, "17", "17-Liquidação após baixa ou Título não registrado"},
      {toRetornoAcertoDepositaria, "18", "18-Acerto de Depositária"},
      {toRetornoRecebimentoInstrucaoProtestar, "19", "19-Confirmação Recebimento Instrução de Protesto"},
      {toRetornoRecebimentoInstrucaoSustarProtesto, "20", "20-Confirmação Recebimento Instrução Sustação de Protesto"},
      {toRetornoAcertoControleParticipante, "21", "21-Acerto do Controle do Participante"},
      {toRetornoRecebimentoInstrucaoAlterarDados, "22", "22-Titulo com Pagamento Cancelado"},
      {toRetornoEncaminhadoACartorio, "23", "23-Entrada do Título em Cartório"},
      {toRetornoEntradaRejeitaCEPIrregular, "24", "24-Entrada rejeitada por CEP Irregular"},
      {toRetornoBaixaRejeitada, "27", "27-Baixa Rejeitada"},
      {toRetornoDebitoTarifas, "28", "28-Débito de tarifas/custas"},
      {toRetornoOcorrenciasDoSacado, "29", "29-Ocorrências do Sacado"},
      {toRetornoAlteracaoOutrosDadosRejeitada, "30", "30-Alteração de Outros Dados Rejeitados"},
      {toRetornoLiquidadoPorConta, "31", "31-Liquidação normal em Cheque/Compensação/Banco Correspondente"},
      {toRetornoComandoRecusado, "32", "32-Instrução Rejeitada"},
      {toRetornoRetiradoDeCartorio, "34", "34-Retirado de Cartório e Manutenção Carteira"},
      {toRetornoDesagendamentoDebitoAutomatico, "35", "35-Desagendamento do débito automático"},
      {toRetornoLiquidadoSemRegistro, "38", "38-Liquidação de título não registrado - em dinheiro"},
  };
  // Both layouts must give the same code and text for each kind.
  for (TLayoutRemessa layout : {c400, c240}) {
    for (const auto& c : casos) {
      SCOPED_TRACE(Nome(c.tipo));
      EXPECT_EQ(hsbc.TipoOcorrenciaToCod(layout, c.tipo), c.codigo);
      EXPECT_EQ(hsbc.TipoOcorrenciaToDescricao(layout, c.tipo), c.texto);
    }
  }
  // Every kind the bank gives a code is in the table above.
  EXPECT_EQ(OcorrenciasHSBC().size(), std::size(casos));
}

// The codes a return may carry, each with the kind it is read as; two codes
// are read as one kind, and 16 is a settlement although the cheque kind is
// given back as 16.
TEST(TabelasHSBC, CodigosLidos) {
  // Three codes are not the plain inverse of the table above: 99 reads as a refused entry, 16 as a
  // settlement, and 33 as the same kind as 22.
  const std::pair<int, TTipoOcorrencia> casos[] = {
      {2, toRetornoRegistroConfirmado},
      {3, toRetornoRegistroRecusado},
      {99, toRetornoRegistroRecusado},
      {6, toRetornoLiquidado},
      {16, toRetornoLiquidado},
      {9, toRetornoBaixadoViaArquivo},
      {10, toRetornoBaixadoInstAgencia},
      {11, toRetornoTituloEmSer},
      {12, toRetornoAbatimentoConcedido},
      {13, toRetornoAbatimentoCancelado},
      {14, toRetornoVencimentoAlterado},
      {15, toRetornoLiquidadoEmCartorio},
      {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
      {18, toRetornoAcertoDepositaria},
      {19, toRetornoRecebimentoInstrucaoProtestar},
      {20, toRetornoRecebimentoInstrucaoSustarProtesto},
      {21, toRetornoAcertoControleParticipante},
      {22, toRetornoRecebimentoInstrucaoAlterarDados},
      {33, toRetornoRecebimentoInstrucaoAlterarDados},
      {23, toRetornoEncaminhadoACartorio},
      {24, toRetornoEntradaRejeitaCEPIrregular},
      {27, toRetornoBaixaRejeitada},
      {28, toRetornoDebitoTarifas},
      {29, toRetornoOcorrenciasDoSacado},
      {30, toRetornoAlteracaoOutrosDadosRejeitada},
      {31, toRetornoLiquidadoPorConta},
      {32, toRetornoComandoRecusado},
      {34, toRetornoRetiradoDeCartorio},
      {35, toRetornoDesagendamentoDebitoAutomatico},
      {38, toRetornoLiquidadoSemRegistro},
  };
  for (TLayoutRemessa layout : {c400, c240}) {
    for (const auto& [codigo, tipo] : casos) {
      SCOPED_TRACE(codigo);
      EXPECT_EQ(hsbc.CodOcorrenciaToTipo(layout, codigo), tipo);
      // Every code listed must also count as known, because unknown codes are told apart only
      // through CodOcorrenciaConhecido.
      EXPECT_TRUE(hsbc.CodOcorrenciaConhecido(layout, codigo));
    }
    // Codes on each side of the table's gaps, 0, and the first value past two digits must all fall
    // to the catch-all kind and be reported as unknown.
    for (int desconhecido : {0, 1, 4, 25, 36, 87, 100}) {
      SCOPED_TRACE(desconhecido);
      EXPECT_EQ(hsbc.CodOcorrenciaToTipo(layout, desconhecido), toRetornoOutrasOcorrencias);
      EXPECT_FALSE(hsbc.CodOcorrenciaConhecido(layout, desconhecido));
    }
  }
  // A round trip: code 34 read as a kind and turned back into text gives the text for 34.
  EXPECT_EQ(hsbc.TipoOcorrenciaToDescricao(c400, hsbc.CodOcorrenciaToTipo(c400, 34)),
            "34-Retirado de Cartório e Manutenção Carteira");
}

// Any kind outside the table, remittance kinds included, is given back as
// the entry confirmation.
TEST(TabelasHSBC, TipoSemCodigoEEntradaConfirmada) {
  // Remittance kinds and return kinds without an entry fall back to code 02 and its text, so these
  // lookups never come back empty.
  for (TTipoOcorrencia tipo : {toRetornoOutrasOcorrencias, toRemessaRegistrar, toRetornoBaixaAutomatica,
                               toRetornoChequeDevolvido}) {
    SCOPED_TRACE(Nome(tipo));
    EXPECT_EQ(hsbc.TipoOcorrenciaToCod(c400, tipo), "02");
    EXPECT_EQ(hsbc.TipoOcorrenciaToDescricao(c400, tipo), "02-Entrada Confirmada");
  }
}

TEST(TabelasHSBC, ComandosDeRemessa) {
  // The last two rows show that codes with no command, such as 7 or 99, are read as a
  // registration.
  const std::pair<int, TTipoOcorrencia> casos[] = {
      {1, toRemessaRegistrar},
      {2, toRemessaBaixar},
      {4, toRemessaConcederAbatimento},
      {5, toRemessaCancelarAbatimento},
      {6, toRemessaAlterarVencimento},
      {8, toRemessaAlterarNumeroControle},
      {9, toRemessaProtestar},
      {18, toRemessaCancelarInstrucaoProtestoBaixa},
      {19, toRemessaCancelarInstrucaoProtesto},
      {31, toRemessaOutrasOcorrencias},
      {7, toRemessaRegistrar},
      {99, toRemessaRegistrar},
  };
  for (const auto& [codigo, tipo] : casos) {
    SCOPED_TRACE(codigo);
    EXPECT_EQ(hsbc.CodOcorrenciaToTipoRemessa(c400, codigo), tipo);
  }
}

// How many motives each kind has a text for, over every code a two-digit
// field (and the three-digit tariff codes) can carry.
TEST(TabelasHSBC, MotivosPorTipo) {
  // The counts take in every code from 0 to 199, so they cover the three-digit tariff and payer
  // codes such as 110 and 116 as well as the two-digit ones.
  const std::pair<TTipoOcorrencia, int> casos[] = {
      {toRetornoRegistroConfirmado, 28},
      {toRetornoRegistroRecusado, 34},
      {toRetornoAlteracaoOutrosDadosRejeitada, 34},
      {toRetornoBaixadoInstAgencia, 5},
      {toRetornoBaixadoViaArquivo, 2},
      {toRetornoBaixaRejeitada, 10},
      {toRetornoComandoRecusado, 37},
      {toRetornoDebitoTarifas, 103},
      {toRetornoDesagendamentoDebitoAutomatico, 4},
      {toRetornoEntradaRejeitaCEPIrregular, 1},
      {toRetornoLiquidado, 3},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, 2},
      {toRetornoLiquidadoEmCartorio, 2},
      {toRetornoOcorrenciasDoSacado, 2},
      {toRetornoTituloEmSer, 0},
  };
  for (const auto& [tipo, quantos] : casos) {
    SCOPED_TRACE(Nome(tipo));
    int comTexto = 0;
    // For codes from 0 to 199, any text other than the generic fallback counts as one the bank
    // defines for that kind.
    for (int m = 0; m < 200; ++m) {
      const std::string texto = hsbc.CodMotivoRejeicaoToDescricao(c400, tipo, m);
      // The fallback is the zero-filled code followed by " - Outros Motivos", as in "05 - Outros
      // Motivos", so it is skipped instead of counted.
      if (texto == ZeroFillNumber(m, 2) + " - Outros Motivos") continue;
      ++comTexto;
      // A numbered text names its own code; the bank prints motive 77 of a
      // refused write-off as 70.
      size_t n = 0;
      while (n < texto.size() && std::isdigit(static_cast<unsigned char>(texto[n]))) ++n;
      // Only texts that start with digits followed by a dash are checked against their code. A
      // text with no leading number, such as "Agencia\\Conta\\Digito invalido", or with an equals
      // sign, as for code 10 of a file write-off, is counted but not checked.
      if (n > 0 && n < texto.size() && texto[n] == '-' && !(tipo == toRetornoBaixaRejeitada && m == 77)) {
        EXPECT_EQ(std::stoi(texto.substr(0, n)), m) << texto;
      }
    }
    // For toRetornoTituloEmSer the expected count is 0, so every code gives the fallback for that
    // kind.
    EXPECT_EQ(comTexto, quantos);
  }
}

// Texts whose shape is not the usual code-dash-text are pinned exactly: one with no number, one
// with an equals sign, the fallback with its spaces, a motive 77 that reads as 70, an en dash, and
// three-digit codes.
TEST(TabelasHSBC, TextosDosMotivos) {
  struct T {
    TTipoOcorrencia tipo;
    int motivo;
    const char* texto;
  } casos[] = {
      {toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
      {toRetornoRegistroRecusado, 7, "Agencia\\Conta\\Digito invalido"},
      {toRetornoRegistroRecusado, 99, "99 - Outros Motivos"},
      {toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
      {toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
      {toRetornoComandoRecusado, 94, "94-Título Penhorado – Instrução Não Liberada pela Agência"},
      {toRetornoDebitoTarifas, 74, "74-Tarifa emissao 2ª via papeleta"},
      {toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Bradesco Expresso"},
      {toRetornoLiquidado, 0, "00-Titulo pago com dinheiro"},
      {toRetornoLiquidado, 99, "99 - Outros Motivos"},
      {toRetornoLiquidado, 5, "05 - Outros Motivos"},
      {toRetornoLiquidadoEmCartorio, 15, "15-Pago com cheque"},
      {toRetornoLiquidadoAposBaixaOuNaoRegistro, 0, "00-Pago com dinheiro"},
      {toRetornoOcorrenciasDoSacado, 116, "116-Sacado aceita/reconhece o faturamento"},
      {toRetornoTituloEmSer, 3, "03 - Outros Motivos"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(Nome(c.tipo) + " " + std::to_string(c.motivo));
    EXPECT_EQ(hsbc.CodMotivoRejeicaoToDescricao(c400, c.tipo, c.motivo), c.texto);
  }
}

}  // namespace
