#include "caixa.h"

#include "banco.h"
#include "boleto.h"
#include "campos.h"
#include "erro.h"

TCaixaEconomica::TCaixaEconomica(TBanco& banco) : TBancoClass(banco) {
  fpNumero = 104;
  fpDigito = 0;
  fpNome = "Caixa Economica Federal";
  fpTamanhoAgencia = 5;
  fpTamanhoMaximoNossoNum = 15;
  fpTamanhoCarteira = 2;
  fpLayoutVersaoArquivo = 50;
  fpLayoutVersaoLote = 30;
  fpCodigosMoraAceitos = "123";
  fpOrientacoesBanco.clear();
  fpOrientacoesBanco.push_back(
      "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios) \r\n"
      "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492 \r\n"
      "Ouvidoria: 0800 725 7474 - www.caixa.gov.br");
}

std::string TCaixaEconomica::GetLocalPagamento() { return "Preferencialmente nas Casas Lotéricas até o valor limite"; }

std::string TCaixaEconomica::DefineLetraAceiteSimNao(const TTitulo& t) { return t.Aceite == atSim ? "A" : "N"; }

// The bank does not ask for the agency's check digit.
void TCaixaEconomica::EhObrigatorioAgenciaDV() {}

// The first digit says registered ("1", RG) or not ("2", SR), the second who
// issues the slip ("4" the beneficiary, "1" the bank).
std::string TCaixaEconomica::MontarModalidade(const TTitulo& t) {
  const bool cedente = t.CarteiraEnvio == tceCedente;
  if (t.Carteira() == "RG") return cedente ? "14" : "11";
  if (t.Carteira() == "SR") return cedente ? "24" : "21";
  throw EBoleto("Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"");
}

// Carteira "RG", beneficiary issues, nosso número 123 -> "14000000000000123".
std::string TCaixaEconomica::MontarNossoNumeroCompleto(const TTitulo& t) {
  return MontarModalidade(t) + PadLeftText(DigitsOnly(t.NossoNumero()), 15, '0');
}

// Six characters with this system's layout versions; seven with the bank's
// long-code versions.
std::string TCaixaEconomica::MontarCodigoBeneficiario(const TCedente& c) {
  const bool longo = (fpLayoutVersaoArquivo == 107 && fpLayoutVersaoLote == 67) || fpLayoutVersaoArquivo == 7;
  return PadLeftText(c.CodigoCedente, longo ? 7 : 6, '0');
}

// Weights 9, 8, ... 2 from the right; the remainder is the digit and 10
// gives "0". "14000000000000123" -> sum 67, remainder 1 -> "1".
std::string TCaixaEconomica::DigitoModulo11(const std::string& documento) {
  fpModulo.CalculoPadrao();
  fpModulo.MultiplicadorFinal = 2;
  fpModulo.MultiplicadorInicial = 9;
  fpModulo.Documento = documento;
  fpModulo.Calcular();
  // A code typed with other characters weighs them below zero; the digit
  // stays one digit all the same.
  int resto = fpModulo.ModuloFinal() % 11;
  if (resto < 0) resto += 11;
  return std::to_string(resto == 10 ? 0 : resto);
}

std::string TCaixaEconomica::CalcularDigitoVerificador(const TTitulo& t) {
  return DigitoModulo11(MontarNossoNumeroCompleto(t));
}

// Beneficiary code 123456 -> "0".
std::string TCaixaEconomica::CalcularDVCedente(const TTitulo&) {
  return DigitoModulo11(MontarCodigoBeneficiario(Cedente()));
}

// The beneficiary block, then the 15-digit number in three parts with the
// registration and emission digits between them, then the field's digit.
// Code 123456, "14000000000000123" -> "1234560000100040000001230".
std::string TCaixaEconomica::CampoLivre(const TTitulo& t) {
  const std::string n = MontarNossoNumeroCompleto(t);
  const std::string k = MontarCodigoBeneficiario(Cedente());
  std::string livre;
  livre.reserve(25);
  if (Caracteres(k) == 7) livre = k;
  else livre.append(PadLeftText(k, 6, '0')).append(CalcularDVCedente(t));
  livre.append(n, 2, 3).append(n, 0, 1).append(n, 5, 3).append(n, 1, 1).append(n, 8, 9);
  return livre.append(DigitoModulo11(livre));
}

std::string TCaixaEconomica::MontarCodigoBarras(const TTitulo& t) {
  return MontarCodigoBarrasComCampoLivre(t, CampoLivre(t));
}

std::string TCaixaEconomica::MontarCampoNossoNumero(const TTitulo& t) {
  const std::string n = MontarNossoNumeroCompleto(t);
  return n + "-" + DigitoModulo11(n);
}

// The code as configured, its digit over the zero-filled code:
// agency 00432, code 123456 -> "0432/123456-0".
std::string TCaixaEconomica::MontarCampoCodigoCedente(const TTitulo& t) {
  const TCedente& c = Cedente();
  const size_t n = Caracteres(c.Agencia());
  const std::string agencia = n > 4 ? SubTexto(c.Agencia(), n - 4, 4) : c.Agencia();
  return agencia + "/" + c.CodigoCedente + "-" + CalcularDVCedente(t);
}

// The modality a return names, back to its carteira.
std::string TCaixaEconomica::ModalidadeToCarteira(int modalidade) {
  switch (modalidade) {
    case 11:
    case 14: return "RG";
    case 21:
    case 24: return "SR";
    default: throw EBoleto("Código de Modalidade Inválido para Carteira \"RG\" ou \"SR\"");
  }
}

// A return's modality gives the carteira and who issued the slip, so the
// título prints the nosso número it was issued with. No modality (zero or
// not a number) leaves the carteira empty.
void TCaixaEconomica::DefinirCarteiraRetorno(TTitulo& t, int64_t modalidade) {
  if (modalidade == 0) {
    t.SetCarteira("");
    return;
  }
  t.SetCarteira(ModalidadeToCarteira(static_cast<int>(modalidade)));
  t.CarteiraEnvio = modalidade % 10 == 1 ? tceBanco : tceCedente;
}
