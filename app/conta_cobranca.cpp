/*
 * Fills the configuration values from one bank row and then, only after the operator confirms,
 * from the company's first row. Each value is written as soon as it is read, so a stop leaves the
 * earlier ones in place.
 */
#include "conta_cobranca.h"

#include "split_text.h"

TEscolhaConta EscolherContaCobranca(TDm_Boleto& dm, const QVariant& idBanco, TConfiguracao& c,
                                    TDialogos& dialogos) {
  TCadeia& banco = dm.Banco_Cad;
  banco.Reabrir({idBanco});
  c[cfgBanco] = banco.Texto(QStringLiteral("BANCO"));
  c[cfgCarteira] = banco.Texto(QStringLiteral("CARTEIRA"));
  // "1606-3": number and digit. Without a digit the digit is simply empty.
  const QStringList agencia = SplitText(banco.Texto(QStringLiteral("AGENCIA")), QStringLiteral("-"));
  // "1606" with no hyphen gives agency "1606" and an empty digit, since value(1) of a one-item
  // list is empty.
  c[cfgAgencia] = agencia.value(0);
  c[cfgAgenciaDigito] = agencia.value(1);
  const QStringList conta = SplitText(banco.Texto(QStringLiteral("CONTA")), QStringLiteral("-"));
  c[cfgConta] = conta.value(0);
  c[cfgContaDigito] = conta.value(1);
  const QString convenio = banco.Texto(QStringLiteral("CONVENIO"));
  if (convenio.isEmpty()) {
    dialogos.Informar(QStringLiteral("Convenio não encontrado !"));
    return TEscolhaConta::Parou;
  }
  c[cfgConvenio] = convenio;
  const QString codigo = banco.Texto(QStringLiteral("COD_CEDENTE"));
  if (codigo.isEmpty()) {
    dialogos.Informar(QStringLiteral("Código do cedente não encontrado !"));
    return TEscolhaConta::Parou;
  }
  c[cfgCedente] = codigo;
  c[cfgTransmissao] = banco.Texto(QStringLiteral("TRANSMISSAO"));
  // Declining leaves the account values written but the beneficiary values as they were.
  if (!dialogos.Perguntar(QStringLiteral("Banco"), QStringLiteral("Confirmar operação ? ")))
    return TEscolhaConta::NaoConfirmada;
  CopiarCedente(dm, c);
  return TEscolhaConta::Confirmada;
}

void CopiarCedente(TDm_Boleto& dm, TConfiguracao& c) {
  TCadeia& ced = dm.Cedente_Cad;
  // An already open set is not queried again, so the company row read is the one from its last
  // opening.
  if (!ced.Aberta()) ced.Reabrir();
  ced.Primeiro();
  c[cfgCedNome] = ced.Texto(QStringLiteral("NOME"));
  c[cfgCedCnpj] = ced.Texto(QStringLiteral("CNPJ"));
  c[cfgCedLogradouro] = ced.Texto(QStringLiteral("LOGRADOURO"));
  c[cfgCedNumResidencia] = ced.Texto(QStringLiteral("NUMERO_RES"));
  c[cfgCedComplemento] = ced.Texto(QStringLiteral("COMPLEMENTO"));
  c[cfgCedBairro] = ced.Texto(QStringLiteral("BAIRRO"));
  c[cfgCedCidade] = ced.Texto(QStringLiteral("CIDADE"));
  c[cfgCedUF] = ced.Texto(QStringLiteral("UF"));
  c[cfgCedCEP] = ced.Texto(QStringLiteral("CEP"));
  c[cfgCedTelefone] = ced.Texto(QStringLiteral("TELEFONE"));
}
