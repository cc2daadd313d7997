/*
 * Simulates the CNAB 240 return Caixa sends for a remittance. LerRemessa must run first: it keeps
 * the file and batch header fields and one entry per título from segments P and Q. It returns each
 * título's line, trimmed document number, nosso números and value. MontarRetorno then writes a
 * file header, a batch header, a T and a U segment for each simulated event of each título, a
 * batch trailer and a file trailer, with the remittance's values copied back. Columns come from
 * named position tables on both sides. SimuladorRetorno builds a simulator only for the 240
 * layout.
 */
#include <span>
#include <string_view>

#include "caixa.h"
#include "campos.h"
#include "erro.h"
#include "layouts.h"
#include "leitura.h"
#include "registro.h"
#include "simulacao_retorno.h"
#include "tabelas.h"

namespace {

// What the remittance's headers carry that the return repeats, as written.
struct THeaderCaixa {
  // Kept as read, untrimmed, so MontarRetorno writes back the remittance's own text in the same
  // fields.
  std::string inscricao, cnpj, agencia, agenciaDigito, codigo7, nome, numeroRemessa, versaoArquivo, cnpjLote,
      versaoLote, codigo6;
};

// One título as its segments P and Q carry it.
struct TTituloCaixa {
  // The remittance line number of the título's segment P, handed back in TTituloRemetido.
  int linha = 0;
  std::string modalidade, nossoNumero, numeroDocumento, vencimento, seuNumero, pessoaSacado, cnpjSacado,
      nomeSacado;
  // Read in cents from ValorDocumento; it is written back in segment T and summed into the batch
  // trailer.
  Dinheiro valor;
};

// A settlement names the channel and the form of payment: at a CAIXA
// agency, in cash. An entry names no motive.
constexpr std::string_view kCanalAgencia = "03";
constexpr std::string_view kDinheiro = "01";
constexpr std::string_view kSemMotivo = "00";
constexpr std::string_view kSemForma = "00";

// Reads the remittance with the remittance writer's own layouts and writes
// the return with the return reader's, field by field.
class TSimuladorCaixa240 : public TSimuladorRetorno {
 public:
  std::vector<TTituloRemetido> LerRemessa(const std::vector<std::string>& linhas) override {
    const TLinhaRetorno header(linhas.front(), 1);
    auto H = [&](const char* nome) { return TextoPorNome(PosicoesHeaderArquivoRemessaCaixa240(), header, nome); };
    fHeader.inscricao = H("TipoInscricao");
    fHeader.cnpj = H("CNPJCPF");
    fHeader.agencia = H("Agencia");
    fHeader.agenciaDigito = H("AgenciaDigito");
    fHeader.codigo7 = H("CodigoCedente");
    fHeader.nome = H("NomeCedente");
    fHeader.numeroRemessa = H("NumeroRemessa");
    fHeader.versaoArquivo = H("LayoutArquivo");
    // A remittance holding only the file header throws here before the batch header is read.
    if (linhas.size() < 2 || TLinhaRetorno(linhas[1], 2).Em(8) != '1')
      throw EBoleto("A remessa não tem o header de lote na linha 2.");
    const TLinhaRetorno lote(linhas[1], 2);
    auto L = [&](const char* nome) { return TextoPorNome(PosicoesHeaderLoteRemessaCaixa240(), lote, nome); };
    fHeader.versaoLote = L("LayoutLote");
    fHeader.cnpjLote = L("CNPJCPF");
    fHeader.codigo6 = L("CodigoCedenteCurto");

    const auto p = PosicoesSegmentoPRemessaCaixa240();
    const auto q = PosicoesSegmentoQRemessaCaixa240();
    // Segments R and S carry nothing the return repeats.
    for (size_t i = 2; i < linhas.size(); ++i) {
      const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
      // Only detail records, with '3' at column 8, are read; the segment letter sits at column 14.
      if (l.Em(8) != '3') continue;
      if (l.Em(14) == 'P') {
        TTituloCaixa t;
        t.linha = l.numero;
        t.modalidade = TextoPorNome(p, l, "Modalidade");
        t.nossoNumero = TextoPorNome(p, l, "NossoNumero");
        t.numeroDocumento = TextoPorNome(p, l, "NumeroDocumento");
        t.vencimento = TextoPorNome(p, l, "Vencimento");
        t.valor = CentavosPorNome(p, l, "ValorDocumento");
        t.seuNumero = TextoPorNome(p, l, "SeuNumero");
        fTitulos.push_back(std::move(t));
      } else if (l.Em(14) == 'Q') {
        // A Q fills the most recent P, so each título's P must come before its Q; a Q with no P
        // before it throws, naming its line.
        if (fTitulos.empty())
          throw EBoleto("Linha " + std::to_string(l.numero) + " da remessa: segmento Q sem o segmento P do título.");
        TTituloCaixa& t = fTitulos.back();
        t.pessoaSacado = TextoPorNome(q, l, "TipoInscricaoSacado");
        t.cnpjSacado = TextoPorNome(q, l, "CNPJCPFSacado");
        t.nomeSacado = TextoPorNome(q, l, "NomeSacado");
      }
    }
    std::vector<TTituloRemetido> remetidos;
    // The document number is trimmed for matching; nosso números are built as in NossosNumeros.
    for (const auto& t : fTitulos) remetidos.push_back({t.linha, Trim(t.numeroDocumento), NossosNumeros(t), t.valor});
    return remetidos;
  }

