#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "boleto.h"
#include "engine/apoio.h"

namespace {

const TDateTime kSex21 = Data(2025, 2, 21);

class Titulo : public testing::Test {
 protected:
  TBoleto b;
};

TEST_F(Titulo, CriacaoPreencheOsPadroes) {
  b.Cedente.CaracTitulo = tcCaucionada;
  const TDateTime antes = Now();
  TTitulo& t = b.CriarTituloNaLista();
  const TDateTime depois = Now();

  EXPECT_EQ(t.LocalPagamento, "Pagar preferencialmente nas agencias do Não definido");
  EXPECT_EQ(t.EspecieDoc, "DM");
  EXPECT_EQ(t.Aceite, atNao);
  EXPECT_LE(antes, t.DataProcessamento);
  EXPECT_LE(t.DataProcessamento, depois);
  EXPECT_EQ(t.TipoImpressao, tipNormal);
  EXPECT_EQ(t.TipoDesconto, tdNaoConcederDesconto);
  EXPECT_EQ(t.TipoDesconto2, tdNaoConcederDesconto);
  EXPECT_EQ(t.TipoDesconto3, tdNaoConcederDesconto);
  EXPECT_EQ(t.CodigoGeracao(), "2");
  EXPECT_EQ(t.CaracTitulo, tcCaucionada);
  EXPECT_EQ(t.CarteiraEnvio, tceCedente);
  EXPECT_EQ(t.CodigoMoraJuros, cjValorDia);
  EXPECT_EQ(t.CodigoMulta, cmValorFixo);
  EXPECT_EQ(t.CodigoNegativacao, cnNenhum);
  EXPECT_EQ(t.CodigoDesconto, cdSemDesconto);
  EXPECT_EQ(t.TipoDiasProtesto(), diCorridos);
  EXPECT_EQ(t.TipoDiasNegativacao(), diCorridos);
  EXPECT_EQ(t.Parcela(), 0);
  EXPECT_EQ(t.TotalParcelas(), 0);
  EXPECT_FALSE(t.MultaValorFixo);
  EXPECT_EQ(t.OcorrenciaOriginal.Tipo, toRemessaRegistrar);
  EXPECT_EQ(t.NossoNumero(), "");
  EXPECT_EQ(t.Carteira(), "");
  EXPECT_EQ(t.CodigoMora(), "");
  EXPECT_EQ(t.ValorDocumento(), Dinheiro());
  EXPECT_EQ(t.Vencimento(), TDateTime());
  EXPECT_EQ(t.DataProtesto(), TDateTime());
  EXPECT_EQ(t.DiasDeProtesto(), 0);
  EXPECT_TRUE(t.Mensagem.empty());
  EXPECT_TRUE(t.Instrucoes.empty());
  EXPECT_EQ(t.Sacado.NomeSacado, "");
  EXPECT_EQ(t.Sacado.Avalista(), "");
  EXPECT_EQ(&t.Boleto(), &b);
  EXPECT_EQ(&t.OcorrenciaOriginal.Titulo(), &t);
}

// Whoever issues the slip decides who sends it.
TEST_F(Titulo, CarteiraEnvioSegueQuemEmite) {
  const struct {
    TResponEmissao respon;
    TCarteiraEnvio envio;
  } casos[] = {
      {tbCliEmite, tceCedente},       {tbBancoEmite, tceBanco},    {tbBancoReemite, tceBanco},
      {tbBancoNaoReemite, tceBanco}, {tbBancoPreEmite, tceBanco},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(NomeDe(c.respon));
    b.Cedente.ResponEmissao = c.respon;
    EXPECT_EQ(b.CriarTituloNaLista().CarteiraEnvio, c.envio);
  }
}

TEST_F(Titulo, ListaGuardaOsTitulosEmOrdem) {
  TTitulo& a = b.CriarTituloNaLista();
  TTitulo& c = b.CriarTituloNaLista();
  EXPECT_EQ(b.ListadeBoletos.Count(), 2);
  EXPECT_EQ(&b.ListadeBoletos.GetObject(0), &a);
  EXPECT_EQ(&b.ListadeBoletos[1], &c);
  EXPECT_EQ(b.ListadeBoletos.IndexOf(&c), 1);
  b.ListadeBoletos.Clear();
  EXPECT_EQ(b.ListadeBoletos.Count(), 0);
}

TEST_F(Titulo, NossoNumeroFicaComDigitosNaLarguraDoBanco) {
  const struct {
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"123", "0000000123"},
      {"12.345-6", "0000123456"},
      {"A1B2C3", "0000000123"},
      {"1234567890", "1234567890"},
      // Letters go before the length is tested.
      {"ABC-1234567890", "1234567890"},
      {"", "0000000000"},
  };
  TTitulo& t = b.CriarTituloNaLista();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    t.SetNossoNumero(c.valor);
    EXPECT_EQ(t.NossoNumero(), c.esperado);
  }
}

