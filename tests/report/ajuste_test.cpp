// Texts that receive more than their box holds at the template's size: the
// instruction boxes with a long message under the engine's standard
// lines, long addresses, a long payment place. They are fitted the same on
// every output, or the output is refused before anything is written,
// printed or shown.
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <functional>

#include "apoio_relatorio.h"
#include "erro.h"
#include "visualizacao.h"

using TPreparo = std::function<void(TCenarioBB&)>;
Q_DECLARE_METATYPE(TPreparo)

namespace {

const QString kModelos = QStringLiteral(PROJETO_DIR "/resources/Report/");

std::vector<std::string> MensagemDe(int linhas) {
  std::vector<std::string> r;
  for (int i = 1; i <= linhas; ++i)
    r.push_back(QStringLiteral("Mensagem %1: retire a nota fiscal no balcão").arg(i, 2, 10, QLatin1Char('0')).toStdString());
  return r;
}

// The standard lines that the engine adds to a título, as it words them.
QStringList Padroes(TCenarioBB& s, int titulo) {
  std::vector<std::string> linhas;
  s.boleto.AdicionarMensagensPadroes(s.Titulo(titulo), linhas);
  QStringList r;
  for (const auto& l : linhas) r << Q(l);
  return r;
}

QString Ler(const QString& arquivo) {
  QFile f(arquivo);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The lines of the HTML's texts, each as one line of the page shows it.
QStringList LinhasDoHtml(const QString& html) {
  QStringList r;
  static const QRegularExpression re(QStringLiteral("<div style=\"top:[^\"]*\">([^<]*)</div>"));
  for (auto it = re.globalMatch(html); it.hasNext();) {
    QString l = it.next().captured(1);
    l.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    r << l;
  }
  return r;
}

QString TudoNaPasta(const QString& pasta) {
  return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u' ');
}

}  // namespace

class AjusteTeste : public QObject {
  Q_OBJECT

 private slots:
  // A ten-line message used to push the discount, interest and fine lines
  // out of the box. Now every line is printed, in every instruction box of
  // the page (receipt and slip; invoice and slip; the carnê's slip, which
  // holds fewer), and the HTML breaks the same lines as the PDF.
  void MensagemLongaCabe_data() {
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<int>("linhas");
    QTest::addColumn<int>("quadros");
    QTest::newRow("padrão") << QStringLiteral("BoletoFR.fr3") << 10 << 2;
    QTest::newRow("fatura") << QStringLiteral("BoletoFatura.fr3") << 10 << 2;
    QTest::newRow("carnê") << QStringLiteral("BoletoCarne.fr3") << 5 << 1;
  }
  void MensagemLongaCabe() {
    QFETCH(QString, modelo);
    QFETCH(int, linhas);
    QFETCH(int, quadros);
    QTemporaryDir pasta;
    TCenarioBB s;
    s.Titulo(0).Mensagem = MensagemDe(linhas);
    s.relatorio->FastReportFile = kModelos + modelo;
    s.relatorio->IndiceImprimirIndividual = 0;
    s.relatorio->CalcularNomeArquivoPDFIndividual = false;
    const QString pdf = pasta.filePath(QStringLiteral("b.pdf"));
    s.relatorio->SetNomeArquivo(pdf.toStdString());
    s.relatorio->GerarPDF();
    s.relatorio->GerarHTML();

    QStringList esperadas;
    for (const auto& l : MensagemDe(linhas)) esperadas << Q(l);
    const QStringList padroes = Padroes(s, 0);
    QCOMPARE(padroes.size(), 3);  // discount, interest and fine
    esperadas += padroes;
    const QString texto = TextoDoPdf(pdf);
    const QStringList html = LinhasDoHtml(Ler(pasta.filePath(QStringLiteral("b.html"))));
    for (const QString& l : esperadas) {
      QVERIFY2(texto.count(l) == quadros, qPrintable(QStringLiteral("PDF: ") + l));
      QVERIFY2(html.count(l) == quadros, qPrintable(QStringLiteral("HTML: ") + l));
    }
  }

  // One line more than the slip holds even at the smallest letters: the
  // standard lines run together, one sentence after the other, and still
  // all of them are printed.
  void LinhasPadraoJuntadas() {
    QTemporaryDir pasta;
    TCenarioBB s;
    s.Titulo(0).Mensagem = MensagemDe(11);
    s.relatorio->FastReportFile = kModelos + QStringLiteral("BoletoFR.fr3");
    s.relatorio->IndiceImprimirIndividual = 0;
    const QString html = pasta.filePath(QStringLiteral("b.html"));
    s.relatorio->SetNomeArquivo(html.toStdString());
    s.relatorio->GerarHTML();

    const QStringList p = Padroes(s, 0);
    const QString juntas = p[0] + QStringLiteral(". ") + p[1] + u' ' + p[2];
    const QStringList linhas = LinhasDoHtml(Ler(html));
    QCOMPARE(linhas.join(u' ').count(juntas), 2);
    QCOMPARE(linhas.count(Q(MensagemDe(11).back())), 2);
  }

