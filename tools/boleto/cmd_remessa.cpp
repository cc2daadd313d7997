#include <filesystem>
#include <istream>
#include <ostream>
#include <sstream>

#include "arquivo_saida.h"
#include "comandos.h"
#include "documento.h"
#include "saidas_pendentes.h"

namespace {

std::string ValorOpcao(const std::vector<std::string>& args, const std::string& nome) {
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == nome) {
      if (i + 1 >= args.size()) throw EDocumento(nome + " requer um valor");
      return args[i + 1];
    }
    if (args[i].rfind(nome + "=", 0) == 0) return args[i].substr(nome.size() + 1);
  }
  return {};
}

void SoOpcoes(const std::vector<std::string>& args, std::initializer_list<std::string_view> aceitas) {
  for (size_t i = 0; i < args.size(); ++i) {
    bool ok = false;
    for (auto a : aceitas) {
      if (args[i] == a && i + 1 < args.size()) {
        ok = true;
        ++i;
        break;
      }
      if (args[i].rfind(std::string(a) + "=", 0) == 0) ok = true;
    }
    if (!ok) throw EDocumento("Argumento desconhecido: " + args[i]);
  }
}

}  // namespace

// remessa --dir DIR: the remittance file of the document's títulos.
void ComandoRemessa(const std::vector<std::string>& args, std::istream& entrada, std::ostream& saida,
                    TSaidasPendentes& arquivos) {
  SoOpcoes(args, {"--dir"});
  const std::string dir = ValorOpcao(args, "--dir");
  if (dir.empty()) throw EDocumento("remessa requer --dir PASTA");
  Json doc = Json::parse(entrada);
  TBoleto boleto;
  // A name that would leave the folder is refused before anything else.
  if (doc.is_object() && doc.contains("NomeArqRemessa")) {
    boleto.NomeArqRemessa = LerTexto(doc["NomeArqRemessa"], "NomeArqRemessa");
    ChecarNomeDeArquivo(boleto.NomeArqRemessa, "NomeArqRemessa");
  }
  CarregarDocumento(doc, boleto, {"LayoutRemessa", "NumeroRemessa", "DataArquivo", "NomeArqRemessa"});
  if (!doc.contains("NumeroRemessa")) throw EDocumento("Falta a chave NumeroRemessa");
  const int numero = LerInteiro32(doc["NumeroRemessa"], "NumeroRemessa");
  if (doc.contains("LayoutRemessa")) boleto.LayoutRemessa = LerEnum<TLayoutRemessa>(doc["LayoutRemessa"], "LayoutRemessa");
  if (doc.contains("DataArquivo")) {
    // The file's date: it also stands for "today" in the records and the
    // name, so a document always gives the same file.
    const TDateTime data = LerData(doc["DataArquivo"], "DataArquivo");
    boleto.DataArquivo = data;
    if (!data.Vazia()) boleto.Agora = [data] { return data; };
  }
  boleto.DirArqRemessa = dir;
  // What the engine's GerarRemessa does (its checks, the folder, the
  // records), but the file takes its name only after the answer went out.
  if (boleto.ListadeBoletos.Count() == 0) throw EBoleto("Lista de Boletos está vazia");
  boleto.ChecarDadosObrigatorios();
  std::error_code erro;
  if (!std::filesystem::is_directory(dir, erro)) std::filesystem::create_directories(dir, erro);
  if (!std::filesystem::is_directory(dir, erro)) throw EBoleto("Diretório inválido:\r\n" + dir);
  std::ostringstream bytes;
  const std::string caminho = boleto.GerarRemessaStream(numero, bytes);
  TArquivoSaida arquivo(caminho, "arquivo de remessa");
  arquivo.Gravar(bytes.view());
  arquivo.Concluir();
  arquivos.Adicionar(std::move(arquivo));
  Json r = Json::object();
  r["Arquivo"] = caminho;
  saida << r.dump(2) << "\n";
}
