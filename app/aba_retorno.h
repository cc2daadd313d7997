#pragma once
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <vector>

#include "lista_boletos.h"

// "RETORNO": the títulos of a bank's return file, and their posting.
class TAbaRetorno : public QWidget {
  Q_OBJECT
 public:
  explicit TAbaRetorno(QWidget* pai = nullptr);

  enum TColuna {
    colNossoNumero, colCarteira, colVencimento, colValorDocumento, colValorPago, colDataPagamento, colMoraJuros,
    colDescricao, colTarifa, colTotalParcelas, colParcela, colEspecie, colDesconto, colPercentualMulta,
    colValorAbatimento, colQuantidade
  };

  // The column titles, in the grid's own header: they stay in sight while
  // the títulos scroll.
  void EscreverCabecalhos();
  // One row per título of the file, in the order of its first occurrence,
  // and nothing of an earlier file. A bank reports the same título more
  // than once (registration, then payment): its row shows the payment when
  // the file has one, else its last occurrence, with the nosso número as
  // printed on the boleto and a payment date only for a payment; the
  // description names the título's other occurrences, and its tip lists
  // them all, with their dates, in the file's order.
  void Mostrar(const TListadeBoletos& lista);
  // Empties the row of the título at list index i.
  void LimparLinha(int i);
  // The row that shows the título at list index i; -1 when none does.
  int LinhaDoIndice(int i) const;

  QTableWidget* gridTitulosRecebidos;
  QPushButton* btnAbrirArquivo;
  QPushButton* bntGravar;
  QPushButton* bntBaixa;

 private:
  void AjustarColunas();
  std::vector<int> fLinhaDoIndice;
};
