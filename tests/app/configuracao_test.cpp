// The configuration file, the engine set-up from it and the helpers the
// bank-account choice uses; no database needed.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "apoio_erp.h"
#include "configuracao.h"
#include "configurar_motor.h"
#include "erro.h"
#include "prazos_titulo.h"
#include "split_text.h"

class ConfiguracaoTeste : public QObject {
  Q_OBJECT

  static TConfiguracao Exemplo() {
    TConfiguracao c;
    for (int k = 0; k < cfgQuantidade; ++k) c.valores[k] = QStringLiteral("v%1").arg(k);
    c[cfgBanco] = QStringLiteral("CAIXA ECONÔMICA FEDERAL");
    c[cfgCedNome] = QStringLiteral("Comércio de Peças São João Ltda");
    c[cfgMensagem] = QStringLiteral("Não receber após 30 dias.\nJuros de 1% ao mês.\n\nObrigado.");
    return c;
  }

 private slots:
  void IdaEVolta() {
    QTemporaryDir d;
    const QString arq = d.filePath(QStringLiteral("VelborBoleto.ini"));
    const TConfiguracao c = Exemplo();
    GravarConfiguracaoArquivo(arq, c);
    QCOMPARE(LerConfiguracaoArquivo(arq).valores, c.valores);
    // The file is Windows-1252 with CR LF, keys in their fixed order.
    QFile f(arq);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("[Configuracao]\r\nBanco=CAIXA ECON\xD4MICA FEDERAL\r\nCarteira=v1\r\nAgencia=v2\r\n"));
    QVERIFY(bytes.contains("Mensagem=N\xE3o receber ap\xF3s 30 dias.\r\nMensagem_2=Juros de 1% ao m\xEAs.\r\n"
                           "Mensagem_3=\r\nMensagem_4=Obrigado.\r\n"));
  }

  // A message with several lines survives a save and a restart; a shorter
  // one later leaves no stale lines behind.
  void MensagemDeVariasLinhas_Sobrevive() {
    QTemporaryDir d;
    const QString arq = d.filePath(QStringLiteral("x.ini"));
    TConfiguracao c = Exemplo();
    GravarConfiguracaoArquivo(arq, c);
    c[cfgMensagem] = QStringLiteral("Uma linha só");
    GravarConfiguracaoArquivo(arq, c);
    QCOMPARE(LerConfiguracaoArquivo(arq)[cfgMensagem], QStringLiteral("Uma linha só"));
  }

  // Files written the old way (the memo's text, line breaks and all, under
  // one key) still read: the first line is the message.
  void ArquivoAntigo() {
    QTemporaryDir d;
    const QString arq = d.filePath(QStringLiteral("x.ini"));
    QFile f(arq);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Configuracao]\r\nBanco=BANCO ITA\xDA S.A.\r\nMensagem=primeira\r\nsegunda\r\nDataJuros=3\r\n");
    f.close();
    const TConfiguracao c = LerConfiguracaoArquivo(arq);
    QCOMPARE(c[cfgBanco], QStringLiteral("BANCO ITAÚ S.A."));
    QCOMPARE(c[cfgMensagem], QStringLiteral("primeira"));
    QCOMPARE(c[cfgDataJuros], QStringLiteral("3"));
    QCOMPARE(c[cfgCarteira], QString());
  }

  void SemArquivo() {
    QTemporaryDir d;
    const TConfiguracao c = LerConfiguracaoArquivo(d.filePath(QStringLiteral("nenhum.ini")));
    for (const QString& v : c.valores) QVERIFY(v.isEmpty());
  }

  void CaminhoDoArquivo() {
    QCOMPARE(CaminhoConfiguracao(QStringLiteral("/opt/velbor/VelborBoleto")), QStringLiteral("/opt/velbor/VelborBoleto.ini"));
    QCOMPARE(CaminhoConfiguracao(QStringLiteral("/opt/velbor/VelborBoleto.exe")), QStringLiteral("/opt/velbor/VelborBoleto.ini"));
  }

  void SplitText_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("pecas");
    QTest::newRow("número e dígito") << "1234-5" << QStringList{"1234", "5"};
    QTest::newRow("sem dígito") << "1234" << QStringList{"1234"};
    QTest::newRow("só dígito") << "-5" << QStringList{"", "5"};
    QTest::newRow("hífen no fim") << "1234-" << QStringList{"1234-"};
    QTest::newRow("vazio") << "" << QStringList{};
    QTest::newRow("brancos") << " 12 - 3 " << QStringList{"12", "3"};
  }
  void SplitText() {
    QFETCH(QString, texto);
    QFETCH(QStringList, pecas);
    QCOMPARE(::SplitText(texto, QStringLiteral("-")), pecas);
  }

  // Each count at the edges of its range: empty sets no date, 0 of protest
  // is no protest, one beyond the range or anything but digits is refused.
  void Prazos_data() {
    QTest::addColumn<QStringList>("dias");  // mora, desconto, abatimento, protesto
    QTest::addColumn<QString>("lidos");     // the counts read, "-" for none; or the field refused
    QTest::newRow("vazios") << QStringList{"", "", "", ""} << "- - - -";
    QTest::newRow("máximos") << QStringList{"999", "999", "999", "99"} << "999 999 999 99";
    QTest::newRow("zeros e brancos") << QStringList{" 0", "00", "0 ", "000"} << "0 0 0 0";
    QTest::newRow("protesto 100") << QStringList{"", "", "", "100"} << "Dias para protesto";
    QTest::newRow("mora 1000") << QStringList{"1000", "", "", ""} << "Dias para juros/mora";
    QTest::newRow("sinal") << QStringList{"", "-1", "", ""} << "Dias para desconto";
    QTest::newRow("mais") << QStringList{"", "", "+5", ""} << "Dias para abatimento";
  }
  void Prazos() {
    QFETCH(QStringList, dias);
    QFETCH(QString, lidos);
    QString r;
    try {
      const TPrazosTitulo p = TPrazosTitulo::Ler(dias[0], dias[1], dias[2], dias[3]);
      QStringList l;
      for (const auto& d : {p.mora, p.desconto, p.abatimento, p.protesto}) l << (d ? QString::number(*d) : "-");
      r = l.join(u' ');
    } catch (const EPrazoInvalido& e) {
      const QStringList linhas = QString::fromUtf8(e.what()).split(QStringLiteral("\r\n"));
      QCOMPARE(linhas.size(), 2);
      r = linhas[1].mid(2).section(u':', 0, 0);
    }
    QCOMPARE(r, lidos);
  }

  void BancoDoErp_data() {
    QTest::addColumn<QString>("banco");
    QTest::addColumn<QString>("carteira");
    QTest::addColumn<int>("tipo");
    QTest::newRow("BB") << "BANCO DO BRASIL S.A." << "17" << int(cobBancoDoBrasil);
    QTest::newRow("Itaú") << "BANCO ITAÚ S.A." << "109" << int(cobItau);
    QTest::newRow("Itaú noutra caixa") << "Banco Itaú S.A." << "109" << int(cobNenhum);
    QTest::newRow("Caixa SR") << "CAIXA ECONÔMICA FEDERAL" << "SR" << int(cobCaixaEconomica);
    QTest::newRow("Caixa RG") << "CAIXA ECONÔMICA FEDERAL" << "RG" << int(cobCaixaEconomica);
    QTest::newRow("Caixa CR") << "CAIXA ECONÔMICA FEDERAL" << "CR" << int(cobCaixaSicob);
    QTest::newRow("Caixa sr") << "CAIXA ECONÔMICA FEDERAL" << "sr" << int(cobCaixaSicob);
    QTest::newRow("Caixa sem carteira") << "CAIXA ECONÔMICA FEDERAL" << "" << int(cobCaixaSicob);
    QTest::newRow("Bradesco") << "BANCO BRADESCO S.A." << "09" << int(cobBradesco);
    QTest::newRow("HSBC") << "HSBC BANK BRASIL S.A. - BANCO MÚLTIPLO" << "CSB" << int(cobHSBC);
    QTest::newRow("Santander") << "BANCO SANTANDER S.A." << "101" << int(cobSantander);
    QTest::newRow("desconhecido") << "BANCO QUALQUER" << "1" << int(cobNenhum);
  }
  void BancoDoErp() {
    QFETCH(QString, banco);
    QFETCH(QString, carteira);
    QFETCH(int, tipo);
    TContaConfigurada conta;
    TDialogosRoteiro d;
    TConfiguracao c;
    c[cfgBanco] = banco;
    c[cfgCarteira] = carteira;
    ConfigurarMotor(c, conta, d);
    QCOMPARE(int(conta.Tipo()), tipo);
  }

  // The beneficiary takes the base rules' widths, not the bank's: the
  // program always set it with no bank chosen. Empty convênio and code are
  // reported and the set-up goes on.
  void ConfigurarMotor_() {
    TContaConfigurada conta;
    TDialogosRoteiro d;
    TConfiguracao c;
    c[cfgBanco] = QStringLiteral("BANCO DO BRASIL S.A.");
    c[cfgCarteira] = QStringLiteral("17");
    c[cfgAgencia] = QStringLiteral("1606");
    c[cfgAgenciaDigito] = QStringLiteral("3");
    c[cfgConta] = QStringLiteral("6809350");
    c[cfgContaDigito] = QStringLiteral("1");
    c[cfgCedNome] = QStringLiteral("Peças São João");
    c[cfgCedCnpj] = QStringLiteral("11222333000181");
    c[cfgCedCidade] = QStringLiteral("Goiânia");
    ConfigurarMotor(c, conta, d);
    QCOMPARE(d.informacoes, (QStringList{"Convenio não encontrado.", "Codigo do cedente não encontrado."}));
    QCOMPARE(conta.Tipo(), cobBancoDoBrasil);
    QCOMPARE(conta.cedente.Agencia, std::string("1606"));
    QCOMPARE(conta.cedente.Conta, std::string("0006809350"));  // Banco do Brasil's own width is 12
    QCOMPARE(conta.ChaveConta(), QStringLiteral("00068093501"));
    QCOMPARE(conta.cedente.CNPJCPF, std::string("11.222.333/0001-81"));
    QCOMPARE(QString::fromStdString(conta.cedente.Cidade), QStringLiteral("Goiânia"));
  }

  // A CNPJ the rules refuse stops the set-up there: what came before it is
  // set, what follows it and the bank are not.
  void ConfigurarMotor_CNPJInvalido() {
    TContaConfigurada conta;
    TDialogosRoteiro d;
    TConfiguracao c;
    c[cfgBanco] = QStringLiteral("BANCO DO BRASIL S.A.");
    c[cfgConvenio] = QStringLiteral("1234567");
    c[cfgCedente] = QStringLiteral("99");
    c[cfgConta] = QStringLiteral("6809350");
    c[cfgCedCnpj] = QStringLiteral("11222333000180");
    c[cfgCedCidade] = QStringLiteral("Goiânia");
    QVERIFY_THROWS_EXCEPTION(EBoleto, ConfigurarMotor(c, conta, d));
    QCOMPARE(conta.Tipo(), cobNenhum);
    QCOMPARE(conta.cedente.Conta, std::string("0006809350"));
    QCOMPARE(conta.cedente.CodigoCedente, std::string("99"));
    QCOMPARE(conta.cedente.CNPJCPF, std::string());
    QCOMPARE(conta.cedente.Cidade, std::string());
  }
};

QTEST_GUILESS_MAIN(ConfiguracaoTeste)
#include "configuracao_test.moc"
