#include <istream>
#include <ostream>

#include "campos.h"
#include "comandos.h"
#include "documento.h"

namespace {

Json TituloLido(const TTitulo& t) {
  Json j = Json::object();
  j["NossoNumero"] = t.NossoNumero;
  j["Carteira"] = t.Carteira;
  j["SeuNumero"] = t.SeuNumero;
  j["NumeroDocumento"] = t.NumeroDocumento;
  j["EspecieDoc"] = t.EspecieDoc;
  j["CaracTitulo"] = std::string(NomeDe(t.CaracTitulo));
  j["Vencimento"] = DataJson(t.Vencimento);
  j["DataOcorrencia"] = DataJson(t.DataOcorrencia);
  j["DataCredito"] = DataJson(t.DataCredito);
  j["ValorDocumento"] = DinheiroJson(t.ValorDocumento);
  j["ValorRecebido"] = DinheiroJson(t.ValorRecebido);
  j["ValorPago"] = DinheiroJson(t.ValorPago);
  j["ValorMoraJuros"] = DinheiroJson(t.ValorMoraJuros);
  j["ValorDesconto"] = DinheiroJson(t.ValorDesconto);
  j["ValorAbatimento"] = DinheiroJson(t.ValorAbatimento);
  j["ValorIOF"] = DinheiroJson(t.ValorIOF);
  j["ValorDespesaCobranca"] = DinheiroJson(t.ValorDespesaCobranca);
  j["ValorOutrasDespesas"] = DinheiroJson(t.ValorOutrasDespesas);
  j["ValorOutrosCreditos"] = DinheiroJson(t.ValorOutrosCreditos);
  j["TotalParcelas"] = t.TotalParcelas;
  j["Parcela"] = t.Parcela;
  j["PercentualMulta"] = DinheiroJson(t.PercentualMulta);
  j["CodigoLiquidacao"] = *t.CodigoLiquidacao;
  j["CodigoLiquidacaoDescricao"] = *t.CodigoLiquidacaoDescricao;
  j["Liquidacao"] = {{"Banco", t.Liquidacao->Banco}, {"Agencia", t.Liquidacao->Agencia}};
  j["OcorrenciaOriginal"] = {{"Tipo", std::string(NomeDe(t.OcorrenciaOriginal.Tipo))},
                             {"CodigoBanco", t.OcorrenciaOriginal.CodigoBanco},
                             {"Descricao", t.OcorrenciaOriginal.Descricao}};
  j["MotivoRejeicaoComando"] = t.Motivos->MotivoRejeicaoComando;
  j["DescricaoMotivoRejeicaoComando"] = t.Motivos->DescricaoMotivoRejeicaoComando;
  return j;
}

}  // namespace

// retorno ARQUIVO: what the bank's return file reports, título by título.
void ComandoRetorno(const std::vector<std::string>& args, std::istream& entrada, std::ostream& saida,
                    TSaidasPendentes&) {
  if (args.size() != 1) throw EDocumento("uso: boleto retorno ARQUIVO < documento.json");
  Json doc = Json::parse(entrada);
  TBoleto boleto;
  CarregarDocumento(doc, boleto);
  boleto.NomeArqRetorno = args[0];
  const TRetornoLido lido = boleto.LerRetorno();
  Json r = Json::object();
  r["LayoutRemessa"] = std::string(NomeDe(lido.layout));
  r["Banco"] = {{"Numero", ZeroFillNumber(lido.banco->Numero(), 3)}, {"Nome", lido.banco->Nome()}};
  r["NumeroArquivo"] = lido.numeroArquivo;
  r["DataArquivo"] = DataJson(lido.dataArquivo);
  r["DataCreditoLanc"] = DataJson(lido.dataCreditoLanc);
  Json lista = Json::array();
  for (const auto& t : lido.titulos) lista.push_back(TituloLido(t));
  r["Titulos"] = std::move(lista);
  saida << r.dump(2) << "\n";
}