TEST_F(Titulo, NossoNumeroLongoDemaisEhRecusado) {
  TTitulo& t = b.CriarTituloNaLista();
  t.SetNossoNumero("42");
  EXPECT_EQ(MensagemDe([&] { t.SetNossoNumero("12345678901"); }), "Tamanho Máximo do Nosso Número é: 10");
  EXPECT_EQ(t.NossoNumero(), "0000000042");

  b.Banco.SetTamanhoMaximoNossoNum(7);
  EXPECT_EQ(MensagemDe([&] { t.SetNossoNumero("12345678"); }), "Tamanho Máximo do Nosso Número é: 7");
  t.SetNossoNumero("1234567");
  EXPECT_EQ(t.NossoNumero(), "1234567");
}

TEST_F(Titulo, CarteiraNumericaTomaALarguraDoBanco) {
  const struct {
    TTipoCobranca banco;
    const char* valor;
    const char* esperado;
  } casos[] = {
      {cobBancoDoBrasil, "9", "09"},
      {cobBancoDoBrasil, " 9 ", "09"},
      {cobBancoDoBrasil, "007", "07"},
      {cobBancoDoBrasil, "17", "17"},
      {cobBancoDoBrasil, "123", "12"},
      {cobBancoDoBrasil, "SR", "SR"},
      {cobBancoDoBrasil, "0", "0"},
      {cobBancoDoBrasil, "-3", "-3"},
      {cobBancoDoBrasil, "", ""},
      // The base rules have carteira width 0.
      {cobNenhum, "9", ""},
      {cobNenhum, "SR", "SR"},
      {cobNenhum, "0", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << NomeDe(c.banco) << " \"" << c.valor << "\"");
    b.Banco.SetTipoCobranca(c.banco);
    TTitulo& t = b.CriarTituloNaLista();
    t.SetCarteira(c.valor);
    EXPECT_EQ(t.Carteira(), c.esperado);
  }
}

TEST_F(Titulo, ValorDocumentoArredondadoPelaABNT) {
  const struct {
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"2.675", "2.68"}, {"2.665", "2.66"}, {"2.6651", "2.67"},
      {"-2.675", "-2.68"}, {"1000", "1000"}, {"0.005", "0"},
  };
  TTitulo& t = b.CriarTituloNaLista();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    t.SetValorDocumento(D(c.valor));
    EXPECT_EQ(t.ValorDocumento(), D(c.esperado));
  }
}

TEST_F(Titulo, CodigoMoraSoAceitaOsCodigosDoBanco) {
  TTitulo& t = b.CriarTituloNaLista();
  for (const char* aceito : {"2", "12", "1"}) {
    SCOPED_TRACE(aceito);
    t.SetCodigoMora(aceito);
    EXPECT_EQ(t.CodigoMora(), aceito);
  }
  const char* kMensagem = "Código de Mora/Juros informado não é permitido para este banco!";
  for (const char* recusado : {"3", "21", "A", ""}) {
    SCOPED_TRACE(testing::Message() << "\"" << recusado << "\"");
    EXPECT_EQ(MensagemDe([&] { t.SetCodigoMora(recusado); }), kMensagem);
    EXPECT_EQ(t.CodigoMora(), "1");
  }
}

