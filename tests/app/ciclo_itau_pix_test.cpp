// Itaú's demo account through the cycle of a boleto híbrido: boletos and
// the remittance from the program, the bank's return registering them with
// a PIX code each (and paying one), read and posted in the program, the
// codes kept, and the second copy of the boletos carrying the code the
// bank returned, in the preview and in the PDF.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "apoio_ciclo.h"
#include "pix.h"

class CicloItauPixTeste : public QObject {
  Q_OBJECT

 private slots:
  void Ciclo() {
    TCenarioJanela s;
    ConfigurarConta(s, 12);
    if (QTest::currentTestFailed()) return;
    s.Abrir();
    const QString remessa = GerarComRemessa(s, {3, 7});
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());

    TOpcoesSimulacao o;
    o.pagos = {PagoPorDocumento(s, 7)};
    o.tarifa = Dinheiro::DeCentavos(250);
    o.dataArquivo = EncodeDate(2026, 12, 21);
    o.pix = true;
    const QString arquivo = s.Pasta() + QStringLiteral("/retornos/retorno-pix.ret");
    QDir().mkpath(QFileInfo(arquivo).path());
    SimularRetornoArquivo(remessa.toStdString(), arquivo.toStdString(), o);
    AbrirRetorno(s, arquivo);
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    QVERIFY(s.janela->tabRetorno->Lido().has_value());

    // The code each título came back with, by receivable: the last one the
    // file gives.
    std::map<int, std::string> retornados;
    for (const TTitulo& t : s.janela->tabRetorno->Lido()->titulos)
      if (!t.QrCode->emv.empty()) retornados[QString::fromStdString(t.NossoNumero).toInt()] = t.QrCode->emv;
    // Until the Itaú reader takes the PIX lines of the return, the títulos
    // come back without a code and the cycle stops here.
    QVERIFY2(retornados.size() == 2, "o retorno do Itaú não trouxe o código PIX dos títulos registrados");
    for (const auto& [id, emv] : retornados) QVERIFY2(ProblemaEmv(emv).empty(), emv.c_str());
    QTableWidget* g = s.janela->tabRetorno->gridTitulosRecebidos;
    for (int l = 0; l < g->rowCount(); ++l) QCOMPARE(g->item(l, TAbaRetorno::colPix)->text(), QStringLiteral("Sim"));

    Baixar(s);
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    QCOMPARE(Baixados(s), QList<int>{7});
    QStringList esperados, guardados;
    for (const auto& [id, emv] : retornados) esperados << QStringLiteral("%1 %2").arg(id).arg(Q(emv));
    const QString lista = s.erp.Valor(QStringLiteral("select list(pix_fktar_id || ' ' || pix_emv, '\n') from"
                                                     " (select * from fin_boletopix order by pix_fktar_id)"))
                              .toString();
    QCOMPARE(lista.split(u'\n', Qt::SkipEmptyParts), esperados);

    // The second copy of both boletos.
    QStringList impressos;
    s.janela->BoletoRelatorio1.AoMostrarPreview = [&](TVisualizacao&) {
      for (const TTitulo& t : s.janela->BoletoRelatorio1.Boleto()->ListadeBoletos)
        impressos << QStringLiteral("%1 %2").arg(QString::fromStdString(t.NossoNumero).toInt()).arg(Q(t.QrCode->emv));
    };
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    s.janela->tabRemessa->rdBtnRemGerada->click();
    TGrade* grade = s.janela->tabRemessa->GridRemessa;
    for (int id : {3, 7}) {
      const QModelIndex linha = s.Linha(grade, QStringLiteral("ID"), id);
      QVERIFY(linha.isValid());
      grade->selectionModel()->select(linha, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    s.dialogos.informacoes.clear();
    s.dialogos.respostas = {true};
    s.janela->tabRemessa->btnSegundaVia->click();
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    impressos.sort();
    QCOMPARE(impressos, esperados);
    const QStringList pdfs = QDir(s.Pasta() + QStringLiteral("/Arquivos Boleto/Pdfs Gerados/BANCO ITAÚ S.A."))
                                 .entryList({QStringLiteral("*_segunda_via.pdf")}, QDir::Files);
    QCOMPARE(pdfs.size(), 1);

    // What a payer's bank app reads from the reprinted pages: every boleto's
    // QR code (receipt and compensation slip) gives the code the bank
    // returned for it.
    QTemporaryDir paginas;
    const QString pdf = s.Pasta() + QStringLiteral("/Arquivos Boleto/Pdfs Gerados/BANCO ITAÚ S.A./") + pdfs.first();
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-png"), pdf,
                                paginas.filePath(QStringLiteral("p"))}),
             0);
    QStringList lidos;
    for (const QString& png : QDir(paginas.path()).entryList({QStringLiteral("*.png")}, QDir::Files)) {
      QProcess zbar;
      zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable"),
                                             QStringLiteral("-Sqrcode.enable"), paginas.filePath(png)});
      QVERIFY(zbar.waitForFinished(60000));
      lidos << QString::fromUtf8(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
    lidos.sort();
    QStringList codigos;
    for (const auto& [id, emv] : retornados) codigos << Q(emv) << Q(emv);
    codigos.sort();
    QCOMPARE(lidos, codigos);
  }
};

QTEST_MAIN(CicloItauPixTeste)
#include "ciclo_itau_pix_test.moc"
