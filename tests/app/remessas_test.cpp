// The tabs "TÍTULOS EM REMESSA" and "REMESSAS GERADAS" on a real ERP
// database: listing by state, remittance generation with the write-off
// command, the account's remittances and cancellation.
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "apoio_janela.h"
#include "tabelas_relatorio.h"

namespace {

const QString kPastaRemessaBB = QStringLiteral("Arquivos Boleto/Arquivo de remessa/BANCO DO BRASIL S.A.");

int IdDaRemessa(TCenarioJanela& s) { return s.Contar(QStringLiteral("select max(rem_id) from fin_bol_remessa")); }

// Every boleto column of every receivable, the remittances and the settings
// row: what a second copy must leave as it found.
QString EstadoDoErp(TCenarioJanela& s) {
  return s.erp
      .Valor(QStringLiteral(
          "select (select list(x, ';') from (select tar_id || '|' || coalesce(tar_bolcc, '') || '|' ||"
          " coalesce(tar_bolnossono, '') || '|' || coalesce(tar_bolcodcedente, '') || '|' || coalesce(tar_bolcartno, '')"
          " || '|' || tar_bol_check || '|' || tar_bol_remesssa_gera || '|' || coalesce(tar_fkbolremessa_id, 0) as x"
          " from fin_titar order by tar_id))"
          " || '#' || (select list(x, ';') from (select rem_id || '|' || coalesce(rem_status, '') || '|' ||"
          " coalesce(rem_cam_arquivo, '') as x from fin_bol_remessa order by rem_id))"
          " || '#' || coalesce((select list(bol_id || '|' || coalesce(bol_cont_remessa, 0)) from fin_boletoconf), '')"
          " from rdb$database"))
      .toString();
}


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
    QCOMPARE(s.dialogos.perguntas, QStringList{QStringLiteral("Remessa | Gerar remessa ?\r\n\r\n2 título(s), total de "
                                                              "R$ 3.643,47:\r\n100302/3, 100311/3")});
    const QString arquivo = s.Pasta() + u'/' + kPastaRemessaBB + QStringLiteral("/cb131201.rem");
    QCOMPARE(s.dialogos.informacoes,
             QStringList{QStringLiteral("REMESSA GERADA: cb131201.rem\r\nArquivo: %1\r\n2 título(s), total de R$ 3.643,47.")
                             .arg(QDir::toNativeSeparators(arquivo))});
    const int id = IdDaRemessa(s);
    for (int t : {302, 311})
      QCOMPARE(s.Coluna(t, QStringLiteral("tar_bol_check || tar_bol_remesssa_gera || tar_fkbolremessa_id")),
               QStringLiteral("FS%1").arg(id));
    QCOMPARE(s.Coluna(302, QStringLiteral("tar_bolnossono || tar_bolcc || tar_bolcartno")), antes);
    // Write-off command, no abatement, no fine record.
    const QStringList linhas = LinhasDoArquivo(arquivo);
    QCOMPARE(linhas.size(), 4);
    QCOMPARE(linhas[1].mid(108, 2), QStringLiteral("02"));
    QCOMPARE(linhas[2].mid(108, 2), QStringLiteral("02"));
    QCOMPARE(s.janela->tabRemessa->Boleto().ListadeBoletos.Count(), 0);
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

