#include "caixasicob.h"

#include "calcdigito.h"
#include "campos.h"
#include "erro.h"
#include "retorno.h"

namespace {

TDadosBanco DadosCaixaSicob() {
  TDadosBanco d;
  d.numero = 104;
  d.digito = 0;
  d.nome = "Caixa Economica Federal";
  d.tamanhoMaximoNossoNum = 0;
  d.tamanhoAgencia = 5;
  d.tamanhoConta = 8;
  d.orientacoesBanco = {
      "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
      "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
      "Ouvidoria: 0800 725 7474\r\n"
      "     www.caixa.gov.br      "};
  // The agency of this bank has no check digit of its own.
  d.exigeDigitoAgencia = false;
  return d;
}

bool Convenio870(const TCedente& cedente) {
  int64_t n = 0;
  return LerInteiro(SubTexto(cedente.Convenio, 0, 3), n) && n == 870;
}

[[noreturn]] void Recusar(const std::string& nome, const std::string& exigencia) { throw EBoleto(nome + exigencia); }

}  // namespace

TCaixaEconomicaSICOB::TCaixaEconomicaSICOB() : TBancoClass(DadosCaixaSicob()) {}

const TCaixaEconomicaSICOB& RegrasCaixaSicob() {
  static const TCaixaEconomicaSICOB regras;
  return regras;
}

std::string TCaixaEconomicaSICOB::GetLocalPagamento() const {
  return "Preferencialmente nas Casas Lotéricas até o valor limite";
}

// Fifteen digits only for the electronic convênios (870...) of carteira
// "SR", which this system sends to the SIGCB rules; ten otherwise.
int TCaixaEconomicaSICOB::CalcularTamMaximoNossoNumero(const TCedente& cedente, const std::string& carteira,
                                                       const std::string&) const {
  return Convenio870(cedente) && carteira == "SR" ? 15 : 10;
}

// Carteira "CR", nosso número 123 -> "9000000123"; carteira "CS" ->
// "0000000123".
std::string TCaixaEconomicaSICOB::MontarNossoNumeroCompleto(const TCedente& cedente, const TTitulo& t) const {
  const std::string d = DigitsOnly(t.NossoNumero);
  const std::string& carteira = t.Carteira;
  if (carteira == "CS") return PadLeftText(Ultimos(d, 10), 10, '0');
  if (carteira != "SR") return "9" + PadLeftText(Ultimos(d, 9), 9, '0');
  if (Convenio870(cedente) && cedente.TipoCarteira == tctEletronica) return "8" + PadLeftText(Ultimos(d, 14), 14, ' ');
  return "82" + PadLeftText(Ultimos(d, 8), 8, ' ');
}

// Weights 9, 8, ... 2 from the right; the remainder itself is the digit,
// and 10 gives 0.
// Carteira "CR", nosso número 123: "9000000123" -> sum 122, remainder 1.
std::string TCaixaEconomicaSICOB::CalcularDigitoVerificador(const TCedente& cedente, const TTitulo& t) const {
  TCalcDigito m;
  m.CalculoPadrao();
  m.MultiplicadorFinal = 2;
  m.MultiplicadorInicial = 9;
  m.Documento = DigitsOnly(MontarNossoNumeroCompleto(cedente, t));
  m.Calcular();
  const int resto = m.ModuloFinal();
  return resto == 10 ? "0" : std::to_string(resto);
}

// Weights 2 to 9 from the right, 11 minus the remainder (0 for remainders
// 0 and 1).
// Agency 1234, code 87000012345 -> "123487000012345": sum 163, remainder 9
// -> "2".
std::string TCaixaEconomicaSICOB::CalcularDVCedente(const TCedente& c, bool usaAgencia) const {
  TCalcDigito m;
  m.CalculoPadrao();
  m.MultiplicadorFinal = 9;
  m.MultiplicadorInicial = 2;
  m.Documento = usaAgencia ? Ultimos(c.Agencia, 4) + Ultimos(c.CodigoCedente, 11) : Ultimos(c.CodigoCedente, 8);
  m.Calcular();
  return std::to_string(m.DigitoFinal());
}

// The free field has no check digit of its own: the nosso número, the
// agency and the beneficiary code (operation and account), 10 + 4 + 11.
// An agency or code that would shift the digits after it is refused.
std::string TCaixaEconomicaSICOB::DefineCampoLivreCodigoBarras(const TCedente& c, const TTitulo& t) const {
  const std::string agencia = Ultimos(c.Agencia, 4);
  if (Caracteres(agencia) != 4 || !SoDigitos(agencia))
    Recusar(fDados.nome, " requer que a Agência do Cedente tenha 4 dígitos numéricos.");
  const std::string codigo = PadLeftText(Ultimos(c.CodigoCedente, 11), 11, '0');
  if (!SoDigitos(codigo)) Recusar(fDados.nome, " requer que o Código do Cedente seja numérico.");
  const std::string n = MontarNossoNumeroCompleto(c, t);
  std::string livre;
  livre.reserve(25);
  if (Caracteres(n) < 12) livre.append(n).append(agencia).append(codigo);
  else livre.append(Ultimos(codigo, 5)).append(agencia).append("87").append(Ultimos(n, 14));
  return livre;
}

std::string TCaixaEconomicaSICOB::MontarCampoNossoNumero(const TCedente& c, const TTitulo& t) const {
  return MontarNossoNumeroCompleto(c, t) + "-" + CalcularDigitoVerificador(c, t);
}

// Agency, operation, account and digit: "1234.870.00012345-2" for agency
// 1234 and code 87000012345. A code of fewer than 11 characters shows its
// first three as the operation.
std::string TCaixaEconomicaSICOB::MontarCampoCodigoCedente(const TCedente& c, const TTitulo&) const {
  const std::string& b = c.CodigoCedente;
  const int64_t inicio = static_cast<int64_t>(Caracteres(b)) - 10;
  const std::string operacao = SubTexto(b, static_cast<size_t>(inicio < 1 ? 0 : inicio - 1), 3);
  return Ultimos(c.Agencia, 4) + "." + operacao + "." + Ultimos(b, 8) + "-" + CalcularDVCedente(c, true);
}

void TCaixaEconomicaSICOB::LerRetorno(TLayoutRemessa layout, TLinhasRetorno linhas,
                                      const TOpcoesLeitura& opcoes, TRetornoLido& r) const {
  if (layout == c240) LerRetorno240(linhas, opcoes, r);
  else LerRetorno400(linhas, opcoes, r);
}
