/*
 * Reads a bank return file into fLido and shows it with one grid row per nosso número. It also
 * posts the payments and renames the processed file. btnAbrirArquivoClick must run first: it
 * reloads the configuration, reads the file and calls Mostrar. Mostrar builds fLinhaDoIndice,
 * which maps each title index of the return to its grid row. bntGravarClick hands LimparLinha to
 * BaixarTitulos so rows can be emptied by return index during posting. Afterwards it gathers the
 * lists in TResultadoBaixa into a single message.
 */
#include "aba_retorno.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <map>

#include "baixa_retorno.h"
#include "erro.h"
#include "formato_br.h"
#include "leitura_retorno.h"
#include "mensagens_operacao.h"
#include "permissoes_arquivos.h"
#include "pix_retorno.h"
#include "titulo.h"
#include "valores_erp.h"

namespace {

struct TColunaRetorno {
  const char* titulo;
  int largura;  // the least width
  bool valor;   // a number, lined up to the right
};
// Indexed by TColuna: the entries must stay in the enum's order, one for each of the colQuantidade
// columns.
const TColunaRetorno kColunas[TAbaRetorno::colQuantidade] = {
    {"Nosso Número", 125, false},     {"Carteira", 69, false},   {"Vencimento", 90, false},
    {"Valor do documento", 138, true}, {"Valor Pago", 84, true},  {"Data do pagamento", 122, false},
    {"Mora juros", 87, true},         {"Descrição", 135, false}, {"Tarifa", 83, true},
    {"Total de parcelas", 114, true}, {"Parcela", 71, true},     {"Espécie", 81, false},
    {"Desconto", 74, true},           {"Percentual de multa", 122, true}, {"Valor Abatimento", 101, true},
    {"PIX", 60, false}};

// Beyond this the description is cut on screen and read whole in its tip:
// the columns after it stay within reach.
const int kLarguraMaximaDescricao = 460;

// The nosso número as the boleto printed it; the reader's digits when the
// bank cannot compose it from what the file gave.
QString NossoNumeroImpresso(const TBancoClass& banco, const TCedente& cedente, const TTitulo& t) {
  // Only EBoleto is caught, and an empty result is treated the same way; any other exception from
  // the bank leaves this function.
  try {
    const std::string impresso = banco.MontarCampoNossoNumero(cedente, t);
    if (!impresso.empty()) return Q(impresso);
  } catch (const EBoleto&) {
  }
  return Q(t.NossoNumero);
}

QString Descricao(const TTitulo& t) { return Q(std::string(t.OcorrenciaOriginal.Descricao)); }

// The cell "PIX" of a título reported in these occurrences, and its tip:
// the last code given counts, as it is the one kept.
std::pair<QString, QString> CelulaPix(const std::vector<TTitulo>& lista, const std::vector<int>& ocorrencias) {
  // Walks the occurrences from the last one back. For example, with occurrences 2, 5 and 7, where
  // 7 has no PIX and 5 has a valid code, the cell is "Sim" and the tip is 5's EMV. If none has
  // PIX, the empty pair leaves both the cell and the tip blank.
  for (auto i = ocorrencias.rbegin(); i != ocorrencias.rend(); ++i) {
    const TTitulo& t = lista[static_cast<size_t>(*i)];
    switch (SituacaoPix(t)) {
      case TSituacaoPix::Nenhum: continue;
      case TSituacaoPix::Valido: return {QStringLiteral("Sim"), Q(t.QrCode->emv)};
      case TSituacaoPix::Invalido: return {QStringLiteral("Inválido"), ProblemaPix(t)};
    }
  }
  return {};
}

QString Lista(const QStringList& nossosNumeros) {
  const int kMostrados = 20;
  // Shows at most 20 numbers. For example, 23 numbers give the first 20 joined by ", " followed by
  // " e mais 3".
  QString t = nossosNumeros.mid(0, kMostrados).join(QStringLiteral(", "));
  if (nossosNumeros.size() > kMostrados) t += QStringLiteral(" e mais %1").arg(nossosNumeros.size() - kMostrados);
  return t;
}

}  // namespace

