// Caixa's SICOB demo account through the whole cycle: boletos, remittance,
// the bank's return, one posting per paid receivable.
#include "apoio_ciclo.h"

class CicloCaixaSicobTeste : public QObject {
  Q_OBJECT

 private slots:
  void Ciclo() { CicloDoBanco(17, {3, 7, 150}, {3, 150}); }

  // This bank's return names the beneficiary its own way (name in capitals,
  // seven digits of code, the slip's digit as account digit) and the reader
  // always takes it; none of it may stay for the next boletos.
  void CedenteDoArquivoNaoFica() {
    TCenarioJanela s;
    ConfigurarConta(s, 17);
    if (QTest::currentTestFailed()) return;
    s.Abrir();
    const TCedente& c = s.janela->tabConfiguracoes->Conta().cedente;
    const std::string nome = c.Nome, codigo = c.CodigoCedente, agencia = c.Agencia, conta = c.Conta,
                      digito = c.ContaDigito, agenciaDigito = c.AgenciaDigito;
    const QString chave = s.janela->tabConfiguracoes->Conta().ChaveConta();
    const QString remessa = GerarComRemessa(s, {3});
    AbrirRetorno(s, Retorno(s, remessa, {PagoPorDocumento(s, 3)}));
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    QCOMPARE(c.Nome, nome);
    QCOMPARE(c.CodigoCedente, codigo);
    QCOMPARE(c.Agencia, agencia);
    QCOMPARE(c.AgenciaDigito, agenciaDigito);
    QCOMPARE(c.Conta, conta);
    QCOMPARE(c.ContaDigito, digito);
    QCOMPARE(s.janela->tabConfiguracoes->Conta().ChaveConta(), chave);
  }
};

QTEST_MAIN(CicloCaixaSicobTeste)
#include "ciclo_caixasicob_test.moc"
