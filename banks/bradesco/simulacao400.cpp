#include <span>
#include <string_view>
#include <utility>

#include "bradesco.h"
#include "campos.h"
#include "layouts.h"
#include "leitura.h"
#include "registro.h"
#include "remessa.h"
#include "simulacao_retorno.h"
#include "tabelas.h"

namespace {

// What the remittance's header carries that the return repeats.
struct THeaderBradesco {
  std::string codigoEmpresa, nome, numeroRemessa;
};

// One título as the remittance's detail carries it: the fields the return
// repeats are kept as written, so that they come back byte for byte.
struct TTituloBradesco {
  int linha = 0;
  std::string carteira, agencia, conta, contaDigito, seuNumero, nossoNumero, digito, numeroDocumento, vencimento;
  Dinheiro valor;
};


// Reads the remittance with the remittance writer's own layouts and writes
// the return with the return reader's, field by field.
class TSimuladorBradesco400 : public TSimuladorRetorno {
 public:
  std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) override {
    const TLinhaRetorno header(linhas.front(), 1);
    const auto h = PosicoesHeaderPadrao400();
    auto H = [&](const char* nome) { return TextoPorNome(h, header, nome); };
    fHeader = {H("CodigoCedente"), H("NomeCedente"), H("NumeroRemessa")};
    const auto d = PosicoesDetalheRemessaBradesco400();
    std::vector<TTituloRemetido> remetidos;
    // Message and guarantor records follow a detail; they carry nothing the
    // return repeats.
    for (size_t i = 1; i + 1 < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      if (!l.Comeca('1')) continue;
      auto D = [&](const char* nome) { return TextoPorNome(d, l, nome); };
      TTituloBradesco t;
      t.linha = l.numero;
      t.carteira = D("Carteira");
      t.agencia = D("Agencia");
      t.conta = D("Conta");
      t.contaDigito = D("ContaDigito");
      t.seuNumero = D("SeuNumero");
      t.nossoNumero = D("NossoNumero");
      t.digito = D("DigitoNossoNumero");
      t.numeroDocumento = D("NumeroDocumento");
      t.vencimento = D("Vencimento");
      t.valor = CentavosPorNome(d, l, "ValorDocumento");
      // A título the bank numbers itself (all zeros) has no number yet.
      std::vector<std::string> nossos;
      if (t.nossoNumero.find_first_not_of('0') != std::string::npos) nossos.push_back(t.nossoNumero);
      remetidos.push_back({t.linha, Trim(t.numeroDocumento), std::move(nossos), t.valor});
      fTitulos.push_back(std::move(t));
    }
    return remetidos;
  }

  bool DevolvePix() const override { return true; }

  std::vector<std::string> MontarRetorno(const TRetornoSimulado& r) override {
    // The file's credit is the next working day's, when anything was paid.
    TDateTime creditoArquivo;
    for (const auto& l : r.liquidacoes)
      if (l) creditoArquivo = AddWorkingDays(1, r.dataArquivo);
    // The bank's notice number is five digits; the remittance's number
    // stands for it.
    int64_t aviso = 0, numero = 0;
    if (LerInteiro(Trim(fHeader.numeroRemessa), numero)) aviso = numero % 100000;
    std::vector<std::string> linhas;
    linhas.push_back(UpperCaseAscii(TRegistroPorNome(PosicoesHeaderRetornoBradesco400())
                                        .Com("Literal", "02RETORNO")
                                        .Com("CodigoServico", "01")
                                        .Com("Servico", "COBRANCA")
                                        .Com("CodigoEmpresa", fHeader.codigoEmpresa)
                                        .Com("NomeCedente", fHeader.nome)
                                        .Com("NumeroBanco", "237")
                                        .Com("NomeBanco", "BRADESCO")
                                        .Com("DataArquivo", r.dataArquivo)
                                        .Com("Densidade", "01600000")
                                        .Com("NumeroArquivo", aviso)
                                        .Com("DataCreditoLanc", DataOuZeros(creditoArquivo, "ddmmyy"))
                                        .Com("Sequencial", "000001")
                                        .Montar()));
    for (size_t i = 0; i < fTitulos.size(); ++i)
      for (const TOcorrenciaSimulada& o : OcorrenciasSimuladas(r, i)) {
        linhas.push_back(Detalhe(fTitulos[i], o, static_cast<int>(linhas.size()) + 1));
        if (o.pix) linhas.push_back(Pix(fTitulos[i], static_cast<int>(linhas.size()) + 1));
      }
    linhas.push_back(UpperCaseAscii(TRegistroPorNome(PosicoesTrailerRetornoBradesco400())
                                        .Com("TipoRegistro", "9201237")
                                        .Com("Sequencial", int64_t{static_cast<int64_t>(linhas.size()) + 1})
                                        .Montar()));
    return linhas;
  }

 private:
  // The remittance carries no registration number of the beneficiary, so
  // the return's is zeros; every motive of an answer the bank accepted
  // reads "00"; a settlement names this bank and the beneficiary's agency
  // as collector.
  static std::string Detalhe(const TTituloBradesco& t, const TOcorrenciaSimulada& o, int sequencia) {
    return UpperCaseAscii(TRegistroPorNome(PosicoesDetalheRetornoBradesco400())
                              .Com("TipoRegistro", "1")
                              .Com("TipoInscricao", "02")
                              .Com("Carteira", t.carteira)
                              .Com("Agencia", t.agencia)
                              .Com("Conta", t.conta)
                              .Com("ContaDigito", t.contaDigito)
                              .Com("SeuNumero", t.seuNumero)
                              .Com("NossoNumero", t.nossoNumero)
                              .Com("DigitoNossoNumero", t.digito)
                              .Com("CodigoOcorrencia", NumeroOu(CodDe(OcorrenciasBradesco(c400), o.tipo), 0))
                              .Com("DataOcorrencia", o.data)
                              .Com("NumeroDocumento", t.numeroDocumento)
                              .Com("IdentificacaoTitulo", t.nossoNumero + t.digito)
                              .Com("Vencimento", t.vencimento)
                              .Com("ValorDocumento", t.valor)
                              .Com("BancoCobrador", o.Liquidado() ? "237" : "000")
                              .Com("AgenciaCobradora", o.Liquidado() ? std::string_view(t.agencia) : "00000")
                              .Com("ValorDespesaCobranca", o.tarifa)
                              .Com("ValorRecebido", o.pago)
                              .Com("DataCredito", DataOuZeros(o.credito, "ddmmyy"))
                              .Com("Motivos", o.pix ? "P100000000" : "")
                              .Com("Sequencial", int64_t{sequencia})
                              .Montar());
  }

  // The location and txId of the título's PIX charge, as a line of type 4;
  // the reader builds the code from them. Kept as written: a location's
  // path is case-sensitive.
  static std::string Pix(const TTituloBradesco& t, int sequencia) {
    const TPixSimulado pix = PixSimulado("237", t.agencia + t.conta, t.carteira + t.nossoNumero);
    return TRegistroPorNome(PosicoesPixRetornoBradesco400())
        .Com("TipoRegistro", "4")
        .Com("UrlPix", pix.url)
        .Com("TxId", pix.txId)
        .Com("Sequencial", int64_t{sequencia})
        .Montar();
  }

  THeaderBradesco fHeader;
  std::vector<TTituloBradesco> fTitulos;
};

}  // namespace

std::unique_ptr<TSimuladorRetorno> TBancoBradesco::SimuladorRetorno(TLayoutRemessa layout) const {
  if (layout != c400) return nullptr;
  return std::make_unique<TSimuladorBradesco400>();
}
