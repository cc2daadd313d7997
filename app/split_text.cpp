/*
 * Cuts the text into trimmed pieces, walking it one character at a time and closing a piece at
 * each delimiter match or at the last character.
 */
#include "split_text.h"

QStringList SplitText(const QString& texto, const QString& delimitador) {
  QStringList pecas;
  QString atual;
  const qsizetype n = texto.size(), d = delimitador.size();
  for (qsizetype pos = 0; pos < n; ++pos) {
    const bool ultima = pos == n - 1;
    if (texto.mid(pos, d) != delimitador && !ultima) {
      atual += texto[pos];
      continue;
    }
    if (ultima) atual += texto[pos];
    pecas << atual.trimmed();
    atual.clear();
    pos += d - 1;
  }
  return pecas;
}
