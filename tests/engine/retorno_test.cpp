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
#include "campos.h"
#include "engine/apoio.h"
#include "erro.h"
#include "leitura.h"
#include "registro_bancos.h"
#include "retorno240_padrao.h"
#include "retorno_apoio.h"

namespace fs = std::filesystem;

namespace {

using namespace teste_retorno;

// A bank of the tests' own, bank "998": its CNAB 240 files are read by the
// shared reader, its CNAB 400 ones by a small reader of a few fields, so
// that what the engine does around every reader (lines, code page, framing,
// the bank of the file) can be seen. Its tables answer with texts that show
// what they were asked.
struct TDetalheTeste {
  TTitulo& t;
};

const TCampoLido<TDetalheTeste> kDetalheTeste[] = {
    {109, 110, lerInteiro, nullptr, "CodigoOcorrencia"},
    {111, 116, lerDdmmaa, [](TDetalheTeste& d, const TLido& v) { d.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {117, 126, lerTexto, [](TDetalheTeste& d, const TLido& v) { d.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {147, 152, lerDdmmaa, [](TDetalheTeste& d, const TLido& v) { d.t.Vencimento = v.data; }, "Vencimento"},
    {153, 165, lerCentavos, [](TDetalheTeste& d, const TLido& v) { d.t.ValorDocumento = v.valor; }, "ValorDocumento"},
    {254, 266, lerCentavos, [](TDetalheTeste& d, const TLido& v) { d.t.ValorRecebido = v.valor; }, "ValorRecebido"},
};

TDadosBanco DadosDeTeste() {
  TDadosBanco d;
  d.numero = 998;
  d.nome = "Banco de Teste";
  d.tamanhoCarteira = 1;
  return d;
}

class TBancoDeTeste : public TBancoClass {
 public:
  TBancoDeTeste() : TBancoClass(DadosDeTeste()) {}
  void LerRetorno(TLayoutRemessa layout, TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                  TRetornoLido& r) const override {
    if (layout == c240) return LerRetorno240Padrao(*this, {}, linhas, opcoes, r);
    const TLinhaRetorno h(linhas[0], 1);
    if (h.Inteiro(77, 79, -1) != fDados.numero)
      throw EBoleto(opcoes.nomeArquivo + "não é um arquivo de retorno do " + fDados.nome);
    r.dataArquivo = h.Ddmmaa(95, 100, "DataArquivo");
    r.numeroArquivo = static_cast<int32_t>(h.Numero(109, 113, "NumeroArquivo"));
    r.dataCreditoLanc = h.Ddmmaa(380, 385, "DataCredito");
    for (size_t i = 1; i + 1 < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      if (!l.Comeca('1')) continue;
      TTitulo& t = r.Novo(NovoTitulo(r.cedente));
      TDetalheTeste d{t};
      LerCampos<TDetalheTeste>(kDetalheTeste, l, d);
      DefinirOcorrenciaRetorno(c400, t, static_cast<int>(l.Numero(109, 110, "CodigoOcorrencia")));
      l.Campo(71, 80, "NossoNumero", [&] {
        t.NossoNumero = l.Texto(71, 80);
        NormalizarTitulo(r.cedente, t);
      });
    }
  }
  TTipoOcorrencia CodOcorrenciaToTipo(TLayoutRemessa, int codigo) const override {
    switch (codigo) {
      case 2: return toRetornoRegistroConfirmado;
      case 3: return toRetornoComandoRecusado;
      case 6: return toRetornoLiquidado;
      default: return toRetornoOutrasOcorrencias;
    }
  }
  std::string TipoOcorrenciaToCod(TLayoutRemessa layout, TTipoOcorrencia tipo) const override {
    return std::string(NomeDe(layout)) + ":" + std::to_string(static_cast<int>(tipo));
  }
  std::string TipoOcorrenciaToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo) const override {
    return std::string(NomeDe(layout)) + " " + std::string(NomeDe(tipo));
  }
  std::string CodMotivoRejeicaoToDescricao(TLayoutRemessa, TTipoOcorrencia tipo, int motivo) const override {
    return std::string(NomeDe(tipo)) + "/" + std::to_string(motivo);
  }
};

class Retorno : public testing::Test {
 protected:
  Retorno() {
    TCedente c;
    c.Agencia = "1606";
    c.AgenciaDigito = "3";
    c.Conta = "6809350";
    c.ContaDigito = "1";
    c.Convenio = "1234567";
    c.CNPJCPF = "07412553000109";
    c.CodigoCedente = "12345";
    cedente = banco.NormalizarCedente(c);
  }

  // A stream has no name: the messages that name the file start with the
  // bare line break.
  TRetornoLido Ler(const std::string& bytes, bool cedenteDoArquivo = false) const {
    TOpcoesLeitura opcoes;
    opcoes.leCedenteRetorno = cedenteDoArquivo;
    return LerRetorno(banco, cedente, bytes, opcoes);
  }
  std::string ErroAoLer(const std::string& bytes, bool cedenteDoArquivo = false) const {
    return MensagemDe([&] { Ler(bytes, cedenteDoArquivo); });
  }

  static std::string Header400(const std::string& banco = "998") {
    return Registro(400, {{1, "02RETORNO01COBRANCA"}, {27, Z(20, 12345)}, {47, "EMPRESA TESTE LTDA"},
                          {77, banco}, {80, "BANCO TESTE"}, {95, "150325"}, {109, "00042"}, {380, "170325"},
                          {395, "000001"}});
  }
  static std::string Trailer400() { return Registro(400, {{1, "9201"}, {395, "000009"}}); }
  static std::string Header240(const std::string& banco = "998", const std::string& cnpj = "07412553000109") {
    return Registro(240, {{1, banco}, {4, "0000"}, {8, "0"}, {18, "2"}, {19, cnpj}, {33, "CONVENIO-XYZ"},
                          {53, "01606"}, {58, "3"}, {59, "000006809350"}, {71, "1"}, {73, "EMPRESA TESTE LTDA"},
                          {143, "2"}, {144, "15032025"}, {152, "101500"}, {158, "000042"}});
  }
  static std::string Trailer240(const std::string& banco = "998") {
    return Registro(240, {{1, banco}, {4, "9999"}, {8, "9"}});
  }
  static std::string DetalheSimples400(const std::string& numeroDocumento) {
    return Registro(400, {{1, "1"}, {22, "R09"}, {71, "0000000123"}, {109, "06"}, {111, "150325"},
                          {117, numeroDocumento}, {147, "100325"}, {153, Z(13, 150000)}, {254, Z(13, 147555)},
                          {395, "000002"}});
  }

  const TBancoDeTeste banco;
  TCedente cedente;
};

TEST(RetornoDoBoleto, SemNomeDeArquivo) {
  const TBoleto b;
  EXPECT_EQ(MensagemDe([&] { b.LerRetorno(); }), "NomeArqRetorno deve ser informado.");
}

// Every refusal of the file as a whole.
TEST_F(Retorno, ArquivoRecusado) {
  std::string remessa240 = Header240();
  remessa240[142] = '1';
  const struct {
    const char* nome;
    std::string bytes;
    std::string mensagem;
  } casos[] = {
      {"vazio", "", "O Arquivo de Retorno:\r\n\r\nestá vazio.\r\n Não há dados para processar"},
      {"só quebras de linha", "\r\n\r\n\n\r",
       "O Arquivo de Retorno:\r\n\r\nestá vazio.\r\n Não há dados para processar"},
      {"primeira linha de 399", Arquivo({Header400().substr(0, 399), Trailer400()}),
       "\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"},
      {"primeira linha de 401", Arquivo({Header400() + " ", Trailer400()}),
       "\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"},
      {"remessa CNAB 240", Arquivo({remessa240, Trailer240()}),
       "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240"},
      {"remessa CNAB 400", Arquivo({Registro(400, {{1, "01REMESSA01COBRANCA"}, {77, "998"}}), Trailer400()}),
       "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400"},
      {"400 de outro banco", Arquivo({Header400("341"), Trailer400()}),
       "Arquivo de retorno de banco diferente do Cedente"},
      {"240 de outro banco", Arquivo({Header240("341"), Trailer240("341")}),
       "Arquivo de retorno de banco diferente do Cedente"},
      {"CNPJ de outro cedente", Arquivo({Header240("998", "11222333000181"), Trailer240()}),
       "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(ErroAoLer(c.bytes), c.mensagem);
  }
}

// Only a beneficiary taken from the file lets a file of another bank
// through: it is read with the rules of the bank whose number it carries,
// which must be one of the banks registered.
TEST_F(Retorno, OutroBancoComCedenteDoArquivo) {
  EXPECT_EQ(ErroAoLer(Arquivo({Header400("999"), Trailer400()}), true),
            "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999");
  const TRetornoLido lido =
      Ler(Arquivo({Registro(400, {{1, "02RETORNO01COBRANCA"}, {47, "OUTRA EMPRESA"}, {77, "001"},
                                  {95, "150325"}, {101, "0000043"}, {395, "000001"}}),
                   Trailer400()}),
          true);
  EXPECT_EQ(lido.banco, &RegrasDoTipo(cobBancoDoBrasil));
  EXPECT_EQ(lido.numeroArquivo, 43);
  EXPECT_EQ(lido.cedente.Nome, "OUTRA EMPRESA");
}

TEST_F(Retorno, SoHeaderETrailer) {
  TRetornoLido lido = Ler(Arquivo({Header400(), Trailer400()}));
  EXPECT_TRUE(lido.titulos.empty());
  EXPECT_EQ(lido.layout, c400);
  EXPECT_EQ(lido.banco, &banco);
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
  EXPECT_EQ(lido.dataCreditoLanc, Data(2025, 3, 17));

  lido = Ler(Arquivo({Header240(), Trailer240()}));
  EXPECT_TRUE(lido.titulos.empty());
  EXPECT_EQ(lido.layout, c240);
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
}

// A file that lost its end, or a line of it, is refused by the line and the
// positions, whatever the bank: the last line must be the trailer, a
// CNAB 400 record has its 400 positions, a CNAB 240 one reaches its record
// type (and a detail its movement code).
TEST_F(Retorno, ArquivoIncompletoOuLinhaCortada) {
  const std::string detalhe240 = Registro(240, {{1, "998"}, {4, "0001"}, {8, "3"}, {9, "00001"}, {14, "T"}});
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
      {"240 terminado no trailer do lote", {Header240(), Registro(240, {{1, "998"}, {4, "0001"}, {8, "5"}})},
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
    EXPECT_EQ(ErroDeLinha([&] { Ler(Arquivo(c.linhas)); }), c.mensagem);
  }
}

// A reader that stops on a damaged field names the line, the positions and
// the field; the títulos read before it go with the file.
TEST_F(Retorno, LeituraRecusadaNoMeio) {
  const std::string danificado = Trocar(DetalheSimples400("NF-2"), {{260, "x"}});
  EXPECT_EQ(ErroDeLinha([&] { Ler(Arquivo({Header400(), DetalheSimples400("NF-1"), danificado, Trailer400()})); }),
            "Linha 3, posições 254-266 (ValorRecebido): \"000000x147555\" não é um número válido");
}

// What a file picks up on its way and is no damage: a CNAB 240 header
// without its trailing blanks (it still reaches the file's number at
// 158-163), lines of blanks, an end-of-file mark after the trailer.
TEST_F(Retorno, BrancosEMarcaDeFim_NaoSaoDano) {
  const std::string header = SemBrancosNoFim(Header240());
  ASSERT_EQ(header.size(), 163u);
  const TRetornoLido lido = Ler(Arquivo({header, "   ", Trailer240()}) + "\x1A");
  EXPECT_EQ(lido.layout, c240);
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));

  EXPECT_EQ(Ler(Arquivo({Header400(), std::string(400, ' '), DetalheSimples400("NF-1"), "  ", Trailer400(), " "}) +
                "\x1A\r\n")
                .titulos.size(),
            1u);

  EXPECT_EQ(ErroAoLer(Arquivo({header.substr(0, 162), Trailer240()})),
            "\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400");
}

// Banks and the tools between them end lines with CR LF, CR or LF; blank
// lines and the line breaks after the trailer are noise.
TEST_F(Retorno, FinsDeLinha) {
  const std::vector<std::string> linhas = {Header400(), DetalheSimples400("NF-0001234"), Trailer400()};
  const std::vector<Lido> esperado = Lista(Ler(Arquivo(linhas, "\r\n")));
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
    EXPECT_EQ(Lista(Ler(c.bytes)), esperado);
  }
}

// Without a byte-order mark the bytes are Windows-1252; positions count
// characters, so the fields after an accented one stay in place. This is the
// whole título as the test bank reads it, its occurrence described by the
// tables of the file's layout.
TEST_F(Retorno, Windows1252EUtf8ComMarca) {
  const std::string cp1252 = Arquivo({Header400(), DetalheSimples400("CONCEI\xC7\xC3O\x80"), Trailer400()});
  const Lido esperado{.nossoNumero = "0000000123",
                      .numeroDocumento = "CONCEIÇÃO€",
                      .vencimento = Data(2025, 3, 10),
                      .valorDocumento = D("1500.00"),
                      .tipo = toRetornoLiquidado,
                      .codigoBanco = "c400:" + std::to_string(static_cast<int>(toRetornoLiquidado)),
                      .descricao = "c400 toRetornoLiquidado",
                      .dataOcorrencia = Data(2025, 3, 15),
                      .recebido = D("1475.55")};
  EXPECT_EQ(Lista(Ler(cp1252)), std::vector<Lido>{esperado});
  EXPECT_EQ(Lista(Ler("\xEF\xBB\xBF" + FromAnsiCodePage(cp1252))), std::vector<Lido>{esperado});
}

// The file of the program: the name alone is tried first (a relative one
// from the working folder), then inside the return folder; a folder given
// with or without its final separator makes the same path. Banco do Brasil's
// files stand for any bank's here.
class RetornoDeArquivo : public testing::Test {
 protected:
  RetornoDeArquivo() {
    pasta = fs::temp_directory_path() /
            ("retorno_test_" + std::to_string(std::random_device{}()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(pasta);
    b.TipoCobranca = cobBancoDoBrasil;
    TCedente c;
    c.Agencia = "1606";
    c.Conta = "6809350";
    b.Cedente = b.Banco().NormalizarCedente(c);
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
  // A file with no título, told apart by its number.
  static std::string ArquivoDeNumero(int numero) {
    return Arquivo({Registro(400, {{1, "02RETORNO01COBRANCA"}, {27, "1606"}, {32, "06809350"}, {77, "001"},
                                   {95, "150325"}, {101, Z(7, numero)}, {395, "000001"}}),
                    Registro(400, {{1, "9201001"}, {395, "000002"}})});
  }
  fs::path pasta;
  TBoleto b;
};

TEST_F(RetornoDeArquivo, ArquivoOuPasta) {
  const std::string caminho = Gravar("CBR6430.ret", ArquivoDeNumero(42));
  fs::create_directories(pasta / "outra");
  Gravar("outra/CBR6430.ret", ArquivoDeNumero(43));
  b.NomeArqRetorno = caminho;
  b.DirArqRetorno = (pasta / "outra").string();
  EXPECT_EQ(b.LerRetorno().numeroArquivo, 42);

  {
    struct TPastaDeTrabalho {
      fs::path antes = fs::current_path();
      ~TPastaDeTrabalho() { fs::current_path(antes); }
    } volta;
    fs::current_path(pasta);
    b.NomeArqRetorno = "CBR6430.ret";
    EXPECT_EQ(b.LerRetorno().numeroArquivo, 42);
  }

  b.NomeArqRetorno = "CBR6430.ret";
  for (const std::string& pastaRetorno : {(pasta / "outra").string(), (pasta / "outra").string() + "/"}) {
    SCOPED_TRACE(pastaRetorno);
    b.DirArqRetorno = pastaRetorno;
    EXPECT_EQ(b.LerRetorno().numeroArquivo, 43);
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

// From a file, the messages name it as the program gave it.
TEST_F(RetornoDeArquivo, MensagensComONome) {
  const std::string vazio = Gravar("vazio.ret", "\r\n\r\n");
  b.NomeArqRetorno = vazio;
  EXPECT_EQ(MensagemDe([&] { b.LerRetorno(); }),
            "O Arquivo de Retorno:\r\n" + vazio + "\r\nestá vazio.\r\n Não há dados para processar");

  const std::string curto = Gravar("curto.ret", Arquivo({std::string(399, 'X'), "9"}));
  b.NomeArqRetorno = curto;
  EXPECT_EQ(MensagemDe([&] { b.LerRetorno(); }),
            curto + "\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400");

  Gravar("remessa.rem", Arquivo({Registro(400, {{1, "01REMESSA"}}), Registro(400, {{1, "9"}})}));
  b.NomeArqRetorno = "remessa.rem";
  b.DirArqRetorno = pasta.string();
  EXPECT_EQ(MensagemDe([&] { b.LerRetorno(); }), "remessa.rem\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400");
}

// The shared CNAB 240 reader, on the test bank: its carteira and nosso
// número where the bank says, the occurrence by the tables of CNAB 240.
class Retorno240Padrao : public Retorno {
 protected:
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
};

TEST_F(Retorno240Padrao, Detalhe) {
  cedente.CaracTitulo = tcCaucionada;
  const TRetornoLido lido =
      Ler(Arquivo({Header240(), Registro(240, {{1, "998"}, {4, "0001"}, {8, "1"}, {9, "T"}}), SegmentoU(99999),
                   SegmentoT("2", "03  00A199"), SegmentoU(525), SegmentoT("9", "          "),
                   Registro(240, {{1, "998"}, {4, "0001"}, {8, "5"}}), Trailer240()}));

  const Lido primeiro{.nossoNumero = "0000000123",
                      .carteira = "R",
                      .seuNumero = T("PEDIDO-4711", 25),
                      .numeroDocumento = T("NF-0001234", 15),
                      .vencimento = Data(2025, 3, 10),
                      .valorDocumento = D("1500.00"),
                      .tipo = toRetornoLiquidado,
                      .codigoBanco = "c240:" + std::to_string(static_cast<int>(toRetornoLiquidado)),
                      .descricao = "c240 toRetornoLiquidado",
                      // Blank and "00" say nothing; a motive that is no
                      // number is asked as 0.
                      .motivos = {"03", "A1", "99"},
                      .descricoesMotivos = {"toRetornoLiquidado/3", "toRetornoLiquidado/0", "toRetornoLiquidado/99"},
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
  EXPECT_EQ(Lista(lido), (std::vector<Lido>{primeiro, segundo}));
  EXPECT_EQ(lido.numeroArquivo, 42);
  EXPECT_EQ(lido.dataArquivo, Data(2025, 3, 15));
}

// A caller that takes títulos one by one gets the títulos the list would
// hold, in order, each whole (a CNAB 240 título with its segment U), and
// each as soon as the next begins: when a later record refuses the file,
// the títulos before it have already gone out (and are to be discarded).
TEST_F(Retorno240Padrao, TitulosEntreguesUmAUm) {
  const auto entregar = [&](const std::string& bytes, std::vector<Lido>& entregues) {
    TOpcoesLeitura opcoes;
    opcoes.aoLerTitulo = [&](TTitulo&& t) { entregues.push_back(De(t)); };
    return LerRetorno(banco, cedente, bytes, opcoes);
  };
  const struct {
    const char* nome;
    std::string bytes;
    size_t titulos;
  } casos[] = {
      {"CNAB 400",
       Arquivo({Header400(), DetalheSimples400("NF-1"), DetalheSimples400("NF-2"), DetalheSimples400("NF-3"),
                Trailer400()}),
       3},
      {"CNAB 240", Arquivo({Header240(), SegmentoT("2", "03"), SegmentoU(525), SegmentoT("1", "  "), SegmentoU(99),
                            Trailer240()}),
       2},
      {"sem títulos", Arquivo({Header400(), Trailer400()}), 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    std::vector<Lido> entregues;
    const TRetornoLido lido = entregar(c.bytes, entregues);
    EXPECT_TRUE(lido.titulos.empty());
    EXPECT_EQ(lido.numeroArquivo, 42);
    EXPECT_EQ(entregues.size(), c.titulos);
    EXPECT_EQ(entregues, Lista(Ler(c.bytes)));
  }

  std::vector<Lido> entregues;
  const std::string danificado = Trocar(DetalheSimples400("NF-3"), {{260, "x"}});
  EXPECT_EQ(ErroDeLinha([&] {
              entregar(Arquivo({Header400(), DetalheSimples400("NF-1"), DetalheSimples400("NF-2"), danificado,
                                DetalheSimples400("NF-4"), Trailer400()}),
                       entregues);
            }),
            "Linha 4, posições 254-266 (ValorRecebido): \"000000x147555\" não é um número válido");
  std::vector<std::string> documentos;
  for (const Lido& l : entregues) documentos.push_back(l.numeroDocumento);
  EXPECT_EQ(documentos, (std::vector<std::string>{T("NF-1", 10), T("NF-2", 10)}));
}

TEST_F(Retorno240Padrao, CaracteristicaQueNaoEhNumero) {
  EXPECT_EQ(MensagemDe([&] { Ler(Arquivo({Header240(), SegmentoT("X", ""), Trailer240()})); }),
            "Linha 2, posições 58-58 (CaracTitulo): \"X\" não é um número válido");
}

// The file's number is checked again by the reader itself: a bank that is
// reached through its correspondent number still needs its own here.
TEST_F(Retorno240Padrao, BancoDoArquivoDiferente) {
  TOpcoesLeitura opcoes;
  opcoes.nomeArquivo = "retorno.ret";
  TRetornoLido r;
  EXPECT_EQ(MensagemDe([&] { banco.LerRetorno(c240, Vistas({Header240("001"), Trailer240()}), opcoes, r); }),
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
    TOpcoesLeitura opcoes;
    opcoes.leCedenteRetorno = c.cedenteDoArquivo;
    EXPECT_EQ(MensagemDe([&] {
                banco.ValidarDadosRetorno(opcoes, cedente, c.agencia, c.conta, c.cnpj, c.validaCodCedente);
              }),
              c.mensagem);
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
