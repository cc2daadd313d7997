#include <string_view>

#include "caixasicob.h"
#include "campos.h"
#include "erro.h"
#include "layouts.h"
#include "leitura.h"
#include "registro.h"
#include "simulacao_retorno.h"
#include "tabelas.h"

namespace {

// What the remittance's header carries that the return repeats. The
// beneficiary is named there as agency, operation, account and digit.
struct THeaderSicob {
  std::string agencia, operacao, conta, digito, nome, numeroRemessa;
};

// One título as the remittance's detail carries it: the fields the return
// repeats are kept as written, so that they come back byte for byte.
struct TTituloSicob {
  int linha = 0;
  std::string tipo, inscricao, cnpj, identificacao, seuNumero, nossoNumero, digito, carteira, numeroDocumento,
      vencimento, especie;
  Dinheiro valor;
};

// Reads the remittance with the remittance writer's own layout and writes
// the return with the return reader's, field by field.
class TSimuladorCaixaSicob400 : public TSimuladorRetorno {
 public:
  std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) override {
    const TLinhaRetorno header(linhas.front(), 1);
    const auto h = PosicoesHeaderRemessaCaixaSicob400();
    // Agency (4), operation (3), account (8) and digit, in one field.
    const std::string cedente = TextoPorNome(h, header, "CodigoCedente");
    fHeader = {SubTexto(cedente, 0, 4), SubTexto(cedente, 4, 3), SubTexto(cedente, 7, 8), SubTexto(cedente, 15, 1),
               TextoPorNome(h, header, "NomeCedente"), TextoPorNome(h, header, "NumeroRemessa")};
    const auto d = PosicoesDetalheRemessaCaixaSicob400();
    std::vector<TTituloRemetido> remetidos;
    for (size_t i = 1; i + 1 < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      if (!l.Comeca('1') && !l.Comeca('7')) continue;
      auto D = [&](const char* nome) { return TextoPorNome(d, l, nome); };
      TTituloSicob t;
      t.linha = l.numero;
      t.tipo = D("TipoRegistro");
      t.inscricao = D("TipoInscricao");
      t.cnpj = D("CNPJCPF");
      t.identificacao = D("CodigoCedente");
      t.seuNumero = D("SeuNumero");
      t.nossoNumero = D("NossoNumero");
      t.digito = D("DigitoNossoNumero");
      t.carteira = D("Carteira");
      t.numeroDocumento = D("NumeroDocumento");
      t.vencimento = D("Vencimento");
      t.valor = CentavosPorNome(d, l, "ValorDocumento");
      t.especie = D("EspecieDoc");
      remetidos.push_back({t.linha, Trim(t.numeroDocumento), NossosNumeros(t), t.valor});
      fTitulos.push_back(std::move(t));
    }
    return remetidos;
  }

  std::vector<std::string> MontarRetorno(const TRetornoSimulado& r) override {
    std::vector<std::string> linhas;
    // The header names the account where the return's reader looks for it;
    // the remittance carries no agency digit, and of the beneficiary code
    // the seven positions at 150 hold the account's last seven digits.
    linhas.push_back(UpperCaseAscii(TRegistroPorNome(PosicoesHeaderRetornoCaixaSicob400())
                                        .Com("Literal", "02RETORNO")
                                        .Com("CodigoServico", "01")
                                        .Com("Servico", "COBRANCA")
                                        .Com("Agencia", fHeader.agencia)
                                        .Com("AgenciaDigito", "0")
                                        .Com("Conta", fHeader.conta)
                                        .Com("ContaDigito", fHeader.digito)
                                        .Com("NomeCedente", fHeader.nome)
                                        .Com("NumeroBanco", "104")
                                        .Com("NomeBanco", "C ECON FEDERAL")
                                        .Com("DataArquivo", r.dataArquivo)
                                        .Com("NumeroArquivo", fHeader.numeroRemessa)
                                        .Com("CodigoCedente", SubTexto(fHeader.conta, 1, 7))
                                        .Com("Sequencial", "000001")
                                        .Montar()));
    for (size_t i = 0; i < fTitulos.size(); ++i)
      for (const TOcorrenciaSimulada& o : OcorrenciasSimuladas(r, i))
        linhas.push_back(Detalhe(fTitulos[i], o, static_cast<int>(linhas.size()) + 1));
    linhas.push_back(UpperCaseAscii(TRegistroPorNome(PosicoesTrailerRetornoCaixaSicob400())
                                        .Com("TipoRegistro", "9201104")
                                        .Com("Sequencial", int64_t{static_cast<int64_t>(linhas.size()) + 1})
                                        .Montar()));
    return linhas;
  }

 private:
  // What happened to the título, with the amounts the reader takes; a
  // settlement names this bank and the beneficiary's agency as collector,
  // and its credit date twice, as the reader wants it.
  std::string Detalhe(const TTituloSicob& t, const TOcorrenciaSimulada& o, int sequencia) const {
    return UpperCaseAscii(TRegistroPorNome(PosicoesDetalheRetornoCaixaSicob400())
                              .Com("TipoRegistro", t.tipo)
                              .Com("TipoInscricao", t.inscricao)
                              .Com("CNPJCPF", t.cnpj)
                              .Com("CodigoCedente", t.identificacao)
                              .Com("SeuNumero", t.seuNumero)
                              .Com("NossoNumero", t.nossoNumero)
                              .Com("DigitoNossoNumero", t.digito)
                              .Com("Motivo", "00")
                              .Com("Carteira", t.carteira)
                              .Com("CodigoOcorrencia", NumeroOu(CodDe(OcorrenciasCaixaSicob(c400), o.tipo), 0))
                              .Com("DataOcorrencia", o.data)
                              .Com("NumeroDocumento", t.numeroDocumento)
                              .Com("Vencimento", t.vencimento)
                              .Com("ValorDocumento", t.valor)
                              .Com("BancoCobrador", o.Liquidado() ? "104" : "000")
                              .Com("AgenciaCobradora",
                                   o.Liquidado() ? std::string_view(fHeader.agencia) : std::string_view())
                              .Com("EspecieDoc", t.especie)
                              .Com("DataCredito", DataOuZeros(o.credito, "ddmmyy"))
                              .Com("ValorDespesaCobranca", o.tarifa)
                              .Com("ValorRecebido", o.pago)
                              .Com("Sequencial", int64_t{sequencia})
                              .Montar());
  }

  // The ten-digit number, with its digit, and the título's own number
  // after the carteira's prefix "9". A título the bank numbers (all zeros)
  // has none.
  static std::vector<std::string> NossosNumeros(const TTituloSicob& t) {
    const std::string n = Trim(t.nossoNumero);
    if (n.find_first_not_of('0') == std::string::npos) return {};
    std::vector<std::string> r{n, n + Trim(t.digito)};
    if (n.size() == 10 && n[0] == '9') r.push_back(n.substr(1));
    return r;
  }

  THeaderSicob fHeader;
  std::vector<TTituloSicob> fTitulos;
};

}  // namespace

std::unique_ptr<TSimuladorRetorno> TCaixaEconomicaSICOB::SimuladorRetorno(TLayoutRemessa layout) const {
  if (layout != c400) return nullptr;
  return std::make_unique<TSimuladorCaixaSicob400>();
}
