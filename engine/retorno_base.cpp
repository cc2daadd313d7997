/*
 * Holds TBancoClass's base return readers for CNAB 400 and 240, which clear and refill the
 * boleto's own list of títulos and may fill its beneficiary. It also holds the check of a file's
 * beneficiary data against the configured one. Positions that vary by bank come from the Define...
 * hooks. Fixed fields are read through TCampoLido tables into a TDetalhe, which carries the
 * título, the bank and the occurrence code, so that motives read later can depend on that code. In
 * both readers the first line is the header and the last is the trailer, and only the lines
 * between them are details.
 */
#include <algorithm>

#include "banco.h"
#include "bancoclass.h"
#include "boleto.h"
#include "campos.h"
#include "erro.h"
#include "leitura.h"

namespace {

// What a detail line's fields are written into.
struct TDetalhe {
  // A reference into the boleto's list, taken from CriarTituloNaLista or from the current
  // segment-T título.
  TTitulo& t;
  TBancoClass& banco;
  // Set by the CodigoOcorrencia entry of kDetalhe400 and read by MotivosDetalhe400, so that entry
  // must be read before the motives.
  int codigo = 0;
};

// Trims, then parses: " 07" gives 7, and text that is not an integer gives padrao.
int64_t NumeroOu(const std::string& t, int64_t padrao) {
  int64_t n = 0;
  return LerInteiro(Trim(t), n) ? n : padrao;
}

// Motives of a CNAB 400 detail: occurrence 19 answers a protest
// instruction; the others carry five two-character motives, the first one
// kept only for the occurrences that always explain themselves or when it
// is not zero.
void MotivosDetalhe400(TDetalhe& d, const TLinhaRetorno& l) {
  TTitulo& t = d.t;
  if (d.codigo == 19) {
    // Only position 295 is read: A is described as accepted, and any other content as disregarded.
    const std::string r = l.Texto(295, 295);
    t.MotivoRejeicaoComando.push_back(r);
    t.DescricaoMotivoRejeicaoComando.push_back(r == "A" ? "A - Aceito" : "D - Desprezado");
    return;
  }
  // Occurrences whose first motive is kept even when it is 00.
  static constexpr int kSempre[] = {2, 6, 9, 10, 12, 13, 14, 15, 17, 33};
  for (int i = 0; i < 5; ++i) {
    std::string m = l.Texto(319 + 2 * i, 320 + 2 * i);
    // Blank motives become 00, so every occurrence other than 19 leaves exactly five codes and
    // five descriptions.
    if (Trim(m).empty()) m = "00";
    if (i == 0) {
      bool registra = std::find(std::begin(kSempre), std::end(kSempre), d.codigo) != std::end(kSempre);
      // A motive that is not a number counts as one that is not zero.
      registra = registra || NumeroOu(m, 1) != 0;
      if (!registra) {
        t.MotivoRejeicaoComando.push_back("00");
        t.DescricaoMotivoRejeicaoComando.push_back("Sem Motivo");
        continue;
      }
    }
    t.MotivoRejeicaoComando.push_back(m);
    t.DescricaoMotivoRejeicaoComando.push_back(d.banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, m));
  }
}

