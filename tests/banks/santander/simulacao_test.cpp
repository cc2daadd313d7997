/*
 * Round-trips Santander 400 remittances through the return simulator and reads the result back.
 * Remessa fills a TBoleto for the demo account with its clock fixed, normalizes the títulos and
 * writes the remittance bytes. Opcoes names the paid títulos, a tariff and the simulator's clock
 * for SimularRetornoBytes. Linhas splits the return into records, and Ler reads them with a
 * freshly configured boleto. Entrada and Pago build the readings each test expects.
 */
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

// The remittance's clock and document date; every vencimento used falls after it.
const TDateTime kHoje = EncodeDate(2026, 12, 13);
// The return's date: a Monday, given by the clock with a time of day.
const TDateTime kDataRetorno = EncodeDate(2027, 1, 11);

// The demo account, with the bank's widths.
void Cedente(TBoleto& b) {
  b.TipoCobranca = cobSantander;
  TCedente c;
  c.Nome = "Velbor Comercio Ltda";
  c.CNPJCPF = "07412553000109";
  c.Agencia = "3327";
  c.AgenciaDigito = "2";
  c.Conta = "13000123";
  c.ContaDigito = "4";
  c.CodigoCedente = "1234567";
  c.CodigoTransmissao = "332712345678";
  // Normalized through the bank, so the reader compares the same agency and account as the
  // simulated return carries.
  b.Cedente = b.Banco().NormalizarCedente(c);
}

struct Remessa {
  TBoleto b;
  Remessa() {
    Cedente(b);
    // Fixing the clock keeps the remittance's dates independent of the day the test runs.
    b.Agora = [] { return kHoje; };
  }
  TTitulo& Titulo(const std::string& nossoNumero, const std::string& documento, TDateTime vencimento, Dinheiro valor) {
    // The reference lets a test set more fields, such as SeuNumero or Mensagem, before Bytes
    // writes the file.
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = "101";
    t.NossoNumero = nossoNumero;
    t.Vencimento = vencimento;
    t.ValorDocumento = valor;
    t.NumeroDocumento = documento;
    t.EspecieDoc = "DM";
    t.DataDocumento = kHoje;
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = "Jose da Conceicao";
    t.Sacado.CNPJCPF = "529.982.247-25";
    return t;
  }
  std::string Bytes() {
    // Normalizing first gives each nosso número the stored twelve-digit form, so "301" comes back
    // as "000000000301".
    for (TTitulo& t : b.ListadeBoletos) b.Banco().NormalizarTitulo(b.Cedente, t);
    std::ostringstream s;
    b.GerarRemessaStream(7, s);
    return s.str();
  }
};

// Each entry is parsed by LerPagamentoSimulado, either as "id=amount@date" or as a bare id paid at
// face value on the file date. The tariff of 2.50 shows on each liquidation at 176.
TOpcoesSimulacao Opcoes(const std::vector<std::string>& pagos) {
  TOpcoesSimulacao o;
  for (const auto& p : pagos) o.pagos.push_back(LerPagamentoSimulado(p));
  o.tarifa = D("2.50");
  // 15 hours in milliseconds past the start of kDataRetorno; the header still carries only the
  // date, 110127.
  o.Agora = [] { return TDateTime(kDataRetorno.dia, 15 * 3600 * 1000); };
  return o;
}

std::vector<std::string> Linhas(const std::string& bytes) {
  std::vector<std::string> r;
  size_t ini = 0;
  // Each CR LF ends one record, and ini moves past the two bytes to start the next.
  for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
    r.push_back(bytes.substr(ini, fim - ini));
  // ini reaches the end only if the last record also ended with CR LF.
  EXPECT_EQ(ini, bytes.size()) << "sem CR LF no fim";
  return r;
}

std::vector<Lido> Ler(const std::string& retorno) {
  TBoleto b;
  Cedente(b);
  // A new boleto, not the one that wrote the remittance, so reading relies only on the configured
  // account and the file.
  return Lista(teste_retorno::Ler(b, retorno));
}

Lido Entrada(const std::string& nossoNumero, const std::string& documento, TDateTime vencimento, Dinheiro valor,
             const std::string& seuNumero) {
  // Carteira code 5 at 108 reads as "005"; seuNumero and documento come back padded to 25 and 10.
  return {.nossoNumero = nossoNumero,
          .carteira = "005",
          .seuNumero = T(seuNumero, 25),
          .numeroDocumento = T(documento, 10),
          .vencimento = vencimento,
          .valorDocumento = valor,
          .tipo = toRetornoRegistroConfirmado,
          .codigoBanco = "02",
          .descricao = "02-Entrada Tít.Confirmada",
          .dataOcorrencia = kDataRetorno};
}

// Keeps number, vencimento and value of the entry and turns it into a liquidation with the
// simulator's 2.50 tariff.
Lido Pago(Lido l, Dinheiro valor, TDateTime data, TDateTime credito) {
  l.tipo = toRetornoLiquidado;
  l.codigoBanco = "06";
  l.descricao = "06-Liquidação";
  l.dataOcorrencia = data;
  l.dataCredito = credito;
  l.tarifa = D("2.50");
  l.recebido = valor;
  return l;
}

