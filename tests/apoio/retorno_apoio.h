#pragma once
// What the return-reading tests share: fixture lines written field by field,
// and the whole of what a reader fills on a título, compared at once.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "boleto.h"
#include "leitura.h"

namespace teste_retorno {

// A fixture line is written as the bank manual prints it: each field at its
// first position, everything else blank.
struct Campo {
  int pos;
  std::string texto;
};

inline std::string Registro(size_t tamanho, std::initializer_list<Campo> campos) {
  std::string r(tamanho, ' ');
  for (const auto& c : campos) {
    const size_t ini = static_cast<size_t>(c.pos - 1);
    if (c.pos < 1 || ini + c.texto.size() > tamanho)
      throw std::logic_error("campo fora do registro na posição " + std::to_string(c.pos));
    for (size_t i = 0; i < c.texto.size(); ++i) {
      if (r[ini + i] != ' ') throw std::logic_error("campos sobrepostos na posição " + std::to_string(c.pos + i));
      r[ini + i] = c.texto[i];
    }
  }
  return r;
}

// The same record with some fields replaced.
inline std::string Trocar(std::string linha, const std::vector<Campo>& campos) {
  for (const auto& c : campos) linha.replace(static_cast<size_t>(c.pos - 1), c.texto.size(), c.texto);
  return linha;
}

inline std::string Z(size_t largura, int64_t n) {
  std::string s = std::to_string(n);
  return std::string(largura - s.size(), '0') + s;
}

inline std::string T(const std::string& texto, size_t largura) { return texto + std::string(largura - texto.size(), ' '); }

// Lines as a bank's reader takes them: views over the caller's strings,
// valid while they are.
inline std::vector<std::string_view> Vistas(const std::vector<std::string>& linhas) {
  return {linhas.begin(), linhas.end()};
}

inline std::string Arquivo(const std::vector<std::string>& linhas, const std::string& fim = "\r\n") {
  std::string r;
  for (const auto& l : linhas) r += l + fim;
  return r;
}

// Everything a return reader may fill on a título; what a reader leaves
// alone must stay at the creation default.
struct Lido {
  std::string nossoNumero, carteira, seuNumero, numeroDocumento;
  TDateTime vencimento;
  Dinheiro valorDocumento;
  TTipoOcorrencia tipo = toRemessaRegistrar;
  std::string codigoBanco, descricao;
  std::vector<std::string> motivos, descricoesMotivos;
  std::string codigoLiquidacao, descricaoLiquidacao;
  TDateTime dataOcorrencia, dataCredito;
  Dinheiro tarifa, recebido, pago, juros, desconto, abatimento, iof, outrasDespesas, outrosCreditos;
  TCaracTitulo carac = tcSimples;
  int32_t bancoCobrador = 0;
  std::string agenciaCobradora;
  std::string pixUrl, pixTxId, emv;
  bool operator==(const Lido&) const = default;
};

inline Lido De(const TTitulo& t) {
  return {t.NossoNumero, t.Carteira, t.SeuNumero, t.NumeroDocumento, t.Vencimento, t.ValorDocumento,
          t.OcorrenciaOriginal.Tipo, t.OcorrenciaOriginal.CodigoBanco, std::string(t.OcorrenciaOriginal.Descricao),
          t.Motivos->MotivoRejeicaoComando,
          {t.Motivos->DescricaoMotivoRejeicaoComando.begin(), t.Motivos->DescricaoMotivoRejeicaoComando.end()},
          *t.CodigoLiquidacao, *t.CodigoLiquidacaoDescricao, t.DataOcorrencia, t.DataCredito, t.ValorDespesaCobranca, t.ValorRecebido,
          t.ValorPago, t.ValorMoraJuros, t.ValorDesconto, t.ValorAbatimento, t.ValorIOF, t.ValorOutrasDespesas,
          t.ValorOutrosCreditos, t.CaracTitulo, t.Liquidacao->Banco, t.Liquidacao->Agencia,
          t.QrCode->url, t.QrCode->txId, t.QrCode->emv};
}

inline std::vector<Lido> Lista(const TRetornoLido& lido) {
  std::vector<Lido> r;
  for (const auto& t : lido.titulos) r.push_back(De(t));
  return r;
}

// Reads a return file's bytes with the engine's bank and beneficiary.
inline TRetornoLido Ler(const TBoleto& b, const std::string& bytes) {
  std::istringstream in(bytes);
  return b.LerRetorno(&in);
}

inline void PrintTo(const Lido& l, std::ostream* os) {
  auto v = [](const auto& x) { return testing::PrintToString(x); };
  *os << "\n  nossoNumero=" << v(l.nossoNumero) << " carteira=" << v(l.carteira) << " seuNumero=" << v(l.seuNumero)
      << " numeroDocumento=" << v(l.numeroDocumento) << "\n  vencimento=" << v(l.vencimento)
      << " valorDocumento=" << v(l.valorDocumento) << " tipo=" << NomeDe(l.tipo) << " codigoBanco=" << v(l.codigoBanco)
      << " descricao=" << v(l.descricao) << "\n  motivos=" << v(l.motivos) << " descricoes=" << v(l.descricoesMotivos)
      << "\n  codigoLiquidacao=" << v(l.codigoLiquidacao) << " descricaoLiquidacao=" << v(l.descricaoLiquidacao)
      << " dataOcorrencia=" << v(l.dataOcorrencia) << " dataCredito=" << v(l.dataCredito)
      << "\n  tarifa=" << v(l.tarifa) << " recebido=" << v(l.recebido) << " pago=" << v(l.pago)
      << " juros=" << v(l.juros) << " desconto=" << v(l.desconto) << " abatimento=" << v(l.abatimento)
      << " iof=" << v(l.iof) << " outrasDespesas=" << v(l.outrasDespesas) << " outrosCreditos=" << v(l.outrosCreditos)
      << "\n  carac=" << NomeDe(l.carac) << " bancoCobrador=" << l.bancoCobrador
      << " agenciaCobradora=" << v(l.agenciaCobradora);
  if (!l.pixUrl.empty() || !l.pixTxId.empty() || !l.emv.empty())
    *os << "\n  pixUrl=" << v(l.pixUrl) << " pixTxId=" << v(l.pixTxId) << " emv=" << v(l.emv);
}

// A reading error must say where it happened; anything else escapes the
// test as an unexpected exception.
inline std::string ErroDeLinha(const std::function<void()>& acao) {
  try {
    acao();
  } catch (const EErroRetorno& e) {
    return e.what();
  }
  return "(nenhum erro)";
}

// A field of a valid return file that the damage cases spoil.
struct CampoDoArquivo {
  int linha, de, ate;  // 1-based line of the file, and positions
  const char* nome;    // as the reader's messages name it
};

// A valid return file of one bank and layout, a título of it paid, and the
// fields of that título (and of the header) that the damage cases spoil.
struct RetornoValido {
  std::vector<std::string> linhas;
  size_t titulo;  // index of the paid título in the list read
  CampoDoArquivo valor;  // an amount of the título, not zero
  Dinheiro Lido::*valorLido;
  CampoDoArquivo data;  // a date of the título
  TDateTime Lido::*dataLida;
  CampoDoArquivo numeroArquivo;  // the file's number, in the header
};

inline std::string SemBrancosNoFim(std::string linha) {
  while (!linha.empty() && linha.back() == ' ') linha.pop_back();
  return linha;
}

inline std::string Mensagem(int linha, int de, int ate, const std::string& campo, const std::string& texto) {
  return "Linha " + std::to_string(linha) + ", posições " + std::to_string(de) + "-" + std::to_string(ate) + " (" +
         campo + "): " + texto;
}

// The damages a return file meets on its way (cut short, cut inside a line,
// a letter typed over a digit) are each refused with the line and the
// positions, and leave nothing read: no título, the beneficiary and the
// file's number and date as they were. The same file whose lines lost their
// trailing blanks reads whole, and a blank amount or date reads as zero or
// no date. `b` is set up with the beneficiary of the file; a refused file
// leaves it as it was.
inline void ConferirArquivosDanificados(TBoleto& b, const RetornoValido& r) {
  const std::vector<std::string>& linhas = r.linhas;
  const TRetornoLido valido = Ler(b, Arquivo(linhas));
  const std::vector<Lido> esperado = Lista(valido);
  ASSERT_GT(esperado.size(), r.titulo);
  ASSERT_NE(esperado[r.titulo].*r.valorLido, Dinheiro());
  ASSERT_NE(esperado[r.titulo].*r.dataLida, TDateTime());

  {
    SCOPED_TRACE("sem os brancos do fim das linhas");
    std::vector<std::string> aparadas;
    for (const auto& l : linhas) aparadas.push_back(SemBrancosNoFim(l));
    const TRetornoLido lido = Ler(b, Arquivo(aparadas));
    EXPECT_EQ(Lista(lido), esperado);
    EXPECT_EQ(lido.numeroArquivo, valido.numeroArquivo);
    EXPECT_EQ(lido.dataArquivo, valido.dataArquivo);
  }
  auto emBranco = [&](const CampoDoArquivo& c) {
    std::vector<std::string> l = linhas;
    l[static_cast<size_t>(c.linha - 1)].replace(static_cast<size_t>(c.de - 1), static_cast<size_t>(c.ate - c.de + 1),
                                                static_cast<size_t>(c.ate - c.de + 1), ' ');
    return Arquivo(l);
  };
  {
    SCOPED_TRACE("valor em branco");
    std::vector<Lido> semValor = esperado;
    semValor[r.titulo].*r.valorLido = Dinheiro();
    EXPECT_EQ(Lista(Ler(b, emBranco(r.valor))), semValor);
  }
  {
    SCOPED_TRACE("data em branco");
    std::vector<Lido> semData = esperado;
    semData[r.titulo].*r.dataLida = TDateTime();
    EXPECT_EQ(Lista(Ler(b, emBranco(r.data))), semData);
  }

  const int n = static_cast<int>(linhas.size());
  const bool cnab400 = linhas.front().size() == 400;
  const int posTipo = cnab400 ? 1 : 8;
  const CampoDoArquivo& v = r.valor;
  const std::string& linhaDoValor = linhas[static_cast<size_t>(v.linha - 1)];
  auto semTrailer = [&](int linha) {
    return Mensagem(linha, posTipo, posTipo, "TipoRegistro",
                    "a última linha não é o trailer do arquivo (registro tipo 9): arquivo incompleto ou sem trailer");
  };
  auto cortada = [&](int termina) {
    if (cnab400)
      return Mensagem(v.linha, termina + 1, 400, "Registro",
                      "linha cortada: tem " + std::to_string(termina) + " das 400 posições do registro");
    return Mensagem(v.linha, v.de, v.ate, v.nome,
                    "linha cortada: termina na posição " + std::to_string(termina) +
                        (termina >= v.de ? ", no meio do campo" : ", antes do campo"));
  };
  auto trocar = [&](const CampoDoArquivo& c, int pos, char ch) {
    std::vector<std::string> l = linhas;
    l[static_cast<size_t>(c.linha - 1)][static_cast<size_t>(pos - 1)] = ch;
    return l;
  };
  auto ilegivel = [&](const CampoDoArquivo& c, const std::vector<std::string>& l, const char* oQue) {
    const std::string campo = l[static_cast<size_t>(c.linha - 1)].substr(static_cast<size_t>(c.de - 1),
                                                                         static_cast<size_t>(c.ate - c.de + 1));
    return Mensagem(c.linha, c.de, c.ate, c.nome, "\"" + campo + "\" não é " + oQue);
  };
  auto ate = [&](int linha) { return std::vector<std::string>(linhas.begin(), linhas.begin() + linha); };
  auto comLinha = [&](const std::string& nova) {
    std::vector<std::string> l = linhas;
    l[static_cast<size_t>(v.linha - 1)] = nova;
    return l;
  };
  const auto letraNoValor = trocar(v, v.ate - 2, 'O');
  const auto simboloNaData = trocar(r.data, r.data.de + 2, '/');
  const auto letraNoNumero = trocar(r.numeroArquivo, r.numeroArquivo.ate, 'I');
  const struct {
    const char* nome;
    std::string bytes;
    std::string mensagem;
  } casos[] = {
      {"sem o trailer", Arquivo(ate(n - 1)), semTrailer(n - 1)},
      {"cortado numa quebra de linha", Arquivo(ate(v.linha)), semTrailer(v.linha)},
      {"cortado no meio de uma linha", Arquivo(ate(v.linha - 1)) + linhaDoValor.substr(0, static_cast<size_t>(v.de)),
       semTrailer(v.linha)},
      {"linha cortada no meio de um valor", Arquivo(comLinha(linhaDoValor.substr(0, static_cast<size_t>(v.de + 1)))),
       cortada(v.de + 1)},
      {"linha cortada antes de um valor", Arquivo(comLinha(linhaDoValor.substr(0, static_cast<size_t>(v.de - 1)))),
       cortada(v.de - 1)},
      {"letra num valor", Arquivo(letraNoValor), ilegivel(v, letraNoValor, "um número válido")},
      {"símbolo numa data", Arquivo(simboloNaData), ilegivel(r.data, simboloNaData, "uma data válida")},
      {"letra no número do arquivo", Arquivo(letraNoNumero),
       ilegivel(r.numeroArquivo, letraNoNumero, "um número válido")},
  };
  const std::string nomeAntes = b.Cedente.Nome;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(ErroDeLinha([&] { Ler(b, c.bytes); }), c.mensagem);
    EXPECT_EQ(b.Cedente.Nome, nomeAntes);
  }
}

}  // namespace teste_retorno
