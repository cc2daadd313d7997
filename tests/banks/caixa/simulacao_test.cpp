/*
 * Round-trips a CNAB 240 file under the Caixa SIGCB rules. Remessa writes three títulos with a
 * fixed clock and file number 7. SimularRetornoBytes turns those bytes and a list of payments into
 * a return file. The test compares that return record by record with lines built by Registro, then
 * reads it back through teste_retorno::Ler and compares the result with Lido values. The
 * remittance's clock and the simulation's clock differ, so the return's dates can be told apart
 * from the remittance's.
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

// The remittance's clock, about a month before the return's; through b.Agora and Titulo it also
// becomes each título's DataDocumento.
const TDateTime kHoje = EncodeDate(2026, 12, 13);
// The return's date: a Monday, given by the clock with a time of day.
const TDateTime kDataRetorno = EncodeDate(2027, 1, 11);

// The same beneficiary writes the remittance and reads the return.
void Cedente(TBoleto& b) {
  b.TipoCobranca = cobCaixaEconomica;
  TCedente c;
  c.Nome = "Velbor Comercio Ltda";
  c.CNPJCPF = "07412553000109";
  c.Agencia = "0432";
  c.AgenciaDigito = "7";
  c.Conta = "98765";
  c.ContaDigito = "4";
  c.CodigoCedente = "123456";
  // NormalizarCedente returns a copy in the bank's widths, and that copy is what is stored, so the
  // writer here and the reader in LerRetornoSimulado see the same beneficiary; the expected
  // records carry the agency as 00432.
  b.Cedente = b.Banco().NormalizarCedente(c);
}

// Holds one TBoleto set for CNAB 240 with its clock fixed at kHoje; títulos are added with Titulo
// and the file is taken with Bytes.
struct Remessa {
  TBoleto b;
  Remessa() {
    Cedente(b);
    b.Agora = [] { return kHoje; };
    b.LayoutRemessa = c240;
  }
  TTitulo& Titulo(const std::string& carteira, TCarteiraEnvio envio, const std::string& nossoNumero,
                  const std::string& documento, TDateTime vencimento, Dinheiro valor) {
    // CriarTituloNaLista appends to ListadeBoletos and returns a reference, so a caller can set
    // more fields on the result, as TresTitulos does with SeuNumero.
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = carteira;
    t.CarteiraEnvio = envio;
    t.NossoNumero = nossoNumero;
    t.Vencimento = vencimento;
    t.ValorDocumento = valor;
    t.NumeroDocumento = documento;
    t.DataDocumento = kHoje;
    t.Sacado.Pessoa = pFisica;
    t.Sacado.NomeSacado = "Jose da Conceicao";
    t.Sacado.CNPJCPF = "529.982.247-25";
    t.Mensagem = {"Pagável em qualquer banco"};
    return t;
  }
  // The títulos take the bank's widths before the file is written.
  std::string Bytes() {
    // Each título is normalized in place against the normalized beneficiary, and the second test
    // relies on the títulos staying in this form after Bytes.
    for (TTitulo& t : b.ListadeBoletos) b.Banco().NormalizarTitulo(b.Cedente, t);
    std::ostringstream s;
    // 7 is the file number; it comes back in the return header at position 158 and in the lot
    // header at 184.
    b.GerarRemessaStream(7, s);
    return s.str();
  }
};

// Three títulos: the first paid with its own value and date (a Friday, so
// credited on Monday), the second, issued by the bank, at face value on the
// file date, the third only registered.
void TresTitulos(Remessa& r) {
  // Payments are matched against these: 301 by its nosso número, 302 by its document number
  // 100302/1.
  r.Titulo("RG", tceCedente, "301", "100301/1", Data(2027, 1, 15), D("1386.19")).SeuNumero = "PEDIDO-301";
  // The bank-issued título in carteira SR is written with modality 21, where the RG títulos get
  // 14.
  r.Titulo("SR", tceBanco, "302", "100302/1", Data(2027, 1, 20), D("50.00"));
  r.Titulo("RG", tceCedente, "303", "100303/1", Data(2027, 1, 25), D("75.10"));
}

// Each text is parsed by LerPagamentoSimulado: "301=1400,00@2027-01-08" pays 301 with 1400.00 on 8
// January, while "100302/1" gives only a number. The 2.50 tariff comes back as 250 at position 199
// of each settlement's segment T.
TOpcoesSimulacao Opcoes(const std::vector<std::string>& pagos) {
  TOpcoesSimulacao o;
  for (const auto& p : pagos) o.pagos.push_back(LerPagamentoSimulado(p));
  o.tarifa = D("2.50");
  // 15 * 3600 * 1000 = 54000000 milliseconds, which is 15:00 on the return's day; the expected
  // header still has only the date 11012027 at 144 and 000000 at 152.
  o.Agora = [] { return TDateTime(kDataRetorno.dia, 15 * 3600 * 1000); };
  return o;
}

// Splits on CR LF. Every record must end with one: bytes after the last CR LF leave ini short of
// the size, and the check fails with its message.
std::vector<std::string> Linhas(const std::string& bytes) {
  std::vector<std::string> r;
  size_t ini = 0;
  for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
    r.push_back(bytes.substr(ini, fim - ini));
  EXPECT_EQ(ini, bytes.size()) << "sem CR LF no fim";
  return r;
}

std::string Zeros(size_t n) { return std::string(n, '0'); }

// Segment T of an entry; a settlement names this bank and agency as the
// collector, the tariff and the channel (03, a CAIXA agency, in cash).
std::string EntradaT(const std::string& seq, const std::string& modalidade, const std::string& nn,
                     const std::string& doc, const std::string& venc, int64_t valor, const std::string& seu) {
  // Positions are 1-based. The 15-digit nosso número follows the modality at 42, and the entry has
  // zeros at 97, where a settlement puts the collector.
  return Registro(240, {{1, "104"}, {4, "0001"}, {8, "3"}, {9, seq}, {14, "T"}, {16, "02"}, {18, "00432"},
                        {23, "7"}, {24, "1234560"}, {31, Zeros(9)}, {40, modalidade}, {42, nn}, {58, "1"},
                        {59, doc}, {74, venc}, {82, Z(15, valor)}, {97, "000000000"}, {106, seu}, {131, "09"},
                        {133, "1"}, {134, "000052998224725"}, {149, "JOSE DA CONCEICAO"}, {199, Zeros(15)},
                        {214, "0000000000"}});
}

std::string LiquidacaoT(const std::string& entrada, const std::string& seq) {
  // Positions not listed keep the entry's values, so nosso número, face value and payer are the
  // same in the settlement as in its entry.
  return Trocar(entrada, {{9, seq}, {16, "06"}, {97, "104004327"}, {199, Z(15, 250)}, {214, "0301"}});
}

std::string U(const std::string& seq, const std::string& codigo, int64_t pago, const std::string& data,
              const std::string& credito) {
  // The paid amount fills both 78 and 93; an entry passes 0 and a credit date of 00000000.
  return Registro(240, {{1, "104"}, {4, "0001"}, {8, "3"}, {9, seq}, {14, "U"}, {16, codigo}, {18, Zeros(60)},
                        {78, Z(15, pago)}, {93, Z(15, pago)}, {108, Zeros(30)}, {138, data}, {146, credito}});
}

// Reads with a fresh TBoleto that holds only the beneficiary, with no clock or layout of its own.
TRetornoLido LerRetornoSimulado(const std::string& retorno) {
  TBoleto b;
  Cedente(b);
  return teste_retorno::Ler(b, retorno);
}

Lido Entrada(const std::string& nn, const std::string& carteira, const std::string& doc, TDateTime venc,
             Dinheiro valor, const std::string& seu) {
  // An entry names bank 104 and agency 00000 as collector; Pago replaces the agency with 00432.
  return {.nossoNumero = nn,
          .carteira = carteira,
          .seuNumero = seu,
          .numeroDocumento = T(doc, 11),
          .vencimento = venc,
          .valorDocumento = valor,
          .tipo = toRetornoRegistroConfirmado,
          .codigoBanco = "02",
          .descricao = "02-Entrada Confirmada",
          .dataOcorrencia = kDataRetorno,
          .bancoCobrador = 104,
          .agenciaCobradora = "00000"};
}

// Takes the entry by value, so its identity fields carry over; recebido and pago both get the paid
// value.
Lido Pago(Lido l, Dinheiro valor, TDateTime data, TDateTime credito) {
  l.tipo = toRetornoLiquidado;
  l.codigoBanco = "06";
  l.descricao = "06-Liquidação";
  l.codigoLiquidacao = "03";
  l.descricaoLiquidacao = "Agências CAIXA";
  l.dataOcorrencia = data;
  l.dataCredito = credito;
  l.tarifa = D("2.50");
  l.recebido = l.pago = valor;
  l.agenciaCobradora = "00432";
  return l;
}

TEST(CaixaSigcbSimulacao, IdaEVolta) {
  Remessa r;
  TresTitulos(r);
  // Paid by the 15-digit nosso número and by the document number.
  const std::string retorno = SimularRetornoBytes(r.Bytes(), Opcoes({"301=1400,00@2027-01-08", "100302/1"}));

  const std::string header = Registro(
      240, {{1, "104"}, {4, "0000"}, {8, "0"}, {18, "2"}, {19, "07412553000109"}, {33, Zeros(20)}, {53, "00432"},
            {58, "7"}, {59, "1234560"}, {66, Zeros(7)}, {73, "VELBOR COMERCIO LTDA"},
            {103, "CAIXA ECONOMICA FEDERAL"}, {143, "2"}, {144, "11012027"}, {152, "000000"}, {158, "000007"},
            {164, "050"}, {167, "00000"}});
  const std::string lote = Registro(
      240, {{1, "104"}, {4, "0001"}, {8, "1"}, {9, "T"}, {10, "01"}, {12, "00"}, {14, "030"}, {18, "2"},
            {19, "007412553000109"}, {34, "1234560"}, {41, Zeros(13)}, {54, "00432"}, {59, "7"}, {60, "123456"},
            {66, Zeros(8)}, {74, "VELBOR COMERCIO LTDA"}, {184, "00000007"}, {192, "11012027"}, {200, "11012027"}});
  // Sequence numbers run through the lot in T/U pairs: 00001 to 00004 are the first título's entry
  // and settlement, and the next título starts at 00005.
  const std::string a = EntradaT("00001", "14", "000000000000301", "100301/1", "15012027", 138619, "PEDIDO-301");
  const std::string b = EntradaT("00005", "21", "000000000000302", "100302/1", "20012027", 5000, "100302/1");
  const std::string c = EntradaT("00009", "14", "000000000000303", "100303/1", "25012027", 7510, "100303/1");
  // Each título gets its entry T and U, then a settlement T and U if it was paid; 303 has only its
  // entry. The lot trailer counts 12 records (lot header, ten segments, trailer) and holds 000003
  // and 1511.29, that is 1386.19 + 50.00 + 75.10. The file trailer counts one lot and 14 records.
  EXPECT_EQ(Linhas(retorno),
            (std::vector<std::string>{
                header, lote, a, U("00002", "02", 0, "11012027", "00000000"), LiquidacaoT(a, "00003"),
                U("00004", "06", 140000, "08012027", "11012027"), b, U("00006", "02", 0, "11012027", "00000000"),
                LiquidacaoT(b, "00007"), U("00008", "06", 5000, "11012027", "12012027"), c,
                U("00010", "02", 0, "11012027", "00000000"),
                Registro(240, {{1, "10400015"}, {18, "000012"}, {24, "000003"}, {30, Z(17, 151129)}}),
                Registro(240, {{1, "10499999"}, {18, "000001"}, {24, "000014"}})}));

  // The first payment of 1400.00 differs from the face value 1386.19. The settlement reports what
  // was paid, dated 8 January and credited Monday 11 January.
  const Lido la = Entrada("000000000000301", "RG", "100301/1", Data(2027, 1, 15), D("1386.19"), "PEDIDO-301");
  const Lido lb = Entrada("000000000000302", "SR", "100302/1", Data(2027, 1, 20), D("50.00"), "100302/1");
  EXPECT_EQ(Lista(LerRetornoSimulado(retorno)),
            (std::vector<Lido>{la, Pago(la, D("1400.00"), Data(2027, 1, 8), Data(2027, 1, 11)), lb,
                               Pago(lb, D("50.00"), kDataRetorno, Data(2027, 1, 12)),
                               Entrada("000000000000303", "RG", "100303/1", Data(2027, 1, 25), D("75.10"),
                                       "100303/1")}));
}

// The posting compares the printed nosso número of the issued título with
// the one rebuilt from the return: they must agree, whoever issued it.
TEST(CaixaSigcbSimulacao, NossoNumeroImpressoConfere) {
  Remessa r;
  TresTitulos(r);
  const std::string remessa = r.Bytes();
  const TBancoClass& caixa = r.b.Banco();
  std::vector<std::string> emitidos;
  // The printed numbers are taken after Bytes, from the títulos in their normalized form.
  for (const auto& t : r.b.ListadeBoletos) emitidos.push_back(caixa.MontarCampoNossoNumero(r.b.Cedente, t));
  // Paid by the 17 digits of the bank-issued título's full number.
  const TRetornoLido lido = LerRetornoSimulado(SimularRetornoBytes(remessa, Opcoes({"21000000000000302"})));
  std::vector<std::string> lidos;
  // Only the entries are compared, one per título in remittance order; the settlement of 302 is
  // checked separately below.
  for (const auto& t : lido.titulos)
    if (t.OcorrenciaOriginal.Tipo == toRetornoRegistroConfirmado)
      lidos.push_back(caixa.MontarCampoNossoNumero(lido.cedente, t));
  EXPECT_EQ(lidos, emitidos);
  // Three entries and one settlement, with the settlement of 302 right after its entry at index 2.
  ASSERT_EQ(lido.titulos.size(), 4u);
  EXPECT_EQ(lido.titulos[2].OcorrenciaOriginal.Tipo, toRetornoLiquidado);
  EXPECT_EQ(caixa.MontarCampoNossoNumero(lido.cedente, lido.titulos[2]), emitidos[1]);
}

TEST(CaixaSigcbSimulacao, RemessaSemLote_Recusada) {
  Remessa r;
  TresTitulos(r);
  std::string bytes = r.Bytes();
  // Each record is 240 bytes plus CR LF, so offset 242 and length 242 remove exactly the second
  // line.
  bytes.erase(242, 242);  // the lot header
  EXPECT_EQ(MensagemDe([&] { SimularRetornoBytes(bytes, Opcoes({})); }),
            "A remessa não tem o header de lote na linha 2.");
}

}  // namespace
