#include "bancoclass.h"

#include <cctype>

#include "banco.h"
#include "boleto.h"
#include "campo_numerico.h"
#include "campos.h"
#include "erro.h"

TBancoClass::TBancoClass(TBanco& banco) : fpAOwner(&banco) {}

TBoleto& TBancoClass::Boleto() const { return fpAOwner->Boleto(); }
TCedente& TBancoClass::Cedente() const { return fpAOwner->Boleto().Cedente; }

std::string TBancoClass::GetLocalPagamento() { return "Pagar preferencialmente nas agencias do " + fpNome; }

std::string TBancoClass::DefineValorMoraJurosRemessa(int largura, const TTitulo& t) {
  return ZeroFillNumberCampo(t.ValorMoraJuros.Escalado(fpCasasDecimaisMoraJuros), static_cast<size_t>(largura),
                             "Juros de Mora");
}

std::string TBancoClass::DefineDocumentoDigitoNossoNumero(const TTitulo& t) {
  return t.Carteira() + t.NossoNumero();
}

std::string TBancoClass::DefineDigitoVerificadorFinal() { return std::to_string(fpModulo.DigitoFinal()); }

std::string TBancoClass::DefineCampoLivreCodigoBarras(const TTitulo&) { return {}; }

void TBancoClass::DefineNossoNumeroEDigitoRemessa(const TTitulo& t, std::string& nossoNumero, std::string& digito) {
  nossoNumero = "0";
  digito = "0";
  if (Cedente().ResponEmissao == tbBancoEmite) {
    // The bank numbers the título itself.
    int tam = CalcularTamMaximoNossoNumero(t.Carteira(), t.NossoNumero(), "");
    nossoNumero = std::string(static_cast<size_t>(tam < 0 ? 0 : tam), '0');
  } else {
    nossoNumero = t.NossoNumero();
    digito = nossoNumero.empty() ? "0" : CalcularDigitoVerificador(t);
  }
}

std::string TBancoClass::MontaInstrucoesCNAB400(const TTitulo& t, int nRegistro) {
  if (t.Mensagem.size() < 2) return {};
  std::string r = "2";
  for (size_t i = 1; i <= 4; ++i)
    r += i < t.Mensagem.size() ? PadRightText(t.Mensagem[i], 80) : Blanks(80);
  int64_t carteira = 0, agencia = 0, conta = 0;
  LerInteiro(Trim(t.Carteira()), carteira);
  LerInteiro(DigitsOnly(Cedente().Agencia()), agencia);
  LerInteiro(DigitsOnly(Cedente().Conta()), conta);
  std::string nn, dig;
  DefineNossoNumeroEDigitoRemessa(t, nn, dig);
  r += "000000" + std::string(13, '0') + "000000" + std::string(13, '0') + Blanks(7) + ZeroFillNumber(carteira, 3) +
       ZeroFillNumber(agencia, 5) + ZeroFillNumber(conta, 7) + Cedente().ContaDigito + nn + dig +
       ZeroFillNumberCampo(nRegistro + 1, 6, "Sequencial do Registro");
  return r;
}

std::string TBancoClass::DefineEspecieDoc(const TTitulo& t) {
  std::string e = UpperCaseAscii(t.EspecieDoc);
  if (Boleto().LayoutRemessa == c240) {
    static constexpr std::pair<std::string_view, std::string_view> k240[] = {
        {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"}, {"DSI", "05"}, {"DR", "06"},
        {"LC", "07"},  {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},
        {"NPR", "13"}, {"TM", "14"},  {"TS", "15"},  {"NS", "16"}, {"RC", "17"},  {"FAT", "18"},
        {"ND", "19"},  {"AP", "20"},  {"ME", "21"},  {"PC", "22"}, {"NF", "23"},  {"DD", "24"},
        {"CPR", "25"}};
    for (auto [k, c] : k240)
      if (e == k) return std::string(c);
    return "99";
  }
  static constexpr std::pair<std::string_view, std::string_view> k400[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},  {"REC", "05"},
      {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"BDP", "32"}, {"OU", "99"}};
  for (auto [k, c] : k400)
    if (e == k) return std::string(c);
  return t.EspecieDoc;
}

