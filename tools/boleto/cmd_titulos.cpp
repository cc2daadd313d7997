/*
 * Reads the document's títulos one at a time and writes one JSON object per título into the list
 * under "Titulos". Each object holds the título's barcode, its digitable line, the bank's nosso
 * número field with its check digit, and the cedente and carteira fields. Any EBoleto raised for a
 * título is rethrown with that título's label.
 */
#include "codigo_barras.h"
#include "comandos.h"
#include "documento.h"
#include "saida_json.h"

void ComandoTitulos(const std::vector<std::string>& args, TFonteBytes& entrada, TSaidaProvisoria& saida,
                    TSaidasPendentes&) {
  if (!args.empty()) throw EBoleto("titulos não aceita argumentos");
  TBoleto boleto;
  TLeitorDocumento doc(entrada, boleto);
  doc.Iniciar();
  const TBancoClass& banco = boleto.Banco();
  const TCedente& ced = boleto.Cedente;
  TEscritorJson json(saida);
  json.AbrirObjeto();
  json.Chave("Titulos");
  json.AbrirLista();
  // Proximo returns null after the last título, which ends the list.
  while (const TTitulo* t = doc.Proximo()) {
    try {
      // Every value is computed before AbrirObjeto, so a refusal leaves no half-written object in
      // the output.
      const std::string barras = MontarCodigoBarras(banco, ced, *t);
      const std::string campoNossoNumero = banco.MontarCampoNossoNumero(ced, *t);
      const std::string digito = banco.CalcularDigitoVerificador(ced, *t);
      const std::string campoCedente = banco.MontarCampoCodigoCedente(ced, *t);
      const std::string campoCarteira = banco.MontarCampoCarteira(ced, *t);
      const std::string linha = MontarLinhaDigitavel(barras);
      json.AbrirObjeto();
      json.Campo("NossoNumero", t->NossoNumero);
      json.Campo("CampoNossoNumero", campoNossoNumero);
      json.Campo("DigitoNossoNumero", digito);
      json.Campo("CampoCodigoCedente", campoCedente);
      json.Campo("CampoCarteira", campoCarteira);
      json.Campo("CodigoBarras", barras);
      json.Campo("LinhaDigitavel", linha);
      json.FecharObjeto();
    } catch (const EBoleto& e) {
      // The label comes from the document's index of the current título. Exceptions other than
      // EBoleto pass through unlabelled.
      throw EBoleto(RotuloTitulo(doc.Indice()) + ": " + e.what());
    }
  }
  json.FecharLista();
  json.FecharObjeto();
  saida.Escrever('\n');
}
