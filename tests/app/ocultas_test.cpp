// The hidden tab's trials on a real ERP database: installments, the HTML
// file and the folder choices.
#include <QTest>

#include "apoio_janela.h"

class OcultasTeste : public QObject {
  Q_OBJECT

 private slots:
  // n installments a month apart, each VALOR / n with no correction of the
  // remainder; the question repeats until the answer is a number.
  void Parcelas() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    QVERIFY(s.erp.Executar(QStringLiteral("update fin_titar set tar_titvlro = 100 where tar_id = 3")));
    s.Marcar({3});
    s.dialogos.textos = {QStringLiteral("três"), QStringLiteral("3")};
    s.janela->tabOculto->btnIncluirVarios->click();
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    QCOMPARE(s.dialogos.pedidos, (QStringList{QStringLiteral("Boleto | Número de Boletos a incluir | "),
                                              QStringLiteral("Boleto | Número de Boletos a incluir | três")}));
    const TListadeBoletos& lista = s.janela->tabOculto->Boleto().ListadeBoletos;
    QCOMPARE(lista.Count(), 3);
    const QString doc = s.Coluna(3, QStringLiteral("tar_titnumero"));
    const QDate venc = s.erp.Valor(QStringLiteral("select tar_titdtvencimento from fin_titar where tar_id = 3")).toDate();
    for (int k = 0; k < 3; ++k) {
      const TTitulo& t = lista[k];
      QCOMPARE(Q(t.NumeroDocumento), doc + QString::number(k));
      QCOMPARE(t.ValorDocumento, Dinheiro::DeCentavos(3333));
      QCOMPARE(t.Vencimento, DataDoErp(venc.addMonths(k)));
      QCOMPARE(t.DataAbatimento.dia, t.Vencimento.dia - 5);
      // The id followed by k, at the bank's width.
      QCOMPARE(Q(t.NossoNumero), QString::number(30 + k).rightJustified(10, u'0'));
    }
    QCOMPARE(s.Coluna(3, QStringLiteral("tar_bolnossono || '|' || tar_bol_check")), QStringLiteral("5|F"));
  }

  // Cancelling the question gives the trial up; 0 builds nothing.
  void ParcelasCanceladasOuZero() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.Marcar({3, 7});
    s.dialogos.textos = {QStringLiteral("0"), QString()};
    s.janela->tabOculto->btnIncluirVarios->click();
    QCOMPARE(s.dialogos.pedidos.size(), 2);
    QCOMPARE(s.janela->tabOculto->Boleto().ListadeBoletos.Count(), 0);
    QCOMPARE(s.Coluna(3, QStringLiteral("coalesce(tar_bolnossono, '-')")), QStringLiteral("-"));
  }

  // The HTML folder is not created: a missing one is the report's error.
  void HtmlSemPasta() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.Marcar({3});
    s.janela->tabOculto->btnIncluirBol->click();
    // The template a generation left set.
    s.janela->BoletoRelatorio1.FastReportFile = s.Pasta() + QStringLiteral("/Report/BoletoFR.fr3");
    s.janela->tabOculto->btnGerarHtml->click();
    QCOMPARE(s.dialogos.erros.size(), 1);
    QVERIFY(!QFile::exists(s.Pasta() + QStringLiteral("/Arquivos Boleto/Htmls gerados/Boleto_3.html")));
    QVERIFY(QDir().mkpath(s.Pasta() + QStringLiteral("/Arquivos Boleto/Htmls gerados")));
    s.janela->tabOculto->btnGerarHtml->click();
    QCOMPARE(s.dialogos.erros.join(u'|'), s.dialogos.erros.value(0));
    QVERIFY(QFile::exists(s.Pasta() + QStringLiteral("/Arquivos Boleto/Htmls gerados/Boleto_3.html")));
  }

  // Each folder button starts from its last choice and shows it.
  void EscolhaDePastas() {
    TCenarioJanela s;
    s.Abrir();
    s.dialogos.pastas = {QStringLiteral("/dados/remessas"), QString()};
    s.janela->tabOculto->btnCaminhoRemessa->click();
    s.janela->tabOculto->btnCaminhoRemessa->click();
    s.dialogos.pastas = {QStringLiteral("/dados/retornos")};
    s.janela->tabOculto->btnCaminhoRetorno->click();
    QCOMPARE(s.dialogos.pedidos,
             (QStringList{QStringLiteral("Selecione o diretório para salvamento do arquivo de remessa. | "),
                          QStringLiteral("Selecione o diretório para salvamento do arquivo de remessa. | /dados/remessas"),
                          QStringLiteral("Selecione o diretório para salvamento do arquivo de retorno. | ")}));
    QCOMPARE(s.janela->tabOculto->edtCamRemessa->text(), QStringLiteral("/dados/remessas"));
    QCOMPARE(s.janela->tabOculto->edtCamRetorno->text(), QStringLiteral("/dados/retornos"));
  }
};

QTEST_MAIN(OcultasTeste)
#include "ocultas_test.moc"
