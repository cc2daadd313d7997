// The dataset chains on a real embedded database built by the project's
// scripts: every statement runs and returns its fields, apply writes exactly
// the row read and only its columns, and a database that cannot be reached
// is reported without bringing anything down.
#include <QTest>

#include "apoio_erp.h"
#include "erro_erp.h"

namespace {

// Ordered field names shared by the title grid chains. Titulo_Grid_Cad, LikeGridTit_Cad and
// GridTitArquivo_Cad must return exactly these, and the remittance grids return these followed by
// CONTA and GERADO. QStringList comparison is ordered, so moving or renaming one column fails
// every row that uses this list.
const QStringList kGradeTitulo = {"ID",      "COD_CLIENTE", "NUM_TITULO",  "DT_VENCIMENTO", "VALOR",
                                  "NOME",    "CPF_CNPJ",    "ENDERECO",    "NUMERO",        "COMPLEMENTO",
                                  "BAIRRO",  "CIDADE",      "UF",          "EMAIL",         "CEP",
                                  "VALOR_MORA", "VALOR_DESCONTO", "VALOR_MULTA", "NS",      "C"};
// Account columns. BancoRet_Cad expects them with NOSSO_NUMERO inserted, and BancoGrid_Cad expects
// them with ID in front.
const QStringList kContaCobranca = {"BANCO", "AGENCIA", "CONTA", "CARTEIRA", "COD_CEDENTE", "CONVENIO", "TRANSMISSAO"};

}  // namespace

// Every test that writes makes its own TErpTeste, so its changes never reach another test. Only
// Campos reads through the shared fLeitura.
class CadeiasTeste : public QObject {
  Q_OBJECT
  // Read-only checks share one copy of the database.
  std::unique_ptr<TErpTeste> fLeitura;

 private slots:
  // Built once before the first test function and destroyed after the last, so every row of Campos
  // reads the same database state; a row that wrote through fLeitura would change the counts that
  // later rows expect.
  void initTestCase() { fLeitura = std::make_unique<TErpTeste>(); }
  void cleanupTestCase() { fLeitura.reset(); }

