// The main window on a real embedded ERP database: first start, the
// bank-account choice, saving, tab changes and closing; how it looks to a
// Brazilian operator on a screen of 1366 x 768, whatever the locale.
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "apoio_erp.h"
#include "configuracao.h"
#include "delegado_grade.h"
#include "formato_br.h"
#include "velbor_boleto.h"

// The machine's locale is the C locale, as on a server or a bare install.
static const bool kLocaleC = qputenv("LC_ALL", "C");

namespace {

struct TCenario {
  TErpTeste erp;
  TDialogosRoteiro dialogos;
  std::unique_ptr<TF_VelborBoleto> janela;

  QString ArquivoIni() const { return erp.Arquivo(QStringLiteral("VelborBoleto.ini")); }
  void Abrir() {
    QCOMPARE(erp.dmBoleto->DataModuleCreate(), std::nullopt);
    janela = std::make_unique<TF_VelborBoleto>(TAmbiente{erp.Pasta(), ArquivoIni()}, *erp.dmBoleto, dialogos);
  }
  // A configuration for Banco do Brasil's demo account.
  void ConfigurarBancoDoBrasil() {
    TConfiguracao c;
    c[cfgBanco] = QStringLiteral("BANCO DO BRASIL S.A.");
    c[cfgCarteira] = QStringLiteral("17");
    c[cfgAgencia] = QStringLiteral("1606");
    c[cfgAgenciaDigito] = QStringLiteral("3");
    c[cfgConta] = QStringLiteral("6809350");
    c[cfgContaDigito] = QStringLiteral("1");
    c[cfgConvenio] = QStringLiteral("1234567");
    c[cfgCedente] = QStringLiteral("6809350");
    c[cfgCedNome] = QStringLiteral("Velbor Indústria e Comércio Ltda");
    c[cfgCedCnpj] = QStringLiteral("07412553000109");
    GravarConfiguracaoArquivo(ArquivoIni(), c);
  }
  // The row of the bank-account grid for a bank entity.
  QModelIndex LinhaDoBanco(int idBanco) {
    TGrade* g = janela->tabConfiguracoes->GridBanco;
    for (int i = 0; i < g->Cadeia().Count(); ++i)
      if (g->Cadeia().Campo(i, QStringLiteral("ID")).toInt() == idBanco) return g->model()->index(i, 1);
    return {};
  }
  QString Marca(int idTitulo) {
    return erp.Valor(QStringLiteral("select tar_bol_check from fin_titar where tar_id = ?"), {idTitulo}).toString().trimmed();
  }
};

}  // namespace

class JanelaTeste : public QObject {
  Q_OBJECT

 private slots:
  // Without a configuration file: one warning, the window opens on
  // "TÍTULOS", the engine has no bank and an empty account.
  void PrimeiraPartida() {
    TCenario s;
    s.Abrir();
    QCOMPARE(s.dialogos.informacoes,
             QStringList{QStringLiteral("ATENCÃO ! Realizar configurações iniciais na aba de configurações !")});
    QCOMPARE(s.janela->pagBoleto->currentIndex(), int(TF_VelborBoleto::abaTitulos));
    QCOMPARE(s.janela->pagBoleto->tabText(0), QStringLiteral("TÍTULOS"));
    QVERIFY(!s.janela->pagBoleto->isTabVisible(TF_VelborBoleto::abaOculta));
    QCOMPARE(s.janela->tabConfiguracoes->Conta().Tipo(), cobNenhum);
    QCOMPARE(s.janela->tabConfiguracoes->Conta().cedente.Conta, std::string());
    // The window system adds the display name to a title that does not
    // already end with it: this one is shown once.
    QCOMPARE(s.janela->windowTitle(), QStringLiteral("Velbor - Boleto"));
    // The return grid got its headers at creation.
    QCOMPARE(s.janela->tabRetorno->gridTitulosRecebidos->horizontalHeaderItem(14)->text(),
             QStringLiteral("Valor Abatimento"));
  }

  void PartidaConfigurada() {
    TCenario s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    QVERIFY(s.dialogos.erros.isEmpty());
    QCOMPARE(s.dialogos.informacoes, QStringList{});
    QCOMPARE(s.janela->tabConfiguracoes->Conta().Tipo(), cobBancoDoBrasil);
    QCOMPARE(s.janela->tabConfiguracoes->Conta().ChaveConta(), QStringLiteral("00068093501"));
    QCOMPARE(s.janela->tabOculto->edtCedNome->text(), QStringLiteral("Velbor Indústria e Comércio Ltda"));
  }