// Read in two parts, around the motives and the occurrence date. The first three entries end with
// the occurrence code, which the motives need.
const TCampoLido<TDetalhe> kDetalhe400[] = {
    {38, 62, lerTexto, [](TDetalhe& d, const TLido& v) { d.t.SeuNumero = v.texto; }, "SeuNumero"},
    {117, 126, lerTexto, [](TDetalhe& d, const TLido& v) { d.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {109, 110, lerInteiro, [](TDetalhe& d, const TLido& v) {
       d.codigo = static_cast<int>(v.inteiro);
       d.banco.DefinirOcorrenciaRetorno(d.t, d.codigo);
     }, "CodigoOcorrencia"},
    {147, 152, lerDdmmaa, [](TDetalhe& d, const TLido& v) { if (NumeroOu(v.texto, 0) > 0) d.t.SetVencimento(v.data); }, "Vencimento"},
    {153, 165, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.SetValorDocumento(v.valor); }, "ValorDocumento"},
    {215, 227, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.ValorIOF = v.valor; }, "ValorIOF"},
    {228, 240, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {241, 253, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {267, 279, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {280, 292, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {254, 266, lerCentavos, [](TDetalhe& d, const TLido& v) {
       d.t.ValorRecebido = v.valor;
       // The amount paid is taken to be the amount received.
       d.t.ValorPago = v.valor;
     }, "ValorRecebido"},
};

// Read after the nosso número and the carteira.
const TCampoLido<TDetalhe> kDetalhe400Final[] = {
    {176, 188, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
    {189, 201, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    {166, 168, lerTexto, [](TDetalhe& d, const TLido& v) { d.t.Liquidacao.Banco = static_cast<int32_t>(NumeroOu(v.texto, -1)); }, "BancoCobrador"},
    {169, 172, lerTexto, [](TDetalhe& d, const TLido& v) {
       d.t.Liquidacao.Agencia = v.texto;
       // The paying agency replaces whatever origin the settlement had.
       d.t.Liquidacao.Origem.clear();
     }, "AgenciaCobradora"},
    {296, 301, lerDdmmaa, [](TDetalhe& d, const TLido& v) { if (NumeroOu(v.texto, 0) > 0) d.t.DataCredito = v.data; }, "DataCredito"},
};

// The same segment U fields as the standard 240 reader, written through a TDetalhe.
const TCampoLido<TDetalhe> kSegmentoU[] = {
    {18, 32, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {33, 47, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {48, 62, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {63, 77, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.ValorIOF = v.valor; }, "ValorIOF"},
    {78, 92, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {108, 122, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    {123, 137, lerCentavos, [](TDetalhe& d, const TLido& v) { d.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {146, 153, lerDdmmaaaa, [](TDetalhe& d, const TLido& v) { d.t.DataCredito = v.data; }, "DataCredito"},
};

}  // namespace

// With this answer, DefinirOcorrenciaRetorno leaves CodigoDesconhecido empty for every code.
bool TBancoClass::CodOcorrenciaConhecido(int) { return true; }

void TBancoClass::DefinirOcorrenciaRetorno(TTitulo& t, int codigo) {
  t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
  // An unknown code such as 7 is kept as 07.
  t.OcorrenciaOriginal.CodigoDesconhecido = CodOcorrenciaConhecido(codigo) ? std::string() : ZeroFillNumber(codigo, 2);
}

void TBancoClass::LerRetorno400(const std::vector<std::string>& linhas) {
  TBoleto& b = Boleto();
  TCedente& ced = b.Cedente;
  const TLinhaRetorno header(linhas.at(0), 1);
  // The header's bank at 77-79 must be fpNumero; an unreadable field reads as -1.
  if (header.Inteiro(77, 79, -1) != fpNumero)
    throw EBoleto(b.NomeArqRetorno + "não é um arquivo de retorno do " + fpNome);
  const std::string codigo = header.Aparado(27, 46);
  const std::string nome = header.Aparado(47, 76);
  const TDateTime dataArquivo = header.Ddmmaa(95, 100, "DataArquivo");
  // Both dates are read and checked first, and kept only when their positions hold a positive
  // number; 000000 leaves the boleto's values.
  if (header.Inteiro(95, 100) > 0) b.DataArquivo = dataArquivo;
  b.NumeroArquivo = static_cast<int32_t>(header.Numero(109, 113, "NumeroArquivo"));
  const TDateTime dataCredito = header.Ddmmaa(380, 385, "DataCreditoLanc");
  if (header.Inteiro(380, 385) > 0) b.DataCreditoLanc = dataCredito;

  // The beneficiary's registration and account come from the first record
  // after the header (an empty line in between is no record).
  size_t iSegunda = 1;
  while (iSegunda < linhas.size() && linhas[iSegunda].empty()) ++iSegunda;
  const TLinhaRetorno segunda(iSegunda < linhas.size() ? std::string_view(linhas[iSegunda]) : std::string_view(),
                              static_cast<int>(iSegunda) + 1);
  // 11 at positions 2-3 selects a CPF at the 11 positions 7-17; any other value selects the 14
  // positions 4-17.
  const bool cpf = segunda.Inteiro(2, 3) == 11;
  const std::string cnpj = cpf ? segunda.Texto(7, 17) : segunda.Texto(4, 17);
  const int tamAg = fpTamanhoAgencia, tamConta = DefineTamanhoContaRetorno();
  // Widths come from the bank: with an account width of 5, the account stands at 30-34 and its
  // digit at 35.
  const std::string agencia = segunda.Aparado(26, 26 + tamAg - 1);
  const std::string conta = segunda.Aparado(30, 30 + tamConta - 1);
  const std::string digito = segunda.Texto(30 + tamConta, 30 + tamConta);

  // The registration is not compared by the 400 reader, because it is passed empty.
  ValidarDadosRetorno(agencia, conta, "", false);
  // The file's code at 27-46 must match the configured code zero-padded to 20, unless the
  // beneficiary is taken from the file.
  if (!b.LeCedenteRetorno && codigo != PadLeftText(ced.CodigoCedente, 20, '0'))
    throw EBoleto("Código da Empresa do arquivo inválido");
  // Set from the file whether or not the beneficiary is read from it.
  ced.TipoInscricao = cpf ? pFisica : pJuridica;
  if (b.LeCedenteRetorno) {
    try {
      ced.SetCNPJCPF(cnpj);
    } catch (const EBoleto&) {
      // the file's number is not valid: the beneficiary keeps its own
    }
    ced.CodigoCedente = codigo;
    ced.Nome = nome;
    ced.SetAgencia(agencia);
    // This reader takes no agency digit from the file; it is set to 0.
    ced.AgenciaDigito = "0";
    ced.SetConta(conta);
    ced.ContaDigito = digito;
  }

  // Earlier títulos are dropped before the file is read. An exception part-way through leaves the
  // títulos read so far in the list.
  b.ListadeBoletos.Clear();
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    // A type 4 line completes the last título read, and one that comes before any título is
    // ignored. Its field spans the whole line.
    if (l.Comeca('4')) {
      if (b.ListadeBoletos.Count() > 0) {
        TTitulo& ultimo = b.ListadeBoletos[b.ListadeBoletos.Count() - 1];
        l.Campo(1, static_cast<int>(Caracteres(l.texto)), "Transacao4", [&] { LerRetorno400Transacao4(ultimo, linhas[i]); });
      }
      continue;
    }
    // Only type 1 lines begin a título; lines of other types are skipped.
    if (!l.Comeca('1')) continue;
    TDetalhe d{b.CriarTituloNaLista(), *this};
    LerCampos<TDetalhe>(std::span(kDetalhe400).first(3), l, d);
    l.Campo(319, 328, "Motivos", [&] { MotivosDetalhe400(d, l); });
    const TDateTime dataOcorrencia = l.Ddmmaa(111, 116, "DataOcorrencia");
    // The occurrence date lies between the two parts of the table and is kept only when it is a
    // positive number.
    if (l.Inteiro(111, 116) > 0) d.t.DataOcorrencia = dataOcorrencia;
    LerCampos<TDetalhe>(std::span(kDetalhe400).subspan(3), l, d);
    const int posNosso = DefinePosicaoNossoNumeroRetorno();
    l.Campo(posNosso, posNosso + DefineTamanhoNossoNumeroRetorno() - 1, "NossoNumero",
            [&] { d.t.SetNossoNumero(DefineNossoNumeroRetorno(linhas[i])); });
    const int posCarteira = DefinePosicaoCarteiraRetorno();
    // The carteira always spans three positions from the bank's start position.
    l.Campo(posCarteira, posCarteira + 2, "Carteira", [&] { d.t.SetCarteira(l.Texto(posCarteira, posCarteira + 2)); });
    LerCampos<TDetalhe>(kDetalhe400Final, l, d);
  }
}

// Reads into the boleto. Unlike LerRetorno240Padrao, it asks hooks for the registration, the
// carteira and nosso número positions, the document number, seu número, the motives, the
// occurrence date and the settlement channel, and it normalises nothing.
void TBancoClass::LerRetorno240(const std::vector<std::string>& linhas) {
  TBoleto& b = Boleto();
  TCedente& ced = b.Cedente;
  const TLinhaRetorno header(linhas.at(0), 1);
  if (header.Inteiro(1, 3, -1) != fpNumero)
    throw EBoleto(b.NomeArqRetorno + "não" + "é um arquivo de retorno do " + fpNome);
  // The file's date and number are taken even when they are zero.
  b.DataArquivo = header.Ddmmaaaa(144, 151, "DataArquivo");
  b.NumeroArquivo = static_cast<int32_t>(header.Numero(158, 163, "NumeroArquivo"));
  const std::string cnpj = DefinerCnpjCPFRetorno240(linhas[0]);
  ValidarDadosRetorno("", "", cnpj, false);
  if (b.LeCedenteRetorno) {
    ced.TipoInscricao = header.Texto(18, 18) == "1" ? pFisica : pJuridica;
    ced.Nome = header.Aparado(73, 102);
    ced.SetCNPJCPF(cnpj);
    ced.Convenio = header.Aparado(33, 52);
    ced.SetAgencia(header.Aparado(53, 57));
    ced.AgenciaDigito = header.Texto(58, 58);
    // Mirrors the remittance header: with a beneficiary code, the 14 positions 59-72 hold that
    // code; otherwise the account is at 59-70 and its digit at 71.
    if (!Trim(DefineCodigoCedenteHeader240()).empty()) {
      ced.CodigoCedente = header.Texto(59, 72);
    } else {
      ced.SetConta(header.Texto(59, 70));
      ced.ContaDigito = header.Texto(71, 71);
    }
  }

  b.ListadeBoletos.Clear();
  TTitulo* atual = nullptr;
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    if (l.Em(8) != '3') continue;
    if (l.Em(14) == 'T') {
      // Each segment T adds a título, and the following segments of other letters fill it.
      atual = &b.CriarTituloNaLista();
      TTitulo& t = *atual;
      const int codigo = static_cast<int>(l.Numero(16, 17, "CodigoOcorrencia"));
      l.Campo(16, 17, "CodigoOcorrencia", [&] { DefinirOcorrenciaRetorno(t, codigo); });
      const int posCarteira = DefinePosicaoCarteiraRetorno();
      l.Campo(posCarteira, posCarteira + fpTamanhoCarteira - 1, "Carteira",
              [&] { t.SetCarteira(l.Texto(posCarteira, posCarteira + fpTamanhoCarteira - 1)); });
      const int posNosso = DefinePosicaoNossoNumeroRetorno();
      l.Campo(posNosso, posNosso + fpTamanhoMaximoNossoNum - 1, "NossoNumero",
              [&] { t.SetNossoNumero(l.Texto(posNosso, posNosso + fpTamanhoMaximoNossoNum - 1)); });
      const char carac = l.Em(58);
      if (carac < '0' || carac > '9')
        throw EErroRetorno(l.numero, 58, 58, "CaracTitulo", "\"" + l.Texto(58, 58) + "\" não é um número válido");
      static constexpr TCaracTitulo kCarac[] = {tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor};
      if (carac >= '1' && carac <= '5') t.CaracTitulo = kCarac[carac - '1'];
      t.NumeroDocumento = DefineNumeroDocumentoSegmentoT(linhas[i]);
      const TDateTime vencimento = l.Ddmmaaaa(74, 81, "Vencimento");
      // The all-zero check is made on the text, so 00000000 leaves the título's due date unset.
      if (l.Texto(74, 81) != "00000000") l.Campo(74, 81, "Vencimento", [&] { t.SetVencimento(vencimento); });
      const Dinheiro valor = l.Centavos(82, 96, "ValorDocumento");
      l.Campo(82, 96, "ValorDocumento", [&] { t.SetValorDocumento(valor); });
      t.SeuNumero = DefineSeuNumeroSegmentoT(linhas[i]);
      t.ValorDespesaCobranca = l.Centavos(199, 213, "ValorDespesaCobranca");
      l.Campo(214, 223, "Motivos", [&] { DefineRejeicaoComplementoRetorno(linhas[i], t); });
      continue;
    }
    if (atual == nullptr) continue;  // a segment before any T belongs to no título
    TDetalhe d{*atual, *this};
    LerCampos<TDetalhe>(std::span(kSegmentoU).first(7), l, d);
    // The positions of the base layout are checked like any date; a bank
    // that moves the field answers for its own.
    l.Ddmmaaaa(138, 145, "DataOcorrencia");
    const std::string dataOcorrencia = DefineDataOcorrenciaSegmentoU(linhas[i]);
    if (DigitsOnly(dataOcorrencia) != "00000000")
      atual->DataOcorrencia = ParseDateDef(dataOcorrencia, "DD/MM/YYYY", TDateTime());
    LerCampos<TDetalhe>(std::span(kSegmentoU).subspan(7), l, d);
    // The hook may read anywhere in the line, hence the range 1-240.
    l.Campo(1, 240, "CanalLiquidacao", [&] { DefineCanalLiquidacaoRetorno240(linhas[i], *atual); });
  }
}

void TBancoClass::DefineRejeicaoComplementoRetorno(const std::string& linha, TTitulo& t) {
  // Line number 0: the line is read here without its place in the file. Motives are read as in the
  // standard 240 reader: five pairs at 214-223, blanks and 00 skipped, and a motive that is not a
  // number described as 0.
  const TLinhaRetorno l(linha, 0);
  for (int i = 0; i < 5; ++i) {
    const std::string m = l.Texto(214 + 2 * i, 215 + 2 * i);
    if (Trim(m).empty() || m == "00") continue;
    t.MotivoRejeicaoComando.push_back(m);
    t.DescricaoMotivoRejeicaoComando.push_back(
        Banco().CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, static_cast<int>(NumeroOu(m, 0))));
  }
}

// Throws EBoleto on the first mismatch and otherwise returns true. Each check is skipped when the
// beneficiary is read from the file, or when the value from the file is empty.
bool TBancoClass::ValidarDadosRetorno(const std::string& agencia, const std::string& conta, const std::string& cnpjCpf,
                                      bool validaCodCedente) {
  const TBoleto& b = Boleto();
  const TCedente& ced = b.Cedente;
  if (!cnpjCpf.empty() && !b.LeCedenteRetorno && cnpjCpf != DigitsOnly(ced.CNPJCPF()))
    throw EBoleto("CNPJ\\CPF: " + cnpjCpf + " do arquivo não corresponde aos dados do Cedente!");
  if (!conta.empty() && !b.LeCedenteRetorno) {
    // Agencies are compared as numbers: 0123 matches 123, and a side that is not a number counts
    // as 0.
    const bool agenciaOk = NumeroOu(agencia, 0) == NumeroOu(DigitsOnly(ced.Agencia()), 0);
    bool contaOk;
    if (validaCodCedente) {
      // The defaults -1 and -2 keep two codes that are not numbers from matching each other.
      contaOk = NumeroOu(conta, -1) == NumeroOu(DigitsOnly(ced.CodigoCedente), -2);
    } else {
      const std::string digitos = DigitsOnly(ced.Conta());
      const size_t n = Caracteres(conta);
      // The file's account must be the tail of the configured account's digits: configured 0012345
      // matches 12345 and 012345, but not 12346.
      contaOk = digitos.size() >= n && conta == digitos.substr(digitos.size() - n);
    }
    if (!agenciaOk || !contaOk)
      throw EBoleto("Agencia: " + agencia + " \\ Conta: " + conta + " do arquivo não correspondem aos dados do Cedente!");
  }
  return true;
}
