// The tab "TÍTULOS" on a real ERP database: ticking, and boleto generation
// with its preview, remittance and PDF, driven through the window's
// controls; the receivables, the remittance rows and the files are read back.
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "apoio_janela.h"

namespace {

const QString kContaBB = QStringLiteral("00068093501");
const QString kPastaRemessaBB = QStringLiteral("Arquivos Boleto/Arquivo de remessa/BANCO DO BRASIL S.A.");

QString NossoNumeroBB7(int id) { return QStringLiteral("1234567") + QString::number(id).rightJustified(10, u'0'); }


}  // namespace

class GeracaoTeste : public QObject {
  Q_OBJECT

 private slots:
  // A click anywhere on a row toggles its mark in the ERP at once, and the
  // ticked set follows.
  void MarcarPelaGrade() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.Marcar({});
    TGrade* g = s.janela->tabTitulo->TituloGrid;
    s.Clicar(g, s.Linha(g, QStringLiteral("ID"), 12, 4));
    QCOMPARE(s.Coluna(12, QStringLiteral("tar_bol_check")), QStringLiteral("T"));
    QCOMPARE(s.erp.dmBoleto->Titulo_Cad.Count(), 1);
    s.Clicar(g, s.Linha(g, QStringLiteral("ID"), 12, 1));
    QCOMPARE(s.Coluna(12, QStringLiteral("tar_bol_check")), QStringLiteral("F"));
    QCOMPARE(s.erp.dmBoleto->Titulo_Cad.Count(), 0);
  }

  // "Marcar Tudo" ticks and unticks every listed título, and only those.
  void MarcarTudo() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.Marcar({305});
    const QString listados = QStringLiteral(
        "select count(*) from fin_titar where tar_bol_check = '%1' and (tar_bolnossono is null or tar_bolnossono = '')"
        " and tar_fkdoc_id = 13 and tar_statustitaberto <> 'N' and tar_fkcli_id > 1000");
    s.janela->tabTitulo->chkMarcaTudo->setChecked(true);
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    QCOMPARE(s.Contar(listados.arg(QStringLiteral("T"))), 300);
    QCOMPARE(s.erp.dmBoleto->Titulo_Cad.Count(), 301);
    s.janela->tabTitulo->chkMarcaTudo->setChecked(false);
    QCOMPARE(s.Contar(listados.arg(QStringLiteral("T"))), 0);
    // A título listed elsewhere keeps its mark.
    QCOMPARE(s.Coluna(305, QStringLiteral("tar_bol_check")), QStringLiteral("T"));
  }

  void Recusas_data() {
    QTest::addColumn<bool>("configurado");
    QTest::addColumn<QList<int>>("marcados");
    QTest::addColumn<QStringList>("informacoes");
    QTest::newRow("sem banco") << false << QList<int>{3}
                               << QStringList{QStringLiteral("ATENCÃO ! Realizar configurações iniciais na aba de configurações !"),
                                              QStringLiteral("É necessário realizar as configurações iniciais antes de gerar um boleto!")};
    QTest::newRow("sem título") << true << QList<int>{}
                                << QStringList{QStringLiteral("Precisa escolher um título para gerar o boleto.")};
  }

  void Recusas() {
    QFETCH(bool, configurado);
    QFETCH(QList<int>, marcados);
    QFETCH(QStringList, informacoes);
    TCenarioJanela s;
    if (configurado) s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.Marcar(marcados);
    s.janela->tabTitulo->btnImprimir->click();
    QCOMPARE(s.dialogos.informacoes, informacoes);
    QVERIFY(s.dialogos.perguntas.isEmpty());
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_titar where tar_bolnossono = '%1'").arg(NossoNumeroBB7(3))), 0);
  }

  // Answering No unticks "Marcar Tudo", which unticks every listed título.
  void RespostaNao() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.Marcar({});
    s.janela->tabTitulo->chkMarcaTudo->setChecked(true);
    s.janela->tabTitulo->btnImprimir->click();
    QCOMPARE(s.dialogos.perguntas.size(), 1);
    QVERIFY2(s.dialogos.perguntas[0].startsWith(QStringLiteral("Boleto | Gerar o boleto ?\r\n\r\n300 título(s), total de R$ ")),
             qPrintable(s.dialogos.perguntas[0]));
    QVERIFY2(s.dialogos.perguntas[0].endsWith(QStringLiteral(" e mais 280")), qPrintable(s.dialogos.perguntas[0]));
    QVERIFY(!s.janela->tabTitulo->chkMarcaTudo->isChecked());
    QCOMPARE(s.erp.dmBoleto->Titulo_Cad.Count(), 0);
    QCOMPARE(s.previews, 0);
  }

  // The whole generation: only the ticked títulos the grid shows, as
  // confirmed; ERP columns, preview, remittance file and row, PDF,
  // messages, and everything reset afterwards. A closed título and one
  // already in a remittance are named and left as they were; a título
  // ticked on the other tab is left ticked.
  void GerarComRemessaEPdf() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.Marcar({3, 7, 150, 305, 410, 430});
    const QString foraAntes = s.EstadoBoleto({305, 410, 430});
    s.janela->tabTitulo->chkRemessa->setChecked(true);
    s.janela->tabTitulo->chkPdf->setChecked(true);
    s.janela->tabTitulo->edtEspecieDoc->setCurrentText(QStringLiteral("DS"));
    s.dialogos.respostas = {true};
    s.janela->tabTitulo->btnImprimir->click();
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    QCOMPARE(s.dialogos.perguntas,
             QStringList{QStringLiteral("Boleto | Gerar o boleto ?\r\n\r\n3 título(s), total de R$ 2.820,40:\r\n"
                                        "100003/1, 100007/2, 100150/1\r\n\r\n1 outro(s) título(s) marcado(s) fora desta "
                                        "lista não entra(m) e continua(m) marcado(s).")});
    const QString arquivo = s.Pasta() + u'/' + kPastaRemessaBB + QStringLiteral("/cb131201.rem");
    const QString pdf = s.Pasta() + QStringLiteral("/Arquivos Boleto/Pdfs Gerados/BANCO DO BRASIL S.A./Boleto_150.pdf");
    QCOMPARE(s.dialogos.informacoes,
             (QStringList{QStringLiteral("Título(s) marcado(s) deixado(s) de fora, sem nenhuma alteração:\r\n"
                                         "- fechado(s) no ERP, não recebe(m) boleto nem entra(m) em remessa: 100430/2\r\n"
                                         "- já em remessa ativa, não entra(m) em outra remessa: 100410/3 (remessa "
                                         "cb121202.rem)"),
                          QStringLiteral("REMESSA GERADA: cb131201.rem\r\nArquivo: %1\r\n3 título(s), total de R$ 2.820,40.")
                              .arg(QDir::toNativeSeparators(arquivo)),
                          QStringLiteral("PDF GERADO: Boleto_150.pdf\r\nArquivo: %1\r\n3 título(s), total de R$ 2.820,40.")
                              .arg(QDir::toNativeSeparators(pdf))}));
    QCOMPARE(s.previews, 1);
    QCOMPARE(s.mostrados, (QList<QStringList>{{QStringLiteral("0000000003"), QStringLiteral("0000000007"),
                                              QStringLiteral("0000000150")}}));
    // The progress went through every título of the last step.
    QCOMPARE(s.janela->Progresso.Feitos(), 3);
    QCOMPARE(s.janela->Progresso.Total(), 3);

    const int idRemessa = s.Contar(QStringLiteral("select max(rem_id) from fin_bol_remessa"));
    QVERIFY(idRemessa > 4);
    QCOMPARE(s.erp.Valor(QStringLiteral("select rem_nome_arquivo || '|' || rem_status || '|' || rem_conta from fin_bol_remessa"
                                        " where rem_id = ?"),
                         {idRemessa})
                 .toString(),
             QStringLiteral("cb131201.rem|Ativo|") + kContaBB);
    QCOMPARE(s.erp.Valor(QStringLiteral("select rem_cam_arquivo from fin_bol_remessa where rem_id = ?"), {idRemessa}).toString(),
             QDir::toNativeSeparators(arquivo));
    for (int id : {3, 7, 150}) {
      QCOMPARE(s.erp.Valor(QStringLiteral("select tar_bolcc || '|' || tar_bolnossono || '|' || tar_bolcodcedente || '|' ||"
                                          " tar_bolcartno || '|' || tar_bol_check || '|' || tar_bol_remesssa_gera || '|' ||"
                                          " tar_fkbolremessa_id from fin_titar where tar_id = ?"),
                           {id})
                   .toString(),
               QStringLiteral("%1|%2|6809350|17|F|S|%3").arg(kContaBB, NossoNumeroBB7(id)).arg(idRemessa));
    }
    QCOMPARE(s.EstadoBoleto({305, 410, 430}), foraAntes);
    // The file: header with the first number of the ERP's sequence, one
    // detail per título (each with its nosso número and the registration
    // command), their fine records, trailer.
    const QStringList linhas = LinhasDoArquivo(arquivo);
    QCOMPARE(linhas.size(), 8);
    QCOMPARE(linhas[0].mid(100, 7), QStringLiteral("0000001"));
    QStringList detalhes;
    for (const QString& l : linhas)
      if (l.startsWith(u'7')) detalhes << l.mid(63, 17) + u' ' + l.mid(108, 2);
    QCOMPARE(detalhes, (QStringList{NossoNumeroBB7(3) + QStringLiteral(" 01"), NossoNumeroBB7(7) + QStringLiteral(" 01"),
                                    NossoNumeroBB7(150) + QStringLiteral(" 01")}));
    QCOMPARE(s.Contar(QStringLiteral("select bol_cont_remessa from fin_boletoconf")), 1);
    // The PDF is named after the last título generated.
    QVERIFY2(QFileInfo(pdf).size() > 1000, qPrintable(pdf));

    QCOMPARE(s.janela->tabTitulo->Boleto().ListadeBoletos.Count(), 0);
    QVERIFY(!s.janela->tabTitulo->chkRemessa->isChecked());
    QVERIFY(!s.janela->tabTitulo->chkPdf->isChecked());
    QCOMPARE(s.erp.dmBoleto->Titulo_Cad.Count(), 3);
    // 3 and 7 left the títulos without boleto.
    QVERIFY(!s.Linha(s.janela->tabTitulo->TituloGrid, QStringLiteral("ID"), 3).isValid());
  }

  // Ticks that only other lists show are no generation of this tab: nothing
  // is asked and nothing changes.
  void SoMarcasForaDaLista() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.Marcar({305, 333});
    const QString antes = s.EstadoBoleto({305, 333});
    s.janela->tabTitulo->btnImprimir->click();
    QCOMPARE(s.dialogos.informacoes,
             QStringList{QStringLiteral("Precisa escolher um título para gerar o boleto.\r\n\r\n2 outro(s) título(s) "
                                        "marcado(s) fora desta lista não entra(m) e continua(m) marcado(s).")});
    QVERIFY(s.dialogos.perguntas.isEmpty());
    QCOMPARE(s.EstadoBoleto({305, 333}), antes);
  }

  // Another operator changes a chosen título between the confirmation and
  // the work: the boletos' unit finds it locked and read again, and writes
  // none of them.
  void OutroUsuarioNoMeio_NadaGravado_data() {
    QTest::addColumn<QString>("alteracao");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("fechado") << "update fin_titar set tar_statustitaberto = 'N' where tar_id = 7"
                             << "100007/2: fechado no ERP";
    QTest::newRow("boleto de outra estação")
        << "update fin_titar set tar_bolnossono = '12345670000000007' where tar_id = 7"
        << "100007/2: já tem boleto (nosso número 12345670000000007)";
    QTest::newRow("em remessa") << "update fin_titar set tar_fkbolremessa_id = 2, tar_bol_remesssa_gera = 'S' where tar_id = 7"
                                << "100007/2: já está na remessa cb121202.rem";
  }

  void OutroUsuarioNoMeio_NadaGravado() {
    QFETCH(QString, alteracao);
    QFETCH(QString, motivo);
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.Marcar({3, 7});
    s.janela->tabTitulo->chkRemessa->setChecked(true);
    s.dialogos.respostas = {true};
    s.dialogos.aoPerguntar = [&] { QVERIFY(s.erp.Executar(alteracao)); };
    const QString antes = s.EstadoBoleto({3});
    s.janela->tabTitulo->btnImprimir->click();
    QCOMPARE(s.dialogos.erros, QStringList{QStringLiteral("Nenhum boleto foi gerado: outro usuário alterou estes títulos "
                                                          "depois que foram escolhidos, e nada foi gravado:\r\n") +
                                           motivo});
    QCOMPARE(s.EstadoBoleto({3}), antes);
    QCOMPARE(s.previews, 0);
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_bol_remessa")), 4);
  }

  // Each remittance file carries the next number of the ERP's sequence.
  void NumerosDeRemessaSeguidos() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    QVERIFY(s.erp.Executar(QStringLiteral("insert into fin_boletoconf (bol_id, bol_banco, bol_cont_remessa)"
                                          " values (1, 'BANCO DO BRASIL S.A.', 41)")));
    for (int id : {3, 7}) {
      s.Marcar({id});
      s.janela->tabTitulo->chkRemessa->setChecked(true);
      s.dialogos.respostas = {true};
      s.janela->tabTitulo->btnImprimir->click();
    }
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    const QString pasta = s.Pasta() + u'/' + kPastaRemessaBB;
    QCOMPARE(LinhasDoArquivo(pasta + QStringLiteral("/cb131201.rem")).value(0).mid(100, 7), QStringLiteral("0000042"));
    QCOMPARE(LinhasDoArquivo(pasta + QStringLiteral("/cb131202.rem")).value(0).mid(100, 7), QStringLiteral("0000043"));
    QCOMPARE(s.Contar(QStringLiteral("select bol_cont_remessa from fin_boletoconf")), 43);
  }

  // Day counts date the boletos from their due dates; all empty, no dates.
  void Prazos_data() {
    QTest::addColumn<QStringList>("dias");  // mora, desconto, abatimento, protesto
    QTest::addColumn<QList<int>>("esperado");  // days from the due date; -1: no date
    QTest::newRow("todos vazios") << QStringList{"", "", "", ""} << QList<int>{-1, -1, -1, -1};
    QTest::newRow("preenchidos") << QStringList{"2", "3", "0", "15"} << QList<int>{2, -3, 0, 15};
    // An empty count sets no such date; the others still count.
    QTest::newRow("abatimento vazio") << QStringList{"5", "2", "", "30"} << QList<int>{5, -2, -1, 30};
    // 0 days of protest is no protest, not a protest on the due date.
    QTest::newRow("protesto 000") << QStringList{"0", "0", "0", "000"} << QList<int>{0, 0, 0, -1};
  }

  void Prazos() {
    QFETCH(QStringList, dias);
    QFETCH(QList<int>, esperado);
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    TAbaConfiguracoes* k = s.janela->tabConfiguracoes;
    k->edtDataMora->setText(dias[0]);
    k->edtDataDesconto->setText(dias[1]);
    k->edtDataAbatimento->setText(dias[2]);
    k->edtDataProtesto->setText(dias[3]);
    s.Marcar({3});
    QList<int> lidos;
    s.janela->BoletoRelatorio1.AoMostrarPreview = [&](TVisualizacao&) {
      const TTitulo& t = s.janela->BoletoRelatorio1.Boleto()->ListadeBoletos[0];
      for (TDateTime d : {t.DataMoraJuros, t.DataDesconto, t.DataAbatimento, t.DataProtesto})
        lidos << (d.Vazia() ? -1 : d.dia - t.Vencimento.dia);
    };
    s.dialogos.respostas = {true};
    s.janela->tabTitulo->btnImprimir->click();
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    QCOMPARE(lidos, esperado);
  }

  // A day count out of its range stops the generation before the question:
  // the error names every wrong field and its range; nothing is written.
  void PrazoInvalido_NadaGravado_data() {
    QTest::addColumn<QStringList>("dias");  // mora, desconto, abatimento, protesto
    QTest::addColumn<QStringList>("erros");
    QTest::newRow("protesto acima de 99") << QStringList{"5", "", "", "100"}
                                          << QStringList{"- Dias para protesto: \"100\" não é válido; informe um número "
                                                         "inteiro de dias de 0 a 99 (0 ou vazio: sem protesto)."};
    QTest::newRow("asterisco e protesto")
        << QStringList{"5", "*", "", "1*"}
        << QStringList{"- Dias para desconto: \"*\" não é válido; informe um número inteiro de dias de 0 a 999 (vazio: "
                       "sem data de desconto).",
                       "- Dias para protesto: \"1*\" não é válido; informe um número inteiro de dias de 0 a 99 (0 ou "
                       "vazio: sem protesto)."};
  }

  void PrazoInvalido_NadaGravado() {
    QFETCH(QStringList, dias);
    QFETCH(QStringList, erros);
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    TAbaConfiguracoes* k = s.janela->tabConfiguracoes;
    k->edtDataMora->setText(dias[0]);
    k->edtDataDesconto->setText(dias[1]);
    k->edtDataAbatimento->setText(dias[2]);
    k->edtDataProtesto->setText(dias[3]);
    s.Marcar({3, 7});
    s.dialogos.respostas = {true};
    s.janela->tabTitulo->btnImprimir->click();
    QCOMPARE(s.dialogos.erros, QStringList{QStringLiteral("Prazo(s) inválido(s) em \"CONFIGURAÇÕES\", \"Calcular dias para "
                                                          "Acréscimos / Descontos\":\r\n") +
                                           erros.join(QStringLiteral("\r\n"))});
    QVERIFY(s.dialogos.perguntas.isEmpty());
    QCOMPARE(s.Coluna(3, QStringLiteral("coalesce(tar_bolnossono, '-')")), QStringLiteral("-"));
    QCOMPARE(s.erp.dmBoleto->Titulo_Cad.Count(), 2);
    QCOMPARE(s.previews, 0);
    QCOMPARE(s.janela->tabTitulo->Boleto().ListadeBoletos.Count(), 0);
  }

  // A título the bank rules refuse stops the generation, and the títulos
  // built before it are not written either.
  void RecusaDoMotor_NadaGravado() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil(QStringLiteral("123456"));  // six digits: nosso número of 5
    s.Abrir();
    QVERIFY(s.erp.Executar(QStringLiteral(
        "insert into fin_titar (tar_id, tar_titfatura, tar_titnumero, tar_fkcli_id, tar_fkdoc_id, tar_titdtemissao,"
        " tar_titdtvencimento, tar_titdtcompetencia, tar_titvlro, tar_bol_check)"
        " select 123456, tar_titfatura, tar_titnumero, tar_fkcli_id, 13, tar_titdtemissao, tar_titdtvencimento,"
        " tar_titdtcompetencia, tar_titvlro, 'T' from fin_titar where tar_id = 3")));
    s.Marcar({3, 123456});
    s.dialogos.respostas = {true};
    s.janela->tabTitulo->btnImprimir->click();
    QCOMPARE(s.dialogos.erros, QStringList{QStringLiteral("Tamanho Máximo do Nosso Número é: 5")});
    QCOMPARE(s.Coluna(3, QStringLiteral("coalesce(tar_bolnossono, '-') || tar_bol_check")), QStringLiteral("-T"));
    QCOMPARE(s.janela->tabTitulo->Boleto().ListadeBoletos.Count(), 0);
  }

  // Banks whose nosso número is 5 digits wide take the bare receivable id.
  void NossoNumeroCurto() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil(QStringLiteral("123456"));
    s.Abrir();
    s.Marcar({150});
    s.dialogos.respostas = {true};
    s.janela->tabTitulo->btnImprimir->click();
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    QCOMPARE(s.mostrados, QList<QStringList>{{QStringLiteral("00150")}});
    const QString guardado = s.Coluna(150, QStringLiteral("tar_bolnossono"));
    QVERIFY2(guardado.startsWith(QStringLiteral("12345600150-")), qPrintable(guardado));
  }

  // When the remittance cannot be written, the títulos keep their boleto
  // but no remittance mark, no remittance row or number is taken, and the
  // operator is told which títulos wait for a remittance.
  void FalhaNaRemessa_SemMarcas() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    // A file where the remittance folder should be.
    QVERIFY(QDir().mkpath(s.Pasta() + QStringLiteral("/Arquivos Boleto/Arquivo de remessa")));
    QFile bloqueio(s.Pasta() + u'/' + kPastaRemessaBB);
    QVERIFY(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    s.Marcar({3});
    s.janela->tabTitulo->chkRemessa->setChecked(true);
    s.dialogos.respostas = {true};
    const int remessas = s.Contar(QStringLiteral("select count(*) from fin_bol_remessa"));
    s.janela->tabTitulo->btnImprimir->click();
    QCOMPARE(s.dialogos.erros.size(), 1);
    QVERIFY2(s.dialogos.erros[0].startsWith(QStringLiteral("Os boletos foram gravados no ERP, mas a remessa não foi "
                                                           "gerada:\r\nDiretório inválido")),
             qPrintable(s.dialogos.erros[0]));
    QVERIFY2(s.dialogos.erros[0].endsWith(QStringLiteral("1 título(s) ficaram com boleto e sem remessa: 3. Eles estão em "
                                                         "\"TÍTULOS EM REMESSA\", em \"Títulos sem remessas geradas.\", "
                                                         "para gerar a remessa por lá.")),
             qPrintable(s.dialogos.erros[0]));
    QCOMPARE(s.Coluna(3, QStringLiteral("tar_bolnossono || '|' || tar_bol_remesssa_gera || '|' || coalesce(tar_fkbolremessa_id, 0)")),
             NossoNumeroBB7(3) + QStringLiteral("|N|0"));
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_bol_remessa")), remessas);
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_boletoconf")), 0);
  }
};

QTEST_MAIN(GeracaoTeste)
#include "geracao_test.moc"