  void EscolhaDaConta() {
    TCenario s;
    s.Abrir();
    s.janela->tabConfiguracoes->btnAbrirBancoClick();
    QVERIFY(!s.janela->tabConfiguracoes->GridBanco->isHidden());
    s.dialogos.respostas = {true};
    s.janela->tabConfiguracoes->GridBancoCellClick(s.LinhaDoBanco(10));
    QCOMPARE(s.dialogos.perguntas, QStringList{QStringLiteral("Banco | Confirmar operação ? ")});
    const TConfiguracao c = s.janela->tabConfiguracoes->ConfiguracaoDosControles();
    QCOMPARE(c[cfgBanco], QStringLiteral("BANCO DO BRASIL S.A."));
    QCOMPARE(c[cfgCarteira], QStringLiteral("17"));
    QCOMPARE(c[cfgAgencia], QStringLiteral("1606"));
    QCOMPARE(c[cfgAgenciaDigito], QStringLiteral("3"));
    QCOMPARE(c[cfgConta], QStringLiteral("6809350"));
    QCOMPARE(c[cfgContaDigito], QStringLiteral("1"));
    QCOMPARE(c[cfgConvenio], QStringLiteral("1234567"));
    QCOMPARE(c[cfgCedente], QStringLiteral("6809350"));
    QCOMPARE(c[cfgCedNome], QStringLiteral("Velbor Indústria e Comércio Ltda"));
    QCOMPARE(c[cfgCedCnpj], QStringLiteral("07412553000109"));
    QCOMPARE(c[cfgCedCidade], QStringLiteral("Goiânia"));
    QCOMPARE(c[cfgCedTelefone], QStringLiteral("06232415678"));
    QVERIFY(s.janela->tabConfiguracoes->GridBanco->isHidden());
    // Nothing reaches the account or the file until the configuration is saved.
    QCOMPARE(s.janela->tabConfiguracoes->Conta().Tipo(), cobNenhum);
    QVERIFY(!QFile::exists(s.ArquivoIni()));
  }

  // An agency without "-" has an empty digit; the choice goes on.
  void EscolhaDaConta_AgenciaSemDigito() {
    TCenario s;
    s.Abrir();
    s.janela->tabConfiguracoes->btnAbrirBancoClick();
    s.dialogos.respostas = {true};
    s.janela->tabConfiguracoes->GridBancoCellClick(s.LinhaDoBanco(16));
    QVERIFY(s.dialogos.erros.isEmpty());
    const TConfiguracao c = s.janela->tabConfiguracoes->ConfiguracaoDosControles();
    QCOMPARE(c[cfgAgencia], QStringLiteral("2345"));
    QCOMPARE(c[cfgAgenciaDigito], QString());
    QCOMPARE(c[cfgConvenio], QStringLiteral("7654321"));
  }

  // "No" keeps the copied account values, the grid stays, no beneficiary.
  void EscolhaDaConta_NaoConfirmada() {
    TCenario s;
    s.Abrir();
    s.janela->tabConfiguracoes->btnAbrirBancoClick();
    s.dialogos.respostas = {false};
    s.janela->tabConfiguracoes->GridBancoCellClick(s.LinhaDoBanco(11));
    QCOMPARE(s.janela->tabConfiguracoes->edtBanco->text(), QStringLiteral("CAIXA ECONÔMICA FEDERAL"));
    QCOMPARE(s.janela->tabOculto->edtConvenio->text(), QStringLiteral("654321"));
    QCOMPARE(s.janela->tabOculto->edtCedNome->text(), QString());
    QVERIFY(!s.janela->tabConfiguracoes->GridBanco->isHidden());
  }

  // A missing convênio stops the choice after the account is copied.
  void EscolhaDaConta_SemConvenio() {
    TCenario s;
    QVERIFY(s.erp.Executar(QStringLiteral("update ent_iportadmbol set entiab_convenio = null where entiab_fkage_num = '0432-7'")));
    s.Abrir();
    s.janela->tabConfiguracoes->btnAbrirBancoClick();
    s.janela->tabConfiguracoes->GridBancoCellClick(s.LinhaDoBanco(11));
    QCOMPARE(s.dialogos.informacoes.last(), QStringLiteral("Convenio não encontrado !"));
    QVERIFY(s.dialogos.perguntas.isEmpty());
    QCOMPARE(s.janela->tabOculto->edtConta->text(), QStringLiteral("98765"));
    QCOMPARE(s.janela->tabOculto->edtCedente->text(), QString());
  }

