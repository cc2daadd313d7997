// The PIX code a bank returns for a boleto híbrido, on a real ERP database:
// the program's table that keeps it (made by the schema script, and by the
// program on a database without it, also by two operators at once), the
// posting of a return that keeps the valid codes of paid and of only
// registered títulos, the return grid's column, and the boletos built again
// from the ERP carrying the code.
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <latch>
#include <mutex>
#include <thread>

#include "apoio_ciclo.h"
#include "baixa_retorno.h"
#include "consultas.h"
#include "erro_erp.h"
#include "leitura_retorno.h"
#include "pix.h"
#include "segunda_via.h"

static const bool kLocaleC = qputenv("LC_ALL", "C");

namespace {

const std::string kEmvChave =
    "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913Fulano de "
    "Tal6008BRASILIA62070503***63041D3D";
// The same with a wrong CRC: a payer's bank refuses it.
const std::string kEmvInvalido = kEmvChave.substr(0, kEmvChave.size() - 1) + "E";

std::string EmvDe(const char* cobranca) {
  return MontarEmvDinamico(std::string("pix.banco.test/qr/v2/cobv/") + cobranca, "Velbor", "Goiania", "74115030");
}

TPagamentoSimulado Pago(int id) {
  TPagamentoSimulado p;
  p.id = "1234567" + QString::number(id).rightJustified(10, u'0').toStdString();
  return p;
}

// The occurrence of receivable `id` in the return: its registration or its
// payment.
TTitulo& Ocorrencia(TRetornoLido& lido, int id, bool pagamento) {
  for (TTitulo& t : lido.titulos)
    if (QString::fromStdString(t.NossoNumero).toInt() == id && (t.ValorRecebido > Dinheiro()) == pagamento) return t;
  qFatal("título %d não está no retorno", id);
}

void PorPix(TTitulo& t, const std::string& emv, const std::string& url = {}, const std::string& txId = {}) {
  t.QrCode = TQrCodePix{url, txId, emv};
}

// Every row of a query, its columns joined by "|".
QStringList Linhas(TErpTeste& erp, const QString& sql) {
  erp.dm->Conectar();
  QSqlQuery q(erp.dm->MyDB());
  QStringList r;
  if (!q.exec(sql)) return {q.lastError().text()};
  while (q.next()) {
    QStringList colunas;
    for (int c = 0; c < q.record().count(); ++c) colunas << q.value(c).toString().trimmed();
    r << colunas.join(u'|');
  }
  return r;
}

QStringList Guardados(TErpTeste& erp) {
  return Linhas(erp, QStringLiteral("select pix_fktar_id, pix_nosso_num, pix_emv, pix_url, pix_txid, pix_dthr, pix_arquivo"
                                    " from fin_boletopix order by pix_fktar_id"));
}

// The table as the database describes it: columns (name, type, length,
// not null) in order, then the key's columns.
QStringList Estrutura(TErpTeste& erp) {
  return Linhas(erp, QStringLiteral("select trim(rf.rdb$field_name), f.rdb$field_type, coalesce(f.rdb$character_length, 0),"
                                    " coalesce(rf.rdb$null_flag, 0) from rdb$relation_fields rf"
                                    " join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
                                    " where rf.rdb$relation_name = 'FIN_BOLETOPIX' order by rf.rdb$field_position")) +
         Linhas(erp, QStringLiteral("select trim(s.rdb$field_name) from rdb$relation_constraints c"
                                    " join rdb$index_segments s on s.rdb$index_name = c.rdb$index_name"
                                    " where c.rdb$relation_name = 'FIN_BOLETOPIX' and c.rdb$constraint_type = 'PRIMARY KEY'"
                                    " order by s.rdb$field_position"));
}

// Banco do Brasil's account with boletos and a remittance for 3, 7, 11 and
// 150, and the bank's return paying 3 and 7, read as the tab reads it.
struct TCenarioPix {
  TCenarioJanela s;
  TRetornoLido lido;
  TProgresso progresso{nullptr};

