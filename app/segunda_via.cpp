#include "segunda_via.h"

#include "baixa_retorno.h"
#include "consultas.h"
#include "valores_erp.h"

namespace {

// Why the título on the chain's current row cannot have a second copy
// before it is built; empty when it may.
QString MotivoAntes(const TCadeia& linha, const QString& chaveConta) {
  if (linha.Texto(QStringLiteral("ABERTO")).trimmed() == QLatin1String("N")) return QStringLiteral("fechado no ERP");
  if (linha.Texto(QStringLiteral("NS")).trimmed().isEmpty()) return QStringLiteral("ainda não tem boleto emitido");
  const QString conta = linha.Texto(QStringLiteral("CONTA")).trimmed();
  if (conta != chaveConta) return QStringLiteral("o boleto foi emitido por outra conta (%1)").arg(conta);
  return {};
}

}  // namespace

QStringList MontarSegundaVia(TDm_Boleto& dm, TBoleto& boleto, const TDadosGeracao& dados, const QList<int>& ids,
                             const QString& chaveConta) {
  boleto.ListadeBoletos.Clear();
  // Read only; a chain of its own, so that the ticked set stays as it is.
  TCadeia linha(dm.Dm(), QStringLiteral("TituloEmitido"), QString::fromUtf8(SQL_TituloEmitido), {QStringLiteral("ID")});
  QStringList recusados;
  QList<int> aceitos;
  for (int id : ids) {
    linha.Reabrir({id});
    if (linha.Count() == 0) {
      recusados << QStringLiteral("id %1: não existe mais no ERP").arg(id);
      continue;
    }
    QString numero = linha.Texto(QStringLiteral("NUM_TITULO")).trimmed();
    if (numero.isEmpty()) numero = QStringLiteral("id %1").arg(id);
    QString motivo = MotivoAntes(linha, chaveConta);
    if (motivo.isEmpty()) {
      try {
        const TTitulo& t = ConstruirTitulo(boleto, linha, dados, TFinalidadeTitulo::Boleto);
        const QString guardado = linha.Texto(QStringLiteral("NS")).trimmed();
        const QString refeito = NossoNumeroGuardado(boleto.Banco(), boleto.Cedente, t);
        if (refeito != guardado)
          motivo = QStringLiteral("foi emitido com o nosso número %1, e a configuração atual dá %2").arg(guardado, refeito);
      } catch (const std::exception& e) {
        motivo = QString::fromUtf8(e.what());
      }
    }
    if (motivo.isEmpty())
      aceitos << id;
    else
      recusados << QStringLiteral("%1: %2").arg(numero, motivo);
  }
  // The engine's list cannot lose a título: build the accepted ones again.
  if (aceitos.size() != boleto.ListadeBoletos.Count()) {
    boleto.ListadeBoletos.Clear();
    for (int id : aceitos) {
      linha.Reabrir({id});
      ConstruirTitulo(boleto, linha, dados, TFinalidadeTitulo::Boleto);
    }
  }
  return recusados;
}
