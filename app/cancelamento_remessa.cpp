#include "cancelamento_remessa.h"

#include "erro_erp.h"
#include "transacao.h"

void CancelarRemessaErp(TDm_Boleto& dm, int idRemessa) {
  TTransacaoErp unidade(dm.Dm());
  TCadeia& titulos = dm.GridTitArquivo_Cad;
  titulos.Reabrir({idRemessa});
  TCadeia& registro = dm.AtualizarCheckGrid_Cad;
  for (int i = 0; i < titulos.Count(); ++i) {
    registro.Reabrir({titulos.Campo(i, QStringLiteral("ID"))});
    if (registro.Count() == 0) continue;
    registro.SetCampo(QStringLiteral("TAR_BOL_REMESSSA_GERA"), QStringLiteral("N"));
    registro.SetCampo(QStringLiteral("TAR_FKBOLREMESSA_ID"), QVariant());
    registro.Apply();
  }
  TCadeia& arq = dm.ArqRemessa_Cad;
  arq.Reabrir({idRemessa});
  if (arq.Count() == 0) throw EErp(QStringLiteral("A remessa %1 não existe mais no ERP.").arg(idRemessa));
  arq.SetCampo(QStringLiteral("REM_STATUS"), QStringLiteral("Cancelado"));
  arq.Apply();
  unidade.Confirmar();
}
