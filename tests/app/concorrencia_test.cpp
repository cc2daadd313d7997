// Operators working on one ERP database at once. Two post the same return
// file at the same moment, each in a program of their own: every payment is
// posted once, and each is told what they did and what the other had
// already done. The transaction parameters of the connection file reach the
// database; a conflict reaches the operator in Portuguese, naming what was
// not done, and nothing of it is left half-written.
#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include "apoio_ciclo.h"
#include "erro_erp.h"
#include "mensagem_erro.h"
#include "transacao.h"
#include "travamento.h"

namespace {

const QString kSeparador = QStringLiteral("\x1e");

// The operator's side, run as a child process: the window on the test's
// folder reads the file, says so, waits for the word to press "Baixa", and
// prints what the message boxes said.
int Operador(const QStringList& args) {
  const QString pasta = args.value(0), arquivo = args.value(1);
  TDm dm(pasta);
  TDm_Boleto dmBoleto(dm);
  if (auto erro = dmBoleto.DataModuleCreate()) {
    fprintf(stderr, "%s\n", qPrintable(*erro));
    return 3;
  }
  TDialogosRoteiro d;
  TF_VelborBoleto janela(TAmbiente{pasta, pasta + QStringLiteral("/VelborBoleto.ini")}, dmBoleto, d);
  janela.Agora = &TCenarioJanela::Agora;
  d.arquivos = {arquivo};
  janela.tabRetorno->btnAbrirArquivo->click();
  printf("pronto\n");
  fflush(stdout);
  char vai[16];
  if (!fgets(vai, sizeof vai, stdin)) return 5;
  d.respostas = {true};
  janela.tabRetorno->bntGravar->click();
  printf("%s\n", qPrintable((d.informacoes + d.erros).join(kSeparador)));
  return d.erros.isEmpty() ? 0 : 4;
}

// How many títulos a posting message says this operator posted, and how
// many it says were posted before.
struct TRelato {
  int baixados = -1, jaBaixados = 0;
};

TRelato Ler(const QString& mensagem, int pagos) {
  TRelato r;
  if (mensagem.startsWith(QStringLiteral("Títulos baixados com sucesso: %1 título(s), total recebido de R$ ").arg(pagos))) {
    r.baixados = pagos;
    return r;
  }
  const auto feitos = QRegularExpression(QStringLiteral("^(\\d+) de (\\d+) título\\(s\\) pago\\(s\\) baixado\\(s\\), total recebido de R\\$ [0-9.]+,\\d\\d\\.")).match(mensagem);
  if (feitos.hasMatch() && feitos.captured(2).toInt() == pagos) r.baixados = feitos.captured(1).toInt();
  const auto antes = QRegularExpression(QStringLiteral("(\\d+) título\\(s\\) já baixado\\(s\\) anteriormente")).match(mensagem);
  if (antes.hasMatch()) r.jaBaixados = antes.captured(1).toInt();
  return r;
}

}  // namespace

class ConcorrenciaTeste : public QObject {
  Q_OBJECT

