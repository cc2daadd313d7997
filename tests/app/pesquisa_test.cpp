// The two search dialogs on a real ERP database: the literal, case-sensitive
// prefix match, ticking, "Marcar Tudo", OK and Cancela.
#include <QHeaderView>
#include <QTest>

#include "apoio_janela.h"
#include "delegado_grade.h"

namespace {

// Looks for search dialogs parented to the window and returns the last one findChildren gives, so
// a second search is checked on the dialog it leaves. It returns nullptr when there is none, which
// CampoVazio relies on.
TF_PesquisaTitulo* DialogoTitulos(TCenarioJanela& s) {
  const auto d = s.janela->findChildren<TF_PesquisaTitulo*>();
  return d.isEmpty() ? nullptr : d.last();
}
TF_PesquisaRemessa* DialogoRemessa(TCenarioJanela& s) {
  const auto d = s.janela->findChildren<TF_PesquisaRemessa*>();
  return d.isEmpty() ? nullptr : d.last();
}

// Searches as the operator would: it sets the text, then clicks. The window clears the field
// afterwards, so every call has to set it again.
void PesquisarTitulos(TCenarioJanela& s, const QString& texto) {
  s.janela->tabTitulo->edtPesquisarTitulo->setText(texto);
  s.janela->tabTitulo->btnPesquisarTitulo->click();
}

// Collects the NOME of every row, so each listed name can be checked and not only the number of
// rows.
QStringList Nomes(TCadeia& c) {
  QStringList r;
  for (int i = 0; i < c.Count(); ++i) r << c.Campo(i, QStringLiteral("NOME")).toString();
  return r;
}

}  // namespace

class PesquisaTeste : public QObject {
  Q_OBJECT

