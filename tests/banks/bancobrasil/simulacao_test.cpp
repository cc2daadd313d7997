/*
 * Tests the round trip from a remittance to a simulated return for this bank. Remessa fills a
 * TBoleto with títulos, normalizes them and writes CNAB 400 bytes. SimularRetornoBytes turns those
 * bytes and a list of paid títulos, each parsed by LerPagamentoSimulado, into return bytes. The
 * return is compared line by line with records assembled from position/value pairs, then read back
 * with the same cedente and compared as Lido entries. Both clocks are fixed, kHoje for the
 * remittance and Opcoes' Agora for the return, so every date in the records is predictable.
 * Further tests cover parsing of payment specs, exact refusal messages, atomic file writing and
 * the PIX option.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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
namespace fs = std::filesystem;

// Both the remittance's clock and every título's DataDocumento.
const TDateTime kHoje = EncodeDate(2026, 12, 13);
// The return's date: a Monday, given by the clock with a time of day.
const TDateTime kDataRetorno = EncodeDate(2027, 1, 11);

// The same beneficiary writes the remittance and reads the return.
void Cedente(TBoleto& b, const std::string& convenio) {
  // Ler rebuilds a fresh TBoleto through this same function, so writer and reader differ only in
  // state, never in cedente data. TipoCobranca is assigned before b.Banco() normalizes the
  // cedente.
  b.TipoCobranca = cobBancoDoBrasil;
  TCedente c;
  c.Nome = "Velbor Comercio Ltda";
  c.CNPJCPF = "07412553000109";
  c.Agencia = "1606";
  c.AgenciaDigito = "3";
  c.Conta = "6809350";
  c.ContaDigito = "1";
  c.Convenio = convenio;
  b.Cedente = b.Banco().NormalizarCedente(c);
}

struct Remessa {
  TBoleto b;
  explicit Remessa(const std::string& convenio) {
    Cedente(b, convenio);
    // A fixed clock keeps the remittance header and document dates from depending on when the test
    // runs.
    b.Agora = [] { return kHoje; };
  }
  // A registration at carteira 17; every registration is followed by its
  // fine record, which the return does not answer.
  TTitulo& Titulo(const std::string& nossoNumero, const std::string& documento, TDateTime vencimento, Dinheiro valor) {
    // Returns the título as a reference into b's list, which lets callers such as TresTitulos set
    // more fields, like SeuNumero, on the result.
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = "17";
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
  // Filled in, then given the bank's widths, as the program does.
  std::string Bytes() {
    // Normalization happens only here, just before writing. Anything set after Titulo, on the
    // título or on the cedente (CaracTitulo, Modalidade), is therefore part of the remittance.
    for (TTitulo& t : b.ListadeBoletos) b.Banco().NormalizarTitulo(b.Cedente, t);
    std::ostringstream s;
    b.GerarRemessaStream(7, s);
    return s.str();
  }
};

// Each spec is parsed as the options are built. Inside a MensagemDe lambda, a parse error is
// reported like any other refusal.
TOpcoesSimulacao Opcoes(const std::vector<std::string>& pagos, const char* tarifa = "2.50") {
  TOpcoesSimulacao o;
  for (const auto& p : pagos) o.pagos.push_back(LerPagamentoSimulado(p));
  o.tarifa = D(tarifa);
  // The return's clock is the return day plus 15 hours in milliseconds. The expected header date
  // and dataOcorrencia carry only the day, so the time of day must be dropped.
  o.Agora = [] { return TDateTime(kDataRetorno.dia, 15 * 3600 * 1000); };
  return o;
}

// Every line must end in CR LF.
std::vector<std::string> Linhas(const std::string& bytes) {
  // Splits on CR LF, resuming two bytes past each separator. Empty input gives an empty list.
  std::vector<std::string> r;
  size_t ini = 0;
  for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2)
    r.push_back(bytes.substr(ini, fim - ini));
  // A trailing fragment with no CR LF leaves ini short of the size, so this check fails. The
  // fragment is also left out of the result.
  EXPECT_EQ(ini, bytes.size()) << "sem CR LF no fim";
  return r;
}

// Reads with a new TBoleto for the same convênio, so nothing from the writing side is shared with
// the reader.
std::vector<Lido> Ler(const std::string& convenio, const std::string& retorno) {
  TBoleto b;
  Cedente(b, convenio);
  return Lista(teste_retorno::Ler(b, retorno));
}

std::string Zeros(size_t n) { return std::string(n, '0'); }

// A settlement detail is its título's entry with the payment filled in:
// code 06, motive 01 (normal settlement), this bank and the beneficiary's
// agency as collector, the credit date, tariff and amount received.
std::string Liquidacao(const std::string& entrada, int posMotivo, const std::string& data, const std::string& credito,
                       int64_t tarifa, int64_t pago, const std::string& seq) {
  // Positions count from 1: the sequence at 395 takes 6 characters and ends at 400. posMotivo
  // differs by layout, 87 for a seven-digit convênio and 81 for a six-digit one. The credit date,
  // tariff and amount received land at 176, 182 and 254.
  return Trocar(entrada, {{posMotivo, "01"}, {109, "06"}, {111, data}, {166, "00116063"}, {176, credito},
                          {182, Z(7, tarifa)}, {254, Z(13, pago)}, {395, seq}});
}

Lido Entrada(const std::string& nossoNumero, const std::string& documento, TDateTime vencimento, Dinheiro valor,
             const std::string& seuNumero, TCaracTitulo carac) {
  // The decoded form of a confirmed registration. Each one carries "02" with motive "00", the
  // return date as its occurrence date, carteira 17 and the characteristic given by the test.
  return {.nossoNumero = nossoNumero,
          .carteira = "17",
          .seuNumero = T(seuNumero, 25),
          .numeroDocumento = T(documento, 10),
          .vencimento = vencimento,
          .valorDocumento = valor,
          .tipo = toRetornoRegistroConfirmado,
          .codigoBanco = "02",
          .descricao = "02-Confirmação de Entrada de Título",
          .motivos = {"00"},
          .descricoesMotivos = {"00 - Outros Motivos"},
          .dataOcorrencia = kDataRetorno,
          .carac = carac};
}

// Derives the settled reading from its entry by copying it and switching to liquidation "06" with
// motive "01". The tariff is fixed at 2.50, matching Opcoes' default. codigoLiquidacao is a
// parameter because it reads back as "06" with the seven-digit convênio and "6" with the six-digit
// one.
Lido Pago(Lido l, const std::string& codigoLiquidacao, Dinheiro valor, TDateTime data, TDateTime credito) {
  l.tipo = toRetornoLiquidado;
  l.codigoBanco = "06";
  l.descricao = l.descricaoLiquidacao = "06-Liquidação Normal";
  l.motivos = {"01"};
  l.descricoesMotivos = {"01-Liquidação normal"};
  l.codigoLiquidacao = codigoLiquidacao;
  l.dataOcorrencia = data;
  l.dataCredito = credito;
  l.tarifa = D("2.50");
  l.recebido = valor;
  return l;
}

// The trailer is the same for both convênios: the return has seven lines, and the trailer's own
// sequence is the last.
const std::string kTrailer = Registro(400, {{1, "9201001"}, {395, "000007"}});

// Three títulos, the first paid with its own value and date (a Friday, so
// credited on Monday), the second at face value on the file date, the third
// only registered.
void TresTitulos(Remessa& r) {
  r.Titulo("301", "100301/1", Data(2027, 1, 15), D("1386.19")).SeuNumero = "PEDIDO-301";
  r.Titulo("302", "100302/1", Data(2027, 1, 20), D("50.00"));
  r.Titulo("303", "100303/1", Data(2027, 1, 25), D("75.10"));
}
// The first spec names the título by nosso número, with its own amount and payment date. The
// second uses the document number with neither, so it is paid at face value on the return date. In
// the expected records, each credit date falls on the next business day after payment.
const std::vector<std::string> kPagos = {"301=1400,00@2027-01-08", "100302/1"};

// Each paid título's entry is followed at once by its settlement, and sequence numbers run 000001
// to 000007 across all lines. The 17-digit composed nosso número in the return reads back as its
// own 10 digits, "0000000301".
TEST(BancoBrasilSimulacao, Convenio7_IdaEVolta) {
  Remessa r("1234567");
  // Asked as discounted collection, it comes back so.
  r.b.Cedente.CaracTitulo = tcDescontada;
  TresTitulos(r);
  const std::string retorno = SimularRetornoBytes(r.Bytes(), Opcoes(kPagos));

  const std::string header = Registro(
      400, {{1, "02RETORNO01COBRANCA"}, {27, "1606"}, {31, "3"}, {32, "06809350"}, {40, "1"}, {41, "000000"},
            {47, "VELBOR COMERCIO LTDA"}, {77, "001BANCO DO BRASIL"}, {95, "110127"}, {101, "0000007"},
            {150, "1234567"}, {395, "000001"}});
  auto entrada = [](const std::string& seu, const std::string& nn, const std::string& doc, const std::string& venc,
                    int64_t valor, const std::string& seq) {
    // With a seven-digit convênio, the detail starts with record type 7 and the nosso número is
    // written at 64. Recusas shows that a type-1 detail under a seven-digit header is refused.
    return Registro(400, {{1, "702074125530001091606306809350"}, {31, "1"}, {32, "1234567"}, {39, seu}, {64, nn},
                          {81, "4"}, {82, "00000"}, {87, "00"}, {92, "000"}, {95, Zeros(11)}, {107, "17"},
                          {109, "02"}, {111, "110127"}, {117, doc}, {147, venc}, {153, Z(13, valor)},
                          {166, "0000000"}, {174, "01"}, {176, "000000"}, {182, Zeros(7)}, {189, Zeros(130)},
                          {395, seq}});
  };
  const std::string a = entrada("PEDIDO-301", "12345670000000301", "100301/1", "150127", 138619, "000002");
  const std::string b = entrada("", "12345670000000302", "100302/1", "200127", 5000, "000004");
  // Only títulos 301 and 302 get a settlement line; 303 comes back as a registration alone.
  EXPECT_EQ(Linhas(retorno),
            (std::vector<std::string>{header, a, Liquidacao(a, 87, "080127", "110127", 250, 140000, "000003"), b,
                                      Liquidacao(b, 87, "110127", "120127", 250, 5000, "000005"),
                                      entrada("", "12345670000000303", "100303/1", "250127", 7510, "000006"),
                                      kTrailer}));

  const Lido la = Entrada("0000000301", "100301/1", Data(2027, 1, 15), D("1386.19"), "PEDIDO-301", tcDescontada);
  const Lido lb = Entrada("0000000302", "100302/1", Data(2027, 1, 20), D("50.00"), "", tcDescontada);
  EXPECT_EQ(Ler("1234567", retorno),
            (std::vector<Lido>{la, Pago(la, "06", D("1400.00"), Data(2027, 1, 8), Data(2027, 1, 11)), lb,
                               Pago(lb, "06", D("50.00"), kDataRetorno, Data(2027, 1, 12)),
                               Entrada("0000000303", "100303/1", Data(2027, 1, 25), D("75.10"), "", tcDescontada)}));
}

// With a six-digit convênio, the header holds the convênio at 41 instead of 150, the detail starts
// with type 1, and the modalidade "019" is echoed at 86. Readings come back as simple collection
// with five-digit nosso números such as "00301".
TEST(BancoBrasilSimulacao, Convenio6_IdaEVolta) {
  Remessa r("123456");
  r.b.Cedente.Modalidade = "019";
  TresTitulos(r);
  const std::string retorno = SimularRetornoBytes(r.Bytes(), Opcoes(kPagos));

  const std::string header = Registro(
      400, {{1, "02RETORNO01COBRANCA"}, {27, "1606"}, {31, "3"}, {32, "06809350"}, {40, "1"}, {41, "123456"},
            {47, "VELBOR COMERCIO LTDA"}, {77, "001BANCO DO BRASIL"}, {95, "110127"}, {101, "0000007"},
            {395, "000001"}});
  auto entrada = [](const std::string& seu, const std::string& nn, const std::string& doc, const std::string& venc,
                    int64_t valor, const std::string& seq) {
    return Registro(400, {{1, "102074125530001091606306809350"}, {31, "1"}, {32, "123456"}, {38, seu}, {63, nn},
                          {75, "100000"}, {81, "00"}, {86, "019"}, {89, Zeros(11)}, {107, "17"}, {109, "02"},
                          {111, "110127"}, {117, doc}, {147, venc}, {153, Z(13, valor)}, {166, "0000000"},
                          {174, "01"}, {176, "000000"}, {182, Zeros(7)}, {189, Zeros(130)}, {395, seq}});
  };
  // Check digits of 12345600301, ...302 and ...303 by modulo 11: 6, 4, 2.
  const std::string a = entrada("PEDIDO-301", "123456003016", "100301/1", "150127", 138619, "000002");
  const std::string b = entrada("", "123456003024", "100302/1", "200127", 5000, "000004");
  EXPECT_EQ(Linhas(retorno),
            (std::vector<std::string>{header, a, Liquidacao(a, 81, "080127", "110127", 250, 140000, "000003"), b,
                                      Liquidacao(b, 81, "110127", "120127", 250, 5000, "000005"),
                                      entrada("", "123456003032", "100303/1", "250127", 7510, "000006"),
                                      kTrailer}));

  // The six-digit layout reads back as tcSimples, unlike the seven-digit test, which set
  // tcDescontada.
  const Lido la = Entrada("00301", "100301/1", Data(2027, 1, 15), D("1386.19"), "PEDIDO-301", tcSimples);
  const Lido lb = Entrada("00302", "100302/1", Data(2027, 1, 20), D("50.00"), "", tcSimples);
  EXPECT_EQ(Ler("123456", retorno),
            (std::vector<Lido>{la, Pago(la, "6", D("1400.00"), Data(2027, 1, 8), Data(2027, 1, 11)), lb,
                               Pago(lb, "6", D("50.00"), kDataRetorno, Data(2027, 1, 12)),
                               Entrada("00303", "100303/1", Data(2027, 1, 25), D("75.10"), "", tcSimples)}));
}

// A título is named by its número do documento first; digits otherwise name
// it by its nosso número, composed with the convênio or as the return reader
// gives it back, leading zeros optional.
TEST(BancoBrasilSimulacao, IdentificaOTituloPago) {
  // Each case has two títulos: the first with document "A-301" and the case's nosso número, the
  // second with nosso número 302 and document "301". The id "301" therefore pays the second
  // título, "0000000302", since the document number is matched before the nosso número.
  const struct {
    const char* nome;
    const char* convenio;
    const char* nossoNumero;
    const char* id;
    const char* pago;
  } casos[] = {
      {"número do documento antes do nosso número", "1234567", "301", "301", "0000000302"},
      {"nosso número com zeros", "1234567", "301", "0000000301", "0000000301"},
      {"nosso número composto", "1234567", "301", "12345670000000301", "0000000301"},
      {"número do documento", "1234567", "301", "A-301", "0000000301"},
      {"convênio de 6", "123456", "301", "00301", "00301"},
      {"convênio de 6, composto", "123456", "301", "12345600301", "00301"},
      {"convênio de 4: sete dígitos próprios", "1234", "7654321", "7654321", "7654321"},
      {"convênio de 5: cinco dígitos próprios", "12345", "54321", "54321", "54321"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Remessa r(c.convenio);
    r.Titulo(c.nossoNumero, "A-301", Data(2027, 1, 15), D("10.00"));
    r.Titulo("302", "301", Data(2027, 1, 15), D("20.00"));
    std::vector<std::string> pagos;
    // Only settlement readings are collected; confirmations of entry are ignored.
    for (const Lido& l : Ler(c.convenio, SimularRetornoBytes(r.Bytes(), Opcoes({c.id}))))
      if (l.tipo == toRetornoLiquidado) pagos.push_back(l.nossoNumero);
    EXPECT_EQ(pagos, std::vector<std::string>{c.pago});
  }
}

TEST(BancoBrasilSimulacao, LerPagamento) {
  // A spec is id[=value][@AAAA-MM-DD], and spaces around the id are dropped. The value takes a dot
  // or a comma as decimal mark and may have one decimal place, so "1.5" becomes 1.50. A missing
  // value gives nullopt and a missing date a default TDateTime.
  const struct {
    const char* texto;
    std::string id;
    std::optional<Dinheiro> valor;
    TDateTime data;
  } casos[] = {
      {"100301/1", "100301/1", std::nullopt, {}},
      {"301=150,75", "301", D("150.75"), {}},
      {" 301 =1.5@2027-01-08", "301", D("1.50"), Data(2027, 1, 8)},
      {"301@2027-01-08", "301", std::nullopt, Data(2027, 1, 8)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    const TPagamentoSimulado p = LerPagamentoSimulado(c.texto);
    EXPECT_EQ(p.id, c.id);
    EXPECT_EQ(p.valor, c.valor);
    EXPECT_EQ(p.data, c.data);
  }
  // Refused: an empty value, three decimals, a thousands separator, a sign, a missing integer
  // part, an impossible day, another date format and a blank id.
  const struct {
    const char* texto;
    const char* mensagem;
  } recusas[] = {
      {"301=", "Valor inválido: \"\" (use, por exemplo, 150.75 ou 150,75)."},
      {"301=1.234", "Valor inválido: \"1.234\" (use, por exemplo, 150.75 ou 150,75)."},
      {"301=1.000,00", "Valor inválido: \"1.000,00\" (use, por exemplo, 150.75 ou 150,75)."},
      {"301=-5", "Valor inválido: \"-5\" (use, por exemplo, 150.75 ou 150,75)."},
      {"301=,5", "Valor inválido: \",5\" (use, por exemplo, 150.75 ou 150,75)."},
      {"301@2027-02-30", "Data inválida: \"2027-02-30\" (use AAAA-MM-DD)."},
      {"301=10@08/01/2027", "Data inválida: \"08/01/2027\" (use AAAA-MM-DD)."},
      {" =10", "Falta o número do documento ou o nosso número do título pago em \" =10\"."},
  };
  for (const auto& c : recusas) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(MensagemDe([&] { LerPagamentoSimulado(c.texto); }), c.mensagem);
  }
}

TEST(BancoBrasilSimulacao, Recusas) {
  Remessa r("1234567");
  r.Titulo("301", "100301/1", Data(2027, 1, 15), D("10.00"));
  r.Titulo("302", "DUPLICADO", Data(2027, 1, 15), D("20.00"));
  r.Titulo("303", "DUPLICADO", Data(2027, 1, 15), D("30.00"));
  const std::string remessa = r.Bytes();
  const std::vector<std::string> linhas = Linhas(remessa);
  const std::vector<std::string> semTrailer(linhas.begin(), linhas.end() - 1);
  // A 240-character record starting with bank "001", enough to be taken as CNAB 240.
  const std::string cnab240 = Registro(240, {{1, "00100000"}, {143, "1"}});

  const struct {
    const char* nome;
    std::string remessa;
    std::vector<std::string> pagos;
    const char* tarifa;
    const char* mensagem;
  } casos[] = {
      {"vazia", "", {}, "0", "O arquivo de remessa está vazio."},
      {"um retorno no lugar da remessa", SimularRetornoBytes(remessa, Opcoes({})), {}, "0",
       "Não é um arquivo de remessa CNAB 400: o header não começa com \"01REMESSA\"."},
      {"nem 240 nem 400", "01REMESSA\r\n", {}, "0",
       "Não é um arquivo de remessa CNAB 240 ou CNAB 400: a primeira linha tem 9 caracteres."},
      {"remessa CNAB 240", Arquivo({cnab240}), {}, "0", "Não há simulação de retorno CNAB 240 para o banco \"001\"."},
      {"outro banco", Arquivo({Trocar(linhas[0], {{77, "999"}}), linhas.back()}), {}, "0",
       "Não há simulação de retorno CNAB 400 para o banco \"999\"."},
      {"cortada antes do trailer", Arquivo(semTrailer), {}, "0",
       "A remessa termina sem o registro trailer (tipo 9): o arquivo está incompleto."},
      {"linha curta", Arquivo({linhas[0], linhas[1], linhas[2].substr(0, 399), linhas.back()}), {}, "0",
       "A linha 3 da remessa tem 399 caracteres; as de um arquivo CNAB 400 têm 400."},
      {"detalhe de convênio curto", Arquivo({linhas[0], Trocar(linhas[1], {{1, "1"}}), linhas.back()}), {}, "0",
       "Linha 2 da remessa: detalhe do tipo 1, mas o header é de convênio de 7 dígitos."},
      {"título desconhecido", remessa, {"100301/1", "999"}, "0",
       "Título \"999\" não encontrado na remessa (nem como número do documento, nem como nosso número)."},
      {"o mesmo título duas vezes", remessa, {"100301/1", "100301/1"}, "0",
       "O título \"100301/1\" foi indicado mais de uma vez como pago."},
      {"o mesmo título por dois nomes", remessa, {"100301/1", "0301"}, "0",
       "\"100301/1\" e \"0301\" indicam o mesmo título como pago."},
      {"nome de dois títulos", remessa, {"DUPLICADO"}, "0",
       "\"DUPLICADO\" identifica mais de um título da remessa (linhas 4 e 6)."},
      {"valor zero", remessa, {"301=0,00"}, "0", "O valor pago do título \"301\" deve ser maior que zero."},
      {"tarifa que não cabe", remessa, {"301"}, "100000.00", "Valor 10000000 não cabe no campo ValorTarifa (7 posições)"},
  };
  // Opcoes is called inside the lambda, so its own refusals would be caught here too.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(MensagemDe([&] { SimularRetornoBytes(c.remessa, Opcoes(c.pagos, c.tarifa)); }), c.mensagem);
  }
}

std::string LerArquivo(const fs::path& p) {
  // Binary mode keeps the CR LF bytes as written.
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The return file appears whole under its name or not at all, and never
// takes the remittance's place.
TEST(BancoBrasilSimulacao, ArquivoInteiroOuNada) {
  // The folder name includes the process id, so concurrent runs do not share files. It is emptied
  // first in case an earlier run left it behind.
  const fs::path pasta = fs::temp_directory_path() / ("simulacao_bb_" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  Remessa r("1234567");
  TresTitulos(r);
  const std::string remessa = r.Bytes();
  const fs::path rem = pasta / "cb131201.rem", ret = pasta / "cb131201.ret";
  // The temporary stream closes at the end of this statement, so the remittance is complete on
  // disk before it is read.
  std::ofstream(rem, std::ios::binary) << remessa;

  EXPECT_EQ(MensagemDe([&] { SimularRetornoArquivo(rem.string(), ret.string(), Opcoes({"999"})); }),
            "Título \"999\" não encontrado na remessa (nem como número do documento, nem como nosso número).");
  // Both refusals must leave the remittance unchanged and the folder holding only that one file.
  EXPECT_EQ(MensagemDe([&] { SimularRetornoArquivo(rem.string(), rem.string(), Opcoes(kPagos)); }),
            "O retorno não pode ser gravado sobre a própria remessa:\r\n" + rem.string());
  EXPECT_EQ(LerArquivo(rem), remessa);
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 1);

  // A successful run adds exactly one file, byte for byte the same as the in-memory simulation.
  SimularRetornoArquivo(rem.string(), ret.string(), Opcoes(kPagos));
  EXPECT_EQ(LerArquivo(ret), SimularRetornoBytes(remessa, Opcoes(kPagos)));
  EXPECT_EQ(std::distance(fs::directory_iterator(pasta), fs::directory_iterator()), 2);
  fs::remove_all(pasta);
}

// A bank whose return carries no PIX code is not made to pretend one.
TEST(BancoBrasilSimulacao, SemPix) {
  // A header carrying only the bank code, plus a trailer, is enough to reach the PIX refusal.
  EXPECT_EQ(MensagemDe([&] {
              TOpcoesSimulacao o;
              o.pix = true;
              SimularRetorno({Registro(400, {{1, "01REMESSA"}, {77, "001"}}), Registro(400, {{1, "9"}})}, o);
            }),
            "O retorno CNAB 400 do banco \"001\" não traz código PIX.");
}

}  // namespace