  TCenarioPix() {
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    const QString remessa = GerarComRemessa(s, {3, 7, 11, 150});
    lido = LerArquivoRetorno(Conta(), Retorno(s, remessa, {Pago(3), Pago(7)}));
  }
  const TContaConfigurada& Conta() { return s.janela->tabConfiguracoes->Conta(); }
  TResultadoBaixa Baixar(const QString& arquivo) {
    return BaixarTitulos(*s.erp.dmBoleto, lido, arquivo, Conta().cedente, &TCenarioJanela::Agora, progresso, {});
  }
};

}  // namespace

class BoletoPixTeste : public QObject {
  Q_OBJECT

 private slots:
  // The schema script makes the table; on a database without it the data
  // module makes the same one, once, however often it starts.
  void TabelaCriadaQuandoFalta() {
    TErpTeste erp;
    const QStringList doScript = Estrutura(erp);
    QCOMPARE(doScript, (QStringList{"PIX_FKTAR_ID|8|0|1", "PIX_NOSSO_NUM|37|20|1", "PIX_EMV|37|1024|1",
                                    "PIX_URL|37|512|0", "PIX_TXID|37|100|0", "PIX_DTHR|35|0|1", "PIX_ARQUIVO|37|255|0",
                                    "PIX_FKTAR_ID", "PIX_NOSSO_NUM"}));
    QVERIFY(erp.Executar(QStringLiteral("drop table FIN_BOLETOPIX")));
    QCOMPARE(Estrutura(erp), QStringList{});
    QCOMPARE(erp.dmBoleto->DataModuleCreate(), std::nullopt);
    QCOMPARE(Estrutura(erp), doScript);
    QCOMPARE(erp.dmBoleto->DataModuleCreate(), std::nullopt);
    QCOMPARE(Estrutura(erp), doScript);
  }

  // Two operators start the program at the same moment on a database
  // without the table: one creates it, neither fails.
  void DoisOperadoresCriamATabela() {
    TErpTeste erp;
    for (int rodada = 0; rodada < 3; ++rodada) {
      erp.dm->Desconectar();
      QVERIFY(erp.Executar(QStringLiteral("drop table FIN_BOLETOPIX")));
      erp.dm->Desconectar();
      std::optional<QString> resultados[2] = {QStringLiteral("não rodou"), QStringLiteral("não rodou")};
      std::latch largada(2);
      std::mutex criacao;  // the modules' set-up touches the process's environment
      auto operador = [&](int i) {
        std::unique_ptr<TDm> dm;
        {
          std::lock_guard trava(criacao);
          dm = std::make_unique<TDm>(erp.Pasta());
        }
        {
          TDm_Boleto modulo(*dm);
          largada.arrive_and_wait();
          resultados[i] = modulo.DataModuleCreate();
        }
        std::lock_guard trava(criacao);
        dm.reset();
      };
      std::thread a(operador, 0), b(operador, 1);
      a.join();
      b.join();
      QCOMPARE(resultados[0], std::nullopt);
      QCOMPARE(resultados[1], std::nullopt);
      QCOMPARE(Estrutura(erp).size(), 9);
    }
  }