  // First save appends BOL_ID 1 (the bank name cut to the column), says so,
  // asks, writes the file and closes the window.
  void Salvar_Inclui() {
    TCenario s;
    s.Abrir();
    s.janela->tabConfiguracoes->btnAbrirBancoClick();
    s.dialogos.respostas = {true};
    s.janela->tabConfiguracoes->GridBancoCellClick(s.LinhaDoBanco(11));
    s.janela->tabConfiguracoes->edtLocalPag->setText(QStringLiteral("Pagável em qualquer banco até o vencimento"));
    s.janela->show();
    s.dialogos.respostas = {true};
    s.janela->tabConfiguracoes->btnSalvarConfigClick();
    QCOMPARE(s.dialogos.informacoes.last(), QStringLiteral("Configurações Salvas!"));
    QCOMPARE(s.dialogos.perguntas.last(),
             QStringLiteral("Configurações | Ao salvar as configurações a aplicação será fechada.\r"
                            "               Comfirmar as alterações ?   "));
    QCOMPARE(s.erp.Valor(QStringLiteral("select count(*) from FIN_BOLETOCONF")).toInt(), 1);
    QCOMPARE(s.erp.Valor(QStringLiteral("select BOL_BANCO from FIN_BOLETOCONF where BOL_ID = 1")).toString(),
             QStringLiteral("CAIXA ECONÔMICA FEDE"));
    QCOMPARE(s.erp.Valor(QStringLiteral("select BOL_LOCAL_PAGTO from FIN_BOLETOCONF")).toString(),
             QStringLiteral("Pagável em qualquer banco até o vencimento"));
    QCOMPARE(LerConfiguracaoArquivo(s.ArquivoIni())[cfgCarteira], QStringLiteral("RG"));
    QVERIFY(!s.janela->isVisible());
    // Saved and read again: Caixa with carteira RG is the SIGCB class.
    QCOMPARE(s.janela->tabConfiguracoes->Conta().Tipo(), cobCaixaEconomica);
  }

  void Salvar_Atualiza_data() {
    QTest::addColumn<int>("idExistente");
    QTest::addColumn<int>("linhas");
    QTest::addColumn<bool>("avisou");
    QTest::newRow("linha existente") << 5 << 1 << false;
    QTest::newRow("BOL_ID 0 conta como nenhuma") << 0 << 2 << true;
  }
  void Salvar_Atualiza() {
    QFETCH(int, idExistente);
    QFETCH(int, linhas);
    QFETCH(bool, avisou);
    TCenario s;
    QVERIFY(s.erp.Executar(QStringLiteral("insert into FIN_BOLETOCONF (BOL_ID, BOL_BANCO) values (?, 'X')"), {idExistente}));
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.dialogos.respostas = {false};  // the program stays open; the row is written anyway
    s.janela->tabConfiguracoes->btnSalvarConfigClick();
    QCOMPARE(s.erp.Valor(QStringLiteral("select count(*) from FIN_BOLETOCONF")).toInt(), linhas);
    QCOMPARE(s.erp.Valor(QStringLiteral("select BOL_BANCO from FIN_BOLETOCONF where BOL_ID = ?"),
                         {idExistente == 0 ? 1 : idExistente}).toString(),
             QStringLiteral("BANCO DO BRASIL S.A."));
    QCOMPARE(s.dialogos.informacoes.contains(QStringLiteral("Configurações Salvas!")), avisou);
  }