TAbaRetorno::TAbaRetorno(TDm_Boleto& dm, TDialogos& dialogos, TProgresso& progresso,
                         const std::function<TDateTime()>& agora, std::function<void()> lerConfiguracao, QWidget* pai)
    : TAba(dialogos, pai), fDm(dm), fProgresso(progresso), fAgora(agora), fLerConfiguracao(std::move(lerConfiguracao)) {
  auto* raiz = new QVBoxLayout(this);
  gridTitulosRecebidos = new QTableWidget(0, colQuantidade, this);
  gridTitulosRecebidos->setObjectName(QStringLiteral("gridTitulosRecebidos"));
  gridTitulosRecebidos->verticalHeader()->setVisible(false);
  gridTitulosRecebidos->verticalHeader()->setDefaultSectionSize(24);
  gridTitulosRecebidos->horizontalHeader()->setHighlightSections(false);
  // The grid is read-only and selects whole rows; its contents change only through Mostrar and
  // LimparLinha.
  gridTitulosRecebidos->setEditTriggers(QAbstractItemView::NoEditTriggers);
  gridTitulosRecebidos->setSelectionBehavior(QAbstractItemView::SelectRows);
  gridTitulosRecebidos->setWordWrap(false);
  QFont fonte(QStringLiteral("Tahoma"));
  fonte.setPixelSize(12);
  gridTitulosRecebidos->setFont(fonte);
  raiz->addWidget(gridTitulosRecebidos, 1);

  auto* base = new QHBoxLayout;
  btnAbrirArquivo = new QPushButton(QStringLiteral("Abrir Arquivo"), this);
  btnAbrirArquivo->setObjectName(QStringLiteral("btnAbrirArquivo"));
  bntGravar = new QPushButton(QStringLiteral("Baixa"), this);
  bntGravar->setObjectName(QStringLiteral("bntGravar"));
  bntBaixa = new QPushButton(QStringLiteral("Baixa"), this);
  bntBaixa->setObjectName(QStringLiteral("bntBaixa"));
  bntBaixa->hide();
  base->addWidget(btnAbrirArquivo);
  base->addStretch(1);
  base->addWidget(bntGravar);
  raiz->addLayout(base);
  // Runs last, once the grid exists, so an empty grid already has its titles and least widths.
  EscreverCabecalhos();

  AoClicar(btnAbrirArquivo, [this] { btnAbrirArquivoClick(); }, QStringLiteral("a leitura do arquivo de retorno"));
  AoClicar(bntGravar, [this] { bntGravarClick(); }, QStringLiteral("a baixa dos títulos"));
}

void TAbaRetorno::EscreverCabecalhos() {
  QStringList titulos;
  // The titles are UTF-8 literals with accents, so they are decoded as UTF-8.
  for (const auto& c : kColunas) titulos << QString::fromUtf8(c.titulo);
  gridTitulosRecebidos->setHorizontalHeaderLabels(titulos);
  AjustarColunas();
}

