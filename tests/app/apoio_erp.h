#pragma once
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>

#include "cadeia.h"
#include "dialogos.h"
#include "dm_boleto.h"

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
      p.start(QStringLiteral("bash"), {QStringLiteral(PROJETO_DIR "/scripts/criar-banco-erp.sh"), base.path()});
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

  // The connection file of this test, naming any database.
  void EscreverParametros(const QString& database) {
    QFile modelo(QStringLiteral(PROJETO_DIR "/resources/erp/dbxconnections.ini.modelo"));
    QVERIFY(modelo.open(QIODevice::ReadOnly));
    QStringList linhas;
    for (const QString& l : QString::fromLatin1(modelo.readAll()).split(u'\n'))
      linhas << (l.startsWith(QStringLiteral("Database=")) ? QStringLiteral("Database=") + database : l.trimmed());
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
  bool Perguntar(const QString& titulo, const QString& texto) override {
    perguntas << titulo + QStringLiteral(" | ") + texto;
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
