#include <algorithm>
#include <climits>
#include <span>

#include "banco.h"
#include "boleto.h"
#include "campos.h"
#include "erro.h"
#include "hsbc.h"
#include "leitura.h"

namespace {

struct TDetalheHSBC {
  TTitulo& t;
  TBancoHSBC& banco;
};

// A code of two characters that must be a number; blanks are "00".
int CodigoNumerico(const TLinhaRetorno& l, int de, const char* campo, std::string& texto) {
  texto = l.Texto(de, de + 1);
  if (TrimView(texto).empty()) texto = "00";
  int64_t n = 0;
  if (!LerInteiro(TrimView(texto), n))
    throw EErroRetorno(l.numero, de, de + 1, campo, "\"" + texto + "\" não é um número válido");
  return static_cast<int>(n);
}

void AdicionarMotivo(TTitulo& t, std::string codigo, std::string descricao) {
  t.MotivoRejeicaoComando.push_back(std::move(codigo));
  t.DescricaoMotivoRejeicaoComando.push_back(std::move(descricao));
}

// Occurrence 19 answers a protest instruction at position 295. The others
// carry five motives; the first is kept whenever the occurrence always
// explains itself or it is not zero ("00" and "Sem Motivo" stand in for
// it otherwise), the rest only when not zero.
void Motivos(TDetalheHSBC& d, const TLinhaRetorno& l) {
  TTitulo& t = d.t;
  std::string texto;
  const int ocorrencia = CodigoNumerico(l, 109, "CodigoOcorrencia", texto);
  if (ocorrencia == 19) {
    const std::string resposta = l.Texto(295, 295);
    AdicionarMotivo(t, resposta, resposta == "A" ? "A - Aceito" : "D - Desprezado");
    return;
  }
  static constexpr int kSempre[] = {2, 6, 9, 10, 15, 17};
  const bool sempre = std::find(std::begin(kSempre), std::end(kSempre), ocorrencia) != std::end(kSempre);
  for (int i = 0; i < 5; ++i) {
    const int motivo = CodigoNumerico(l, 319 + 2 * i, "Motivo", texto);
    if (motivo != 0 || (i == 0 && sempre))
      AdicionarMotivo(t, texto, d.banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, motivo));
    else if (i == 0)
      AdicionarMotivo(t, "00", "Sem Motivo");
  }
}