std::string TBancoClass::DefineCodigoPessoaSacado(const TTitulo& t) {
  switch (t.Sacado.Pessoa) {
    case pFisica: return "01";
    case pJuridica: return "02";
    default: return "99";
  }
}

std::string TBancoClass::DefineCodigoPessoaAvalista(const TTitulo& t) {
  switch (t.Sacado.SacadoAvalista.Pessoa) {
    case pFisica: return "1";
    case pJuridica: return "2";
    case pOutras: return "9";
    default: return "0";
  }
}

std::string TBancoClass::DefineCodigoEmissaoBoleto(const TTitulo& t) {
  return t.CarteiraEnvio == tceCedente ? "2" : "1";
}

std::string TBancoClass::DefineCodigosInstrucaoRemessa(const TTitulo& t) {
  const std::string i1 = PadLeftText(Trim(t.Instrucao1), 2, '0');
  const std::string i2 = PadLeftText(Trim(t.Instrucao2), 2, '0');
  const TDateTime venc = t.Vencimento();
  if (!t.DataProtesto().Vazia() && t.DataProtesto() > venc)
    return (i1 == "00" ? std::string("06") : i1) +
           ZeroFillNumberCampo(DaysBetween(venc, t.DataProtesto()), 2, "Dias de Protesto");
  if (TipoOcorrenciaToCodRemessa(t.OcorrenciaOriginal.Tipo) == "31") return "9999";
  if (t.DataBaixa.Vazia() || t.DataBaixa <= venc) return i1 + i2;
  return i2 + ZeroFillNumberCampo(DaysBetween(venc, t.DataBaixa), 2, "Dias para Baixa");
}

std::string TBancoClass::DefineCodigoCaracTitulo(const TTitulo& t) {
  switch (t.CaracTitulo) {
    case tcVinculada: return "2";
    case tcCaucionada: return "3";
    case tcDescontada: return "4";
    case tcVendor: return "5";
    default: return "1";
  }
}

std::string TBancoClass::DefineCodigoProtestoNegativacao(const TTitulo& t) {
  switch (t.CodigoNegativacao) {
    case cnProtestarCorrido: return "1";
    case cnProtestarUteis: return "2";
    case cnNaoProtestar: return "3";
    case cnNegativar: return "7";
    case cnNaoNegativar: return "8";
    default: return "0";
  }
}

std::string TBancoClass::DefineCodigoTipoDiasProtesto(const TTitulo& t) {
  switch (t.TipoDiasProtesto()) {
    case diCorridos: return "1";
    case diUteis: return "2";
    default: return "3";
  }
}

std::string TBancoClass::DefineLetraAceite(const TTitulo& t) { return t.Aceite == atSim ? "A" : "N"; }

std::string TBancoClass::DefineCodigoMoraJurosRemessa(const TTitulo& t) {
  if (!t.CodigoMora().empty()) return t.CodigoMora();
  if (t.ValorMoraJuros <= Dinheiro()) return "3";
  return (t.CodigoMoraJuros == cjTaxaMensal || t.CodigoMoraJuros == cjValorMensal) ? "2" : "1";
}

std::string TBancoClass::DefineDataMoraJurosRemessa(const TTitulo& t, const std::string& padrao) {
  if (t.ValorMoraJuros <= Dinheiro() || t.DataMoraJuros.Vazia()) return std::string(padrao.size(), '0');
  return FormatDateTime(padrao, t.DataMoraJuros);
}

std::string TBancoClass::DefineCodigoDescontoRemessa(const TTitulo& t) {
  if (t.ValorDesconto > Dinheiro()) return t.TipoDesconto == tdPercentualAteDataInformada ? "2" : "1";
  return "0";
}

std::string TBancoClass::DefineDataDesconto(const TTitulo& t, const std::string& padrao) {
  if (t.ValorDesconto > Dinheiro() && !t.DataDesconto.Vazia()) return FormatDateTime(padrao, t.DataDesconto);
  return std::string(padrao.size(), '0');
}

