// The PIX code of a boleto híbrido on the page: a QR code that a real reader
// decodes to the título's exact code, its caption, nothing of it on a título
// without one, and a malformed code refused before anything is drawn.
#include <QTest>

#include "apoio_relatorio.h"
#include "erro.h"
#include "pix.h"
#include "qrcode.h"
#include "visualizacao.h"

namespace {

const std::string kEstatico =
    "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913Fulano de "
    "Tal6008BRASILIA62070503***63041D3D";

std::string Dinamico() {
  return MontarEmvDinamico("qrpix.bb.com.br/cobv/9d36b84f-c70b-478f-b95c-12729b90ca25",
                           "Velbor Indústria e Comércio Ltda", "Campinas", "13050-000");
}

// What zbar reads in a picture, one symbol a line, sorted.
QStringList Lidos(const QString& imagem) {
  const TResultadoProcesso z = Executar(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), imagem});
  QStringList r = z.saida.split(u'\n', Qt::SkipEmptyParts);
  r.sort();
  return r;
}

QStringList Ordenados(QStringList l) {
  l.sort();
  return l;
}

}  // namespace

class QrCodePixTeste : public QObject {
  Q_OBJECT

 private slots:
  // The first título carries a code, the second none: its page keeps only
  // the barcode, and no caption. The carnê prints both títulos on one page
  // and the code only in the compensation slip, not in the stub.
  void LidoDoPdf_data() {
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<QString>("emv");
    QTest::addColumn<int>("qrcodes");
    QTest::addColumn<bool>("umaPagina");
    const QString pasta = QStringLiteral(PROJETO_DIR "/resources/Report/");
    QTest::newRow("padrao, dinâmico") << pasta + QStringLiteral("BoletoFR.fr3") << Q(Dinamico()) << 2 << false;
    QTest::newRow("padrao, estático") << pasta + QStringLiteral("BoletoFR.fr3") << Q(kEstatico) << 2 << false;
    QTest::newRow("fatura, dinâmico") << pasta + QStringLiteral("BoletoFatura.fr3") << Q(Dinamico()) << 2 << false;
    QTest::newRow("carnê, dinâmico") << pasta + QStringLiteral("BoletoCarne.fr3") << Q(Dinamico()) << 1 << true;
    QTest::newRow("carnê, estático") << pasta + QStringLiteral("BoletoCarne.fr3") << Q(kEstatico) << 1 << true;
  }
  void LidoDoPdf() {
    QFETCH(QString, modelo);
    QFETCH(QString, emv);
    QFETCH(int, qrcodes);
    QFETCH(bool, umaPagina);
    QTemporaryDir pasta;
    TCenarioBB s;
    s.Titulo(0).QrCode->emv = emv.toStdString();
    s.relatorio->FastReportFile = modelo;
    const QString pdf = pasta.filePath(QStringLiteral("pix.pdf"));
    s.relatorio->SetNomeArquivo(pdf.toStdString());
    s.boleto.GerarPDF();

    const TResultadoProcesso ppm = Executar(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"),
                                                                         QStringLiteral("-png"), pdf,
                                                                         pasta.filePath(QStringLiteral("pagina"))});
    QVERIFY2(ppm.codigo == 0, qPrintable(ppm.erros));
    QStringList primeira(qrcodes, emv);
    primeira << s.CodigoBarras(0);
    if (umaPagina) {
      QCOMPARE(Lidos(pasta.filePath(QStringLiteral("pagina-1.png"))), Ordenados(primeira << s.CodigoBarras(1)));
      QVERIFY(!QFileInfo::exists(pasta.filePath(QStringLiteral("pagina-2.png"))));
    } else {
      QCOMPARE(Lidos(pasta.filePath(QStringLiteral("pagina-1.png"))), Ordenados(primeira));
      QCOMPARE(Lidos(pasta.filePath(QStringLiteral("pagina-2.png"))), QStringList{s.CodigoBarras(1)});
    }