// What the two kinds of file share, in the order the fields are set.
const TCampoLido<TDetalheHSBC> kAntesDosMotivos[] = {
    {117, 126, lerTexto, [](TDetalheHSBC& d, const TLido& v) { d.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {109, 110, lerInteiro, [](TDetalheHSBC& d, const TLido& v) {
       d.banco.DefinirOcorrenciaRetorno(d.t, static_cast<int>(v.inteiro));
     }, "CodigoOcorrencia"},
};

const TCampoLido<TDetalheHSBC> kDepoisDosMotivos[] = {
    {111, 116, lerDdmmaa, [](TDetalheHSBC& d, const TLido& v) { d.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {147, 152, lerDdmmaa, [](TDetalheHSBC& d, const TLido& v) { d.t.SetVencimento(v.data); }, "Vencimento"},
    {153, 165, lerCentavos, [](TDetalheHSBC& d, const TLido& v) { d.t.SetValorDocumento(v.valor); }, "ValorDocumento"},
    {228, 240, lerCentavos, [](TDetalheHSBC& d, const TLido& v) { d.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {241, 253, lerCentavos, [](TDetalheHSBC& d, const TLido& v) { d.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {267, 279, lerCentavos, [](TDetalheHSBC& d, const TLido& v) { d.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {254, 266, lerCentavos, [](TDetalheHSBC& d, const TLido& v) { d.t.ValorRecebido = v.valor; }, "ValorRecebido"},
};

const TCampoLido<TDetalheHSBC> kTarifa[] = {
    {176, 188, lerCentavos, [](TDetalheHSBC& d, const TLido& v) { d.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
};

// A file of registered collection: the título's own number is the printed
// one at 127-137, beside the carteira code.
const TCampoLido<TDetalheHSBC> kSeuNumeroCSB[] = {
    {38, 62, lerTexto, [](TDetalheHSBC& d, const TLido& v) { d.t.SeuNumero = v.texto; }, "SeuNumero"},
};

// A CNR file places the number, the beneficiary's own number and the
// credit date elsewhere.
const TCampoLido<TDetalheHSBC> kSeuNumeroCNR[] = {
    {117, 122, lerTexto, [](TDetalheHSBC& d, const TLido& v) { d.t.SeuNumero = v.texto; }, "SeuNumero"},
};

const TCampoLido<TDetalheHSBC> kCreditoCNR[] = {
    {83, 88, lerDdmmaa, [](TDetalheHSBC& d, const TLido& v) {
       int64_t n = 0;
       if (LerInteiro(TrimView(v.texto), n) && n != 0) d.t.DataCredito = v.data;
     }, "DataCredito"},
};

int64_t NumeroOu(std::string_view t, int64_t padrao) {
  int64_t n = 0;
  return LerInteiro(TrimView(t), n) ? n : padrao;
}

}  // namespace

void TBancoHSBC::LerRetorno400(const std::vector<std::string>& linhas) {
  TBoleto& b = Boleto();
  TCedente& ced = b.Cedente;
  const TLinhaRetorno h(linhas.at(0), 1);
  if (h.Inteiro(77, 79, -1) != fpNumero) throw EBoleto(b.NomeArqRetorno + "não é um arquivo de retorno do " + fpNome);
  const std::string nome = h.Aparado(47, 76);
  const std::string codigo = h.Texto(109, 119);
  const std::string agencia = h.Aparado(28, 31);
  const std::string conta = h.Aparado(38, 42);
  const std::string digitoConta = h.Texto(43, 44);
  b.NumeroArquivo = static_cast<int32_t>(h.Numero(389, 393, "NumeroArquivo"));
  b.DataArquivo = h.Ddmmaa(95, 100, "DataArquivo");
  const bool cnr = h.Aparado(12, 26) == "COBRANCA CNR";
  if (!cnr) b.DataCreditoLanc = h.Ddmmaa(120, 125, "DataCreditoLanc");

  const TLinhaRetorno segunda(linhas.size() > 1 ? std::string_view(linhas[1]) : std::string_view(), 2);
  const int64_t inscricao = segunda.Inteiro(2, 3);
  const std::string documento =
      inscricao == 11 ? segunda.Texto(7, 17) : inscricao == 14 ? segunda.Texto(4, 17) : std::string();

  bool contaNoCampoDaRemessa = false;
  if (!b.LeCedenteRetorno) {
    if (!documento.empty() && documento != DigitsOnly(ced.CNPJCPF())) throw EBoleto("CNPJ\\CPF do arquivo inválido");
    // A file that leaves the code blank names its beneficiary by agency,
    // account and registration alone.
    const std::string configurado = DigitsOnly(ced.CodigoCedente);
    int64_t doArquivo = NumeroOu(codigo, -1);
    if (doArquivo < INT32_MIN || doArquivo > INT32_MAX) doArquivo = -1;
    if (!TrimView(codigo).empty() && doArquivo != NumeroOu(configurado, -2))
      throw EBoleto("Cedente do arquivo inválido\r\rInformado = " + configurado + "\rEsperado = " + codigo);
    const std::string agenciaConfigurada = DigitsOnly(ced.Agencia());
    if (agencia != agenciaConfigurada)
      throw EBoleto("Agencia do arquivo inválido\r\rInformado = " + agenciaConfigurada + "\rEsperado = " + agencia);
    int64_t contaConfigurada = 0;
    const bool contaNumerica = LerInteiro(TrimView(ced.Conta()), contaConfigurada);
    const int64_t contaDoArquivo = NumeroOu(conta, -1);
    // The bank may also answer with the account field of our remittance,
    // the only form an account of more than five digits has in its files.
    const bool mesmaConta = contaNumerica && contaDoArquivo == contaConfigurada;
    contaNoCampoDaRemessa = !mesmaConta && h.Texto(38, 44) == CampoConta();
    if (!mesmaConta && !contaNoCampoDaRemessa)
      throw EBoleto("Conta do arquivo inválido\r\rInformado = " +
                    (contaNumerica ? std::to_string(contaConfigurada) : ced.Conta()) + "\rEsperado = " +
                    std::to_string(contaDoArquivo));
  }
  // The kind first: the CNPJ/CPF setter validates by it.
  ced.TipoInscricao = inscricao == 11 ? pFisica : pJuridica;
  ced.Nome = nome;
  // A file that states no registration (one without details) leaves the
  // beneficiary's own: clearing it would refuse the next file of the same
  // beneficiary.
  if (!cnr && !documento.empty()) ced.SetCNPJCPF(documento);
  ced.SetAgencia(agencia);
  ced.AgenciaDigito.clear();
  // An account named by the remittance's field is the beneficiary's own:
  // cut at 38-42 and 43-44 it would become another account, and the slips
  // issued after this reading would carry it in their barcodes.
  if (!contaNoCampoDaRemessa) {
    ced.SetConta(conta);
    ced.ContaDigito = digitoConta;
  }

  b.ListadeBoletos.Clear();
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    if (!l.Comeca('1')) continue;
    TDetalheHSBC d{b.CriarTituloNaLista(), *this};
    TTitulo& t = d.t;
    LerCampos<TDetalheHSBC>(cnr ? std::span<const TCampoLido<TDetalheHSBC>>(kSeuNumeroCNR)
                                : std::span<const TCampoLido<TDetalheHSBC>>(kSeuNumeroCSB), l, d);
    LerCampos<TDetalheHSBC>(kAntesDosMotivos, l, d);
    Motivos(d, l);
    LerCampos<TDetalheHSBC>(kDepoisDosMotivos, l, d);
    const std::string carteira = l.Texto(108, 108);
    if (cnr) {
      l.Campo(108, 108, "Carteira", [&] { t.SetCarteira(carteira); });
      l.Campo(63, 75, "NossoNumero", [&] { t.SetNossoNumero(l.Texto(63, 75)); });
    } else {
      l.Campo(127, 137, "NossoNumero", [&] { DefinirCarteiraENossoNumeroRetorno(t, carteira, l.Texto(127, 137)); });
    }
    LerCampos<TDetalheHSBC>(kTarifa, l, d);
    if (cnr) LerCampos<TDetalheHSBC>(kCreditoCNR, l, d);
  }
}
