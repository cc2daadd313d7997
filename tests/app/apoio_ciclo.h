#pragma once
// The whole cycle of one collection account of the demo data through the
// window, as an operator runs it: the account chosen from the ERP, boletos
// with a remittance for ticked receivables, the bank's return for that
// remittance (simulated) paying some of them, the posting. Every bank of
// the program runs it.
#include <QTest>
#include <algorithm>

#include "apoio_janela.h"
#include "conta_cobranca.h"
#include "mensagens_operacao.h"
#include "simulacao_retorno.h"

// The account of that bank entity, chosen and confirmed as on the
// configuration tab, written as the saved configuration.
inline void ConfigurarConta(TCenarioJanela& s, int idBanco) {
  TDialogosRoteiro d;
  d.respostas = {true};
  TConfiguracao c;
  s.erp.dmBoleto->Cedente_Cad.Reabrir();
  QCOMPARE(EscolherContaCobranca(*s.erp.dmBoleto, idBanco, c, d), TEscolhaConta::Confirmada);
  GravarConfiguracaoArquivo(s.ArquivoIni(), c);
}

// Boletos with a remittance for these receivables; the remittance's path.
inline QString GerarComRemessa(TCenarioJanela& s, const QList<int>& ids) {
  s.Marcar(ids);
  s.janela->tabTitulo->chkRemessa->setChecked(true);
  s.dialogos.respostas = {true};
  s.janela->tabTitulo->btnImprimir->click();
  s.dialogos.informacoes.removeIf([](const QString& m) { return m.startsWith(QLatin1String("REMESSA GERADA: ")); });
  return s.erp.Valor(QStringLiteral("select rem_cam_arquivo from fin_bol_remessa where rem_id = (select max(rem_id)"
                                    " from fin_bol_remessa)"))
      .toString();
}

// A payment named by the receivable's document number, as the remittance
// carries it.
inline TPagamentoSimulado PagoPorDocumento(TCenarioJanela& s, int id, std::optional<Dinheiro> valor = {}) {
  TPagamentoSimulado p;
  p.id = s.Coluna(id, QStringLiteral("tar_titnumero")).toStdString();
  p.valor = valor;
  return p;
}

// The bank's return for that remittance, paying the named títulos.
inline QString Retorno(TCenarioJanela& s, const QString& remessa, const std::vector<TPagamentoSimulado>& pagos,
                       const QString& nome = QStringLiteral("retorno.ret")) {
  TOpcoesSimulacao o;
  o.pagos = pagos;
  o.tarifa = Dinheiro::DeCentavos(250);
  o.dataArquivo = EncodeDate(2026, 12, 21);
  const QString arquivo = s.Pasta() + QStringLiteral("/retornos/") + nome;
  QDir().mkpath(QFileInfo(arquivo).path());
  SimularRetornoArquivo(remessa.toStdString(), arquivo.toStdString(), o);
  return arquivo;
}

inline void AbrirRetorno(TCenarioJanela& s, const QString& arquivo) {
  s.dialogos.arquivos = {arquivo};
  s.janela->tabRetorno->btnAbrirArquivo->click();
}

inline void Baixar(TCenarioJanela& s) {
  s.dialogos.respostas = {true};
  s.janela->tabRetorno->bntGravar->click();
}

// The receivables posted so far, in order.
inline QList<int> Baixados(TCenarioJanela& s) {
  QList<int> r;
  const QString lista = s.erp.Valor(QStringLiteral("select list(tarbx_fktar_id) from fin_titar_bx")).toString();
  for (const QString& id : lista.split(u',', Qt::SkipEmptyParts)) r << id.toInt();
  std::sort(r.begin(), r.end());
  return r;
}

// The cycle for the account of bank entity `idBanco`: boletos for `ids`, a
// return paying `pagos`, one posting per paid receivable, none twice.
inline void CicloDoBanco(int idBanco, const QList<int>& ids, const QList<int>& pagos) {
  TCenarioJanela s;
  ConfigurarConta(s, idBanco);
  if (QTest::currentTestFailed()) return;
  s.Abrir();
  QCOMPARE(s.dialogos.informacoes, QStringList{});
  const QString remessa = GerarComRemessa(s, ids);
  QCOMPARE(s.dialogos.erros.join(u'|'), QString());
  QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_titar where tar_bol_remesssa_gera = 'S' and tar_fkbolremessa_id ="
                                   " (select max(rem_id) from fin_bol_remessa)")),
           int(ids.size()));
  std::vector<TPagamentoSimulado> pagamentos;
  for (int id : pagos) pagamentos.push_back(PagoPorDocumento(s, id));
  AbrirRetorno(s, Retorno(s, remessa, pagamentos));
  QCOMPARE(s.dialogos.erros.join(u'|'), QString());
  Baixar(s);
  QCOMPARE(s.dialogos.erros.join(u'|'), QString());
  // How many were posted and what they received, as the return records hold it.
  const Dinheiro recebido = DinheiroDoErp(s.erp.Valor(QStringLiteral("select sum(ret_vlr_pag) from fin_boletoret")));
  QCOMPARE(s.dialogos.informacoes, QStringList{QStringLiteral("Títulos baixados com sucesso: %1 título(s), total recebido "
                                                              "de %2.")
                                                   .arg(pagos.size())
                                                   .arg(Reais(recebido))});
  QList<int> esperados = pagos;
  std::sort(esperados.begin(), esperados.end());
  QCOMPARE(Baixados(s), esperados);
  QCOMPARE(s.Contar(QStringLiteral("select count(*) from fin_boletoret")), int(pagos.size()));
  Baixar(s);
  QCOMPARE(Baixados(s), esperados);
}
