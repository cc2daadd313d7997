// A remittance's file, row, títulos' marks and sequence number succeed or
// fail together although the process dies at any step: this program runs
// the generation (and the cancellation) again as a child of itself on the
// test's database, the child dies at the step named, and the recovery of
// the next start must leave folder, rows and sequence agreeing.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <csignal>
#include <iostream>
#include <string>

#include "apoio_janela.h"
#include "arquivo_pendente.h"
#include "boletos_erp.h"
#include "caminhos_programa.h"
#include "cancelamento_remessa.h"
#include "recuperacao_remessa.h"
#include "remessa.h"
#include "remessa_erp.h"

namespace {

const QString kPastaRemessaBB = QStringLiteral("Arquivos Boleto/Arquivo de remessa/BANCO DO BRASIL S.A.");

// The child: "--filho gerar|cancelar PASTA ETAPA morrer|esperar [ID]". At
// the step it dies at once, or says "parado" and waits for a line. To
// generate, ID is the títulos' ids, separated by commas (all ticked ones
// when absent).
int Filho(const QStringList& a) {
  const QString operacao = a.value(0), pasta = a.value(1), modo = a.value(3);
  const int etapa = a.value(2).toInt();
  const auto parar = [&](int e) {
    if (e != etapa) return;
    if (modo == QLatin1String("morrer")) std::raise(SIGKILL);
    std::cout << "parado" << std::endl;
    std::string linha;
    std::getline(std::cin, linha);
  };
  TDm dm(pasta);
  TDm_Boleto dmBoleto(dm);
  if (auto erro = dmBoleto.DataModuleCreate()) {
    std::cerr << erro->toStdString() << std::endl;
    return 2;
  }
  try {
    if (operacao == QLatin1String("gerar")) {
      TDialogosRoteiro dialogos;
      TF_VelborBoleto janela(TAmbiente{pasta, pasta + QStringLiteral("/VelborBoleto.ini")}, dmBoleto, dialogos);
      TBoleto boleto;
      janela.tabConfiguracoes->Conta().Preparar(boleto);
      boleto.Agora = &TCenarioJanela::Agora;
      // The títulos as the remittance tab would confirm them.
      dmBoleto.Titulo_Cad.Reabrir();
      QList<int> ids;
      for (const QString& id : a.value(4).split(u',', Qt::SkipEmptyParts)) ids << id.toInt();
      if (ids.isEmpty())
        for (int i = 0; i < dmBoleto.Titulo_Cad.Count(); ++i) ids << dmBoleto.Titulo_Cad.Campo(i, QStringLiteral("ID")).toInt();
      ConstruirTitulosMarcados(dmBoleto, boleto, janela.tabRemessa->DadosGeracao(), TFinalidadeTitulo::RemessaBaixa, ids,
                               janela.Progresso);
      const TAbaConfiguracoes& k = *janela.tabConfiguracoes;
      GravarRemessaErp(dmBoleto, boleto, pasta, k.edtBanco->text(), k.edtCarteira->text(), k.Conta().ChaveConta(),
                       TMarcacaoRemessa::AbaRemessa, janela.Progresso,
                       [&](TEtapaRemessa e) { parar(static_cast<int>(e)); });
    } else {
      const int id = a.value(4).toInt();
      dmBoleto.ArqRemessa_Cad.Reabrir({id});
      const QString arquivo = CaminhoLocal(pasta, dmBoleto.ArqRemessa_Cad.Texto(QStringLiteral("REM_CAM_ARQUIVO")));
      CancelarRemessaErp(dmBoleto, id, arquivo, [&](TEtapaCancelamento e) { parar(static_cast<int>(e)); });
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
    return 3;
  }
  return 0;
}

// The embedded engine lets one process at a time open the database: the
// test lets go of it while the child works.
void Soltar(TCenarioJanela& s) {
  s.erp.dmBoleto.reset();
  s.erp.dm.reset();
}
void Retomar(TCenarioJanela& s) {
  s.erp.dm = std::make_unique<TDm>(s.Pasta());
  s.erp.dmBoleto = std::make_unique<TDm_Boleto>(*s.erp.dm);
}

void IniciarFilho(QProcess& p, TCenarioJanela& s, const QString& operacao, int etapa, const QString& modo,
                  const QString& id = QString()) {
  QStringList args{QStringLiteral("--filho"), operacao, s.Pasta(), QString::number(etapa), modo};
  if (!id.isEmpty()) args << id;
  p.start(QCoreApplication::applicationFilePath(), args);
}

// The child died where it was told to.
void Morreu(QProcess& p) {
  QVERIFY(p.waitForFinished(120000));
  QVERIFY2(p.exitStatus() == QProcess::CrashExit, p.readAllStandardError().constData());
}

QString Pasta(TCenarioJanela& s) { return s.Pasta() + u'/' + kPastaRemessaBB; }

// The remittance folder, every file, hidden ones too; a remittance's id in
// a hidden name reads "N".
QStringList Conteudo(TCenarioJanela& s) {
  static const QRegularExpression id(QStringLiteral("\\.\\d+\\.(gravando|cancelando)$"));
  QStringList r;
  for (QString n : QDir(Pasta(s)).entryList(QDir::Files | QDir::Hidden | QDir::System))
    r << n.replace(id, QStringLiteral(".N.\\1"));
  r.sort();
  return r;
}

// The remittances this test made, in order: all active, each file where
// its row says, carrying the next number of the sequence (which stood at
// `antes`), which counts them; and no other file in the folder, hidden or
// not.
void Consistente(TCenarioJanela& s, const QStringList& nomes, int antes = 0) {
  s.erp.dm->Conectar();
  QSqlQuery q(s.erp.dm->MyDB());
  QVERIFY(q.exec(QStringLiteral("select rem_nome_arquivo, rem_cam_arquivo, rem_status from fin_bol_remessa"
                                " where rem_id > 4 order by rem_id")));
  QStringList lidos;
  int numero = antes;
  while (q.next()) {
    lidos << q.value(0).toString();
    QCOMPARE(q.value(2).toString(), QStringLiteral("Ativo"));
    const QStringList linhas = LinhasDoArquivo(CaminhoLocal(s.Pasta(), q.value(1).toString()));
    QCOMPARE(linhas.size(), 4);  // header, two títulos, trailer
    QCOMPARE(linhas[0].mid(100, 7), QString::number(++numero).rightJustified(7, u'0'));
  }
  QCOMPARE(lidos, nomes);
  QCOMPARE(Conteudo(s), nomes);
  QCOMPARE(s.Contar(QStringLiteral("select coalesce(max(bol_cont_remessa), 0) from fin_boletoconf")),
           antes + int(nomes.size()));
}

QString Marcas(TCenarioJanela& s, int id) {
  return s.Coluna(id, QStringLiteral("tar_bol_check || tar_bol_remesssa_gera || coalesce(tar_fkbolremessa_id, 0)"));
}

}  // namespace

class RecuperacaoRemessaTeste : public QObject {
  Q_OBJECT