  // Each row names a chain as the data module looks it up, gives the parameters it is reopened
  // with, the exact ordered fields it must return, and the row count the demo database yields for
  // those parameters.
  void Campos_data() {
    QTest::addColumn<QString>("cadeia");
    QTest::addColumn<QVariantList>("parametros");
    QTest::addColumn<QStringList>("campos");
    QTest::addColumn<int>("linhas");
    QTest::newRow("Banco_Cad") << "Banco_Cad" << QVariantList{10} << kContaCobranca << 1;
    QTest::newRow("Titulo_Grid_Cad") << "Titulo_Grid_Cad" << QVariantList{} << kGradeTitulo << 300;
    QTest::newRow("Titulo_Cad") << "Titulo_Cad" << QVariantList{}
                                << QStringList{"ID",          "NUM_TITULO",     "DT_EMISSAO",  "DT_VENCIMENTO",
                                               "VALOR",       "NOME",           "CPF_CNPJ",    "ENDERECO",
                                               "NUMERO",      "COMPLEMENTO",    "BAIRRO",      "CIDADE",
                                               "UF",          "EMAIL",          "CEP",         "VALOR_MORA",
                                               "PERC_MULTA",  "VALOR_DESCONTO", "VALOR_MULTA", "VALOR_ABATIMENTO",
                                               "REMGERADO",   "ABERTO",         "NS",          "CONTA",
                                               "REMESSA_ATIVA", "PIX_NOSSO_NUM", "PIX_EMV",     "PIX_URL",
                                               "PIX_TXID"}
                                << 6;
    QTest::newRow("Cedente_Cad") << "Cedente_Cad" << QVariantList{}
                                 << QStringList{"NOME",   "CNPJ", "LOGRADOURO", "NUMERO_RES", "COMPLEMENTO",
                                                "BAIRRO", "CIDADE", "UF",       "CEP",        "TELEFONE"}
                                 << 1;
    // Inserting at index 4 puts NOSSO_NUMERO between CARTEIRA and COD_CEDENTE: BANCO, AGENCIA,
    // CONTA, CARTEIRA, NOSSO_NUMERO, COD_CEDENTE, CONVENIO, TRANSMISSAO.
    QStringList ret = kContaCobranca;
    ret.insert(4, "NOSSO_NUMERO");
    QTest::newRow("BancoRet_Cad") << "BancoRet_Cad" << QVariantList{} << ret << 8;
    // The parameter "x" matches no row, so only the field list is checked here. The same holds for
    // BaixaTitulo_Cad below.
    QTest::newRow("BoletoRet_Cad") << "BoletoRet_Cad" << QVariantList{"x"}
                                   << QStringList{"RET_NOSSO_NUM", "RET_VLR_DOC",   "RET_DT_VENC",   "RET_DT_PAG",
                                                  "RET_VLR_PAG",   "RET_MORA_JUROS", "RET_DESCRICAO", "RET_TARIFA",
                                                  "RET_TOT_PARC",  "RET_PARC",      "RET_ESPECIE",   "RET_DESCONTO",
                                                  "RET_PERC_MULTA", "RET_CARTEIRA", "RET_VLR_ABATIMENTO"}
                                   << 0;
    QTest::newRow("Titar_Cad") << "Titar_Cad" << QVariantList{"12345670000000301"}
                               << QStringList{"TAR_ID",           "TAR_TITFATURA",       "TAR_TITNUMERO",
                                              "TAR_FKLOJA_ID",    "TAR_FKCLI_ID",        "TAR_FKVEN_ID",
                                              "TAR_FKDOC_ID",     "TAR_FKPOR_ID",        "TAR_FKCCU_ID",
                                              "TAR_TITDTEMISSAO", "TAR_TITDTVENCIMENTO", "TAR_TITDTVENC",
                                              "TAR_TITDTCOMPETENCIA", "TAR_TITVLRO",     "TAR_TITVLRM",
                                              "TAR_TITMULTAPERC", "TAR_TITMULTAVLR",     "TAR_TITMULTACAR",
                                              "TAR_TITJUROSPERCDIA", "TAR_TITJUROSVLRDIA", "TAR_TITJUROSCAR",
                                              "TAR_TITJUROSPERC_FACTORY", "TAR_TITOBS",  "TAR_FINMODE",
                                              "TAR_STATUSTITABERTO", "TAR_STATUSEXEC",   "TAR_BXFKTARBX_ID",
                                              "TAR_BXTITDT",      "TAR_BXTITVLR",        "TAR_BXTITMULTAVLR",
                                              "TAR_BXTITJUROSVLR", "TAR_BXTITDESCONTOVLR", "TAR_BOLCC",
                                              "TAR_BOLNOSSONO",   "TAR_BOLCARTNO"}
                               << 1;
    QTest::newRow("BaixaTitulo_Cad")
        << "BaixaTitulo_Cad" << QVariantList{"x"}
        << QStringList{"TARBX_FKTAR_ID",        "TARBX_TITFATURA",        "TARBX_TITNUMERO",       "TARBX_FKUSER_ID",
                       "TARBX_FKLOJA_ID",       "TARBX_FKCLI_ID",         "TARBX_FKVEN_ID",        "TARBX_FKDOC_ID",
                       "TARBX_FKPOR_ID",        "TARBX_FKPOR_IDANTERIOR", "TARBX_FKCCU_ID",        "TARBX_TITDTEMISSAO",
                       "TARBX_TITDTVENCIMENTO", "TARBX_TITDTVENC",        "TARBX_TITDTCOMPETENCIA", "TARBX_TITVLRO",
                       "TARBX_TITVLRM",         "TARBX_TITMULTAPERC",     "TARBX_TITMULTAVLR",     "TARBX_TITMULTACAR",
                       "TARBX_TITJUROSPERCDIA", "TARBX_TITJUROSVLRDIA",   "TARBX_TITJUROSCAR",     "TARBX_BXFKCXA_ID",
                       "TARBX_BXFKTBX_ID",      "TARBX_BXTITDT",          "TARBX_BXTITVLRP",       "TARBX_BXTITVLR",
                       "TARBX_BXTITVLRC",       "TARBX_BXTITVLRMJ",       "TARBX_BXTITVLRMJ01",    "TARBX_BXTITVLRMJ02",
                       "TARBX_BXTITMULTAJUROSVLR", "TARBX_BXTITMULTAVLR", "TARBX_BXTITJUROSVLR",   "TARBX_BXTITDESCONTOVLR",
                       "TARBX_BXTITOBS",        "TARBX_CALCBXTITVLR",     "TARBX_TAXA_COBRANCA_BOL", "TARBX_NOSSO_NUMERO",
                       "TARBX_TITVLRABATIMENTO"}
        << 0;
    // This row and the next differ only in the second parameter, "S" or "N", and the demo data
    // gives 60 rows for each.
    QTest::newRow("GridRemessa_Cad S") << "GridRemessa_Cad" << QVariantList{"00068093501", "S"}
                                       << kGradeTitulo + QStringList{"CONTA", "GERADO"} << 60;
    QTest::newRow("GridRemessa_Cad N") << "GridRemessa_Cad" << QVariantList{"00068093501", "N"}
                                       << kGradeTitulo + QStringList{"CONTA", "GERADO"} << 60;
    QTest::newRow("BoletoConf_Cad")
        << "BoletoConf_Cad" << QVariantList{}
        << QStringList{"BOL_ID",         "BOL_BANCO",       "BOL_PATH_REMESSA", "BOL_PATH_RETORNO", "BOL_PATH_LOGOTIPO",
                       "BOL_PATH_GERARPDF", "BOL_MENSAGEM", "BOL_DIAS_PROTESTO", "BOL_ESPECIE",    "BOL_MOEDA",
                       "BOL_ACEITE",     "BOL_CARTEIRA",    "BOL_LOCAL_PAGTO",  "BOL_INSTRUCAO_1", "BOL_INSTRUCAO_2",
                       "BOL_CONT_REMESSA"}
        << 0;
    QTest::newRow("BancoGrid_Cad") << "BancoGrid_Cad" << QVariantList{} << QStringList{"ID"} + kContaCobranca << 8;
    QTest::newRow("AtualizarCheckGrid_Cad")
        << "AtualizarCheckGrid_Cad" << QVariantList{361}
        << QStringList{"TAR_ID",        "TAR_BOLCC",     "TAR_BOLNOSSONO",        "TAR_BOLCODCEDENTE",
                       "TAR_BOLCARTNO", "TAR_BOL_CHECK", "TAR_BOL_REMESSSA_GERA", "TAR_FKBOLREMESSA_ID",
                       "TAR_STATUSTITABERTO", "REMESSA_ATIVA"}
        << 1;
    QTest::newRow("LikeGridTit_Cad") << "LikeGridTit_Cad" << QVariantList{} << kGradeTitulo << 300;
    QTest::newRow("LikeGridRemessa_Cad") << "LikeGridRemessa_Cad" << QVariantList{"00068093501"}
                                         << kGradeTitulo + QStringList{"CONTA", "GERADO"} << 120;
    QTest::newRow("ArqRemessa_Cad") << "ArqRemessa_Cad" << QVariantList{1}
                                    << QStringList{"REM_CAM_ARQUIVO", "REM_NOME_ARQUIVO", "REM_STATUS", "REM_CONTA"} << 1;
    QTest::newRow("TabRemessa_Cad") << "TabRemessa_Cad" << QVariantList{"cb121202.rem"}
                                    << QStringList{"ID", "CAMINHO", "NOME_ARQUIVO", "STATUS"} << 1;
    // The account's active remittances only: not the cancelled one, nor
    // another account's remittance without a status.
    QTest::newRow("GridArqRemessa_Cad") << "GridArqRemessa_Cad" << QVariantList{"00068093501"}
                                        << QStringList{"ID", "DATA", "HORA", "CAMINHO", "NOME_ARQUIVO", "STATUS", "CONTA"}
                                        << 2;
    // The same chain for another account, whose one remittance has no status; the single expected
    // row shows that an empty status still counts as active.
    QTest::newRow("GridArqRemessa_Cad_SemStatus")
        << "GridArqRemessa_Cad" << QVariantList{"00000456789"}
        << QStringList{"ID", "DATA", "HORA", "CAMINHO", "NOME_ARQUIVO", "STATUS", "CONTA"} << 1;
    QTest::newRow("GridTitArquivo_Cad") << "GridTitArquivo_Cad" << QVariantList{1} << kGradeTitulo << 40;
  }

