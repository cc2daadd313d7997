// The tab "RETORNO" on a real ERP database: a return file the bank would
// send for a remittance of the program is read, shown and posted; the
// return records, the postings and the renamed file are read back.
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QTest>

#include "apoio_ciclo.h"

// The machine's locale is the C locale: the grid shows Brazil's all the same.
static const bool kLocaleC = qputenv("LC_ALL", "C");

namespace {

TPagamentoSimulado Pago(int id, std::optional<Dinheiro> valor = {}) {
  TPagamentoSimulado p;
  p.id = "1234567" + QString::number(id).rightJustified(10, u'0').toStdString();
  p.valor = valor;
  return p;
}

QString Celula(TCenarioJanela& s, int linha, int coluna) {
  const QTableWidgetItem* i = s.janela->tabRetorno->gridTitulosRecebidos->item(linha, coluna);
  return i ? i->text() : QString();
}

}  // namespace

class RetornoTeste : public QObject {
  Q_OBJECT

 private slots:
  // The whole round: boletos and remittance, the bank's return paying two
  // of them, the grid, the posting, the renamed file.
  void LerEBaixar() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    const QString remessa = GerarComRemessa(s, {3, 7, 150});
    const Dinheiro pago7 = Dinheiro::DeCentavos(10000);
    const QString arquivo = Retorno(s, remessa, {Pago(3), Pago(7, pago7)});

    AbrirRetorno(s, arquivo);
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    // The file registers the three, then pays two right after theirs: one
    // row per título, in the file's order, its nosso número as the boleto
    // printed it, the payment shown over the registration.
    QTableWidget* g = s.janela->tabRetorno->gridTitulosRecebidos;
    QCOMPARE(g->rowCount(), 3);
    QStringList linhas;
    for (int l = 0; l < g->rowCount(); ++l) {
      QStringList celulas;
      for (int c = 0; c < g->columnCount(); ++c) celulas << Celula(s, l, c);
      linhas << celulas.join(u'|');
    }
    const QString registro = QStringLiteral("02-Confirmação de Entrada de Título");
    QCOMPARE(linhas, (QStringList{
                         QStringLiteral("12345670000000003|17|09/05/2027|287,57|287,57|21/12/2026|0,00|06-Liquidação Normal "
                                        "(também: %1)|2,50|0|0|DM|0,00|0,00|0,00|")
                             .arg(registro),
                         QStringLiteral("12345670000000007|17|07/12/2027|604,33|100,00|21/12/2026|0,00|06-Liquidação Normal "
                                        "(também: %1)|2,50|0|0|DM|0,00|0,00|0,00|")
                             .arg(registro),
                         QStringLiteral("12345670000000150|17|20/01/2027|1.928,50|0,00||0,00|%1|0,00|0|0|DM|0,00|0,00|0,00|")
                             .arg(registro),
                     }));
    // Amounts line up to the right; every occurrence is in the tip.
    for (int c : {3, 4, 6, 8, 12, 13, 14}) QVERIFY(g->item(0, c)->textAlignment() & Qt::AlignRight);
    QVERIFY(!(g->item(0, 0)->textAlignment() & Qt::AlignRight));
    QCOMPARE(g->item(0, 7)->toolTip(), QStringLiteral("21/12/2026 %1\n21/12/2026 06-Liquidação Normal").arg(registro));

    const QString valor3 = s.Coluna(3, QStringLiteral("cast(tar_titvlro as numeric(15,2))"));
    Baixar(s);
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    QCOMPARE(s.dialogos.perguntas.last(), QStringLiteral("Baixa de títulos. | Confirmar baixa dos títulos ?"));
    QCOMPARE(s.dialogos.informacoes,
             QStringList{QStringLiteral("Títulos baixados com sucesso: 2 título(s), total recebido de R$ 387,57.")});
    QCOMPARE(s.erp.Valor(QStringLiteral("select list(ret_nosso_num || ':' || cast(ret_vlr_pag as numeric(15,2)) || ':' ||"
                                        " cast(ret_tarifa as numeric(15,2)) || ':' || ret_dt_pag, ' ') from"
                                        " (select * from fin_boletoret order by ret_nosso_num)"))
                 .toString(),
             QStringLiteral("0000000003:%1:2.50:2026-12-21 0000000007:100.00:2.50:2026-12-21").arg(valor3));
    QCOMPARE(s.erp.Valor(QStringLiteral("select list(tarbx_fktar_id || ':' || cast(tarbx_bxtitvlrp as numeric(15,2)) || ':' ||"
                                        " tarbx_nosso_numero || ':' || tarbx_bxtitdt || ':' || tarbx_bxtitobs, ' ') from"
                                        " (select * from fin_titar_bx order by tarbx_fktar_id)"))
                 .toString(),
             QStringLiteral("3:%1:0000000003:2026-12-13:06-Liquidação Normal 7:100.00:0000000007:2026-12-13:06-Liquidação Normal")
                 .arg(valor3));
    // The posted file keeps its folder, under a name with the moment.
    QVERIFY(!QFile::exists(arquivo));
    QVERIFY(QFile::exists(s.Pasta() + QStringLiteral("/retornos/(13.12.2026 - 10.00.00)retorno.ret")));
    // Every título of the file was dealt with: its row is emptied.
    for (int l = 0; l < 3; ++l) QCOMPARE(Celula(s, l, 0), QString());