std::string TBancoClass::DefineCodigoMultaRemessa(const TTitulo& t) {
  return t.PercentualMulta <= Dinheiro() ? "0" : "2";
}

std::string TBancoClass::DefineDataMultaRemessa(const TTitulo& t, const std::string& padrao) {
  if (t.PercentualMulta <= Dinheiro()) return std::string(padrao.size(), '0');
  return FormatDateTime(padrao, t.DataMulta.Vazia() ? t.Vencimento() + 1 : t.DataMulta);
}

std::string TBancoClass::DefineNossoNumeroRetorno(const std::string& linha) {
  int tam = Boleto().LerNossoNumeroCompleto ? fpTamanhoMaximoNossoNum : DefineTamanhoNossoNumeroRetorno();
  int pos = DefinePosicaoNossoNumeroRetorno();
  return SubTexto(linha, static_cast<size_t>(pos - 1), static_cast<size_t>(tam < 0 ? 0 : tam));
}

int TBancoClass::DefineTamanhoContaRetorno() { return fpTamanhoConta; }
int TBancoClass::DefineTamanhoAgenciaRetorno() { return fpTamanhoAgencia; }
int TBancoClass::DefinePosicaoNossoNumeroRetorno() { return Boleto().LayoutRemessa == c240 ? 46 : 71; }
int TBancoClass::DefineTamanhoNossoNumeroRetorno() { return fpTamanhoMaximoNossoNum; }
int TBancoClass::DefinePosicaoCarteiraRetorno() { return Boleto().LayoutRemessa == c240 ? 39 : 22; }

std::string TBancoClass::DefineDataOcorrenciaSegmentoU(const std::string& linha) {
  return Posicoes(linha, 138, 139) + "/" + Posicoes(linha, 140, 141) + "/" + Posicoes(linha, 142, 145);
}

std::string TBancoClass::DefineSeuNumeroSegmentoT(const std::string& linha) { return Posicoes(linha, 106, 130); }

std::string TBancoClass::DefinerCnpjCPFRetorno240(const std::string& linha) {
  return DigitsOnly(Posicoes(linha, 19, 32));
}

std::string TBancoClass::DefineNumeroDocumentoSegmentoT(const std::string& linha) {
  return SubTexto(linha, 58, static_cast<size_t>(fpTamanhoNumeroDocumento));
}

void TBancoClass::DefineCanalLiquidacaoRetorno240(const std::string&, TTitulo&) {}

std::string TBancoClass::DefineTipoInscricaoCedente() { return Cedente().TipoInscricao == pFisica ? "1" : "2"; }

std::string TBancoClass::DefineCodigoResponsavelEmissao() {
  switch (Cedente().ResponEmissao) {
    case tbBancoEmite: return "1";
    case tbBancoReemite: return "4";
    case tbBancoNaoReemite: return "5";
    default: return "2";
  }
}

std::string TBancoClass::DefineConvenioHeader240(int largura) {
  return PadLeftText(Cedente().Convenio, static_cast<size_t>(largura), '0');
}
std::string TBancoClass::DefineDigitoAgenciaHeader240() { return PadLeftText(Cedente().AgenciaDigito, 1, '0'); }
std::string TBancoClass::DefineDigitoContaHeader240() { return PadLeftText(Cedente().ContaDigito, 1, '0'); }
std::string TBancoClass::DefineDigitoAgenciaContaHeader240() {
  return PadLeftText(Cedente().DigitoVerificadorAgenciaConta, 1, ' ');
}
std::string TBancoClass::DefineReservadoHeader240() {
  return Blanks(20) + PadRightText("REMESSA-PRODUCAO", 20) + Blanks(29);
}
std::string TBancoClass::DefineCodigoCedenteHeader240() { return {}; }
std::string TBancoClass::DefineTipoDocumentoCedente() { return Cedente().TipoDocumento == 2 ? "2" : "1"; }
std::string TBancoClass::DefineLetraAceiteSimNao(const TTitulo& t) { return t.Aceite == atSim ? "S" : "N"; }

