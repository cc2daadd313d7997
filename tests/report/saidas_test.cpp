// The files an output writes, read back with the tools an operator or a
// bank would use: the barcode by a real reader, the PDF's information and
// protection, the HTML pages and the JPEG pictures.
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include "apoio_relatorio.h"
#include "erro.h"
#include "exportacao.h"
#include "renderizador.h"

namespace {

// The pictures inlined in an HTML output, in document order.
QList<QImage> FigurasDoHtml(const QString& html) {
  QList<QImage> r;
  static const QRegularExpression re(QStringLiteral("src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\""));
  for (auto it = re.globalMatch(html); it.hasNext();)
    r << QImage::fromData(QByteArray::fromBase64(it.next().captured(1).toLatin1()), "PNG");
  return r;
}

QString Ler(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QImage Quadro(const QColor& cor) {
  QImage img(40, 20, QImage::Format_RGB32);
  img.fill(cor);
  return img;
}

}  // namespace

class SaidasTeste : public QObject {
  Q_OBJECT

 private slots:
  // What a bank's reader decodes from the pages is each título's barcode,
  // whatever the template lays on a page.
  void CodigoDeBarrasLidoDoPdf_data() {
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<QStringList>("paginas");
    const QString pasta = QStringLiteral(PROJETO_DIR "/resources/Report/");
    QTest::newRow("padrao") << pasta + QStringLiteral("BoletoFR.fr3")
                            << QStringList{QStringLiteral("pagina-1.png"), QStringLiteral("pagina-2.png")};
    QTest::newRow("carne") << pasta + QStringLiteral("BoletoCarne.fr3") << QStringList{QStringLiteral("pagina-1.png")};
    QTest::newRow("fatura") << pasta + QStringLiteral("BoletoFatura.fr3")
                            << QStringList{QStringLiteral("pagina-1.png"), QStringLiteral("pagina-2.png")};
  }