 private slots:
  void MorteNaGeracao_data() {
    QTest::addColumn<int>("etapa");
    QTest::addColumn<QStringList>("deixado");  // the folder as the dead child left it
    QTest::addColumn<bool>("confirmada");
    const QString reserva = QStringLiteral(".cb131201.rem.reservado"), gravando = QStringLiteral(".cb131201.rem.N.gravando"),
                  final = QStringLiteral("cb131201.rem");
    const auto linha = [](const char* nome, TEtapaRemessa e, QStringList deixado, bool confirmada) {
      QTest::newRow(nome) << static_cast<int>(e) << deixado << confirmada;
    };
    linha("sequencia", TEtapaRemessa::Sequencia, {}, false);
    linha("registro", TEtapaRemessa::Registro, {reserva}, false);
    linha("marcas", TEtapaRemessa::Marcas, {reserva}, false);
    linha("arquivo gravado", TEtapaRemessa::ArquivoGravado, {gravando, reserva}, false);
    linha("arquivo sincronizado", TEtapaRemessa::ArquivoSincronizado, {gravando, reserva}, false);
    linha("confirmada", TEtapaRemessa::Confirmada, {gravando, reserva}, true);
    linha("publicada", TEtapaRemessa::Publicada, {reserva, final}, true);
    linha("concluida", TEtapaRemessa::Concluida, {final}, true);
  }

