/*
 * Defines the base bank rules: the neutral answers a bank keeps when it overrides nothing (no
 * barcode free field, no remittance layouts, code tables that accept every code), and the
 * non-virtual normalisation and checks every bank shares. Normalisation fits typed data to the
 * widths and accepted codes in fDados. The return-side helpers map occurrence codes and compare a
 * return file's beneficiary with the configured one.
 */
#include "bancoclass.h"

#include "calcdigito.h"
#include "campos.h"
#include "erro.h"
#include "numeros.h"
#include "remessa.h"
#include "retorno.h"
#include "simulacao_retorno.h"

TBancoClass::TBancoClass(TDadosBanco dados) : fDados(std::move(dados)) {}

std::string TBancoClass::GetLocalPagamento() const { return "Pagar preferencialmente nas agencias do " + fDados.nome; }

// Ignores its arguments: the bank's fixed size, 10 with the default data.
int TBancoClass::CalcularTamMaximoNossoNumero(const TCedente&, const std::string&, const std::string&) const {
  return fDados.tamanhoMaximoNossoNum;
}

// Modulo 11 over carteira and number, weights 2 to 9 from the right.
std::string TBancoClass::CalcularDigitoVerificador(const TCedente&, const TTitulo& t) const {
  // Carteira and number are joined with no separator: carteira "09" and number "123" are weighed
  // as "09123".
  TCalcDigito m;
  m.CalculoPadrao();
  m.Documento = t.Carteira + t.NossoNumero;
  m.Calcular();
  return std::to_string(m.DigitoFinal());
}

std::string TBancoClass::DefineCampoLivreCodigoBarras(const TCedente&, const TTitulo&) const { return {}; }

std::string TBancoClass::MontarCampoNossoNumero(const TCedente&, const TTitulo& t) const { return t.NossoNumero; }

std::string TBancoClass::MontarCampoCodigoCedente(const TCedente& c, const TTitulo&) const {
  // Agency "0123", digit "4", account "0000056789", digit "0" give "0123-4/0000056789-0"; an empty
  // digit still leaves its dash.
  return c.Agencia + "-" + c.AgenciaDigito + "/" + c.Conta + "-" + c.ContaDigito;
}

std::string TBancoClass::MontarCampoCarteira(const TCedente&, const TTitulo& t) const { return t.Carteira; }

std::string TBancoClass::DefineLetraAceiteSimNao(const TTitulo& t) const { return t.Aceite == atSim ? "S" : "N"; }

bool TBancoClass::EscreveRemessa(TLayoutRemessa) const { return false; }

void TBancoClass::GerarRemessa(const TArquivoRemessa& a, TSaidaRemessa&) const {
  // Any layout other than c240 is named CNAB400 in the message.
  throw EBoleto(fDados.nome + " não gera remessa no layout " + (a.layout == c240 ? "CNAB240" : "CNAB400"));
}

void TBancoClass::LerRetorno(TLayoutRemessa layout, TLinhasRetorno, const TOpcoesLeitura& opcoes, TRetornoLido&) const {
  throw EBoleto(opcoes.nomeArquivo + "\r\nO " + fDados.nome + " não lê retorno no layout " +
                (layout == c240 ? "CNAB240" : "CNAB400"));
}

std::unique_ptr<TSimuladorRetorno> TBancoClass::SimuladorRetorno(TLayoutRemessa) const { return nullptr; }

// The base tables: every code reads as toRemessaRegistrar and counts as known, and every
// remittance code is "01".
std::string TBancoClass::TipoOcorrenciaToDescricao(TLayoutRemessa, TTipoOcorrencia) const { return {}; }
TTipoOcorrencia TBancoClass::CodOcorrenciaToTipo(TLayoutRemessa, int) const { return toRemessaRegistrar; }
std::string TBancoClass::TipoOcorrenciaToCod(TLayoutRemessa, TTipoOcorrencia) const { return {}; }
std::string TBancoClass::CodMotivoRejeicaoToDescricao(TLayoutRemessa, TTipoOcorrencia, int) const { return {}; }
std::string TBancoClass::TipoOcorrenciaToCodRemessa(TLayoutRemessa, TTipoOcorrencia) const { return "01"; }
TTipoOcorrencia TBancoClass::CodOcorrenciaToTipoRemessa(TLayoutRemessa, int) const { return toRemessaRegistrar; }
bool TBancoClass::CodOcorrenciaConhecido(TLayoutRemessa, int) const { return true; }