void TAbaRetorno::Mostrar(const TRetornoLido& lido, const TCedente& configurado) {
  QTableWidget* g = gridTitulosRecebidos;
  const std::vector<TTitulo>& lista = lido.titulos;
  const int quantos = static_cast<int>(lista.size());
  // The títulos by nosso número, each with its occurrences in file order.
  std::vector<std::vector<int>> titulos;
  std::map<std::string, size_t> posicao;
  fLinhaDoIndice.assign(lista.size(), -1);
  for (int i = 0; i < quantos; ++i) {
    // try_emplace inserts only a nosso número not seen before, giving it the next row. For
    // example, nosso números A, B, A give the rows [0,2] and [1], and fLinhaDoIndice becomes 0, 1,
    // 0.
    const auto [it, novo] = posicao.try_emplace(lista[i].NossoNumero, titulos.size());
    if (novo) titulos.emplace_back();
    titulos[it->second].push_back(i);
    fLinhaDoIndice[static_cast<size_t>(i)] = static_cast<int>(it->second);
  }

  // clearContents deletes the earlier file's items but keeps the header; setRowCount then trims or
  // extends the grid to this file's title count.
  g->clearContents();
  g->setRowCount(static_cast<int>(titulos.size()));
  for (size_t linha = 0; linha < titulos.size(); ++linha) {
    const std::vector<int>& ocorrencias = titulos[linha];
    // The last occurrence with a received value wins, otherwise the last occurrence. For example,
    // with [0,2] where 0 paid 100 and 2 is a write-off with no value, row shows occurrence 0.
    int mostrada = ocorrencias.back();
    for (int i : ocorrencias)
      if (lista[i].ValorRecebido > Dinheiro()) mostrada = i;
    const TTitulo& t = lista[mostrada];
    // An entry confirmation's or a write-off's date is no payment date: it
    // is read in the description's tip.
    const bool pago = t.ValorRecebido > Dinheiro();

    QString descricao = Descricao(t);
    QStringList outras, todas;
    for (int i : ocorrencias) {
      if (i != mostrada) outras << Descricao(lista[i]);
      // Trimmed so that an occurrence with an empty date or description leaves no stray space in
      // the tip.
      todas << (DataBr(lista[i].DataOcorrencia) + u' ' + Descricao(lista[i])).trimmed();
    }
    if (!outras.isEmpty()) descricao += QStringLiteral(" (também: %1)").arg(outras.join(QStringLiteral("; ")));
    const auto pix = CelulaPix(lista, ocorrencias);

    // Listed in TColuna order, since the loop below uses the array position as the column.
    const QString celulas[colQuantidade] = {NossoNumeroImpresso(*lido.banco, configurado, t),
                                            Q(t.Carteira),
                                            DataBr(t.Vencimento),
                                            DinheiroBr(t.ValorDocumento),
                                            DinheiroBr(t.ValorRecebido),
                                            pago ? DataBr(t.DataOcorrencia) : QString(),
                                            DinheiroBr(t.ValorMoraJuros),
                                            descricao,
                                            DinheiroBr(t.ValorDespesaCobranca),
                                            QString::number(t.TotalParcelas),
                                            QString::number(t.Parcela),
                                            Q(t.EspecieDoc),
                                            DinheiroBr(t.ValorDesconto),
                                            DinheiroBr(t.PercentualMulta),
                                            DinheiroBr(t.ValorAbatimento),
                                            pix.first};
    for (int c = 0; c < colQuantidade; ++c) {
      // setItem gives the table ownership of each item; it is freed by clearContents or taken back
      // by LimparLinha.
      auto* item = new QTableWidgetItem(celulas[c]);
      if (kColunas[c].valor) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (c == colDescricao) item->setToolTip(todas.join(u'\n'));
      if (c == colPix) item->setToolTip(pix.second);
      g->setItem(static_cast<int>(linha), c, item);
    }
  }
  AjustarColunas();
}

int TAbaRetorno::LinhaDoIndice(int i) const {
  // Any index outside the last return shown maps to -1, the same as a title with no row.
  return i >= 0 && i < static_cast<int>(fLinhaDoIndice.size()) ? fLinhaDoIndice[static_cast<size_t>(i)] : -1;
}

void TAbaRetorno::LimparLinha(int i) {
  const int linha = LinhaDoIndice(i);
  if (linha < 0) return;
  // takeItem hands each item back, so it is deleted here. The row stays with empty cells, so the
  // other rows keep their indices. A second call finds null items, and deleting null does nothing.
  for (int c = 0; c < colQuantidade; ++c) delete gridTitulosRecebidos->takeItem(linha, c);
}

void TAbaRetorno::AjustarColunas() {
  QTableWidget* g = gridTitulosRecebidos;
  for (int c = 0; c < colQuantidade; ++c) {
    // As wide as its title and its values need.
    g->resizeColumnToContents(c);
    // Never narrower than the column's least width. The description is also capped at 460: content
    // 700 wide gives 460, while content 90 wide gives its least width of 135.
    int largura = std::max(kColunas[c].largura, g->columnWidth(c));
    if (c == colDescricao) largura = std::min(largura, std::max(kColunas[c].largura, kLarguraMaximaDescricao));
    g->setColumnWidth(c, largura);
  }
}