TEST_F(Titulo, CodigoGeracao) {
  const char* kMensagem = "Código de Geração Inválido!";
  const struct {
    const char* nome;
    TResponEmissao respon;
    const char* valor;
    const char* mensagem;  // nullptr when accepted
  } casos[] = {
      {"um dígito", tbCliEmite, "7", nullptr},
      {"trecho da lista", tbCliEmite, "789", nullptr},
      {"fora da lista", tbCliEmite, "13", kMensagem},
      {"letra", tbCliEmite, "X", kMensagem},
      {"vazio", tbCliEmite, "", kMensagem},
      {"três caracteres quando o banco emite", tbBancoEmite, "ABC", nullptr},
      {"três caracteres quando o cliente emite", tbCliEmite, "ABC", kMensagem},
      {"dois caracteres quando o banco emite", tbBancoEmite, "AB", kMensagem},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    b.Cedente.ResponEmissao = c.respon;
    TTitulo& t = b.CriarTituloNaLista();
    if (c.mensagem) {
      EXPECT_EQ(MensagemDe([&] { t.SetCodigoGeracao(c.valor); }), c.mensagem);
      EXPECT_EQ(t.CodigoGeracao(), "2");
    } else {
      t.SetCodigoGeracao(c.valor);
      EXPECT_EQ(t.CodigoGeracao(), c.valor);
    }
  }
}

// Protest and credit-bureau listing follow one rule, each on its own pair of
// fields; every scenario runs on both.
struct Prazo {
  const char* nome;
  TDateTime (TTitulo::*data)() const;
  void (TTitulo::*setData)(TDateTime);
  int32_t (TTitulo::*dias)() const;
  void (TTitulo::*setDias)(int32_t);
  void (TTitulo::*setTipo)(TTipoDiasIntrucao);
};
const Prazo kPrazos[] = {
    {"protesto", &TTitulo::DataProtesto, &TTitulo::SetDataProtesto, &TTitulo::DiasDeProtesto,
     &TTitulo::SetDiasDeProtesto, &TTitulo::SetTipoDiasProtesto},
    {"negativação", &TTitulo::DataNegativacao, &TTitulo::SetDataNegativacao, &TTitulo::DiasDeNegativacao,
     &TTitulo::SetDiasDeNegativacao, &TTitulo::SetTipoDiasNegativacao},
};