namespace {

// A numeric agency or account other than 0 is zero-filled to the bank's
// width; anything else ("12A", "0", too large) is kept as typed.
std::string NormalizarNumero(const std::string& v, int32_t largura) {
  int64_t n = 0;
  // With the default widths, agency "123" becomes "0123" and account "56789" becomes "0000056789".
  if (LerInteiro(Trim(v), n) && n != 0 && n >= INT32_MIN && n <= INT32_MAX)
    return ZeroFillNumber(n, static_cast<size_t>(largura));
  return v;
}

}  // namespace

TCedente TBancoClass::NormalizarCedente(TCedente c) const {
  c.Agencia = NormalizarNumero(c.Agencia, fDados.tamanhoAgencia);
  c.Conta = NormalizarNumero(c.Conta, fDados.tamanhoConta);
  c.CNPJCPF = CNPJCPFFormatado(c.CNPJCPF, c.TipoInscricao);
  return c;
}

TTitulo TBancoClass::NovoTitulo(const TCedente& cedente) const {
  TTitulo t;
  t.LocalPagamento = GetLocalPagamento();
  t.EspecieDoc = "DM";
  t.Aceite = atNao;
  t.DataProcessamento = Now();
  t.TipoImpressao = tipNormal;
  t.CaracTitulo = cedente.CaracTitulo;
  // Only tbCliEmite makes the beneficiary the sender; every other value makes the bank.
  t.CarteiraEnvio = cedente.ResponEmissao != tbCliEmite ? tceBanco : tceCedente;
  return t;
}

std::string TBancoClass::NormalizarCarteira(const std::string& carteira) const {
  int64_t n = 0;
  // Unlike NormalizarNumero, negatives are kept as typed too; with width 3, "9" becomes "009".
  if (LerInteiro(Trim(carteira), n) && n > 0 && n <= INT32_MAX)
    return ZeroFillNumber(n, static_cast<size_t>(fDados.tamanhoCarteira));
  return carteira;
}

void TBancoClass::NormalizarTitulo(const TCedente& cedente, TTitulo& t) const {
  // First, so the size rule below sees the carteira already zero-filled.
  t.Carteira = NormalizarCarteira(t.Carteira);

  // With size 10, "12.345-6" gives digits "123456" and then "0000123456"; eleven digits raise.
  // Digits in, digits out, so a second pass changes nothing.
  const std::string digitos = DigitsOnly(t.NossoNumero);
  const int tam = CalcularTamMaximoNossoNumero(cedente, t.Carteira, digitos);
  if (static_cast<int>(digitos.size()) > tam) throw EBoleto("Tamanho Máximo do Nosso Número é: " + std::to_string(tam));
  t.NossoNumero = PadLeftText(digitos, static_cast<size_t>(tam < 0 ? 0 : tam), '0');

  t.ValorDocumento = t.ValorDocumento.ArredondarABNT(2);
  // The empty code is never among the accepted ones; none given is none.
  if (!t.CodigoMora.empty() && fDados.codigosMoraAceitos.find(t.CodigoMora) == std::string::npos)
    throw EBoleto("Código de Mora/Juros informado não é permitido para este banco!");
  // "2" is always accepted, and a three-character code when the bank issues; otherwise an empty
  // code is refused, and the default "0123456789" accepts any single digit or a run such as "345".
  if (t.CodigoGeracao != "2") {
    const bool tresDoBanco = Caracteres(t.CodigoGeracao) == 3 && cedente.ResponEmissao == tbBancoEmite;
    if (!tresDoBanco &&
        (t.CodigoGeracao.empty() || fDados.codigosGeracaoAceitos.find(t.CodigoGeracao) == std::string::npos))
      throw EBoleto("Código de Geração Inválido!");
  }
  // Each date and day count is replaced by Prazo's result from the pair, its kind and Vencimento.
  const TPrazoInstrucao protesto = Prazo(t.DataProtesto, t.DiasDeProtesto, t.TipoDiasProtesto, t.Vencimento);
  t.DataProtesto = protesto.data;
  t.DiasDeProtesto = protesto.dias;
  const TPrazoInstrucao negativacao = Prazo(t.DataNegativacao, t.DiasDeNegativacao, t.TipoDiasNegativacao, t.Vencimento);
  t.DataNegativacao = negativacao.data;
  t.DiasDeNegativacao = negativacao.dias;
}

