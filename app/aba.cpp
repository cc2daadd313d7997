/*
 * Lets every tab hook its controls so that each handler runs through ::Proteger, with the tab's
 * dialogs and a name for the operation, instead of being called straight from the Qt signal.
 */
#include "aba.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>

#include "mensagem_erro.h"

TAba::TAba(TDialogos& dialogos, QWidget* pai) : QWidget(pai), fDialogos(dialogos) {}

void TAba::Proteger(const std::function<void()>& acao, const QString& operacao) {
  ::Proteger(fDialogos, acao, operacao);
}

void TAba::AoClicar(QAbstractButton* botao, std::function<void()> acao, const QString& operacao) {
  // The handler is moved into the lambda, and the tab is the context object, so Qt drops the
  // connection when the tab is destroyed.
  connect(botao, &QAbstractButton::clicked, this, [this, acao = std::move(acao), operacao] { Proteger(acao, operacao); });
}

void TAba::AoClicar(QAbstractItemView* grade, std::function<void(const QModelIndex&)> acao, const QString& operacao) {
  connect(grade, &QAbstractItemView::clicked, this, [this, acao = std::move(acao), operacao](const QModelIndex& i) {
    Proteger([&] { acao(i); }, operacao);
  });
}

void TAba::AoMudar(QCheckBox* caixa, std::function<void()> acao, const QString& operacao) {
  connect(caixa, &QCheckBox::toggled, this, [this, acao = std::move(acao), operacao] { Proteger(acao, operacao); });
}
