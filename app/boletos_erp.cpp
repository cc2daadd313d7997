/*
 * Turns the ticked receivables into engine títulos and records their boletos back in the ERP.
 * ConstruirTitulosMarcados fills the engine's list, and GravarBoletosErp, TotalDosBoletos and
 * BoletosSemRemessa all read that same list, so it must be built first. A título is tied back to
 * its receivable through IdDoTitulo, which reads the receivable id from its nosso número.
 */
#include "boletos_erp.h"

#include "erro_erp.h"
#include "transacao.h"
#include "travamento.h"
#include "valores_erp.h"

namespace {

// Why a receivable, as locked and read again, may not get a boleto now;
// empty when it may.
QString MotivoSemBoleto(const TCadeia& registro) {
  // The checks run in this order and the first that applies is the reason given: a closed
  // receivable is reported as closed even when it also has a boleto.
  if (registro.Texto(QStringLiteral("TAR_STATUSTITABERTO")).trimmed() == QLatin1String("N"))
    return QStringLiteral("fechado no ERP");
  if (const QString ns = registro.Texto(QStringLiteral("TAR_BOLNOSSONO")).trimmed(); !ns.isEmpty())
    return QStringLiteral("já tem boleto (nosso número %1)").arg(ns);
  if (const QVariant r = registro.Campo(QStringLiteral("REMESSA_ATIVA")); !r.isNull())
    return QStringLiteral("já está na remessa %1").arg(r.toString().trimmed());
  return {};
}

}  // namespace

void ConstruirTitulosMarcados(TDm_Boleto& dm, TBoleto& boleto, const TDadosGeracao& dados,
                              TFinalidadeTitulo finalidade, const QList<int>& ids, TProgresso& progresso) {
  boleto.ListadeBoletos.Clear();
  TCadeia& marcados = dm.Titulo_Cad;
  TEtapaProgresso etapa(progresso, QStringLiteral("Montando boletos"), static_cast<int>(ids.size()));
  // Row of the last título built; it stays -1 when no row of the set has an ID in `ids`.
  int ultima = -1;
  try {
    for (marcados.Primeiro(); !marcados.Eof(); marcados.Proximo()) {
      // Rows are visited in the set's order, not in the order of `ids`, and ids that are absent
      // from the set are skipped.
      if (!ids.contains(marcados.Campo(QStringLiteral("ID")).toInt())) continue;
      const TTitulo& t = ConstruirTitulo(boleto, marcados, dados, finalidade);
      ultima = marcados.Linha();
      etapa.Avancar(t.ValorDocumento);
    }
  } catch (...) {
    // Nothing was written: no título of a failed generation may ride along
    // with the next one.
    boleto.ListadeBoletos.Clear();
    throw;
  }
  // The loop ends past the last row; this puts the set back on the last row built.
  marcados.IrPara(ultima);
}

void GravarBoletosErp(TDm_Boleto& dm, TBoleto& boleto, TProgresso& progresso) {
  const QString conta = Q(boleto.Cedente.Conta + boleto.Cedente.ContaDigito);
  const QString codigo = Q(boleto.Cedente.CodigoCedente);
  TTransacaoErp unidade(dm.Dm());
  TEtapaProgresso etapa(progresso, QStringLiteral("Gravando boletos"), boleto.ListadeBoletos.Count());
  TCadeia& registro = dm.AtualizarCheckGrid_Cad;
  QStringList recusados;
  for (const TTitulo& t : boleto.ListadeBoletos) {
    const int id = IdDoTitulo(t);
    const QString nossoNumero = Q(boleto.Banco().MontarCampoNossoNumero(boleto.Cedente, t));
    // Locking before reading again keeps other users from changing the row between the check and
    // the write.
    if (!TravarLinha(dm.Dm(), QStringLiteral("FIN_TITAR"), QStringLiteral("TAR_ID"), id))
      throw EErp(QStringLiteral("O título %1 não existe mais no ERP.").arg(id));
    registro.Reabrir({id});
    if (registro.Count() == 0) throw EErp(QStringLiteral("O título %1 não existe mais no ERP.").arg(id));
    const QString numero = Q(t.NumeroDocumento);
    // A refused título does not stop the loop, so the error below names every one; its row is
    // locked but not written.
    if (const QString motivo = MotivoSemBoleto(registro); !motivo.isEmpty()) {
      recusados << QStringLiteral("%1: %2").arg(numero, motivo);
      continue;
    }
    registro.SetCampo(QStringLiteral("TAR_BOLCC"), conta);
    registro.SetCampo(QStringLiteral("TAR_BOLNOSSONO"), nossoNumero);
    registro.SetCampo(QStringLiteral("TAR_BOLCODCEDENTE"), codigo);
    registro.SetCampo(QStringLiteral("TAR_BOLCARTNO"), Q(t.Carteira));
    registro.SetCampo(QStringLiteral("TAR_BOL_CHECK"), QStringLiteral("F"));
    registro.Apply();
    etapa.Avancar(t.ValorDocumento);
  }
  // One refusal fails the whole generation: the unit is never confirmed, so the rows already
  // applied in the loop are not kept either.
  if (!recusados.isEmpty())
    throw EErp(QStringLiteral("Nenhum boleto foi gerado: outro usuário alterou estes títulos depois que foram "
                              "escolhidos, e nada foi gravado:\r\n%1")
                   .arg(recusados.join(QStringLiteral("\r\n"))));
  unidade.Confirmar();
}

Dinheiro TotalDosBoletos(const TBoleto& boleto) {
  Dinheiro soma;
  for (const TTitulo& t : boleto.ListadeBoletos) soma += t.ValorDocumento;
  return soma;
}

QString BoletosSemRemessa(const TBoleto& boleto, const QString& motivo) {
  QStringList ids;
  for (const TTitulo& t : boleto.ListadeBoletos) ids << QString::number(IdDoTitulo(t));
  return QStringLiteral("Os boletos foram gravados no ERP, mas a remessa não foi gerada:\r\n%1\r\n\r\n"
                        "%2 título(s) ficaram com boleto e sem remessa: %3. Eles estão em \"TÍTULOS EM REMESSA\", "
                        "em \"Títulos sem remessas geradas.\", para gerar a remessa por lá.")
      .arg(motivo)
      .arg(ids.size())
      .arg(ids.join(QStringLiteral(", ")));
}
