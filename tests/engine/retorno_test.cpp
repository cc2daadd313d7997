#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "boleto.h"
#include "retorno_apoio.h"
#include "campos.h"
#include "engine/apoio.h"
#include "erro.h"
#include "leitura.h"

namespace fs = std::filesystem;

namespace {

using namespace teste_retorno;


// A bank that keeps the generic readers and answers the table questions with
// texts that show what it was asked, so the readers' calls can be seen.
class TBancoDeTeste : public TBancoClass {
 public:
  explicit TBancoDeTeste(TBanco& banco) : TBancoClass(banco) {
    fpNumero = 998;
    fpNome = "Banco de Teste";
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 1;
  }
  using TBancoClass::CodMotivoRejeicaoToDescricao;
  TTipoOcorrencia CodOcorrenciaToTipo(int codigo) override {
    switch (codigo) {
      case 2: return toRetornoRegistroConfirmado;
      case 3: return toRetornoComandoRecusado;
      case 6: return toRetornoLiquidado;
      case 19: return toRetornoRecebimentoInstrucaoProtestar;
      default: return toRetornoOutrasOcorrencias;
    }
  }
  std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia tipo, const std::string& motivo) override {
    return std::string(NomeDe(tipo)) + "/" + motivo;
  }
  void LerRetorno400Transacao4(TTitulo& t, const std::string& linha) override {
    transacoes4.push_back(Trim(t.SeuNumero) + "|" + linha.substr(0, 6));
  }
  std::vector<std::string> transacoes4;
};

// The engine as the program sets it up. The bank selector stays on the base
// rules (bank "000"), whose generic readers are the subject here.
class Retorno : public testing::Test {
 protected:
  Retorno() {
    TCedente& c = b.Cedente;
    c.SetAgencia("1606");
    c.AgenciaDigito = "3";
    c.SetConta("6809350");
    c.ContaDigito = "1";
    c.Convenio = "1234567";
    c.SetCNPJCPF("07412553000109");
    c.CodigoCedente = "12345";
    b.NomeArqRetorno = "retorno.ret";
  }

  void Ler(const std::string& bytes) {
    std::istringstream in(bytes);
    b.LerRetorno(&in);
  }
  std::string ErroAoLer(const std::string& bytes) {
    return MensagemDe([&] { Ler(bytes); });
  }

  static std::string Header400(const std::string& banco = "000") {
    return Registro(400, {{1, "02RETORNO01COBRANCA"}, {27, Z(20, 12345)}, {47, "EMPRESA TESTE LTDA"},
                          {77, banco}, {80, "BANCO TESTE"}, {95, "150325"}, {109, "00042"}, {380, "170325"},
                          {395, "000001"}});
  }
  static std::string Trailer400() { return Registro(400, {{1, "9201"}, {395, "000009"}}); }
  static std::string Header240(const std::string& banco = "000", const std::string& cnpj = "07412553000109") {
    return Registro(240, {{1, banco}, {4, "0000"}, {8, "0"}, {18, "2"}, {19, cnpj}, {33, "CONVENIO-XYZ"},
                          {53, "01606"}, {58, "3"}, {59, "000006809350"}, {71, "1"}, {73, "EMPRESA TESTE LTDA"},
                          {143, "2"}, {144, "15032025"}, {152, "101500"}, {158, "000042"}});
  }
  static std::string Trailer240(const std::string& banco = "000") {
    return Registro(240, {{1, banco}, {4, "9999"}, {8, "9"}});
  }
  // The base rules read a ten-digit account at 30-39 of the first detail,
  // over the start of the seu número; leaving 26-62 blank keeps the
  // beneficiary check out of tests about something else.
  static std::string DetalheSimples400(const std::string& numeroDocumento) {
    return Registro(400, {{1, "1"}, {22, "R09"}, {71, "0000000123"}, {109, "06"}, {111, "150325"},
                          {117, numeroDocumento}, {147, "100325"}, {153, Z(13, 150000)}, {254, Z(13, 147555)},
                          {395, "000002"}});
  }

  TBoleto b;
};

TEST_F(Retorno, SemNomeDeArquivo) {
  b.NomeArqRetorno.clear();
  EXPECT_EQ(MensagemDe([&] { b.LerRetorno(); }), "NomeArqRetorno deve ser informado.");
}

