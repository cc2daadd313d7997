#include "diagramacao.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStringList>
#include <QTextLayout>
#include <cmath>
#include <limits>

#include "tabelas_relatorio.h"

namespace {

constexpr double kMmPorPixel = 25.4 / kDpiDiagramacao;

// Widths are measured on a device of the layout's resolution; outputs draw
// at the same font pixel size (see TSaidaPainter::Texto), so the measure
// holds on every device.
const QPaintDevice* Dispositivo() {
  static const QImage dispositivo = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    i.setDotsPerMeterX(qRound(kDpiDiagramacao / 0.0254));
    i.setDotsPerMeterY(qRound(kDpiDiagramacao / 0.0254));
    return i;
  }();
  return &dispositivo;
}

// A browser sets letters at the exact size while Qt rounds the font's
// pixel size (by up to 0.3 % at half points): wrapped lines keep this much
// of the width free so that they fit in the HTML too.
constexpr double kFolgaLargura = 0.995;
// Box heights in templates are written with two decimals.
constexpr double kFolgaAltura = 0.01;

QString SemBrancosAoFim(QString s) {
  while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
  return s;
}

// The lines before wrapping: each "\n" ends one, and so does each break
// between standard lines unless they are run together, one sentence after
// the other.
QStringList Paragrafos(const QString& texto, bool juntarPadrao) {
  QStringList r;
  for (const QString& p : texto.split(u'\n')) {
    const QStringList padrao = p.split(kQuebraPadrao);
    if (!juntarPadrao || padrao.size() == 1) {
      r += padrao;
      continue;
    }
    QString junto;
    for (const QString& linha : padrao) {
      const QString l = linha.trimmed();
      if (l.isEmpty()) continue;
      if (!junto.isEmpty()) {
        const QChar fim = junto.back();
        junto += fim == u'.' || fim == u';' || fim == u':' || fim == u'!' || fim == u'?' ? QStringLiteral(" ")
                                                                                       : QStringLiteral(". ");
      }
      junto += l;
    }
    r << junto;
  }
  return r;
}

QStringList Quebrar(const QString& paragrafo, const QFont& fonte, double largura) {
  if (paragrafo.trimmed().isEmpty()) return {QString()};
  QStringList r;
  QTextLayout layout(paragrafo, fonte, const_cast<QPaintDevice*>(Dispositivo()));
  QTextOption opcao;
  opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(opcao);
  layout.beginLayout();
  for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
    l.setLineWidth(largura / kMmPorPixel);
    r << SemBrancosAoFim(paragrafo.mid(l.textStart(), l.textLength()));
  }
  layout.endLayout();
  return r;
}

QStringList Linhas(const QString& texto, const QRectF& caixa, const TObjetoRelatorio& e, double tamanho, bool juntar) {
  const QStringList paragrafos = Paragrafos(texto, juntar);
  if ((!e.quebra && !e.ajustar) || caixa.width() <= 0) return paragrafos;
  const QFont fonte = FonteDoTexto(e, tamanho);
  QStringList r;
  for (const QString& p : paragrafos) r += Quebrar(p, fonte, caixa.width() * kFolgaLargura);
  return r;
}

// Lines that fit the box at a size; the first line always does, as a box
// lower than one line still shows it. A box of no height has no limit.
int Cabem(const QRectF& caixa, const TMedidasLinha& m, double tamanho) {
  if (caixa.height() <= 0) return std::numeric_limits<int>::max();
  const double livre = caixa.height() + kFolgaAltura - m.altura * tamanho;
  if (livre < 0) return 1;
  return 1 + static_cast<int>(std::floor(livre / (m.entrelinha * tamanho)));
}

void Posicionar(const QStringList& linhas, const QRectF& caixa, const TObjetoRelatorio& e, const TMedidasLinha& m,
                double tamanho, TTextoDiagramado& saida) {
  const double entrelinha = m.entrelinha * tamanho;
  const double bloco = (linhas.size() - 1) * entrelinha + m.altura * tamanho;
  double topo = caixa.top();
  if (e.vertical == TAlinhamentoVertical::Meio) topo += (caixa.height() - bloco) / 2;
  else if (e.vertical == TAlinhamentoVertical::Base) topo += caixa.height() - bloco;
  saida.tamanho = tamanho;
  saida.linhas.clear();
  for (qsizetype i = 0; i < linhas.size(); ++i)
    saida.linhas.push_back({QRectF(caixa.left(), topo + i * entrelinha, caixa.width(), entrelinha), linhas[i]});
}

// How far inside its box a text's letters must lie for it to be drawn
// without cutting: more than the letters' measure may be off by.
constexpr double kFolgaCorte = 0.05;  // mm

