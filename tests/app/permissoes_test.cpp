// Files that hold payers' data are the owner's alone: the remittance, the
// PDF and the posted return file, and the folders the program makes for
// them; the group comes in only when the configuration asks.
#include <sys/stat.h>

#include <QTest>

#include "apoio_ciclo.h"
#include "arquivo_ini.h"
#include "caminhos_programa.h"

namespace {

int Modo(const QString& caminho) {
  struct stat info {};
  if (stat(QFile::encodeName(caminho).constData(), &info) != 0) return -1;
  return static_cast<int>(info.st_mode & 07777);
}

}  // namespace

class PermissoesTeste : public QObject {
  Q_OBJECT

 private slots:
  void ArquivosDoDono_data() {
    QTest::addColumn<QString>("grupo");
    QTest::addColumn<int>("arquivo");
    QTest::addColumn<int>("pasta");
    QTest::newRow("dono") << QString() << 0600 << 0700;
    QTest::newRow("grupo") << QStringLiteral("S") << 0660 << 0770;
  }
  void ArquivosDoDono() {
    QFETCH(QString, grupo);
    QFETCH(int, arquivo);
    QFETCH(int, pasta);
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    if (!grupo.isEmpty()) {
      TArquivoIni ini;
      QVERIFY(ini.Carregar(s.ArquivoIni()));
      ini.Gravar(QStringLiteral("Configuracao"), QStringLiteral("ArquivosGrupo"), grupo);
      QVERIFY(ini.Salvar(s.ArquivoIni()));
    }
    s.Abrir();
    s.janela->tabTitulo->chkPdf->setChecked(true);
    const QString remessa = GerarComRemessa(s, {3, 7});
    QCOMPARE(s.dialogos.erros, QStringList{});
    const QString local = CaminhoLocal(s.Pasta(), remessa);
    QCOMPARE(Modo(local), arquivo);
    QCOMPARE(Modo(QFileInfo(local).path()), pasta);
    QCOMPARE(Modo(QFileInfo(local).path() + QStringLiteral("/..")), pasta);  // "Arquivo de remessa"
    const QString pdfs = s.Pasta() + QStringLiteral("/Arquivos Boleto/Pdfs Gerados/BANCO DO BRASIL S.A.");
    const QStringList gerados = QDir(pdfs).entryList(QDir::Files);
    QCOMPARE(gerados.size(), 1);
    QCOMPARE(Modo(pdfs + u'/' + gerados[0]), arquivo);
    QCOMPARE(Modo(pdfs), pasta);

    // The bank's file arrives readable by all; once posted, it is not.
    const QString retorno = Retorno(s, remessa, {PagoPorDocumento(s, 3)});
    QVERIFY(QFile::setPermissions(retorno, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    AbrirRetorno(s, retorno);
    Baixar(s);
    QCOMPARE(s.dialogos.erros, QStringList{});
    const QStringList baixados = QDir(QFileInfo(retorno).path()).entryList(QDir::Files);
    QCOMPARE(baixados.size(), 1);
    QCOMPARE(Modo(QFileInfo(retorno).path() + u'/' + baixados[0]), arquivo);
  }
};

QTEST_MAIN(PermissoesTeste)
#include "permissoes_test.moc"
