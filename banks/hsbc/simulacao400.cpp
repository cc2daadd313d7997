#include <span>
#include <string_view>

#include "campos.h"
#include "cpfcnpj.h"
#include "erro.h"
#include "hsbc.h"
#include "layouts.h"
#include "leitura.h"
#include "registro.h"
#include "simulacao_retorno.h"
#include "tabelas.h"

namespace {

// What the remittance's header carries that the return repeats.
struct THeaderHSBC {
  std::string agencia, contaEDigito, nome;
};

// One título as the remittance's detail carries it: the fields the return
// repeats are kept as written, so that they come back byte for byte.
struct TTituloHSBC {
  int linha = 0;
  std::string documento, zero, agencia, subconta, conta, seuNumero, nossoNumero, numeroDocumento, vencimento, especie;
  Dinheiro valor;
};

// The beneficiary's registration as the return states it: 14 for a CNPJ,
// 11 for a CPF (the remittance zero-fills both to fourteen), none when the
// remittance had none.
std::string TipoInscricao(const std::string& documento) {
  if (documento.find_first_not_of('0') == std::string::npos) return "00";
  auto valido = [](auto validar, std::string_view d) {
    try {
      validar(d);
      return true;
    } catch (const EBoleto&) {
      return false;
    }
  };
  if (!valido(ValidarFormatarCNPJ, documento) && documento.rfind("000", 0) == 0 &&
      valido(ValidarFormatarCPF, std::string_view(documento).substr(3)))
    return "11";
  return "14";
}

// Reads the remittance with the remittance writer's own layout and writes
// the return with the return reader's, field by field: registered
// collection, every título entered and the paid ones settled.
class TSimuladorHSBC400 : public TSimuladorRetorno {
 public:
  std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) override {
    const TLinhaRetorno header(linhas.front(), 1);
    const auto h = PosicoesHeaderRemessaHSBC400();
    auto H = [&](const char* nome) { return TextoPorNome(h, header, nome); };
    fHeader = {H("Agencia"), H("Conta"), H("NomeCedente")};
    const auto d = PosicoesDetalheRemessaHSBC400();
    std::vector<TTituloRemetido> remetidos;
    for (size_t i = 1; i + 1 < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      if (!l.Comeca('1')) continue;
      auto D = [&](const char* nome) { return TextoPorNome(d, l, nome); };
      TTituloHSBC t;
      t.linha = l.numero;
      t.documento = D("CNPJCPF");
      t.zero = D("Zero");
      t.agencia = D("Agencia");
      t.subconta = D("Subconta");
      t.conta = D("Conta");
      t.seuNumero = D("SeuNumero");
      t.nossoNumero = D("NossoNumero");
      t.numeroDocumento = D("NumeroDocumento");
      t.vencimento = D("Vencimento");
      t.valor = CentavosPorNome(d, l, "ValorDocumento");
      t.especie = D("EspecieDoc");
      // The printed number and the título's own five digits inside it.
      remetidos.push_back({t.linha, Trim(t.numeroDocumento), {t.nossoNumero, Posicoes(t.nossoNumero, 6, 10)}, t.valor});
      fTitulos.push_back(std::move(t));
    }
    return remetidos;
  }

  // The beneficiary code is not in the remittance: the return leaves it
  // blank and names the beneficiary by agency, account and registration.
  // What the file settles is credited on the next working day.
  std::vector<std::string> MontarRetorno(const TRetornoSimulado& r) override {
    std::vector<std::string> linhas;
    linhas.push_back(UpperCaseAscii(TRegistroPorNome(PosicoesHeaderRetornoHSBC400())
                                        .Com("Literal", "02RETORNO")
                                        .Com("CodigoServico", "01")
                                        .Com("Servico", "COBRANCA")
                                        .Com("Zero", "0")
                                        .Com("Agencia", fHeader.agencia)
                                        .Com("Subconta", "55")
                                        .Com("Conta", Posicoes(fHeader.contaEDigito, 1, 5))
                                        .Com("ContaDigito", Posicoes(fHeader.contaEDigito, 6, 7))
                                        .Com("NomeCedente", fHeader.nome)
                                        .Com("NumeroBanco", "399")
                                        .Com("NomeBanco", "HSBC")
                                        .Com("DataArquivo", r.dataArquivo)
                                        .Com("DataCreditoLanc", AddWorkingDays(1, r.dataArquivo))
                                        .Com("NumeroArquivo", 1)
                                        .Com("Sequencial", "000001")
                                        .Montar()));
    for (size_t i = 0; i < fTitulos.size(); ++i)
      for (const TOcorrenciaSimulada& o : OcorrenciasSimuladas(r, i))
        linhas.push_back(Detalhe(fTitulos[i], o, static_cast<int>(linhas.size()) + 1));
    linhas.push_back(UpperCaseAscii(TRegistroPorNome(PosicoesTrailerRetornoHSBC400())
                                        .Com("TipoRegistro", "902399")
                                        .Com("Sequencial", int64_t{static_cast<int64_t>(linhas.size()) + 1})
                                        .Montar()));
    return linhas;
  }

 private:
  // The título as the remittance named it, what happened to it and the
  // amounts the reader takes; a settlement names this bank and the
  // beneficiary's agency as collector. No motive: the reader describes the
  // first one by its occurrence.
  std::string Detalhe(const TTituloHSBC& t, const TOcorrenciaSimulada& o, int sequencia) const {
    const std::string inicio = TRegistroPorNome(PosicoesDetalheRetornoHSBC400())
                                   .Com("TipoRegistro", "1")
                                   .Com("TipoInscricao", TipoInscricao(t.documento))
                                   .Com("CNPJCPF", t.documento)
                                   .Com("Zero", t.zero)
                                   .Com("Agencia", t.agencia)
                                   .Com("Subconta", t.subconta)
                                   .Com("Conta", t.conta)
                                   .Com("SeuNumero", t.seuNumero)
                                   .Com("Carteira", "1")
                                   .Com("CodigoOcorrencia", AcharTipo(OcorrenciasHSBC(), o.tipo)->codigo)
                                   .Com("DataOcorrencia", o.data)
                                   .Com("NumeroDocumento", t.numeroDocumento)
                                   .Com("NossoNumero", t.nossoNumero)
                                   .Montar();
    const std::string comum =
        TRegistroPorNome(PosicoesDetalheComumRetornoHSBC400())
            .Com("Vencimento", t.vencimento)
            .Com("ValorDocumento", t.valor)
            .Com("BancoCobrador", o.Liquidado() ? "399" : "000")
            .Com("AgenciaCobradora", o.Liquidado() ? std::string_view(fHeader.agencia) : std::string_view("0"))
            .Com("EspecieDoc", t.especie)
            .Com("ValorDespesaCobranca", o.tarifa)
            .Com("ValorRecebido", o.pago)
            .Com("Sequencial", int64_t{sequencia})
            .Montar();
    return UpperCaseAscii(inicio + comum);
  }

  THeaderHSBC fHeader;
  std::vector<TTituloHSBC> fTitulos;
};

}  // namespace

std::unique_ptr<TSimuladorRetorno> TBancoHSBC::SimuladorRetorno(TLayoutRemessa layout) const {
  if (layout != c400) return nullptr;
  return std::make_unique<TSimuladorHSBC400>();
}
