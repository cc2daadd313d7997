/*
 * Writes tick marks to the ERP one título at a time. GravarMarca re-reads the receivable by the
 * grid row's ID through AtualizarCheckGrid_Cad and sets both the row's C column and TAR_BOL_CHECK;
 * the other two functions loop over grid rows calling it.
 */
#include "marcas.h"

#include "transacao.h"

void GravarMarca(TDm_Boleto& dm, TCadeia& grade, int linha, const QString& marca) {
  TCadeia& registro = dm.AtualizarCheckGrid_Cad;
  registro.Reabrir({grade.Campo(linha, QStringLiteral("ID"))});
  if (registro.Count() == 0) return;  // gone from the ERP meanwhile
  // The grid row changes only once the record is found, so a vanished título keeps its old mark on
  // screen.
  grade.SetCampo(linha, QStringLiteral("C"), marca);
  registro.SetCampo(QStringLiteral("TAR_BOL_CHECK"), marca);
  registro.Apply();
}

void LimparMarcasListadas(TDm_Boleto& dm) {
  for (TCadeia* grade : {&dm.Titulo_Grid_Cad, &dm.GridRemessa_Cad}) {
    grade->Reabrir();
    for (int i = 0; i < grade->Count(); ++i)
      if (grade->Campo(i, QStringLiteral("C")).toString() == QLatin1String("T")) GravarMarca(dm, *grade, i, QStringLiteral("F"));
  }
}

void MarcarTodosListados(TDm_Boleto& dm, TCadeia& grade, const QString& marca) {
  grade.Reabrir();
  {
    TTransacaoErp unidade(dm.Dm());
    for (int i = 0; i < grade.Count(); ++i) GravarMarca(dm, grade, i, marca);
    unidade.Confirmar();
  }
  grade.Reabrir();
  dm.Titulo_Cad.Reabrir();
}
