#include <span>
#include <string_view>

#include "campos.h"
#include "layouts.h"
#include "leitura.h"
#include "registro.h"
#include "santander.h"
#include "simulacao_retorno.h"
#include "tabelas.h"

namespace {

// What the remittance's header carries that the return repeats.
struct THeaderSantander {
  std::string transmissao, nome, numero;
};

// One título as the remittance's detail carries it: the fields the return
// repeats are kept as written, so that they come back byte for byte.
struct TTituloSantander {
  int linha = 0;
  std::string inscricao, cnpj, transmissao, seuNumero, nossoNumero, digito, carteira, numeroDocumento, vencimento,
      agenciaCobranca, especie, aceite, nomeSacado, conta, contaDigito;
  Dinheiro valor;
};

// The beneficiary's agency: written beside the título for carteira code 5,
// and always the first four digits of the transmission code.
std::string Agencia(const TTituloSantander& t) {
  const std::string escrita = Posicoes(t.agenciaCobranca, 1, 4);
  if (SoDigitos(escrita) && escrita != "0000") return escrita;
  return Posicoes(t.transmissao, 1, 4);
}

// The CNAB 400 code of a kind, from the bank's own table.
int Codigo(TTipoOcorrencia tipo) { return AcharTipo(OcorrenciasSantanderComuns(), tipo)->codigo; }

// Reads the remittance with the remittance writer's own layout and writes
// the return with the return reader's, field by field.
class TSimuladorSantander400 : public TSimuladorRetorno {
 public:
  std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) override {
    const TLinhaRetorno header(linhas.front(), 1);
    const auto h = PosicoesHeaderRemessaSantander400();
    auto H = [&](const char* nome) { return TextoPorNome(h, header, nome); };
    fHeader = {H("CodigoTransmissao"), H("NomeCedente"), H("VersaoRemessa")};
    const auto d = PosicoesDetalheRemessaSantander400();
    std::vector<TTituloRemetido> remetidos;
    // Message records follow their detail; they carry nothing the return
    // repeats.
    for (size_t i = 1; i + 1 < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      if (!l.Comeca('1')) continue;
      auto D = [&](const char* nome) { return TextoPorNome(d, l, nome); };
      TTituloSantander t;
      t.linha = l.numero;
      t.inscricao = D("TipoInscricao");
      t.cnpj = D("CNPJCPF");
      t.transmissao = D("CodigoTransmissao");
      t.seuNumero = D("SeuNumero");
      t.nossoNumero = D("NossoNumero");
      t.digito = D("DigitoNossoNumero");
      t.carteira = D("Carteira");
      t.numeroDocumento = D("NumeroDocumento");
      t.vencimento = D("Vencimento");
      t.valor = CentavosPorNome(d, l, "ValorDocumento");
      t.agenciaCobranca = D("AgenciaCobradora");
      t.especie = D("EspecieDoc");
      t.aceite = D("Aceite");
      t.nomeSacado = D("NomeSacado");
      t.conta = D("ContaUltimoDigito");
      t.contaDigito = D("ContaDigito");
      std::vector<std::string> nossos;
      if (t.nossoNumero.find_first_not_of('0') != std::string::npos) nossos.push_back(t.nossoNumero);
      remetidos.push_back({t.linha, Trim(t.numeroDocumento), std::move(nossos), t.valor});
      fTitulos.push_back(std::move(t));
    }
    return remetidos;
  }

  // The remittance names the beneficiary by its transmission code only; the
  // code the return carries at 109-117 is not in it.
  std::vector<std::string> MontarRetorno(const TRetornoSimulado& r) override {
    std::vector<std::string> linhas;
    linhas.push_back(UpperCaseAscii(TRegistroPorNome(PosicoesHeaderRetornoSantander400())
                                        .Com("Literal", "02RETORNO")
                                        .Com("CodigoServico", "01")
                                        .Com("Servico", "COBRANCA")
                                        .Com("CodigoTransmissao", fHeader.transmissao)
                                        .Com("NomeCedente", fHeader.nome)
                                        .Com("NumeroBanco", "033")
                                        .Com("NomeBanco", "SANTANDER")
                                        .Com("DataArquivo", r.dataArquivo)
                                        .Com("NumeroArquivo", fHeader.numero)
                                        .Com("Sequencial", "000001")
                                        .Montar()));
    for (size_t i = 0; i < fTitulos.size(); ++i)
      for (const TOcorrenciaSimulada& o : OcorrenciasSimuladas(r, i))
        linhas.push_back(Detalhe(fTitulos[i], o, static_cast<int>(linhas.size()) + 1));
    linhas.push_back(UpperCaseAscii(TRegistroPorNome(PosicoesTrailerRetornoSantander400())
                                        .Com("TipoRegistro", "902033")
                                        .Com("Sequencial", int64_t{static_cast<int64_t>(linhas.size()) + 1})
                                        .Montar()));
    return linhas;
  }

 private:
  // The beneficiary's account is not in the remittance beyond its last
  // digit and check digit, which come back where they were; every amount
  // the return does not report is zero.
  std::string Detalhe(const TTituloSantander& t, const TOcorrenciaSimulada& o, int sequencia) const {
    return UpperCaseAscii(TRegistroPorNome(PosicoesDetalheRetornoSantander400())
                              .Com("TipoRegistro", "1")
                              .Com("TipoInscricao", t.inscricao)
                              .Com("CNPJCPF", t.cnpj)
                              .Com("Agencia", Agencia(t))
                              .Com("SeuNumero", t.seuNumero)
                              .Com("NossoNumero", t.nossoNumero)
                              .Com("DigitoNossoNumero", t.digito)
                              .Com("Carteira", t.carteira)
                              .Com("CodigoOcorrencia", Codigo(o.tipo))
                              .Com("DataOcorrencia", o.data)
                              .Com("NumeroDocumento", t.numeroDocumento)
                              .Com("Vencimento", t.vencimento)
                              .Com("ValorDocumento", t.valor)
                              .Com("EspecieDoc", t.especie)
                              .Com("ValorDespesaCobranca", o.tarifa)
                              .Com("ValorRecebido", o.pago)
                              .Com("Aceite", t.aceite)
                              .Com("DataCredito", DataOuZeros(o.credito, "ddmmyy"))
                              .Com("NomeSacado", t.nomeSacado)
                              .Com("ContaUltimoDigito", t.conta)
                              .Com("ContaDigito", t.contaDigito)
                              .Com("Sequencial", int64_t{sequencia})
                              .Montar());
  }

  THeaderSantander fHeader;
  std::vector<TTituloSantander> fTitulos;
};

}  // namespace

std::unique_ptr<TSimuladorRetorno> TBancoSantander::SimuladorRetorno(TLayoutRemessa layout) const {
  if (layout != c400) return nullptr;
  return std::make_unique<TSimuladorSantander400>();
}
