#include "construcao_titulo.h"

#include "baixa_retorno.h"
#include "erro_erp.h"
#include "pix.h"
#include "valores_erp.h"

std::vector<std::string> LinhasDaMensagem(const QString& texto) {
  std::vector<std::string> r;
  if (texto.isEmpty()) return r;
  QStringList linhas = texto.split(u'\n');
  if (linhas.last().isEmpty()) linhas.removeLast();
  for (QString l : linhas) {
    if (l.endsWith(u'\r')) l.chop(1);
    r.push_back(S(l));
  }
  return r;
}

TDadosGeracao TFormularioGeracao::Dados(const QString& especieDoc) const {
  TDadosGeracao d;
  d.prazos = TPrazosTitulo::Ler(diasMora, diasDesconto, diasAbatimento, diasProtesto);
  d.especieDoc = especieDoc;
  d.carteira = carteira;
  d.localPagamento = localPagamento;
  d.mensagem = mensagem;
  return d;
}

TTitulo& ConstruirTitulo(TBoleto& boleto, const TCadeia& linha, const TDadosGeracao& dados,
                         TFinalidadeTitulo finalidade) {
  auto texto = [&](const char* campo) { return S(linha.Texto(QString::fromLatin1(campo))); };
  auto valor = [&](const char* campo) { return DinheiroDoErp(linha.Campo(QString::fromLatin1(campo))); };
  const bool paraBoleto = finalidade == TFinalidadeTitulo::Boleto;

  TTitulo& t = boleto.CriarTituloNaLista();
  t.Vencimento = DataDoErp(linha.Campo(QStringLiteral("DT_VENCIMENTO")));
  t.DataDocumento = DataDoErp(linha.Campo(QStringLiteral("DT_EMISSAO")));
  t.NumeroDocumento = texto("NUM_TITULO");
  t.EspecieDoc = S(dados.especieDoc);
  t.EspecieMod = "R$";
  t.DataProcessamento = boleto.Agora();
  t.Carteira = S(dados.carteira);
  // The bare id: the rules zero-fill it to the bank's width, and a wider
  // padding here would be refused by banks whose width is shorter.
  t.NossoNumero = texto("ID");
  t.ValorDocumento = valor("VALOR");
  t.Sacado.NomeSacado = texto("NOME");
  t.Sacado.CNPJCPF = texto("CPF_CNPJ");
  t.Sacado.Logradouro = texto("ENDERECO");
  t.Sacado.Numero = texto("NUMERO");
  t.Sacado.Bairro = texto("BAIRRO");
  t.Sacado.Cidade = texto("CIDADE");
  t.Sacado.UF = texto("UF");
  t.Sacado.CEP = texto("CEP");
  t.LocalPagamento = S(dados.localPagamento);
  t.ValorMoraJuros = valor("VALOR_MORA");
  t.ValorDesconto = valor("VALOR_DESCONTO");
  t.ValorAbatimento = paraBoleto ? valor("VALOR_ABATIMENTO") : Dinheiro();
  t.PercentualMulta = paraBoleto ? valor("PERC_MULTA") : Dinheiro();
  dados.prazos.Aplicar(t);
  t.Mensagem = LinhasDaMensagem(dados.mensagem);
  if (!paraBoleto) t.OcorrenciaOriginal.Tipo = toRemessaBaixar;
  t.Instrucao1 = "0";
  t.Instrucao2 = "0";
  boleto.Banco().NormalizarTitulo(boleto.Cedente, t);
  if (paraBoleto) CarregarPixGuardado(boleto, linha, t);
  return t;
}

void CarregarPixGuardado(const TBoleto& boleto, const TCadeia& linha, TTitulo& t) {
  const QString emv = linha.Texto(QStringLiteral("PIX_EMV"));
  if (emv.isEmpty()) return;
  // The code pays the boleto it came with: a título printed under another
  // nosso número now (another carteira, another account's rules) would
  // show a code of a boleto the payer no longer has.
  const QString guardado = linha.Texto(QStringLiteral("PIX_NOSSO_NUM")).trimmed();
  if (guardado != NossoNumeroGuardado(boleto.Banco(), boleto.Cedente, t)) return;
  // Kept codes passed the check when they arrived; one changed since in the
  // database would stop the whole print, so the boleto goes without it.
  if (!ProblemaEmv(S(emv)).empty()) return;
  t.QrCode = TQrCodePix{S(linha.Texto(QStringLiteral("PIX_URL"))), S(linha.Texto(QStringLiteral("PIX_TXID"))), S(emv)};
}

int IdDoTitulo(const TTitulo& t) {
  bool ok = false;
  const int id = Q(t.NossoNumero).toInt(&ok);
  if (!ok) throw EErp(QStringLiteral("Nosso número sem o código do título: \"%1\"").arg(Q(t.NossoNumero)));
  return id;
}
