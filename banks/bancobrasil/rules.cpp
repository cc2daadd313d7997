#include "bancobrasil.h"

#include "calcdigito.h"
#include "campos.h"
#include "erro.h"
#include "retorno.h"

namespace {

bool Carteira(std::string_view c, std::initializer_list<std::string_view> lista) { return IsOneOf(c, lista); }

// Digits cut off a number are harmless only when they carry nothing: all
// zeros, or the convênio itself repeated in front of its own sequence.
bool SoZerosOuConvenio(std::string_view prefixo, std::string_view convenio) {
  if (prefixo.find_first_not_of('0') == std::string_view::npos) return true;
  return prefixo == PadLeftText(convenio, prefixo.size(), '0');
}

size_t Significativos(std::string_view digitos) {
  size_t i = digitos.find_first_not_of('0');
  return i == std::string_view::npos ? 0 : digitos.size() - i;
}

}  // namespace

namespace {

TDadosBanco DadosBancoBrasil() {
  TDadosBanco d;
  d.numero = 1;
  d.digito = 9;
  d.nome = "Banco do Brasil";
  d.tamanhoAgencia = 4;
  d.tamanhoConta = 12;
  d.tamanhoCarteira = 2;
  d.tamanhoMaximoNossoNum = 0;
  d.codigosMoraAceitos = "123";
  return d;
}

}  // namespace

TBancoBrasil::TBancoBrasil() : TBancoClass(DadosBancoBrasil()) {}

const TBancoBrasil& RegrasBancoBrasil() {
  static const TBancoBrasil regras;
  return regras;
}

void TBancoBrasil::Recusar(const std::string& exigencia) const { throw EBoleto(fDados.nome + exigencia); }

// Sizes by convênio length L and carteira; the 17-digit "free" number of
// carteiras 16/18 (L = 6) and 17/18 (L = 7) is recognised by its length.
int TBancoBrasil::CalcularTamMaximoNossoNumero(const TCedente& cedente, const std::string& carteira,
                                               const std::string& nossoNumero) const {
  const std::string_view convenio = TrimView(cedente.Convenio);
  if (convenio.empty()) Recusar(" requer que o Convênio do Cedente seja informado.");
  const std::string_view c = TrimView(carteira);
  if (c.empty()) Recusar(" requer que a carteira seja informada antes do Nosso Número.");
  const size_t L = Caracteres(convenio);
  // Longer convênios have no barcode layout at this bank.
  if (L > 7) Recusar(" requer que o Convênio do Cedente tenha no máximo 7 dígitos.");
  const std::string_view nn = TrimView(nossoNumero);
  const size_t N = Caracteres(nn);

  if (N > 10 && ((L == 6 && Carteira(c, {"16", "18"})) || (L == 7 && Carteira(c, {"17", "18"})))) return 17;
  if (L <= 4) return 7;
  if (L == 5) return 5;
  if (L == 6) return Carteira(c, {"12", "15", "17", "18"}) ? 5 : 11;
  return 10;
}

TBancoBrasil::TComposicao TBancoBrasil::Compor(const TCedente& cedente, const TTitulo& t) const {
  const std::string& conv = cedente.Convenio;
  const std::string& s = t.NossoNumero;
  TComposicao r;
  r.L = Caracteres(conv);
  r.tamanho = CalcularTamMaximoNossoNumero(cedente, t.Carteira, s);
  if (Carteira(TrimView(t.Carteira), {"16", "18"}) && r.L == 6 && r.tamanho == 17) {
    r.numero = PadLeftText(s, 17, '0');
  } else if (r.L <= 4) {
    r.numero = PadLeftText(conv, 4, '0').append(PadLeftText(s, 7, '0'));
  } else if (r.L == 5 || r.L == 6) {
    // Only five digits of the number fit beside the convênio (a 6-digit
    // convênio stores up to 11): digits in front of them must be zeros, or
    // two títulos would share one number.
    if (s.size() > 5 && Significativos(s) > 5) throw EBoleto("Tamanho Máximo do Nosso Número é: 5");
    r.numero = PadLeftText(conv, 6, '0').append(
        PadLeftText(s.size() > 5 ? std::string_view(s).substr(s.size() - 5) : std::string_view(s), 5, '0'));
  } else if (r.L == 7) {
    // Ten digits follow the convênio; a 17-digit number may repeat the
    // convênio in front of them, nothing else.
    if (s.size() > 10 && !SoZerosOuConvenio(s.substr(0, s.size() - 10), conv))
      throw EBoleto("Tamanho Máximo do Nosso Número é: 10");
    r.numero = conv + (s.size() > 10 ? s.substr(s.size() - 10) : s);
  } else {
    r.numero = s;
  }
  return r;
}