// Every refusal of the file as a whole. A stream has no path, so the
// messages that name the path begin with the bare line break. The previous
// list is gone whatever happens, and the layout is the file's only once its
// first line passed.
TEST_F(Retorno, ArquivoRecusado) {
  std::string remessa240 = Header240();
  remessa240[142] = '1';
  std::string codigoErrado = Header400();
  codigoErrado.replace(26, 20, Z(20, 12346));
  const struct {
    const char* nome;
    std::string bytes;
    std::string mensagem;
    TLayoutRemessa layout;
  } casos[] = {
      {"vazio", "", "O Arquivo de Retorno:\r\n\r\nestá vazio.\r\n Não há dados para processar", c400},
      {"só quebras de linha", "\r\n\r\n\n\r",
       "O Arquivo de Retorno:\r\n\r\nestá vazio.\r\n Não há dados para processar", c400},
      {"primeira linha de 399", Arquivo({Header400().substr(0, 399), Trailer400()}),
       "\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400", c400},
      {"primeira linha de 401", Arquivo({Header400() + " ", Trailer400()}),
       "\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400", c400},
      {"remessa CNAB 240", Arquivo({remessa240, Trailer240()}),
       "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240", c400},
      {"remessa CNAB 400", Arquivo({Registro(400, {{1, "01REMESSA01COBRANCA"}, {77, "000"}}), Trailer400()}),
       "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400", c400},
      {"400 de outro banco", Arquivo({Header400("341"), Trailer400()}),
       "Arquivo de retorno de banco diferente do Cedente", c400},
      {"240 de outro banco", Arquivo({Header240("341"), Trailer240("341")}),
       "Arquivo de retorno de banco diferente do Cedente", c240},
      {"código da empresa", Arquivo({codigoErrado, Trailer400()}), "Código da Empresa do arquivo inválido", c400},
      {"CNPJ de outro cedente", Arquivo({Header240("000", "11222333000181"), Trailer240()}),
       "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!", c240},
      {"agência de outro cedente",
       Arquivo({Header400(), Registro(400, {{1, "1"}, {26, "1607"}, {30, "0006809350"}}), Trailer400()}),
       "Agencia: 1607 \\ Conta: 0006809350 do arquivo não correspondem aos dados do Cedente!", c400},
      {"conta de outro cedente",
       Arquivo({Header400(), Registro(400, {{1, "1"}, {26, "1606"}, {30, "0006809351"}}), Trailer400()}),
       "Agencia: 1606 \\ Conta: 0006809351 do arquivo não correspondem aos dados do Cedente!", c400},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    b.LayoutRemessa = c400;
    b.ListadeBoletos.Clear();
    b.CriarTituloNaLista();
    EXPECT_EQ(ErroAoLer(c.bytes), c.mensagem);
    EXPECT_EQ(b.ListadeBoletos.Count(), 0);
    EXPECT_EQ(b.LayoutRemessa, c.layout);
  }
}

// Only a beneficiary taken from the file lets a file of another bank through;
// then the file's bank number must be one the engine can serve.
TEST_F(Retorno, OutroBancoComCedenteDoArquivo) {
  b.LeCedenteRetorno = true;
  EXPECT_EQ(ErroAoLer(Arquivo({Header400("999"), Trailer400()})),
            "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999");
  EXPECT_EQ(b.Banco.TipoCobranca(), cobNenhum);
}

TEST_F(Retorno, SoHeaderETrailer) {
  b.CriarTituloNaLista();
  Ler(Arquivo({Header400(), Trailer400()}));
  EXPECT_EQ(b.ListadeBoletos.Count(), 0);
  EXPECT_EQ(b.LayoutRemessa, c400);
  EXPECT_EQ(b.NumeroArquivo, 42);
  EXPECT_EQ(b.DataArquivo, Data(2025, 3, 15));
  EXPECT_EQ(b.DataCreditoLanc, Data(2025, 3, 17));

  b.CriarTituloNaLista();
  Ler(Arquivo({Header240(), Trailer240()}));
  EXPECT_EQ(b.ListadeBoletos.Count(), 0);
  EXPECT_EQ(b.LayoutRemessa, c240);
  EXPECT_EQ(b.NumeroArquivo, 42);
  EXPECT_EQ(b.DataArquivo, Data(2025, 3, 15));
}

