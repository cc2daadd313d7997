#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto.h"
#include "engine/apoio.h"
#include "erro.h"
#include "retorno_apoio.h"
#include "simulacao_retorno.h"

namespace {

using namespace teste_retorno;

const TDateTime kHoje = EncodeDate(2026, 12, 13);
// The return's date: a Monday, given by the clock with a time of day.
const TDateTime kDataRetorno = EncodeDate(2027, 1, 11);

// The same beneficiary writes the remittance and reads the return.
void Cedente(TBoleto& b) {
  b.TipoCobranca = cobBradesco;
  TCedente c;
  c.Nome = "Velbor Comercio Ltda";
  c.CNPJCPF = "07412553000109";
  c.Agencia = "1172";
  c.AgenciaDigito = "0";
  c.Conta = "0403005";
  c.ContaDigito = "2";
  c.CodigoCedente = "4030052";
  b.Cedente = b.Banco().NormalizarCedente(c);
}

struct Remessa {
  TBoleto b;
  Remessa() {
    Cedente(b);
    b.Agora = [] { return kHoje; };
  }
  TTitulo& Titulo(const std::string& nossoNumero, const std::string& documento, TDateTime vencimento, Dinheiro valor) {
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = "09";
    t.NossoNumero = nossoNumero;
    t.Vencimento = vencimento;
    t.ValorDocumento = valor;
    t.NumeroDocumento = documento;
    t.DataDocumento = kHoje;
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = "Jose da Conceicao";
    t.Sacado.CNPJCPF = "529.982.247-25";
    return t;
  }
  // A título its caller left without a nosso número is written as given.
  std::string Bytes() {
    for (TTitulo& t : b.ListadeBoletos)
      if (!t.NossoNumero.empty()) b.Banco().NormalizarTitulo(b.Cedente, t);
    std::ostringstream s;
    b.GerarRemessaStream(7, s);
    return s.str();
  }
};

TOpcoesSimulacao Opcoes(const std::vector<std::string>& pagos) {
  TOpcoesSimulacao o;
  for (const auto& p : pagos) o.pagos.push_back(LerPagamentoSimulado(p));
  o.tarifa = D("2.50");
  o.Agora = [] { return TDateTime(kDataRetorno.dia, 15 * 3600 * 1000); };
  return o;
}

std::vector<std::string> Linhas(const std::string& bytes) {
  std::vector<std::string> r;
  size_t ini = 0;
  for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
    r.push_back(bytes.substr(ini, fim - ini));
  EXPECT_EQ(ini, bytes.size()) << "sem CR LF no fim";
  return r;
}

std::string Zeros(size_t n) { return std::string(n, '0'); }

// An entry detail: código 02, every motive "00", nothing paid.
std::string Entrada(const std::string& seu, const std::string& nn, const std::string& doc, const std::string& venc,
                    int64_t valor, const std::string& seq) {
  return Registro(400, {{1, "102"}, {4, Zeros(17)}, {21, "0009011720403005"}, {37, "2"}, {38, seu},
                        {63, Zeros(8)}, {71, nn}, {83, Zeros(22)}, {109, "02"}, {111, "110127"}, {117, doc},
                        {127, Zeros(8) + nn}, {147, venc}, {153, Z(13, valor)}, {166, "00000000"},
                        {176, Zeros(117)}, {296, "000000"}, {319, Zeros(10)}, {395, seq}});
}

// Its settlement: code 06, this bank and the beneficiary's agency as
// collector, the tariff, the amount and the next working day's credit.
std::string Liquidacao(const std::string& entrada, const std::string& data, const std::string& credito, int64_t pago,
                       const std::string& seq) {
  return Trocar(entrada, {{109, "06"}, {111, data}, {166, "23701172"}, {176, Z(13, 250)}, {254, Z(13, pago)},
                          {296, credito}, {395, seq}});
}

Lido EntradaLida(const std::string& nossoNumero, const std::string& documento, TDateTime vencimento, Dinheiro valor,
                 const std::string& seuNumero) {
  return {.nossoNumero = nossoNumero,
          .carteira = "09",
          .seuNumero = T(seuNumero, 25),
          .numeroDocumento = T(documento, 10),
          .vencimento = vencimento,
          .valorDocumento = valor,
          .tipo = toRetornoRegistroConfirmado,
          .codigoBanco = "02",
          .descricao = "02-Entrada Confirmada",
          .motivos = std::vector<std::string>(5, "00"),
          .descricoesMotivos = std::vector<std::string>(5, "00-Ocorrencia aceita"),
          .dataOcorrencia = kDataRetorno,
          .agenciaCobradora = "0000"};
}

Lido PagoLido(Lido l, Dinheiro valor, TDateTime data, TDateTime credito) {
  l.tipo = toRetornoLiquidado;
  l.codigoBanco = "06";
  l.descricao = "06-Liquidação Normal";
  l.descricoesMotivos = std::vector<std::string>(5, "00-Titulo pago com dinheiro");
  l.dataOcorrencia = data;
  l.dataCredito = credito;
  l.tarifa = D("2.50");
  l.recebido = l.pago = valor;
  l.bancoCobrador = 237;
  l.agenciaCobradora = "0117";
  return l;
}

// Three títulos, the first paid with its own value and date (a Friday, so
// credited on Monday), the second at face value on the file date, the third
// only registered. Message and guarantor records are not answered.
TEST(BradescoSimulacao, IdaEVolta) {
  Remessa r;
  TTitulo& a = r.Titulo("150", "100150/1", Data(2027, 1, 15), D("1386.19"));
  a.SeuNumero = "PEDIDO-150";
  a.Mensagem = {"Primeira linha", "Segunda linha"};
  r.Titulo("151", "100151/1", Data(2027, 1, 20), D("50.00")).Sacado.SacadoAvalista->NomeAvalista = "Garantidora";
  r.Titulo("152", "100152/1", Data(2027, 1, 25), D("75.10"));
  const std::string retorno = SimularRetornoBytes(r.Bytes(), Opcoes({"150=1400,00@2027-01-08", "100151/1"}));

  const std::string header =
      Registro(400, {{1, "02RETORNO01COBRANCA"}, {27, "00000000000004030052"}, {47, "VELBOR COMERCIO LTDA"},
                     {77, "237BRADESCO"}, {95, "110127"}, {101, "01600000"}, {109, "00007"}, {380, "120127"},
                     {395, "000001"}});
  const std::string ea = Entrada("PEDIDO-150", "000000001506", "100150/1", "150127", 138619, "000002");
  const std::string eb = Entrada("", "000000001514", "100151/1", "200127", 5000, "000004");
  EXPECT_EQ(Linhas(retorno),
            (std::vector<std::string>{header, ea, Liquidacao(ea, "080127", "110127", 140000, "000003"), eb,
                                      Liquidacao(eb, "110127", "120127", 5000, "000005"),
                                      Entrada("", "000000001522", "100152/1", "250127", 7510, "000006"),
                                      Registro(400, {{1, "9201237"}, {395, "000007"}})}));

  TBoleto b;
  Cedente(b);
  const TRetornoLido lido = Ler(b, retorno);
  const Lido la = EntradaLida("00000000150", "100150/1", Data(2027, 1, 15), D("1386.19"), "PEDIDO-150");
  const Lido lb = EntradaLida("00000000151", "100151/1", Data(2027, 1, 20), D("50.00"), "");
  EXPECT_EQ(Lista(lido), (std::vector<Lido>{la, PagoLido(la, D("1400.00"), Data(2027, 1, 8), Data(2027, 1, 11)), lb,
                                         PagoLido(lb, D("50.00"), kDataRetorno, Data(2027, 1, 12)),
                                         EntradaLida("00000000152", "100152/1", Data(2027, 1, 25), D("75.10"), "")}));
  // The posting finds the receivable by the printed nosso número: the one
  // rebuilt from the return is the one issued.
  const std::string emitidos[] = {"09/00000000150-6", "09/00000000150-6", "09/00000000151-4", "09/00000000151-4",
                                  "09/00000000152-2"};
  ASSERT_EQ(lido.titulos.size(), std::size(emitidos));
  for (size_t i = 0; i < lido.titulos.size(); ++i)
    EXPECT_EQ(b.Banco().MontarCampoNossoNumero(lido.cedente, lido.titulos[i]), emitidos[i]);
  EXPECT_EQ(r.b.Banco().MontarCampoNossoNumero(r.b.Cedente, r.b.ListadeBoletos[1]), emitidos[2]);
}

// Asked for PIX, the registration comes with the motive P1 and a line of
// type 4 with the location and txId of a charge no bank serves; read back,
// the título has them and the dynamic code built for the beneficiary.
TEST(BradescoSimulacao, RegistroComPix) {
  Remessa r;
  r.Titulo("150", "100150/1", Data(2027, 1, 15), D("1386.19"));
  TOpcoesSimulacao opcoes = Opcoes({});
  opcoes.pix = true;
  const std::string retorno = SimularRetornoBytes(r.Bytes(), opcoes);
  const auto linhas = Linhas(retorno);
  ASSERT_EQ(linhas.size(), 4u);
  EXPECT_EQ(linhas[1], Trocar(Entrada("", "000000001506", "100150/1", "150127", 138619, "000002"),
                              {{319, "P100000000"}}));
  // The txId keeps the last 27 of the digits of bank, account and nosso
  // número, as far as the arrangement's 35 characters go.
  const std::string txId = "SIMULADO701172040300500900000000150";
  const std::string url = "qrpix.simulado.invalid/v2/cobv/" + txId;
  EXPECT_EQ(linhas[2], Registro(400, {{1, "4"}, {29, url}, {106, txId}, {395, "000003"}}));

  TBoleto b;
  Cedente(b);
  b.Cedente.Cidade = "Osasco";
  b.Cedente.CEP = "06029-900";
  const TRetornoLido lido = Ler(b, retorno);
  Lido entrada = EntradaLida("00000000150", "100150/1", Data(2027, 1, 15), D("1386.19"), "");
  entrada.motivos[0] = "P1";
  entrada.descricoesMotivos[0] = "P1-Registrado com QR CODE PIX";
  entrada.pixUrl = url;
  entrada.pixTxId = txId;
  entrada.emv = "00020101021226880014br.gov.bcb.pix2566" + url +
                "5204000053039865802BR5920VELBOR COMERCIO LTDA6006OSASCO61080602990062070503***63047090";
  EXPECT_EQ(Lista(lido), std::vector<Lido>{entrada});
}

// A título is named by its número do documento first, then by its nosso
// número, leading zeros optional; one the bank numbers has none to name.
TEST(BradescoSimulacao, IdentificaOTituloPago) {
  const struct {
    const char* nome;
    const char* id;
    const char* pago;
    const char* mensagem;
  } casos[] = {
      {"número do documento antes do nosso número", "150", "00000000151", ""},
      {"nosso número com zeros", "00000000150", "00000000150", ""},
      {"nosso número curto", "0000150", "00000000150", ""},
      {"número do documento", "A-150", "00000000150", ""},
      // The remittance carries it in capitals: typed as the ERP has it.
      {"número do documento em minúsculas", "a-150", "00000000150", ""},
      {"título numerado pelo banco", "0", "",
       "Título \"0\" não encontrado na remessa (nem como número do documento, nem como nosso número)."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Remessa r;
    r.Titulo("150", "A-150", Data(2027, 1, 15), D("10.00"));
    r.Titulo("151", "150", Data(2027, 1, 15), D("20.00"));
    TTitulo& semNumero = r.b.CriarTituloNaLista();
    semNumero.NumeroDocumento = "SEM-NUMERO";
    semNumero.Sacado.NomeSacado = "Maria da Silva";
    std::vector<std::string> pagos;
    const std::string mensagem = MensagemDe([&] {
      TBoleto b;
      Cedente(b);
      for (const auto& t : Ler(b, SimularRetornoBytes(r.Bytes(), Opcoes({c.id}))).titulos)
        if (t.OcorrenciaOriginal.Tipo == toRetornoLiquidado) pagos.push_back(t.NossoNumero);
    });
    EXPECT_EQ(mensagem, *c.mensagem ? c.mensagem : "(nenhum erro)");
    EXPECT_EQ(pagos, *c.pago ? std::vector<std::string>{c.pago} : std::vector<std::string>{});
  }
}

}  // namespace
