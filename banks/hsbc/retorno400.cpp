#include <algorithm>
#include <climits>
#include <span>

#include "campos.h"
#include "cedente.h"
#include "erro.h"
#include "hsbc.h"
#include "layouts.h"
#include "leitura.h"
#include "retorno.h"

namespace {

// What the detail fields are written into; the carteira code and the
// number field make the título's carteira and nosso número together.
struct TDetalheHSBC {
  TTitulo& t;
  const TBancoHSBC& banco;
  std::string carteira, nossoNumero;
};

constexpr int kBrancos = fmtBrancos, kZeros = fmtZerosFixos, kTexto = fmtTexto, kZerosEsq = fmtZeros;

// The return's records, declared once: the reader takes the fields it
// needs, the simulator writes every field by its name. The beneficiary is
// named by agency and account as the remittance wrote them (28-44), and by
// the code the bank gives it (109-119).
constexpr TCampoLido<TDetalheHSBC> kHeader[] = {
    {1, 9, lerTexto, nullptr, "Literal"},
    {10, 11, lerTexto, nullptr, "CodigoServico"},
    {12, 26, lerTexto, nullptr, "Servico"},
    {27, 27, lerTexto, nullptr, "Zero"},
    {28, 31, lerTexto, nullptr, "Agencia"},
    {32, 33, lerTexto, nullptr, "Subconta"},
    {34, 37, lerTexto, nullptr, "Agencia"},
    {38, 42, lerTexto, nullptr, "Conta"},
    {43, 44, lerTexto, nullptr, "ContaDigito"},
    {45, 46, lerTexto, nullptr, "", kBrancos},
    {47, 76, lerTexto, nullptr, "NomeCedente"},
    {77, 79, lerTexto, nullptr, "NumeroBanco"},
    {80, 94, lerTexto, nullptr, "NomeBanco"},
    {95, 100, lerDdmmaa, nullptr, "DataArquivo"},
    {101, 108, lerTexto, nullptr, "", kBrancos},
    {109, 119, lerTexto, nullptr, "CodigoCedente"},
    {120, 125, lerDdmmaa, nullptr, "DataCreditoLanc"},
    {126, 388, lerTexto, nullptr, "", kBrancos},
    {389, 393, lerInteiro, nullptr, "NumeroArquivo"},
    {394, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerTexto, nullptr, "Sequencial"},
};

// Positions 1-146 of a detail of registered collection: the beneficiary as
// the remittance named it, the título's own number at 38-62 and the
// printed nosso número at 127-137...
constexpr TCampoLido<TDetalheHSBC> kInicioCSB[] = {
    {1, 1, lerTexto, nullptr, "TipoRegistro"},
    {2, 3, lerTexto, nullptr, "TipoInscricao"},
    {4, 17, lerTexto, nullptr, "CNPJCPF"},
    {18, 18, lerTexto, nullptr, "Zero"},
    {19, 22, lerTexto, nullptr, "Agencia"},
    {23, 24, lerTexto, nullptr, "Subconta"},
    {25, 28, lerTexto, nullptr, "Agencia"},
    {29, 35, lerTexto, nullptr, "Conta"},
    {36, 37, lerTexto, nullptr, "", kBrancos},
    {38, 62, lerTexto, [](TDetalheHSBC& d, const TLido& v) { d.t.SeuNumero = v.texto; }, "SeuNumero"},
    {63, 107, lerTexto, nullptr, "", kBrancos},
    {108, 108, lerTexto, [](TDetalheHSBC& d, const TLido& v) { d.carteira = v.texto; }, "Carteira"},
    {109, 110, lerInteiro, [](TDetalheHSBC& d, const TLido& v) {
       d.banco.DefinirOcorrenciaRetorno(c400, d.t, static_cast<int>(v.inteiro));
     }, "CodigoOcorrencia"},
    {111, 116, lerDdmmaa, [](TDetalheHSBC& d, const TLido& v) { d.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {117, 126, lerTexto, [](TDetalheHSBC& d, const TLido& v) { d.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {127, 137, lerTexto, [](TDetalheHSBC& d, const TLido& v) { d.nossoNumero = v.texto; }, "NossoNumero"},
    {138, 146, lerTexto, nullptr, "", kBrancos},
};

// ... and of a CNR file, which places the nosso número at 63-75 and a
// credit date at 83-88, and whose título's own number is the first six
// positions of the document's.
constexpr TCampoLido<TDetalheHSBC> kInicioCNR[] = {
    {1, 1, lerTexto, nullptr, "TipoRegistro"},
    {2, 3, lerTexto, nullptr, "TipoInscricao"},
    {4, 17, lerTexto, nullptr, "CNPJCPF"},
    {18, 62, lerTexto, nullptr, ""},
    {63, 75, lerTexto, [](TDetalheHSBC& d, const TLido& v) { d.nossoNumero = v.texto; }, "NossoNumero"},
    {76, 82, lerTexto, nullptr, ""},
    {83, 88, lerDdmmaa, [](TDetalheHSBC& d, const TLido& v) {
       if (NumeroOu(v.texto, 0) != 0) d.t.DataCredito = v.data;
     }, "DataCredito"},
    {89, 107, lerTexto, nullptr, ""},
    {108, 108, lerTexto, [](TDetalheHSBC& d, const TLido& v) { d.carteira = v.texto; }, "Carteira"},
    {109, 110, lerInteiro, [](TDetalheHSBC& d, const TLido& v) {
       d.banco.DefinirOcorrenciaRetorno(c400, d.t, static_cast<int>(v.inteiro));
     }, "CodigoOcorrencia"},
    {111, 116, lerDdmmaa, [](TDetalheHSBC& d, const TLido& v) { d.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {117, 126, lerTexto, [](TDetalheHSBC& d, const TLido& v) {
       d.t.NumeroDocumento = v.texto;
       d.t.SeuNumero = SubTexto(v.texto, 0, 6);
     }, "NumeroDocumento"},
    {127, 146, lerTexto, nullptr, ""},
};

// What happened to the título, with the amounts; motives at 319-328, or
// the answer to a protest instruction at 295.
constexpr TCampoLido<TDetalheHSBC> kDetalheComum[] = {
    {147, 152, lerDdmmaa, [](TDetalheHSBC& d, const TLido& v) { d.t.Vencimento = v.data; }, "Vencimento", kTexto},
    {153, 165, lerCentavos, [](TDetalheHSBC& d, const TLido& v) { d.t.ValorDocumento = v.valor; }, "ValorDocumento"},
    {166, 168, lerTexto, nullptr, "BancoCobrador"},
    {169, 173, lerTexto, nullptr, "AgenciaCobradora", kZerosEsq},
    {174, 175, lerTexto, nullptr, "EspecieDoc"},
    {176, 188, lerCentavos, [](TDetalheHSBC& d, const TLido& v) { d.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
    {189, 201, lerCentavos, nullptr, "ValorOutrasDespesas"},
    {202, 214, lerCentavos, nullptr, "JurosDesconto"},
    {215, 227, lerCentavos, nullptr, "ValorIOF"},
    {228, 240, lerCentavos, [](TDetalheHSBC& d, const TLido& v) { d.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {241, 253, lerCentavos, [](TDetalheHSBC& d, const TLido& v) { d.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {254, 266, lerCentavos, [](TDetalheHSBC& d, const TLido& v) { d.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {267, 279, lerCentavos, [](TDetalheHSBC& d, const TLido& v) { d.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {280, 292, lerCentavos, nullptr, "ValorOutrosCreditos"},
    {293, 294, lerTexto, nullptr, "", kBrancos},
    {295, 295, lerTexto, nullptr, "RespostaProtesto"},
    {296, 318, lerTexto, nullptr, "", kBrancos},
    {319, 328, lerTexto, nullptr, "Motivos", kZerosEsq},
    {329, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerInteiro, nullptr, "Sequencial"},
};

constexpr TCampoLido<TDetalheHSBC> kTrailer[] = {
    {1, 6, lerTexto, nullptr, "TipoRegistro"},
    {7, 394, lerTexto, nullptr, "", kBrancos},
    {395, 400, lerInteiro, nullptr, "Sequencial"},
};

static_assert(CobreSemFalhasLido(kHeader, 1, 400) && CobreSemFalhasLido(kInicioCSB, 1, 146) &&
              CobreSemFalhasLido(kInicioCNR, 1, 146) && CobreSemFalhasLido(kDetalheComum, 147, 400) &&
              CobreSemFalhasLido(kTrailer, 1, 400));

constexpr auto kPosHeader = PosicoesDe(kHeader);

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
  t.Motivos->MotivoRejeicaoComando.push_back(std::move(codigo));
  t.Motivos->DescricaoMotivoRejeicaoComando.push_back(TextoCompartilhado(descricao));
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
      AdicionarMotivo(t, texto, d.banco.CodMotivoRejeicaoToDescricao(c400, t.OcorrenciaOriginal.Tipo, motivo));
    else if (i == 0)
      AdicionarMotivo(t, "00", "Sem Motivo");
  }
}

}  // namespace

std::span<const TPosicaoCampo> PosicoesHeaderRetornoHSBC400() { return kPosHeader; }
std::span<const TPosicaoCampo> PosicoesDetalheRetornoHSBC400() {
  static constexpr auto k = PosicoesDe(kInicioCSB);
  return k;
}
std::span<const TPosicaoCampo> PosicoesDetalheComumRetornoHSBC400() {
  static constexpr auto k = PosicoesDe(kDetalheComum);
  return k;
}
std::span<const TPosicaoCampo> PosicoesTrailerRetornoHSBC400() {
  static constexpr auto k = PosicoesDe(kTrailer);
  return k;
}

void TBancoHSBC::LerRetorno400(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                               TRetornoLido& r) const {
  TCedente& ced = r.cedente;
  const TLinhaRetorno h(linhas[0], 1);
  auto H = [&](const char* nome) { return TextoPorNome(kPosHeader, h, nome); };
  auto Posicao = [](const char* nome) -> const TPosicaoCampo& { return CampoDoLayout(kPosHeader, nome); };
  if (h.Inteiro(77, 79, -1) != fDados.numero)
    throw EBoleto(opcoes.nomeArquivo + "não é um arquivo de retorno do " + fDados.nome);
  const std::string nome = Trim(H("NomeCedente"));
  const std::string codigo = H("CodigoCedente");
  const std::string agencia = Trim(H("Agencia"));
  const std::string conta = Trim(H("Conta"));
  const std::string digitoConta = H("ContaDigito");
  const TPosicaoCampo& numero = Posicao("NumeroArquivo");
  r.numeroArquivo = static_cast<int32_t>(h.Numero(numero.de, numero.ate, numero.nome));
  const TPosicaoCampo& data = Posicao("DataArquivo");
  r.dataArquivo = h.Ddmmaa(data.de, data.ate, data.nome);
  const bool cnr = Trim(H("Servico")) == "COBRANCA CNR";
  if (!cnr) {
    const TPosicaoCampo& credito = Posicao("DataCreditoLanc");
    r.dataCreditoLanc = h.Ddmmaa(credito.de, credito.ate, credito.nome);
  }

  // The beneficiary's registration comes from the line after the header.
  const TLinhaRetorno segunda(linhas.size() > 1 ? std::string_view(linhas[1]) : std::string_view(), 2);
  const int64_t inscricao = segunda.Inteiro(2, 3);
  const std::string documento =
      inscricao == 11 ? segunda.Texto(7, 17) : inscricao == 14 ? segunda.Texto(4, 17) : std::string();

  bool contaNoCampoDaRemessa = false;
  if (!opcoes.leCedenteRetorno) {
    if (!documento.empty() && documento != DigitsOnly(ced.CNPJCPF)) throw EBoleto("CNPJ\\CPF do arquivo inválido");
    // A file that leaves the code blank names its beneficiary by agency,
    // account and registration alone.
    const std::string configurado = DigitsOnly(ced.CodigoCedente);
    int64_t doArquivo = NumeroOu(codigo, -1);
    if (doArquivo < INT32_MIN || doArquivo > INT32_MAX) doArquivo = -1;
    if (!TrimView(codigo).empty() && doArquivo != NumeroOu(configurado, -2))
      throw EBoleto("Cedente do arquivo inválido\r\rInformado = " + configurado + "\rEsperado = " + codigo);
    const std::string agenciaConfigurada = DigitsOnly(ced.Agencia);
    if (agencia != agenciaConfigurada)
      throw EBoleto("Agencia do arquivo inválido\r\rInformado = " + agenciaConfigurada + "\rEsperado = " + agencia);
    int64_t contaConfigurada = 0;
    const bool contaNumerica = LerInteiro(TrimView(ced.Conta), contaConfigurada);
    const int64_t contaDoArquivo = NumeroOu(conta, -1);
    // The bank may also answer with the account field of our remittance,
    // the only form an account of more than five digits has in its files.
    const bool mesmaConta = contaNumerica && contaDoArquivo == contaConfigurada;
    contaNoCampoDaRemessa = !mesmaConta && H("Conta") + H("ContaDigito") == CampoConta(ced);
    if (!mesmaConta && !contaNoCampoDaRemessa)
      throw EBoleto("Conta do arquivo inválido\r\rInformado = " +
                    (contaNumerica ? std::to_string(contaConfigurada) : ced.Conta) + "\rEsperado = " +
                    std::to_string(contaDoArquivo));
  }
  // The file states its beneficiary: the kind first, the CNPJ/CPF is
  // checked by it. A file that states no registration (one without details)
  // keeps the beneficiary's own, as a CNR file does.
  ced.TipoInscricao = inscricao == 11 ? pFisica : pJuridica;
  ced.Nome = nome;
  const std::string cnpjCpf =
      !cnr && !documento.empty() ? CNPJCPFFormatado(documento, ced.TipoInscricao) : ced.CNPJCPF;
  ced.CNPJCPF.clear();
  ced.Agencia = agencia;
  ced.AgenciaDigito.clear();
  // An account named by the remittance's field is the beneficiary's own:
  // cut at 38-42 and 43-44 it would become another account, and the slips
  // issued with it would carry it in their barcodes.
  if (!contaNoCampoDaRemessa) {
    ced.Conta = conta;
    ced.ContaDigito = digitoConta;
  }
  ced = NormalizarCedente(ced);
  ced.CNPJCPF = cnpjCpf;

  const auto inicio = cnr ? std::span<const TCampoLido<TDetalheHSBC>>(kInicioCNR)
                          : std::span<const TCampoLido<TDetalheHSBC>>(kInicioCSB);
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    if (!l.Comeca('1')) continue;
    TTitulo& t = r.Novo(NovoTitulo(ced));
    TDetalheHSBC d{t, *this};
    LerCampos<TDetalheHSBC>(inicio, l, d);
    LerCampos<TDetalheHSBC>(kDetalheComum, l, d);
    Motivos(d, l);
    if (cnr) {
      l.Campo(63, 75, "NossoNumero", [&] {
        t.Carteira = d.carteira;
        t.NossoNumero = d.nossoNumero;
        NormalizarTitulo(ced, t);
      });
    } else {
      l.Campo(127, 137, "NossoNumero", [&] { DefinirCarteiraENossoNumeroRetorno(ced, t, d.carteira, d.nossoNumero); });
    }
  }
}