  void CodigoDeBarrasLidoDoPdf() {
    QFETCH(QString, modelo);
    QFETCH(QStringList, paginas);
    QTemporaryDir pasta;
    TCenarioBB s;
    s.relatorio->FastReportFile = modelo;
    const QString pdf = pasta.filePath(QStringLiteral("boletos.pdf"));
    s.relatorio->SetNomeArquivo(pdf.toStdString());
    QCOMPARE(Q(s.boleto.GerarPDF()), pdf);

    const TResultadoProcesso ppm = Executar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"),
                                                                         QStringLiteral("-png"), pdf,
                                                                         pasta.filePath(QStringLiteral("pagina"))});
    QVERIFY2(ppm.codigo == 0, qPrintable(ppm.erros));
    QCOMPARE(ArquivosDa(pasta.path()), QStringList{QStringLiteral("boletos.pdf")} + paginas);
    QStringList lidos;
    for (const QString& pagina : paginas) {
      const TResultadoProcesso z = Executar(QStringLiteral("zbarimg"), {QStringLiteral("-q"), pasta.filePath(pagina)});
      QVERIFY2(z.codigo == 0, qPrintable(pagina + QStringLiteral(": ") + z.erros));
      lidos << z.saida.split(u'\n', Qt::SkipEmptyParts);
    }
    lidos.sort();
    QStringList esperados{QStringLiteral("I2/5:") + s.CodigoBarras(0), QStringLiteral("I2/5:") + s.CodigoBarras(1)};
    esperados.sort();
    QCOMPARE(lidos, esperados);
  }

  void InformacoesDoPdf() {
    QTemporaryDir pasta;
    TCenarioBB s;
    s.relatorio->SoftwareHouse = "Velbor Informática Ltda";
    s.Titulo(1).Sacado.NomeSacado = "Comercial Horizonte Ltda";  // fits the page
    const QString pdf = pasta.filePath(QStringLiteral("boletos.pdf"));
    s.relatorio->SetNomeArquivo(pdf.toStdString());
    s.relatorio->GerarPDF();

    const TResultadoProcesso info = Executar(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.codigo == 0, qPrintable(info.erros));
    const QMap<QString, QString> campos = Campos(info.saida);
    QMap<QString, QString> lidos;
    for (const char* chave : {"Title", "Subject", "Keywords", "Author", "Creator", "Producer", "Pages", "Encrypted"})
      lidos.insert(QString::fromLatin1(chave), campos.value(QString::fromLatin1(chave), QStringLiteral("(ausente)")));
    const QMap<QString, QString> esperado = {
        {QStringLiteral("Title"), QStringLiteral("Boleto")},
        {QStringLiteral("Subject"), QStringLiteral("Boleto")},
        {QStringLiteral("Keywords"), QStringLiteral("Boleto")},
        {QStringLiteral("Author"), QStringLiteral("Velbor Informática Ltda")},
        {QStringLiteral("Creator"), QStringLiteral("Velbor Informática Ltda")},
        {QStringLiteral("Producer"), QStringLiteral("Velbor Informática Ltda")},
        {QStringLiteral("Pages"), QStringLiteral("2")},
        {QStringLiteral("Encrypted"), QStringLiteral("no")},
    };
    QCOMPARE(lidos, esperado);
    // The information is an update at the end of the file: its cross
    // reference must lead to every object, which a reader that rebuilds a
    // broken table would not tell.
    const TResultadoProcesso check = Executar(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    QVERIFY2(check.codigo == 0 && check.erros.isEmpty(), qPrintable(check.saida + check.erros));
    QCOMPARE(TextoDoPdf(pdf), (QStringList{QStringLiteral("Maria da Silva"), s.LinhaDigitavel(0),
                                           QStringLiteral("Comercial Horizonte Ltda"), s.LinhaDigitavel(1)})
                                  .join(u' '));
  }

  // With a password the file does not open without it, and it allows
  // printing and nothing else.
  void PdfComSenha() {
    QTemporaryDir pasta;
    TCenarioBB s;
    s.relatorio->PdfSenha = "s3nh@ 1";
    const QString pdf = pasta.filePath(QStringLiteral("protegido.pdf"));
    s.relatorio->SetNomeArquivo(pdf.toStdString());
    s.relatorio->GerarPDF();

    const TResultadoProcesso semSenha = Executar(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(semSenha.codigo > 0, qPrintable(semSenha.saida + semSenha.erros));
    const TResultadoProcesso senhaErrada = Executar(QStringLiteral("pdfinfo"), {QStringLiteral("-upw"), QStringLiteral("outra"), pdf});
    QVERIFY2(senhaErrada.codigo > 0, qPrintable(senhaErrada.saida + senhaErrada.erros));
    const TResultadoProcesso comSenha = Executar(QStringLiteral("pdfinfo"), {QStringLiteral("-upw"), QStringLiteral("s3nh@ 1"), pdf});
    QVERIFY2(comSenha.codigo == 0, qPrintable(comSenha.erros));
    QCOMPARE(Campos(comSenha.saida).value(QStringLiteral("Pages")), QStringLiteral("2"));
    QCOMPARE(Campos(comSenha.saida).value(QStringLiteral("Title")), QStringLiteral("Boleto"));

    const TResultadoProcesso q = Executar(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"),
                                                                   QStringLiteral("--password=s3nh@ 1"), pdf});
    QVERIFY2(q.codigo == 0, qPrintable(q.erros));
    QStringList permissoes;
    for (const QString& l : q.saida.split(u'\n', Qt::SkipEmptyParts)) {
      // Readers must let assistive technology extract text whatever the
      // file says, so that line tells nothing about the file.
      if (l.contains(QStringLiteral(": ")) && !l.startsWith(QStringLiteral("extract for accessibility")) &&
          !l.startsWith(QStringLiteral("stream encryption")) && !l.startsWith(QStringLiteral("string encryption")) &&
          !l.startsWith(QStringLiteral("file encryption")))
        permissoes << l.trimmed();
    }
    QCOMPARE(permissoes, (QStringList{
                             QStringLiteral("extract for any purpose: not allowed"),
                             QStringLiteral("print low resolution: allowed"),
                             QStringLiteral("print high resolution: allowed"),
                             QStringLiteral("modify document assembly: not allowed"),
                             QStringLiteral("modify forms: not allowed"),
                             QStringLiteral("modify annotations: not allowed"),
                             QStringLiteral("modify other: not allowed"),
                             QStringLiteral("modify anything: not allowed"),
                         }));
    // The owner password is the same one.
    QVERIFY2(q.saida.contains(QStringLiteral("Supplied password is owner password")), qPrintable(q.saida));
    // The unencrypted pages that qpdf read are gone.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("protegido.pdf")});
  }

  // The encryption reads 127 bytes of a password in UTF-8. A password of
  // exactly that opens the file; one byte more used to give a file that no
  // password opened, and it is refused before anything is written.
  void SenhaPdfNoLimite() {
    QTemporaryDir pasta;
    TCenarioBB s;
    const QString pdf = pasta.filePath(QStringLiteral("protegido.pdf"));
    s.relatorio->SetNomeArquivo(pdf.toStdString());
    const QString noLimite = QString(63, u'é') + u'x';  // 126 + 1 bytes
    s.relatorio->PdfSenha = noLimite.toStdString();
    s.relatorio->GerarPDF();
    const TResultadoProcesso q = Executar(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"),
                                                                   QStringLiteral("--password=") + noLimite, pdf});
    QVERIFY2(q.codigo == 0, qPrintable(q.erros));
    QVERIFY2(q.saida.contains(QStringLiteral("Supplied password is owner password")), qPrintable(q.saida));

    QVERIFY(QFile::remove(pdf));
    s.relatorio->PdfSenha = QString(64, u'é').toStdString();
    try {
      s.relatorio->GerarPDF();
      QFAIL("a senha de 128 bytes foi aceita");
    } catch (const EBoleto& e) {
      QCOMPARE(QString::fromUtf8(e.what()),
               QStringLiteral("PdfSenha longa demais: 128 bytes em UTF-8; a criptografia do PDF (AES-256) aceita no "
                              "máximo 127."));
    }
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
  }

  // NomeArquivo with ".pdf": the PDF goes there, and HTML afterwards writes
  // the same path with ".html" and keeps that name.
  void HtmlAposPdf() {
    QTemporaryDir pasta;
    TCenarioBB s;
    const QString pdf = pasta.filePath(QStringLiteral("boletos.pdf"));
    const QString html = pasta.filePath(QStringLiteral("boletos.html"));
    s.relatorio->SetNomeArquivo(pdf.toStdString());
    QCOMPARE(Q(s.boleto.GerarPDF()), pdf);
    s.boleto.GerarHTML();
    QCOMPARE(Q(s.relatorio->NomeArquivo()), html);
    QCOMPARE(ArquivosDa(pasta.path()), (QStringList{QStringLiteral("boletos.html"), QStringLiteral("boletos.pdf")}));

    const QString texto = Ler(html);
    QCOMPARE(texto.count(QStringLiteral("class=\"pagina\"")), 2);
    for (const QString& esperado : {QStringLiteral("Maria da Silva"), s.LinhaDigitavel(0),
                                    QStringLiteral(">Comercial ") + QString(90, u'X') + QStringLiteral("</div>"),
                                    s.LinhaDigitavel(1)})
      QVERIFY2(texto.contains(esperado), qPrintable(esperado));
    QVERIFY(!texto.contains(QStringLiteral("Ltda</div>")));
  }

  // One picture per page at 160 dpi, in colour; one file per page.
  void JpegPorPagina() {
    QTemporaryDir pasta;
    TCenarioBB s;
    s.relatorio->FastReportFile = kModeloPequeno + QStringLiteral("caixa x=0 y=40 l=120 a=10 espessura=0 preenchimento=#1f5fa8\n");
    s.relatorio->SetNomeArquivo(pasta.filePath(QStringLiteral("boletos.pdf")).toStdString());
    s.relatorio->GerarJPG();
    QCOMPARE(Q(s.relatorio->NomeArquivo()), pasta.filePath(QStringLiteral("boletos.jpg")));
    QCOMPARE(ArquivosDa(pasta.path()), (QStringList{QStringLiteral("boletos_1.jpg"), QStringLiteral("boletos_2.jpg")}));

    for (const char* nome : {"boletos_1.jpg", "boletos_2.jpg"}) {
      QImage img(pasta.filePath(QString::fromLatin1(nome)));
      QVERIFY2(!img.isNull(), nome);
      // 120 x 50 mm at 160 dpi.
      QCOMPARE(img.size(), QSize(756, 315));
      QCOMPARE(img.format(), QImage::Format_RGB32);
      QCOMPARE(qRound(img.dotsPerMeterX() * 0.0254), 160);
      // The blue band, 40 to 50 mm from the top, is still blue.
      const QColor azul = img.pixelColor(378, 283);
      QVERIFY2(qAbs(azul.red() - 0x1f) < 12 && qAbs(azul.green() - 0x5f) < 12 && qAbs(azul.blue() - 0xa8) < 12,
               qPrintable(azul.name()));
      // Something was drawn: the bars, 20 to 35 mm from the top, are black
      // on white.
      QVERIFY(img.pixelColor(0, 0).lightness() > 200);
      int escuros = 0;
      for (int x = 0; x < img.width(); ++x) escuros += qGray(img.pixel(x, 170)) < 60;
      QVERIFY2(escuros > 50, qPrintable(QString::number(escuros)));
    }

    // One título, one page: the name as given.
    QTemporaryDir outra;
    s.relatorio->SetNomeArquivo(outra.filePath(QStringLiteral("um")).toStdString());
    s.relatorio->IndiceImprimirIndividual = 1;
    s.relatorio->GerarJPG();
    QCOMPARE(ArquivosDa(outra.path()), QStringList{QStringLiteral("um.jpg")});
  }

  // A browser prints the HTML 1:1 on A4. The page rule gives the sheet and
  // no margin (the browser's own margin made it shrink the page to 91 %,
  // and the thinner bars no longer read), colours and bars print, and
  // each boleto has its own sheet. The barcode keeps the size the layout
  // gives it: 405 narrow elements of 0.254 mm with wide ones three times
  // as wide, 102.87 mm, by 13 mm; its bars, drawn again from the HTML,
  // read as the título's barcode.
  void HtmlImprimeEmA4SemEscala() {
    QTemporaryDir pasta;
    TCenarioBB s;
    s.relatorio->FastReportFile = kModeloBoletoFR;
    const QString arquivo = pasta.filePath(QStringLiteral("boletos.html"));
    s.relatorio->SetNomeArquivo(arquivo.toStdString());
    s.boleto.GerarHTML();
    const QString html = Ler(arquivo);

    QVERIFY(html.contains(QStringLiteral("@page{size:A4;margin:0}")));
    QVERIFY(html.contains(QStringLiteral("*{-webkit-print-color-adjust:exact;print-color-adjust:exact}")));
    QVERIFY(html.contains(QStringLiteral(".pagina+.pagina{break-before:page}")));
    QCOMPARE(html.count(QStringLiteral("<div class=\"pagina\" style=\"width:210.000mm;height:297.000mm\">")), 2);

    static const QRegularExpression simbolo(QStringLiteral(
        "<svg class=\"barras\" style=\"left:([0-9.]+)mm;top:([0-9.]+)mm;width:([0-9.]+)mm;height:([0-9.]+)mm;\"[^>]*>"
        "<path fill=\"#000\" d=\"([^\"]*)\"/></svg>"));
    static const QRegularExpression barra(QStringLiteral("M([0-9.]+) 0h([0-9.]+)v([0-9.]+)h-[0-9.]+z"));
    QStringList lidos;
    int pagina = 0;
    for (auto it = simbolo.globalMatch(html); it.hasNext(); ++pagina) {
      const QRegularExpressionMatch m = it.next();
      QCOMPARE(m.captured(1) + u' ' + m.captured(2) + u' ' + m.captured(3) + u' ' + m.captured(4),
               QStringLiteral("15.000 270.000 102.870 13.000"));
      // The bars at 300 dpi, 5 mm of quiet zone around them.
      const double px = 300 / 25.4;
      QImage img(qRound(112.87 * px), qRound(23 * px), QImage::Format_RGB32);
      img.fill(Qt::white);
      QPainter p(&img);
      int barras = 0;
      for (auto b = barra.globalMatch(m.captured(5)); b.hasNext(); ++barras) {
        const QRegularExpressionMatch bm = b.next();
        const double largura = bm.captured(2).toDouble();
        QVERIFY2(qAbs(largura - 0.254) < 1e-3 || qAbs(largura - 0.762) < 1e-3, qPrintable(bm.captured(0)));
        p.fillRect(QRectF((5 + bm.captured(1).toDouble()) * px, 5 * px, largura * px, 13 * px), Qt::black);
      }
      p.end();
      QCOMPARE(barras, 114);  // start 2, 22 pairs of digits 5 each, stop 2
      const QString png = pasta.filePath(QStringLiteral("barras-%1.png").arg(pagina));
      QVERIFY(img.save(png));
      const TResultadoProcesso z = Executar(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png});
      QVERIFY2(z.codigo == 0, qPrintable(z.erros));
      lidos << z.saida.trimmed();
    }
    QCOMPARE(lidos, (QStringList{QStringLiteral("I2/5:") + s.CodigoBarras(0), QStringLiteral("I2/5:") + s.CodigoBarras(1)}));
  }

  // "Parcela n/m" only for a título in instalments, never "0/0".
  void ParcelaSoDeTituloParcelado() {
    QTemporaryDir pasta;
    TCenarioBB s;
    s.relatorio->FastReportFile = QStringLiteral(PROJETO_DIR "/resources/Report/BoletoCarne.fr3");
    const QString pdf = pasta.filePath(QStringLiteral("carne.pdf"));
    s.relatorio->SetNomeArquivo(pdf.toStdString());
    s.boleto.GerarPDF();
    const QString texto = TextoDoPdf(pdf);
    QCOMPARE(texto.count(QStringLiteral("Parcela")), 1);
    QCOMPARE(texto.count(QStringLiteral(" 1/3 ")), 1);
    QVERIFY(!texto.contains(QStringLiteral(" 0/0 ")));
  }

  // The bank's logo: the PNG before the BMP, nothing without either, and
  // the program's own picture when it supplies one.
  void LogoDoBanco() {
    QTemporaryDir pasta;
    QTemporaryDir logos;
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;
    r.FastReportFile = kModeloPequeno + QStringLiteral("figura nome=Logo_1 x=100 y=3 l=16 a=8 esticar\n");
    r.SetDirLogo(logos.path().toStdString());
    const QString html = pasta.filePath(QStringLiteral("logo.html"));
    auto figuras = [&] {
      r.SetNomeArquivo(html.toStdString());
      r.GerarHTML();
      return FigurasDoHtml(Ler(html));
    };

    QCOMPARE(figuras().size(), 0);

    QVERIFY(Quadro(Qt::blue).save(logos.filePath(QStringLiteral("001.bmp")), "BMP"));
    QList<QImage> f = figuras();
    QCOMPARE(f.size(), 2);
    QCOMPARE(f[0].pixelColor(20, 10), QColor(Qt::blue));

    QVERIFY(Quadro(Qt::red).save(logos.filePath(QStringLiteral("001.png")), "PNG"));
    f = figuras();
    QCOMPARE(f.size(), 2);
    QCOMPARE(f[0].pixelColor(20, 10), QColor(Qt::red));
    QCOMPARE(f[1].pixelColor(20, 10), QColor(Qt::red));

    QList<int> bancos;
    r.OnObterLogo = [&](int numero) {
      bancos << numero;
      return Quadro(Qt::green);
    };
    f = figuras();
    QCOMPARE(f.size(), 2);
    QCOMPARE(f[0].pixelColor(20, 10), QColor(Qt::green));
    QVERIFY(!bancos.isEmpty());
    QCOMPARE(bancos, QList<int>(bancos.size(), 1));
  }

  // A text is cut at its box's edges, on whichever side it overflows, and
  // one that fits shows nothing outside either. Drawn at 300 dpi in a page
  // of 60 x 30 mm: the box is x 10 to 40 mm, y 10 to 20 mm (to 11.5 mm in
  // the low boxes).
  void TextoCortadoNaCaixa_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("cortado");
    const QString longo = QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
    QTest::newRow("cabe") << QStringLiteral("x=10 y=10 l=30 a=10 tamanho=10 \"Mj\"") << false;
    QTest::newRow("cabe à direita") << QStringLiteral("x=10 y=10 l=30 a=10 tamanho=10 alinha=direita \"Mj\"") << false;
    QTest::newRow("passa à direita") << QStringLiteral("x=10 y=10 l=30 a=10 tamanho=10 \"%1\"").arg(longo) << true;
    QTest::newRow("passa à esquerda")
        << QStringLiteral("x=10 y=10 l=30 a=10 tamanho=10 alinha=direita \"%1\"").arg(longo) << true;
    QTest::newRow("passa dos dois lados")
        << QStringLiteral("x=10 y=10 l=30 a=10 tamanho=10 alinha=centro \"%1\"").arg(longo) << true;
    QTest::newRow("mais baixa que a letra") << QStringLiteral("x=10 y=10 l=30 a=1.5 tamanho=10 \"Mj\"") << true;
    QTest::newRow("sobe da caixa") << QStringLiteral("x=10 y=10 l=30 a=1.5 tamanho=10 valinha=base \"Mj\"") << true;
  }
  void TextoCortadoNaCaixa() {
    QFETCH(QString, texto);
    QFETCH(bool, cortado);
    TCenarioBB s;
    const TTabelasRelatorio tabelas = PreencherTabelas(s.boleto, 0, QString());
    auto desenhar = [&](const QString& objeto) {
      const TModeloRelatorio modelo = LerModeloRelatorio(
          QStringLiteral("pagina largura=60 altura=30\nbanda Titulo y=0 altura=30\ntexto %1\n").arg(objeto));
      const TRenderizador r(modelo, tabelas, {});
      return DesenharPagina(r, 0, 300);
    };
    const QImage comCaixa = desenhar(texto);
    // The same text with nothing to cut it: a box of no size draws it whole.
    const QImage inteiro = desenhar(QString(texto).replace(QRegularExpression(QStringLiteral("\\bl=\\S+")),
                                                           QStringLiteral("l=0")).replace(QRegularExpression(QStringLiteral("\\ba=\\S+")),
                                                                                           QStringLiteral("a=0")));
    const double px = 300 / 25.4;
    const QRect caixa = QRectF(10 * px, 10 * px, 30 * px, (texto.contains(QStringLiteral("a=1.5")) ? 1.5 : 10) * px)
                            .toAlignedRect();
    int dentro = 0, fora = 0, tintaFora = 0;
    for (int y = 0; y < comCaixa.height(); ++y)
      for (int x = 0; x < comCaixa.width(); ++x) {
        const bool escuro = qGray(comCaixa.pixel(x, y)) < 250;
        if (caixa.adjusted(-1, -1, 1, 1).contains(x, y)) {
          dentro += escuro;
          continue;
        }
        fora += escuro;
        tintaFora += qGray(inteiro.pixel(x, y)) < 250;
      }
    QVERIFY(dentro > 0);
    QCOMPARE(fora, 0);
    // The case overflows indeed: uncut, it would show outside the box.
    if (cortado) QVERIFY(tintaFora > 0);
  }

  // A failed output leaves no half-written file behind.
  void FalhaSemArquivo() {
    QTemporaryDir pasta;
    TCenarioBB s;
    s.relatorio->SetNomeArquivo(pasta.filePath(QStringLiteral("nao/existe/boletos.pdf")).toStdString());
    QVERIFY_THROWS_EXCEPTION(EBoleto, s.relatorio->GerarPDF());
    QVERIFY_THROWS_EXCEPTION(EBoleto, s.relatorio->GerarHTML());
    QVERIFY_THROWS_EXCEPTION(EBoleto, s.relatorio->GerarJPG());
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  }
};

QTEST_MAIN(SaidasTeste)
#include "saidas_test.moc"
