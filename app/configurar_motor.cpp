#include "configurar_motor.h"

namespace {

std::string S(const QString& q) { return q.toStdString(); }

// Bank names as the ERP writes them, compared exactly (case and accents).
// Caixa's carteira tells its two collection systems apart.
struct TBancoErp {
  const char* nome;
  std::optional<bool> carteiraSigcb;  // empty: any carteira
  TTipoCobranca tipo;
};
const TBancoErp kBancos[] = {
    {"BANCO DO BRASIL S.A.", {}, cobBancoDoBrasil},
    {"BANCO ITAÚ S.A.", {}, cobItau},
    {"CAIXA ECONÔMICA FEDERAL", true, cobCaixaEconomica},
    {"CAIXA ECONÔMICA FEDERAL", false, cobCaixaSicob},
    {"BANCO BRADESCO S.A.", {}, cobBradesco},
    {"HSBC BANK BRASIL S.A. - BANCO MÚLTIPLO", {}, cobHSBC},
    {"BANCO SANTANDER S.A.", {}, cobSantander},
};

}  // namespace

void LimparContaCedente(TBoleto& boleto) { boleto.Cedente.SetConta(""); }

std::optional<TTipoCobranca> TipoCobrancaDoBanco(const QString& nomeBanco, const QString& carteira) {
  const bool sigcb = carteira == QLatin1String("SR") || carteira == QLatin1String("RG");
  std::optional<TTipoCobranca> r;
  for (const auto& b : kBancos)
    if (nomeBanco == QString::fromUtf8(b.nome) && (!b.carteiraSigcb || *b.carteiraSigcb == sigcb)) r = b.tipo;
  return r;
}

void ConfigurarMotor(const TConfiguracao& c, TBoleto& boleto, TDialogos& dialogos) {
  TCedente& ced = boleto.Cedente;
  ced.SetAgencia(S(c[cfgAgencia]));
  ced.AgenciaDigito = S(c[cfgAgenciaDigito]);
  ced.SetConta(S(c[cfgConta]));
  ced.ContaDigito = S(c[cfgContaDigito]);
  if (!c[cfgConvenio].isEmpty()) ced.Convenio = S(c[cfgConvenio]);
  else dialogos.Informar(QStringLiteral("Convenio não encontrado."));
  if (!c[cfgCedente].isEmpty()) ced.CodigoCedente = S(c[cfgCedente]);
  else dialogos.Informar(QStringLiteral("Codigo do cedente não encontrado."));
  ced.CodigoTransmissao = S(c[cfgTransmissao]);
  ced.Nome = S(c[cfgCedNome]);
  ced.SetCNPJCPF(S(c[cfgCedCnpj]));
  ced.Logradouro = S(c[cfgCedLogradouro]);
  ced.NumeroRes = S(c[cfgCedNumResidencia]);
  ced.Complemento = S(c[cfgCedComplemento]);
  ced.Bairro = S(c[cfgCedBairro]);
  ced.Cidade = S(c[cfgCedCidade]);
  ced.UF = S(c[cfgCedUF]);
  ced.CEP = S(c[cfgCedCEP]);
  ced.Telefone = S(c[cfgCedTelefone]);
  // The beneficiary is filled before the class is chosen, as the ERP's
  // set-up always did: agency and account keep the widths of the class in
  // force when they were set.
  if (auto tipo = TipoCobrancaDoBanco(c[cfgBanco], c[cfgCarteira])) boleto.Banco.SetTipoCobranca(*tipo);
}
