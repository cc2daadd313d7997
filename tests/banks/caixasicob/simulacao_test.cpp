/*
 * Runs the return simulator end to end on a Caixa SICOB CNAB 400 remittance. Remessa fills títulos
 * for one cedente, normalizes them and writes the file; SimularRetornoBytes answers it with an
 * entry record for each título and a settlement after each paid one; and a second TBoleto with the
 * same cedente reads that answer back. The expected records are built field by field with Registro
 * and Trocar, so a mismatch points at positions. Both sides have a fixed clock, so the dates in
 * headers and records do not depend on the run.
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

// The remittance's clock; the return side has its own, built from kDataRetorno.
const TDateTime kHoje = EncodeDate(2026, 12, 13);
// A Monday, given by the clock with a time of day.
const TDateTime kDataRetorno = EncodeDate(2027, 1, 11);

// The same beneficiary writes the remittance and reads the return.
void Cedente(TBoleto& b) {
  b.TipoCobranca = cobCaixaSicob;
  TCedente c;
  c.Nome = "Velbor Comercio Ltda";
  c.CNPJCPF = "07412553000109";
  c.Agencia = "1234";
  c.Conta = "12345";
  c.ContaDigito = "2";
  c.CodigoCedente = "87000012345";
  c.Convenio = "123456";
  // Remessa and the reading TBoleto share this normalized cedente, so the agency and account in
  // the return header (1234, 00012345) match it and the file is not refused as another
  // beneficiary's.
  b.Cedente = b.Banco().NormalizarCedente(c);
}

struct Remessa {
  TBoleto b;
  Remessa() {
    Cedente(b);
    b.Agora = [] { return kHoje; };
  }
  TTitulo& Titulo(const std::string& carteira, const std::string& nossoNumero, const std::string& documento,
                  int64_t centavos) {
    // CriarTituloNaLista adds the título to ListadeBoletos, which Bytes later walks.
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = carteira;
    t.NossoNumero = nossoNumero;
    // Due on 2027-01-15, which Entrada writes at 147 as 150127.
    t.Vencimento = EncodeDate(2027, 1, 15);
    t.ValorDocumento = Dinheiro::DeCentavos(centavos);
    t.NumeroDocumento = documento;
    t.SeuNumero = "PEDIDO-" + documento;
    t.DataDocumento = kHoje;
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = "Jose da Conceicao";
    t.Sacado.CNPJCPF = "529.982.247-25";
    return t;
  }
  // The títulos take the bank's widths before the file is written.
  std::string Bytes() {
    // Here "123" becomes the zero-filled stored number; the 7 passed to GerarRemessaStream comes
    // back as 0000007 at 101 of the return header.
    for (TTitulo& t : b.ListadeBoletos) b.Banco().NormalizarTitulo(b.Cedente, t);
    std::ostringstream s;
    b.GerarRemessaStream(7, s);
    return s.str();
  }
};

TOpcoesSimulacao Opcoes(const std::vector<std::string>& pagos) {
  TOpcoesSimulacao o;
  // An entry can give the amount and date paid after = and @; a bare name, as in
  // FormasDoNossoNumero, still settles the título.
  for (const auto& p : pagos) o.pagos.push_back(LerPagamentoSimulado(p));
  // Comes back as the record's Z(7, 250) at 182 and as ValorDespesaCobranca when read.
  o.tarifa = D("2.50");
  // A time of day on top of kDataRetorno's day; the header still shows 110127, so only the day
  // reaches the file.
  o.Agora = [] { return TDateTime(kDataRetorno.dia, 15 * 3600 * 1000); };
  return o;
}

std::vector<std::string> Linhas(const std::string& bytes) {
  std::vector<std::string> r;
  size_t ini = 0;
  // Splits only on CR LF; a bare LF would stay inside a line.
  for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
    r.push_back(bytes.substr(ini, fim - ini));
  // ini stops after the last CR LF, so it equals the size only when the file ends with one;
  // trailing text without it is left out of the result.
  EXPECT_EQ(ini, bytes.size()) << "sem CR LF no fim";
  return r;
}

// File date 110127 is the return clock's day; 0000007 is the remittance's file number.
const std::string kHeaderRetorno =
    Registro(400, {{1, "02RETORNO01COBRANCA"}, {27, "1234"}, {31, "0"}, {32, "00012345"}, {40, "2"},
                   {47, "VELBOR COMERCIO LTDA"}, {77, "104"}, {80, "C ECON FEDERAL"}, {95, "110127"},
                   {101, "0000007"}, {150, "0012345"}, {395, "000001"}});

// A título's entry as the bank confirms it: what the remittance carried,
// nothing collected.
std::string Entrada(const std::string& nossoNumero, const std::string& documento, int64_t centavos,
                    const std::string& seq) {
  // The nosso número at 63 is passed as the printed number with its check digit appended, eleven
  // characters (9000000123 and 1 give 90000001231); code 01 at 109, every amount zero and credit
  // date 000000.
  return Registro(400, {{1, "102"}, {4, "07412553000109"}, {18, "1234870000123452"}, {39, "PEDIDO-" + documento},
                        {63, nossoNumero}, {87, "00"}, {107, "12"}, {109, "01"}, {111, "110127"}, {117, documento},
                        {147, "150127"}, {153, Z(13, centavos)}, {166, "00000000"}, {174, "01"}, {176, "000000"},
                        {182, Z(7, 0)}, {189, Z(13, 0)}, {202, Z(13, 0)}, {215, Z(13, 0)}, {228, Z(13, 0)},
                        {241, Z(13, 0)}, {254, Z(13, 0)}, {267, Z(13, 0)}, {280, Z(13, 0)}, {294, "000000"},
                        {395, seq}});
}

TEST(CaixaSicobSimulacao, RetornoDaRemessa) {
  Remessa r;
  r.Titulo("CR", "123", "100301/1", 138619);
  r.Titulo("CR", "124", "100302/1", 5000);
  // Only the first título is paid, 1390.00 against 1386.19 due, on Friday 2027-01-08; the second
  // gets only its entry.
  const std::string retorno = SimularRetornoBytes(r.Bytes(), Opcoes({"100301/1=1390.00@2027-01-08"}));

  // Paid on Friday, credited on Monday.
  const std::string entrada1 = Entrada("90000001231", "100301/1", 138619, "000002");
  // A copy of the entry with only code 21, payment date, the field at 166, credit date, the 2.50
  // tariff, the amount received and the sequence changed.
  const std::string liquidacao =
      Trocar(entrada1, {{109, "21"}, {111, "080127"}, {166, "10401234"}, {176, "110127"}, {182, Z(7, 250)},
                        {254, Z(13, 139000)}, {294, "110127"}, {395, "000003"}});
  // The settlement comes right after its título's entry, and the sequence runs 000001 to 000005
  // across every record, trailer included.
  EXPECT_EQ(Linhas(retorno),
            (std::vector<std::string>{kHeaderRetorno, entrada1, liquidacao,
                                      Entrada("90000001240", "100302/1", 5000, "000004"),
                                      Registro(400, {{1, "9201104"}, {395, "000005"}})}));

  // Read by the beneficiary that sent it, each título comes back with the
  // printed number it was issued with.
  TBoleto b;
  Cedente(b);
  const TRetornoLido lido = teste_retorno::Ler(b, retorno);
  // Three títulos: the entry and the settlement of the paid one, then the entry of the second.
  ASSERT_EQ(lido.titulos.size(), 3u);
  // The printed field is rebuilt from what was read, so it equals 9000000123-1 only if the eleven
  // characters at 63 are read as ten digits followed by the digit.
  EXPECT_EQ(b.Banco().MontarCampoNossoNumero(lido.cedente, lido.titulos[0]), "9000000123-1");
  EXPECT_EQ(b.Banco().MontarCampoNossoNumero(lido.cedente, lido.titulos[1]), "9000000123-1");
  EXPECT_EQ(b.Banco().MontarCampoNossoNumero(lido.cedente, lido.titulos[2]), "9000000124-0");
  const TTitulo& pago = lido.titulos[1];
  EXPECT_EQ(pago.OcorrenciaOriginal.Tipo, toRetornoLiquidado);
  EXPECT_EQ(pago.ValorRecebido, D("1390.00"));
  EXPECT_EQ(pago.ValorDespesaCobranca, D("2.50"));
  EXPECT_EQ(pago.DataOcorrencia, EncodeDate(2027, 1, 8));
  EXPECT_EQ(pago.DataCredito, EncodeDate(2027, 1, 11));
  EXPECT_EQ(lido.titulos[2].ValorRecebido, Dinheiro());
}

// The operator may name a título by any form of its nosso número; one the
// bank numbers itself can be named only by its document.
TEST(CaixaSicobSimulacao, FormasDoNossoNumero) {
  // One título named four ways: the ten-digit number, that number with its digit, nine digits and
  // the document; each must give code 21 at 109-110 of the third line.
  for (const char* forma : {"9000000123", "90000001231", "000000123", "100301/1"}) {
    SCOPED_TRACE(forma);
    Remessa r;
    r.Titulo("CR", "123", "100301/1", 138619);
    const auto linhas = Linhas(SimularRetornoBytes(r.Bytes(), Opcoes({forma})));
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[2].substr(108, 2), "21");
  }
  Remessa r;
  r.Titulo("CS", "123", "100301/1", 138619);
  // Asserts only that some error is raised; the text is not pinned.
  EXPECT_NE(MensagemDe([&] { SimularRetornoBytes(r.Bytes(), Opcoes({"0000000123"})); }), "(nenhum erro)");
  // Four lines: header, entry, settlement and trailer.
  EXPECT_EQ(Linhas(SimularRetornoBytes(r.Bytes(), Opcoes({"100301/1"}))).size(), 4u);
}

}  // namespace
