#pragma once
// The main window on its own copy of the demo ERP database, with the
// program's folder (templates, configuration) in the test's folder and the
// engine's clock fixed.
#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

#include "apoio_erp.h"
#include "valores_erp.h"
#include "configuracao.h"
#include "velbor_boleto.h"
#include "visualizacao.h"

struct TCenarioJanela {
  TErpTeste erp;
  TDialogosRoteiro dialogos;
  std::unique_ptr<TF_VelborBoleto> janela;
  int previews = 0;
  // What each preview showed: the títulos' nosso números.
  QList<QStringList> mostrados;

  QString ArquivoIni() const { return erp.Arquivo(QStringLiteral("VelborBoleto.ini")); }
  QString Pasta() const { return erp.Pasta(); }

  // 13/12/2026 10:00.
  static TDateTime Agora() { return TDateTime(EncodeDate(2026, 12, 13).dia, 10 * 3600 * 1000); }

  void Abrir() {
    QDir().mkpath(erp.Arquivo(QStringLiteral("Report")));
    for (const char* m : {"BoletoFR.fr3", "BoletoCarne.fr3", "BoletoFatura.fr3"})
      QFile::copy(QStringLiteral(PROJETO_DIR "/resources/Report/") + QString::fromLatin1(m),
                  erp.Arquivo(QStringLiteral("Report/") + QString::fromLatin1(m)));
    QCOMPARE(erp.dmBoleto->DataModuleCreate(), std::nullopt);
    janela = std::make_unique<TF_VelborBoleto>(TAmbiente{erp.Pasta(), ArquivoIni()}, *erp.dmBoleto, dialogos);
    janela->Agora = &TCenarioJanela::Agora;
    janela->BoletoRelatorio1.AoMostrarPreview = [this](TVisualizacao&) {
      ++previews;
      QStringList nn;
      for (const TTitulo& t : janela->BoletoRelatorio1.Boleto()->ListadeBoletos) nn << QString::fromStdString(t.NossoNumero);
      mostrados << nn;
    };
  }

  // Banco do Brasil's demo account (convênio of seven digits unless told).
  void ConfigurarBancoDoBrasil(const QString& convenio = QStringLiteral("1234567")) {
    TConfiguracao c;
    c[cfgBanco] = QStringLiteral("BANCO DO BRASIL S.A.");
    c[cfgCarteira] = QStringLiteral("17");
    c[cfgAgencia] = QStringLiteral("1606");
    c[cfgAgenciaDigito] = QStringLiteral("3");
    c[cfgConta] = QStringLiteral("6809350");
    c[cfgContaDigito] = QStringLiteral("1");
    c[cfgConvenio] = convenio;
    c[cfgCedente] = QStringLiteral("6809350");
    c[cfgCedNome] = QStringLiteral("Velbor Indústria e Comércio Ltda");
    c[cfgCedCnpj] = QStringLiteral("07412553000109");
    c[cfgCedLogradouro] = QStringLiteral("Avenida Goiás");
    c[cfgCedCidade] = QStringLiteral("Goiânia");
    c[cfgCedUF] = QStringLiteral("GO");
    c[cfgCedCEP] = QStringLiteral("74115030");
    c[cfgMsgLocalPagamento] = QStringLiteral("Pagável em qualquer banco até o vencimento");
    GravarConfiguracaoArquivo(ArquivoIni(), c);
  }

  // "TÍTULOS EM REMESSA" listing the títulos with a boleto and no
  // remittance: the list the tab's remittance takes its ticked títulos from.
  void ListarSemRemessa() {
    janela->pagBoleto->setCurrentIndex(TF_VelborBoleto::abaRemessa);
    janela->tabRemessa->RadioButton2->click();
  }

  // Leaves exactly these receivables ticked.
  void Marcar(const QList<int>& ids) {
    QVERIFY(erp.Executar(QStringLiteral("update fin_titar set tar_bol_check = 'F'")));
    for (int id : ids)
      QVERIFY(erp.Executar(QStringLiteral("update fin_titar set tar_bol_check = 'T' where tar_id = ?"), {id}));
    erp.dmBoleto->Titulo_Cad.Reabrir();
    erp.dmBoleto->Titulo_Grid_Cad.Reabrir();
  }

  // One column of a receivable, trimmed.
  QString Coluna(int id, const QString& coluna) {
    return erp.Valor(QStringLiteral("select %1 from fin_titar where tar_id = ?").arg(coluna), {id}).toString().trimmed();
  }
  int Contar(const QString& sql, const QVariantList& params = {}) { return erp.Valor(sql, params).toInt(); }
  // Every boleto and remittance column of these receivables, for "nothing
  // changed".
  QString EstadoBoleto(const QList<int>& ids) {
    QStringList r;
    for (int id : ids)
      r << Coluna(id, QStringLiteral("tar_id || '|' || tar_statustitaberto || '|' || coalesce(tar_bolcc, '') || '|' ||"
                                     " coalesce(tar_bolnossono, '') || '|' || coalesce(tar_bolcodcedente, '') || '|' ||"
                                     " coalesce(tar_bolcartno, '') || '|' || tar_bol_check || '|' ||"
                                     " tar_bol_remesssa_gera || '|' || coalesce(tar_fkbolremessa_id, 0)"));
    return r.join(u' ');
  }

  // The row of a grid's chain whose field has that value.
  QModelIndex Linha(TGrade* g, const QString& campo, const QVariant& valor, int coluna = 1) {
    for (int i = 0; i < g->Cadeia().Count(); ++i)
      if (g->Cadeia().Campo(i, campo) == valor) return g->model()->index(i, coluna);
    return {};
  }
  void Clicar(TGrade* g, const QModelIndex& i) {
    QVERIFY(i.isValid());
    emit g->clicked(i);
  }
};

// Lines of a text file (CR LF), without the line ends.
inline QStringList LinhasDoArquivo(const QString& caminho) {
  QFile f(caminho);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}