void TBancoClass::EhObrigatorioAgencia() {
  if (Cedente().Agencia().empty()) throw EBoleto("Agência não informada");
}
void TBancoClass::EhObrigatorioAgenciaDV() {
  if (Cedente().AgenciaDigito.empty()) throw EBoleto("Dígito da agência não informado");
}
void TBancoClass::EhObrigatorioConta() {
  if (Cedente().Conta().empty()) throw EBoleto("Conta não informada");
}
void TBancoClass::EhObrigatorioContaDV() {
  if (Cedente().ContaDigito.empty()) throw EBoleto("Dígito da conta não informado");
}
void TBancoClass::EhObrigatorioNomeBeneficiario() {
  if (Cedente().Nome.empty()) throw EBoleto("Nome do cedente não informado");
}

std::string TBancoClass::CalcularDigitoVerificador(const TTitulo& t) {
  fpModulo.CalculoPadrao();
  if (fpModuloMultiplicadorInicial > 0) fpModulo.MultiplicadorInicial = fpModuloMultiplicadorInicial;
  if (fpModuloMultiplicadorFinal > 0) fpModulo.MultiplicadorFinal = fpModuloMultiplicadorFinal;
  if (fpModuloMultiplicadorAtual > 0) fpModulo.MultiplicadorAtual = fpModuloMultiplicadorAtual;
  fpModulo.Documento = DefineDocumentoDigitoNossoNumero(t);
  fpModulo.Calcular();
  return DefineDigitoVerificadorFinal();
}

int TBancoClass::CalcularTamMaximoNossoNumero(const std::string&, const std::string&, const std::string&) {
  return fpTamanhoMaximoNossoNum;
}

std::string TBancoClass::TipoDescontoToString(TTipoDesconto tipo) { return std::to_string(static_cast<int>(tipo)); }

std::string TBancoClass::TipoOcorrenciaToDescricao(TTipoOcorrencia) { return {}; }
TTipoOcorrencia TBancoClass::CodOcorrenciaToTipo(int) { return toRemessaRegistrar; }
std::string TBancoClass::TipoOcorrenciaToCod(TTipoOcorrencia) { return {}; }
std::string TBancoClass::CodMotivoRejeicaoToDescricao(TTipoOcorrencia, int) { return {}; }
std::string TBancoClass::CodMotivoRejeicaoToDescricao(TTipoOcorrencia, const std::string&) { return {}; }
std::string TBancoClass::CompOcorrenciaOutrosDadosToDescricao(TComplementoOcorrenciaOutrosDados) { return {}; }
std::string TBancoClass::CompOcorrenciaOutrosDadosToCodigo(TComplementoOcorrenciaOutrosDados) { return {}; }
TTipoOcorrencia TBancoClass::CodOcorrenciaToTipoRemessa(int) { return toRemessaRegistrar; }
std::string TBancoClass::TipoOcorrenciaToCodRemessa(TTipoOcorrencia) { return "01"; }

std::string TBancoClass::MontarCampoNossoNumero(const TTitulo& t) { return t.NossoNumero(); }

std::string TBancoClass::MontarCampoCodigoCedente(const TTitulo&) {
  const TCedente& c = Cedente();
  return c.Agencia() + "-" + c.AgenciaDigito + "/" + c.Conta() + "-" + c.ContaDigito;
}

std::string TBancoClass::MontarCampoCarteira(const TTitulo& t) { return t.Carteira(); }

void TBancoClass::LerRetorno400Transacao4(TTitulo&, const std::string&) {}

Dinheiro TBancoClass::CalcularPadraoJuros(const TTitulo& t) {
  if (t.CodigoMoraJuros == cjTaxaMensal || t.CodigoMoraJuros == cjValorMensal || t.CodigoMora() == "2" ||
      t.CodigoMora() == "B")
    return t.ValorMoraJuros;
  return Dinheiro::PercentualDe(t.ValorDocumento(), t.ValorMoraJuros);
}

Dinheiro TBancoClass::CalcularPadraoMulta(const TTitulo& t) {
  if (t.MultaValorFixo) return Dinheiro::DeDezMilesimos(t.PercentualMulta.DezMilesimos() * 100);
  return t.PercentualMulta;
}