  // The lookup is by the name in the data row. QVERIFY2 stops a row with that name when the lookup
  // returns null, before c is dereferenced; Reabrir then runs the statement with the row's
  // parameters.
  void Campos() {
    QFETCH(QString, cadeia);
    QFETCH(QVariantList, parametros);
    QFETCH(QStringList, campos);
    QFETCH(int, linhas);
    TCadeia* c = fLeitura->dmBoleto->Cadeia(cadeia);
    QVERIFY2(c, qPrintable(cadeia));
    c->Reabrir(parametros);
    // Compares names and order, so an extra, missing or reordered column in the chain's SQL fails
    // here.
    QCOMPARE(c->Campos(), campos);
    QCOMPARE(c->Count(), linhas);
  }

  // Accents pass unharmed from the WIN1252 database to the program.
  void Acentos() {
    TErpTeste erp;
    erp.dmBoleto->Cedente_Cad.Reabrir();
    QCOMPARE(erp.dmBoleto->Cedente_Cad.Texto("NOME"), QStringLiteral("Velbor Indústria e Comércio Ltda"));
    erp.dmBoleto->Banco_Cad.Reabrir({11});
    QCOMPARE(erp.dmBoleto->Banco_Cad.Texto("BANCO"), QStringLiteral("CAIXA ECONÔMICA FEDERAL"));
  }

