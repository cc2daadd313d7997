/*
 * Turns a título and its beneficiary into the codes, dates, amounts and message record that
 * remittance lines carry, each function a small table or rule over TTitulo fields. Absent dates
 * come back as zeros of the picture's length, and widths are checked by ZeroFillNumberCampo.
 * MontaInstrucoesCNAB400 builds on DefineNossoNumeroEDigitoRemessa, and
 * DefineCodigosInstrucaoRemessa asks the bank for its occurrence code, so the bank's own answers
 * shape those results.
 */
#include "campos_remessa.h"

#include "campo_numerico.h"
#include "campos.h"
#include "erro.h"

std::string DefineValorMoraJurosRemessa(const TBancoClass& banco, int largura, const TTitulo& t) {
  // Escalado rounds ties to the even value at the bank's decimals: with two decimals both 12.345
  // and 12.335 become 1234, then zero-filled to largura.
  return ZeroFillNumberCampo(t.ValorMoraJuros.Escalado(banco.Dados().casasDecimaisMoraJuros), static_cast<size_t>(largura),
                             "Juros de Mora");
}

void DefineNossoNumeroEDigitoRemessa(const TBancoClass& banco, const TCedente& cedente, const TTitulo& t,
                                     std::string& nossoNumero, std::string& digito) {
  nossoNumero = "0";
  digito = "0";
  // When the bank numbers the título, the field is all zeros of the bank's maximum width (a
  // negative width gives an empty string) and the digit stays "0"; otherwise the título's own
  // number is sent, and its digit is computed only when that number is not empty.
  if (cedente.ResponEmissao == tbBancoEmite) {
    // The bank numbers the título itself.
    int tam = banco.CalcularTamMaximoNossoNumero(cedente, t.Carteira, t.NossoNumero);
    nossoNumero = std::string(static_cast<size_t>(tam < 0 ? 0 : tam), '0');
  } else {
    nossoNumero = t.NossoNumero;
    digito = nossoNumero.empty() ? "0" : banco.CalcularDigitoVerificador(cedente, t);
  }
}

std::string MontaInstrucoesCNAB400(const TBancoClass& banco, const TCedente& cedente, const TTitulo& t,
                                   int nRegistro) {
  if (t.Mensagem->size() < 2) return {};
  std::string r = "2";
  for (size_t i = 1; i <= 4; ++i)
    r += i < t.Mensagem->size() ? PadRightText((*t.Mensagem)[i], 80) : Blanks(80);
  // Each value starts at 0 and the results of LerInteiro are not checked.
  int64_t carteira = 0, agencia = 0, conta = 0;
  LerInteiro(Trim(t.Carteira), carteira);
  LerInteiro(DigitsOnly(cedente.Agencia), agencia);
  LerInteiro(DigitsOnly(cedente.Conta), conta);
  std::string nn, dig;
  DefineNossoNumeroEDigitoRemessa(banco, cedente, t, nn, dig);
  // The sequence number is nRegistro + 1, the place this record takes after those counted so far.
  r += "000000" + std::string(13, '0') + "000000" + std::string(13, '0') + Blanks(7) + ZeroFillNumber(carteira, 3) +
       ZeroFillNumber(agencia, 5) + ZeroFillNumber(conta, 7) + cedente.ContaDigito + nn + dig +
       ZeroFillNumberCampo(nRegistro + 1, 6, "Sequencial do Registro");
  return r;
}