// Whether the letters of every line, as the outputs place them (see
// TSaidaPainter::Texto), lie inside the box. Qt's ink bounds are rounded
// outwards to whole pixels of the layout's resolution.
bool DentroDaCaixa(const TTextoDiagramado& t, const TObjetoRelatorio& e) {
  if (t.caixa.width() <= 0 || t.caixa.height() <= 0) return false;
  const QFontMetricsF fm(FonteDoTexto(e, t.tamanho), const_cast<QPaintDevice*>(Dispositivo()));
  auto px = [](const QRectF& mm) {
    return QRectF(mm.left() / kMmPorPixel, mm.top() / kMmPorPixel, mm.width() / kMmPorPixel, mm.height() / kMmPorPixel);
  };
  const double folga = kFolgaCorte / kMmPorPixel;
  const QRectF limite = px(t.caixa).adjusted(folga, folga, -folga, -folga);
  for (const TLinhaTexto& l : t.linhas) {
    if (l.texto.isEmpty()) continue;
    // Where blanks at the end would move an aligned line is not worth the
    // doubt.
    if (e.alinhamento != TAlinhamento::Esquerda && l.texto.back().isSpace()) return false;
    const QRectF linha = px(l.caixa);
    double x = linha.left();
    if (e.alinhamento != TAlinhamento::Esquerda) {
      const double largura = fm.horizontalAdvance(l.texto);
      x += e.alinhamento == TAlinhamento::Centro ? (linha.width() - largura) / 2 : linha.width() - largura;
    }
    if (!limite.contains(fm.tightBoundingRect(l.texto).translated(x, linha.top() + fm.ascent()))) return false;
  }
  return true;
}

}  // namespace

QFont FonteDoTexto(const TObjetoRelatorio& e, double tamanho) {
  QFont f(e.fonte);
  f.setPointSizeF(tamanho);
  f.setBold(e.negrito);
  f.setItalic(e.italico);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

TMedidasLinha MedidasDaLinha(const TObjetoRelatorio& e) {
  static QHash<QString, TMedidasLinha> medidas;
  const QString chave = e.fonte + (e.negrito ? u'N' : u'-') + (e.italico ? u'I' : u'-');
  auto it = medidas.find(chave);
  if (it == medidas.end()) {
    // Measured large and taken per point, so that a box holds the same
    // lines whatever the rounding of one size.
    constexpr double kReferencia = 100;
    const QFontMetricsF fm(FonteDoTexto(e, kReferencia), const_cast<QPaintDevice*>(Dispositivo()));
    it = medidas.insert(chave, {fm.lineSpacing() * kMmPorPixel / kReferencia,
                                (fm.ascent() + fm.descent()) * kMmPorPixel / kReferencia});
  }
  return *it;
}

size_t qHash(const TMemoriaDiagramacao::TChave& c, size_t semente) {
  return qHashMulti(semente, c.objeto, c.caixa.width(), c.caixa.height(), c.texto);
}

const TMemoriaDiagramacao::TLembrado* TMemoriaDiagramacao::Achar(const TChave& chave) const {
  const auto it = fLembrados.constFind(chave);
  return it == fLembrados.cend() ? nullptr : &*it;
}

void TMemoriaDiagramacao::Guardar(TChave chave, TLembrado lembrado) {
  if (fLembrados.size() >= kMaximo) fLembrados.clear();
  fLembrados.insert(std::move(chave), std::move(lembrado));
}

bool DiagramarTexto(const QString& texto, const QRectF& caixa, const TObjetoRelatorio& e, TTextoDiagramado& saida,
                    TFaltaDeEspaco* falta, TMemoriaDiagramacao* memoria) {
  saida = TTextoDiagramado{caixa, e.tamanho, {}};
  if (texto.isEmpty()) return true;
  const TMedidasLinha m = MedidasDaLinha(e);
  TMemoriaDiagramacao::TChave chave;
  if (memoria != nullptr) {
    chave = {&e, caixa.size(), texto};
    if (const TMemoriaDiagramacao::TLembrado* l = memoria->Achar(chave)) {
      Posicionar(l->linhas, caixa, e, m, l->tamanho, saida);
      saida.dentro = l->dentro;
      return true;
    }
  }
  auto lembrar = [&](const QStringList& linhas, double tamanho) {
    saida.dentro = DentroDaCaixa(saida, e);
    if (memoria != nullptr) memoria->Guardar(std::move(chave), {linhas, tamanho, saida.dentro});
  };
  if (!e.ajustar) {
    QStringList linhas = Linhas(texto, caixa, e, e.tamanho, false);
    linhas = linhas.mid(0, Cabem(caixa, m, e.tamanho));
    Posicionar(linhas, caixa, e, m, e.tamanho, saida);
    lembrar(linhas, e.tamanho);
    return true;
  }
  std::vector<double> tamanhos{e.tamanho};
  // Half points from the template's size down to the minimum, which is
  // tried too when it is not a half point away.
  for (double t = e.tamanho - 0.5; t > e.minimo + 1e-9; t -= 0.5) tamanhos.push_back(t);
  if (e.minimo < e.tamanho) tamanhos.push_back(e.minimo);
  const bool temPadrao = texto.contains(kQuebraPadrao);
  for (const bool juntar : {false, true}) {
    if (juntar && !temPadrao) break;
    for (const double tamanho : tamanhos) {
      const QStringList linhas = Linhas(texto, caixa, e, tamanho, juntar);
      const int cabem = Cabem(caixa, m, tamanho);
      if (linhas.size() <= static_cast<qsizetype>(cabem)) {
        Posicionar(linhas, caixa, e, m, tamanho, saida);
        lembrar(linhas, tamanho);
        return true;
      }
      if (falta != nullptr) *falta = {static_cast<int>(linhas.size()), cabem, tamanho};
    }
  }
  return false;
}