  // The receipt's payer address and the carnê's payment place that used
  // to lose their ends.
  void EnderecoELocalLongosCabem() {
    QTemporaryDir pasta;
    TCenarioBB s;
    TSacado& p = s.Titulo(0).Sacado;
    p.Logradouro = "Rua Desembargador Guimarães Natal de Albuquerque";
    p.Numero = "1234";
    p.Complemento = "Apto 501 Bloco B Residencial das Palmeiras";
    p.Bairro = "Jardim Bela Vista";
    const std::string local = "Pagável em qualquer banco até o vencimento. Após o vencimento, somente nas agências do Banco "
                              "do Brasil ou pelo aplicativo";
    s.Titulo(0).LocalPagamento = local;
    s.relatorio->IndiceImprimirIndividual = 0;
    s.relatorio->CalcularNomeArquivoPDFIndividual = false;
    const QString endereco = QStringLiteral(
        "Rua Desembargador Guimarães Natal de Albuquerque, 1234 Apto 501 Bloco B Residencial das Palmeiras - Jardim Bela "
        "Vista");
    const std::pair<const char*, int> modelos[] = {{"BoletoFR.fr3", 2}, {"BoletoCarne.fr3", 1}};
    for (const auto& [modelo, vezes] : modelos) {
      const QString html = pasta.filePath(QString::fromLatin1(modelo) + QStringLiteral(".html"));
      s.relatorio->FastReportFile = kModelos + QString::fromLatin1(modelo);
      s.relatorio->SetNomeArquivo(html.toStdString());
      s.relatorio->GerarHTML();
      const QStringList linhas = LinhasDoHtml(Ler(html));
      QVERIFY2(linhas.count(endereco) == vezes, modelo);
      QVERIFY2(linhas.join(u' ').count(Q(local)) == 1, modelo);
    }
  }

  // What cannot fit even at the smallest letters stops the output before
  // it starts, whatever the output: the message names the box and the
  // título, and there is no file, no printout and no preview.
  void TextoQueNaoCabeRecusado_data() {
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<TPreparo>("preparar");
    QTest::addColumn<QString>("erro");
    QTest::newRow("instruções do recibo")
        << QStringLiteral("BoletoFR.fr3")
        << TPreparo([](TCenarioBB& s) { s.Titulo(0).Mensagem = MensagemDe(16); })
        << QStringLiteral(
               "O texto não cabe no quadro \"Instruções (recibo)\" do título \"NF-1001/A\" (nosso número "
               "12345670000000001): com letra de 6 pt ocupa 18 linhas e o quadro comporta 13. Encurte o texto: nada foi "
               "gerado nem impresso.");
    QTest::newRow("instruções do carnê")
        << QStringLiteral("BoletoCarne.fr3")
        << TPreparo([](TCenarioBB& s) { s.Titulo(1).Mensagem = MensagemDe(10); })
        << QStringLiteral(
               "O texto não cabe no quadro \"Instruções\" do título \"NF 20.07-B\" (nosso número 12345670000000002): com "
               "letra de 6 pt ocupa 12 linhas e o quadro comporta 8. Encurte o texto: nada foi gerado nem impresso.");
    QTest::newRow("endereço do pagador")
        << QStringLiteral("BoletoFatura.fr3") << TPreparo([](TCenarioBB& s) {
             TSacado& p = s.Titulo(1).Sacado;
             p.Complemento = "Condomínio Residencial " + std::string(70, 'W');
           })
        << QStringLiteral(
               "O texto não cabe no quadro \"Endereço do pagador (fatura)\" do título \"NF 20.07-B\" (nosso número "
               "12345670000000002): com letra de 6 pt ocupa 3 linhas e o quadro comporta 1. Encurte o texto: nada foi "
               "gerado nem impresso.");
  }
  void TextoQueNaoCabeRecusado() {
    QFETCH(QString, modelo);
    QFETCH(TPreparo, preparar);
    QFETCH(QString, erro);
    QTemporaryDir pasta;
    TCenarioBB s;
    preparar(s);
    TBoletoRelatorio& r = *s.relatorio;
    r.FastReportFile = kModelos + modelo;
    r.SetNomeArquivo(pasta.filePath(QStringLiteral("b.pdf")).toStdString());
    bool impressora = false, preview = false;
    r.AoConfigurarImpressora = [&](QPrinter&) { return impressora = true; };
    r.AoMostrarPreview = [&](TVisualizacao&) { preview = true; };
    const std::pair<const char*, std::function<void()>> saidas[] = {
        {"PDF", [&] { s.boleto.GerarPDF(); }},
        {"HTML", [&] { s.boleto.GerarHTML(); }},
        {"JPEG", [&] { r.GerarJPG(); }},
        {"impressão", [&] { r.Filtro = fiNenhum; r.MostrarPreview = false; r.Imprimir(); }},
        {"visualização", [&] { r.Filtro = fiNenhum; r.MostrarPreview = true; r.Imprimir(); }},
    };
    for (const auto& [nome, gerar] : saidas) {
      QString obtido = QStringLiteral("(nenhum erro)");
      try {
        gerar();
      } catch (const EBoleto& e) {
        obtido = QString::fromUtf8(e.what());
      }
      QVERIFY2(obtido == erro, qPrintable(QString::fromLatin1(nome) + QStringLiteral(": ") + obtido));
      QVERIFY2(TudoNaPasta(pasta.path()).isEmpty(), nome);
    }
    QVERIFY(!impressora);
    QVERIFY(!preview);
  }
};

QTEST_MAIN(AjusteTeste)
#include "ajuste_test.moc"
