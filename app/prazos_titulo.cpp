#include "prazos_titulo.h"

namespace {

int Inteiro(const QString& texto) {
  bool ok = false;
  const int n = texto.trimmed().toInt(&ok);
  if (!ok) throw EPrazoInvalido(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto).toStdString());
  return n;
}

}  // namespace

TPrazosTitulo TPrazosTitulo::Ler(const QString& mora, const QString& desconto, const QString& abatimento,
                                 const QString& protesto) {
  TPrazosTitulo p;
  if (mora.isEmpty() && desconto.isEmpty() && abatimento.isEmpty() && protesto.isEmpty()) return p;
  p.semDatas = false;
  p.mora = Inteiro(mora);
  p.desconto = Inteiro(desconto);
  p.abatimento = Inteiro(abatimento);
  p.protesto = Inteiro(protesto);
  return p;
}

void TPrazosTitulo::Aplicar(TTitulo& t) const {
  if (semDatas) {
    t.DataMoraJuros = TDateTime();
    t.DataDesconto = TDateTime();
    t.DataAbatimento = TDateTime();
    t.SetDataProtesto(TDateTime());
    return;
  }
  const TDateTime v = t.Vencimento();
  t.DataMoraJuros = v + mora;
  t.DataDesconto = v + -desconto;
  t.DataAbatimento = v + abatimento;
  t.SetDataProtesto(v + protesto);
}