TEST_F(Titulo, DataEDiasDeProtestoENegativacaoSeRecalculam) {
  using Passos = std::function<void(TTitulo&, const Prazo&)>;
  const struct {
    const char* nome;
    Passos passos;
    TDateTime data;
    int32_t dias;
  } casos[] = {
      {"5 dias úteis depois de uma sexta",
       [](TTitulo& t, const Prazo& p) {
         t.SetVencimento(kSex21);
         (t.*p.setTipo)(diUteis);
         (t.*p.setDias)(5);
       },
       Data(2025, 2, 28), 5},
      {"5 dias corridos depois de uma sexta",
       [](TTitulo& t, const Prazo& p) {
         t.SetVencimento(kSex21);
         (t.*p.setDias)(5);
       },
       Data(2025, 2, 26), 5},
      {"dias antes do vencimento",
       [](TTitulo& t, const Prazo& p) {
         (t.*p.setDias)(5);
         EXPECT_EQ((t.*p.data)(), TDateTime());
         t.SetVencimento(kSex21);
       },
       Data(2025, 2, 26), 5},
      {"data num sábado em dias úteis vai para segunda",
       [](TTitulo& t, const Prazo& p) {
         t.SetVencimento(kSex21);
         (t.*p.setTipo)(diUteis);
         (t.*p.setData)(Data(2025, 3, 1));
       },
       Data(2025, 3, 3), 6},
      {"data num sábado em dias corridos fica",
       [](TTitulo& t, const Prazo& p) {
         t.SetVencimento(kSex21);
         (t.*p.setData)(Data(2025, 3, 1));
       },
       Data(2025, 3, 1), 8},
      {"mudar para dias úteis refaz a data",
       [](TTitulo& t, const Prazo& p) {
         t.SetVencimento(kSex21);
         (t.*p.setDias)(5);
         (t.*p.setTipo)(diUteis);
       },
       Data(2025, 2, 28), 5},
      {"mudar para dias úteis depois de uma data refaz a data pelos dias",
       [](TTitulo& t, const Prazo& p) {
         t.SetVencimento(kSex21);
         (t.*p.setData)(Data(2025, 3, 1));
         (t.*p.setTipo)(diUteis);
       },
       Data(2025, 3, 5), 8},
      {"mudar o vencimento mantém a data e refaz os dias",
       [](TTitulo& t, const Prazo& p) {
         t.SetVencimento(kSex21);
         (t.*p.setDias)(5);
         t.SetVencimento(Data(2025, 2, 24));
       },
       Data(2025, 2, 26), 2},
      {"data antes do vencimento só conta depois",
       [](TTitulo& t, const Prazo& p) {
         (t.*p.setData)(Data(2025, 3, 3));
         EXPECT_EQ((t.*p.dias)(), 0);
         t.SetVencimento(kSex21);
       },
       Data(2025, 3, 3), 10},
      {"zerar os dias apaga a data",
       [](TTitulo& t, const Prazo& p) {
         t.SetVencimento(kSex21);
         (t.*p.setDias)(5);
         (t.*p.setDias)(0);
       },
       TDateTime(), 0},
  };
  for (const auto& p : kPrazos) {
    for (const auto& c : casos) {
      SCOPED_TRACE(testing::Message() << p.nome << ": " << c.nome);
      TTitulo& t = b.CriarTituloNaLista();
      c.passos(t, p);
      EXPECT_EQ((t.*p.data)(), c.data);
      EXPECT_EQ((t.*p.dias)(), c.dias);
    }
  }
}

TEST_F(Titulo, ProtestoENegativacaoSaoIndependentes) {
  TTitulo& t = b.CriarTituloNaLista();
  t.SetVencimento(kSex21);
  t.SetDiasDeProtesto(5);
  t.SetTipoDiasNegativacao(diUteis);
  EXPECT_EQ(t.DataNegativacao(), TDateTime());
  EXPECT_EQ(t.DiasDeNegativacao(), 0);
  EXPECT_EQ(t.TipoDiasProtesto(), diCorridos);
  t.SetDiasDeNegativacao(3);
  EXPECT_EQ(t.DataProtesto(), Data(2025, 2, 26));
  EXPECT_EQ(t.DataNegativacao(), Data(2025, 2, 26));
}

TEST_F(Titulo, ParcelasDoCarne) {
  TTitulo& t = b.CriarTituloNaLista();
  // Without a carnê layout any pair is stored.
  t.SetParcela(5);
  EXPECT_EQ(t.Parcela(), 5);
  TImpressaoFalsa impressao;
  b.SetBoletoImpressao(&impressao);
  t.SetTotalParcelas(1);
  EXPECT_EQ(t.TotalParcelas(), 1);

  impressao.LayOut = lCarne;
  TTitulo& c = b.CriarTituloNaLista();
  c.SetTotalParcelas(3);
  c.SetParcela(3);
  EXPECT_EQ(MensagemDe([&] { c.SetParcela(4); }),
            "Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê");
  EXPECT_EQ(c.Parcela(), 3);
  EXPECT_EQ(MensagemDe([&] { c.SetTotalParcelas(2); }),
            "Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê");
  EXPECT_EQ(c.TotalParcelas(), 3);
  c.SetTotalParcelas(5);
  EXPECT_EQ(c.TotalParcelas(), 5);
}

