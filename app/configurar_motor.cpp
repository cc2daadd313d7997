/*
 * Fills the configured account from the configuration values. ConfigurarMotor writes the
 * beneficiary through the base rules' normalization and then picks the bank, and Preparar copies
 * both into an engine.
 */
#include "configurar_motor.h"

namespace {

std::string S(const QString& q) { return q.toStdString(); }

}  // namespace

TCedente TContaConfigurada::CedenteDoPrograma() {
  TCedente c;
  c.TipoInscricao = pJuridica;
  c.IdentDistribuicao = tbBancoDistribui;
  return c;
}

// Account "12345" with digit "6" gives "123456".
QString TContaConfigurada::ChaveConta() const { return QString::fromStdString(cedente.Conta + cedente.ContaDigito); }

void TContaConfigurada::Preparar(TBoleto& boleto) const {
  boleto.TipoCobranca = Tipo();
  boleto.Cedente = cedente;
}

void LimparContaCedente(TContaConfigurada& conta) {
  conta.banco = nullptr;
  conta.cedente.Conta.clear();
}

void ConfigurarMotor(const TConfiguracao& c, TContaConfigurada& conta, TDialogos& dialogos) {
  // The base rules are used whatever bank is configured, so agency and account get the widths of
  // no bank chosen.
  const TBancoClass& base = RegrasDoTipo(cobNenhum);
  TCedente ced = conta.cedente;
  ced.Agencia = S(c[cfgAgencia]);
  ced.AgenciaDigito = S(c[cfgAgenciaDigito]);
  ced.Conta = S(c[cfgConta]);
  ced.ContaDigito = S(c[cfgContaDigito]);
  // A missing convênio or beneficiary code only warns, and the value already in the beneficiary
  // stays.
  if (!c[cfgConvenio].isEmpty()) ced.Convenio = S(c[cfgConvenio]);
  else dialogos.Informar(QStringLiteral("Convenio não encontrado."));
  if (!c[cfgCedente].isEmpty()) ced.CodigoCedente = S(c[cfgCedente]);
  else dialogos.Informar(QStringLiteral("Codigo do cedente não encontrado."));
  ced.CodigoTransmissao = S(c[cfgTransmissao]);
  ced.Nome = S(c[cfgCedNome]);
  // What comes before the CNPJ/CPF is kept when the rules refuse it.
  conta.cedente = base.NormalizarCedente(ced);
  ced.CNPJCPF = S(c[cfgCedCnpj]);
  ced.Logradouro = S(c[cfgCedLogradouro]);
  ced.NumeroRes = S(c[cfgCedNumResidencia]);
  ced.Complemento = S(c[cfgCedComplemento]);
  ced.Bairro = S(c[cfgCedBairro]);
  ced.Cidade = S(c[cfgCedCidade]);
  ced.UF = S(c[cfgCedUF]);
  ced.CEP = S(c[cfgCedCEP]);
  ced.Telefone = S(c[cfgCedTelefone]);
  conta.cedente = base.NormalizarCedente(ced);
  if (const TBancoRegistrado* banco = BancoDoErp(S(c[cfgBanco]), S(c[cfgCarteira]))) conta.banco = banco;
}
