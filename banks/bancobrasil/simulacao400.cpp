#include <span>
#include <string_view>
#include <utility>

#include "bancobrasil.h"
#include "campos.h"
#include "erro.h"
#include "layouts.h"
#include "leitura.h"
#include "registro.h"
#include "simulacao_retorno.h"
#include "tabelas.h"

namespace {

// What the remittance's header carries that the return repeats.
struct THeaderBB {
  std::string agencia, agenciaDigito, conta, contaDigito, convenio6, nome, numeroRemessa, convenio7;
};

// One título as the remittance's detail carries it: the fields the return
// repeats are kept as written, so that they come back byte for byte.
struct TTituloBB {
  int linha = 0;
  std::string inscricao, cnpj, agencia, agenciaDigito, conta, contaDigito, convenio, seuNumero, nossoNumero,
      digito, modalidade, cobranca, carteira, numeroDocumento, vencimento, especie;
  Dinheiro valor;
};

// The collection kind the remittance asked for comes back as one digit;
// anything else is simple collection.
constexpr std::pair<std::string_view, std::string_view> kTiposCobranca[] = {
    {"02VIN", "2"}, {"04DSC", "4"}, {"08VDR", "8"}};

std::string_view TipoCobranca(const std::string& remessa) {
  for (const auto& [pedido, tipo] : kTiposCobranca)
    if (remessa == pedido) return tipo;
  return "1";
}

// The nature of the occurrence the reader takes as its motive: none for an
// entry, a normal settlement for a payment.
constexpr std::string_view kMotivoEntrada = "00";
constexpr std::string_view kMotivoLiquidacaoNormal = "01";

// Reads the remittance with the remittance writer's own layout and writes
// the return with the return reader's, field by field.
class TSimuladorBancoBrasil400 : public TSimuladorRetorno {
 public:
  std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) override {
    const TLinhaRetorno header(linhas.front(), 1);
    const auto h = PosicoesHeaderRemessaBB400();
    auto H = [&](const char* nome) { return TextoPorNome(h, header, nome); };
    fHeader = {H("Agencia"), H("AgenciaDigito"), H("Conta"), H("ContaDigito"), H("Convenio"),
               H("NomeCedente"), H("NumeroRemessa"), Trim(H("ConvenioLongo"))};
    fLongo = !fHeader.convenio7.empty();
    const char tipo = fLongo ? '7' : '1', outro = fLongo ? '1' : '7';
    const auto d = PosicoesDetalheRemessaBB400(fLongo);
    const auto c = PosicoesDetalheComumRemessaBB400();
    std::vector<TTituloRemetido> remetidos;
    // Fine, listing and any other records follow a detail; they carry
    // nothing the return repeats.
    for (size_t i = 1; i + 1 < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      if (l.Comeca(outro))
        throw EBoleto("Linha " + std::to_string(l.numero) + " da remessa: detalhe do tipo " + outro +
                      ", mas o header é de convênio de " + (fLongo ? "7 dígitos." : "até 6 dígitos."));
      if (!l.Comeca(tipo)) continue;
      auto D = [&](const char* nome) { return TextoPorNome(d, l, nome); };
      auto C = [&](const char* nome) { return TextoPorNome(c, l, nome); };
      TTituloBB t;
      t.linha = l.numero;
      t.inscricao = D("TipoInscricao");
      t.cnpj = D("CNPJCPF");
      t.agencia = D("Agencia");
      t.agenciaDigito = D("AgenciaDigito");
      t.conta = D("Conta");
      t.contaDigito = D("ContaDigito");
      t.convenio = D("Convenio");
      t.seuNumero = D("SeuNumero");
      t.nossoNumero = D("NossoNumero");
      if (!fLongo) t.digito = D("DigitoNossoNumero");
      t.modalidade = D("Modalidade");
      t.cobranca = C("TipoCobranca");
      t.carteira = C("Carteira");
      t.numeroDocumento = C("NumeroDocumento");
      t.vencimento = C("Vencimento");
      t.valor = CentavosPorNome(c, l, "ValorDocumento");
      t.especie = C("EspecieDoc");
      remetidos.push_back({t.linha, Trim(t.numeroDocumento), NossosNumeros(t, l), t.valor});
      fTitulos.push_back(std::move(t));
    }
    return remetidos;
  }

