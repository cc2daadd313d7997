#pragma once
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "cadeia.h"
#include "dialogos.h"
#include "dm_boleto.h"

// Where the program tests run: the embedded engine, or, when ctest runs
// them as "app-servidor.*", the Firebird server that the test script
// started (VELBOR_FB_SERVIDOR, "host/port", and VELBOR_FB_CREDENCIAIS, a
// file of ISC_USER= and ISC_PASSWORD= lines).
struct TServidorTeste {
  QString servidor, credenciais, usuario, senha;

  // None for the embedded engine. A server run without a server ends the
  // test program as skipped.
  static const std::optional<TServidorTeste>& Atual() {
    static const std::optional<TServidorTeste> atual = [] () -> std::optional<TServidorTeste> {
      if (qEnvironmentVariable("VELBOR_TESTE_MODO") != QLatin1String("servidor")) return std::nullopt;
      TServidorTeste s;
      s.servidor = qEnvironmentVariable("VELBOR_FB_SERVIDOR");
      s.credenciais = qEnvironmentVariable("VELBOR_FB_CREDENCIAIS");
      QFile f(s.credenciais);
      if (s.servidor.isEmpty() || !f.open(QIODevice::ReadOnly)) {
        fprintf(stderr, "sem servidor Firebird (VELBOR_FB_SERVIDOR, VELBOR_FB_CREDENCIAIS): testes ignorados\n");
        exit(kSemServidor);
      }
      for (const QString& l : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QString linha = l.trimmed();
        if (linha.startsWith(QLatin1String("ISC_USER="))) s.usuario = linha.mid(9);
        if (linha.startsWith(QLatin1String("ISC_PASSWORD="))) s.senha = linha.mid(13);
      }
      return s;
    }();
    return atual;
  }
  // The exit status ctest takes for "skipped".
  static constexpr int kSemServidor = 77;

  // The database at that path as the connection file names it.
  static QString Banco(const QString& caminho) {
    const auto& s = Atual();
    return s ? s->servidor + u':' + caminho : caminho;
  }
  // The arguments that make the project's scripts create their database on
  // the server.
  static QStringList ArgumentosScript(const QString& caminho) {
    const auto& s = Atual();
    if (!s) return {};
    return {QStringLiteral("--servidor"), Banco(caminho), QStringLiteral("--credenciais"), s->credenciais};
  }
};

// A real ERP database for each test: the project's script builds the demo
// database once per test program; every test then works on its own copy,
// beside which it finds its own "dbxconnections.ini".
class TErpTeste {
 public:
  // Builds the demo database (once); fails the test program when it cannot.
  static QString PastaBase() {
    static QTemporaryDir base;
    static bool pronta = false;
    if (!pronta) {
      QProcess p;
      p.setProcessChannelMode(QProcess::MergedChannels);
      QDir().mkpath(base.filePath(QStringLiteral("DB")));
      p.start(QStringLiteral("bash"), QStringList{QStringLiteral(PROJETO_DIR "/scripts/criar-banco-erp.sh"), base.path()} +
                                          TServidorTeste::ArgumentosScript(base.filePath(QStringLiteral("DB/VELBOR.FDB"))));
      p.waitForFinished(120000);
      if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("criar-banco-erp.sh falhou: %s", p.readAll().constData());
      pronta = true;
    }
    return base.path();
  }

  TErpTeste() {
    const QString base = PastaBase();
    QDir().mkpath(fPasta.filePath(QStringLiteral("DB")));
    banco = fPasta.filePath(QStringLiteral("DB/VELBOR.FDB"));
    QFile::copy(base + QStringLiteral("/DB/VELBOR.FDB"), banco);
    QFile::setPermissions(banco, QFile::ReadOwner | QFile::WriteOwner);
    EscreverParametros(banco);
    dm = std::make_unique<TDm>(fPasta.path());
    dmBoleto = std::make_unique<TDm_Boleto>(*dm);
  }