  // A return whose títulos came back with PIX codes: the valid ones are kept
  // for their receivables, paid or only registered, the last one of the
  // file winning; an invalid one, or one of a título no receivable
  // carries, is not. A later return replaces what it brings anew.
  void BaixaGuardaOsPix() {
    TCenarioPix c;
    const std::string emv3Antes = EmvDe("reg3"), emv3 = EmvDe("pag3");
    PorPix(Ocorrencia(c.lido, 3, false), emv3Antes);
    PorPix(Ocorrencia(c.lido, 3, true), emv3, "pix.banco.test/qr/v2/cobv/pag3", "TXPAG3");
    PorPix(Ocorrencia(c.lido, 7, false), kEmvInvalido);
    PorPix(Ocorrencia(c.lido, 11, false), EmvDe("reg11"));
    PorPix(Ocorrencia(c.lido, 150, false), kEmvChave);
    QVERIFY(c.s.erp.Executar(QStringLiteral("update fin_titar set tar_bolnossono = 'outro' where tar_id = 11")));

    const TResultadoBaixa r = c.Baixar(QStringLiteral("retorno.ret"));
    QCOMPARE(r.baixados, 2);
    QCOMPARE(r.pixGuardados, 3);
    QCOMPARE(r.pixInvalidos, QStringList{"0000000007"});
    QCOMPARE(r.pixEmConflito, QStringList{});
    const QString quando = QStringLiteral("2026-12-13T10:00:00.000");
    QCOMPARE(Guardados(c.s.erp),
             (QStringList{QStringLiteral("3|12345670000000003|%1|pix.banco.test/qr/v2/cobv/pag3|TXPAG3|%2|retorno.ret")
                              .arg(Q(emv3), quando),
                          QStringLiteral("150|12345670000000150|%1|||%2|retorno.ret").arg(Q(kEmvChave), quando)}));

    // The next return brings a new code for 150 and none for 3.
    for (TTitulo& t : c.lido.titulos) t.QrCode = TQrCodePix{};
    const std::string novo150 = EmvDe("novo150");
    PorPix(Ocorrencia(c.lido, 150, false), novo150, "pix.banco.test/qr/v2/cobv/novo150", "TXNOVO150");
    const TResultadoBaixa r2 = c.Baixar(QStringLiteral("segundo.ret"));
    QCOMPARE(r2.baixados, 0);
    QCOMPARE(r2.pixGuardados, 1);
    QCOMPARE(Guardados(c.s.erp),
             (QStringList{QStringLiteral("3|12345670000000003|%1|pix.banco.test/qr/v2/cobv/pag3|TXPAG3|%2|retorno.ret")
                              .arg(Q(emv3), quando),
                          QStringLiteral("150|12345670000000150|%1|pix.banco.test/qr/v2/cobv/novo150|TXNOVO150|%2|"
                                         "segundo.ret")
                              .arg(Q(novo150), quando)}));
  }

  // A paid título's code is kept in the unit of its posting: when the
  // posting fails, the code is not kept either.
  void PixNaUnidadeDaBaixa() {
    TCenarioPix c;
    PorPix(Ocorrencia(c.lido, 3, true), EmvDe("pag3"));
    PorPix(Ocorrencia(c.lido, 7, true), EmvDe("pag7"));
    QVERIFY(c.s.erp.Executar(QStringLiteral("create exception e_teste 'baixa recusada'")));
    QVERIFY(c.s.erp.Executar(QStringLiteral("create trigger t_teste for fin_titar_bx before insert as begin"
                                            " if (new.tarbx_fktar_id = 7) then exception e_teste; end")));
    QVERIFY_THROWS_EXCEPTION(EErp, c.Baixar(QStringLiteral("retorno.ret")));
    QCOMPARE(c.s.erp.Valor(QStringLiteral("select list(pix_fktar_id) from fin_boletopix")).toString(), QStringLiteral("3"));
    QCOMPARE(c.s.erp.Valor(QStringLiteral("select list(tarbx_fktar_id) from fin_titar_bx")).toString(), QStringLiteral("3"));
  }

  // The grid's column "PIX": the last code the file gives for each título,
  // its text (or what is wrong with it) in the tip.
  void ColunaPix() {
    TCenarioPix c;
    const std::string emv3 = EmvDe("pag3");
    PorPix(Ocorrencia(c.lido, 3, false), kEmvInvalido);
    PorPix(Ocorrencia(c.lido, 3, true), emv3);
    PorPix(Ocorrencia(c.lido, 7, false), kEmvInvalido);
    PorPix(Ocorrencia(c.lido, 150, false), kEmvChave);
    TAbaRetorno* aba = c.s.janela->tabRetorno;
    aba->Mostrar(c.lido, c.Conta().cedente);
    QTableWidget* g = aba->gridTitulosRecebidos;
    QCOMPARE(g->horizontalHeaderItem(TAbaRetorno::colPix)->text(), QStringLiteral("PIX"));
    QStringList celulas;
    for (int l = 0; l < g->rowCount(); ++l)
      celulas << g->item(l, TAbaRetorno::colNossoNumero)->text() + u' ' + g->item(l, TAbaRetorno::colPix)->text() +
                     u' ' + g->item(l, TAbaRetorno::colPix)->toolTip();
    QCOMPARE(celulas, (QStringList{QStringLiteral("12345670000000003 Sim ") + Q(emv3),
                                   QStringLiteral("12345670000000007 Inválido ") + Q(ProblemaEmv(kEmvInvalido)),
                                   QStringLiteral("12345670000000011  "),
                                   QStringLiteral("12345670000000150 Sim ") + Q(kEmvChave)}));
  }