    // The same data posted again posts nothing twice.
    s.dialogos.informacoes.clear();
    Baixar(s);
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_titar_bx")), 2);
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_boletoret")), 2);
    QCOMPARE(s.dialogos.informacoes.size(), 1);
    QVERIFY2(s.dialogos.informacoes[0].startsWith(
                 QStringLiteral("0 de 2 título(s) pago(s) baixado(s), total recebido de R$ 0,00.\r\n\r\n")),
             qPrintable(s.dialogos.informacoes[0]));
    QVERIFY2(s.dialogos.informacoes[0].contains(QStringLiteral("já baixado(s) anteriormente")), qPrintable(s.dialogos.informacoes[0]));
  }

  // A paid título whose receivable carries another nosso número: its return
  // record is kept, nothing is posted, and the operator is told which.
  void PagoSemTituloNoErp() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    const QString remessa = GerarComRemessa(s, {3, 7});
    QVERIFY(s.erp.Executar(QStringLiteral("update fin_titar set tar_bolnossono = 'outro' where tar_id = 7")));
    AbrirRetorno(s, Retorno(s, remessa, {Pago(3), Pago(7)}));
    Baixar(s);
    QCOMPARE(s.dialogos.informacoes.size(), 1);
    QCOMPARE(s.dialogos.informacoes[0].split(QStringLiteral("\r\n\r\n")).mid(0, 2),
             (QStringList{QStringLiteral("1 de 2 título(s) pago(s) baixado(s), total recebido de R$ 287,57."),
                          QStringLiteral("1 título(s) pago(s) sem título correspondente no ERP, não baixado(s). Nosso número: "
                                         "0000000007")}));
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_boletoret")), 2);
    QCOMPARE(s.erp.Valor(QStringLiteral("select list(tarbx_fktar_id) from fin_titar_bx")).toString(), QStringLiteral("3"));
  }

  // A título's return record and posting are one unit: when the posting
  // fails, neither is written; títulos before it stay posted.
  void BaixaFalha_NadaPelaMetade() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    const QString remessa = GerarComRemessa(s, {3, 7});
    QVERIFY(s.erp.Executar(QStringLiteral("create exception e_teste 'baixa recusada'")));
    QVERIFY(s.erp.Executar(QStringLiteral("create trigger t_teste for fin_titar_bx before insert as begin"
                                          " if (new.tarbx_fktar_id = 7) then exception e_teste; end")));
    const QString arquivo = Retorno(s, remessa, {Pago(3), Pago(7)});
    AbrirRetorno(s, arquivo);
    Baixar(s);
    QCOMPARE(s.dialogos.erros.size(), 1);
    QVERIFY2(s.dialogos.erros[0].contains(QStringLiteral("baixa recusada")), qPrintable(s.dialogos.erros[0]));
    QCOMPARE(s.erp.Valor(QStringLiteral("select list(ret_nosso_num) from fin_boletoret")).toString(), QStringLiteral("0000000003"));
    QCOMPARE(s.erp.Valor(QStringLiteral("select list(tarbx_fktar_id) from fin_titar_bx")).toString(), QStringLiteral("3"));
    // The file is not renamed: it has not been posted.
    QVERIFY(QFile::exists(arquivo));
  }

  // Every título of the file is shown, also beyond the nineteen rows the
  // grid once had, and nothing of the file before.
  void GradeMostraOArquivoTodo() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    QList<int> muitos;
    for (int id = 11; id <= 35; ++id) muitos << id;
    const QString grande = Retorno(s, GerarComRemessa(s, muitos), {}, QStringLiteral("grande.ret"));
    const QString pequeno = Retorno(s, GerarComRemessa(s, {3}), {}, QStringLiteral("pequeno.ret"));
    AbrirRetorno(s, grande);
    QTableWidget* g = s.janela->tabRetorno->gridTitulosRecebidos;
    QCOMPARE(g->rowCount(), 25);
    for (int l = 0; l < 25; ++l) QCOMPARE(Celula(s, l, 0), QStringLiteral("1234567%1").arg(11 + l, 10, 10, QChar(u'0')));
    AbrirRetorno(s, pequeno);
    QCOMPARE(g->rowCount(), 1);
    QCOMPARE(Celula(s, 0, 0), QStringLiteral("12345670000000003"));
    QCOMPARE(g->horizontalHeaderItem(0)->text(), QStringLiteral("Nosso Número"));
  }

  // At 1366 x 768 the occurrence is in sight without scrolling, and no
  // title or value is cut (a long description is read whole in its tip).
  void GradeNaTela() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    AbrirRetorno(s, Retorno(s, GerarComRemessa(s, {3, 7, 150}), {Pago(3), Pago(7)}));
    s.janela->show();
    s.janela->AjustarATela(QRect(0, 0, 1366, 768));
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRetorno);
    QCoreApplication::processEvents();
    QTableWidget* g = s.janela->tabRetorno->gridTitulosRecebidos;
    const int descricao = TAbaRetorno::colDescricao;
    QVERIFY(g->columnViewportPosition(descricao) + g->columnWidth(descricao) <= g->viewport()->width());
    for (int c = 0; c < g->columnCount(); ++c) {
      QVERIFY2(g->columnWidth(c) >= g->horizontalHeader()->sectionSizeHint(c), qPrintable(QString::number(c)));
      // Row 2 holds the registration alone, a description of one occurrence.
      for (int l = 0; l < g->rowCount(); ++l)
        if (c != descricao || l == 2)
          QVERIFY2(g->fontMetrics().horizontalAdvance(Celula(s, l, c)) + 6 <= g->columnWidth(c), qPrintable(Celula(s, l, c)));
    }
  }

  // Reading leaves the configured beneficiary and account key as they were,
  // also when the file is refused; unsaved edits give way to the file's.
  void CedenteConfiguradoSobrevive() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    const TContaConfigurada& conta = s.janela->tabConfiguracoes->Conta();
    const QString chave = conta.ChaveConta();
    const std::string nome = conta.cedente.Nome, codigo = conta.cedente.CodigoCedente;
    const QString remessa = GerarComRemessa(s, {3});
    s.janela->tabConfiguracoes->edtCarteira->setText(QStringLiteral("99"));
    AbrirRetorno(s, Retorno(s, remessa, {Pago(3)}));
    QCOMPARE(s.janela->tabConfiguracoes->edtCarteira->text(), QStringLiteral("17"));
    QCOMPARE(conta.ChaveConta(), chave);
    QCOMPARE(conta.cedente.Nome, nome);
    QCOMPARE(conta.cedente.CodigoCedente, codigo);

    // Another bank's file: refused, grid and beneficiary untouched.
    const QString outro = s.Pasta() + QStringLiteral("/outro.ret");
    QFile f(outro);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray linha(400, ' ');
    linha.replace(0, 9, "02RETORNO");
    linha.replace(76, 3, "341");
    f.write(linha + "\r\n");
    f.close();
    const QString antes = Celula(s, 0, 0);
    QCOMPARE(antes, QStringLiteral("12345670000000003"));
    AbrirRetorno(s, outro);
    QCOMPARE(s.dialogos.erros, QStringList{QStringLiteral("Arquivo de retorno de banco diferente do Cedente")});
    QCOMPARE(Celula(s, 0, 0), antes);
    QCOMPARE(conta.ChaveConta(), chave);
    QCOMPARE(conta.cedente.CodigoCedente, codigo);
  }

  // Going to a list tab lets go of the return read: nothing is left to post
  // until a file is opened again. The configuration tab keeps it.
  void TrocaDeAbaDescartaORetorno() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    AbrirRetorno(s, Retorno(s, GerarComRemessa(s, {3}), {Pago(3)}));
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaConfiguracoes);
    QVERIFY(s.janela->tabRetorno->Lido().has_value());
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessasCriadas);
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRetorno);
    s.dialogos.informacoes.clear();
    Baixar(s);
    QCOMPARE(s.dialogos.informacoes, QStringList{QStringLiteral("Não existe nenhum arquivo aberto.")});
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_titar_bx")), 0);
  }

  void Recusas() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.janela->tabRetorno->bntGravar->click();
    QCOMPARE(s.dialogos.informacoes, QStringList{QStringLiteral("Não existe nenhum arquivo aberto.")});
    QVERIFY(s.dialogos.perguntas.isEmpty());
    // A cancelled file dialog changes nothing.
    AbrirRetorno(s, QString());
    QCOMPARE(s.dialogos.pedidos, QStringList{QStringLiteral("arquivo")});
    QVERIFY(s.janela->tabRetorno->ArquivoRetorno.isEmpty());
    QVERIFY(s.dialogos.erros.isEmpty());
  }
};

QTEST_MAIN(RetornoTeste)
#include "retorno_test.moc"
