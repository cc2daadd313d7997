#pragma once
// What the return-reading tests share: fixture lines written field by field,
// and the whole of what a reader fills on a título, compared at once.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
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
  bool operator==(const Lido&) const = default;
};

inline Lido De(const TTitulo& t) {
  return {t.NossoNumero(), t.Carteira(), t.SeuNumero, t.NumeroDocumento, t.Vencimento(), t.ValorDocumento(),
          t.OcorrenciaOriginal.Tipo, t.OcorrenciaOriginal.CodigoBanco(), t.OcorrenciaOriginal.Descricao(),
          t.MotivoRejeicaoComando, t.DescricaoMotivoRejeicaoComando, t.CodigoLiquidacao,
          t.CodigoLiquidacaoDescricao, t.DataOcorrencia, t.DataCredito, t.ValorDespesaCobranca, t.ValorRecebido,
          t.ValorPago, t.ValorMoraJuros, t.ValorDesconto, t.ValorAbatimento, t.ValorIOF, t.ValorOutrasDespesas,
          t.ValorOutrosCreditos, t.CaracTitulo, t.Liquidacao.Banco, t.Liquidacao.Agencia};
}

inline std::vector<Lido> Lista(const TBoleto& b) {
  std::vector<Lido> r;
  for (const auto& t : b.ListadeBoletos) r.push_back(De(*t));
  return r;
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

}  // namespace teste_retorno
