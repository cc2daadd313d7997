#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto.h"
#include "engine/apoio.h"
#include "erro.h"
#include "hsbc/hsbc.h"
#include "retorno_apoio.h"
#include "simulacao_retorno.h"

namespace {

using namespace teste_retorno;

const TDateTime kHoje = EncodeDate(2026, 12, 13);
// The return's date: a Monday, given by the clock with a time of day.
const TDateTime kDataRetorno = EncodeDate(2027, 1, 11);

// The same beneficiary writes the remittance and reads the return.
void Cedente(TBoleto& b, const std::string& contaDigito = "8", const std::string& cnpjCpf = "07412553000109") {
  b.TipoCobranca = cobHSBC;
  TCedente c;
  c.Nome = "Velbor Comercio Ltda";
  c.CNPJCPF = cnpjCpf;
  c.Agencia = "0207";
  c.AgenciaDigito = "5";
  c.Conta = "12345";
  c.ContaDigito = contaDigito;
  c.Convenio = "7654321";
  c.CodigoCedente = "1234567";
  b.Cedente = b.Banco().NormalizarCedente(c);
}

struct Remessa {
  TBoleto b;
  explicit Remessa(const std::string& contaDigito = "8", const std::string& cnpjCpf = "07412553000109") {
    Cedente(b, contaDigito, cnpjCpf);
    b.Agora = [] { return kHoje; };
  }
  TTitulo& Titulo(const std::string& nossoNumero, const std::string& documento, TDateTime vencimento, Dinheiro valor) {
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = "CSB";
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
  std::string Bytes() {
    for (TTitulo& t : b.ListadeBoletos) b.Banco().NormalizarTitulo(b.Cedente, t);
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

// Three títulos: the first paid with its own value and date, named by its
// own five digits; the second at face value on the file date, named by its
// document; the third only registered.
void TresTitulos(Remessa& r) {
  r.Titulo("3", "100301/1", Data(2027, 1, 15), D("1386.19")).SeuNumero = "PEDIDO-301";
  r.Titulo("7", "100302/1", Data(2027, 1, 20), D("50.00"));
  r.Titulo("150", "100303/1", Data(2027, 1, 25), D("75.10"));
}
const std::vector<std::string> kPagos = {"00003=1400,00@2027-01-08", "100302/1"};

std::string Entrada(const std::string& seu, const std::string& nn, const std::string& doc, const std::string& venc,
                    int64_t valor, const std::string& seq) {
  return Registro(400, {{1, "11407412553000109"}, {18, "002075502070123458"}, {38, seu}, {108, "102110127"},
                        {117, doc}, {127, nn}, {147, venc}, {153, Z(13, valor)}, {166, "00000000DM"},
                        {176, std::string(117, '0')}, {319, "0000000000"}, {395, seq}});
}

// The settlement: code 06, this bank and the beneficiary's agency as
// collector, the tariff and the amount received.
std::string Liquidacao(const std::string& entrada, const std::string& data, int64_t pago, const std::string& seq) {
  return Trocar(entrada, {{109, "06"}, {111, data}, {166, "39900207"}, {176, Z(13, 250)}, {254, Z(13, pago)},
                          {395, seq}});
}

Lido EntradaLida(const std::string& nossoNumero, const std::string& documento, TDateTime vencimento, Dinheiro valor,
                 const std::string& seuNumero) {
  return {.nossoNumero = nossoNumero,
          .carteira = "CSB",
          .seuNumero = T(seuNumero, 25),
          .numeroDocumento = T(documento, 10),
          .vencimento = vencimento,
          .valorDocumento = valor,
          .tipo = toRetornoRegistroConfirmado,
          .codigoBanco = "02",
          .descricao = "02-Entrada Confirmada",
          .motivos = {"00"},
          .descricoesMotivos = {"00-Ocorrencia aceita"},
          .dataOcorrencia = kDataRetorno};
}

Lido Pago(Lido l, Dinheiro valor, TDateTime data) {
  l.tipo = toRetornoLiquidado;
  l.codigoBanco = "06";
  l.descricao = "06-Liquidação normal";
  l.descricoesMotivos = {"00-Titulo pago com dinheiro"};
  l.dataOcorrencia = data;
  l.tarifa = D("2.50");
  l.recebido = valor;
  return l;
}

TRetornoLido Ler(const std::string& retorno, const TBoleto& b) { return teste_retorno::Ler(b, retorno); }

TEST(HSBCSimulacao, IdaEVolta) {
  Remessa r;
  TresTitulos(r);
  const std::string retorno = SimularRetornoBytes(r.Bytes(), Opcoes(kPagos));

  // Credited on the working day after the file date.
  const std::string header = Registro(
      400, {{1, "02RETORNO01COBRANCA"}, {27, "002075502070123458"}, {47, "VELBOR COMERCIO LTDA"},
            {77, "399HSBC"}, {95, "110127"}, {120, "120127"}, {389, "00001"}, {395, "000001"}});
  const std::string a = Entrada("PEDIDO-301", "76543000031", "100301/1", "150127", 138619, "000002");
  const std::string b = Entrada("", "76543000074", "100302/1", "200127", 5000, "000004");
  EXPECT_EQ(Linhas(retorno),
            (std::vector<std::string>{header, a, Liquidacao(a, "080127", 140000, "000003"), b,
                                      Liquidacao(b, "110127", 5000, "000005"),
                                      Entrada("", "76543001500", "100303/1", "250127", 7510, "000006"),
                                      Registro(400, {{1, "902399"}, {395, "000007"}})}));

  TBoleto leitor;
  Cedente(leitor);
  const Lido la = EntradaLida("00003", "100301/1", Data(2027, 1, 15), D("1386.19"), "PEDIDO-301");
  const Lido lb = EntradaLida("00007", "100302/1", Data(2027, 1, 20), D("50.00"), "");
  const TRetornoLido lido = Ler(retorno, leitor);
  EXPECT_EQ(Lista(lido),
            (std::vector<Lido>{la, Pago(la, D("1400.00"), Data(2027, 1, 8)), lb, Pago(lb, D("50.00"), kDataRetorno),
                               EntradaLida("00150", "100303/1", Data(2027, 1, 25), D("75.10"), "")}));
  EXPECT_EQ(lido.dataCreditoLanc, Data(2027, 1, 12));

  // Each título read back prints the number its slip was issued with.
  const std::vector<std::string> impressos = {"76543000031", "76543000031", "76543000074", "76543000074",
                                              "76543001500"};
  ASSERT_EQ(lido.titulos.size(), impressos.size());
  for (size_t i = 0; i < lido.titulos.size(); ++i)
    EXPECT_EQ(RegrasHSBC().MontarCampoNossoNumero(lido.cedente, lido.titulos[i]), impressos[i]);
  EXPECT_EQ(RegrasHSBC().MontarCampoNossoNumero(r.b.Cedente, r.b.ListadeBoletos[2]), "76543001500");
}

// A título is named by its document, by its own five digits (leading zeros
// optional) or by the printed eleven.
TEST(HSBCSimulacao, IdentificaOTituloPago) {
  for (const char* id : {"100302/1", "7", "00007", "76543000074"}) {
    SCOPED_TRACE(id);
    Remessa r;
    TresTitulos(r);
    TBoleto leitor;
    Cedente(leitor);
    std::vector<std::string> pagos;
    for (const Lido& l : Lista(Ler(SimularRetornoBytes(r.Bytes(), Opcoes({id})), leitor)))
      if (l.tipo == toRetornoLiquidado) pagos.push_back(l.nossoNumero);
    EXPECT_EQ(pagos, std::vector<std::string>{"00007"});
  }
}

// The return names the account as the remittance wrote it, which is how an
// account of one-character digit is accepted: its field of seven starts with
// a filling zero, so 38-42 alone is not the account.
TEST(HSBCSimulacao, ContaComoARemessaEscreveu) {
  for (const char* digito : {"8", "67"}) {
    SCOPED_TRACE(digito);
    Remessa r(digito);
    TresTitulos(r);
    const std::string retorno = SimularRetornoBytes(r.Bytes(), Opcoes({}));
    EXPECT_EQ(Linhas(retorno)[0].substr(37, 7), digito[1] ? "1234567" : "0123458");
    TBoleto leitor;
    Cedente(leitor, digito);
    EXPECT_EQ(Ler(retorno, leitor).titulos.size(), 3u);
  }
}

// A beneficiary with a CPF is stated as one, so the reader checks it.
TEST(HSBCSimulacao, CedentePessoaFisica) {
  Remessa r("8", "52998224725");
  TresTitulos(r);
  const std::string retorno = SimularRetornoBytes(r.Bytes(), Opcoes({"100301/1"}));
  EXPECT_EQ(Linhas(retorno)[1].substr(0, 17), "11100052998224725");
  TBoleto leitor;
  Cedente(leitor, "8", "52998224725");
  EXPECT_EQ(Ler(retorno, leitor).titulos.size(), 4u);
}

TEST(HSBCSimulacao, TituloDesconhecido) {
  Remessa r;
  TresTitulos(r);
  EXPECT_EQ(MensagemDe([&] { SimularRetornoBytes(r.Bytes(), Opcoes({"76543000075"})); }),
            "Título \"76543000075\" não encontrado na remessa (nem como número do documento, nem como nosso número).");
}

}  // namespace
