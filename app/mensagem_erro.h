#pragma once
#include <QString>
#include <exception>

// What the error dialog says about an operation that failed: the error's
// own message, or, for a conflict between operators on the ERP database,
// what was not done and that nothing of it was half-written. `operacao`
// names it with its article ("a geração da remessa").
QString MensagemDeErro(const std::exception& erro, const QString& operacao);
