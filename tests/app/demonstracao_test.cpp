// The demonstration a new user gets from the README's first command, walked
// through the window's controls: boletos with remittance and PDF for the
// ticked títulos, the remittance tabs, a cancellation, the bank's return
// file and its posting.
#include <QProcess>
#include <string>
#include <QTest>

#include "apoio_erp.h"
#include "velbor_boleto.h"
#include "visualizacao.h"

// Qt Test class with one slot that builds the demo database through the shell script, then drives
// the boleto window end to end against it.
class DemonstracaoTeste : public QObject {
  Q_OBJECT

 private slots:
  // Each step depends on the one before: the remittance created here is counted in the tabs,
  // remittance 2 is cancelled, then the script's return file is posted.
  void DoComecoAoFim() {
    QTemporaryDir pasta;
    QDir().mkpath(pasta.filePath(QStringLiteral("DB")));
    QProcess p;
    // Merging stdout and stderr lets the failure message on a non-zero exit show everything the
    // script printed.
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The script gets the BOLETO_EXE path through the BOLETO environment variable; the rest of the
    // environment is inherited.
    env.insert(QStringLiteral("BOLETO"), QStringLiteral(BOLETO_EXE));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("bash"), QStringList{QStringLiteral(PROJETO_DIR "/scripts/criar-demo.sh"), pasta.path()} +
                                        TServidorTeste::ArgumentosScript(pasta.filePath(QStringLiteral("DB/VELBOR.FDB"))));
    // The wait is capped at 120000 ms, two minutes.
    QVERIFY(p.waitForFinished(120000));
    const QString saida = QString::fromUtf8(p.readAll());
    QVERIFY2(p.exitCode() == 0, qPrintable(saida));
    // The script's last output line is taken as the path of the bank return file used later on the
    // "Retorno" tab.
    const QString retorno = saida.trimmed().split(u'\n').last();
    QVERIFY2(QFile::exists(retorno), qPrintable(retorno));
    QDir().mkpath(pasta.filePath(QStringLiteral("Report")));
    // The BoletoFR.fr3 report is copied into the demo folder's Report directory before the window
    // is built.
    QVERIFY(QFile::copy(QStringLiteral(PROJETO_DIR "/resources/Report/BoletoFR.fr3"),
                        pasta.filePath(QStringLiteral("Report/BoletoFR.fr3"))));

    TDm dm(pasta.path());
    TDm_Boleto dmBoleto(dm);
    // The test requires DataModuleCreate to return no value before it goes on.
    QCOMPARE(dmBoleto.DataModuleCreate(), std::nullopt);
    // Scripted dialogs: respostas and arquivos are consumed as answers, and perguntas, informacoes
    // and erros record what the window showed.
    TDialogosRoteiro d;
    TF_VelborBoleto w(TAmbiente{pasta.path(), pasta.filePath(QStringLiteral("VelborBoleto.ini"))}, dmBoleto, d);
    QStringList previstos;  // the nosso números each preview showed
    // std::stoi strips the zero padding, so "0000000150" becomes "150" and the list can be
    // compared with the grid IDs.
    w.BoletoRelatorio1.AoMostrarPreview = [&](TVisualizacao&) {
      for (const TTitulo& t : w.BoletoRelatorio1.Boleto()->ListadeBoletos) previstos << QString::number(std::stoi(t.NossoNumero));
    };
    QCOMPARE(d.informacoes, QStringList{});
    // Returns the first column of the first row, or an invalid QVariant if the query fails or
    // returns no row, which toInt reads as 0.
    auto valor = [&](const QString& sql) {
      QSqlQuery q(dm.MyDB());
      return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    };

    // Only open títulos are ticked; "TÍTULOS" shows three of them ticked.
    QCOMPARE(dmBoleto.Titulo_Cad.Count(), 6);
    QCOMPARE(valor(QStringLiteral("select count(*) from fin_titar where tar_bol_check = 'T' and tar_statustitaberto = 'N'"))
                 .toInt(),
             0);
    // Collects the IDs of the grid rows whose "C" column is "T", in grid order.
    QStringList naGrade;
    for (int i = 0; i < dmBoleto.Titulo_Grid_Cad.Count(); ++i)
      if (dmBoleto.Titulo_Grid_Cad.Campo(i, QStringLiteral("C")).toString() == QLatin1String("T"))
        naGrade << dmBoleto.Titulo_Grid_Cad.Campo(i, QStringLiteral("ID")).toString();
    QCOMPARE(naGrade, (QStringList{"3", "7", "150"}));

