#pragma once
#include <QString>

#include "boleto.h"
#include "cadeia.h"
#include "prazos_titulo.h"

// What the window's controls give every título of a generation.
struct TDadosGeracao {
  QString especieDoc = QStringLiteral("DM");
  QString carteira;
  QString localPagamento;
  QString mensagem;
  TPrazosTitulo prazos;
};

// What "CONFIGURAÇÕES" shows for generations, as typed, saved or not: a
// generation takes it as it stands when it runs.
struct TFormularioGeracao {
  QString banco, carteira, localPagamento, mensagem;
  QString diasMora, diasDesconto, diasAbatimento, diasProtesto;

  // The inputs of a generation with that kind of document. The day counts
  // are checked here, before anything is built or written: raises
  // EPrazoInvalido.
  TDadosGeracao Dados(const QString& especieDoc) const;
};

// A título for a boleto (registration, with the ERP's abatement and fine),
// or for a remittance of the remittance tab (write-off, neither).
enum class TFinalidadeTitulo { Boleto, RemessaBaixa };

// One engine título, appended to the engine's list, from the current row of
// a chain with the fields of the ticked set (ID, DT_VENCIMENTO, DT_EMISSAO,
// NUM_TITULO, VALOR, the payer's fields, VALOR_MORA, VALOR_DESCONTO,
// VALOR_ABATIMENTO, PERC_MULTA, and the kept PIX code's fields), given the
// widths and checks of the engine's bank. Raises the engine's errors; the título then stays in the
// list, as the engine appended it.
TTitulo& ConstruirTitulo(TBoleto& boleto, const TCadeia& linha, const TDadosGeracao& dados, TFinalidadeTitulo finalidade);

// A boleto's PIX code, as a bank returned it and the program kept it, on
// the título built from the current row of a chain that reads it (PIX_EMV,
// PIX_URL, PIX_TXID, PIX_NOSSO_NUM: the ticked set, a second copy's
// título): only while the título's nosso-número field is still the one the
// code came with.
void CarregarPixGuardado(const TBoleto& boleto, const TCadeia& linha, TTitulo& t);

// The receivable's id a título of this program carries as its nosso número.
int IdDoTitulo(const TTitulo& t);

// The memo's lines, as the engine's message lines.
std::vector<std::string> LinhasDaMensagem(const QString& texto);