 private slots:
  // Rounds of two operators pressing "Baixa" 0 to 300 ms apart, on copies
  // of the file or on one shared file, with the default isolation and with
  // a snapshot one (where every wait ends in a conflict and a new attempt).
  void DoisOperadoresMesmoArquivo_data() {
    QTest::addColumn<QString>("isolamento");
    QTest::addColumn<int>("rodadas");
    QTest::newRow("ReadCommitted") << QStringLiteral("ReadCommitted") << 20;
    QTest::newRow("RepeatableRead") << QStringLiteral("RepeatableRead") << 10;
  }
  void DoisOperadoresMesmoArquivo() {
    if (!TServidorTeste::Atual())
      QSKIP("o motor embutido abre o banco para um processo só: dois operadores exigem um servidor");
    QFETCH(QString, isolamento);
    QFETCH(int, rodadas);
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.erp.EscreverParametros(s.erp.banco, {QStringLiteral("IsolationLevel=") + isolamento});
    s.Abrir();
    const QList<int> ids = {3, 7, 150, 11, 12, 13, 14, 15};
    const QString remessa = GerarComRemessa(s, ids);
    std::vector<TPagamentoSimulado> pagos;
    for (int id : ids) pagos.push_back(PagoPorDocumento(s, id));
    const QString original = Retorno(s, remessa, pagos);
    const int nPagos = int(ids.size());
    s.janela.reset();

    for (int rodada = 0; rodada < rodadas; ++rodada) {
      QVERIFY(s.erp.Executar(QStringLiteral("delete from fin_titar_bx")));
      QVERIFY(s.erp.Executar(QStringLiteral("delete from fin_boletoret")));
      s.erp.dm->Desconectar();
      // A file each, in folders of their own (the posted file is renamed in
      // its folder), or the same file for both.
      const bool compartilhado = rodada % 2 == 1;
      QStringList arquivos;
      for (int op = 0; op < 2; ++op) {
        const QString pasta = s.Pasta() + QStringLiteral("/rodada%1/op%2").arg(rodada).arg(compartilhado ? 0 : op);
        QDir().mkpath(pasta);
        const QString arquivo = pasta + QStringLiteral("/retorno.ret");
        if (!QFile::exists(arquivo)) QVERIFY(QFile::copy(original, arquivo));
        arquivos << arquivo;
      }
      QProcess operadores[2];
      for (int op = 0; op < 2; ++op)
        operadores[op].start(QCoreApplication::applicationFilePath(), {QStringLiteral("--operador"), s.Pasta(), arquivos[op]});
      for (QProcess& p : operadores) {
        QVERIFY(p.waitForStarted());
        while (!p.canReadLine() && p.state() == QProcess::Running) p.waitForReadyRead(1000);
        const QByteArray linha = p.readLine().trimmed();
        QVERIFY2(linha == "pronto", (linha + p.readAllStandardError()).constData());
      }
      // The second presses "Baixa" 0 to 300 ms after the first.
      operadores[0].write("vai\n");
      operadores[0].waitForBytesWritten();
      QThread::msleep(QRandomGenerator::global()->bounded(301u));
      operadores[1].write("vai\n");
      operadores[1].waitForBytesWritten();
      int baixados = 0;
      for (int op = 0; op < 2; ++op) {
        QProcess& p = operadores[op];
        QVERIFY(p.waitForFinished(120000));
        const QString saida = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
        QVERIFY2(p.exitCode() == 0, qPrintable(saida + QString::fromUtf8(p.readAllStandardError())));
        const QStringList mensagens = saida.split(kSeparador);
        QCOMPARE(mensagens.size(), 1);
        // What each one says adds up to the file: posted now plus posted
        // before, true for this operator.
        const TRelato r = Ler(mensagens[0], nPagos);
        QVERIFY2(r.baixados >= 0, qPrintable(mensagens[0]));
        QVERIFY2(r.baixados + r.jaBaixados == nPagos, qPrintable(mensagens[0]));
        baixados += r.baixados;
      }
      QCOMPARE(baixados, nPagos);
      QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_titar_bx")), nPagos);
      QCOMPARE(s.Contar(QStringLiteral("select count(distinct tarbx_fktar_id) from fin_titar_bx")), nPagos);
      QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_boletoret")), nPagos);
      QCOMPARE(s.Contar(QStringLiteral("select count(distinct ret_nosso_num) from fin_boletoret")), nPagos);
    }
  }