  // Only the ticked títulos this list shows go in. A título ticked on
  // "TÍTULOS" stays ticked and out; one closed in the ERP and one already in
  // an active remittance are named and left as they were.
  void SoOQueAListaMostra() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.Marcar({3, 302, 410, 445});
    const QString foraAntes = s.EstadoBoleto({3, 410, 445});
    s.ListarSemRemessa();
    s.dialogos.respostas = {true};
    s.janela->tabRemessa->btnGerarRemessa->click();
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    QCOMPARE(s.dialogos.perguntas,
             QStringList{QStringLiteral("Remessa | Gerar remessa ?\r\n\r\n1 título(s), total de R$ 1.465,38:\r\n100302/3"
                                        "\r\n\r\n1 outro(s) título(s) marcado(s) fora desta lista não entra(m) e continua(m) "
                                        "marcado(s).")});
    QCOMPARE(s.dialogos.informacoes.value(0),
             QStringLiteral("Título(s) marcado(s) deixado(s) de fora, sem nenhuma alteração:\r\n"
                            "- fechado(s) no ERP, não recebe(m) boleto nem entra(m) em remessa: 100445/2\r\n"
                            "- já em remessa ativa, não entra(m) em outra remessa: 100410/3 (remessa cb121202.rem)"));
    QCOMPARE(s.Coluna(302, QStringLiteral("tar_bol_check || tar_bol_remesssa_gera || tar_fkbolremessa_id")),
             QStringLiteral("FS%1").arg(IdDaRemessa(s)));
    QCOMPARE(s.EstadoBoleto({3, 410, 445}), foraAntes);
    QCOMPARE(LinhasDoArquivo(s.Pasta() + u'/' + kPastaRemessaBB + QStringLiteral("/cb131201.rem")).size(), 3);
  }

  // Listing the títulos in remittances, every ticked one is already in one:
  // nothing is asked and nothing changes.
  void JaEmRemessa_NadaPergunta() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.Marcar({});
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    TAbaRemessa* a = s.janela->tabRemessa;
    s.Clicar(a->GridRemessa, s.Linha(a->GridRemessa, QStringLiteral("ID"), 365));
    a->btnGerarRemessa->click();
    QCOMPARE(s.dialogos.informacoes,
             (QStringList{QStringLiteral("Título(s) marcado(s) deixado(s) de fora, sem nenhuma alteração:\r\n"
                                         "- já em remessa ativa, não entra(m) em outra remessa: 100365/3 (remessa "
                                         "cb121201.rem)"),
                          QStringLiteral("Precisa escolher um título para gerar uma Remessa.")}));
    QVERIFY(s.dialogos.perguntas.isEmpty());
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_bol_remessa")), 4);
  }

  // Another station sends a chosen título while the operator confirms: the
  // remittance's unit finds it in that remittance and writes nothing.
  void OutraEstacaoEnviouAntes_NadaGravado() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.Marcar({302, 311});
    s.ListarSemRemessa();
    const QString antes = s.EstadoBoleto({302});
    s.dialogos.respostas = {true};
    s.dialogos.aoPerguntar = [&] {
      QVERIFY(s.erp.Executar(QStringLiteral("update fin_titar set tar_fkbolremessa_id = 1, tar_bol_remesssa_gera = 'S',"
                                            " tar_bol_check = 'F' where tar_id = 311")));
    };
    s.janela->tabRemessa->btnGerarRemessa->click();
    QCOMPARE(s.dialogos.erros, QStringList{QStringLiteral("A remessa não foi gerada, e nada dela foi gravado:\r\n- já em "
                                                          "remessa ativa, não vão para outra: 100311/3 (remessa "
                                                          "cb121201.rem)")});
    QCOMPARE(s.EstadoBoleto({302}), antes);
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_bol_remessa")), 4);
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_boletoconf")), 0);
    QCOMPARE(QDir(s.Pasta() + u'/' + kPastaRemessaBB).entryList(QDir::Files | QDir::Hidden).size(), 0);
  }

  // A second copy of a boleto issued before, ticked on the list of títulos
  // without remittance: the same nosso número and barcode as at issue,
  // through the preview and a PDF of its own; nothing of the ERP changes,
  // marks included.
  void SegundaVia_MesmoBoleto() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    QStringList impressos;  // nosso número and barcode of every boleto previewed
    s.janela->BoletoRelatorio1.AoMostrarPreview = [&](TVisualizacao&) {
      const TTabelaRelatorio& t = s.janela->BoletoRelatorio1.Tabelas().Titulo;
      for (int i = 0; i < static_cast<int>(t.linhas.size()); ++i)
        impressos << std::get<QString>(t.Valor(i, QStringLiteral("NossoNum"))) + u' ' +
                         std::get<QString>(t.Valor(i, QStringLiteral("CodBarras")));
    };
    s.Marcar({3});
    s.dialogos.respostas = {true};
    s.janela->tabTitulo->btnImprimir->click();
    QCOMPARE(impressos.size(), 1);

    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    TAbaRemessa* a = s.janela->tabRemessa;
    a->RadioButton2->click();
    s.Clicar(a->GridRemessa, s.Linha(a->GridRemessa, QStringLiteral("ID"), 3));
    const QString antes = EstadoDoErp(s);
    s.dialogos.informacoes.clear();
    s.dialogos.perguntas.clear();
    s.dialogos.respostas = {true};
    a->btnSegundaVia->click();
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    QCOMPARE(s.dialogos.perguntas,
             QStringList{QStringLiteral("Segunda Via | Imprimir a segunda via ?\r\n\r\n1 título(s), total de R$ 287,57:\r\n"
                                        "100003/1")});
    QCOMPARE(impressos.size(), 2);
    QCOMPARE(impressos[1], impressos[0]);
    const QString pdf =
        s.Pasta() + QStringLiteral("/Arquivos Boleto/Pdfs Gerados/BANCO DO BRASIL S.A./Boleto_3_segunda_via.pdf");
    QCOMPARE(s.dialogos.informacoes,
             QStringList{QStringLiteral("SEGUNDA VIA GERADA: Boleto_3_segunda_via.pdf\r\nArquivo: %1\r\n1 título(s), "
                                        "total de R$ 287,57.")
                             .arg(QDir::toNativeSeparators(pdf))});
    QVERIFY2(QFileInfo(pdf).size() > 1000, qPrintable(pdf));
    QCOMPARE(EstadoDoErp(s), antes);
    QCOMPARE(s.janela->tabRemessa->Boleto().ListadeBoletos.Count(), 0);
  }

  // A boleto the configuration in force would not print alike (another
  // convênio here) has no second copy: it is named, nothing is printed.
  // Listing the títulos in remittances, the selected row is the one meant.
  void SegundaVia_OutroNossoNumero_Recusada() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil(QStringLiteral("123456"));
    s.Abrir();
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    TGrade* g = s.janela->tabRemessa->GridRemessa;
    g->setCurrentIndex(s.Linha(g, QStringLiteral("ID"), 361));
    const QString antes = EstadoDoErp(s);
    s.dialogos.respostas = {true};
    s.janela->tabRemessa->btnSegundaVia->click();
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    QCOMPARE(s.dialogos.informacoes.size(), 1);
    QVERIFY2(s.dialogos.informacoes[0].startsWith(QStringLiteral(
                 "Sem segunda via para estes títulos:\r\n- 100361/2: foi emitido com o nosso número "
                 "12345670000000361, e a configuração atual dá 12345600361")),
             qPrintable(s.dialogos.informacoes[0]));
    QVERIFY(s.dialogos.perguntas.isEmpty());
    QCOMPARE(s.previews, 0);
    QCOMPARE(EstadoDoErp(s), antes);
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
    s.ListarSemRemessa();
    s.dialogos.respostas = {true};
    s.janela->tabRemessa->btnGerarRemessa->click();
    QCOMPARE(s.dialogos.erros.size(), 1);
    QCOMPARE(s.Coluna(302, QStringLiteral("tar_bol_check || tar_bol_remesssa_gera || coalesce(tar_fkbolremessa_id, 0)")),
             QStringLiteral("TN0"));
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_bol_remessa")), 4);
    QCOMPARE(s.janela->tabRemessa->Boleto().ListadeBoletos.Count(), 0);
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