  // Day counts out of their ranges are refused when saved, naming each field
  // and its range: no database row, no file, the program stays open.
  void Salvar_PrazoInvalido() {
    TCenario s;
    s.ConfigurarBancoDoBrasil();
    const QByteArray arquivo = [&] {
      QFile f(s.ArquivoIni());
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    s.Abrir();
    s.janela->show();
    s.janela->tabConfiguracoes->edtDataMora->setText(QStringLiteral("30"));
    s.janela->tabConfiguracoes->edtDataAbatimento->setText(QStringLiteral("*"));
    s.janela->tabConfiguracoes->edtDataProtesto->setText(QStringLiteral("120"));
    s.dialogos.respostas = {true};
    s.janela->tabConfiguracoes->btnSalvarConfig->click();
    QCOMPARE(s.dialogos.erros,
             QStringList{QStringLiteral(
                 "Prazo(s) inválido(s) em \"CONFIGURAÇÕES\", \"Calcular dias para Acréscimos / Descontos\":\r\n"
                 "- Dias para abatimento: \"*\" não é válido; informe um número inteiro de dias de 0 a 999 (vazio: sem "
                 "data de abatimento).\r\n"
                 "- Dias para protesto: \"120\" não é válido; informe um número inteiro de dias de 0 a 99 (0 ou vazio: sem "
                 "protesto).")});
    QVERIFY(s.dialogos.perguntas.isEmpty());
    QCOMPARE(s.erp.Valor(QStringLiteral("select count(*) from FIN_BOLETOCONF")).toInt(), 0);
    QFile f(s.ArquivoIni());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), arquivo);
    QVERIFY(s.janela->isVisible());
  }

  // Closing clears the marks of what the títulos grid and the remittance grid
  // (as last listed) show; other marks stay.
  void FecharLimpaMarcasListadas() {
    TCenario s;
    s.ConfigurarBancoDoBrasil();
    QVERIFY(s.erp.Executar(QStringLiteral("update fin_titar set tar_bol_check = 'T' where tar_id = 430")));
    s.Abrir();
    s.janela->show();
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);  // lists the account's remitted títulos
    QVERIFY(s.janela->tabRemessa->rdBtnRemGerada->isChecked());
    s.janela->close();
    QVERIFY(s.dialogos.erros.isEmpty());
    for (int id : {3, 7, 150, 410}) QCOMPARE(s.Marca(id), QStringLiteral("F"));
    // Not listed at closing: boletos without remittance, a closed título,
    // another document type and a supplier.
    for (int id : {305, 333, 430, 457, 467}) QCOMPARE(s.Marca(id), QStringLiteral("T"));
  }

  void EscapeFecha() {
    TCenario s;
    s.Abrir();
    s.janela->show();
    QTest::keyClick(s.janela->tabConfiguracoes->edtLocalPag, Qt::Key_Escape);
    QVERIFY(!s.janela->isVisible());
    QCOMPARE(s.Marca(3), QStringLiteral("F"));
  }

  void TrocaDeAba() {
    TCenario s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessasCriadas);
    // The account's two active remittances; not the cancelled one, nor
    // another account's.
    QCOMPARE(s.erp.dmBoleto->GridArqRemessa_Cad.Count(), 2);
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    QCOMPARE(s.erp.dmBoleto->GridRemessa_Cad.Count(), 60);
    QVERIFY(s.janela->tabRemessa->chkMarcaTudoRem->isHidden());
  }

  // Qt's own buttons and dialogs in Portuguese once the program adopts
  // Brazil's conventions, as it does at start-up.
  void TextosDoQtEmPortugues() {
    QVERIFY(AdotarConvencoesBrasileiras(*QCoreApplication::instance()));
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Baixa de títulos."),
                      QStringLiteral("Confirmar baixa dos títulos ?"), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(caixa.button(QMessageBox::Yes)->text(), QStringLiteral("&Sim"));
    QCOMPARE(caixa.button(QMessageBox::No)->text(), QStringLiteral("&Não"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                 .arg(QStringLiteral("retorno.ret")),
             QStringLiteral("retorno.ret já existe.\nDeseja substituí-la?"));
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Imprimir"));
    QCOMPARE(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    QLocale::setDefault(QLocale::c());
  }

  // Under the C locale every grid shows money as "1.234,56" to the right
  // and dates as dd/mm/aaaa.
  void GradesNoFormatoBrasileiro() {
    QLocale::setDefault(QLocale::c());
    TCenario s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessasCriadas);
    TGrade* arquivos = s.janela->tabRemessasCriadas->GridArquivoRemessa;
    QCOMPARE(arquivos->Cadeia().Campo(0, QStringLiteral("NOME_ARQUIVO")).toString(), QStringLiteral("cb121201.rem"));
    emit arquivos->clicked(arquivos->model()->index(0, 1));
    struct TCaso {
      TGrade* grade;
      QString chave, valorChave, campo, texto;
      bool direita;
    };
    const TCaso casos[] = {
        {s.janela->tabTitulo->TituloGrid, "NUM_TITULO", "100012/1", "VALOR", "1.000,28", true},
        {s.janela->tabTitulo->TituloGrid, "NUM_TITULO", "100012/1", "DT_VENCIMENTO", "30/07/2027", false},
        {s.janela->tabTitulo->TituloGrid, "NUM_TITULO", "100001/2", "VALOR", "129,19", true},
        {s.janela->tabRemessa->GridRemessa, "NUM_TITULO", "100373/2", "VALOR", "2.087,87", true},
        {s.janela->tabRemessa->GridRemessa, "NUM_TITULO", "100373/2", "DT_VENCIMENTO", "20/12/2026", false},
        {arquivos, "NOME_ARQUIVO", "cb121201.rem", "HORA", "12/12/2026 09:15:00", false},
        {s.janela->tabRemessasCriadas->GridTitEmRemessa, "NUM_TITULO", "100361/2", "VALOR", "1.137,59", true},
    };
    for (const TCaso& c : casos) {
      TGrade* g = c.grade;
      int linha = 0;
      while (linha < g->Cadeia().Count() && g->Cadeia().Campo(linha, c.chave).toString() != c.valorChave) ++linha;
      QVERIFY2(linha < g->Cadeia().Count(), qPrintable(c.valorChave));
      const QModelIndex i = g->model()->index(linha, g->Modelo().ColunaDoCampo(c.campo));
      const QStyleOptionViewItem celula = qobject_cast<TDelegadoGrade*>(g->itemDelegate())->Celula(i);
      QCOMPARE(celula.text, c.texto);
      QCOMPARE(bool(celula.displayAlignment & Qt::AlignRight), c.direita);
    }
  }

  // On a screen of 1366 x 768 (with or without a task bar) and on a larger
  // one the window fits whole, frame included, and stays resizable.
  void JanelaCabeNaTela_data() {
    QTest::addColumn<QRect>("disponivel");
    QTest::newRow("1366x768") << QRect(0, 0, 1366, 768);
    QTest::newRow("1366x768 com barra de tarefas") << QRect(0, 0, 1366, 728);
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080);
  }
  void JanelaCabeNaTela() {
    QFETCH(QRect, disponivel);
    TCenario s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.janela->AjustarATela(disponivel);
    QVERIFY(disponivel.contains(QRect(s.janela->pos(), s.janela->size() + QSize(16, 40))));
    s.janela->show();
    s.janela->AjustarATela(disponivel);
    QVERIFY2(disponivel.contains(s.janela->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                         .arg(s.janela->frameGeometry().x())
                                                                         .arg(s.janela->frameGeometry().y())
                                                                         .arg(s.janela->frameGeometry().width())
                                                                         .arg(s.janela->frameGeometry().height())));
    // The room a small screen has is taken.
    QVERIFY(s.janela->width() >= std::min(1280, disponivel.width() - 16));
    QVERIFY(s.janela->minimumSize().width() < s.janela->width());
    QVERIFY(s.janela->maximumSize().width() > s.janela->width());
  }

  // Every grid's titles and values fit their columns, and selecting a row
  // leaves the titles as they were (no bold titles cut short).
  void ColunasLegiveis() {
    TCenario s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    s.janela->show();
    s.janela->AjustarATela(QRect(0, 0, 1366, 768));
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessasCriadas);
    TGrade* arquivos = s.janela->tabRemessasCriadas->GridArquivoRemessa;
    emit arquivos->clicked(arquivos->model()->index(0, 1));
    QCoreApplication::processEvents();
    int grades = 0;
    for (TGrade* g : s.janela->findChildren<TGrade*>()) {
      if (g->Cadeia().Count() == 0) continue;
      ++grades;
      auto* delegado = qobject_cast<TDelegadoGrade*>(g->itemDelegate());
      for (int c = 0; c < g->model()->columnCount(); ++c) {
        if (g->isColumnHidden(c)) continue;
        const QString onde = g->objectName() + u' ' + g->Cadeia().Campos()[c];
        // The tick column's title is blanks: nothing to cut.
        if (!g->model()->headerData(c, Qt::Horizontal).toString().trimmed().isEmpty())
          QVERIFY2(g->columnWidth(c) >= g->horizontalHeader()->sectionSizeHint(c), qPrintable(onde));
        for (int l = 0; l < g->Cadeia().Count(); ++l) {
          const QString texto = delegado->Celula(g->model()->index(l, c)).text;
          QVERIFY2(g->fontMetrics().horizontalAdvance(texto) + 6 <= g->columnWidth(c), qPrintable(onde + u' ' + texto));
        }
      }
    }
    QCOMPARE(grades, 5);  // the four of the tabs and the account grid

    QHeaderView* titulos = arquivos->horizontalHeader();
    const QImage antes = titulos->grab().toImage();
    arquivos->selectRow(0);
    QCoreApplication::processEvents();
    QVERIFY(arquivos->selectionModel()->isRowSelected(0, {}));
    QCOMPARE(titulos->grab().toImage(), antes);
  }

  void DiasSoAceitamDigitosEAsterisco() {
    TCenario s;
    s.Abrir();
    QLineEdit* e = s.janela->tabConfiguracoes->edtDataMora;
    QTest::keyClicks(e, QStringLiteral("1a*-23"));
    QCOMPARE(e->text(), QStringLiteral("1*2"));
  }
};

QTEST_MAIN(JanelaTeste)
#include "janela_test.moc"
