/*
 * Expands a text object's content by replacing bracketed field references with formatted values
 * from the report tables. ExpandirConteudo scans the content once: each reference is looked up by
 * ValorReferido, then rendered by FormatarValor. Brace-delimited separators split the content into
 * parts, and JuntarPartes joins only the parts that still have something. TemValor is a separate
 * test of whether a value would print anything.
 */
#include "expressao.h"

#include "numeros.h"

QString FormatarValor(const TValorRelatorio& v, const QString& formato) {
  if (const auto* s = std::get_if<QString>(&v)) return *s;
  if (const auto* n = std::get_if<int64_t>(&v)) return QString::number(*n);
  if (const auto* d = std::get_if<Dinheiro>(&v))
    return QString::fromStdString(FormatMoneyBr(*d, formato.isEmpty() ? "#,##0.00" : formato.toStdString()));
  if (const auto* t = std::get_if<TDateTime>(&v)) {
    if (t->Vazia()) return {};
    return QString::fromStdString(FormatDateTime(formato.isEmpty() ? "dd/mm/yyyy" : formato.toStdString(), *t));
  }
  if (const auto* r = std::get_if<double>(&v)) {
    // Without a format, a double prints up to 15 significant digits with a comma as the decimal
    // mark, e.g. 2.5 gives "2,5".
    if (formato.isEmpty()) return QString::number(*r, 'g', 15).replace(u'.', u',');
    // With a format, the double becomes whole ten-thousandths, rounded half away from zero, and is
    // printed as money: 1.23456 gives 12345.6 + 0.5 = 12346.1, truncated to 12346.
    return QString::fromStdString(FormatMoneyBr(Dinheiro::DeDezMilesimos(static_cast<int64_t>(*r * 10000 + (*r < 0 ? -0.5 : 0.5))),
                                                formato.toStdString()));
  }
  return {};
}

TValorRelatorio ValorReferido(const QString& nome, const TTabelasRelatorio& tabelas, const QString& tabelaBanda,
                              int linha, bool* existe) {
  const qsizetype ponto = nome.indexOf(u'.');
  // Splits at the first dot, so "A.B.C" reads field "B.C" of table A; a name without a dot finds
  // no table and yields an empty text.
  const TTabelaRelatorio* t = ponto < 0 ? nullptr : tabelas.Tabela(nome.left(ponto));
  const QString campo = ponto < 0 ? QString() : nome.mid(ponto + 1);
  if (existe != nullptr) *existe = t != nullptr && t->campos.contains(campo);
  if (t == nullptr) return QString();
  // The band's table is read at the band's row; the others have one row.
  return t->Valor(t->nome == tabelaBanda ? linha : 0, campo);
}

bool TemValor(const TValorRelatorio& v) {
  if (const auto* s = std::get_if<QString>(&v)) return !s->trimmed().isEmpty();
  if (const auto* n = std::get_if<int64_t>(&v)) return *n != 0;
  if (const auto* d = std::get_if<Dinheiro>(&v)) return !d->Zero();
  if (const auto* t = std::get_if<TDateTime>(&v)) return !t->Vazia();
  if (const auto* r = std::get_if<double>(&v)) return *r != 0;
  return false;
}

QString JuntarPartes(const std::vector<std::pair<QString, QString>>& separadorEParte) {
  QString r;
  for (const auto& [separador, parte] : separadorEParte) {
    const QString p = parte.trimmed();
    if (p.isEmpty()) continue;
    // A separator is written only between two kept parts, so the first kept part never gets its
    // own separator: [("", ""), (", ", "12")] gives "12".
    if (!r.isEmpty()) r += separador;
    r += p;
  }
  return r;
}

QString ExpandirConteudo(const QString& conteudo, const TTabelasRelatorio& tabelas, const QString& tabelaBanda,
                         int linha) {
  struct TParte {
    QString separador, texto;
    bool temReferencia = false, referenciaComValor = false;
  };
  // The first part has no separator and collects the text before the first brace.
  std::vector<TParte> partes(1);
  bool temSeparador = false;
  for (qsizetype i = 0; i < conteudo.size(); ++i) {
    const QChar c = conteudo[i];
    TParte& atual = partes.back();
    if ((c == u'[' || c == u'{') && i + 1 < conteudo.size() && conteudo[i + 1] == c) {
      atual.texto += c;
      ++i;
      continue;
    }
    if (c == u'{') {
      const qsizetype fim = conteudo.indexOf(u'}', i);
      // An unclosed brace or bracket is kept literally to the end of the content.
      if (fim < 0) {
        atual.texto += conteudo.mid(i);
        break;
      }
      // The text between the braces becomes the new part's separator, and the text that follows
      // accumulates in that part.
      partes.push_back({conteudo.mid(i + 1, fim - i - 1), {}});
      temSeparador = true;
      i = fim;
      continue;
    }
    if (c != u'[') {
      atual.texto += c;
      continue;
    }
    const qsizetype fim = conteudo.indexOf(u']', i);
    if (fim < 0) {
      atual.texto += conteudo.mid(i);
      break;
    }
    const QString ref = conteudo.mid(i + 1, fim - i - 1);
    i = fim;
    const qsizetype doisPontos = ref.indexOf(u':');
    const QString nome = doisPontos < 0 ? ref : ref.left(doisPontos);
    const QString formato = doisPontos < 0 ? QString() : ref.mid(doisPontos + 1);
    const QString valor = FormatarValor(ValorReferido(nome, tabelas, tabelaBanda, linha), formato);
    atual.temReferencia = true;
    // A part counts as filled if any one of its references printed more than blanks.
    atual.referenciaComValor = atual.referenciaComValor || !valor.trimmed().isEmpty();
    atual.texto += valor;
  }
  // With no brace in the content, the text is returned untrimmed, and literal text around blank
  // references stays.
  if (!temSeparador) return partes.front().texto;
  std::vector<std::pair<QString, QString>> juntar;
  for (const TParte& p : partes)
    juntar.emplace_back(p.separador, p.temReferencia && !p.referenciaComValor ? QString() : p.texto);
  return JuntarPartes(juntar);
}
