// The tab "RETORNO": reading a bank's return file and posting its payments.
#include <QFile>
#include <QFileInfo>

#include "baixa_retorno.h"
#include "leitura_retorno.h"
#include "mensagens_operacao.h"
#include "permissoes_arquivos.h"
#include "valores_erp.h"
#include "velbor_boleto.h"

void TF_VelborBoleto::btnAbrirArquivoClick() {
  LerConfiguracao();
  const QString caminho = fDialogos.EscolherArquivo();
  // A cancelled dialog keeps the previous file and the list on the tab.
  if (caminho.isEmpty()) return;
  // The absolute path is kept for the renaming in bntGravarClick; the bare name is kept apart.
  ArquivoRetorno = QFileInfo(caminho).absoluteFilePath();
  NomeArquivoRetorno = QFileInfo(caminho).fileName();
  // The configured agency goes to every bank's reader as it is: joined with
  // its digit it would fail the reader's own agency check.
  LerArquivoRetorno(Boleto1, ArquivoRetorno);
  // The tab shows the list the reader loaded into the engine.
  tabRetorno->Mostrar(Boleto1.ListadeBoletos);
}

namespace {

QString Lista(const QStringList& nossosNumeros) {
  const int kMostrados = 20;
  QString t = nossosNumeros.mid(0, kMostrados).join(QStringLiteral(", "));
  // At most 20 numbers are shown and the rest are counted: 25 numbers give the first 20 and " e
  // mais 5".
  if (nossosNumeros.size() > kMostrados) t += QStringLiteral(" e mais %1").arg(nossosNumeros.size() - kMostrados);
  return t;
}

}  // namespace

void TF_VelborBoleto::bntGravarClick() {
  // An empty engine list means no return file has been read.
  if (Boleto1.ListadeBoletos.Count() == 0) {
    fDialogos.Informar(QStringLiteral("Não existe nenhum arquivo aberto."));
    return;
  }
  if (!fDialogos.Perguntar(QStringLiteral("Baixa de títulos."), QStringLiteral("Confirmar baixa dos títulos ?"))) return;
  // The callback clears each posted row of the tab by its index in the engine list.
  const TResultadoBaixa r = BaixarTitulos(fDm, Boleto1, Progresso, [this](int i) { tabRetorno->LimparLinha(i); });

  QStringList avisos;
  // A file with títulos still to post keeps its name: it has not been
  // processed yet.
  if (r.emConflito.isEmpty() && !ArquivoRetorno.isEmpty() && QFileInfo::exists(ArquivoRetorno)) {
    const QString novo = NomeRetornoBaixado(ArquivoRetorno, Boleto1.Agora());
    QFile arquivo(ArquivoRetorno);
    // The rename is tried only when nothing conflicted and the file still exists; a failed rename
    // is reported with Qt's error text.
    if (!arquivo.rename(novo))
      avisos << QStringLiteral("O arquivo de retorno não pôde ser renomeado para:\r\n%1\r\n%2").arg(novo, arquivo.errorString());
    else if (!RestringirArquivo(novo))
      avisos << QStringLiteral("O arquivo de retorno foi renomeado, mas continua legível por outros usuários:\r\n%1").arg(novo);
  }
  if (!r.semTitulo.isEmpty())
    avisos << QStringLiteral("%1 título(s) pago(s) sem título correspondente no ERP, não baixado(s). Nosso número: %2")
                  .arg(r.semTitulo.size())
                  .arg(Lista(r.semTitulo));
  if (!r.jaBaixados.isEmpty())
    avisos << QStringLiteral("%1 título(s) já baixado(s) anteriormente, não baixado(s) de novo. Nosso número: %2")
                  .arg(r.jaBaixados.size())
                  .arg(Lista(r.jaBaixados));
  if (!r.emConflito.isEmpty())
    avisos << QStringLiteral("%1 título(s) pago(s) não baixado(s): outro usuário alterava os mesmos registros ao mesmo "
                             "tempo. Nada desses títulos foi gravado, nem pela metade, e o arquivo de retorno manteve "
                             "o nome; pressione \"Baixa\" de novo para baixá-los. Nosso número: %2")
                  .arg(r.emConflito.size())
                  .arg(Lista(r.emConflito));
  const QString baixados = QStringLiteral("%1 título(s), total recebido de %2.").arg(r.baixados).arg(Reais(r.recebido));
  // With no warnings, a short success message; otherwise a header line with posted out of paid
  // comes first. For example, 8 paid with 2 already posted gives "6 de 8", and the sections are
  // separated by blank lines.
  if (avisos.isEmpty()) {
    fDialogos.Informar(QStringLiteral("Títulos baixados com sucesso: ") + baixados);
    return;
  }
  avisos.prepend(QStringLiteral("%1 de %2 título(s) pago(s) baixado(s), total recebido de %3.")
                     .arg(r.baixados)
                     .arg(r.pagos)
                     .arg(Reais(r.recebido)));
  fDialogos.Informar(avisos.join(QStringLiteral("\r\n\r\n")));
}