class Cedente : public testing::Test {
 protected:
  TBoleto b;
};

TEST_F(Cedente, AgenciaEContaNumericasTomamALarguraDoBanco) {
  const struct {
    const char* nome;
    bool conta;
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"agência curta", false, "123", "0123"},
      {"agência com brancos", false, " 45 ", "0045"},
      {"agência zero", false, "0", "0"},
      {"agência com letra", false, "12A", "12A"},
      {"agência longa mantém a esquerda", false, "12345", "1234"},
      {"agência além de 32 bits", false, "99999999999", "99999999999"},
      {"agência negativa", false, "-5", "00-5"},
      {"agência vazia", false, "", ""},
      {"conta curta", true, "12345", "0000012345"},
      {"conta com dígito", true, "12345-6", "12345-6"},
      {"conta zero", true, "0", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    if (c.conta) {
      b.Cedente.SetConta(c.valor);
      EXPECT_EQ(b.Cedente.Conta(), c.esperado);
    } else {
      b.Cedente.SetAgencia(c.valor);
      EXPECT_EQ(b.Cedente.Agencia(), c.esperado);
    }
  }
}

TEST_F(Cedente, CNPJCPFValidadoEFormatado) {
  const struct {
    const char* nome;
    TPessoaCedente tipo;
    const char* valor;
    const char* esperado;
  } casos[] = {
      {"CNPJ formatado", pJuridica, "12.345.678/0001-95", "12.345.678/0001-95"},
      {"CNPJ só dígitos", pJuridica, "11222333000181", "11.222.333/0001-81"},
      {"CNPJ com zero à esquerda a mais", pJuridica, "012345678000195", "12.345.678/0001-95"},
      {"11 dígitos de pessoa jurídica são CPF", pJuridica, "529.982.247-25", "529.982.247-25"},
      {"CPF", pFisica, "12345678909", "123.456.789-09"},
      {"CPF fica com os 11 últimos", pFisica, "0012345678909", "123.456.789-09"},
      {"sem dígitos", pJuridica, "-./", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    b.Cedente.TipoInscricao = c.tipo;
    b.Cedente.SetCNPJCPF(c.valor);
    EXPECT_EQ(b.Cedente.CNPJCPF(), c.esperado);
    // Setting the stored text again changes nothing.
    b.Cedente.SetCNPJCPF(b.Cedente.CNPJCPF());
    EXPECT_EQ(b.Cedente.CNPJCPF(), c.esperado);
  }
}

TEST_F(Cedente, CNPJCPFInvalidoDeixaOValorAnterior) {
  const struct {
    TPessoaCedente tipo;
    const char* valor;
    const char* mensagem;
  } casos[] = {
      {pFisica, "123", "CPF deve ter 11 dígitos. (Apenas números)"},
      {pFisica, "111.111.111-11", "CPF inválido !"},
      {pFisica, "00000000000", "CPF inválido !"},
      {pFisica, "123.456.789-00", "CPF inválido."},
      {pJuridica, "123", "CNPJ deve ter 14 dígitos. (Apenas números)"},
      {pJuridica, "1234567800019", "CNPJ deve ter 14 dígitos. (Apenas números)"},
      {pJuridica, "00.000.000/0000-00", "CNPJ inválido."},
      {pJuridica, "12.345.678/0001-00", "CNPJ inválido."},
      {pJuridica, "11111111111", "CPF inválido !"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor);
    b.Cedente.TipoInscricao = pJuridica;
    b.Cedente.SetCNPJCPF("12345678000195");
    b.Cedente.TipoInscricao = c.tipo;
    EXPECT_EQ(MensagemDe([&] { b.Cedente.SetCNPJCPF(c.valor); }), c.mensagem);
    EXPECT_EQ(b.Cedente.CNPJCPF(), "12.345.678/0001-95");
  }
}

}  // namespace