// Three títulos, the first (with a message record after its detail) paid
// with its own value and date (a Friday, so credited on Monday), the second
// at face value on the file date, the third only registered.
TEST(SantanderSimulacao, IdaEVolta) {
  Remessa r;
  TTitulo& primeiro = r.Titulo("301", "100301/1", Data(2027, 1, 15), D("1386.19"));
  primeiro.SeuNumero = "PEDIDO-301";
  primeiro.Mensagem = {"", "", "", "Obrigado"};
  r.Titulo("302", "100302/1", Data(2027, 1, 20), D("50.00"));
  r.Titulo("303", "100303/1", Data(2027, 1, 25), D("75.10"));
  const std::string retorno = SimularRetornoBytes(r.Bytes(), Opcoes({"301=1400,00@2027-01-08", "100302/1"}));

  const std::string header =
      Registro(400, {{1, "02RETORNO01COBRANCA"}, {27, "00000000332712345678"}, {47, "VELBOR COMERCIO LTDA"},
                     {77, "033SANTANDER"}, {95, "110127"}, {101, std::string(17, '0')}, {392, "000000001"}});
  // The account itself is not in the remittance: only its last digit and
  // check digit come back (384-385).
  auto entrada = [](const std::string& seu, const std::string& nn, const std::string& doc, const std::string& venc,
                    int64_t valor, const std::string& seq) {
    // Positions 1-21 hold record type 1, registration kind 02, the CNPJ and agency 3327.
    return Registro(400, {{1, "102074125530001093327"}, {38, seu}, {63, nn}, {108, "5"}, {109, "02"},
                          {111, "110127"}, {117, doc}, {135, "00"}, {147, venc}, {153, Z(13, valor)}, {174, "01"},
                          {176, std::string(117, '0')}, {294, "N"}, {296, "000000JOSE DA CONCEICAO"}, {384, "34"},
                          {395, seq}});
  };
  auto liquidacao = [](const std::string& e, const std::string& data, const std::string& credito, int64_t pago,
                       const std::string& seq) {
    // Occurrence 06 with its date, the tariff, the paid amount at 254 and the credit date at 296,
    // which replaces the zeros there.
    return Trocar(e, {{109, "06"}, {111, data}, {176, Z(13, 250)}, {254, Z(13, pago)}, {296, credito}, {395, seq}});
  };
  // Check digits of 0000301, 0000302 and 0000303: 8, 6, 4.
  const std::string a = entrada("PEDIDO-301", "00003018", "100301/1", "150127", 138619, "000002");
  const std::string b = entrada("", "00003026", "100302/1", "200127", 5000, "000004");
  // Each liquidation directly follows its entry. The first, paid Friday 080127, is credited Monday
  // 110127; the second, paid on the file date, is credited on 120127.
  EXPECT_EQ(Linhas(retorno), (std::vector<std::string>{header, a, liquidacao(a, "080127", "110127", 140000, "000003"),
                                                        b, liquidacao(b, "110127", "120127", 5000, "000005"),
                                                        entrada("", "00003034", "100303/1", "250127", 7510, "000006"),
                                                        Registro(400, {{1, "902033"}, {395, "000007"}})}));

  const Lido la = Entrada("000000000301", "100301/1", Data(2027, 1, 15), D("1386.19"), "PEDIDO-301");
  const Lido lb = Entrada("000000000302", "100302/1", Data(2027, 1, 20), D("50.00"), "");
  EXPECT_EQ(Ler(retorno), (std::vector<Lido>{la, Pago(la, D("1400.00"), Data(2027, 1, 8), Data(2027, 1, 11)), lb,
                                             Pago(lb, D("50.00"), kDataRetorno, Data(2027, 1, 12)),
                                             Entrada("000000000303", "100303/1", Data(2027, 1, 25), D("75.10"), "")}));
}

// The agency comes from the transmission code when the detail does not
// carry it (carteira code other than 5).
TEST(SantanderSimulacao, AgenciaPeloCodigoDeTransmissao) {
  Remessa r;
  r.b.Cedente.ResponEmissao = tbBancoEmite;
  r.Titulo("301", "100301/1", Data(2027, 1, 15), D("10.00"));
  const std::vector<std::string> linhas = Linhas(SimularRetornoBytes(r.Bytes(), Opcoes({"301"})));
  // Header, entry, liquidation and trailer.
  ASSERT_EQ(linhas.size(), 4u);
  // Positions 18-21 still hold 3327 and position 108 holds carteira code 1.
  EXPECT_EQ(linhas[1].substr(17, 4), "3327");
  EXPECT_EQ(linhas[1].substr(107, 1), "1");
  EXPECT_EQ(Ler(SimularRetornoBytes(r.Bytes(), Opcoes({"301"}))).size(), 2u);
}

// A título is named by its número do documento first, then by its nosso
// número, leading zeros optional.
TEST(SantanderSimulacao, IdentificaOTituloPago) {
  const struct {
    const char* id;
    const char* pago;
  } casos[] = {{"301", "000000000302"}, {"0000301", "000000000301"}, {"000000000301", "000000000301"},
               {"A-301", "000000000301"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.id);
    Remessa r;
    r.Titulo("301", "A-301", Data(2027, 1, 15), D("10.00"));
    r.Titulo("302", "301", Data(2027, 1, 15), D("20.00"));
    std::vector<std::string> pagos;
    for (const Lido& l : Ler(SimularRetornoBytes(r.Bytes(), Opcoes({c.id}))))
      if (l.tipo == toRetornoLiquidado) pagos.push_back(l.nossoNumero);
    EXPECT_EQ(pagos, std::vector<std::string>{c.pago});
  }
}

}  // namespace
