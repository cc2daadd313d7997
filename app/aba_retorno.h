#pragma once
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <optional>
#include <vector>

#include "aba.h"
#include "configurar_motor.h"
#include "dm_boleto.h"
#include "progresso.h"
#include "retorno.h"

// "RETORNO": the títulos of a bank's return file, and their posting. The
// tab keeps the return as it read it, and shows and posts from it.
class TAbaRetorno : public TAba {
  Q_OBJECT
 public:
  // `lerConfiguracao` reads the configuration again, as every opening of a
  // file does first; the account arrives through AoLerConfiguracao.
  TAbaRetorno(TDm_Boleto& dm, TDialogos& dialogos, TProgresso& progresso, const std::function<TDateTime()>& agora,
              std::function<void()> lerConfiguracao, QWidget* pai = nullptr);

  enum TColuna {
    colNossoNumero, colCarteira, colVencimento, colValorDocumento, colValorPago, colDataPagamento, colMoraJuros,
    colDescricao, colTarifa, colTotalParcelas, colParcela, colEspecie, colDesconto, colPercentualMulta,
    colValorAbatimento, colPix, colQuantidade
  };

  QTableWidget* gridTitulosRecebidos;
  QPushButton* btnAbrirArquivo;
  QPushButton* bntGravar;
  QPushButton* bntBaixa;

  // The return file read last: full path and name.
  QString ArquivoRetorno, NomeArquivoRetorno;
  // The return read last; none before a file is read, after a file is
  // refused, and once the window's título lists are emptied.
  const std::optional<TRetornoLido>& Lido() const { return fLido; }
  void EsvaziarLista() { fLido.reset(); }

  // The column titles, in the grid's own header: they stay in sight while
  // the títulos scroll.
  void EscreverCabecalhos();
  // One row per título of the file, in the order of its first occurrence,
  // and nothing of an earlier file. A bank reports the same título more
  // than once (registration, then payment): its row shows the payment when
  // the file has one, else its last occurrence, with the nosso número as
  // the configured beneficiary's boleto printed it and a payment date only
  // for a payment; the description names the título's other occurrences,
  // and its tip lists them all, with their dates, in the file's order. The
  // column "PIX" tells whether the título came back with a PIX code: "Sim",
  // "Inválido" (one a payer's bank could not read; its tip says why) or
  // nothing; the last code the file gives for the título counts.
  void Mostrar(const TRetornoLido& lido, const TCedente& configurado);
  // Empties the row of the título at index i of the return.
  void LimparLinha(int i);
  // The row that shows the título at index i of the return; -1 when none
  // does.
  int LinhaDoIndice(int i) const;

  // Handlers, named after the controls they serve.
  void btnAbrirArquivoClick();
  void bntGravarClick();

  // What the other tabs tell.
  void AoLerConfiguracao(const TContaConfigurada& conta) { fConta = conta; }

 private:
  void AjustarColunas();
  TDm_Boleto& fDm;
  TProgresso& fProgresso;
  const std::function<TDateTime()>& fAgora;
  std::function<void()> fLerConfiguracao;
  TContaConfigurada fConta;
  std::optional<TRetornoLido> fLido;
  std::vector<int> fLinhaDoIndice;
};
