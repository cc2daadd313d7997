#include "boletos_erp.h"

#include "erro_erp.h"
#include "transacao.h"
#include "valores_erp.h"

void ConstruirTitulosMarcados(TDm_Boleto& dm, TBoleto& boleto, const TDadosGeracao& dados,
                              TFinalidadeTitulo finalidade, TProgresso& progresso) {
  boleto.ListadeBoletos.Clear();
  TCadeia& marcados = dm.Titulo_Cad;
  marcados.Reabrir();
  TEtapaProgresso etapa(progresso, QStringLiteral("Montando boletos"), marcados.Count());
  try {
    for (marcados.Primeiro(); !marcados.Eof(); marcados.Proximo()) {
      const TTitulo& t = ConstruirTitulo(boleto, marcados, dados, finalidade);
      etapa.Avancar(t.ValorDocumento());
    }
  } catch (...) {
    // Nothing was written: no título of a failed generation may ride along
    // with the next one.
    boleto.ListadeBoletos.Clear();
    throw;
  }
  // The current row is the last one, as generation leaves it.
  if (marcados.Count() > 0) marcados.IrPara(marcados.Count() - 1);
}

void GravarBoletosErp(TDm_Boleto& dm, TBoleto& boleto, TProgresso& progresso) {
  const QString conta = Q(boleto.Cedente.Conta() + boleto.Cedente.ContaDigito);
  const QString codigo = Q(boleto.Cedente.CodigoCedente);
  TTransacaoErp unidade(dm.Dm());
  TEtapaProgresso etapa(progresso, QStringLiteral("Gravando boletos"), boleto.ListadeBoletos.Count());
  TCadeia& registro = dm.AtualizarCheckGrid_Cad;
  for (const auto& t : boleto.ListadeBoletos) {
    const int id = IdDoTitulo(*t);
    const QString nossoNumero = Q(boleto.Banco.MontarCampoNossoNumero(*t));
    registro.Reabrir({id});
    if (registro.Count() == 0) throw EErp(QStringLiteral("O título %1 não existe mais no ERP.").arg(id));
    registro.SetCampo(QStringLiteral("TAR_BOLCC"), conta);
    registro.SetCampo(QStringLiteral("TAR_BOLNOSSONO"), nossoNumero);
    registro.SetCampo(QStringLiteral("TAR_BOLCODCEDENTE"), codigo);
    registro.SetCampo(QStringLiteral("TAR_BOLCARTNO"), Q(t->Carteira()));
    registro.SetCampo(QStringLiteral("TAR_BOL_CHECK"), QStringLiteral("F"));
    registro.Apply();
    etapa.Avancar(t->ValorDocumento());
  }
  unidade.Confirmar();
}

QString BoletosSemRemessa(const TBoleto& boleto, const QString& motivo) {
  QStringList ids;
  for (const auto& t : boleto.ListadeBoletos) ids << QString::number(IdDoTitulo(*t));
  return QStringLiteral("Os boletos foram gravados no ERP, mas a remessa não foi gerada:\r\n%1\r\n\r\n"
                        "%2 título(s) ficaram com boleto e sem remessa: %3. Eles estão em \"TÍTULOS EM REMESSA\", "
                        "em \"Títulos sem remessas geradas.\", para gerar a remessa por lá.")
      .arg(motivo)
      .arg(ids.size())
      .arg(ids.join(QStringLiteral(", ")));
}