  // DataModuleCreate returns std::nullopt on success and an error text otherwise.
  void DataModuleCreate_AbreTudoMenosAtualizar() {
    TErpTeste erp;
    QCOMPARE(erp.dmBoleto->DataModuleCreate(), std::nullopt);
    QVERIFY(erp.dmBoleto->Cedente_Cad.Aberta());
    QVERIFY(erp.dmBoleto->GridTitArquivo_Cad.Aberta());
    QCOMPARE(erp.dmBoleto->Titulo_Grid_Cad.Count(), 300);
    // Chains with parameters open with them null, so empty.
    QCOMPARE(erp.dmBoleto->Banco_Cad.Count(), 0);
    // This chain only opens when reopened with a título id, as the Apply tests do.
    QVERIFY(!erp.dmBoleto->AtualizarCheckGrid_Cad.Aberta());
  }

  // Apply changes exactly the row read, and only the columns the chain may
  // write; a local edit of any other column stays local.
  void Apply_SoALinhaEAsColunasPermitidas() {
    TErpTeste erp;
    TCadeia& a = erp.dmBoleto->AtualizarCheckGrid_Cad;
    // Reads título 301 alone, the single row Apply may write back.
    a.Reabrir({301});
    a.SetCampo("TAR_BOL_CHECK", "T");
    a.SetCampo("TAR_BOLNOSSONO", "123456789012345678901234");  // cut to 20
    a.Apply();
    QVERIFY(!a.TemPendencias());
    QCOMPARE(erp.Valor("select tar_bol_check from fin_titar where tar_id = 301").toString().trimmed(), QStringLiteral("T"));
    QCOMPARE(erp.Valor("select tar_bolnossono from fin_titar where tar_id = 301").toString(),
             QStringLiteral("12345678901234567890"));
    // The whole-table count shows that the apply ticked no row besides 301.
    QCOMPARE(erp.Valor("select count(*) from fin_titar where tar_bol_check = 'T'").toInt(), 9);
    // A grid chain edits its rows in memory only.
    TCadeia& g = erp.dmBoleto->Titulo_Grid_Cad;
    g.Reabrir();
    // The row-indexed SetCampo edits row 0's "C" column in memory. Apply on this grid chain raises
    // EErp instead of writing.
    g.SetCampo(0, "C", "T");
    QVERIFY_THROWS_EXCEPTION(EErp, g.Apply());
  }

  void Apply_InsereEAtualizaRemessa() {
    TErpTeste erp;
    TCadeia& r = erp.dmBoleto->ArqRemessa_Cad;
    // The chain is reopened with id 0 before Append, and the appended row is the one Apply
    // inserts.
    r.Reabrir({0});
    r.Append();
    r.SetCampo("REM_CAM_ARQUIVO", "Arquivos Boleto\\Arquivo de remessa\\X\\cb131201.rem");
    r.SetCampo("REM_NOME_ARQUIVO", "cb131201.rem");
    r.SetCampo("REM_STATUS", "Ativo");
    r.SetCampo("REM_CONTA", "00068093501");
    r.Apply();
    TCadeia& t = erp.dmBoleto->TabRemessa_Cad;
    // Finds the new remittance by its file name to learn the id the database gave it.
    t.Reabrir({"cb131201.rem"});
    QCOMPARE(t.Count(), 1);
    const int id = t.Campo("ID").toInt();
    // The database fills the date and time of a new remittance.
    QVERIFY(erp.Valor("select rem_dthr from fin_bol_remessa where rem_id = ?", {id}).toDateTime().isValid());
    r.Reabrir({id});
    r.SetCampo("REM_STATUS", "Cancelado");
    r.Apply();
    QCOMPARE(erp.Valor("select rem_status from fin_bol_remessa where rem_id = ?", {id}).toString(),
             QStringLiteral("Cancelado"));
    // Two cancelled rows: the one just updated and the one already in the demo data.
    QCOMPARE(erp.Valor("select count(*) from fin_bol_remessa where rem_status = 'Cancelado'").toInt(), 2);
  }

