#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <memory>
#include <optional>

#include "arquivo_saida.h"
#include "boleto_relatorio.h"
#include "comandos.h"
#include "documento.h"
#include "saida_json.h"
#include "saidas_pendentes.h"

namespace {

// Painting needs a GUI application; without a display it draws offscreen.
std::unique_ptr<QGuiApplication> AplicacaoGrafica() {
  if (QGuiApplication::instance() != nullptr) return nullptr;
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char nome[] = "boleto";
  static char* argv[] = {nome, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

std::string Saida(const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--out" && i + 1 < args.size()) {
      out = args[++i];
    } else if (args[i].rfind("--out=", 0) == 0) {
      out = args[i].substr(6);
    } else {
      throw EDocumento("Argumento desconhecido: " + args[i]);
    }
  }
  if (out.empty()) throw EDocumento("requer --out ARQUIVO");
  ChecarDestino(out);
  return out;
}

void Gerar(TBoletoImpressaoFiltro filtro, const std::vector<std::string>& args, TFonteBytes& entrada,
           TSaidaProvisoria& saida, TSaidasPendentes& arquivos) {
  const std::string arquivo = Saida(args);
  TBoleto boleto;
  QString modelo;
  std::optional<std::string> dirLogo, softwareHouse, pdfSenha;
  // The report draws every título at once.
  {
    TLeitorDocumento doc(entrada, boleto, {"Template", "DirLogo", "SoftwareHouse", "PdfSenha"});
    doc.Iniciar();
    while (const TTitulo* t = doc.Proximo()) boleto.ListadeBoletos.Add(*t);
    auto texto = [&](const char* chave) -> std::optional<std::string> {
      auto v = doc.Extra(chave);
      if (!v) return std::nullopt;
      return LerTexto(*v, TCaminho{nullptr, chave});
    };
    if (!doc.Extra("Template")) throw EDocumento("Falta a chave Template");
    // The engine's checks, as the program's outputs run them: no boleto of a
    // título without its payer, nor of a beneficiary without its account.
    boleto.ChecarDadosObrigatorios();
    modelo = QString::fromStdString(*texto("Template"));
    dirLogo = texto("DirLogo");
    softwareHouse = texto("SoftwareHouse");
    pdfSenha = texto("PdfSenha");
  }
  auto app = AplicacaoGrafica();
  TBoletoRelatorio relatorio(QDir::currentPath());
  relatorio.FastReportFile = modelo;
  // Logos sit beside the templates' folder unless the document says where.
  relatorio.SetDirLogo(dirLogo ? *dirLogo : QFileInfo(modelo).dir().filePath(QStringLiteral("../Logos")).toStdString());
  if (softwareHouse) relatorio.SoftwareHouse = *softwareHouse;
  if (pdfSenha) relatorio.PdfSenha = *pdfSenha;
  relatorio.SetBoleto(&boleto);
  // The report names its files itself (the extension, one JPEG per page):
  // it writes them in a private folder beside the target, and they move
  // there after the answer.
  const QFileInfo alvo(QString::fromStdString(arquivo));
  const QString pasta = alvo.absolutePath();
  const QString provisoria = QString::fromStdString(arquivos.PastaProvisoria(pasta.toStdString()));
  relatorio.SetNomeArquivo(QDir(provisoria).filePath(alvo.fileName()).toStdString());
  switch (filtro) {
    case fiPDF: relatorio.GerarPDF(); break;
    case fiHTML: relatorio.GerarHTML(); break;
    default: relatorio.GerarJPG(); break;
  }
  // Every file written, by the name it takes: a JPEG output of several pages
  // is one file per page (NAME_1.jpg, NAME_2.jpg, ...), and none is NAME.jpg.
  const std::vector<std::string> escritos = arquivos.Destinos(provisoria.toStdString());
  if (escritos.empty()) throw EBoleto("Nenhum arquivo foi gerado em " + pasta.toStdString());
  TEscritorJson r(saida);
  r.AbrirObjeto();
  r.Campo("Arquivo", escritos.front());
  r.Chave("Arquivos");
  r.AbrirLista();
  for (const auto& e : escritos) r.Texto(e);
  r.FecharLista();
  r.FecharObjeto();
  saida.Escrever('\n');
}

}  // namespace

void ComandoPdf(const std::vector<std::string>& a, TFonteBytes& e, TSaidaProvisoria& s, TSaidasPendentes& p) {
  Gerar(fiPDF, a, e, s, p);
}
void ComandoHtml(const std::vector<std::string>& a, TFonteBytes& e, TSaidaProvisoria& s, TSaidasPendentes& p) {
  Gerar(fiHTML, a, e, s, p);
}
void ComandoJpg(const std::vector<std::string>& a, TFonteBytes& e, TSaidaProvisoria& s, TSaidasPendentes& p) {
  Gerar(fiJPG, a, e, s, p);
}
