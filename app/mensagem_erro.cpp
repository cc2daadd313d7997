#include "mensagem_erro.h"

#include "dialogos.h"
#include "erro_erp.h"

QString MensagemDeErro(const std::exception& erro, const QString& operacao) {
  if (dynamic_cast<const EConflitoErp*>(&erro) != nullptr)
    // Every write of an operation runs in one unit, rolled back whole on a
    // conflict; the driver's words would only confuse the operator.
    return QStringLiteral("Não foi possível concluir %1: outro usuário estava alterando os mesmos registros do "
                          "banco de dados ao mesmo tempo. Nada desta operação foi gravado, nem pela metade. "
                          "Tente de novo.")
        .arg(operacao.isEmpty() ? QStringLiteral("a operação") : operacao);
  if (const auto* e = dynamic_cast<const EErp*>(&erro)) return e->Mensagem();
  return QString::fromUtf8(erro.what());
}

void Proteger(TDialogos& dialogos, const std::function<void()>& acao, const QString& operacao) {
  try {
    acao();
  } catch (const std::exception& e) {
    dialogos.Erro(MensagemDeErro(e, operacao));
  }
}
