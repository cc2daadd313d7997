// The tabs "TÍTULOS EM REMESSA" and "REMESSAS GERADAS" on a real ERP
// database: listing by state, remittance generation with the write-off
// command, the account's remittances and cancellation.
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "apoio_janela.h"

namespace {

const QString kPastaRemessaBB = QStringLiteral("Arquivos Boleto/Arquivo de remessa/BANCO DO BRASIL S.A.");

int IdDaRemessa(TCenarioJanela& s) { return s.Contar(QStringLiteral("select max(rem_id) from fin_bol_remessa")); }

}  // namespace

class RemessasTeste : public QObject {
  Q_OBJECT

 private slots:
  void ListagemPorEstado() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    TAbaRemessa* a = s.janela->tabRemessa;
    QVERIFY(a->rdBtnRemGerada->isChecked());
    QCOMPARE(s.erp.dmBoleto->GridRemessa_Cad.Count(), 60);  // 361-420
    QVERIFY(a->chkMarcaTudoRem->isHidden());
    QVERIFY(a->btnPesquisarRemessa->isHidden());
    a->RadioButton2->click();
    QCOMPARE(s.erp.dmBoleto->GridRemessa_Cad.Count(), 60);  // 301-360
    QVERIFY(!a->chkMarcaTudoRem->isHidden());
    QVERIFY(!a->btnPesquisarRemessa->isHidden());
    QVERIFY(s.Linha(a->GridRemessa, QStringLiteral("ID"), 301).isValid());
    // A click toggles the mark also while the tick column is hidden.
    a->rdBtnRemGerada->click();
    s.Clicar(a->GridRemessa, s.Linha(a->GridRemessa, QStringLiteral("ID"), 365));
    QCOMPARE(s.Coluna(365, QStringLiteral("tar_bol_check")), QStringLiteral("T"));
  }

  // The ticked títulos go to a remittance asking the bank to write them off;
  // they are marked as in it and unticked; nothing else of them changes.
  void GerarRemessa() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.Marcar({});
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    TAbaRemessa* a = s.janela->tabRemessa;
    a->RadioButton2->click();
    s.Clicar(a->GridRemessa, s.Linha(a->GridRemessa, QStringLiteral("ID"), 302));
    s.Clicar(a->GridRemessa, s.Linha(a->GridRemessa, QStringLiteral("ID"), 311));
    const QString antes = s.Coluna(302, QStringLiteral("tar_bolnossono || tar_bolcc || tar_bolcartno"));
    s.dialogos.respostas = {true};
    a->btnGerarRemessa->click();
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    QCOMPARE(s.dialogos.perguntas, QStringList{QStringLiteral("Remessa | Gerar remessa ?")});
    QCOMPARE(s.dialogos.informacoes, QStringList{QStringLiteral("REMESSA GERADA !")});
    const int id = IdDaRemessa(s);
    for (int t : {302, 311})
      QCOMPARE(s.Coluna(t, QStringLiteral("tar_bol_check || tar_bol_remesssa_gera || tar_fkbolremessa_id")),
               QStringLiteral("FS%1").arg(id));
    QCOMPARE(s.Coluna(302, QStringLiteral("tar_bolnossono || tar_bolcc || tar_bolcartno")), antes);
    // Write-off command, no abatement, no fine record.
    const QStringList linhas = LinhasDoArquivo(s.Pasta() + u'/' + kPastaRemessaBB + QStringLiteral("/cb131201.rem"));
    QCOMPARE(linhas.size(), 4);
    QCOMPARE(linhas[1].mid(108, 2), QStringLiteral("02"));
    QCOMPARE(linhas[2].mid(108, 2), QStringLiteral("02"));
    QCOMPARE(s.janela->Boleto1.ListadeBoletos.Count(), 0);
    // Now listed among the títulos in remittances, and under their remittance.
    QCOMPARE(s.erp.dmBoleto->GridRemessa_Cad.Count(), 58);
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessasCriadas);
    TGrade* arquivos = s.janela->tabRemessasCriadas->GridArquivoRemessa;
    s.Clicar(arquivos, s.Linha(arquivos, QStringLiteral("ID"), id));
    QCOMPARE(s.erp.dmBoleto->GridTitArquivo_Cad.Count(), 2);
  }

  void Recusas_data() {
    QTest::addColumn<bool>("configurado");
    QTest::addColumn<QList<int>>("marcados");
    QTest::addColumn<QStringList>("informacoes");
    QTest::newRow("sem banco") << false << QList<int>{302}
                               << QStringList{QStringLiteral("ATENCÃO ! Realizar configurações iniciais na aba de configurações !"),
                                              QStringLiteral("É necessário realizar as configurações inicias antes de gerar uma Remessa!")};
    QTest::newRow("sem título") << true << QList<int>{}
                                << QStringList{QStringLiteral("Precisa escolher um título para gerar uma Remessa.")};
  }

  void Recusas() {
    QFETCH(bool, configurado);
    QFETCH(QList<int>, marcados);
    QFETCH(QStringList, informacoes);
    TCenarioJanela s;
    if (configurado) s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.Marcar(marcados);
    s.janela->tabRemessa->btnGerarRemessa->click();
    QCOMPARE(s.dialogos.informacoes, informacoes);
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_bol_remessa")), 4);
  }

  // When the file cannot be written nothing of the remittance remains: the
  // títulos keep their state and their marks.
  void FalhaNaGravacao_NadaMuda() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    QVERIFY(QDir().mkpath(s.Pasta() + QStringLiteral("/Arquivos Boleto/Arquivo de remessa")));
    QFile bloqueio(s.Pasta() + u'/' + kPastaRemessaBB);
    QVERIFY(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    s.Marcar({302});
    s.dialogos.respostas = {true};
    s.janela->tabRemessa->btnGerarRemessa->click();
    QCOMPARE(s.dialogos.erros.size(), 1);
    QCOMPARE(s.Coluna(302, QStringLiteral("tar_bol_check || tar_bol_remesssa_gera || coalesce(tar_fkbolremessa_id, 0)")),
             QStringLiteral("TN0"));
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_bol_remessa")), 4);
    QCOMPARE(s.janela->Boleto1.ListadeBoletos.Count(), 0);
  }

  // Only the account's remittances are listed: not cancelled ones, not
  // another account's, whatever their status.
  void RemessasDaConta() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessasCriadas);
    TGrade* g = s.janela->tabRemessasCriadas->GridArquivoRemessa;
    QCOMPARE(g->model()->rowCount(), 2);
    s.Clicar(g, s.Linha(g, QStringLiteral("ID"), 2));
    QCOMPARE(s.erp.dmBoleto->GridTitArquivo_Cad.Count(), 20);
  }

  // Cancelling asks first; it resets the títulos of the remittance being
  // cancelled, marks it "Cancelado" and deletes its file.
  void Cancelar() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    const QString arquivo = s.Pasta() + u'/' + kPastaRemessaBB + QStringLiteral("/cb121202.rem");
    QVERIFY(QDir().mkpath(QFileInfo(arquivo).path()));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessasCriadas);
    TGrade* g = s.janela->tabRemessasCriadas->GridArquivoRemessa;
    // Remittance 1 was clicked last, remittance 2 is the one chosen.
    s.Clicar(g, s.Linha(g, QStringLiteral("ID"), 1));
    g->setCurrentIndex(s.Linha(g, QStringLiteral("ID"), 2));
    s.dialogos.respostas = {false};
    s.janela->tabRemessasCriadas->btnCancelaRemessa->click();
    QCOMPARE(s.dialogos.perguntas,
             QStringList{QStringLiteral("Remessa | Cancelar a remessa cb121202.rem ?\r\nO arquivo "
                                        "Arquivos Boleto\\Arquivo de remessa\\BANCO DO BRASIL S.A.\\cb121202.rem será apagado.")});
    QCOMPARE(s.erp.Valor(QStringLiteral("select rem_status from fin_bol_remessa where rem_id = 2")).toString(),
             QStringLiteral("Ativo"));
    QVERIFY(QFile::exists(arquivo));

    s.dialogos.respostas = {true};
    s.janela->tabRemessasCriadas->btnCancelaRemessa->click();
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    QCOMPARE(s.erp.Valor(QStringLiteral("select rem_status from fin_bol_remessa where rem_id = 2")).toString(),
             QStringLiteral("Cancelado"));
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_titar where tar_id between 401 and 420"
                                     " and tar_bol_remesssa_gera = 'N' and tar_fkbolremessa_id is null")),
             20);
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_titar where tar_fkbolremessa_id = 1")), 53);
    QVERIFY(!QFile::exists(arquivo));
    QCOMPARE(g->model()->rowCount(), 1);
  }
};

QTEST_MAIN(RemessasTeste)
#include "remessas_test.moc"