  // Depends on LerRemessa having filled fHeader and fTitulos; without it the headers carry empty
  // fields and no segments are written.
  std::vector<std::string> MontarRetorno(const TRetornoSimulado& r) override {
    std::vector<std::string> linhas;
    linhas.push_back(TRegistroPorNome(PosicoesHeaderArquivoRetornoCaixa240())
                         .Com("NumeroBanco", "104")
                         .Com("Lote", "0000")
                         .Com("TipoRegistro", "0")
                         .Com("TipoInscricao", fHeader.inscricao)
                         .Com("CNPJCPF", fHeader.cnpj)
                         .Com("Agencia", fHeader.agencia)
                         .Com("AgenciaDigito", fHeader.agenciaDigito)
                         .Com("CodigoCedente", fHeader.codigo7)
                         .Com("NomeCedente", fHeader.nome)
                         .Com("NomeBanco", "CAIXA ECONOMICA FEDERAL")
                         .Com("RemessaRetorno", "2")
                         .Com("DataGeracao", r.dataArquivo)
                         .Com("NumeroArquivo", fHeader.numeroRemessa)
                         .Com("LayoutArquivo", fHeader.versaoArquivo)
                         .Montar());
    linhas.push_back(TRegistroPorNome(PosicoesHeaderLoteRetornoCaixa240())
                         .Com("NumeroBanco", "104")
                         .Com("Lote", "0001")
                         .Com("TipoRegistro", "1")
                         .Com("Operacao", "T")
                         .Com("Servico", "01")
                         .Com("LayoutLote", fHeader.versaoLote)
                         .Com("TipoInscricao", fHeader.inscricao)
                         .Com("CNPJCPF", fHeader.cnpjLote)
                         .Com("CodigoCedente", fHeader.codigo7)
                         .Com("Agencia", fHeader.agencia)
                         .Com("AgenciaDigito", fHeader.agenciaDigito)
                         .Com("CodigoCedenteCurto", fHeader.codigo6)
                         .Com("NomeCedente", fHeader.nome)
                         .Com("NumeroRetorno", fHeader.numeroRemessa)
                         .Com("DataArquivo", r.dataArquivo)
                         .Com("DataCreditoLanc", r.dataArquivo)
                         .Montar());
    // Counts the T and U records written, two per event; both trailers derive their totals from
    // it.
    int sequencia = 0;
    Dinheiro total;
    // The total adds each título's value once, whatever number of events it has, including none.
    for (size_t i = 0; i < fTitulos.size(); ++i) {
      for (const TOcorrenciaSimulada& o : OcorrenciasSimuladas(r, i)) Segmentos(fTitulos[i], o, sequencia, linhas);
      total += fTitulos[i].valor;
    }
    linhas.push_back(TRegistroPorNome(PosicoesTrailerLoteRetornoCaixa240())
                         .Com("NumeroBanco", "104")
                         .Com("Lote", "0001")
                         .Com("TipoRegistro", "5")
                         .Com("QtdRegistrosLote", int64_t{sequencia + 2})
                         .Com("QtdTitulos", static_cast<int64_t>(fTitulos.size()))
                         .Com("ValorTitulos", total)
                         .Montar());
    linhas.push_back(TRegistroPorNome(PosicoesTrailerArquivoRetornoCaixa240())
                         .Com("NumeroBanco", "104")
                         .Com("Lote", "9999")
                         .Com("TipoRegistro", "9")
                         .Com("QtdLotes", "000001")
                         .Com("QtdRegistros", int64_t{sequencia + 4})
                         .Montar());
    return linhas;
  }

