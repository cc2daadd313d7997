#include <span>
#include <string_view>
#include <utility>

#include "campos.h"
#include "erro.h"
#include "itau.h"
#include "layouts.h"
#include "leitura.h"
#include "pix.h"
#include "registro.h"
#include "simulacao_retorno.h"
#include "tabelas.h"

namespace {

// What the remittance's header carries that the return repeats.
struct THeaderItau {
  std::string agencia, conta, contaDigito, nome;
};

// One título as the remittance's detail carries it: the fields the return
// repeats are kept as written, so that they come back byte for byte.
struct TTituloItau {
  int linha = 0;
  std::string seuNumero, nossoNumero, digito, carteira, numeroDocumento, vencimento, especie, nomeSacado;
  Dinheiro valor;
};

// A payment is reported as made at the beneficiary's own agência.
constexpr std::string_view kCanalLiquidacao = "CP";

// Reads the remittance with the remittance writer's own layout and writes
// the return with the return reader's, field by field.
class TSimuladorItau400 : public TSimuladorRetorno {
 public:
  std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) override {
    const TLinhaRetorno header(linhas.front(), 1);
    const auto h = PosicoesHeaderRemessaItau400();
    auto H = [&](const char* nome) { return TextoPorNome(h, header, nome); };
    fHeader = {H("Agencia"), H("Conta"), H("ContaDigito"), H("NomeCedente")};
    // The remittance's account, for the nosso número's digit.
    TCedente cedente;
    cedente.Agencia = fHeader.agencia;
    cedente.Conta = fHeader.conta;
    cedente = RegrasItau().NormalizarCedente(cedente);
    std::vector<TTituloRemetido> remetidos;
    // Fine, e-mail and guarantor, and message records follow a detail; they
    // carry nothing the return repeats.
    for (size_t i = 1; i + 1 < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      const bool direta = l.Texto(1, 2) == "61";
      if (!l.Comeca('1') && !direta) continue;
      const auto d = PosicoesDetalheRemessaItau400(direta);
      auto D = [&](const char* nome) { return TextoPorNome(d, l, nome); };
      TTituloItau t;
      t.linha = l.numero;
      t.seuNumero = D("SeuNumero");
      t.nossoNumero = D("NossoNumero");
      t.carteira = D("Carteira");
      t.vencimento = D("Vencimento");
      t.valor = CentavosPorNome(d, l, "ValorDocumento");
      t.especie = D("EspecieDoc");
      t.nomeSacado = D("NomeSacado");
      if (direta) {
        // The detail of direct collection carries the number's digit and
        // no document number.
        t.digito = D("DigitoNossoNumero");
      } else {
        t.numeroDocumento = D("NumeroDocumento");
        l.Campo(63, 70, "NossoNumero", [&] { t.digito = Digito(cedente, t); });
        // Without a guarantor the detail names the beneficiary, whom the
        // return names on every detail.
        const std::string inscricao = D("TipoInscricao");
        if (fCnpj.empty() && (inscricao == "01" || inscricao == "02")) {
          fInscricao = inscricao;
          fCnpj = D("NumeroInscricao");
        }
      }
      remetidos.push_back({t.linha, Trim(t.numeroDocumento), NossosNumeros(t), t.valor});
      fTitulos.push_back(std::move(t));
    }
    if (!fTitulos.empty() && fCnpj.empty())
      throw EBoleto(
          "A remessa não informa o CNPJ/CPF do cedente (todos os títulos têm sacador avalista ou são de cobrança "
          "direta): não há como montar o retorno.");
    return remetidos;
  }

  bool DevolvePix() const override { return true; }

  std::vector<std::string> MontarRetorno(const TRetornoSimulado& r) override {
    std::vector<std::string> linhas;
    // The remittance carries no number to answer: the return is the day's
    // first.
    linhas.push_back(UpperCaseAscii(TRegistroPorNome(PosicoesHeaderRetornoItau400())
                                        .Com("Literal", "02RETORNO")
                                        .Com("CodigoServico", "01")
                                        .Com("Servico", "COBRANCA")
                                        .Com("Agencia", fHeader.agencia)
                                        .Com("Conta", fHeader.conta)
                                        .Com("ContaDigito", fHeader.contaDigito)
                                        .Com("NomeCedente", fHeader.nome)
                                        .Com("NumeroBanco", "341")
                                        .Com("NomeBanco", "BANCO ITAU SA")
                                        .Com("DataArquivo", r.dataArquivo)
                                        .Com("Densidade", "01600")
                                        .Com("UnidadeDensidade", "BPI")
                                        .Com("NumeroArquivo", 1)
                                        .Com("DataCreditoLanc", AddWorkingDays(1, r.dataArquivo))
                                        .Com("Sequencial", "000001")
                                        .Montar()));
    for (size_t i = 0; i < fTitulos.size(); ++i)
      for (const TOcorrenciaSimulada& o : OcorrenciasSimuladas(r, i)) {
        linhas.push_back(Detalhe(fTitulos[i], o, static_cast<int>(linhas.size()) + 1));
        if (o.pix) linhas.push_back(Pix(fTitulos[i], static_cast<int>(linhas.size()) + 1));
      }
    linhas.push_back(UpperCaseAscii(TRegistroPorNome(PosicoesTrailerRetornoItau400())
                                        .Com("TipoRegistro", "9201341")
                                        .Com("Sequencial", int64_t{static_cast<int64_t>(linhas.size()) + 1})
                                        .Montar()));
    return linhas;
  }

