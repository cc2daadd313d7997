#pragma once
#include <QString>
#include <exception>
#include <functional>

class TDialogos;

// What the error dialog says about an operation that failed: the error's
// own message, or, for a conflict between operators on the ERP database,
// what was not done and that nothing of it was half-written. `operacao`
// names it with its article ("a geração da remessa").
QString MensagemDeErro(const std::exception& erro, const QString& operacao);

// Runs an operator's action; whatever it raises is shown in the error
// dialog, naming the operation, and the program goes on.
void Proteger(TDialogos& dialogos, const std::function<void()>& acao, const QString& operacao);