void TBancoClass::ChecarCedente(const TCedente& c) const {
  if (c.Nome.empty()) throw EBoleto("Nome do cedente não informado");
  if (c.Conta.empty()) throw EBoleto("Conta não informada");
  if (c.ContaDigito.empty()) throw EBoleto("Dígito da conta não informado");
  if (c.Agencia.empty()) throw EBoleto("Agência não informada");
  // The agency digit alone is optional, and only when the bank's data says so.
  if (fDados.exigeDigitoAgencia && c.AgenciaDigito.empty()) throw EBoleto("Dígito da agência não informado");
}

void TBancoClass::DefinirOcorrenciaRetorno(TLayoutRemessa layout, TTitulo& t, int codigo) const {
  TOcorrencia& o = t.OcorrenciaOriginal;
  o.Tipo = CodOcorrenciaToTipo(layout, codigo);
  if (CodOcorrenciaConhecido(layout, codigo)) {
    o.CodigoDesconhecido.clear();
    o.CodigoBanco = TipoOcorrenciaToCod(layout, o.Tipo);
    o.Descricao = TextoCompartilhado(TipoOcorrenciaToDescricao(layout, o.Tipo));
  } else {
    // Code 7 is kept as "07" and described "07-Ocorrência desconhecida"; Tipo still comes from the
    // table.
    o.CodigoDesconhecido = ZeroFillNumber(codigo, 2);
    o.CodigoBanco = o.CodigoDesconhecido;
    o.Descricao = TextoCompartilhado(o.CodigoDesconhecido + "-Ocorrência desconhecida");
  }
}

void TBancoClass::ValidarDadosRetorno(const TOpcoesLeitura& opcoes, const TCedente& ced, const std::string& agencia,
                                      const std::string& conta, const std::string& cnpjCpf,
                                      bool validaCodCedente) const {
  // A beneficiary taken from the file is not checked at all.
  if (opcoes.leCedenteRetorno) return;
  if (!cnpjCpf.empty() && cnpjCpf != DigitsOnly(ced.CNPJCPF))
    throw EBoleto("CNPJ\\CPF: " + cnpjCpf + " do arquivo não corresponde aos dados do Cedente!");
  // With no account in the file, the agency is not checked either.
  if (conta.empty()) return;
  // Compared as numbers, so "0123" matches "123"; for the agency unparsable values fall back to 0
  // on both sides and match, while the CodigoCedente fallbacks -1 and -2 never match.
  const bool agenciaOk = NumeroOu(agencia, 0) == NumeroOu(DigitsOnly(ced.Agencia), 0);
  bool contaOk;
  if (validaCodCedente) {
    contaOk = NumeroOu(conta, -1) == NumeroOu(DigitsOnly(ced.CodigoCedente), -2);
  } else {
    const std::string digitos = DigitsOnly(ced.Conta);
    const size_t n = Caracteres(conta);
    // The file's account must be the tail of the configured digits: "56789" matches "0000056789",
    // and a file account longer than the configured one fails.
    contaOk = digitos.size() >= n && conta == digitos.substr(digitos.size() - n);
  }
  if (!agenciaOk || !contaOk)
    throw EBoleto("Agencia: " + agencia + " \\ Conta: " + conta + " do arquivo não correspondem aos dados do Cedente!");
}
