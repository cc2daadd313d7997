/*
 * Parses a report template's text into a TModeloRelatorio, one line at a time. Blank lines and
 * lines starting with '#' are skipped, and every other line is split into words by Palavras. The
 * first word is the command: "relatorio" names the template, "pagina" and "banda" take numeric
 * key=value sizes, and any other command builds an object. An object takes its quoted word as
 * content, key=value words as attributes (Atributo) and other bare words as marks (Marca). Objects
 * go to the page until the first "banda" line and to the band after it; every fault raises through
 * Falha with the line number.
 */
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "modelo_relatorio.h"

namespace {

// The line number is 1-based; the function never returns, so callers may use its result path as
// unreachable.
[[noreturn]] void Falha(int linha, const QString& texto) {
  throw std::runtime_error(QStringLiteral("Modelo de relatório, linha %1: %2").arg(linha).arg(texto).toStdString());
}

struct TPalavra {
  QString t;
  bool aspas = false;  // a whole quoted word: a text, never an attribute
};

// Splits a line into words; "..." keeps blanks and takes the escapes \",
// \\ and \n (a line break inside the text).
std::vector<TPalavra> Palavras(const QString& linha, int n) {
  std::vector<TPalavra> r;
  QString atual;
  // foiAspas marks a word as quoted only when the quote opens an empty word, so x="1 2" stays an
  // attribute whose value is 1 2 without the quotes.
  bool emAspas = false, temPalavra = false, foiAspas = false;
  for (int i = 0; i < linha.size(); ++i) {
    const QChar c = linha[i];
    if (emAspas) {
      if (c == u'\\' && i + 1 < linha.size()) {
        const QChar e = linha[++i];
        // Any other escaped character is written as itself: \x gives x.
        atual += e == u'n' ? QChar(u'\n') : e;
      } else if (c == u'"') {
        emAspas = false;
      } else {
        atual += c;
      }
      continue;
    }
    if (c == u'"') {
      emAspas = true;
      temPalavra = true;
      foiAspas = atual.isEmpty();
    } else if (c.isSpace()) {
      // An empty pair of quotes still makes a word, with empty text, because temPalavra was set
      // when the quote opened.
      if (temPalavra) r.push_back({atual, foiAspas});
      atual.clear();
      temPalavra = false;
      foiAspas = false;
    } else {
      atual += c;
      temPalavra = true;
    }
  }
  if (emAspas) Falha(n, QStringLiteral("aspas sem fechamento"));
  if (temPalavra) r.push_back({atual, foiAspas});
  return r;
}

double Numero(const QString& v, int n, const QString& chave) {
  bool ok = false;
  const double d = v.toDouble(&ok);
  if (!ok) Falha(n, QStringLiteral("valor numérico inválido em %1: \"%2\"").arg(chave, v));
  return d;
}

QColor Cor(const QString& v, int n) {
  QColor c(v);
  if (!c.isValid()) Falha(n, QStringLiteral("cor inválida: \"%1\"").arg(v));
  return c;
}

void Atributo(TObjetoRelatorio& o, const QString& chave, const QString& valor, int n) {
  if (chave == u"x") o.x = Numero(valor, n, chave);
  else if (chave == u"y") o.y = Numero(valor, n, chave);
  else if (chave == u"l") o.l = Numero(valor, n, chave);
  else if (chave == u"a") o.a = Numero(valor, n, chave);
  else if (chave == u"x2") o.x2 = Numero(valor, n, chave);
  else if (chave == u"y2") o.y2 = Numero(valor, n, chave);
  else if (chave == u"nome") o.nome = valor;
  else if (chave == u"se" || chave == u"sem") {
    // The condition must have a dot that is neither first nor last and no brackets: "Titulo." and
    // ".Campo" both fail.
    const qsizetype ponto = valor.indexOf(u'.');
    if (ponto <= 0 || ponto == valor.size() - 1 || valor.contains(u'[') || valor.contains(u']'))
      Falha(n, QStringLiteral("condição inválida em %1: \"%2\" (escreva Tabela.Campo)").arg(chave, valor));
    (chave == u"se" ? o.se : o.sem) = valor;
  }
  else if (chave == u"fonte") o.fonte = valor;
  else if (chave == u"tamanho") o.tamanho = Numero(valor, n, chave);
  else if (chave == u"minimo") o.minimo = Numero(valor, n, chave);
  else if (chave == u"espessura") o.espessura = Numero(valor, n, chave);
  else if (chave == u"cor") o.cor = Cor(valor, n);
  else if (chave == u"preenchimento") o.preenchimento = Cor(valor, n);
  else if (chave == u"modulo") o.modulo = Numero(valor, n, chave);
  else if (chave == u"razao") o.razao = Numero(valor, n, chave);
  else if (chave == u"alinha") {
    if (valor == u"esquerda") o.alinhamento = TAlinhamento::Esquerda;
    else if (valor == u"centro") o.alinhamento = TAlinhamento::Centro;
    else if (valor == u"direita") o.alinhamento = TAlinhamento::Direita;
    else Falha(n, QStringLiteral("alinhamento inválido: \"%1\"").arg(valor));
  } else if (chave == u"valinha") {
    if (valor == u"topo") o.vertical = TAlinhamentoVertical::Topo;
    else if (valor == u"meio") o.vertical = TAlinhamentoVertical::Meio;
    else if (valor == u"base") o.vertical = TAlinhamentoVertical::Base;
    else Falha(n, QStringLiteral("alinhamento vertical inválido: \"%1\"").arg(valor));
  } else {
    Falha(n, QStringLiteral("atributo desconhecido: %1").arg(chave));
  }
}

void Marca(TObjetoRelatorio& o, const QString& marca, int n) {
  if (marca == u"negrito") o.negrito = true;
  else if (marca == u"italico") o.italico = true;
  else if (marca == u"quebra") o.quebra = true;
  else if (marca == u"ajustar") o.ajustar = true;
  else if (marca == u"tracejada") o.tracejada = true;
  else if (marca == u"esticar") o.manterProporcao = false;
  else Falha(n, QStringLiteral("marca desconhecida: %1").arg(marca));
}

}  // namespace

