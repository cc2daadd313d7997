#include "caixa.h"

#include "calcdigito.h"
#include "campos.h"
#include "erro.h"
#include "retorno.h"

namespace {

TDadosBanco DadosCaixaEconomica(int32_t versaoArquivo, int32_t versaoLote) {
  TDadosBanco d;
  d.numero = 104;
  d.digito = 0;
  d.nome = "Caixa Economica Federal";
  d.tamanhoAgencia = 5;
  d.tamanhoMaximoNossoNum = 15;
  d.tamanhoCarteira = 2;
  d.layoutVersaoArquivo = versaoArquivo;
  d.layoutVersaoLote = versaoLote;
  d.codigosMoraAceitos = "123";
  d.orientacoesBanco = {
      "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
      "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
      "Ouvidoria: 0800 725 7474 - www.caixa.gov.br"};
  // The bank does not ask for the agency's check digit.
  d.exigeDigitoAgencia = false;
  return d;
}

}  // namespace

TCaixaEconomica::TCaixaEconomica(int32_t versaoArquivo, int32_t versaoLote)
    : TBancoClass(DadosCaixaEconomica(versaoArquivo, versaoLote)) {}

const TCaixaEconomica& RegrasCaixaEconomica() {
  static const TCaixaEconomica regras;
  return regras;
}

std::string TCaixaEconomica::GetLocalPagamento() const {
  return "Preferencialmente nas Casas Lotéricas até o valor limite";
}

std::string TCaixaEconomica::DefineLetraAceiteSimNao(const TTitulo& t) const { return t.Aceite == atSim ? "A" : "N"; }

// The first digit says registered ("1", RG) or not ("2", SR), the second who
// issues the slip ("4" the beneficiary, "1" the bank).
std::string TCaixaEconomica::MontarModalidade(const TTitulo& t) const {
  const bool cedente = t.CarteiraEnvio == tceCedente;
  if (t.Carteira == "RG") return cedente ? "14" : "11";
  if (t.Carteira == "SR") return cedente ? "24" : "21";
  throw EBoleto("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"");
}

// Carteira "RG", beneficiary issues, nosso número 123 -> "14000000000000123".
std::string TCaixaEconomica::MontarNossoNumeroCompleto(const TTitulo& t) const {
  return MontarModalidade(t) + PadLeftText(DigitsOnly(t.NossoNumero), 15, '0');
}

// Six characters with this system's layout versions; seven with the bank's
// long-code versions.
std::string TCaixaEconomica::MontarCodigoBeneficiario(const TCedente& c) const {
  const bool longo =
      (fDados.layoutVersaoArquivo == 107 && fDados.layoutVersaoLote == 67) || fDados.layoutVersaoArquivo == 7;
  return PadLeftText(c.CodigoCedente, longo ? 7 : 6, '0');
}

// Weights 9, 8, ... 2 from the right; the remainder is the digit and 10
// gives "0". "14000000000000123" -> sum 67, remainder 1 -> "1".
std::string DigitoCaixaSigcb(const std::string& documento) {
  TCalcDigito m;
  m.CalculoPadrao();
  m.MultiplicadorFinal = 2;
  m.MultiplicadorInicial = 9;
  m.Documento = documento;
  m.Calcular();
  // A code typed with other characters weighs them below zero; the digit
  // stays one digit all the same.
  int resto = m.ModuloFinal() % 11;
  if (resto < 0) resto += 11;
  return std::to_string(resto == 10 ? 0 : resto);
}

std::string TCaixaEconomica::CalcularDigitoVerificador(const TCedente&, const TTitulo& t) const {
  return DigitoCaixaSigcb(MontarNossoNumeroCompleto(t));
}

// Beneficiary code 123456 -> "0".
std::string TCaixaEconomica::CalcularDVCedente(const TCedente& cedente) const {
  return DigitoCaixaSigcb(MontarCodigoBeneficiario(cedente));
}

// The beneficiary block, then the 15-digit number in three parts with the
// registration and emission digits between them, then the field's digit.
// Code 123456, "14000000000000123" -> "1234560000100040000001230".
std::string TCaixaEconomica::DefineCampoLivreCodigoBarras(const TCedente& cedente, const TTitulo& t) const {
  const std::string n = MontarNossoNumeroCompleto(t);
  const std::string k = MontarCodigoBeneficiario(cedente);
  std::string livre;
  livre.reserve(25);
  if (Caracteres(k) == 7) livre = k;
  else livre.append(PadLeftText(k, 6, '0')).append(CalcularDVCedente(cedente));
  livre.append(n, 2, 3).append(n, 0, 1).append(n, 5, 3).append(n, 1, 1).append(n, 8, 9);
  return livre.append(DigitoCaixaSigcb(livre));
}

std::string TCaixaEconomica::MontarCampoNossoNumero(const TCedente&, const TTitulo& t) const {
  const std::string n = MontarNossoNumeroCompleto(t);
  return n + "-" + DigitoCaixaSigcb(n);
}

// The code as configured, its digit over the zero-filled code:
// agency 00432, code 123456 -> "0432/123456-0".
std::string TCaixaEconomica::MontarCampoCodigoCedente(const TCedente& c, const TTitulo&) const {
  return Ultimos(c.Agencia, 4) + "/" + c.CodigoCedente + "-" + CalcularDVCedente(c);
}

// A return's modality gives the carteira and who issued the slip, so the
// título prints the nosso número it was issued with.
void TCaixaEconomica::DefinirCarteiraRetorno(TTitulo& t, int64_t modalidade) const {
  switch (modalidade) {
    case 0: t.Carteira.clear(); return;
    case 11:
    case 14: t.Carteira = "RG"; break;
    case 21:
    case 24: t.Carteira = "SR"; break;
    default: throw EBoleto("Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\"");
  }
  t.CarteiraEnvio = modalidade % 10 == 1 ? tceBanco : tceCedente;
}

void TCaixaEconomica::LerRetorno(TLayoutRemessa layout, TLinhasRetorno linhas,
                                 const TOpcoesLeitura& opcoes, TRetornoLido& r) const {
  if (layout == c240) LerRetorno240(linhas, opcoes, r);
  else LerRetorno400(linhas, opcoes, r);
}
