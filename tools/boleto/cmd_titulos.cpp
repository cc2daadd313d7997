#include <istream>
#include <ostream>

#include "codigo_barras.h"
#include "comandos.h"
#include "documento.h"

void ComandoTitulos(const std::vector<std::string>& args, std::istream& entrada, std::ostream& saida,
                    TSaidasPendentes&) {
  if (!args.empty()) throw EBoleto("titulos não aceita argumentos");
  Json doc = Json::parse(entrada);
  TBoleto boleto;
  CarregarDocumento(doc, boleto);
  const TBancoClass& banco = boleto.Banco();
  const TCedente& ced = boleto.Cedente;
  Json lista = Json::array();
  for (int i = 0; i < boleto.ListadeBoletos.Count(); ++i) {
    const TTitulo& t = boleto.ListadeBoletos[i];
    try {
      std::string barras = MontarCodigoBarras(banco, ced, t);
      Json r = Json::object();
      r["NossoNumero"] = t.NossoNumero;
      r["CampoNossoNumero"] = banco.MontarCampoNossoNumero(ced, t);
      r["DigitoNossoNumero"] = banco.CalcularDigitoVerificador(ced, t);
      r["CampoCodigoCedente"] = banco.MontarCampoCodigoCedente(ced, t);
      r["CampoCarteira"] = banco.MontarCampoCarteira(ced, t);
      r["CodigoBarras"] = barras;
      r["LinhaDigitavel"] = MontarLinhaDigitavel(barras);
      lista.push_back(std::move(r));
    } catch (const EBoleto& e) {
      throw EBoleto(RotuloTitulo(i) + ": " + e.what());
    }
  }
  Json saidaJson = Json::object();
  saidaJson["Titulos"] = std::move(lista);
  saida << saidaJson.dump(2) << "\n";
}