 private:
  // The beneficiary's registration on every detail; a settlement names this
  // bank and the beneficiary's agência as collector.
  std::string Detalhe(const TTituloItau& t, const TOcorrenciaSimulada& o, int sequencia) const {
    return UpperCaseAscii(TRegistroPorNome(PosicoesDetalheRetornoItau400())
                              .Com("TipoRegistro", "1")
                              .Com("TipoInscricao", fInscricao)
                              .Com("NumeroInscricao", fCnpj)
                              .Com("Agencia", fHeader.agencia)
                              .Com("Conta", fHeader.conta)
                              .Com("ContaDigito", fHeader.contaDigito)
                              .Com("SeuNumero", t.seuNumero)
                              .Com("NossoNumero", t.nossoNumero)
                              .Com("Carteira", t.carteira)
                              .Com("DigitoNossoNumero", t.digito)
                              .Com("CodigoCarteira", "I")
                              .Com("CodigoOcorrencia", NumeroOu(CodDe(OcorrenciasItau(c400), o.tipo), 0))
                              .Com("DataOcorrencia", o.data)
                              .Com("NumeroDocumento", t.numeroDocumento)
                              .Com("Vencimento", t.vencimento)
                              .Com("ValorDocumento", t.valor)
                              .Com("BancoCobrador", o.Liquidado() ? "341" : "000")
                              .Com("AgenciaCobradora", o.Liquidado() ? std::string_view(fHeader.agencia) : "0000")
                              .Com("EspecieDoc", t.especie)
                              .Com("ValorDespesaCobranca", o.tarifa)
                              .Com("ValorRecebido", o.pago)
                              .Com("DataCredito", DataOuZeros(o.credito, "ddmmyy"))
                              .Com("NomeSacado", t.nomeSacado)
                              .Com("CodigoLiquidacao", o.Liquidado() ? kCanalLiquidacao : std::string_view())
                              .Com("Motivos", o.pix ? "P1000000" : "")
                              .Com("Sequencial", int64_t{sequencia})
                              .Montar());
  }

  // The título's dynamic PIX code, as the text of a line of type 3; the
  // code is case-sensitive (its CRC counts every letter), so this line is
  // the one not put in capitals.
  std::string Pix(const TTituloItau& t, int sequencia) const {
    const TPixSimulado pix = PixSimulado("341", fHeader.agencia + fHeader.conta, t.carteira + t.nossoNumero);
    return TRegistroPorNome(PosicoesPixRetornoItau400())
        .Com("TipoRegistro", "3")
        .Com("Emv", MontarEmvDinamico(pix.url, fHeader.nome, kCidadePixSimulado, ""))
        .Com("Sequencial", int64_t{sequencia})
        .Montar();
  }

  // The nosso número's digit, as the bank's rule gives it for the
  // remittance's account.
  static std::string Digito(const TCedente& cedente, const TTituloItau& remetido) {
    const TBancoItau& banco = RegrasItau();
    TTitulo t = banco.NovoTitulo(cedente);
    t.Carteira = Trim(remetido.carteira);
    t.NossoNumero = remetido.nossoNumero;
    banco.NormalizarTitulo(cedente, t);
    return banco.CalcularDigitoVerificador(cedente, t);
  }

  // The number as written, and with carteira and digit as the slip prints
  // it (digits only).
  static std::vector<std::string> NossosNumeros(const TTituloItau& t) {
    return {t.nossoNumero, DigitsOnly(t.carteira + t.nossoNumero + t.digito)};
  }

  THeaderItau fHeader;
  std::string fInscricao, fCnpj;
  std::vector<TTituloItau> fTitulos;
};

}  // namespace

std::unique_ptr<TSimuladorRetorno> TBancoItau::SimuladorRetorno(TLayoutRemessa layout) const {
  if (layout != c400) return nullptr;
  return std::make_unique<TSimuladorItau400>();
}
