/*
 * Formats operation messages: money in Brazilian form, capped lists of títulos, and the summary
 * shown after a file is written.
 */
#include "mensagens_operacao.h"

#include <QDir>
#include <QFileInfo>

#include "numeros.h"

QString Reais(Dinheiro valor) { return QString::fromStdString(FormatMoneyBr(valor, "R$ #,##0.00")); }

QString ListaDeTitulos(const QStringList& titulos) {
  // A message box taller than the screen hides its buttons.
  constexpr int kMostrados = 20;
  QString t = titulos.mid(0, kMostrados).join(QStringLiteral(", "));
  // With 25 títulos, the first 20 are joined and " e mais 5" is appended.
  if (titulos.size() > kMostrados) t += QStringLiteral(" e mais %1").arg(titulos.size() - kMostrados);
  return t;
}

QString MensagemArquivoGerado(const QString& titulo, const QString& caminho, int titulos, Dinheiro total) {
  const QFileInfo f(caminho);
  return QStringLiteral("%1: %2\r\nArquivo: %3\r\n%4 título(s), total de %5.")
      .arg(titulo, f.fileName(), QDir::toNativeSeparators(f.absoluteFilePath()))
      .arg(titulos)
      .arg(Reais(total));
}
