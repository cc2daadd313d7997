#include "campos.h"
#include "comandos.h"
#include "documento.h"
#include "retorno.h"
#include "saida_json.h"
#include "titulo_retornado.h"

#include <filesystem>

namespace {

void Data(TEscritorJson& j, std::string_view chave, TDateTime d) {
  j.Chave(chave);
  if (d.Vazia()) j.Nulo();
  else j.Texto(DataISO(d));
}

}  // namespace

// retorno ARQUIVO: what the bank's return file reports, título by título.
void ComandoRetorno(const std::vector<std::string>& args, TFonteBytes& entrada, TSaidaProvisoria& saida,
                    TSaidasPendentes&) {
  if (args.size() != 1) throw EDocumento("uso: boleto retorno ARQUIVO < documento.json");
  TBoleto boleto;
  TLeitorDocumento doc(entrada, boleto);
  doc.Iniciar();
  // The document's títulos are checked as the engine would take them, then
  // forgotten: the file says which títulos there are.
  while (doc.Proximo() != nullptr) {
  }
  boleto.NomeArqRetorno = args[0];
  if (boleto.NomeArqRetorno.empty()) throw EBoleto("NomeArqRetorno deve ser informado.");
  // Each título goes out as it is read; what the file's header and trailer
  // say comes first in the answer, so the títulos wait apart.
  TSaidaProvisoria titulos;
  TEscritorJson json(titulos, 2);
  int lidos = 0;
  TOpcoesLeitura opcoes;
  opcoes.leCedenteRetorno = boleto.LeCedenteRetorno;
  opcoes.lerNossoNumeroCompleto = boleto.LerNossoNumeroCompleto;
  opcoes.nomeArquivo = boleto.NomeArqRetorno;
  opcoes.aoLerTitulo = [&](TTitulo&& t) {
    titulos.Escrever(lidos++ == 0 ? std::string_view("\n    ") : std::string_view(",\n    "));
    EscreverTituloRetornado(json, t);
  };
  std::error_code erro;
  const std::string caminho =
      std::filesystem::is_regular_file(boleto.NomeArqRetorno, erro)
          ? boleto.NomeArqRetorno
          : (std::filesystem::path(boleto.DirArqRetorno) / boleto.NomeArqRetorno).string();
  const TRetornoLido lido = LerRetornoArquivo(boleto.Banco(), boleto.Cedente, caminho, std::move(opcoes));
  TEscritorJson r(saida);
  r.AbrirObjeto();
  r.Campo("LayoutRemessa", NomeDe(lido.layout));
  r.Chave("Banco");
  r.AbrirObjeto();
  r.Campo("Numero", ZeroFillNumber(lido.banco->Numero(), 3));
  r.Campo("Nome", lido.banco->Nome());
  r.FecharObjeto();
  r.Campo("NumeroArquivo", lido.numeroArquivo);
  Data(r, "DataArquivo", lido.dataArquivo);
  Data(r, "DataCreditoLanc", lido.dataCreditoLanc);
  r.Chave("Titulos");
  // The list's brackets around the títulos kept apart, as the rest is laid out.
  if (lidos == 0) {
    saida.Escrever("[]");
  } else {
    saida.Escrever('[');
    saida.Anexar(std::move(titulos));
    saida.Escrever("\n  ]");
  }
  saida.Escrever("\n}\n");
}
