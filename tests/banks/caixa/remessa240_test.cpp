/*
 * Checks the Caixa (SIGCB) CNAB 240 remittance writer against a whole expected file built field by
 * field. Remessa holds a boleto with a fixed clock and beneficiary, and Completo and Baixa add
 * títulos. Linhas normalises the beneficiary and títulos with the bank's rules, writes the file,
 * then splits it into 240-character lines. LinhaPosicional builds each expected line from 1-based
 * start columns, and Trocar derives variants by replacing single fields. The tests vary one input
 * at a time, change the layout version, and check that refused values and failed remittances leave
 * no trace in the next file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "boleto.h"
#include "caixa/caixa.h"
#include "campos.h"
#include "engine/apoio.h"
#include "erro.h"
#include "linha_posicional.h"
#include "remessa.h"
#include "retorno_apoio.h"

namespace {

using teste_retorno::Trocar;

// 13 December 2026, 10:15:30.
const TDateTime kAgora(EncodeDate(2026, 12, 13).dia, (10 * 3600 + 15 * 60 + 30) * 1000);
// The refusal text expected when a título's carteira is neither "RG" nor "SR"; it holds a CR LF
// between its two sentences.
const char kCarteiraInvalida[] = "Carteira Inválida.\r\nUtilize \"RG\" ou \"SR\"";

// The beneficiary and the títulos are filled in by the test, then given the
// bank's widths before the file is written, as the program and the tool do.
struct Remessa {
  TBoleto b;
  Remessa() {
    b.TipoCobranca = cobCaixaEconomica;
    // A fixed clock, so the header's date "13122026" and time "101530" come out the same on every
    // run.
    b.Agora = [] { return kAgora; };
    b.LayoutRemessa = c240;
    TCedente& c = b.Cedente;
    c.Nome = "Velbor Comercio Ltda";
    c.CNPJCPF = "07412553000109";
    c.Agencia = "0432";
    c.AgenciaDigito = "7";
    c.Conta = "98765";
    c.ContaDigito = "4";
    // Six characters. It is written as "1234560" in the file header and in the lot header's column
    // 34, and as "123456" at the lot header's column 60.
    c.CodigoCedente = "123456";
  }
  // Must run before writing: the beneficiary is normalised first, then each título against the
  // normalised beneficiary. Running it again on already normalised data must change nothing, since
  // ArquivoInteiro writes twice.
  void Normalizar(const TBancoClass& regras) {
    b.Cedente = regras.NormalizarCedente(b.Cedente);
    for (TTitulo& t : b.ListadeBoletos) regras.NormalizarTitulo(b.Cedente, t);
  }
  // Everything a segment can carry: interest, discount, rebate, protest,
  // fine, guarantor and three message lines.
  TTitulo& Completo() {
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = "RG";
    t.NossoNumero = "3";
    t.Vencimento = EncodeDate(2027, 1, 15);
    // Written as 15 digits in cents: 1234.56 becomes "000000000123456" at column 86 of segment P.
    t.ValorDocumento = D("1234.56");
    t.NumeroDocumento = "100003/1";
    t.EspecieDoc = "DM";
    t.DataDocumento = EncodeDate(2026, 12, 10);
    t.ValorMoraJuros = D("0.41");
    t.DataMoraJuros = EncodeDate(2027, 1, 16);
    t.ValorDesconto = D("10.00");
    t.DataDesconto = EncodeDate(2027, 1, 10);
    t.ValorAbatimento = D("5.00");
    t.DiasDeProtesto = 30;
    t.PercentualMulta = D("2.00");
    t.Sacado.Pessoa = pFisica;
    // Written without punctuation and padded to 15 digits, "000052998224725" at column 19 of
    // segment Q.
    t.Sacado.CNPJCPF = "529.982.247-25";
    t.Sacado.NomeSacado = "José da Conceição";
    t.Sacado.Logradouro = "Rua das Flores";
    t.Sacado.Numero = "120";
    t.Sacado.Complemento = "Apto 12";
    t.Sacado.Bairro = "Centro";
    t.Sacado.CEP = "74115-030";
    t.Sacado.Cidade = "Goiânia";
    t.Sacado.UF = "GO";
    t.Sacado.Email = "jose@exemplo.com.br";
    // A guarantor makes segment Q carry code "2" at column 154 and the CNPJ at 155; without one
    // both are zeros.
    t.Sacado.SacadoAvalista->Pessoa = pJuridica;
    t.Sacado.SacadoAvalista->CNPJCPF = "11.222.333/0001-81";
    t.Sacado.SacadoAvalista->NomeAvalista = "Maria Avalista";
    // The first two lines go to segment R and the third to segment S.
    t.Mensagem = {"Linha um", "Linha dois", "Linha três"};
    return t;
  }
  // A write-off of a bank-issued título: nothing but the essentials.
  TTitulo& Baixa() {
    TTitulo& t = b.CriarTituloNaLista();
    t.Carteira = "SR";
    // Together with carteira "SR", this gives "21" at column 41 of segment P, where the complete
    // título's "RG" gives "14".
    t.CarteiraEnvio = tceBanco;
    t.NossoNumero = "150";
    t.Vencimento = EncodeDate(2027, 2, 1);
    t.ValorDocumento = D("50.00");
    t.NumeroDocumento = "100150/2";
    t.SeuNumero = "PEDIDO-150";
    t.Aceite = atSim;
    // A kind the CNAB 400 table knows and this layout does not.
    t.EspecieDoc = "BDP";
    t.DataDocumento = EncodeDate(2026, 12, 11);
    // Ten days after the due date, written as "010" at column 225, with "1" at 224.
    t.DataBaixa = EncodeDate(2027, 2, 11);
    // Gives movement code "02" at column 16 of its segments, where the complete título has "01".
    t.OcorrenciaOriginal.Tipo = toRemessaBaixar;
    t.Sacado.Pessoa = pJuridica;
    t.Sacado.CNPJCPF = "11.222.333/0001-81";
    t.Sacado.NomeSacado = "Comercial Exemplo Ltda";
    t.Sacado.Logradouro = "Av. Brasil";
    // Joined to the street as is: "AV. BRASIL S/N".
    t.Sacado.Numero = "S/N";
    t.Sacado.Bairro = "Setor Sul";
    t.Sacado.CEP = "74000000";
    t.Sacado.Cidade = "Goiania";
    t.Sacado.UF = "GO";
    return t;
  }
  // The file's lines, each 240 characters and ended by CR LF: by the rules
  // of the chosen bank, or by rules of other layout versions.
  std::vector<std::string> Linhas() {
    // Takes the rules from b.Banco() and writes with file number 7. The number appears as "000007"
    // in the file header and "00000007" in the lot header.
    Normalizar(b.Banco());
    std::ostringstream saida;
    b.GerarRemessaStream(7, saida);
    return Separar(saida.str());
  }
  std::vector<std::string> Linhas(const TCaixaEconomica& regras) {
    Normalizar(regras);
    std::ostringstream saida;
    // Writes directly with the rules given instead of b.Banco(), so another layout version can be
    // tried. CNAB 240, file number 7 and the fixed clock are passed explicitly.
    EscreverRemessa(regras, b.Cedente, b.ListadeBoletos, 7, c240, kAgora, TDateTime(), saida);
    return Separar(saida.str());
  }
  // Splits on CR LF, decodes each line from the ANSI code page and expects Caracteres to give 240
  // for it.
  static std::vector<std::string> Separar(const std::string& bytes) {
    std::vector<std::string> linhas;
    size_t ini = 0;
    for (size_t fim; (fim = bytes.find("\r\n", ini)) != std::string::npos; ini = fim + 2) {
      linhas.push_back(FromAnsiCodePage(bytes.substr(ini, fim - ini)));
      EXPECT_EQ(Caracteres(linhas.back()), 240u) << "linha " << linhas.size();
    }
    // Bytes left after the last CR LF mean the last line lacked its terminator; empty output
    // passes with no lines.
    EXPECT_EQ(ini, bytes.size()) << "sem CR LF no fim";
    return linhas;
  }
};

// Agency "0432" is padded to "00432", the beneficiary code is "1234560" and the name is in
// capitals. Date and time from the fixed clock sit at 144 and 152, file number 7 at 158 and layout
// version "050" at 164.
const std::string kHeaderArquivo = LinhaPosicional(
    240, {{1, "104"}, {4, "0000"}, {8, "0"}, {18, "2"}, {19, "07412553000109"}, {33, std::string(20, '0')},
          {53, "00432"}, {58, "7"}, {59, "1234560"}, {66, "0000000"}, {73, "VELBOR COMERCIO LTDA"},
          {103, "CAIXA ECONOMICA FEDERAL"}, {143, "1"}, {144, "13122026"}, {152, "101530"}, {158, "000007"},
          {164, "050"}, {167, "00000"}, {192, "REMESSA-PRODUCAO"}});

// Column 14 follows the second argument of TCaixaEconomica: 30 by default, 67 in
// CodigoDeSeteCaracteres. Column 19 holds the CNPJ in 15 digits.
const std::string kHeaderLote = LinhaPosicional(
    240, {{1, "104"}, {4, "0001"}, {8, "1"}, {9, "R"}, {10, "01"}, {12, "00"}, {14, "030"}, {18, "2"},
          {19, "007412553000109"}, {34, "1234560"}, {41, std::string(13, '0')}, {54, "00432"}, {59, "7"},
          {60, "123456"}, {66, "00000000"}, {74, "VELBOR COMERCIO LTDA"}, {184, "00000007"}, {192, "13122026"},
          {200, "00000000"}});

// Protest 30 days after the due date, so the write-off waits for it.
const std::string kCompletoP = LinhaPosicional(
    240, {{1, "10400013"}, {9, "00001"}, {14, "P"}, {16, "01"}, {18, "00432"}, {23, "7"}, {24, "1234560"},
          {31, "0000000000"}, {41, "14"}, {43, "000000000000003"}, {58, "112"}, {61, "20"}, {63, "100003/1"},
          {78, "15012027"}, {86, "000000000123456"}, {101, "000000"}, {107, "02"}, {109, "N"}, {110, "10122026"},
          {118, "1"}, {119, "16012027"}, {127, "000000000000041"}, {142, "1"}, {143, "10012027"},
          {151, "000000000001000"}, {166, "000000000000000"}, {181, "000000000000500"}, {196, "100003/1"},
          {221, "1"}, {222, "30"}, {224, "2"}, {225, "000"}, {228, "09"}, {230, "0000000000"}});

// The payer is pessoa física ("1") with CPF, and name and city are in capitals without accents.
// Street, number and complement are joined, the CEP loses its dash, then the guarantor follows as
// pessoa jurídica ("2").
const std::string kCompletoQ = LinhaPosicional(
    240, {{1, "10400013"}, {9, "00002"}, {14, "Q"}, {16, "01"}, {18, "1"}, {19, "000052998224725"},
          {34, "JOSE DA CONCEICAO"}, {74, "RUA DAS FLORES 120 APTO 12"}, {114, "CENTRO"}, {129, "74115030"},
          {137, "GOIANIA"}, {152, "GO"}, {154, "2"}, {155, "011222333000181"}, {170, "MARIA AVALISTA"}});

// A fine of 2% from the day after the due date.
const std::string kCompletoR = LinhaPosicional(
    240, {{1, "10400013"}, {9, "00003"}, {14, "R"}, {16, "01"}, {18, std::string(48, '0')}, {66, "2"},
          {67, "16012027"}, {75, "000000000000200"}, {100, "LINHA UM"}, {140, "LINHA DOIS"},
          {180, "JOSE@EXEMPLO.COM.BR"}});

// Column 18 is "3" while Verso is false and "2" when it is set, as Mensagens checks; the third
// message line starts at 19.
const std::string kCompletoS =
    LinhaPosicional(240, {{1, "10400013"}, {9, "00004"}, {14, "S"}, {16, "01"}, {18, "3"}, {19, "LINHA TRES"}});

// Write-off ten days after the due date, no protest.
const std::string kBaixaP = LinhaPosicional(
    240, {{1, "10400013"}, {9, "00005"}, {14, "P"}, {16, "02"}, {18, "00432"}, {23, "7"}, {24, "1234560"},
          {31, "0000000000"}, {41, "21"}, {43, "000000000000150"}, {58, "112"}, {61, "20"}, {63, "100150/2"},
          {78, "01022027"}, {86, "000000000005000"}, {101, "000000"}, {107, "99"}, {109, "A"}, {110, "11122026"},
          {118, "3"}, {119, "00000000"}, {127, "000000000000000"}, {142, "0"}, {143, "00000000"},
          {151, "000000000000000"}, {166, "000000000000000"}, {181, "000000000000000"}, {196, "PEDIDO-150"},
          {221, "3"}, {222, "00"}, {224, "1"}, {225, "010"}, {228, "09"}, {230, "0000000000"}});

// Without a guarantor: code "0" at 154 and zeros at 155.
const std::string kBaixaQ = LinhaPosicional(
    240, {{1, "10400013"}, {9, "00006"}, {14, "Q"}, {16, "02"}, {18, "2"}, {19, "011222333000181"},
          {34, "COMERCIAL EXEMPLO LTDA"}, {74, "AV. BRASIL S/N"}, {114, "SETOR SUL"}, {129, "74000000"},
          {137, "GOIANIA"}, {152, "GO"}, {154, "0"}, {155, "000000000000000"}});

// No fine: code "0", with date and value zeros and no message text.
const std::string kBaixaR = LinhaPosicional(
    240, {{1, "10400013"}, {9, "00007"}, {14, "R"}, {16, "02"}, {18, std::string(48, '0')}, {66, "0"},
          {67, "00000000"}, {75, "000000000000000"}});

// Seven segments in the lot, two títulos of 1,234.56 and 50.00.
const std::string kTrailerLote = LinhaPosicional(
    240, {{1, "10400015"}, {18, "000009"}, {24, "000002"}, {30, "00000000000128456"}, {47, "000000"},
          {53, std::string(17, '0')}, {70, "000000"}, {76, std::string(17, '0')}});
// One lot and eleven lines: two headers, seven segments and two trailers.
const std::string kTrailerArquivo = LinhaPosicional(240, {{1, "10499999"}, {18, "000001"}, {24, "000011"}});

// Completo gives segments P, Q, R and S; Baixa has no message, so it gives only P, Q and R. The
// seven segments are numbered 00001 to 00007 at column 9.
const std::vector<std::string> kArquivo = {kHeaderArquivo, kHeaderLote, kCompletoP, kCompletoQ, kCompletoR,
                                           kCompletoS,     kBaixaP,     kBaixaQ,    kBaixaR,    kTrailerLote,
                                           kTrailerArquivo};

TEST(CaixaSigcbRemessa240, ArquivoInteiro) {
  Remessa r;
  r.Completo();
  r.Baixa();
  EXPECT_EQ(r.Linhas(), kArquivo);
  // The counters end with the file: the same títulos give the same file.
  EXPECT_EQ(r.Linhas(), kArquivo);
}

// Segment P of the complete título, one thing changed at a time.
TEST(CaixaSigcbRemessa240, VariacoesDoSegmentoP) {
  // A write-off on 1 March 2027 against a due date of 15 January 2027 is 45 days, "045" at column
  // 225. Lower-case "npr" still gives kind "13". A 15-character document number is cut to its
  // first 11 at column 63 but kept whole at 196.
  struct Caso {
    const char* nome;
    std::function<void(TTitulo&, TCedente&)> mudar;
    std::vector<teste_retorno::Campo> esperado;
  } casos[] = {
      {"banco emite", [](TTitulo&, TCedente& c) { c.ResponEmissao = tbBancoEmite; }, {{61, "11"}}},
      {"banco reemite", [](TTitulo&, TCedente& c) { c.ResponEmissao = tbBancoReemite; }, {{61, "41"}}},
      {"banco não reemite", [](TTitulo&, TCedente& c) { c.ResponEmissao = tbBancoNaoReemite; }, {{61, "50"}}},
      {"banco pré-emite", [](TTitulo&, TCedente& c) { c.ResponEmissao = tbBancoPreEmite; }, {{61, "30"}}},
      {"emissão do banco", [](TTitulo& t, TCedente&) { t.CarteiraEnvio = tceBanco; }, {{41, "11"}}},
      {"desconto percentual", [](TTitulo& t, TCedente&) { t.TipoDesconto = tdPercentualAteDataInformada; },
       {{142, "2"}}},
      {"desconto sem data", [](TTitulo& t, TCedente&) { t.DataDesconto = TDateTime(); }, {{143, "00000000"}}},
      {"código de mora dado", [](TTitulo& t, TCedente&) { t.CodigoMora = "2"; }, {{118, "2"}}},
      {"juros sem data", [](TTitulo& t, TCedente&) { t.DataMoraJuros = TDateTime(); }, {{119, "00000000"}}},
      {"juros e desconto negativos",
       [](TTitulo& t, TCedente&) {
         // Negative amounts are written as absent: codes "3" and "0", with zero dates and values.
         t.ValorMoraJuros = D("-1.00");
         t.ValorDesconto = D("-1.00");
       },
       {{118, "3"}, {119, "00000000"}, {127, "000000000000000"}, {142, "0"}, {143, "00000000"},
        {151, "000000000000000"}}},
      {"seu número", [](TTitulo& t, TCedente&) { t.SeuNumero = "PEDIDO-3"; }, {{196, "PEDIDO-3"}}},
      {"baixa depois do protesto",
       [](TTitulo& t, TCedente&) { t.DataBaixa = EncodeDate(2027, 3, 1); }, {{224, "1"}, {225, "045"}}},
      {"protesto no vencimento", [](TTitulo& t, TCedente&) { t.DataProtesto = t.Vencimento; },
       {{221, "3"}, {222, "00"}, {224, "1"}}},
      {"espécie em minúsculas", [](TTitulo& t, TCedente&) { t.EspecieDoc = "npr"; }, {{107, "13"}}},
      {"aceite", [](TTitulo& t, TCedente&) { t.Aceite = atSim; }, {{109, "A"}}},
      {"documento longo", [](TTitulo& t, TCedente&) { t.NumeroDocumento = "123456789012345"; },
       {{63, "12345678901"}, {196, "123456789012345"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Remessa r;
    c.mudar(r.Completo(), r.b.Cedente);
    EXPECT_EQ(r.Linhas().at(2), Trocar(kCompletoP, c.esperado));
  }
}

// Lines 1 and 2 go to segment R, 3 to 7 to segment S; S is written
// whenever there is a line at all. They reach the bank in capitals without
// accents, like every other text.
TEST(CaixaSigcbRemessa240, Mensagens) {
  // l40 fills one message line exactly; L40 is what the writer keeps of l40 + "cortado", cut to 40
  // and in capitals.
  const std::string l40(40, 'x'), L40(40, 'X');
  struct Caso {
    const char* nome;
    std::vector<std::string> mensagem;
    bool verso;
    // The expected text at column 100 of R and at column 19 of S; each message line takes 40
    // columns.
    std::string r, s;
  } casos[] = {
      {"uma linha", {"Única linha"}, false, "UNICA LINHA", ""},
      {"duas linhas", {"Primeira", "Segunda"}, true, std::string("PRIMEIRA") + std::string(32, ' ') + "SEGUNDA", ""},
      {"oito linhas, a última fora",
       {"L1", "L2", "L3", "L4", "L5", "L6", l40 + "cortado", "L8"},
       false,
       "L1" + std::string(38, ' ') + "L2",
       "L3" + std::string(38, ' ') + "L4" + std::string(38, ' ') + "L5" + std::string(38, ' ') + "L6" +
           std::string(38, ' ') + L40},
  };
  // In "oito linhas", L1 and L2 sit at R's columns 100 and 140, hence "L1" plus 38 spaces. L3 to
  // L7 fill S from column 19 to 218, the seventh cut to 40 characters, and L8 has no place and is
  // dropped.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Remessa r;
    TTitulo& t = r.Completo();
    t.Mensagem = c.mensagem;
    t.Verso = c.verso;
    // Indexes 4 and 5 are segments R and S of the complete título, after the two headers, P and Q.
    const auto linhas = r.Linhas();
    EXPECT_EQ(linhas.at(4), LinhaPosicional(240, {{1, "10400013"}, {9, "00003"}, {14, "R"}, {16, "01"},
                                                  {18, std::string(48, '0')}, {66, "2"}, {67, "16012027"},
                                                  {75, "000000000000200"}, {100, c.r},
                                                  {180, "JOSE@EXEMPLO.COM.BR"}}));
    // S is expected even when it gets no text, with one or two lines.
    EXPECT_EQ(linhas.at(5), LinhaPosicional(240, {{1, "10400013"}, {9, "00004"}, {14, "S"}, {16, "01"},
                                                  {18, c.verso ? "2" : "3"}, {19, c.s}}));
  }
}

TEST(CaixaSigcbRemessa240, VersaoDeArquivoDiferenteDe50) {
  Remessa r;
  r.Baixa();
  // The first argument sets the file header's column 164; with 30 as the second argument the lot
  // header is unchanged. Under version 80, Baixa's segment Q also carries "000" at column 210, and
  // with Baixa alone its Q is segment 00002.
  const auto linhas = r.Linhas(TCaixaEconomica(80, 30));
  EXPECT_EQ(linhas.at(0), Trocar(kHeaderArquivo, {{164, "080"}}));
  EXPECT_EQ(linhas.at(3), Trocar(kBaixaQ, {{9, "00002"}, {210, "000"}}));
}

// The seven-character code of the long layout fills 59-65 and leaves the
// lot header's six-character field at zeros.
TEST(CaixaSigcbRemessa240, CodigoDeSeteCaracteres) {
  Remessa r;
  r.b.Cedente.CodigoCedente = "1234567";
  r.Baixa();
  // Versions 107 and 67 show in the file header at 164 and in the lot header at 14.
  const auto linhas = r.Linhas(TCaixaEconomica(107, 67));
  EXPECT_EQ(linhas.at(0), Trocar(kHeaderArquivo, {{59, "1234567"}, {164, "107"}}));
  EXPECT_EQ(linhas.at(1), Trocar(kHeaderLote, {{14, "067"}, {34, "1234567"}, {60, "000000"}}));
  EXPECT_EQ(linhas.at(2), Trocar(kBaixaP, {{9, "00001"}, {24, "1234567"}}));
}

// A count that does not fit its field is refused, not cut to its first
// digits (120 days of protest would have gone out as 12).
TEST(CaixaSigcbRemessa240, DiasQueNaoCabem_Recusados) {
  {
    Remessa r;
    // 99 is the largest count two positions hold, and it is written as is.
    r.Completo().DiasDeProtesto = 99;
    EXPECT_EQ(r.Linhas().at(2), Trocar(kCompletoP, {{222, "99"}}));
  }
  {
    Remessa r;
    r.Completo().DiasDeProtesto = 120;
    EXPECT_EQ(MensagemDe([&] { r.Linhas(); }), "Valor 120 não cabe no campo DiasDeProtesto (2 posições)");
  }
  {
    Remessa r;
    TTitulo& t = r.Completo();
    t.DiasDeProtesto = 0;
    // With no protest, a write-off date 1000 days after the due date gives a four-digit count for
    // a three-position field.
    t.DataBaixa = t.Vencimento + 1000;
    EXPECT_EQ(MensagemDe([&] { r.Linhas(); }), "Valor 1000 não cabe no campo DiasParaBaixa (3 posições)");
  }
}

// A remittance refused half-way, whether before segment P or inside it,
// leaves nothing in the totals of the next remittance of the same session.
TEST(CaixaSigcbRemessa240, RemessaInterrompida_NaoAlteraAProxima) {
  struct Caso {
    const char* nome;
    std::function<void(TTitulo&)> estragar;
    const char* mensagem;
  } casos[] = {
      {"carteira inválida", [](TTitulo& t) { t.Carteira = "XX"; }, kCarteiraInvalida},
      {"protesto que não cabe", [](TTitulo& t) { t.DiasDeProtesto = 120; },
       "Valor 120 não cabe no campo DiasDeProtesto (2 posições)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Remessa r;
    r.Completo();
    r.Baixa();
    // A third título is spoiled after two valid ones, so the failure comes with valid títulos
    // before it.
    c.estragar(r.Baixa());
    EXPECT_EQ(MensagemDe([&] { r.Linhas(); }), c.mensagem);

    // The same Remessa is reused: after clearing the list, the two good títulos must give exactly
    // kArquivo. No counter, sequence number or total from the failed run may carry over.
    r.b.ListadeBoletos.Clear();
    r.Completo();
    r.Baixa();
    EXPECT_EQ(r.Linhas(), kArquivo);
  }
}

// Carteiras "RG" and "SR" are always remitted in CNAB 240; asked for
// CNAB 400 the bank refuses rather than write an empty file.
TEST(CaixaSigcbRemessa240, Cnab400Recusada) {
  Remessa r;
  // Asks for CNAB 400 with the complete título's carteira "RG".
  r.b.LayoutRemessa = c400;
  r.Completo();
  // Normalised here and written directly, so the output stream can be checked after the refusal.
  r.Normalizar(r.b.Banco());
  std::ostringstream saida;
  EXPECT_EQ(MensagemDe([&] { r.b.GerarRemessaStream(7, saida); }),
            "A remessa da Caixa Economica Federal (SIGCB) é gerada somente no layout CNAB 240.");
  // The refusal comes before any byte is written.
  EXPECT_EQ(saida.str(), "");
}

}  // namespace