    const QString texto = TextoDoPdf(pdf);
    QCOMPARE(texto.count(QStringLiteral("Pix Copia e Cola")), qrcodes);
  }

  // The pictures and the HTML show it as well: the picture decodes, and
  // the HTML draws each module in millimetres.
  void JpegEHtml() {
    QTemporaryDir pasta;
    TCenarioBB s;
    s.Titulo(1).QrCode->emv = kEstatico;
    s.relatorio->FastReportFile = kModeloBoletoFR;
    s.relatorio->SetNomeArquivo(pasta.filePath(QStringLiteral("pix.jpg")).toStdString());
    s.relatorio->GerarJPG();
    QCOMPARE(Lidos(pasta.filePath(QStringLiteral("pix_1.jpg"))), QStringList{s.CodigoBarras(0)});
    QCOMPARE(Lidos(pasta.filePath(QStringLiteral("pix_2.jpg"))),
             Ordenados({Q(kEstatico), Q(kEstatico), s.CodigoBarras(1)}));

    s.relatorio->SetNomeArquivo(pasta.filePath(QStringLiteral("pix.html")).toStdString());
    s.boleto.GerarHTML();
    QFile f(pasta.filePath(QStringLiteral("pix.html")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    const QStringList paginas = html.split(QStringLiteral("<div class=\"pagina\""));
    QCOMPARE(paginas.size(), 3);
    QCOMPARE(paginas[1].count(QStringLiteral("<svg class=\"qrcode\"")), 0);
    QCOMPARE(paginas[1].count(QStringLiteral("Pix Copia e Cola")), 0);
    QCOMPARE(paginas[2].count(QStringLiteral("<svg class=\"qrcode\"")), 2);
    QCOMPARE(paginas[2].count(QStringLiteral("Pix Copia e Cola")), 2);
  }

  // `se` and `sem` on the same field: one object or the other per row.
  void UmOuOutroPorTitulo() {
    QTemporaryDir pasta;
    TCenarioBB s;
    s.Titulo(0).QrCode->emv = kEstatico;
    s.relatorio->FastReportFile = kModeloPequeno + QStringLiteral(
                                                       "texto x=5 y=40 l=50 a=4 sem=Titulo.EMV \"instruções largas\"\n"
                                                       "texto x=5 y=40 l=30 a=4 se=Titulo.EMV \"instruções estreitas\"\n");
    s.relatorio->SetNomeArquivo(pasta.filePath(QStringLiteral("b.html")).toStdString());
    s.boleto.GerarHTML();
    QFile f(pasta.filePath(QStringLiteral("b.html")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList paginas = QString::fromUtf8(f.readAll()).split(QStringLiteral("<div class=\"pagina\""));
    QCOMPARE(paginas.size(), 3);
    QVERIFY(paginas[1].contains(QStringLiteral("instruções estreitas")));
    QVERIFY(!paginas[1].contains(QStringLiteral("instruções largas")));
    QVERIFY(paginas[2].contains(QStringLiteral("instruções largas")));
    QVERIFY(!paginas[2].contains(QStringLiteral("instruções estreitas")));
  }

  // In every bundled template the PIX block lies clear of what a título
  // with a code still shows (the boxes, their rules, the fields), and its
  // QR code takes at least 25 mm square.
  void LugarDoPixNosModelos_data() {
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<int>("qrcodes");
    QTest::newRow("padrao") << QStringLiteral("BoletoFR.fr3") << 2;
    QTest::newRow("fatura") << QStringLiteral("BoletoFatura.fr3") << 2;
    QTest::newRow("carnê") << QStringLiteral("BoletoCarne.fr3") << 1;
  }
  void LugarDoPixNosModelos() {
    QFETCH(QString, arquivo);
    QFETCH(int, qrcodes);
    QFile f(QStringLiteral(PROJETO_DIR "/resources/Report/") + arquivo);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const TModeloRelatorio m = LerModeloRelatorio(QString::fromUtf8(f.readAll()));
    const QString emv = QStringLiteral("Titulo.EMV");
    // What an object covers: a frame only its edges, anything else its box.
    auto cobre = [](const TObjetoRelatorio& o) {
      const double e = o.espessura / 2;
      auto traco = [e](QPointF a, QPointF b) {
        return QRectF(QPointF(qMin(a.x(), b.x()) - e, qMin(a.y(), b.y()) - e),
                      QPointF(qMax(a.x(), b.x()) + e, qMax(a.y(), b.y()) + e));
      };
      if (o.tipo == TTipoObjeto::Linha) return QList<QRectF>{traco({o.x, o.y}, {o.x2, o.y2})};
      const QRectF c(o.x, o.y, o.l, o.a);
      if (o.tipo == TTipoObjeto::Caixa && !o.preenchimento.isValid())
        return QList<QRectF>{traco(c.topLeft(), c.topRight()), traco(c.bottomLeft(), c.bottomRight()),
                             traco(c.topLeft(), c.bottomLeft()), traco(c.topRight(), c.bottomRight())};
      return QList<QRectF>{c};
    };
    // A rule at right angles to another goes through it when it runs on past
    // both its sides; one that stops on it meets it at a corner or a T, as a
    // rule split around the QR code meets the frame.
    auto passaPor = [](const TObjetoRelatorio& a, const TObjetoRelatorio& b) {
      const double e = b.espessura / 2;
      if (a.y == a.y2) return qMin(a.x, a.x2) < b.x - e && qMax(a.x, a.x2) > b.x + e;
      return qMin(a.y, a.y2) < b.y - e && qMax(a.y, a.y2) > b.y + e;
    };
    auto emAngulo = [](const TObjetoRelatorio& a, const TObjetoRelatorio& b) {
      return a.tipo == TTipoObjeto::Linha && b.tipo == TTipoObjeto::Linha &&
             ((a.y == a.y2 && b.x == b.x2) || (a.x == a.x2 && b.y == b.y2));
    };
    auto cruzam = [&](const TObjetoRelatorio& a, const TObjetoRelatorio& b) {
      if (emAngulo(a, b) && !(passaPor(a, b) && passaPor(b, a))) return false;
      for (const QRectF& x : cobre(a))
        for (const QRectF& y : cobre(b))
          if (x.intersects(y)) return true;
      return false;
    };
    std::vector<const TObjetoRelatorio*> pix, outros;
    for (const TObjetoRelatorio& o : m.banda.objetos) {
      if (o.nome == QStringView(kObjetoQrCodePix) || o.se == emv) pix.push_back(&o);
      else if (o.sem != emv) outros.push_back(&o);
    }
    int achados = 0;
    for (const TObjetoRelatorio* p : pix) {
      if (p->nome == QStringView(kObjetoQrCodePix)) {
        ++achados;
        QVERIFY2(p->l >= 25 && p->a >= 25, qPrintable(QStringLiteral("linha %1").arg(p->linhaModelo)));
        // The symbol itself, quiet zone aside, also for the shortest text.
        QRectF simbolo;
        for (const QRectF& r : ModulosQrCode(CodificarQrCode("000201"), QRectF(p->x, p->y, p->l, p->a))) simbolo |= r;
        QVERIFY2(simbolo.width() >= 25 && simbolo.height() >= 25,
                 qPrintable(QStringLiteral("linha %1: %2 mm").arg(p->linhaModelo).arg(simbolo.width())));
      }
      for (const TObjetoRelatorio* o : outros)
        QVERIFY2(!cruzam(*p, *o),
                 qPrintable(QStringLiteral("linhas %1 e %2").arg(p->linhaModelo).arg(o->linhaModelo)));
      for (const TObjetoRelatorio* o : pix)
        QVERIFY2(o == p || !cruzam(*p, *o),
                 qPrintable(QStringLiteral("linhas %1 e %2").arg(p->linhaModelo).arg(o->linhaModelo)));
    }
    QCOMPARE(achados, qrcodes);
  }

  // A wrong code is never printed: every output refuses it, naming the
  // título, before a page is drawn, a file written or the preview shown.
  void EmvInvalidoRecusado() {
    QTemporaryDir pasta;
    TCenarioBB s;
    s.Titulo(1).QrCode->emv = kEstatico.substr(0, kEstatico.size() - 4) + "1D3E";
    TBoletoRelatorio& r = *s.relatorio;
    r.FastReportFile = kModeloBoletoFR;
    r.SetNomeArquivo(pasta.filePath(QStringLiteral("pix.pdf")).toStdString());
    bool mostrado = false;
    r.AoMostrarPreview = [&](TVisualizacao&) { mostrado = true; };
    const QString mensagem =
        QStringLiteral("Código PIX inválido no título \"NF 20.07-B\": CRC 1D3E não confere (calculado 1D3D)");
    auto erro = [](auto&& saida) {
      try {
        saida();
      } catch (const EBoleto& e) {
        return QString::fromUtf8(e.what());
      }
      return QStringLiteral("(aceito)");
    };
    QCOMPARE(erro([&] { s.boleto.GerarPDF(); }), mensagem);
    QCOMPARE(erro([&] { s.boleto.GerarHTML(); }), mensagem);
    QCOMPARE(erro([&] { s.relatorio->GerarJPG(); }), mensagem);
    r.Filtro = fiNenhum;
    r.MostrarPreview = true;
    QCOMPARE(erro([&] { r.Imprimir(); }), mensagem);
    QVERIFY(!mostrado);
    QCOMPARE(ArquivosDa(pasta.path()), QStringList());
    // The título alone, by its index, is refused too; the other one prints.
    r.SetNomeArquivo(pasta.filePath(QStringLiteral("pix.pdf")).toStdString());
    r.Filtro = fiPDF;
    r.IndiceImprimirIndividual = 1;
    QCOMPARE(erro([&] { r.Imprimir(); }), mensagem);
    r.IndiceImprimirIndividual = 0;
    r.Imprimir();
    QCOMPARE(ArquivosDa(pasta.path()), QStringList{QStringLiteral("pix.pdf")});
  }
};

QTEST_MAIN(QrCodePixTeste)
#include "qrcode_pix_test.moc"
