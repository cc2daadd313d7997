/*
 * Validates the title day counts, then writes bank, carteira and payment place into the ERP's
 * boleto settings row, creating row 1 when there is no usable one; it also builds the question
 * asked before closing.
 */
#include "salvar_configuracao.h"

#include "prazos_titulo.h"

void SalvarConfiguracaoErp(TDm_Boleto& dm, const TConfiguracao& c, TDialogos& dialogos) {
  // This runs before any chain is touched, so a count out of range throws with nothing written.
  TPrazosTitulo::Ler(c[cfgDataJuros], c[cfgDataDesconto], c[cfgDataAbatimento], c[cfgDataProtesto]);
  TCadeia& conf = dm.BoletoConf_Cad;
  conf.Reabrir();
  const QVariant id = conf.Count() > 0 ? conf.Campo(QStringLiteral("BOL_ID")) : QVariant();
  // A null or 0 BOL_ID counts as no row, so a new row with BOL_ID 1 is appended.
  const bool existe = !id.isNull() && id.toInt() != 0;
  if (!existe) {
    conf.Reabrir();
    conf.Append();
    conf.SetCampo(QStringLiteral("BOL_ID"), 1);
  }
  conf.SetCampo(QStringLiteral("BOL_BANCO"), c[cfgBanco]);
  conf.SetCampo(QStringLiteral("BOL_CARTEIRA"), c[cfgCarteira]);
  conf.SetCampo(QStringLiteral("BOL_LOCAL_PAGTO"), c[cfgMsgLocalPagamento]);
  conf.Apply();
  // The message is shown only when the row was created.
  if (!existe) dialogos.Informar(QStringLiteral("Configurações Salvas!"));
}

QString PerguntaFecharAoSalvar() {
  return QStringLiteral("Ao salvar as configurações a aplicação será fechada.") + u'\r' + QString(15, u' ') +
         QStringLiteral("Comfirmar as alterações ?") + QString(3, u' ');
}
