#include "itau.h"

#include <algorithm>
#include <optional>

#include "banco.h"
#include "boleto.h"
#include "campos.h"
#include "erro.h"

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

// A number of the beneficiary written at the bank's width. The program
// fills the account before it chooses the bank, at the engine's default
// width of 10: zeros in front of the bank's digits carry nothing and are
// dropped. Anything but digits, or more significant digits than the bank
// has, is no number of this bank.
std::optional<std::string> NaLargura(std::string_view valor, size_t largura) {
  std::string_view v = TrimView(valor);
  if (!SoDigitos(v)) return std::nullopt;
  while (v.size() > largura && v.front() == '0') v.remove_prefix(1);
  if (v.size() > largura) return std::nullopt;
  std::string r(largura - v.size(), '0');
  r.append(v);
  return r;
}

// Appends the nosso número zero-filled to `largura`; a longer one is kept
// whole (the título's setter refuses it before it gets here).
void AppendNumero(std::string& s, std::string_view numero, size_t largura = 8) {
  if (numero.size() < largura) s.append(largura - numero.size(), '0');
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

}  // namespace

TBancoItau::TBancoItau(TBanco& banco) : TBancoClass(banco) {
  fpNumero = 341;
  fpDigito = 7;
  fpNome = "BANCO ITAU SA";
  fpTamanhoMaximoNossoNum = 8;
  fpTamanhoAgencia = 4;
  fpTamanhoConta = 5;
  fpTamanhoCarteira = 3;
  fpTamanhoNumeroDocumento = 10;
  fpLayoutVersaoArquivo = 40;
  fpLayoutVersaoLote = 30;
  fpDensidadeGravacao = "0";
  fpModuloMultiplicadorInicial = 1;
  fpModuloMultiplicadorFinal = 2;
  fpModuloMultiplicadorAtual = 2;
  fpCodigosMoraAceitos = "123590919305";
  fpQtdRegsLote = 0;
  fpQtdRegsCobranca = 0;
  fpVlrRegsCobranca = Dinheiro();
}

// Modulo 10, weights 2, 1, 2, ... from the right (the multipliers set in the
// constructor), over agência, conta, carteira and number. Agência and conta
// weigh at the bank's widths: zeros in front of the conta would shift the
// agência's weights and give another digit.
// Agência 0057, conta 12345, carteira 110, número 12345678 -> "8".
std::string TBancoItau::DefineDocumentoDigitoNossoNumero(const TTitulo& t) {
  fpModulo.FormulaDigito = frModulo10;
  std::string documento;
  documento.reserve(20);
  if (!SemAgenciaConta(t.Carteira())) {
    const TCedente& c = Cedente();
    documento.append(NaLargura(c.Agencia(), 4).value_or(c.Agencia()));
    documento.append(NaLargura(c.Conta(), 5).value_or(c.Conta()));
  }
  documento.append(t.Carteira());
  AppendNumero(documento, t.NossoNumero(), static_cast<size_t>(fpTamanhoMaximoNossoNum));
  return documento;
}

std::string TBancoItau::AgenciaDoCedente() const {
  if (auto a = NaLargura(Cedente().Agencia(), 4)) return *a;
  throw EBoleto(fpNome + " requer que a Agência do Cedente seja numérica, com até 4 dígitos.");
}

std::string TBancoItau::ContaDoCedente() const {
  if (auto c = NaLargura(Cedente().Conta(), 5)) return *c;
  throw EBoleto(fpNome + " requer que a Conta do Cedente seja numérica, com até 5 dígitos.");
}

// Carteira, number, its digit, agência, conta and the account's digit,
// "000". Every part must have its width: a short free field would make a
// barcode no bank reads.
std::string TBancoItau::DefineCampoLivreCodigoBarras(const TTitulo& t) {
  const std::string_view digitoConta = TrimView(Cedente().ContaDigito);
  if (digitoConta.size() != 1 || !SoDigitos(digitoConta))
    throw EBoleto(fpNome + " requer que o Dígito da Conta do Cedente seja um dígito.");
  std::string livre;
  livre.reserve(25);
  livre.append(t.Carteira());
  AppendNumero(livre, t.NossoNumero());
  livre.append(CalcularDigitoVerificador(t))
      .append(AgenciaDoCedente())
      .append(ContaDoCedente())
      .append(digitoConta)
      .append("000");
  return livre;
}

int TBancoItau::DefinePosicaoNossoNumeroRetorno() { return Boleto().LayoutRemessa == c240 ? 41 : 63; }

int TBancoItau::DefinePosicaoCarteiraRetorno() { return Boleto().LayoutRemessa == c240 ? 38 : 83; }

// The bank keeps no check digit of its agências.
void TBancoItau::EhObrigatorioAgenciaDV() {}

// Carteira 110, número 12345678 -> "110/12345678-8".
std::string TBancoItau::MontarCampoNossoNumero(const TTitulo& t) {
  std::string base;
  base.reserve(16);
  base.append(t.Carteira());
  AppendNumero(base, t.NossoNumero());
  std::string campo = Inserir(Inserir(base, 3, "/"), 12, "-");
  campo.append(CalcularDigitoVerificador(t));
  return campo;
}

// Agência 0057, conta 12345, digit 6 -> "0057/12345-6", also when the
// account is held at a wider width.
std::string TBancoItau::MontarCampoCodigoCedente(const TTitulo&) {
  const TCedente& c = Cedente();
  return NaLargura(c.Agencia(), 4).value_or(c.Agencia()) + "/" + NaLargura(c.Conta(), 5).value_or(c.Conta()) + "-" +
         c.ContaDigito;
}