 private:
  // Segments T and U of one event: the título as remitted, what happened to
  // it and, for a payment, this bank at the beneficiary's agency as the
  // collector, the tariff and the amounts.
  static int64_t Codigo(const TOcorrenciaSimulada& o) {
    // The kind's code in the 240 table, as a number; a kind missing from it, or a code that does
    // not read as a number, gives 0. Settlement "06" gives 6.
    return NumeroOu(CodDe(OcorrenciasCaixaSigcb(c240), o.tipo), 0);
  }

  // Appends T then U, each taking the next sequence number from the shared counter, so an event's
  // U directly follows its T.
  void Segmentos(const TTituloCaixa& t, const TOcorrenciaSimulada& o, int& sequencia,
                 std::vector<std::string>& linhas) const {
    // Blank collector agency for events that are not settlements.
    const std::string_view nada;
    // The collector bank, agency, motive and form of payment are filled only for a settled event.
    // Any other event gets bank 000, a blank agency and 00 for both motive and form.
    linhas.push_back(TRegistroPorNome(PosicoesSegmentoTRetornoCaixa240())
                         .Com("NumeroBanco", "104")
                         .Com("Lote", "0001")
                         .Com("TipoRegistro", "3")
                         .Com("SequencialLote", int64_t{++sequencia})
                         .Com("Segmento", "T")
                         .Com("CodigoOcorrencia", Codigo(o))
                         .Com("Agencia", fHeader.agencia)
                         .Com("AgenciaDigito", fHeader.agenciaDigito)
                         .Com("CodigoCedente", fHeader.codigo7)
                         .Com("Modalidade", t.modalidade)
                         .Com("NossoNumero", t.nossoNumero)
                         .Com("Carteira", "1")
                         .Com("NumeroDocumento", t.numeroDocumento)
                         .Com("Vencimento", t.vencimento)
                         .Com("ValorDocumento", t.valor)
                         .Com("BancoCobrador", o.Liquidado() ? "104" : "000")
                         .Com("AgenciaCobradora", o.Liquidado() ? std::string_view(fHeader.agencia) : nada)
                         .Com("AgenciaCobradoraDigito", o.Liquidado() ? std::string_view(fHeader.agenciaDigito) : nada)
                         .Com("SeuNumero", t.seuNumero)
                         .Com("Moeda", "09")
                         .Com("TipoInscricaoSacado", t.pessoaSacado)
                         .Com("CNPJCPFSacado", t.cnpjSacado)
                         .Com("NomeSacado", t.nomeSacado)
                         .Com("ValorDespesaCobranca", o.tarifa)
                         .Com("Motivo", o.Liquidado() ? kCanalAgencia : kSemMotivo)
                         .Com("FormaPagamento", o.Liquidado() ? kDinheiro : kSemForma)
                         .Montar());
    // The tariff is debited on its own: the whole amount is credited.
    linhas.push_back(TRegistroPorNome(PosicoesSegmentoURetornoCaixa240())
                         .Com("NumeroBanco", "104")
                         .Com("Lote", "0001")
                         .Com("TipoRegistro", "3")
                         .Com("SequencialLote", int64_t{++sequencia})
                         .Com("Segmento", "U")
                         .Com("CodigoOcorrencia", ZeroFillNumber(Codigo(o), 2))
                         .Com("ValorPago", o.pago)
                         .Com("ValorRecebido", o.pago)
                         .Com("DataOcorrencia", o.data)
                         .Com("DataCredito", DataOuZeros(o.credito, "ddmmyyyy"))
                         .Montar());
  }

  // The 15-digit number and the 17 digits with the modality in front; a
  // título the bank numbers (all zeros) has none.
  static std::vector<std::string> NossosNumeros(const TTituloCaixa& t) {
    // Trimmed, so padding spaces do not take part in matching.
    const std::string numero = Trim(t.nossoNumero);
    // An empty or all-zero number yields no nosso números: "000000000000000" gives none.
    if (numero.find_first_not_of('0') == std::string::npos) return {};
    // Modality "14" and number "000000000000123" give "000000000000123" and "14000000000000123".
    return {numero, Trim(t.modalidade) + numero};
  }

  // Filled by LerRemessa and read by MontarRetorno and Segmentos.
  THeaderCaixa fHeader;
  std::vector<TTituloCaixa> fTitulos;
};

}  // namespace

// Only the 240 layout has a simulator; any other layout gets null.
std::unique_ptr<TSimuladorRetorno> TCaixaEconomica::SimuladorRetorno(TLayoutRemessa layout) const {
  if (layout != c240) return nullptr;
  return std::make_unique<TSimuladorCaixa240>();
}