std::string TBancoBrasil::MontarNossoNumeroComConvenio(const TCedente& cedente, const TTitulo& t) const {
  return Compor(cedente, t).numero;
}

// Weights 9, 8, ... 2 from the right; the digit is the remainder itself and
// a remainder of 10 prints "X".
// Composed "12345600012" -> sum 123, remainder 2 -> "2".
std::string DigitoBancoBrasil(const std::string& composto) {
  TCalcDigito m;
  m.CalculoPadrao();
  m.MultiplicadorInicial = 9;
  m.MultiplicadorFinal = 2;
  m.Documento = composto;
  m.Calcular();
  return m.ModuloFinal() == 10 ? "X" : std::to_string(m.ModuloFinal());
}

std::string TBancoBrasil::CalcularDigitoVerificador(const TCedente& cedente, const TTitulo& t) const {
  return DigitoBancoBrasil(MontarNossoNumeroComConvenio(cedente, t));
}

// The 17-digit numbers carry no check digit on the slip.
std::string TBancoBrasil::MontarCampoNossoNumero(const TCedente& cedente, const TTitulo& t) const {
  TComposicao c = Compor(cedente, t);
  if ((c.L == 6 && c.tamanho == 17) || c.L == 7) return c.numero;
  return c.numero + "-" + DigitoBancoBrasil(c.numero);
}

std::string TBancoBrasil::DefineCampoLivreCodigoBarras(const TCedente& ced, const TTitulo& t) const {
  if (!SoDigitos(ced.Convenio)) Recusar(" requer que o Convênio do Cedente tenha apenas dígitos.");
  TComposicao c = Compor(ced, t);
  if (Carteira(TrimView(t.Carteira), {"16", "18"}) && c.L == 6 && c.tamanho == 17)
    return std::string(ced.Convenio).append(c.numero).append("21");
  std::string livre;
  livre.reserve(25);
  if (c.L <= 6) {
    const std::string_view agencia = TrimView(ced.Agencia);
    if (!SoDigitos(agencia)) Recusar(" requer que a Agência do Cedente seja numérica.");
    const std::string_view conta = TrimView(ced.Conta);
    int64_t numeroConta = 0;
    if (!SoDigitos(conta) || !LerInteiro(conta, numeroConta))
      Recusar(" requer que a Conta do Cedente seja numérica.");
    livre.append(c.numero).append(PadLeftText(agencia, 4, '0')).append(ZeroFillNumber(numeroConta, 8));
  } else {
    livre.append("000000").append(c.numero);
  }
  return livre.append(t.Carteira);
}

// Agência 1234, digit 5, conta 00012345, digit 6 -> "1234-5/12345-6".
std::string TBancoBrasil::MontarCampoCodigoCedente(const TCedente& c, const TTitulo&) const {
  int64_t conta = 0;
  if (!LerInteiro(Trim(c.Conta), conta)) conta = 0;
  return c.Agencia + "-" + c.AgenciaDigito + "/" + std::to_string(conta) + "-" + c.ContaDigito;
}

std::string TBancoBrasil::MontarCampoCarteira(const TCedente& c, const TTitulo& t) const {
  if (c.Modalidade.empty()) return t.Carteira;
  return t.Carteira + "/" + c.Modalidade;
}

void TBancoBrasil::LerRetorno(TLayoutRemessa layout, TLinhasRetorno linhas,
                              const TOpcoesLeitura& opcoes, TRetornoLido& r) const {
  if (layout == c240) LerRetorno240(linhas, opcoes, r);
  else LerRetorno400(linhas, opcoes, r);
}