    // Boletos, remittance and PDF for exactly those: the question names
    // them, the título already in a remittance is named and left out.
    w.tabTitulo->chkRemessa->setChecked(true);
    w.tabTitulo->chkPdf->setChecked(true);
    // A single yes answers the generation question.
    d.respostas = {true};
    w.tabTitulo->btnImprimir->click();
    QCOMPARE(d.erros.join(u'|'), QString());
    QCOMPARE(d.perguntas,
             QStringList{QStringLiteral("Boleto | Gerar o boleto ?\r\n\r\n3 título(s), total de R$ 2.820,40:\r\n100003/1, "
                                        "100007/2, 100150/1\r\n\r\n2 outro(s) título(s) marcado(s) fora desta lista não "
                                        "entra(m) e continua(m) marcado(s).")});
    QCOMPARE(previstos, naGrade);
    QCOMPARE(d.informacoes.size(), 3);
    QCOMPARE(d.informacoes[0], QStringLiteral("Título(s) marcado(s) deixado(s) de fora, sem nenhuma alteração:\r\n- já em "
                                              "remessa ativa, não entra(m) em outra remessa: 100410/3 (remessa "
                                              "cb121202.rem)"));
    QVERIFY2(d.informacoes[1].startsWith(QStringLiteral("REMESSA GERADA: ")), qPrintable(d.informacoes[1]));
    QVERIFY2(d.informacoes[2].startsWith(QStringLiteral("PDF GERADO: Boleto_150.pdf\r\n")), qPrintable(d.informacoes[2]));
    QCOMPARE(valor(QStringLiteral("select count(*) from fin_titar where tar_id in (3, 7, 150) and tar_bol_remesssa_gera = 'S'"))
                 .toInt(),
             3);
    // Título 410 was left out and still points at remittance 2.
    QCOMPARE(valor(QStringLiteral("select tar_fkbolremessa_id from fin_titar where tar_id = 410")).toInt(), 2);
    // The file carries as many details as "Títulos do Arquivo" lists.
    const int nova = valor(QStringLiteral("select max(rem_id) from fin_bol_remessa")).toInt();
    const QString caminho = valor(QStringLiteral("select rem_cam_arquivo from fin_bol_remessa where rem_id = %1").arg(nova)).toString();
    int detalhes = 0;
    QFile arquivo(caminho);
    QVERIFY2(arquivo.open(QIODevice::ReadOnly), qPrintable(caminho));
    // Detail records are counted as the lines that start with '7'.
    for (const QByteArray& l : arquivo.readAll().split('\n'))
      if (l.startsWith('7')) ++detalhes;
    // The "Títulos do Arquivo" list is reopened for the new remittance before its count is
    // compared.
    dmBoleto.GridTitArquivo_Cad.Reabrir({nova});
    QCOMPARE(detalhes, 3);
    QCOMPARE(dmBoleto.GridTitArquivo_Cad.Count(), detalhes);

    // The remittance tabs show them; one older remittance is cancelled.
    w.pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    QVERIFY(dmBoleto.GridRemessa_Cad.Count() > 60);
    w.pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessasCriadas);
    QCOMPARE(dmBoleto.GridArqRemessa_Cad.Count(), 3);
    TGrade* g = w.tabRemessasCriadas->GridArquivoRemessa;
    // Selects the row whose ID is 2, so the cancel button acts on remittance 2.
    for (int i = 0; i < g->Cadeia().Count(); ++i)
      if (g->Cadeia().Campo(i, QStringLiteral("ID")).toInt() == 2) g->setCurrentIndex(g->model()->index(i, 1));
    d.respostas = {true};
    w.tabRemessasCriadas->btnCancelaRemessa->click();
    QCOMPARE(d.erros.join(u'|'), QString());
    // The cancelled remittance drops out of the list, from 3 to 2.
    QCOMPARE(dmBoleto.GridArqRemessa_Cad.Count(), 2);

    // The bank's return: read, shown, posted.
    w.pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRetorno);
    // The open-file dialog will return the script's return file.
    d.arquivos = {retorno};
    w.tabRetorno->btnAbrirArquivo->click();
    QCOMPARE(d.erros.join(u'|'), QString());
    QCOMPARE(w.tabRetorno->Lido()->titulos.size(), size_t(8));  // five registrations, three payments
    // Earlier messages are cleared, so only the posting's summary is compared.
    d.informacoes.clear();
    d.respostas = {true};
    w.tabRetorno->bntGravar->click();
    QCOMPARE(d.erros.join(u'|'), QString());
    QCOMPARE(d.informacoes,
             QStringList{QStringLiteral("Títulos baixados com sucesso: 3 título(s), total recebido de R$ 2.029,49.")});
    // The inner query sorts the posted receivable IDs, so LIST joins them in a fixed order.
    QCOMPARE(valor(QStringLiteral("select list(tarbx_fktar_id) from (select tarbx_fktar_id from fin_titar_bx order by 1)"))
                 .toString(),
             QStringLiteral("3,7,361"));
  }
};

QTEST_MAIN(DemonstracaoTeste)
#include "demonstracao_test.moc"
