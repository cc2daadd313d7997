#include <istream>
#include <ostream>

#include "comandos.h"
#include "documento.h"

void ComandoTitulos(const std::vector<std::string>& args, std::istream& entrada, std::ostream& saida,
                    TSaidasPendentes&) {
  if (!args.empty()) throw EBoleto("titulos não aceita argumentos");
  Json doc = Json::parse(entrada);
  TBoleto boleto;
  CarregarDocumento(doc, boleto);
  TBanco& banco = boleto.Banco;
  Json lista = Json::array();
  for (int i = 0; i < boleto.ListadeBoletos.Count(); ++i) {
    TTitulo& t = boleto.ListadeBoletos[i];
    try {
      std::string barras = banco.MontarCodigoBarras(t);
      Json r = Json::object();
      r["NossoNumero"] = t.NossoNumero();
      r["CampoNossoNumero"] = banco.MontarCampoNossoNumero(t);
      r["DigitoNossoNumero"] = banco.CalcularDigitoVerificador(t);
      r["CampoCodigoCedente"] = banco.MontarCampoCodigoCedente(t);
      r["CampoCarteira"] = banco.MontarCampoCarteira(t);
      r["CodigoBarras"] = barras;
      r["LinhaDigitavel"] = banco.MontarLinhaDigitavel(barras, &t);
      lista.push_back(std::move(r));
    } catch (const EBoleto& e) {
      throw EBoleto(RotuloTitulo(i) + ": " + e.what());
    }
  }
  Json saidaJson = Json::object();
  saidaJson["Titulos"] = std::move(lista);
  saida << saidaJson.dump(2) << "\n";
}
