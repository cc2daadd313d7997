#include "santander.h"

#include "calcdigito.h"
#include "campos.h"
#include "retorno.h"

namespace {

TDadosBanco DadosSantander() {
  TDadosBanco d;
  d.numero = 33;
  d.digito = 7;
  d.nome = "BANCO SANTANDER";
  d.tamanhoMaximoNossoNum = 12;
  d.tamanhoCarteira = 3;
  d.tamanhoConta = 11;
  d.codigosMoraAceitos = "123456";
  d.layoutVersaoArquivo = 40;
  d.layoutVersaoLote = 30;
  d.densidadeGravacao = "0";
  return d;
}

}  // namespace

TBancoSantander::TBancoSantander() : TBancoClass(DadosSantander()) {}

const TBancoSantander& RegrasSantander() {
  static const TBancoSantander regras;
  return regras;
}

// Modulo 11, weights 2 to 9, over the last seven digits, as the CNAB 400
// detail carries the number; leading zeros weigh nothing, so the numbers
// this system issues (seven digits at most) get the digit of the whole
// number too. NossoNumero "000000000003" -> "5".
std::string TBancoSantander::CalcularDigitoVerificador(const TCedente&, const TTitulo& t) const {
  TCalcDigito m;
  m.CalculoPadrao();
  m.MultiplicadorFinal = 9;
  m.Documento = PadLeftText(Ultimos(t.NossoNumero, 7), 7, '0');
  m.Calcular();
  return std::to_string(m.DigitoFinal());
}

// "9", the beneficiary's code (7), the printed nosso número's 13 digits,
// "0" and the modalidade (3).
std::string TBancoSantander::DefineCampoLivreCodigoBarras(const TCedente& c, const TTitulo& t) const {
  std::string livre;
  livre.reserve(25);
  livre += '9';
  livre += PadLeftText(Trim(c.CodigoCedente), 7, '0');
  livre += PadLeftText(DigitsOnly(MontarCampoNossoNumero(c, t)), 13, '0');
  livre += '0';
  livre += PadLeftText(Trim(c.Modalidade), 3, '0');
  return livre;
}

// The twelve digits, a blank and the check digit.
// NossoNumero "3" -> "000000000003 5".
std::string TBancoSantander::MontarCampoNossoNumero(const TCedente& c, const TTitulo& t) const {
  return PadLeftText(t.NossoNumero, 12, '0') + " " + CalcularDigitoVerificador(c, t);
}

// Agência 3327, digit 2, code 1234567 -> "3327-2/1234567".
std::string TBancoSantander::MontarCampoCodigoCedente(const TCedente& c, const TTitulo&) const {
  return c.Agencia + "-" + c.AgenciaDigito + "/" + c.CodigoCedente;
}

// The short forms 4, 5 and 6 are printed as the carteiras 102, 101 and 201
// they stand for. Carteira "005" -> "101".
std::string TBancoSantander::MontarCampoCarteira(const TCedente&, const TTitulo& t) const {
  switch (NumeroOu(t.Carteira, 0)) {
    case 4: return "102";
    case 5: return "101";
    case 6: return "201";
    default: return t.Carteira;
  }
}

void TBancoSantander::LerRetorno(TLayoutRemessa layout, TLinhasRetorno linhas,
                                 const TOpcoesLeitura& opcoes, TRetornoLido& r) const {
  if (layout == c240) LerRetorno240(linhas, opcoes, r);
  else LerRetorno400(linhas, opcoes, r);
}