  // IsolationLevel, WaitOnLocks and WaitOnLocksTimeOut reach every
  // transaction of the connection; a wrong value is refused by name.
  void ParametrosDaTransacao() {
    struct TCaso {
      QStringList extras;
      int modo, espera;  // MON$ISOLATION_MODE (1 snapshot, 2 read committed), MON$LOCK_TIMEOUT
    };
    const TCaso casos[] = {
        {{}, 2, -1},
        {{QStringLiteral("IsolationLevel=RepeatableRead")}, 1, -1},
        {{QStringLiteral("WaitOnLocks=False")}, 2, 0},
        {{QStringLiteral("WaitOnLocksTimeOut=7")}, 2, 7},
    };
    TErpTeste erp;
    for (const TCaso& c : casos) {
      erp.EscreverParametros(erp.banco, c.extras);
      TDm dm(erp.Pasta());
      dm.Conectar();
      QSqlQuery q(dm.MyDB());
      QVERIFY(q.exec(QStringLiteral("select mon$isolation_mode, mon$lock_timeout from mon$transactions"
                                    " where mon$transaction_id = current_transaction")));
      QVERIFY(q.next());
      QCOMPARE(q.value(0).toInt(), c.modo);
      QCOMPARE(q.value(1).toInt(), c.espera);
    }
    erp.EscreverParametros(erp.banco, {QStringLiteral("IsolationLevel=Serializable")});
    TDm dm(erp.Pasta());
    try {
      dm.Conectar();
      QFAIL("IsolationLevel inválido aceito");
    } catch (const EErp& e) {
      QCOMPARE(e.Mensagem(), QStringLiteral("Valor inválido de IsolationLevel no arquivo de conexão: \"Serializable\" "
                                            "(use ReadCommitted ou RepeatableRead)"));
    }
  }

  // A receivable locked by one operator's unit: another operator who may
  // not wait gets a conflict, told in Portuguese, and nothing is written.
  void ConflitoChegaEmPortugues() {
    TErpTeste erp;
    erp.EscreverParametros(erp.banco, {QStringLiteral("WaitOnLocks=False")});
    TDm outro(erp.Pasta());
    TTransacaoErp unidade(outro);
    QVERIFY(TravarLinha(outro, QStringLiteral("FIN_TITAR"), QStringLiteral("TAR_ID"), 3));

    TDm_Boleto& dm = *erp.dmBoleto;
    try {
      TTransacaoErp minha(dm.Dm());
      TCadeia& registro = dm.AtualizarCheckGrid_Cad;
      registro.Reabrir({3});
      registro.SetCampo(QStringLiteral("TAR_BOL_CHECK"), QStringLiteral("T"));
      registro.Apply();
      minha.Confirmar();
      QFAIL("a linha travada foi alterada");
    } catch (const EConflitoErp& e) {
      QCOMPARE(MensagemDeErro(e, QStringLiteral("a marcação do título")),
               QStringLiteral("Não foi possível concluir a marcação do título: outro usuário estava alterando os "
                              "mesmos registros do banco de dados ao mesmo tempo. Nada desta operação foi gravado, "
                              "nem pela metade. Tente de novo."));
    }
    unidade.Confirmar();
  }

