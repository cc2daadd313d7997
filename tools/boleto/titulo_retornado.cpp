/*
 * Writes one título as a JSON object through TEscritorJson, with its keys in a fixed order. Small
 * helpers cover the shapes that repeat: dates, money as decimal text, lists of texts, and texts
 * written only when present. Nested objects and lists follow their key on the same line, because
 * Chave leaves the writer expecting a value.
 */
#include "titulo_retornado.h"

#include "datas.h"
#include "enumeracoes.h"

namespace {

// An empty date is written as null rather than left out, so the key is present for every título.
void Data(TEscritorJson& j, std::string_view chave, TDateTime d) {
  j.Chave(chave);
  if (d.Vazia()) j.Nulo();
  else j.Texto(DataISO(d));
}

// Money goes out as the decimal text of Dinheiro::Texto, not as a JSON number.
void Valor(TEscritorJson& j, std::string_view chave, Dinheiro d) { j.Campo(chave, d.Texto()); }

template <typename Texto>
void Lista(TEscritorJson& j, std::string_view chave, const std::vector<Texto>& textos) {
  // An empty vector still yields the key, followed by [].
  j.Chave(chave);
  j.AbrirLista();
  for (const auto& t : textos) j.Texto(t);
  j.FecharLista();
}

// An empty text leaves the key out entirely, rather than writing "".
void SeHouver(TEscritorJson& j, std::string_view chave, const std::string& texto) {
  if (!texto.empty()) j.Campo(chave, texto);
}

}  // namespace

void EscreverTituloRetornado(TEscritorJson& j, const TTitulo& t) {
  j.AbrirObjeto();
  j.Campo("NossoNumero", t.NossoNumero);
  j.Campo("Carteira", t.Carteira);
  j.Campo("SeuNumero", t.SeuNumero);
  j.Campo("NumeroDocumento", t.NumeroDocumento);
  j.Campo("EspecieDoc", t.EspecieDoc);
  j.Campo("CaracTitulo", NomeDe(t.CaracTitulo));
  Data(j, "Vencimento", t.Vencimento);
  Data(j, "DataOcorrencia", t.DataOcorrencia);
  Data(j, "DataCredito", t.DataCredito);
  Valor(j, "ValorDocumento", t.ValorDocumento);
  Valor(j, "ValorRecebido", t.ValorRecebido);
  Valor(j, "ValorPago", t.ValorPago);
  Valor(j, "ValorMoraJuros", t.ValorMoraJuros);
  Valor(j, "ValorDesconto", t.ValorDesconto);
  Valor(j, "ValorAbatimento", t.ValorAbatimento);
  Valor(j, "ValorIOF", t.ValorIOF);
  Valor(j, "ValorDespesaCobranca", t.ValorDespesaCobranca);
  Valor(j, "ValorOutrasDespesas", t.ValorOutrasDespesas);
  Valor(j, "ValorOutrosCreditos", t.ValorOutrosCreditos);
  j.Campo("TotalParcelas", t.TotalParcelas);
  j.Campo("Parcela", t.Parcela);
  Valor(j, "PercentualMulta", t.PercentualMulta);
  j.Campo("CodigoLiquidacao", *t.CodigoLiquidacao);
  j.Campo("CodigoLiquidacaoDescricao", *t.CodigoLiquidacaoDescricao);
  j.Chave("Liquidacao");
  j.AbrirObjeto();
  j.Campo("Banco", t.Liquidacao->Banco);
  j.Campo("Agencia", t.Liquidacao->Agencia);
  j.FecharObjeto();
  j.Chave("OcorrenciaOriginal");
  j.AbrirObjeto();
  j.Campo("Tipo", NomeDe(t.OcorrenciaOriginal.Tipo));
  j.Campo("CodigoBanco", t.OcorrenciaOriginal.CodigoBanco);
  j.Campo("Descricao", t.OcorrenciaOriginal.Descricao);
  j.FecharObjeto();
  Lista(j, "MotivoRejeicaoComando", t.Motivos->MotivoRejeicaoComando);
  Lista(j, "DescricaoMotivoRejeicaoComando", t.Motivos->DescricaoMotivoRejeicaoComando);
  const TQrCodePix& pix = *t.QrCode;
  // These three keys are the only ones here that can be missing from a título's object.
  SeHouver(j, "EMV", pix.emv);
  SeHouver(j, "PixUrl", pix.url);
  SeHouver(j, "PixTxId", pix.txId);
  j.FecharObjeto();
}