  // The connection file of this test, naming the database at that path
  // (on the test server in a server run), with these "Key=Value" lines in
  // place of the template's (or added).
  void EscreverParametros(const QString& caminho, QStringList trocas = {}) {
    QFile modelo(QStringLiteral(PROJETO_DIR "/resources/erp/dbxconnections.ini.modelo"));
    QVERIFY(modelo.open(QIODevice::ReadOnly));
    const auto& servidor = TServidorTeste::Atual();
    trocas.prepend(QStringLiteral("Database=") + TServidorTeste::Banco(caminho));
    if (servidor) trocas << QStringLiteral("User_Name=") + servidor->usuario << QStringLiteral("Password=") + servidor->senha;
    QStringList linhas;
    for (const QString& l : QString::fromLatin1(modelo.readAll()).split(u'\n')) {
      QString linha = l.trimmed();
      for (auto t = trocas.begin(); t != trocas.end(); ++t)
        if (linha.section(u'=', 0, 0).compare(t->section(u'=', 0, 0), Qt::CaseInsensitive) == 0) {
          linha = *t;
          trocas.erase(t);
          break;
        }
      linhas << linha;
    }
    linhas << trocas;
    QFile f(fPasta.filePath(QStringLiteral("dbxconnections.ini")));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(linhas.join(QStringLiteral("\r\n")).toLatin1());
  }

  QString Pasta() const { return fPasta.path(); }
  QString Arquivo(const QString& nome) const { return fPasta.filePath(nome); }

  // One value of a query run directly on the test database.
  QVariant Valor(const QString& sql, const QVariantList& params = {}) {
    dm->Conectar();
    QSqlQuery q(dm->MyDB());
    q.prepare(sql);
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, params[i]);
    if (!q.exec() || !q.next()) return {};
    return q.value(0);
  }
  bool Executar(const QString& sql, const QVariantList& params = {}) {
    dm->Conectar();
    QSqlQuery q(dm->MyDB());
    q.prepare(sql);
    for (int i = 0; i < params.size(); ++i) q.bindValue(i, params[i]);
    return q.exec();
  }

 private:
  QTemporaryDir fPasta;

 public:
  QString banco;
  std::unique_ptr<TDm> dm;
  std::unique_ptr<TDm_Boleto> dmBoleto;
};

// Answers the program's message boxes from a script and records them.
class TDialogosRoteiro : public TDialogos {
 public:
  QStringList informacoes, perguntas, erros;
  std::deque<bool> respostas;  // for the questions, in order; No when empty

  void Informar(const QString& texto) override { informacoes << texto; }
  // Runs while the next question is open: what another operator does
  // between the operator's choice and the work.
  std::function<void()> aoPerguntar;
  bool Perguntar(const QString& titulo, const QString& texto) override {
    perguntas << titulo + QStringLiteral(" | ") + texto;
    if (aoPerguntar) std::exchange(aoPerguntar, {})();
    if (respostas.empty()) return false;
    bool r = respostas.front();
    respostas.pop_front();
    return r;
  }
  void Erro(const QString& texto) override { erros << texto; }
  // The file and folder dialogs answer from these; empty means cancelled.
  std::deque<QString> arquivos, pastas;
  // The input boxes' answers; a null text (QString()) means cancelled.
  std::deque<QString> textos;
  QStringList pedidos;  // what the file, folder and input boxes asked
  QString EscolherArquivo() override {
    pedidos << QStringLiteral("arquivo");
    return Proximo(arquivos);
  }
  QString EscolherPasta(const QString& titulo, const QString& inicial) override {
    pedidos << titulo + QStringLiteral(" | ") + inicial;
    return Proximo(pastas);
  }
  std::optional<QString> PerguntarTexto(const QString& titulo, const QString& rotulo, const QString& inicial) override {
    pedidos << titulo + QStringLiteral(" | ") + rotulo + QStringLiteral(" | ") + inicial;
    const QString r = Proximo(textos);
    if (r.isNull()) return std::nullopt;
    return r;
  }

 private:
  static QString Proximo(std::deque<QString>& fila) {
    if (fila.empty()) return {};
    QString r = fila.front();
    fila.pop_front();
    return r;
  }
};
