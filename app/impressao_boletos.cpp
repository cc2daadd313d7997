/*
 * Binds a tab's boleto engine to the shared report back end and asks it for output. Each function
 * first hands the report to the engine with SetBoletoImpressao, then sets the template or output
 * file, and only then prints or generates. IdTituloCorrente names the HTML file after the current
 * row of the ticked set.
 */
#include "impressao_boletos.h"

#include <QDir>

#include "caminhos_programa.h"
#include "erro.h"
#include "valores_erp.h"

void ImprimirBoletos(TBoleto& boleto, TBoletoRelatorio& relatorio, const QString& pastaPrograma, const QString& modelo) {
  relatorio.FastReportFile = ArquivoModelo(pastaPrograma, modelo);
  boleto.SetBoletoImpressao(&relatorio);
  boleto.Imprimir();
}

QString GerarPdfBoletos(TBoleto& boleto, TBoletoRelatorio& relatorio, const QString& pastaPdf, const QString& nome) {
  if (boleto.ListadeBoletos.Count() == 0) throw EBoleto("Lista de Boletos está vazia");
  // mkpath also succeeds when the folder already exists; only a folder it cannot create stops
  // generation, with the path in the message.
  if (!QDir().mkpath(pastaPdf)) throw EBoleto("Diretório inválido:\r\n" + S(pastaPdf));
  // The folder is joined with no separator added, so it must end in one: "C:/pdf/" and "x.pdf"
  // give "C:/pdf/x.pdf".
  const QString caminho = pastaPdf + nome;
  boleto.SetBoletoImpressao(&relatorio);
  relatorio.SetNomeArquivo(S(caminho));
  boleto.GerarPDF();
  return caminho;
}

void GerarHtmlBoletos(TBoleto& boleto, TBoletoRelatorio& relatorio, TDm_Boleto& dm, const QString& pastaPrograma) {
  const QString arquivo = PastaHtml(pastaPrograma) + QStringLiteral("Boleto_%1.html").arg(IdTituloCorrente(dm));
  boleto.SetBoletoImpressao(&relatorio);
  relatorio.SetNomeArquivo(S(arquivo));
  boleto.GerarHTML();
}

QString IdTituloCorrente(const TDm_Boleto& dm) {
  const TCadeia& marcados = dm.Titulo_Cad;
  if (marcados.Count() == 0) throw EBoleto("Nenhum título escolhido");
  // Once a walk has reached Eof, Linha no longer names a row, so the last row is used: with 3 rows
  // walked to the end, row 2.
  const int linha = marcados.Eof() ? marcados.Count() - 1 : marcados.Linha();
  return marcados.Campo(linha, QStringLiteral("ID")).toString();
}