  // Before the commit nothing of the remittance remains after the
  // recovery, from the commit on all of it; and the next remittance takes
  // the next number and a name of its own.
  void MorteNaGeracao() {
    QFETCH(int, etapa);
    QFETCH(QStringList, deixado);
    QFETCH(bool, confirmada);
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Marcar({302, 311});
    Soltar(s);
    QProcess filho;
    IniciarFilho(filho, s, QStringLiteral("gerar"), etapa, QStringLiteral("morrer"));
    Morreu(filho);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Conteudo(s), deixado);

    Retomar(s);
    QCOMPARE(RecuperarRemessas(*s.erp.dmBoleto, s.Pasta()).problemas, QStringList{});
    const QStringList feitas = confirmada ? QStringList{QStringLiteral("cb131201.rem")} : QStringList{};
    Consistente(s, feitas);
    if (QTest::currentTestFailed()) return;
    const QString esperadas = confirmada ? QStringLiteral("FS%1").arg(s.Contar(QStringLiteral("select max(rem_id) from fin_bol_remessa")))
                                         : QStringLiteral("TN0");
    for (int id : {302, 311}) QCOMPARE(Marcas(s, id), esperadas);

    s.Abrir();
    s.Marcar({303, 312});
    s.ListarSemRemessa();
    s.dialogos.respostas = {true};
    s.janela->tabRemessa->btnGerarRemessa->click();
    QCOMPARE(s.dialogos.erros, QStringList{});
    Consistente(s, QStringList(feitas) << (confirmada ? QStringLiteral("cb131202.rem") : QStringLiteral("cb131201.rem")));
  }

  // A generation still at work in another process keeps its hidden files
  // through anyone's recovery, and their name is taken; it then ends whole.
  void GeracaoViva_NaoETocada() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Marcar({302, 311});
    Soltar(s);
    QProcess filho;
    IniciarFilho(filho, s, QStringLiteral("gerar"), static_cast<int>(TEtapaRemessa::ArquivoSincronizado),
                 QStringLiteral("esperar"));
    QVERIFY(filho.waitForReadyRead(120000));
    QCOMPARE(filho.readLine().trimmed(), QByteArray("parado"));
    const QStringList pendentes{QStringLiteral(".cb131201.rem.N.gravando"), QStringLiteral(".cb131201.rem.reservado")};
    QCOMPARE(Conteudo(s), pendentes);

    {
      // The other station does not even reach the database: it can lock
      // nothing.
      TDm dm(s.Pasta());
      TDm_Boleto dmBoleto(dm);
      const TRecuperacaoRemessa r = RecuperarRemessas(dmBoleto, s.Pasta());
      QCOMPARE(r.publicados + r.apagados + r.problemas, QStringList{});
      QVERIFY(!dm.Conectado());
    }
    QCOMPARE(Conteudo(s), pendentes);
    QCOMPARE(Q(CalcularNomeArquivoRemessa(S(Pasta(s)), TCenarioJanela::Agora())), Pasta(s) + QStringLiteral("/cb131202.rem"));

