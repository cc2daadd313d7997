#include "caixasicob.h"

#include "banco.h"
#include "boleto.h"
#include "campos.h"
#include "erro.h"

namespace {

// The last n characters of a text, or all of it when shorter.
std::string Ultimos(std::string_view t, size_t n) {
  const size_t k = Caracteres(t);
  return k > n ? SubTexto(t, k - n, n) : std::string(t);
}

}  // namespace

TCaixaEconomicaSICOB::TCaixaEconomicaSICOB(TBanco& banco) : TBancoClass(banco) {
  fpNumero = 104;
  fpDigito = 0;
  fpNome = "Caixa Economica Federal";
  fpTamanhoMaximoNossoNum = 0;
  fpTamanhoAgencia = 5;
  fpTamanhoConta = 8;
  fpOrientacoesBanco.clear();
  fpOrientacoesBanco.push_back(
      "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
      "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
      "Ouvidoria: 0800 725 7474\r\n"
      "     www.caixa.gov.br      ");
}

void TCaixaEconomicaSICOB::Recusar(const std::string& exigencia) const { throw EBoleto(fpNome + exigencia); }

std::string TCaixaEconomicaSICOB::GetLocalPagamento() {
  return "Preferencialmente nas Casas Lotéricas até o valor limite";
}

// The agency of this bank has no check digit of its own.
void TCaixaEconomicaSICOB::EhObrigatorioAgenciaDV() {}

bool TCaixaEconomicaSICOB::Convenio870() const {
  int64_t n = 0;
  return LerInteiro(SubTexto(Cedente().Convenio, 0, 3), n) && n == 870;
}

// Fifteen digits only for the electronic convênios (870...) of carteira
// "SR", which this system sends to the SIGCB rules; ten otherwise.
int TCaixaEconomicaSICOB::CalcularTamMaximoNossoNumero(const std::string& carteira, const std::string&,
                                                       const std::string&) {
  return Convenio870() && carteira == "SR" ? 15 : 10;
}

// Carteira "CR", nosso número 123 -> "9000000123"; carteira "CS" ->
// "0000000123".
std::string TCaixaEconomicaSICOB::MontarNossoNumeroCompleto(const TTitulo& t) {
  const std::string d = DigitsOnly(t.NossoNumero());
  const std::string& carteira = t.Carteira();
  if (carteira == "CS") return PadLeftText(Ultimos(d, 10), 10, '0');
  if (carteira != "SR") return "9" + PadLeftText(Ultimos(d, 9), 9, '0');
  if (Convenio870() && Cedente().TipoCarteira == tctEletronica) return "8" + PadLeftText(Ultimos(d, 14), 14, ' ');
  return "82" + PadLeftText(Ultimos(d, 8), 8, ' ');
}

// Weights 9, 8, ... 2 from the right; the remainder itself is the digit,
// and 10 gives 0.
// Carteira "CR", nosso número 123: "9000000123" -> sum 122, remainder 1.
std::string TCaixaEconomicaSICOB::CalcularDigitoVerificador(const TTitulo& t) {
  fpModulo.CalculoPadrao();
  fpModulo.MultiplicadorFinal = 2;
  fpModulo.MultiplicadorInicial = 9;
  fpModulo.Documento = DigitsOnly(MontarNossoNumeroCompleto(t));
  fpModulo.Calcular();
  const int resto = fpModulo.ModuloFinal();
  return resto == 10 ? "0" : std::to_string(resto);
}

// Weights 2 to 9 from the right, 11 minus the remainder (0 for remainders
// 0 and 1).
// Agency 1234, code 87000012345 -> "123487000012345": sum 163, remainder 9
// -> "2".
std::string TCaixaEconomicaSICOB::CalcularDVCedente(const TTitulo&, bool usaAgencia) {
  const TCedente& c = Cedente();
  fpModulo.CalculoPadrao();
  fpModulo.MultiplicadorFinal = 9;
  fpModulo.MultiplicadorInicial = 2;
  fpModulo.Documento = usaAgencia ? Ultimos(c.Agencia(), 4) + Ultimos(c.CodigoCedente, 11) : Ultimos(c.CodigoCedente, 8);
  fpModulo.Calcular();
  return std::to_string(fpModulo.DigitoFinal());
}

// The free field has no check digit of its own: the nosso número, the
// agency and the beneficiary code (operation and account), 10 + 4 + 11.
std::string TCaixaEconomicaSICOB::MontarCodigoBarras(const TTitulo& t) {
  const TCedente& c = Cedente();
  const std::string agencia = Ultimos(c.Agencia(), 4);
  // A shorter or lettered agency would shift every later digit of the code.
  if (Caracteres(agencia) != 4 || !SoDigitos(agencia))
    Recusar(" requer que a Agência do Cedente tenha 4 dígitos numéricos.");
  const std::string codigo = PadLeftText(Ultimos(c.CodigoCedente, 11), 11, '0');
  if (!SoDigitos(codigo)) Recusar(" requer que o Código do Cedente seja numérico.");
  const std::string n = MontarNossoNumeroCompleto(t);
  std::string livre;
  livre.reserve(25);
  if (Caracteres(n) < 12) livre.append(n).append(agencia).append(codigo);
  else livre.append(Ultimos(codigo, 5)).append(agencia).append("87").append(Ultimos(n, 14));
  return MontarCodigoBarrasComCampoLivre(t, livre);
}

std::string TCaixaEconomicaSICOB::MontarCampoNossoNumero(const TTitulo& t) {
  return MontarNossoNumeroCompleto(t) + "-" + CalcularDigitoVerificador(t);
}

// Agency, operation, account and digit: "1234.870.00012345-2" for agency
// 1234 and code 87000012345. A code of fewer than 11 characters shows its
// first three as the operation.
std::string TCaixaEconomicaSICOB::MontarCampoCodigoCedente(const TTitulo& t) {
  const TCedente& c = Cedente();
  const std::string& b = c.CodigoCedente;
  const int64_t inicio = static_cast<int64_t>(Caracteres(b)) - 10;
  const std::string operacao = SubTexto(b, static_cast<size_t>(inicio < 1 ? 0 : inicio - 1), 3);
  return Ultimos(c.Agencia(), 4) + "." + operacao + "." + Ultimos(b, 8) + "-" + CalcularDVCedente(t, true);
}