  // The remittance that holds a título, when it is not cancelled: named by
  // its file; a status left empty by an older ERP counts as active.
  void RemessaAtiva() {
    TErpTeste erp;
    // Links título 305 to remittance 3 and marks it generated. The cases below still expect no
    // active remittance for 305, so the link and flag alone do not make REMESSA_ATIVA non-null.
    QVERIFY(erp.Executar("update fin_titar set tar_fkbolremessa_id = 3, tar_bol_remesssa_gera = 'S' where tar_id = 305"));
    TCadeia& a = erp.dmBoleto->AtualizarCheckGrid_Cad;
    // Pairs of título id and expected file name; a null QVariant means no active remittance.
    // Null-ness and trimmed text are both compared, so an empty string would not pass for null.
    const std::pair<int, QVariant> casos[] = {
        {3, QVariant()}, {410, "cb121202.rem"}, {424, "cb101201.rem"}, {305, QVariant()}};
    for (const auto& [id, remessa] : casos) {
      a.Reabrir({id});
      QCOMPARE(a.Campo("REMESSA_ATIVA").isNull(), remessa.isNull());
      QCOMPARE(a.Campo("REMESSA_ATIVA").toString().trimmed(), remessa.toString());
    }
  }

  // A row that vanished between reading and applying is an error, not a
  // silent nothing.
  void Apply_LinhaSumiu() {
    TErpTeste erp;
    TCadeia& a = erp.dmBoleto->AtualizarCheckGrid_Cad;
    a.Reabrir({302});
    // Changes 302's key behind the chain's back, so Apply finds no row with the id it read and
    // must raise EErp.
    QVERIFY(erp.Executar("update fin_titar set tar_id = 9302 where tar_id = 302"));
    a.SetCampo("TAR_BOL_CHECK", "T");
    QVERIFY_THROWS_EXCEPTION(EErp, a.Apply());
  }

  // No database at start: one error naming it; the chains stay closed, a
  // later re-query raises again (it tries to connect) and nothing crashes.
  void BancoInacessivel() {
    TErpTeste erp;
    // Points the connection parameters at a file that does not exist before the modules are built,
    // so DataModuleCreate's connect fails.
    erp.EscreverParametros(erp.Arquivo("DB/NAO_EXISTE.FDB"));
    TDm dm(erp.Pasta());
    TDm_Boleto m(dm);
    const auto erro = m.DataModuleCreate();
    QVERIFY(erro.has_value());
    // Only the fixed prefix and the database name, as the test server writes it, are compared; the
    // driver's text after ": " is not.
    QVERIFY2(erro->startsWith(QStringLiteral("Não foi possível conectar ao banco de dados \"") +
                              TServidorTeste::Banco(erp.Arquivo("DB/NAO_EXISTE.FDB")) + QStringLiteral("\": ")),
             qPrintable(*erro));
    QVERIFY(!m.Cedente_Cad.Aberta());
    // Reabrir retries the connection and throws again; afterwards the chain holds no rows.
    QVERIFY_THROWS_EXCEPTION(EErp, m.Titulo_Grid_Cad.Reabrir());
    QCOMPARE(m.Titulo_Grid_Cad.Count(), 0);
    // Once the database is there, the next re-query connects.
    erp.EscreverParametros(erp.banco);
    m.Titulo_Grid_Cad.Reabrir();
    QCOMPARE(m.Titulo_Grid_Cad.Count(), 300);
  }

  // An empty temporary folder has no connection file, so the error names dbxconnections.ini inside
  // it, and the whole text is compared.
  void SemArquivoDeConexao() {
    QTemporaryDir vazio;
    TDm dm(vazio.path());
    TDm_Boleto m(dm);
    const auto erro = m.DataModuleCreate();
    QCOMPARE(erro.value_or(QString()),
             QStringLiteral("Driver/Connection Registry File '%1' not found").arg(vazio.filePath("dbxconnections.ini")));
  }
};

// Builds main on a QCoreApplication, since these tests open no window; the .moc include supplies
// the meta-object for the slots declared in this file.
QTEST_GUILESS_MAIN(CadeiasTeste)
#include "cadeias_test.moc"