    filho.write("\n");
    QVERIFY(filho.waitForFinished(120000));
    QCOMPARE(filho.exitStatus(), QProcess::NormalExit);
    QVERIFY2(filho.exitCode() == 0, filho.readAllStandardError().constData());
    Retomar(s);
    Consistente(s, {QStringLiteral("cb131201.rem")});
  }

  // Two stations on one database and one folder: the second waits for the
  // first's commit, then takes the next number and the next name, although
  // the first's file is still hidden. A título the first one has just sent
  // is not sent again: the second is refused whole, naming it. Only a
  // server lets two processes open the database.
  void DuasEstacoes_data() {
    QTest::addColumn<QString>("titulos");  // the second station's títulos
    QTest::addColumn<QString>("recusa");   // what refuses it; empty when it goes through
    QTest::newRow("outros títulos") << "303,312" << "";
    QTest::newRow("título já enviado") << "303,311"
                                       << "A remessa não foi gerada, e nada dela foi gravado:\n- já em remessa ativa, não "
                                          "vão para outra: 100311/3 (remessa cb131201.rem)";
  }

  void DuasEstacoes() {
    QFETCH(QString, titulos);
    QFETCH(QString, recusa);
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Marcar({302, 311, 303, 312});
    if (!s.erp.dm->NomeBanco().contains(u':')) QSKIP("o banco embutido não aceita dois processos");
    QVERIFY(s.erp.Executar(QStringLiteral("insert into fin_boletoconf (bol_id, bol_banco, bol_cont_remessa)"
                                          " values (1, 'BANCO DO BRASIL S.A.', 41)")));
    Soltar(s);
    QProcess primeira, segunda;
    IniciarFilho(primeira, s, QStringLiteral("gerar"), static_cast<int>(TEtapaRemessa::ArquivoSincronizado),
                 QStringLiteral("esperar"), QStringLiteral("302,311"));
    QVERIFY(primeira.waitForReadyRead(120000));
    IniciarFilho(segunda, s, QStringLiteral("gerar"), -1, QStringLiteral("esperar"), titulos);
    QVERIFY(!segunda.waitForFinished(3000));  // held by the sequence
    primeira.write("\n");
    QVERIFY(primeira.waitForFinished(120000));
    QVERIFY2(primeira.exitStatus() == QProcess::NormalExit && primeira.exitCode() == 0,
             primeira.readAllStandardError().constData());
    QVERIFY(segunda.waitForFinished(120000));
    QCOMPARE(segunda.exitStatus(), QProcess::NormalExit);
    // Qt may say something of its own on the same channel first.
    const QString erro = QString::fromUtf8(segunda.readAllStandardError()).remove(u'\r').trimmed();
    QVERIFY2(recusa.isEmpty() || erro.endsWith(recusa), qPrintable(erro));
    QVERIFY2(segunda.exitCode() == (recusa.isEmpty() ? 0 : 3), qPrintable(erro));
    Retomar(s);
    QStringList feitas{QStringLiteral("cb131201.rem")};
    if (recusa.isEmpty()) feitas << QStringLiteral("cb131202.rem");
    Consistente(s, feitas, 41);
    // Refused, its títulos are as they were.
    if (!recusa.isEmpty()) QCOMPARE(Marcas(s, 303), QStringLiteral("TN0"));
  }

  // A name is passed by while another station holds it or while a
  // remittance not cancelled records it (its file moved away); a held name
  // whose holder is gone is freed by the recovery.
  void NomesOcupados() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    QVERIFY(QDir().mkpath(Pasta(s)));
    const QString inserir = QStringLiteral("insert into fin_bol_remessa (rem_cam_arquivo, rem_nome_arquivo, rem_status,"
                                           " rem_conta) values (?, ?, ?, '00068093501')");
    QVERIFY(s.erp.Executar(inserir, {Pasta(s) + QStringLiteral("/cb131201.rem"), QStringLiteral("cb131201.rem"),
                                     QStringLiteral("Ativo")}));
    QVERIFY(s.erp.Executar(inserir, {Pasta(s) + QStringLiteral("/cb131203.rem"), QStringLiteral("cb131203.rem"),
                                     QStringLiteral("Cancelado")}));
    std::optional<TArquivoTravado> outraEstacao =
        TArquivoTravado::Criar(Pasta(s) + QStringLiteral("/.cb131202.rem.reservado"));
    QVERIFY(outraEstacao);

    s.Marcar({302});
    s.ListarSemRemessa();
    s.dialogos.respostas = {true};
    s.janela->tabRemessa->btnGerarRemessa->click();
    QCOMPARE(s.dialogos.erros, QStringList{});
    QCOMPARE(s.erp.Valor(QStringLiteral("select rem_nome_arquivo from fin_bol_remessa where rem_id = (select max(rem_id)"
                                        " from fin_bol_remessa)"))
                 .toString(),
             QStringLiteral("cb131203.rem"));
    QCOMPARE(Conteudo(s), (QStringList{QStringLiteral(".cb131202.rem.reservado"), QStringLiteral("cb131203.rem")}));

    outraEstacao.reset();
    const TRecuperacaoRemessa r = RecuperarRemessas(*s.erp.dmBoleto, s.Pasta());
    QCOMPARE(r.apagados, QStringList{Pasta(s) + QStringLiteral("/.cb131202.rem.reservado")});
    QCOMPARE(Conteudo(s), QStringList{QStringLiteral("cb131203.rem")});
  }

  void MorteNoCancelamento_data() {
    QTest::addColumn<int>("etapa");
    QTest::addColumn<QStringList>("deixado");
    QTest::addColumn<bool>("confirmado");
    const QStringList afastado{QStringLiteral(".cb121202.rem.N.cancelando")};
    QTest::newRow("arquivo afastado") << static_cast<int>(TEtapaCancelamento::ArquivoAfastado) << afastado << false;
    QTest::newRow("confirmado") << static_cast<int>(TEtapaCancelamento::Confirmado) << afastado << true;
    QTest::newRow("concluido") << static_cast<int>(TEtapaCancelamento::Concluido) << QStringList{} << true;
  }

  // A cancelled remittance's file never outlives the cancellation, nor does
  // an active one's file vanish with a cancellation that did not commit.
  void MorteNoCancelamento() {
    QFETCH(int, etapa);
    QFETCH(QStringList, deixado);
    QFETCH(bool, confirmado);
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    const QString arquivo = Pasta(s) + QStringLiteral("/cb121202.rem");
    QVERIFY(QDir().mkpath(Pasta(s)));
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("remessa 2\r\n");
    f.close();
    Soltar(s);
    QProcess filho;
    IniciarFilho(filho, s, QStringLiteral("cancelar"), etapa, QStringLiteral("morrer"), QStringLiteral("2"));
    Morreu(filho);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(Conteudo(s), deixado);

    Retomar(s);
    QCOMPARE(RecuperarRemessas(*s.erp.dmBoleto, s.Pasta()).problemas, QStringList{});
    QCOMPARE(s.erp.Valor(QStringLiteral("select rem_status from fin_bol_remessa where rem_id = 2")).toString(),
             confirmado ? QStringLiteral("Cancelado") : QStringLiteral("Ativo"));
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_titar where tar_id between 401 and 420"
                                     " and tar_fkbolremessa_id = 2")), confirmado ? 0 : 20);
    QCOMPARE(Conteudo(s), confirmado ? QStringList{} : QStringList{QStringLiteral("cb121202.rem")});
    if (!confirmado) QCOMPARE(LinhasDoArquivo(arquivo), QStringList{QStringLiteral("remessa 2")});
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (app.arguments().value(1) == QLatin1String("--filho")) return Filho(app.arguments().mid(2));
  RecuperacaoRemessaTeste teste;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&teste, argc, argv);
}

#include "recuperacao_remessa_test.moc"
