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
    if (formato.isEmpty()) return QString::number(*r, 'g', 15).replace(u'.', u',');
    return QString::fromStdString(FormatMoneyBr(Dinheiro::DeDezMilesimos(static_cast<int64_t>(*r * 10000 + (*r < 0 ? -0.5 : 0.5))),
                                                formato.toStdString()));
  }
  return {};
}

QString ExpandirConteudo(const QString& conteudo, const TTabelasRelatorio& tabelas, const QString& tabelaBanda,
                         int linha) {
  QString r;
  r.reserve(conteudo.size());
  for (qsizetype i = 0; i < conteudo.size(); ++i) {
    const QChar c = conteudo[i];
    if (c != u'[') {
      r += c;
      continue;
    }
    if (i + 1 < conteudo.size() && conteudo[i + 1] == u'[') {
      r += u'[';
      ++i;
      continue;
    }
    const qsizetype fim = conteudo.indexOf(u']', i);
    if (fim < 0) {
      r += conteudo.mid(i);
      break;
    }
    const QString ref = conteudo.mid(i + 1, fim - i - 1);
    i = fim;
    const qsizetype doisPontos = ref.indexOf(u':');
    const QString nome = doisPontos < 0 ? ref : ref.left(doisPontos);
    const QString formato = doisPontos < 0 ? QString() : ref.mid(doisPontos + 1);
    const qsizetype ponto = nome.indexOf(u'.');
    const TTabelaRelatorio* t = ponto < 0 ? nullptr : tabelas.Tabela(nome.left(ponto));
    if (t == nullptr) continue;
    // The band's table is read at the band's row; the others have one row.
    r += FormatarValor(t->Valor(t->nome == tabelaBanda ? linha : 0, nome.mid(ponto + 1)), formato);
  }
  return r;
}