// A file that lost its end, or a line of it, is refused by the line and the
// positions, whatever the bank: the last line must be the trailer, a
// CNAB 400 record has its 400 positions, a CNAB 240 one reaches its record
// type (and a detail its movement code). Nothing of the file is kept: no
// título, and the file's data of the reading before.
TEST_F(Retorno, ArquivoIncompletoOuLinhaCortada) {
  const std::string detalhe240 = Registro(240, {{1, "000"}, {4, "0001"}, {8, "3"}, {9, "00001"}, {14, "T"}});
  const struct {
    const char* nome;
    std::vector<std::string> linhas;
    std::string mensagem;
  } casos[] = {
      {"400 só com o header", {Header400()},
       "Linha 1, posições 1-1 (TipoRegistro): a última linha não é o trailer do arquivo (registro tipo 9): arquivo "
       "incompleto ou sem trailer"},
      {"400 terminado num detalhe", {Header400(), DetalheSimples400("NF-1"), "", DetalheSimples400("NF-2")},
       "Linha 4, posições 1-1 (TipoRegistro): a última linha não é o trailer do arquivo (registro tipo 9): arquivo "
       "incompleto ou sem trailer"},
      {"400 com detalhe de 399", {Header400(), DetalheSimples400("NF-1").substr(0, 399), Trailer400()},
       "Linha 2, posições 400-400 (Registro): linha cortada: tem 399 das 400 posições do registro"},
      {"400 com trailer cortado", {Header400(), DetalheSimples400("NF-1"), Trailer400().substr(0, 4)},
       "Linha 3, posições 5-400 (Registro): linha cortada: tem 4 das 400 posições do registro"},
      {"240 terminado no trailer do lote", {Header240(), Registro(240, {{1, "000"}, {4, "0001"}, {8, "5"}})},
       "Linha 2, posições 8-8 (TipoRegistro): a última linha não é o trailer do arquivo (registro tipo 9): arquivo "
       "incompleto ou sem trailer"},
      {"240 com linha antes do tipo de registro", {Header240(), "00000", Trailer240()},
       "Linha 2, posições 6-8 (Registro): linha cortada: termina na posição 5, antes do tipo de registro (posição 8)"},
      {"240 com detalhe antes do código de movimento", {Header240(), detalhe240.substr(0, 14), Trailer240()},
       "Linha 2, posições 15-17 (Registro): linha cortada: termina na posição 14, antes do código de movimento "
       "(posições 16-17)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    b.CriarTituloNaLista();
    b.NumeroArquivo = 7;
    EXPECT_EQ(ErroDeLinha([&] { Ler(Arquivo(c.linhas)); }), c.mensagem);
    EXPECT_EQ(b.ListadeBoletos.Count(), 0);
    EXPECT_EQ(b.NumeroArquivo, 7);
  }
}

// A reader that stops on a damaged field leaves nothing of the file: not the
// títulos read before it, nor what it had set of the beneficiary and the
// file's data.
TEST_F(Retorno, LeituraRecusadaNoMeio_NaoDeixaNada) {
  b.Cedente.TipoInscricao = pFisica;
  b.NumeroArquivo = 7;
  b.DataArquivo = Data(2001, 2, 3);
  b.DataCreditoLanc = Data(2001, 2, 4);
  const std::string danificado = Trocar(DetalheSimples400("NF-2"), {{260, "x"}});
  EXPECT_EQ(ErroDeLinha([&] { Ler(Arquivo({Header400(), DetalheSimples400("NF-1"), danificado, Trailer400()})); }),
            "Linha 3, posições 254-266 (ValorRecebido): \"000000x147555\" não é um número válido");
  EXPECT_EQ(b.ListadeBoletos.Count(), 0);
  EXPECT_EQ(b.Cedente.TipoInscricao, pFisica);
  EXPECT_EQ(b.NumeroArquivo, 7);
  EXPECT_EQ(b.DataArquivo, Data(2001, 2, 3));
  EXPECT_EQ(b.DataCreditoLanc, Data(2001, 2, 4));
}

// What a file picks up on its way and is no damage: a CNAB 240 header
// without its trailing blanks (it still reaches the file's number at
// 158-163), lines of blanks, an end-of-file mark after the trailer.
TEST_F(Retorno, BrancosEMarcaDeFim_NaoSaoDano) {
  const std::string header = SemBrancosNoFim(Header240());
  ASSERT_EQ(header.size(), 163u);
  Ler(Arquivo({header, "   ", Trailer240()}) + "\x1A");
  EXPECT_EQ(b.LayoutRemessa, c240);
  EXPECT_EQ(b.NumeroArquivo, 42);
  EXPECT_EQ(b.DataArquivo, Data(2025, 3, 15));

  Ler(Arquivo({Header400(), std::string(400, ' '), DetalheSimples400("NF-1"), "  ", Trailer400(), " "}) + "\x1A\r\n");
  EXPECT_EQ(b.ListadeBoletos.Count(), 1);

  EXPECT_EQ(ErroAoLer(Arquivo({header.substr(0, 162), Trailer240()})),
            "\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400");
}

// Banks and the tools between them end lines with CR LF, CR or LF; blank
// lines and the line breaks after the trailer are noise.
TEST_F(Retorno, FinsDeLinha) {
  const std::vector<std::string> linhas = {Header400(), DetalheSimples400("NF-0001234"), Trailer400()};
  Ler(Arquivo(linhas, "\r\n"));
  const std::vector<Lido> esperado = Lista(b);
  ASSERT_EQ(esperado.size(), 1u);
  EXPECT_EQ(esperado[0].numeroDocumento, "NF-0001234");

  const struct {
    const char* nome;
    std::string bytes;
  } casos[] = {
      {"CR", Arquivo(linhas, "\r")},
      {"LF", Arquivo(linhas, "\n")},
      {"sem quebra no fim", Arquivo(linhas, "\r\n").substr(0, 3 * 402 - 2)},
      {"linhas vazias no fim", Arquivo(linhas, "\r\n") + "\r\n\r\n\n"},
      {"linhas vazias no meio", Arquivo({linhas[0], "", linhas[1], "", "", linhas[2]}, "\r\n")},
      {"fins misturados", linhas[0] + "\r" + linhas[1] + "\n" + linhas[2] + "\r\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Ler(c.bytes);
    EXPECT_EQ(Lista(b), esperado);
  }
}

// Without a byte-order mark the bytes are Windows-1252; positions count
// characters, so the fields after an accented one stay in place. This is the
// whole título as the base rules read it: they know no occurrence or motive.
TEST_F(Retorno, Windows1252EUtf8ComMarca) {
  const std::string cp1252 = Arquivo({Header400(), DetalheSimples400("CONCEI\xC7\xC3O\x80"), Trailer400()});
  Ler(cp1252);
  const Lido esperado{.nossoNumero = "0000000123",
                      .carteira = "R09",
                      .seuNumero = std::string(25, ' '),
                      .numeroDocumento = "CONCEIÇÃO€",
                      .vencimento = Data(2025, 3, 10),
                      .valorDocumento = D("1500.00"),
                      .motivos = std::vector<std::string>(5, "00"),
                      .descricoesMotivos = std::vector<std::string>(5, ""),
                      .dataOcorrencia = Data(2025, 3, 15),
                      .recebido = D("1475.55"),
                      .pago = D("1475.55"),
                      .bancoCobrador = -1,
                      .agenciaCobradora = "    "};
  EXPECT_EQ(Lista(b), std::vector<Lido>{esperado});

  Ler("\xEF\xBB\xBF" + FromAnsiCodePage(cp1252));
  EXPECT_EQ(Lista(b), std::vector<Lido>{esperado});
}

class RetornoDeArquivo : public Retorno {
 protected:
  RetornoDeArquivo() {
    pasta = fs::temp_directory_path() /
            ("retorno_test_" + std::to_string(std::random_device{}()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(pasta);
  }
  ~RetornoDeArquivo() override {
    std::error_code e;
    fs::remove_all(pasta, e);
  }
  std::string Gravar(const std::string& nome, const std::string& bytes) {
    const fs::path p = pasta / nome;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  fs::path pasta;
};

// The name alone is tried first (a relative one from the working folder),
// then inside the return folder; a folder given with or without its final
// separator makes the same path.
TEST_F(RetornoDeArquivo, ArquivoOuPastaEStreamLeemIgual) {
  const std::string bytes = Arquivo({Header400(), DetalheSimples400("NF-0001234"), Trailer400()});
  Ler(bytes);
  const std::vector<Lido> doStream = Lista(b);
  ASSERT_EQ(doStream.size(), 1u);

  const std::string caminho = Gravar("CBR6430.ret", bytes);
  fs::create_directories(pasta / "outra");
  Gravar("outra/CBR6430.ret", Arquivo({Header400(), Trailer400()}));
  b.NumeroArquivo = 0;
  b.NomeArqRetorno = caminho;
  b.DirArqRetorno = (pasta / "outra").string();
  b.LerRetorno();
  EXPECT_EQ(Lista(b), doStream);
  EXPECT_EQ(b.NumeroArquivo, 42);

  {
    struct TPastaDeTrabalho {
      fs::path antes = fs::current_path();
      ~TPastaDeTrabalho() { fs::current_path(antes); }
    } volta;
    fs::current_path(pasta);
    b.NomeArqRetorno = "CBR6430.ret";
    b.LerRetorno();
    EXPECT_EQ(Lista(b), doStream);
  }

  for (const std::string& pastaRetorno : {pasta.string(), pasta.string() + "/"}) {
    SCOPED_TRACE(pastaRetorno);
    b.ListadeBoletos.Clear();
    b.DirArqRetorno = pastaRetorno;
    b.LerRetorno();
    EXPECT_EQ(Lista(b), doStream);
  }
}

TEST_F(RetornoDeArquivo, ArquivoNaoEncontrado) {
  const std::string esperado = "Arquivo não encontrado:\r\n" + (pasta / "nao-existe.ret").string();
  b.NomeArqRetorno = "nao-existe.ret";
  for (const std::string& pastaRetorno : {pasta.string(), pasta.string() + "/"}) {
    SCOPED_TRACE(pastaRetorno);
    b.DirArqRetorno = pastaRetorno;
    EXPECT_EQ(MensagemDe([&] { b.LerRetorno(); }), esperado);
  }
}

// From a file, the messages name the path that was read.
TEST_F(RetornoDeArquivo, MensagensComCaminho) {
  const std::string vazio = Gravar("vazio.ret", "\r\n\r\n");
  b.NomeArqRetorno = vazio;
  EXPECT_EQ(MensagemDe([&] { b.LerRetorno(); }),
            "O Arquivo de Retorno:\r\n" + vazio + "\r\nestá vazio.\r\n Não há dados para processar");

  const std::string curto = Gravar("curto.ret", Arquivo({Header400().substr(0, 399), Trailer400()}));
  b.NomeArqRetorno = curto;
  EXPECT_EQ(MensagemDe([&] { b.LerRetorno(); }),
            curto + "\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400");

  Gravar("remessa.rem", Arquivo({Registro(400, {{1, "01REMESSA"}}), Trailer400()}));
  b.NomeArqRetorno = "remessa.rem";
  b.DirArqRetorno = pasta.string();
  EXPECT_EQ(MensagemDe([&] { b.LerRetorno(); }),
            (pasta / "remessa.rem").string() + "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400");
}

// The generic readers, called on a bank of their own. The título setters
// still ask the selector's base rules (carteira width 0, nosso número of 10).
class RetornoGenerico : public Retorno {
 protected:
  void Ler400(const std::vector<std::string>& linhas) {
    b.LayoutRemessa = c400;
    banco.LerRetorno400(linhas);
  }
  void Ler240(const std::vector<std::string>& linhas) {
    b.LayoutRemessa = c240;
    banco.LerRetorno240(linhas);
  }
  // Agency, account and digit where a seven-digit account puts them.
  static std::string Detalhe400(const std::string& ocorrencia, const std::string& motivos,
                                const std::string& p295 = " ", const std::string& inscricao = "14") {
    return Registro(400, {{1, "1"}, {2, inscricao}, {4, "07412553000109"}, {21, "0"}, {22, "R09"}, {25, "0"},
                          {26, "1606"}, {30, "6809350"}, {37, "1"}, {38, "PEDIDO-4711"}, {71, "0000000123"},
                          {109, ocorrencia}, {111, "150325"}, {117, "NF-0001234"}, {147, "100325"},
                          {153, Z(13, 150000)}, {166, "237"}, {169, "1606"}, {174, "01"}, {176, Z(13, 123456789)},
                          {189, Z(13, 120)}, {215, Z(13, 15)}, {228, Z(13, 1000)}, {241, Z(13, 2000)},
                          {254, Z(13, 147555)}, {267, Z(13, 525)}, {280, Z(13, 30)}, {295, p295}, {296, "170325"},
                          {319, motivos}, {395, "000002"}});
  }
  static std::string SegmentoT(const std::string& carac, const std::string& motivos) {
    return Registro(240, {{1, "998"}, {4, "0001"}, {8, "3"}, {9, "00001"}, {14, "T"}, {16, "06"}, {18, "01606"},
                          {39, "R"}, {46, "0000000123"}, {58, carac}, {59, "NF-0001234"}, {74, "10032025"},
                          {82, Z(15, 150000)}, {106, "PEDIDO-4711"}, {199, Z(15, 350)}, {214, motivos}});
  }
  static std::string SegmentoU(int64_t juros) {
    return Registro(240, {{1, "998"}, {4, "0001"}, {8, "3"}, {9, "00002"}, {14, "U"}, {16, "06"},
                          {18, Z(15, juros)}, {33, Z(15, 2000)}, {48, Z(15, 1000)}, {63, Z(15, 15)},
                          {78, Z(15, 147555)}, {93, Z(15, 147205)}, {108, Z(15, 120)}, {123, Z(15, 30)},
                          {138, "15032025"}, {146, "17032025"}});
  }

  TBancoDeTeste banco{b.Banco};
};

TEST_F(RetornoGenerico, Detalhe400) {
  b.Cedente.TipoInscricao = pFisica;
  const std::string transacao4 = Registro(400, {{1, "4"}, {2, "EXTRA"}});
  Ler400({Header400("998"), transacao4, Detalhe400("06", "00  000000"), transacao4,
          Registro(400, {{1, "5"}, {2, "IGNORADA"}}), Trailer400()});

  ASSERT_EQ(b.ListadeBoletos.Count(), 1);
  const std::vector<std::string> cincoZeros(5, "00");
  EXPECT_EQ(De(b.ListadeBoletos[0]),
            (Lido{.nossoNumero = "0000000123",
                  .carteira = "R09",
                  .seuNumero = T("PEDIDO-4711", 25),
                  .numeroDocumento = "NF-0001234",
                  .vencimento = Data(2025, 3, 10),
                  .valorDocumento = D("1500.00"),
                  .tipo = toRetornoLiquidado,
                  .motivos = cincoZeros,
                  .descricoesMotivos = std::vector<std::string>(5, "toRetornoLiquidado/00"),
                  .dataOcorrencia = Data(2025, 3, 15),
                  .dataCredito = Data(2025, 3, 17),
                  .tarifa = D("1234567.89"),
                  .recebido = D("1475.55"),
                  .pago = D("1475.55"),
                  .juros = D("5.25"),
                  .desconto = D("20.00"),
                  .abatimento = D("10.00"),
                  .iof = D("0.15"),
                  .outrasDespesas = D("1.20"),
                  .outrosCreditos = D("0.30"),
                  .bancoCobrador = 237,
                  .agenciaCobradora = "1606"}));
  // A type-4 record extends the título read before it; before any título
  // there is nothing to extend.
  EXPECT_EQ(banco.transacoes4, std::vector<std::string>{"PEDIDO-4711|4EXTRA"});
  EXPECT_EQ(b.Cedente.TipoInscricao, pJuridica);
  EXPECT_EQ(b.NumeroArquivo, 42);
  EXPECT_EQ(b.DataArquivo, Data(2025, 3, 15));
  EXPECT_EQ(b.DataCreditoLanc, Data(2025, 3, 17));
}

// What a detail leaves blank, zeros or impossible reads as nothing: no
// date, no amount; a collecting bank that is not a number is -1.
TEST_F(RetornoGenerico, Detalhe400SemDatasNemValores) {
  const std::string detalhe = Registro(400, {{1, "1"}, {2, "11"}, {22, "R09"}, {71, "0000000123"}, {109, "02"},
                                             {111, "000000"}, {147, "310225"}, {166, "X01"}, {296, "000000"},
                                             {319, "00000000  "}});
  Ler400({Header400("998"), detalhe, Trailer400()});
  ASSERT_EQ(b.ListadeBoletos.Count(), 1);
  EXPECT_EQ(De(b.ListadeBoletos[0]), (Lido{.nossoNumero = "0000000123",
                                           .carteira = "R09",
                                           .seuNumero = std::string(25, ' '),
                                           .numeroDocumento = std::string(10, ' '),
                                           .tipo = toRetornoRegistroConfirmado,
                                           .motivos = std::vector<std::string>(5, "00"),
                                           .descricoesMotivos = std::vector<std::string>(
                                               5, "toRetornoRegistroConfirmado/00"),
                                           .bancoCobrador = -1,
                                           .agenciaCobradora = "    "}));
  EXPECT_EQ(b.Cedente.TipoInscricao, pFisica);
}

// The first motive is kept for the occurrences that always explain
// themselves, or when it says something; otherwise it reads "Sem Motivo".
// The other four are always kept. Occurrence 19 answers with one letter.
TEST_F(RetornoGenerico, Motivos400) {
  const struct {
    const char* nome;
    const char* ocorrencia;
    const char* motivos;
    const char* p295;
    std::vector<std::string> lidos, descricoes;
  } casos[] = {
      {"06 sempre registra, brancos leem 00", "06", "00  000000", " ", {"00", "00", "00", "00", "00"},
       std::vector<std::string>(5, "toRetornoLiquidado/00")},
      {"03 sem motivo", "03", "0000000000", " ", {"00", "00", "00", "00", "00"},
       {"Sem Motivo", "toRetornoComandoRecusado/00", "toRetornoComandoRecusado/00", "toRetornoComandoRecusado/00",
        "toRetornoComandoRecusado/00"}},
      {"03 primeiro motivo em branco", "03", "  00000000", " ", {"00", "00", "00", "00", "00"},
       {"Sem Motivo", "toRetornoComandoRecusado/00", "toRetornoComandoRecusado/00", "toRetornoComandoRecusado/00",
        "toRetornoComandoRecusado/00"}},
      {"02 sempre registra", "02", "0000000000", " ", {"00", "00", "00", "00", "00"},
       std::vector<std::string>(5, "toRetornoRegistroConfirmado/00")},
      {"03 com motivo", "03", "1500240000", " ", {"15", "00", "24", "00", "00"},
       {"toRetornoComandoRecusado/15", "toRetornoComandoRecusado/00", "toRetornoComandoRecusado/24",
        "toRetornoComandoRecusado/00", "toRetornoComandoRecusado/00"}},
      {"03 motivo que não é número conta como motivo", "03", "XY00000000", " ", {"XY", "00", "00", "00", "00"},
       {"toRetornoComandoRecusado/XY", "toRetornoComandoRecusado/00", "toRetornoComandoRecusado/00",
        "toRetornoComandoRecusado/00", "toRetornoComandoRecusado/00"}},
      {"ocorrência em branco", "  ", "0000000000", " ", {"00", "00", "00", "00", "00"},
       {"Sem Motivo", "toRetornoOutrasOcorrencias/00", "toRetornoOutrasOcorrencias/00",
        "toRetornoOutrasOcorrencias/00", "toRetornoOutrasOcorrencias/00"}},
      {"19 aceito", "19", "0102030405", "A", {"A"}, {"A - Aceito"}},
      {"19 desprezado", "19", "0102030405", "X", {"X"}, {"D - Desprezado"}},
      {"19 em branco", "19", "0000000000", " ", {" "}, {"D - Desprezado"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Ler400({Header400("998"), Detalhe400(c.ocorrencia, c.motivos, c.p295), Trailer400()});
    ASSERT_EQ(b.ListadeBoletos.Count(), 1);
    const TTitulo& t = b.ListadeBoletos[0];
    EXPECT_EQ(t.MotivoRejeicaoComando, c.lidos);
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, c.descricoes);
  }
}

TEST_F(RetornoGenerico, Detalhe240) {
  b.Cedente.CaracTitulo = tcCaucionada;
  const std::string antes = b.Cedente.Nome;
  Ler240({Header240("998"), Registro(240, {{1, "998"}, {4, "0001"}, {8, "1"}, {9, "T"}}), SegmentoU(99999),
          SegmentoT("2", "03  00A199"), SegmentoU(525), SegmentoT("9", "          "),
          Registro(240, {{1, "998"}, {4, "0001"}, {8, "5"}}), Trailer240("998")});

  const Lido primeiro{.nossoNumero = "0000000123",
                      .carteira = "R",
                      .seuNumero = T("PEDIDO-4711", 25),
                      .numeroDocumento = T("NF-0001234", 15),
                      .vencimento = Data(2025, 3, 10),
                      .valorDocumento = D("1500.00"),
                      .tipo = toRetornoLiquidado,
                      // Blank and "00" say nothing; the base rules have no texts.
                      .motivos = {"03", "A1", "99"},
                      .descricoesMotivos = {"", "", ""},
                      .dataOcorrencia = Data(2025, 3, 15),
                      .dataCredito = Data(2025, 3, 17),
                      .tarifa = D("3.50"),
                      .recebido = D("1475.55"),
                      .juros = D("5.25"),
                      .desconto = D("20.00"),
                      .abatimento = D("10.00"),
                      .iof = D("0.15"),
                      .outrasDespesas = D("1.20"),
                      .outrosCreditos = D("0.30"),
                      .carac = tcVinculada};
  Lido segundo = primeiro;
  segundo.motivos.clear();
  segundo.descricoesMotivos.clear();
  segundo.dataOcorrencia = segundo.dataCredito = TDateTime();
  segundo.recebido = segundo.juros = segundo.desconto = segundo.abatimento = segundo.iof = segundo.outrasDespesas =
      segundo.outrosCreditos = Dinheiro();
  segundo.carac = tcCaucionada;
  EXPECT_EQ(Lista(b), (std::vector<Lido>{primeiro, segundo}));
  EXPECT_EQ(b.NumeroArquivo, 42);
  EXPECT_EQ(b.DataArquivo, Data(2025, 3, 15));
  EXPECT_EQ(b.Cedente.Nome, antes);
}

TEST_F(RetornoGenerico, CaracteristicaQueNaoEhNumero) {
  EXPECT_EQ(MensagemDe([&] { Ler240({Header240("998"), SegmentoT("X", ""), Trailer240("998")}); }),
            "Linha 2, posições 58-58 (CaracTitulo): \"X\" não é um número válido");
}

// The file's number is checked again by the reader itself: a bank that is
// reached through its correspondent number still needs its own here.
TEST_F(RetornoGenerico, BancoDoArquivoDiferente) {
  EXPECT_EQ(MensagemDe([&] { Ler400({Header400("001"), Trailer400()}); }),
            "retorno.retnão é um arquivo de retorno do Banco de Teste");
  EXPECT_EQ(MensagemDe([&] { Ler400({Header400("X98"), Trailer400()}); }),
            "retorno.retnão é um arquivo de retorno do Banco de Teste");
  EXPECT_EQ(MensagemDe([&] { Ler240({Header240("001"), Trailer240()}); }),
            "retorno.retnãoé um arquivo de retorno do Banco de Teste");
}

TEST_F(Retorno, ValidarDadosRetorno) {
  const struct {
    const char* nome;
    const char* agencia;
    const char* conta;
    const char* cnpj;
    bool validaCodCedente;
    bool cedenteDoArquivo;
    std::string mensagem;
  } casos[] = {
      {"nada a comparar", "", "", "", false, false, "(nenhum erro)"},
      {"mesmo CNPJ", "", "", "07412553000109", false, false, "(nenhum erro)"},
      {"outro CNPJ", "", "", "07412553000100", false, false,
       "CNPJ\\CPF: 07412553000100 do arquivo não corresponde aos dados do Cedente!"},
      {"outro CNPJ, cedente do arquivo", "", "", "07412553000100", false, true, "(nenhum erro)"},
      {"conta pelos últimos dígitos", "1606", "6809350", "", false, false, "(nenhum erro)"},
      {"conta com zeros, agência como número", "01606", "0006809350", "", false, false, "(nenhum erro)"},
      {"conta mais larga que a do cedente", "1606", "00006809350", "", false, false,
       "Agencia: 1606 \\ Conta: 00006809350 do arquivo não correspondem aos dados do Cedente!"},
      {"outra conta", "1606", "6809351", "", false, false,
       "Agencia: 1606 \\ Conta: 6809351 do arquivo não correspondem aos dados do Cedente!"},
      {"outra agência", "1607", "6809350", "", false, false,
       "Agencia: 1607 \\ Conta: 6809350 do arquivo não correspondem aos dados do Cedente!"},
      {"agência que não é número", "ABCD", "6809350", "", false, false,
       "Agencia: ABCD \\ Conta: 6809350 do arquivo não correspondem aos dados do Cedente!"},
      {"sem conta a agência não é comparada", "1607", "", "", false, false, "(nenhum erro)"},
      {"outra conta, cedente do arquivo", "1607", "1", "", false, true, "(nenhum erro)"},
      {"código do cedente como número", "1606", "0012345", "", true, false, "(nenhum erro)"},
      {"outro código do cedente", "1606", "12346", "", true, false,
       "Agencia: 1606 \\ Conta: 12346 do arquivo não correspondem aos dados do Cedente!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    b.LeCedenteRetorno = c.cedenteDoArquivo;
    bool resultado = false;
    EXPECT_EQ(MensagemDe([&] {
                resultado = b.Banco.ValidarDadosRetorno(c.agencia, c.conta, c.cnpj, c.validaCodCedente);
              }),
              c.mensagem);
    EXPECT_EQ(resultado, c.mensagem == "(nenhum erro)");
  }
}

// The numeric fields of a return line: blanks are nothing, digits may have
// blanks around them; a letter, a symbol or a blank between digits is
// damage, and so is a line that ends inside the field, or before an amount.
TEST(LinhaRetorno, CamposNumericos) {
  const struct {
    const char* nome;
    std::string linha;
    const char* valor;  // the amount at 3-9, or nullptr when refused
    std::string mensagem;
  } valores[] = {
      {"dígitos", "xx0012345", "123.45", ""},
      {"em branco", "xx       ", "0.00", ""},
      {"brancos em volta", "xx 12345 ", "123.45", ""},
      {"letra", "xx00I2345", nullptr, "Linha 5, posições 3-9 (Valor): \"00I2345\" não é um número válido"},
      {"formatado", "xx1.234,5", nullptr, "Linha 5, posições 3-9 (Valor): \"1.234,5\" não é um número válido"},
      {"sinal", "xx-012345", nullptr, "Linha 5, posições 3-9 (Valor): \"-012345\" não é um número válido"},
      {"branco entre dígitos", "xx001 345", nullptr,
       "Linha 5, posições 3-9 (Valor): \"001 345\" não é um número válido"},
      {"controle", std::string("xx00\t2345"), nullptr,
       "Linha 5, posições 3-9 (Valor): \"00\t2345\" não é um número válido"},
      {"linha termina no campo", "xx0012", nullptr,
       "Linha 5, posições 3-9 (Valor): linha cortada: termina na posição 6, no meio do campo"},
      {"linha termina antes do campo", "xx", nullptr,
       "Linha 5, posições 3-9 (Valor): linha cortada: termina na posição 2, antes do campo"},
  };
  for (const auto& c : valores) {
    SCOPED_TRACE(c.nome);
    const TLinhaRetorno l(c.linha, 5);
    if (c.valor != nullptr) {
      EXPECT_EQ(l.Centavos(3, 9, "Valor"), D(c.valor));
      EXPECT_EQ(l.Numero(3, 9, "Valor") , D(c.valor).Centavos());
    } else {
      EXPECT_EQ(ErroDeLinha([&] { l.Centavos(3, 9, "Valor"); }), c.mensagem);
    }
  }
  // A number or a date past the line's end was blank: its blanks were
  // trimmed. So are the text fields there.
  const TLinhaRetorno curta("xx", 5);
  EXPECT_EQ(curta.Numero(3, 9, "Numero"), 0);
  EXPECT_EQ(curta.Ddmmaa(3, 8, "Data"), TDateTime());
  EXPECT_EQ(curta.Texto(2, 5), "x   ");

  const struct {
    const char* nome;
    std::string linha;
    TDateTime data;
    std::string mensagem;
  } datas[] = {
      {"data", "x150325", Data(2025, 3, 15), ""},
      {"zeros", "x000000", TDateTime(), ""},
      {"em branco", "x      ", TDateTime(), ""},
      {"impossível", "x310225", TDateTime(), ""},
      {"dígitos que não enchem o campo", "x 50325", TDateTime(), ""},
      {"símbolo", "x15/325", TDateTime(), "Linha 5, posições 2-7 (Data): \"15/325\" não é uma data válida"},
      {"linha termina na data", "x1503", TDateTime(),
       "Linha 5, posições 2-7 (Data): linha cortada: termina na posição 5, no meio do campo"},
  };
  for (const auto& c : datas) {
    SCOPED_TRACE(c.nome);
    const TLinhaRetorno l(c.linha, 5);
    if (c.mensagem.empty()) EXPECT_EQ(l.Ddmmaa(2, 7, "Data"), c.data);
    else EXPECT_EQ(ErroDeLinha([&] { l.Ddmmaa(2, 7, "Data"); }), c.mensagem);
  }
  EXPECT_EQ(TLinhaRetorno("x15032025", 5).Ddmmaaaa(2, 9, "Data"), Data(2025, 3, 15));
}

}  // namespace