void TAbaRetorno::btnAbrirArquivoClick() {
  // Reloads first so fConta, which arrives through AoLerConfiguracao, is current for the reader
  // and for Mostrar.
  fLerConfiguracao();
  const QString caminho = fDialogos.EscolherArquivo();
  // An empty path means the choice was cancelled, and the earlier file and return are kept.
  if (caminho.isEmpty()) return;
  // The path and name are recorded before reading, so after a refused file they name that file
  // while fLido stays empty.
  ArquivoRetorno = QFileInfo(caminho).absoluteFilePath();
  NomeArquivoRetorno = QFileInfo(caminho).fileName();
  // A file refused leaves nothing to post, though the grid keeps showing
  // the file before it.
  fLido.reset();
  // The configured agency goes to every bank's reader as it is: joined with
  // its digit it would fail the reader's own agency check.
  fLido = LerArquivoRetorno(fConta, ArquivoRetorno);
  Mostrar(*fLido, fConta.cedente);
}

void TAbaRetorno::bntGravarClick() {
  // Without a return, or with one that has no títulos, nothing is posted.
  if (!fLido || fLido->titulos.empty()) {
    fDialogos.Informar(QStringLiteral("Não existe nenhum arquivo aberto."));
    return;
  }
  if (!fDialogos.Perguntar(QStringLiteral("Baixa de títulos."), QStringLiteral("Confirmar baixa dos títulos ?"))) return;
  // LimparLinha is passed so rows can be emptied by return index while posting runs.
  const TResultadoBaixa r =
      BaixarTitulos(fDm, *fLido, NomeArquivoRetorno, fConta.cedente, fAgora, fProgresso, [this](int i) { LimparLinha(i); });

  QStringList avisos;
  // A file with títulos still to post keeps its name: it has not been
  // processed yet.
  if (r.emConflito.isEmpty() && r.pixEmConflito.isEmpty() && !ArquivoRetorno.isEmpty() && QFileInfo::exists(ArquivoRetorno)) {
    // RestringirArquivo is applied only after a successful rename, and to the new name.
    const QString novo = NomeRetornoBaixado(ArquivoRetorno, fAgora());
    QFile arquivo(ArquivoRetorno);
    if (!arquivo.rename(novo))
      avisos << QStringLiteral("O arquivo de retorno não pôde ser renomeado para:\r\n%1\r\n%2").arg(novo, arquivo.errorString());
    else if (!RestringirArquivo(novo))
      avisos << QStringLiteral("O arquivo de retorno foi renomeado, mas continua legível por outros usuários:\r\n%1").arg(novo);
  }
  // Each non-empty list from the result adds its own paragraph, in this order, with at most 20
  // nosso números each.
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
  if (!r.pixInvalidos.isEmpty())
    avisos << QStringLiteral("%1 código(s) PIX inválido(s) no arquivo, não guardado(s): os boletos seguem sem PIX. "
                             "Nosso número: %2")
                  .arg(r.pixInvalidos.size())
                  .arg(Lista(r.pixInvalidos));
  if (!r.pixEmConflito.isEmpty())
    avisos << QStringLiteral("%1 código(s) PIX não guardado(s): outro usuário alterava os mesmos registros ao mesmo "
                             "tempo, e o arquivo de retorno manteve o nome; pressione \"Baixa\" de novo para "
                             "guardá-los. Nosso número: %2")
                  .arg(r.pixEmConflito.size())
                  .arg(Lista(r.pixEmConflito));
  const QString baixados = QStringLiteral("%1 título(s), total recebido de %2.").arg(r.baixados).arg(Reais(r.recebido));
  // With no warnings, the short success message is shown on its own.
  if (avisos.isEmpty()) {
    fDialogos.Informar(QStringLiteral("Títulos baixados com sucesso: ") + baixados);
    return;
  }
  // With warnings, the posted-out-of-paid summary goes first, above the paragraphs.
  avisos.prepend(QStringLiteral("%1 de %2 título(s) pago(s) baixado(s), total recebido de %3.")
                     .arg(r.baixados)
                     .arg(r.pagos)
                     .arg(Reais(r.recebido)));
  fDialogos.Informar(avisos.join(QStringLiteral("\r\n\r\n")));
}