  // A título built again from its receivable carries the kept code while
  // its nosso-número field is still the one the code came with; under
  // another nosso número it goes without.
  void TituloDoErpLevaOPix_data() {
    QTest::addColumn<QString>("convenio");
    QTest::addColumn<QString>("pix");
    const QString guardado = QStringLiteral("pix.banco.test/qr/v2/cobv/reg3|TX3|") + Q(EmvDe("reg3"));
    QTest::newRow("mesmo nosso número") << "1234567" << guardado;
    QTest::newRow("outro convênio, outro nosso número") << "123456" << "||";
  }
  void TituloDoErpLevaOPix() {
    QFETCH(QString, convenio);
    QFETCH(QString, pix);
    TCenarioPix c;
    PorPix(Ocorrencia(c.lido, 3, false), EmvDe("reg3"), "pix.banco.test/qr/v2/cobv/reg3", "TX3");
    c.Baixar(QStringLiteral("retorno.ret"));
    TCadeia linha(c.s.erp.dmBoleto->Dm(), QStringLiteral("TituloEmitido"), QString::fromUtf8(SQL_TituloEmitido),
                  {QStringLiteral("ID")});
    linha.Reabrir({3});
    TBoleto boleto;
    c.Conta().Preparar(boleto);
    boleto.Cedente.Convenio = S(convenio);
    const TTitulo& t = ConstruirTitulo(boleto, linha, c.s.janela->tabRemessa->DadosGeracao(), TFinalidadeTitulo::Boleto);
    QCOMPARE(Q(t.QrCode->url + '|' + t.QrCode->txId + '|' + t.QrCode->emv), pix);
  }

  // The second copy of boletos whose codes were kept: each boleto
  // previewed and written to PDF carries its own code, and one without a
  // code none.
  void SegundaViaLevaOPix() {
    TCenarioPix c;
    PorPix(Ocorrencia(c.lido, 7, false), EmvDe("reg7"));
    PorPix(Ocorrencia(c.lido, 150, false), kEmvChave);
    c.Baixar(QStringLiteral("retorno.ret"));
    TCenarioJanela& s = c.s;
    QStringList impressos;
    s.janela->BoletoRelatorio1.AoMostrarPreview = [&](TVisualizacao&) {
      for (const TTitulo& t : s.janela->BoletoRelatorio1.Boleto()->ListadeBoletos)
        impressos << Q(t.NossoNumero) + u' ' + Q(t.QrCode->emv);
    };
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    s.janela->tabRemessa->rdBtnRemGerada->click();
    TGrade* g = s.janela->tabRemessa->GridRemessa;
    for (int id : {3, 7, 150}) {
      const QModelIndex linha = s.Linha(g, QStringLiteral("ID"), id);
      QVERIFY(linha.isValid());
      g->selectionModel()->select(linha, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    s.dialogos.respostas = {true};
    s.janela->tabRemessa->btnSegundaVia->click();
    QCOMPARE(s.dialogos.erros.join(u'|'), QString());
    impressos.sort();
    QCOMPARE(impressos, (QStringList{QStringLiteral("0000000003 "), QStringLiteral("0000000007 ") + Q(EmvDe("reg7")),
                                     QStringLiteral("0000000150 ") + Q(kEmvChave)}));
    QCOMPARE(QDir(s.Pasta() + QStringLiteral("/Arquivos Boleto/Pdfs Gerados/BANCO DO BRASIL S.A."))
                 .entryList({QStringLiteral("*_segunda_via.pdf")}, QDir::Files)
                 .size(),
             1);
  }
};

QTEST_MAIN(BoletoPixTeste)
#include "boleto_pix_test.moc"