  // Another operator takes a título between the boletos' unit and the
  // remittance's: the boletos stay, the remittance is not written, and the
  // operator learns which títulos wait for one and where.
  void RemessaEmConflitoNomeiaOsTitulos() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.erp.EscreverParametros(s.erp.banco, {QStringLiteral("WaitOnLocks=False")});
    s.Abrir();
    const int remessas = s.Contar(QStringLiteral("select count(*) from fin_bol_remessa"));
    TDm outro(s.Pasta());
    std::optional<TTransacaoErp> unidade;
    s.janela->BoletoRelatorio1.AoMostrarPreview = [&](TVisualizacao&) {
      unidade.emplace(outro);
      TravarLinha(outro, QStringLiteral("FIN_TITAR"), QStringLiteral("TAR_ID"), 7);
    };
    s.Marcar({3, 7});
    s.janela->tabTitulo->chkRemessa->setChecked(true);
    s.dialogos.respostas = {true};
    s.janela->tabTitulo->btnImprimir->click();
    QCOMPARE(s.dialogos.erros,
             QStringList{QStringLiteral(
                 "Os boletos foram gravados no ERP, mas a remessa não foi gerada:\r\nNão foi possível concluir a geração "
                 "da remessa: outro usuário estava alterando os mesmos registros do banco de dados ao mesmo tempo. Nada "
                 "desta operação foi gravado, nem pela metade. Tente de novo.\r\n\r\n2 título(s) ficaram com boleto e sem "
                 "remessa: 3, 7. Eles estão em \"TÍTULOS EM REMESSA\", em \"Títulos sem remessas geradas.\", para gerar "
                 "a remessa por lá.")});
    QVERIFY(s.dialogos.informacoes.isEmpty());
    unidade->Confirmar();
    unidade.reset();
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_bol_remessa")), remessas);
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_titar where tar_id in (3, 7) and tar_bolnossono <> ''"
                                     " and tar_bol_remesssa_gera = 'N' and tar_fkbolremessa_id is null")),
             2);
    QCOMPARE(QDir(s.Pasta() + QStringLiteral("/Arquivos Boleto/Arquivo de remessa/BANCO DO BRASIL S.A."))
                 .entryList(QDir::Files | QDir::Hidden)
                 .size(),
             0);
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    s.janela->tabRemessa->RadioButton2->click();
    QVERIFY(s.Linha(s.janela->tabRemessa->GridRemessa, QStringLiteral("ID"), 3).isValid());
    QVERIFY(s.Linha(s.janela->tabRemessa->GridRemessa, QStringLiteral("ID"), 7).isValid());
  }

  // A receivable another operator keeps locked: its payment is tried a few
  // times, then left for later and named; the others are posted; the file
  // keeps its name so that it can be posted again.
  void BaixaEmConflitoNomeiaOsTitulos() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.erp.EscreverParametros(s.erp.banco, {QStringLiteral("WaitOnLocks=False")});
    s.Abrir();
    const QString remessa = GerarComRemessa(s, {3, 7});
    const QString arquivo = Retorno(s, remessa, {PagoPorDocumento(s, 3), PagoPorDocumento(s, 7)});
    AbrirRetorno(s, arquivo);
    TDm outro(s.Pasta());
    {
      TTransacaoErp unidade(outro);
      QVERIFY(TravarLinha(outro, QStringLiteral("FIN_TITAR"), QStringLiteral("TAR_ID"), 7));
      s.dialogos.informacoes.clear();
      Baixar(s);
      unidade.Confirmar();
    }
    QCOMPARE(s.dialogos.erros, QStringList{});
    QCOMPARE(s.dialogos.informacoes,
             QStringList{QStringLiteral(
                 "1 de 2 título(s) pago(s) baixado(s), total recebido de R$ 287,57.\r\n\r\n1 título(s) pago(s) não "
                 "baixado(s): outro usuário alterava "
                 "os mesmos registros ao mesmo tempo. Nada desses títulos foi gravado, nem pela metade, e o arquivo de "
                 "retorno manteve o nome; pressione \"Baixa\" de novo para baixá-los. Nosso número: 0000000007")});
    QCOMPARE(Baixados(s), QList<int>{3});
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_boletoret")), 1);
    QVERIFY(QFile::exists(arquivo));
    // Later, the same file posts what was left.
    s.dialogos.informacoes.clear();
    Baixar(s);
    QCOMPARE(Baixados(s), (QList<int>{3, 7}));
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_boletoret")), 2);
    QVERIFY(!QFile::exists(arquivo));
  }
};

int main(int argc, char** argv) {
  if (argc > 1 && qstrcmp(argv[1], "--operador") == 0) {
    QApplication app(argc, argv);
    return Operador(app.arguments().mid(2));
  }
  QApplication app(argc, argv);
  ConcorrenciaTeste t;
  return QTest::qExec(&t, argc, argv);
}

#include "concorrencia_test.moc"