 private slots:
  // An empty search gives exactly one information message and creates no dialog.
  void CampoVazio() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    PesquisarTitulos(s, QString());
    QCOMPARE(s.dialogos.informacoes, QStringList{QStringLiteral("Campo de pesquisa vazio !")});
    QVERIFY(!DialogoTitulos(s));
  }

  // The beginning of the name, letter case as stored; the dialog shows
  // without blocking, on top, and the search text is cleared.
  void Prefixo() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    PesquisarTitulos(s, QStringLiteral("Maria da"));
    TF_PesquisaTitulo* d = DialogoTitulos(s);
    QVERIFY(d);
    QVERIFY(d->isVisible());
    QVERIFY(!d->isModal());
    QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(d->windowTitle(), QStringLiteral("Pesquisa de Títulos"));
    QVERIFY(s.janela->tabTitulo->F_PesquisaTitulo == nullptr);
    QVERIFY(s.janela->tabTitulo->edtPesquisarTitulo->text().isEmpty());
    // The expected count comes straight from the database: open client títulos of document 13 that
    // have no nosso número, with names matched by STARTING WITH, which is a case-sensitive prefix
    // test.
    const int esperados = s.Contar(QStringLiteral(
        "select count(*) from fin_titar tr join ent e on e.ent_id = tr.tar_fkcli_id where e.ent_idclasse = 'CLI'"
        " and tr.tar_fkdoc_id = 13 and tr.tar_statustitaberto <> 'N' and (tr.tar_bolnossono is null or tr.tar_bolnossono = '')"
        " and e.ent_nome starting with 'Maria da'"));
    // If the count were zero, the row comparison below would pass with nothing listed.
    QVERIFY(esperados > 0);
    QCOMPARE(d->Grade->model()->rowCount(), esperados);
    for (const QString& n : Nomes(s.erp.dmBoleto->LikeGridTit_Cad)) QVERIFY(n.startsWith(QStringLiteral("Maria da")));
    // Brazilian money to the right and dates; under the dialog's small font
    // every title whole.
    TGrade* g = d->Grade;
    const QModelIndex i = s.Linha(g, QStringLiteral("NUM_TITULO"), QStringLiteral("100021/1"));
    QVERIFY(i.isValid());
    auto* delegado = qobject_cast<TDelegadoGrade*>(g->itemDelegate());
    // Celula gives the text and alignment the grid's delegate would paint, so this checks what the
    // operator sees.
    const QStyleOptionViewItem valor = delegado->Celula(i.siblingAtColumn(g->Modelo().ColunaDoCampo(QStringLiteral("VALOR"))));
    QCOMPARE(valor.text, QStringLiteral("1.712,99"));
    QVERIFY(valor.displayAlignment & Qt::AlignRight);
    QCOMPARE(delegado->Celula(i.siblingAtColumn(g->Modelo().ColunaDoCampo(QStringLiteral("DT_VENCIMENTO")))).text,
             QStringLiteral("20/10/2027"));
    // Each listed column must be at least as wide as its header's size hint, so no title is cut
    // under the dialog's font.
    for (const char* campo : {"NUM_TITULO", "DT_VENCIMENTO", "VALOR", "NOME", "COD_CLIENTE"}) {
      const int c = g->Modelo().ColunaDoCampo(QString::fromLatin1(campo));
      QVERIFY2(g->columnWidth(c) >= g->horizontalHeader()->sectionSizeHint(c), campo);
    }

    // The lower-case prefix must list no rows, because the match is case-sensitive.
    PesquisarTitulos(s, QStringLiteral("maria da"));
    QCOMPARE(DialogoTitulos(s)->Grade->model()->rowCount(), 0);
  }

  // What the operator types is matched literally: quotes, "%" and "_" too.
  void TextoLiteral() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    // The doubled quote stores a single one, so the name becomes D'Ávila 100% _x.
    QVERIFY(s.erp.Executar(QStringLiteral("update ent set ent_nome = 'D''Ávila 100% _x' where ent_id = 1003")));
    // Both texts are prefixes of that name only if "%" and "_" are taken literally, and every
    // listed row must carry exactly that name.
    for (const QString& texto : {QStringLiteral("D'Ávila 100%"), QStringLiteral("D'Ávila 100% _")}) {
      PesquisarTitulos(s, texto);
      QVERIFY(Nomes(s.erp.dmBoleto->LikeGridTit_Cad).size() > 0);
      for (const QString& n : Nomes(s.erp.dmBoleto->LikeGridTit_Cad)) QCOMPARE(n, QStringLiteral("D'Ávila 100% _x"));
    }
    // As LIKE wildcards, "%" and "_" would match every name, and the quoted text spliced into the
    // SQL would make the condition true. Zero rows shows all three are matched as plain text.
    for (const QString& texto : {QStringLiteral("%"), QStringLiteral("_"), QStringLiteral("' or ''='")}) {
      PesquisarTitulos(s, texto);
      QCOMPARE(s.erp.dmBoleto->LikeGridTit_Cad.Count(), 0);
    }
  }

  // Ticking in the dialog writes the mark at once; OK refreshes the main
  // grid; Cancela unticks the whole ticked set, also what was ticked before.
  void MarcarOkECancela() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    // 305 is ticked before the search, so the later Cancela has to clear an earlier tick too.
    s.Marcar({305});
    PesquisarTitulos(s, QStringLiteral("Ana "));
    TF_PesquisaTitulo* d = DialogoTitulos(s);
    const int id = s.erp.dmBoleto->LikeGridTit_Cad.Campo(0, QStringLiteral("ID")).toInt();
    // A click on the first row writes the mark at once, before OK is pressed.
    emit d->Grade->clicked(d->Grade->model()->index(0, 3));
    QCOMPARE(s.Coluna(id, QStringLiteral("tar_bol_check")), QStringLiteral("T"));
    d->btnPesquisaOk->click();
    QVERIFY(!d->isVisible());
    // After OK, the main grid's C field for the same ID shows the tick.
    QCOMPARE(s.erp.dmBoleto->Titulo_Grid_Cad.Campo(s.Linha(s.janela->tabTitulo->TituloGrid, QStringLiteral("ID"), id).row(),
                                                   QStringLiteral("C"))
                 .toString(),
             QStringLiteral("T"));

    PesquisarTitulos(s, QStringLiteral("Ana "));
    d = DialogoTitulos(s);
    d->btnCancelarPesquisa->click();
    QVERIFY(!d->isVisible());
    // After Cancela, no document-13 título of those clients stays ticked, either from the dialog
    // or from before.
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_titar where tar_bol_check = 'T' and tar_fkdoc_id = 13"
                                     " and tar_fkcli_id > 1000")),
             0);
  }

  // "Marcar Tudo" marks the listed rows only; with none listed it unticks
  // itself.
  void MarcarTudoNoDialogo() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    // This starts from an empty ticked set, so the database count can be compared with the listed
    // rows.
    s.Marcar({});
    PesquisarTitulos(s, QStringLiteral("Ana "));
    TF_PesquisaTitulo* d = DialogoTitulos(s);
    const int listados = s.erp.dmBoleto->LikeGridTit_Cad.Count();
    d->chkMarcaTudo->setChecked(true);
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_titar where tar_bol_check = 'T'")), listados);
    // A search that lists nothing makes the box untick itself and leaves the earlier marks alone.
    PesquisarTitulos(s, QStringLiteral("Ninguém"));
    d = DialogoTitulos(s);
    d->chkMarcaTudo->setChecked(true);
    QVERIFY(!d->chkMarcaTudo->isChecked());
    QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_titar where tar_bol_check = 'T'")), listados);
  }

  // The remittance dialog lists the account's títulos with a boleto; its
  // Cancela unticks only what it lists.
  void DialogoDeRemessa() {
    TCenarioJanela s;
    s.ConfigurarBancoDoBrasil();
    s.Abrir();
    // Only 305 is listed under its client's name, so the remittance Cancela must clear 305 and
    // leave 3 ticked.
    s.Marcar({3, 305});
    s.janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    s.janela->tabRemessa->RadioButton2->click();
    const QString nome = s.erp.Valor(QStringLiteral("select e.ent_nome from fin_titar t join ent e on e.ent_id = t.tar_fkcli_id"
                                                    " where t.tar_id = 305"))
                             .toString();
    s.janela->tabRemessa->edtPesquisarRemessa->setText(nome);
    s.janela->tabRemessa->btnPesquisarRemessa->click();
    TF_PesquisaRemessa* d = DialogoRemessa(s);
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Pesquisa de Remessa"));
    // Every listed row must belong to the configured account key, the one PartidaConfigurada
    // expects for the Banco do Brasil setup.
    for (int i = 0; i < s.erp.dmBoleto->LikeGridRemessa_Cad.Count(); ++i)
      QCOMPARE(s.erp.dmBoleto->LikeGridRemessa_Cad.Campo(i, QStringLiteral("CONTA")).toString(), QStringLiteral("00068093501"));
    QVERIFY(s.Linha(d->Grade, QStringLiteral("ID"), 305).isValid());
    d->btnCancelarPesquisaRem->click();
    QCOMPARE(s.Coluna(305, QStringLiteral("tar_bol_check")), QStringLiteral("F"));
    QCOMPARE(s.Coluna(3, QStringLiteral("tar_bol_check")), QStringLiteral("T"));
  }
};

// QTEST_MAIN creates the application and runs each private slot in turn.
QTEST_MAIN(PesquisaTeste)
#include "pesquisa_test.moc"