TModeloRelatorio LerModeloRelatorio(const QString& texto) {
  TModeloRelatorio m;
  bool temBanda = false, temPagina = false;
  // Carriage returns are removed, so files with CRLF line endings read the same; n is the 1-based
  // line number used in messages.
  const QStringList linhas = texto.split(u'\n');
  for (int i = 0; i < linhas.size(); ++i) {
    const int n = i + 1;
    QString linha = linhas[i];
    linha.remove(u'\r');
    const QString aparada = linha.trimmed();
    if (aparada.isEmpty() || aparada.startsWith(u'#')) continue;
    // p always has a first word here, because the trimmed line is not blank.
    const std::vector<TPalavra> p = Palavras(aparada, n);
    const QString comando = p[0].t;
    if (comando == u"relatorio") {
      // Words after the name are ignored, and a missing name leaves it empty.
      m.nome = p.size() > 1 ? p[1].t : QString();
      continue;
    }
    if (comando == u"pagina" || comando == u"banda") {
      if (comando == u"pagina") temPagina = true;
      else temBanda = true;
      for (size_t k = 1; k < p.size(); ++k) {
        const int igual = static_cast<int>(p[k].t.indexOf(u'='));
        // Only the first word after "banda" may be bare, and it names the band's table, as in
        // "banda Itens altura=20 por-pagina=3".
        if (comando == u"banda" && igual < 0 && k == 1) {
          m.banda.tabela = p[k].t;
          continue;
        }
        if (igual < 0) Falha(n, QStringLiteral("esperado chave=valor: %1").arg(p[k].t));
        const QString chave = p[k].t.left(igual), valor = p[k].t.mid(igual + 1);
        // The value is parsed as a number before the key is checked, so an unknown key with a
        // non-numeric value is reported as an invalid number; a repeated key overrides the earlier
        // one.
        const double v = Numero(valor, n, chave);
        if (comando == u"pagina" && chave == u"largura") m.largura = v;
        else if (comando == u"pagina" && chave == u"altura") m.altura = v;
        else if (comando == u"banda" && chave == u"y") m.banda.y = v;
        else if (comando == u"banda" && chave == u"altura") m.banda.altura = v;
        else if (comando == u"banda" && chave == u"por-pagina") m.banda.porPagina = static_cast<int>(v);
        else if (comando == u"banda" && chave == u"espacamento") m.banda.espacamento = v;
        else Falha(n, QStringLiteral("atributo desconhecido: %1").arg(chave));
      }
      continue;
    }
    TObjetoRelatorio o;
    o.linhaModelo = n;
    if (comando == u"texto") o.tipo = TTipoObjeto::Texto;
    else if (comando == u"linha") o.tipo = TTipoObjeto::Linha;
    else if (comando == u"caixa") o.tipo = TTipoObjeto::Caixa;
    else if (comando == u"figura") o.tipo = TTipoObjeto::Figura;
    else if (comando == u"barras") o.tipo = TTipoObjeto::Barras;
    else Falha(n, QStringLiteral("comando desconhecido: %1").arg(comando));
    bool temConteudo = false;
    for (size_t k = 1; k < p.size(); ++k) {
      const QString& w = p[k].t;
      const int igual = static_cast<int>(w.indexOf(u'='));
      // The text is the quoted word; chave=valor words are attributes (their
      // value may be quoted); other bare words are marks such as `negrito`.
      if (p[k].aspas) {
        if (temConteudo) Falha(n, QStringLiteral("mais de um texto no objeto"));
        o.conteudo = w;
        temConteudo = true;
      } else if (igual > 0) {
        Atributo(o, w.left(igual), w.mid(igual + 1), n);
      } else {
        Marca(o, w, n);
      }
    }
    // A barcode without a positive height gets 13 mm.
    if (o.tipo == TTipoObjeto::Barras && o.a <= 0) o.a = 13;
    if (o.tipo == TTipoObjeto::Texto && (o.tamanho <= 0 || o.minimo <= 0))
      Falha(n, QStringLiteral("tamanho e minimo da letra devem ser maiores que zero"));
    if (o.tipo == TTipoObjeto::Texto && o.ajustar && (o.l <= 0 || o.a <= 0))
      Falha(n, QStringLiteral("texto com ajustar precisa de largura (l) e altura (a)"));
    // The position of the first "banda" line decides where each object goes, wherever the "pagina"
    // line appears.
    if (temBanda) m.banda.objetos.push_back(std::move(o));
    else m.pagina.push_back(std::move(o));
  }
  if (!temPagina) Falha(1, QStringLiteral("falta a linha \"pagina\""));
  if (!temBanda || m.banda.altura <= 0 || m.banda.porPagina < 1)
    Falha(1, QStringLiteral("falta a linha \"banda\" com altura e por-pagina"));
  return m;
}