std::string DefineEspecieDoc(const TTitulo& t, TLayoutRemessa layout) {
  std::string e = UpperCaseAscii(t.EspecieDoc);
  // CNAB 240 maps the upper-cased kind to its two-digit code, with "99" for any kind not in the
  // table.
  if (layout == c240) {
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
  // CNAB 400 has its own shorter table; a kind not in it is returned as the título holds it,
  // without upper-casing.
  static constexpr std::pair<std::string_view, std::string_view> k400[] = {
      {"DM", "01"}, {"NP", "02"}, {"NS", "03"}, {"CS", "04"},  {"REC", "05"},
      {"LC", "10"}, {"ND", "11"}, {"DS", "12"}, {"BDP", "32"}, {"OU", "99"}};
  for (auto [k, c] : k400)
    if (e == k) return std::string(c);
  return t.EspecieDoc;
}

std::string DefineCodigoPessoaSacado(const TTitulo& t) {
  switch (t.Sacado.Pessoa) {
    case pFisica: return "01";
    case pJuridica: return "02";
    default: return "99";
  }
}

std::string DefineCodigoPessoaAvalista(const TTitulo& t) {
  // Reads through SacadoAvalista, so that pointer must be set before this is called.
  switch (t.Sacado.SacadoAvalista->Pessoa) {
    case pFisica: return "1";
    case pJuridica: return "2";
    case pOutras: return "9";
    default: return "0";
  }
}

std::string DefineCodigoEmissaoBoleto(const TTitulo& t) { return t.CarteiraEnvio == tceCedente ? "2" : "1"; }

std::string DefineCodigosInstrucaoRemessa(const TBancoClass& banco, TLayoutRemessa layout, const TTitulo& t) {
  const std::string i1 = PadLeftText(Trim(t.Instrucao1), 2, '0');
  const std::string i2 = PadLeftText(Trim(t.Instrucao2), 2, '0');
  const TDateTime venc = t.Vencimento;
  // A protest date after the due date wins over every other case: the first instruction ("06" when
  // it is "00") followed by the days to protest, e.g. due on the 10th and protest on the 15th
  // gives "0605".
  if (!t.DataProtesto.Vazia() && t.DataProtesto > venc)
    return (i1 == "00" ? std::string("06") : i1) +
           ZeroFillNumberCampo(DaysBetween(venc, t.DataProtesto), 2, "Dias de Protesto");
  // Next, occurrence code "31" sends "9999" in place of instructions.
  if (banco.TipoOcorrenciaToCodRemessa(layout, t.OcorrenciaOriginal.Tipo) == "31") return "9999";
  // Both instructions go as typed unless a write-off date lies after the due date; then the second
  // instruction is followed by the days to write-off.
  if (t.DataBaixa.Vazia() || t.DataBaixa <= venc) return i1 + i2;
  return i2 + ZeroFillNumberCampo(DaysBetween(venc, t.DataBaixa), 2, "Dias para Baixa");
}

std::string DefineCodigoCaracTitulo(const TTitulo& t) {
  switch (t.CaracTitulo) {
    case tcVinculada: return "2";
    case tcCaucionada: return "3";
    case tcDescontada: return "4";
    case tcVendor: return "5";
    default: return "1";
  }
}

std::string DefineCodigoProtestoNegativacao(const TTitulo& t) {
  switch (t.CodigoNegativacao) {
    case cnProtestarCorrido: return "1";
    case cnProtestarUteis: return "2";
    case cnNaoProtestar: return "3";
    case cnNegativar: return "7";
    case cnNaoNegativar: return "8";
    default: return "0";
  }
}

std::string DefineCodigoTipoDiasProtesto(const TTitulo& t) {
  switch (t.TipoDiasProtesto) {
    case diCorridos: return "1";
    case diUteis: return "2";
    default: return "3";
  }
}

std::string DefineLetraAceite(const TTitulo& t) { return t.Aceite == atSim ? "A" : "N"; }

std::string DefineCodigoMoraJurosRemessa(const TTitulo& t) {
  // An explicit CodigoMora wins; with no interest the code is "3", a monthly rate or value gives
  // "2", any other kind "1".
  if (!t.CodigoMora.empty()) return t.CodigoMora;
  if (t.ValorMoraJuros <= Dinheiro()) return "3";
  return (t.CodigoMoraJuros == cjTaxaMensal || t.CodigoMoraJuros == cjValorMensal) ? "2" : "1";
}

std::string DefineDataMoraJurosRemessa(const TTitulo& t, const std::string& padrao) {
  if (t.ValorMoraJuros <= Dinheiro() || t.DataMoraJuros.Vazia()) return std::string(padrao.size(), '0');
  return FormatDateTime(padrao, t.DataMoraJuros);
}

std::string DefineCodigoDescontoRemessa(const TTitulo& t) {
  if (t.ValorDesconto > Dinheiro()) return t.TipoDesconto == tdPercentualAteDataInformada ? "2" : "1";
  return "0";
}

std::string DefineDataDesconto(const TTitulo& t, const std::string& padrao) {
  if (t.ValorDesconto > Dinheiro() && !t.DataDesconto.Vazia()) return FormatDateTime(padrao, t.DataDesconto);
  return std::string(padrao.size(), '0');
}

std::string DefineCodigoMultaRemessa(const TTitulo& t) { return t.PercentualMulta <= Dinheiro() ? "0" : "2"; }

std::string DefineDataMultaRemessa(const TTitulo& t, const std::string& padrao) {
  if (t.PercentualMulta <= Dinheiro()) return std::string(padrao.size(), '0');
  // Without a fine date the fine starts the day after the due date.
  return FormatDateTime(padrao, t.DataMulta.Vazia() ? t.Vencimento + 1 : t.DataMulta);
}

std::string DefineTipoInscricaoCedente(const TCedente& cedente) { return cedente.TipoInscricao == pFisica ? "1" : "2"; }

std::string DefineDigitoAgenciaHeader240(const TCedente& cedente) { return PadLeftText(cedente.AgenciaDigito, 1, '0'); }

Dinheiro CalcularPadraoJuros(const TTitulo& t) {
  // Monthly kinds and codes "2" and "B" already hold an amount; otherwise ValorMoraJuros is a
  // percentage of the document value rounded to cents, e.g. 1000.00 at 2 gives 20.00.
  if (t.CodigoMoraJuros == cjTaxaMensal || t.CodigoMoraJuros == cjValorMensal || t.CodigoMora == "2" ||
      t.CodigoMora == "B")
    return t.ValorMoraJuros;
  return Dinheiro::PercentualDe(t.ValorDocumento, t.ValorMoraJuros);
}

Dinheiro CalcularPadraoMulta(const TTitulo& t) {
  if (t.MultaValorFixo) return Dinheiro::DeDezMilesimos(t.PercentualMulta.DezMilesimos() * 100);
  return t.PercentualMulta;
}

