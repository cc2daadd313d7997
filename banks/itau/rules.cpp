#include "itau.h"

#include <algorithm>
#include <optional>

#include "calcdigito.h"
#include "campos.h"
#include "erro.h"
#include "retorno.h"
#include "retorno240_padrao.h"

namespace {

// Carteiras whose títulos the bank numbers apart from any account: the
// nosso-número digit weighs only carteira and number. 146 is among them as
// the bank publishes the rule.
constexpr std::string_view kCarteirasSemAgenciaConta[] = {
    "104", "105", "112", "113", "116", "117", "119", "126", "131", "134",
    "135", "136", "145", "146", "147", "150", "166", "168", "212"};

bool SemAgenciaConta(std::string_view carteira) {
  return std::find(std::begin(kCarteirasSemAgenciaConta), std::end(kCarteirasSemAgenciaConta), carteira) !=
         std::end(kCarteirasSemAgenciaConta);
}

// A number of the beneficiary written at the bank's width. An account kept
// at a wider width (filled before the bank was known) has zeros in front
// of the bank's digits, which carry nothing and are dropped. Anything but
// digits, or more significant digits than the bank has, is no number of
// this bank.
std::optional<std::string> NaLargura(std::string_view valor, size_t largura) {
  std::string_view v = TrimView(valor);
  if (!SoDigitos(v)) return std::nullopt;
  while (v.size() > largura && v.front() == '0') v.remove_prefix(1);
  if (v.size() > largura) return std::nullopt;
  std::string r(largura - v.size(), '0');
  r.append(v);
  return r;
}

constexpr size_t kTamanhoNossoNumero = 8;

// Appends the nosso número zero-filled to eight; a longer one is kept whole
// (the bank's rules refuse it before it gets here).
void AppendNumero(std::string& s, std::string_view numero) {
  if (numero.size() < kTamanhoNossoNumero) s.append(kTamanhoNossoNumero - numero.size(), '0');
  s.append(numero);
}

// "/" after the carteira and "-" before the digit, placed by position as
// the slip prints them; a short value gets them at its end.
std::string Inserir(const std::string& texto, size_t posicao, std::string_view marca) {
  if (SoAscii(texto)) {
    std::string r = texto;
    r.insert(std::min(posicao, r.size()), marca);
    return r;
  }
  const size_t n = Caracteres(texto);
  if (posicao > n) posicao = n;
  return SubTexto(texto, 0, posicao).append(marca).append(SubTexto(texto, posicao, n - posicao));
}

TDadosBanco DadosItau() {
  TDadosBanco d;
  d.numero = 341;
  d.digito = 7;
  d.nome = "BANCO ITAU SA";
  d.tamanhoMaximoNossoNum = 8;
  d.tamanhoAgencia = 4;
  d.tamanhoConta = 5;
  d.tamanhoCarteira = 3;
  d.tamanhoNumeroDocumento = 10;
  d.layoutVersaoArquivo = 40;
  d.layoutVersaoLote = 30;
  d.densidadeGravacao = "0";
  d.codigosMoraAceitos = "123590919305";
  // The bank keeps no check digit of its agências.
  d.exigeDigitoAgencia = false;
  return d;
}

}  // namespace

TBancoItau::TBancoItau() : TBancoClass(DadosItau()) {}

const TBancoItau& RegrasItau() {
  static const TBancoItau regras;
  return regras;
}

// Modulo 10, weights 2, 1, 2, ... from the right, over agência, conta,
// carteira and number. Agência and conta weigh at the bank's widths: zeros
// in front of the conta would shift the agência's weights and give another
// digit.
// Agência 0057, conta 12345, carteira 110, número 12345678 -> "8".
std::string TBancoItau::CalcularDigitoVerificador(const TCedente& c, const TTitulo& t) const {
  TCalcDigito m;
  m.CalculoPadrao();
  m.MultiplicadorInicial = 1;
  m.MultiplicadorFinal = 2;
  m.MultiplicadorAtual = 2;
  m.FormulaDigito = frModulo10;
  m.Documento.reserve(20);
  if (!SemAgenciaConta(t.Carteira)) {
    m.Documento.append(NaLargura(c.Agencia, 4).value_or(c.Agencia));
    m.Documento.append(NaLargura(c.Conta, 5).value_or(c.Conta));
  }
  m.Documento.append(t.Carteira);
  AppendNumero(m.Documento, t.NossoNumero);
  m.Calcular();
  return std::to_string(m.DigitoFinal());
}

std::string TBancoItau::AgenciaDoCedente(const TCedente& c) const {
  if (auto a = NaLargura(c.Agencia, 4)) return *a;
  throw EBoleto(fDados.nome + " requer que a Agência do Cedente seja numérica, com até 4 dígitos.");
}

std::string TBancoItau::ContaDoCedente(const TCedente& c) const {
  if (auto a = NaLargura(c.Conta, 5)) return *a;
  throw EBoleto(fDados.nome + " requer que a Conta do Cedente seja numérica, com até 5 dígitos.");
}

// Carteira, number, its digit, agência, conta and the account's digit,
// "000". Every part must have its width: a short free field would make a
// barcode no bank reads.
std::string TBancoItau::DefineCampoLivreCodigoBarras(const TCedente& c, const TTitulo& t) const {
  const std::string_view digitoConta = TrimView(c.ContaDigito);
  if (digitoConta.size() != 1 || !SoDigitos(digitoConta))
    throw EBoleto(fDados.nome + " requer que o Dígito da Conta do Cedente seja um dígito.");
  std::string livre;
  livre.reserve(25);
  livre.append(t.Carteira);
  AppendNumero(livre, t.NossoNumero);
  livre.append(CalcularDigitoVerificador(c, t))
      .append(AgenciaDoCedente(c))
      .append(ContaDoCedente(c))
      .append(digitoConta)
      .append("000");
  return livre;
}

// Carteira 110, número 12345678 -> "110/12345678-8".
std::string TBancoItau::MontarCampoNossoNumero(const TCedente& c, const TTitulo& t) const {
  std::string base;
  base.reserve(16);
  base.append(t.Carteira);
  AppendNumero(base, t.NossoNumero);
  std::string campo = Inserir(Inserir(base, 3, "/"), 12, "-");
  campo.append(CalcularDigitoVerificador(c, t));
  return campo;
}

// Agência 0057, conta 12345, digit 6 -> "0057/12345-6", also when the
// account is held at a wider width.
std::string TBancoItau::MontarCampoCodigoCedente(const TCedente& c, const TTitulo&) const {
  return NaLargura(c.Agencia, 4).value_or(c.Agencia) + "/" + NaLargura(c.Conta, 5).value_or(c.Conta) + "-" +
         c.ContaDigito;
}

// CNAB 240 files keep the FEBRABAN layout; this bank's segment T has the
// carteira at 38-40 and the nosso número at 41-48.
void TBancoItau::LerRetorno(TLayoutRemessa layout, TLinhasRetorno linhas,
                            const TOpcoesLeitura& opcoes, TRetornoLido& r) const {
  if (layout == c240) LerRetorno240Padrao(*this, TPosicoesRetorno240{38, 41}, linhas, opcoes, r);
  else LerRetorno400(linhas, opcoes, r);
}