  std::vector<std::string> MontarRetorno(const TRetornoSimulado& r) override {
    std::vector<std::string> linhas;
    linhas.push_back(UpperCaseAscii(TRegistroPorNome(PosicoesHeaderRetornoBB400())
                                        .Com("Literal", "02RETORNO")
                                        .Com("CodigoServico", "01")
                                        .Com("Servico", "COBRANCA")
                                        .Com("Agencia", fHeader.agencia)
                                        .Com("AgenciaDigito", fHeader.agenciaDigito)
                                        .Com("Conta", fHeader.conta)
                                        .Com("ContaDigito", fHeader.contaDigito)
                                        .Com("Convenio", fHeader.convenio6)
                                        .Com("NomeCedente", fHeader.nome)
                                        .Com("NumeroBanco", "001")
                                        .Com("NomeBanco", "BANCO DO BRASIL")
                                        .Com("DataGravacao", r.dataArquivo)
                                        .Com("SequencialRetorno", fHeader.numeroRemessa)
                                        .Com("ConvenioLongo", fHeader.convenio7)
                                        .Com("Sequencial", "000001")
                                        .Montar()));
    for (size_t i = 0; i < fTitulos.size(); ++i)
      for (const TOcorrenciaSimulada& o : OcorrenciasSimuladas(r, i))
        linhas.push_back(Detalhe(fTitulos[i], o, static_cast<int>(linhas.size()) + 1));
    linhas.push_back(UpperCaseAscii(TRegistroPorNome(PosicoesTrailerRetornoBB400())
                                        .Com("TipoRegistro", "9201001")
                                        .Com("Sequencial", int64_t{static_cast<int64_t>(linhas.size()) + 1})
                                        .Montar()));
    return linhas;
  }

 private:
  std::string Detalhe(const TTituloBB& t, const TOcorrenciaSimulada& o, int sequencia) const {
    TRegistroPorNome d(PosicoesDetalheRetornoBB400(fLongo));
    d.Com("TipoRegistro", fLongo ? "7" : "1")
        .Com("TipoInscricao", t.inscricao)
        .Com("CNPJCPF", t.cnpj)
        .Com("Agencia", t.agencia)
        .Com("AgenciaDigito", t.agenciaDigito)
        .Com("Conta", t.conta)
        .Com("ContaDigito", t.contaDigito)
        .Com("Convenio", t.convenio)
        .Com("SeuNumero", t.seuNumero)
        .Com("NossoNumero", t.nossoNumero)
        .Com("TipoCobranca", TipoCobranca(t.cobranca))
        .Com("NaturezaRecebimento", o.Liquidado() ? kMotivoLiquidacaoNormal : kMotivoEntrada)
        .Com("VariacaoCarteira", t.modalidade);
    if (!fLongo) d.Com("DigitoNossoNumero", t.digito);
    // What happened to the título, with the amounts the reader takes; a
    // settlement names this bank and the beneficiary's agency as collector.
    const std::string comum = TRegistroPorNome(PosicoesDetalheComumRetornoBB400())
                                  .Com("Carteira", t.carteira)
                                  .Com("CodigoOcorrencia", NumeroOu(CodDe(OcorrenciasBancoBrasil(c400), o.tipo), 0))
                                  .Com("DataOcorrencia", o.data)
                                  .Com("NumeroDocumento", t.numeroDocumento)
                                  .Com("Vencimento", t.vencimento)
                                  .Com("ValorDocumento", t.valor)
                                  .Com("BancoRecebedor", o.Liquidado() ? "001" : "000")
                                  .Com("AgenciaRecebedora", o.Liquidado() ? std::string_view(fHeader.agencia) : "0000")
                                  .Com("AgenciaRecebedoraDigito",
                                       o.Liquidado() ? std::string_view(fHeader.agenciaDigito) : std::string_view())
                                  .Com("EspecieDoc", t.especie)
                                  .Com("DataCredito", DataOuZeros(o.credito, "ddmmyy"))
                                  .Com("ValorTarifa", o.tarifa)
                                  .Com("ValorRecebido", o.pago)
                                  .Com("Sequencial", int64_t{sequencia})
                                  .Montar();
    return UpperCaseAscii(d.Montar() + comum);
  }

  // The composed number, and the título's own part as the return reader
  // gives it back: after the seven-digit convênio, or as wide as the
  // bank's size rule makes it for shorter convênios. A título the bank
  // numbers (all zeros) has none.
  std::vector<std::string> NossosNumeros(const TTituloBB& t, const TLinhaRetorno& l) const {
    const std::string composto = Trim(t.nossoNumero);
    if (composto.find_first_not_of('0') == std::string::npos) return {};
    if (fLongo) return {composto, Posicoes(t.nossoNumero, 8, 17)};
    std::string proprio;
    l.Campo(63, 73, "NossoNumero", [&] {
      // The remittance wrote a four-digit convênio with two leading zeros
      // and any other with blanks in front.
      TCedente cedente;
      cedente.Convenio = t.convenio.rfind("00", 0) == 0 ? t.convenio.substr(2) : Trim(t.convenio);
      const int tamanho = RegrasBancoBrasil().CalcularTamMaximoNossoNumero(cedente, t.carteira, "");
      proprio = Posicoes(t.nossoNumero, tamanho == 11 ? 1 : tamanho == 7 ? 5 : 7, 11);
    });
    return {composto, proprio};
  }

  THeaderBB fHeader;
  bool fLongo = false;
  std::vector<TTituloBB> fTitulos;
};

}  // namespace

std::unique_ptr<TSimuladorRetorno> TBancoBrasil::SimuladorRetorno(TLayoutRemessa layout) const {
  if (layout != c400) return nullptr;
  return std::make_unique<TSimuladorBancoBrasil400>();
}
