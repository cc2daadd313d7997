/*
 * Runs Itaú round trips through the return simulator: a Remessa builds a boleto with one
 * beneficiary and several títulos and writes the remittance bytes, SimularRetornoBytes answers
 * them with a return file under fixed options, and a boleto with the same beneficiary reads that
 * return back. Tests compare raw 400-column lines with records built by Registro and Trocar, then
 * the parsed list of occurrences and the nosso número each read título prints. Both clocks are
 * pinned, kHoje for writing and kDataRetorno for the return, so every date inside the records is
 * predictable. Two tests check the simulator's refusal messages.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto.h"
#include "engine/apoio.h"
#include "erro.h"
#include "itau/itau.h"
#include "retorno_apoio.h"
#include "simulacao_retorno.h"

namespace {

using namespace teste_retorno;

// Fixed day of writing, used both as the remittance clock and as each título's DataDocumento.
const TDateTime kHoje = EncodeDate(2026, 12, 13);
// The return's date: a Monday, given by the clock with a time of day.
const TDateTime kDataRetorno = EncodeDate(2027, 1, 11);

// The same beneficiary writes the remittance and reads the return.
void Cedente(TBoleto& b) {
  // Set before b.Banco() is asked for the rules that normalize the beneficiary below.
  b.TipoCobranca = cobItau;
  TCedente c;
  c.Nome = "Velbor Comercio Ltda";
  // The beneficiary's CNPJ is what the simulator needs to answer at all; SemCnpjDoCedente shows
  // what happens when no detail carries it.
  c.CNPJCPF = "07412553000109";
  c.Agencia = "0057";
  c.Conta = "12345";
  c.ContaDigito = "6";
  b.Cedente = b.Banco().NormalizarCedente(c);
}

// Owns the boleto being remitted; Titulo hands back a reference into ListadeBoletos so a test can
// adjust a título after creating it, as IdaEVolta does with SeuNumero and the guarantor.
struct Remessa {
  TBoleto b;
  Remessa() {
    Cedente(b);
    b.Agora = [] { return kHoje; };
  }
  TTitulo& Titulo(const std::string& carteira, const std::string& nossoNumero, const std::string& documento,
                  TDateTime vencimento, Dinheiro valor) {
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = carteira;
    t.NossoNumero = nossoNumero;
    t.Vencimento = vencimento;
    t.ValorDocumento = valor;
    t.NumeroDocumento = documento;
    t.DataDocumento = kHoje;
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = "Jose da Conceicao";
    // Payer data is the same on every título; the name comes back uppercased in the return.
    t.Sacado.CNPJCPF = "529.982.247-25";
    return t;
  }
  // Applies the bank's rules to every título; tests that print nosso números before writing call
  // this themselves.
  void Normalizar() {
    for (TTitulo& t : b.ListadeBoletos) b.Banco().NormalizarTitulo(b.Cedente, t);
  }
  std::string Bytes() {
    // Normalizes before each write, so an earlier Normalizar call is repeated here; in IdaEVolta
    // the records written afterwards still carry the nosso números printed in between.
    Normalizar();
    std::ostringstream s;
    b.GerarRemessaStream(7, s);
    return s.str();
  }
};

// Each paid string goes through LerPagamentoSimulado; the forms used below are a nosso número
// followed by =amount@date, a document number, or the digits of a printed nosso número. Every
// settlement carries a tariff of 2.50.
TOpcoesSimulacao Opcoes(const std::vector<std::string>& pagos) {
  TOpcoesSimulacao o;
  for (const auto& p : pagos) o.pagos.push_back(LerPagamentoSimulado(p));
  o.tarifa = D("2.50");
  // The return clock reads kDataRetorno plus 15 * 3600 * 1000 = 54,000,000 ms, 15 hours into the
  // day; only the date reaches the records, as 110127 in the header.
  o.Agora = [] { return TDateTime(kDataRetorno.dia, 15 * 3600 * 1000); };
  return o;
}

// Splits on CR LF; the check after the loop fails when bytes follow the last CR LF, i.e. the final
// record lacks its terminator. Input with no CR LF gives an empty list and that failure.
std::vector<std::string> Linhas(const std::string& bytes) {
  std::vector<std::string> r;
  size_t ini = 0;
  for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
    r.push_back(bytes.substr(ini, fim - ini));
  EXPECT_EQ(ini, bytes.size()) << "sem CR LF no fim";
  return r;
}

// Expected read-back of an entry confirmation, code 02, dated kDataRetorno; seuNumero and
// numeroDocumento are compared at widths 25 and 10 through T, and the collecting agência is all
// zeros until payment.
Lido Entrada(const std::string& nossoNumero, const std::string& carteira, const std::string& seuNumero,
             const std::string& documento, TDateTime vencimento, Dinheiro valor) {
  return {.nossoNumero = nossoNumero,
          .carteira = carteira,
          .seuNumero = T(seuNumero, 25),
          .numeroDocumento = T(documento, 10),
          .vencimento = vencimento,
          .valorDocumento = valor,
          .tipo = toRetornoRegistroConfirmado,
          .codigoBanco = "02",
          .descricao = "02-Entrada Confirmada",
          .codigoLiquidacao = "  ",
          .dataOcorrencia = kDataRetorno,
          .agenciaCobradora = "0000"};
}

// Paid at the beneficiary's agência, credited on the next working day.
Lido Pago(Lido l, Dinheiro valor, TDateTime data, TDateTime credito) {
  // Works on a copy of the entry and overwrites only what a payment changes, so nosso número,
  // carteira, due date and amount stay those of the entry.
  l.tipo = toRetornoLiquidado;
  l.codigoBanco = "06";
  l.descricao = "06-Liquidação Normal";
  l.codigoLiquidacao = "CP";
  l.descricaoLiquidacao = "AGÊNCIA ITAÚ – POR DÉBITO EM CONTA CORRENTE, CHEQUE ITAÚ OU DINHEIRO";
  l.dataOcorrencia = data;
  l.dataCredito = credito;
  l.tarifa = D("2.50");
  l.recebido = valor;
  l.bancoCobrador = 341;
  l.agenciaCobradora = "0057";
  return l;
}

// A título with a guarantor, one of direct collection and a plain one:
// each named as paid in another way (its nosso número, its document number,
// the digits of its printed nosso número).
TEST(ItauSimulacao, IdaEVolta) {
  // Three títulos: 301 with a SeuNumero, 302 with a guarantor and 303 in carteira 102.
  Remessa r;
  r.Titulo("109", "301", "100301/1", Data(2027, 1, 15), D("1386.19")).SeuNumero = "PEDIDO-301";
  TTitulo& comAvalista = r.Titulo("109", "302", "100302/1", Data(2027, 1, 20), D("50.00"));
  comAvalista.Sacado.SacadoAvalista->CNPJCPF = "11.222.333/0001-81";
  r.Titulo("102", "303", "100303/1", Data(2027, 1, 25), D("75.10"));
  r.Normalizar();
  std::vector<std::string> impressos;
  // Printed after Normalizar so the digits match what the remittance carries: 109/00000302-8
  // reappears as 109000003028 in the guarantor's detail below.
  for (const auto& t : r.b.ListadeBoletos) impressos.push_back(RegrasItau().MontarCampoNossoNumero(r.b.Cedente, t));
  EXPECT_EQ(impressos, (std::vector<std::string>{"109/00000301-0", "109/00000302-8", "102/00000303-1"}));

  // 301 is paid 1400,00 on 2027-01-08, more than its 1386.19; 302 and 303 are paid on the return
  // date.
  const std::string retorno =
      SimularRetornoBytes(r.Bytes(), Opcoes({"301=1400,00@2027-01-08", "100302/1", "102000003031"}));
  const auto linhas = Linhas(retorno);
  // Header, an entry and a settlement for each of the three títulos, and the trailer: 1 + 6 + 1 =
  // 8 lines.
  ASSERT_EQ(linhas.size(), 8u);
  EXPECT_EQ(linhas[0], Registro(400, {{1, "02RETORNO01COBRANCA"}, {27, "00570012345"}, {38, "6"},
                                      {47, "VELBOR COMERCIO LTDA"}, {77, "341BANCO ITAU SA"}, {95, "110127"},
                                      {101, "01600BPI00001120127"}, {395, "000001"}}));
  // The beneficiary's registration on every detail, the guarantor's
  // título included.
  const std::string entrada =
      Registro(400, {{1, "10207412553000109005700123456"}, {63, "00000302"}, {83, "109000003028"},
                     {108, "I02110127100302/1  00000302"}, {147, "200127"}, {153, Z(13, 5000)},
                     {166, "0000000"}, {174, "01"}, {176, Z(13, 0)}, {215, Z(13, 0)}, {228, Z(13, 0)},
                     {241, Z(13, 0)}, {254, Z(13, 0)}, {267, Z(13, 0)}, {280, Z(13, 0)}, {296, "0000000000"},
                     {312, Z(13, 0)}, {325, "JOSE DA CONCEICAO"}, {378, "00000000"}, {395, "000004"}});
  // linhas[3] is the guarantor's entry, after 301's entry and settlement; the amount 50.00 is
  // written as 5000 and the sequence is 000004.
  EXPECT_EQ(linhas[3], entrada);
  // Its payment: code, date, collector, tariff, amount, credit date and
  // channel.
  EXPECT_EQ(linhas[4], Trocar(entrada, {{109, "06110127"}, {166, "3410057"}, {176, Z(13, 250)},
                                        {254, Z(13, 5000)}, {296, "120127"}, {393, "CP"}, {395, "000005"}}));
  // The trailer's sequence 000008 matches the eight records.
  EXPECT_EQ(linhas[7], Registro(400, {{1, "9201341"}, {395, "000008"}}));

  // A fresh boleto holding only the beneficiary reads the return, so nothing kept from the
  // remittance helps the reading.
  TBoleto leitor;
  Cedente(leitor);
  const TRetornoLido lido = Ler(leitor, retorno);
  const Lido e1 = Entrada("00000301", "109", "PEDIDO-301", "100301/1", Data(2027, 1, 15), D("1386.19"));
  const Lido e2 = Entrada("00000302", "109", "", "100302/1", Data(2027, 1, 20), D("50.00"));
  const Lido e3 = Entrada("00000303", "102", "", "", Data(2027, 1, 25), D("75.10"));
  // 301's settlement keeps its own date 2027-01-08 and is credited 2027-01-11; the other two,
  // settled on the Monday return date, are credited 2027-01-12. e3 is expected with an empty
  // document number.
  EXPECT_EQ(Lista(lido), (std::vector<Lido>{e1, Pago(e1, D("1400.00"), Data(2027, 1, 8), Data(2027, 1, 11)), e2,
                                              Pago(e2, D("50.00"), kDataRetorno, Data(2027, 1, 12)), e3,
                                              Pago(e3, D("75.10"), kDataRetorno, Data(2027, 1, 12))}));
  // The posting finds each receivable by the printed nosso número rebuilt
  // from what the return gives back.
  std::vector<std::string> lidos;
  for (const auto& t : lido.titulos) lidos.push_back(RegrasItau().MontarCampoNossoNumero(lido.cedente, t));
  // Entry and settlement of each título rebuild the same printed field, so both can be matched to
  // one receivable.
  EXPECT_EQ(lidos, (std::vector<std::string>{impressos[0], impressos[0], impressos[1], impressos[1], impressos[2],
                                             impressos[2]}));
  // Read back uppercased and compared at width 30.
  EXPECT_EQ(lido.titulos[0].Sacado.NomeSacado, T("JOSE DA CONCEICAO", 30));
  EXPECT_EQ(lido.titulos[0].EspecieDoc, "DM");
  EXPECT_EQ(lido.dataCreditoLanc, Data(2027, 1, 12));
}

// Asked for PIX, each registration comes with the motive P1 and a line of
// type 3 carrying a dynamic code for a location no bank serves; the
// settlement that follows carries none. Read back, the code is the
// título's.
TEST(ItauSimulacao, RegistroComPix) {
  Remessa r;
  r.Titulo("109", "301", "100301/1", Data(2027, 1, 15), D("1386.19"));
  // Only 301 is paid; the pix option adds the type-3 line after its entry.
  TOpcoesSimulacao opcoes = Opcoes({"301"});
  opcoes.pix = true;
  const std::string retorno = SimularRetornoBytes(r.Bytes(), opcoes);
  const auto linhas = Linhas(retorno);
  // Header, entry, PIX line, settlement and trailer.
  ASSERT_EQ(linhas.size(), 5u);
  // Compared byte for byte here and again as the emv read back with the entry.
  const std::string emv =
      "00020101021226840014br.gov.bcb.pix2562qrpix.simulado.invalid/v2/cobv/SIMULADO34100571234510900000301"
      "5204000053039865802BR5920VELBOR COMERCIO LTDA6009SAO PAULO62070503***6304EF71";
  const std::string entradaPix =
      Registro(400, {{1, "10207412553000109005700123456"}, {63, "00000301"}, {83, "109000003010"},
                     {108, "I02110127100301/1  00000301"}, {147, "150127"}, {153, Z(13, 138619)},
                     {166, "0000000"}, {174, "01"}, {176, Z(13, 0)}, {215, Z(13, 0)}, {228, Z(13, 0)},
                     {241, Z(13, 0)}, {254, Z(13, 0)}, {267, Z(13, 0)}, {280, Z(13, 0)}, {296, "0000000000"},
                     {312, Z(13, 0)}, {325, "JOSE DA CONCEICAO"}, {378, "P1000000"}, {395, "000002"}});
  // This entry differs from a plain one at column 378, where P1 replaces the first two zeros.
  EXPECT_EQ(linhas[1], entradaPix);
  EXPECT_EQ(linhas[2], Registro(400, {{1, "3"}, {2, emv}, {395, "000003"}}));
  // The settlement puts zeros back at column 378, so it carries no motive.
  EXPECT_EQ(linhas[3], Trocar(entradaPix, {{109, "06110127"}, {166, "3410057"}, {176, Z(13, 250)},
                                           {254, Z(13, 138619)}, {296, "120127"}, {378, "00000000"}, {393, "CP"},
                                           {395, "000004"}}));

  TBoleto leitor;
  Cedente(leitor);
  const TRetornoLido lido = Ler(leitor, retorno);
  // pago is built from entrada before the PIX fields are set, so the settlement is expected
  // without motive, description or code.
  Lido entrada = Entrada("00000301", "109", "", "100301/1", Data(2027, 1, 15), D("1386.19"));
  const Lido pago = Pago(entrada, D("1386.19"), kDataRetorno, Data(2027, 1, 12));
  entrada.motivos = {"P1"};
  entrada.descricoesMotivos = {"REGISTRADO COM QR CODE PIX"};
  entrada.emv = emv;
  EXPECT_EQ(Lista(lido), (std::vector<Lido>{entrada, pago}));
}

// An account held at ten digits (the beneficiary as the program kept it
// before its bank was known): the remittance, the return and the reading
// still agree.
TEST(ItauSimulacao, ContaComZerosAEsquerda) {
  Remessa r;
  // Widened after Cedente normalized it, so writing, printing and reading all start from ten
  // digits.
  r.b.Cedente.Conta = "0000012345";
  r.Titulo("109", "301", "100301/1", Data(2027, 1, 15), D("1386.19"));
  r.Normalizar();
  const std::string impresso = RegrasItau().MontarCampoNossoNumero(r.b.Cedente, r.b.ListadeBoletos[0]);
  // The same boleto that wrote the remittance reads the return, wide account included.
  const TRetornoLido lido = Ler(r.b, SimularRetornoBytes(r.Bytes(), Opcoes({"100301/1"})));
  // Entry and settlement of the single título; index 1 is the settlement, which holds the amount
  // received.
  ASSERT_EQ(lido.titulos.size(), 2u);
  EXPECT_EQ(RegrasItau().MontarCampoNossoNumero(lido.cedente, lido.titulos[1]), impresso);
  EXPECT_EQ(lido.titulos[1].ValorRecebido, D("1386.19"));
}

// Only a detail without a guarantor names the beneficiary: a remittance
// without one cannot be answered.
TEST(ItauSimulacao, SemCnpjDoCedente) {
  Remessa r;
  // The only título without a guarantor is in carteira 102, the direct-collection one, so no
  // detail names the beneficiary.
  r.Titulo("109", "301", "100301/1", Data(2027, 1, 15), D("10.00")).Sacado.SacadoAvalista->CNPJCPF =
      "111.444.777-35";
  r.Titulo("102", "303", "100303/1", Data(2027, 1, 25), D("75.10"));
  EXPECT_EQ(MensagemDe([&] { SimularRetornoBytes(r.Bytes(), Opcoes({})); }),
            "A remessa não informa o CNPJ/CPF do cedente (todos os títulos têm sacador avalista ou são de cobrança "
            "direta): não há como montar o retorno.");
}

TEST(ItauSimulacao, TituloNaoEncontrado) {
  Remessa r;
  r.Titulo("109", "301", "100301/1", Data(2027, 1, 15), D("10.00"));
  // 999 matches neither a document number nor a nosso número in the remittance.
  EXPECT_EQ(MensagemDe([&] { SimularRetornoBytes(r.Bytes(), Opcoes({"999"})); }),
            "Título \"999\" não encontrado na remessa (nem como número do documento, nem como nosso número).");
}

}  // namespace
