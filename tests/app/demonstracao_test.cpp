// The demonstration a new user gets from the README's first command, walked
// through the window's controls: boletos with remittance and PDF for the
// ticked títulos, the remittance tabs, a cancellation, the bank's return
// file and its posting.
#include <QProcess>
#include <QTest>

#include "apoio_erp.h"
#include "velbor_boleto.h"
#include "visualizacao.h"

class DemonstracaoTeste : public QObject {
  Q_OBJECT

 private slots:
  void DoComecoAoFim() {
    QTemporaryDir pasta;
    QDir().mkpath(pasta.filePath(QStringLiteral("DB")));
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BOLETO"), QStringLiteral(BOLETO_EXE));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("bash"), QStringList{QStringLiteral(PROJETO_DIR "/scripts/criar-demo.sh"), pasta.path()} +
                                        TServidorTeste::ArgumentosScript(pasta.filePath(QStringLiteral("DB/VELBOR.FDB"))));
    QVERIFY(p.waitForFinished(120000));
    const QString saida = QString::fromUtf8(p.readAll());
    QVERIFY2(p.exitCode() == 0, qPrintable(saida));
    const QString retorno = saida.trimmed().split(u'\n').last();
    QVERIFY2(QFile::exists(retorno), qPrintable(retorno));
    QDir().mkpath(pasta.filePath(QStringLiteral("Report")));
    QVERIFY(QFile::copy(QStringLiteral(PROJETO_DIR "/resources/Report/BoletoFR.fr3"),
                        pasta.filePath(QStringLiteral("Report/BoletoFR.fr3"))));

    TDm dm(pasta.path());
    TDm_Boleto dmBoleto(dm);
    QCOMPARE(dmBoleto.DataModuleCreate(), std::nullopt);
    TDialogosRoteiro d;
    TF_VelborBoleto w(TAmbiente{pasta.path(), pasta.filePath(QStringLiteral("VelborBoleto.ini"))}, dmBoleto, d);
    w.BoletoRelatorio1.AoMostrarPreview = [](TVisualizacao&) {};
    QCOMPARE(d.informacoes, QStringList{});
    auto valor = [&](const QString& sql) {
      QSqlQuery q(dm.MyDB());
      return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    };

    // Boletos, remittance and PDF for the títulos the demo leaves ticked.
    const int marcados = dmBoleto.Titulo_Cad.Count();
    QCOMPARE(marcados, 7);
    w.tabTitulo->chkRemessa->setChecked(true);
    w.tabTitulo->chkPdf->setChecked(true);
    d.respostas = {true};
    w.tabTitulo->btnImprimir->click();
    QCOMPARE(d.erros.join(u'|'), QString());
    QCOMPARE(d.informacoes, (QStringList{QStringLiteral("REMESSA GERADA !"), QStringLiteral("PDF GERADO !")}));
    QCOMPARE(valor(QStringLiteral("select count(*) from fin_titar where tar_id in (3, 7, 150) and tar_bol_remesssa_gera = 'S'"))
                 .toInt(),
             3);

    // The remittance tabs show them; one older remittance is cancelled.
    w.pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    QVERIFY(dmBoleto.GridRemessa_Cad.Count() > 60);
    w.pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessasCriadas);
    QCOMPARE(dmBoleto.GridArqRemessa_Cad.Count(), 3);
    TGrade* g = w.tabRemessasCriadas->GridArquivoRemessa;
    for (int i = 0; i < g->Cadeia().Count(); ++i)
      if (g->Cadeia().Campo(i, QStringLiteral("ID")).toInt() == 2) g->setCurrentIndex(g->model()->index(i, 1));
    d.respostas = {true};
    w.tabRemessasCriadas->btnCancelaRemessa->click();
    QCOMPARE(d.erros.join(u'|'), QString());
    QCOMPARE(dmBoleto.GridArqRemessa_Cad.Count(), 2);

    // The bank's return: read, shown, posted.
    w.pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRetorno);
    d.arquivos = {retorno};
    w.tabRetorno->btnAbrirArquivo->click();
    QCOMPARE(d.erros.join(u'|'), QString());
    QCOMPARE(w.Boleto1.ListadeBoletos.Count(), 8);  // five registrations, three payments
    d.informacoes.clear();
    d.respostas = {true};
    w.tabRetorno->bntGravar->click();
    QCOMPARE(d.erros.join(u'|'), QString());
    QCOMPARE(d.informacoes, QStringList{QStringLiteral("Títulos baixados com sucesso !")});
    QCOMPARE(valor(QStringLiteral("select list(tarbx_fktar_id) from (select tarbx_fktar_id from fin_titar_bx order by 1)"))
                 .toString(),
             QStringLiteral("3,7,361"));
  }
};

QTEST_MAIN(DemonstracaoTeste)
#include "demonstracao_test.moc"
