#pragma once
#include <QFont>
#include <QHash>
#include <QSizeF>
#include <QStringList>
#include <QRectF>
#include <QString>
#include <vector>

#include "modelo_relatorio.h"

// Texts are laid out once, measured at a fine resolution of their own, and
// every output draws the lines as they were laid out: the PDF, the printer,
// the pictures and the HTML break the same lines at the same size, so a
// text that fits one fits all.
inline constexpr double kDpiDiagramacao = 1200;

// One line of a laid-out text: a box as wide as the object and one line
// high, and what it shows.
struct TLinhaTexto {
  QRectF caixa;
  QString texto;
};

// A text as laid out: the size its letters take and its lines, in
// millimetres from the top-left corner of the page. Outputs neither wrap
// nor shrink it again; they draw each line in its box, aligned as the
// object says, and show nothing outside the object's box.
struct TTextoDiagramado {
  QRectF caixa;
  double tamanho = 0;  // points
  std::vector<TLinhaTexto> linhas;
  // Every letter lies inside the box with room to spare, so that an output
  // need not cut the text at the box's edges.
  bool dentro = false;
};

// What a fitted text lacks, at its smallest letters.
struct TFaltaDeEspaco {
  int linhas = 0;  // lines the text needs
  int cabem = 0;   // lines the box holds
  double tamanho = 0;
};

// Lays `texto` out in `caixa`. Lines break at "\n" and at the breaks
// between standard instruction lines, and, with `quebra` or `ajustar`, at
// word boundaries to the box's width (inside a word too long for a line).
// Without `ajustar`, lines beyond the box's height are not shown and a long
// line is cut at the box's edge. With `ajustar`, the text is tried at its
// size and then half a point smaller down to `minimo`, first with every
// line apart and then with the standard instruction lines run together;
// the first try whose lines all fit is kept. When none fits the result is
// false and `falta` tells by how much.
//
// With `memoria`, a text already laid out in a box of the same size by the
// same object takes the lines and the size found then: the fields that are
// alike on every boleto (the beneficiary, the instructions, the bank's
// notes) are broken and fitted once per output, not once per page.
class TMemoriaDiagramacao;
bool DiagramarTexto(const QString& texto, const QRectF& caixa, const TObjetoRelatorio& estilo, TTextoDiagramado& saida,
                    TFaltaDeEspaco* falta = nullptr, TMemoriaDiagramacao* memoria = nullptr);

class TMemoriaDiagramacao {
 public:
  struct TChave {
    const TObjetoRelatorio* objeto;
    QSizeF caixa;
    QString texto;
    bool operator==(const TChave& o) const { return objeto == o.objeto && caixa == o.caixa && texto == o.texto; }
  };
  struct TLembrado {
    QStringList linhas;
    double tamanho = 0;
    bool dentro = false;
  };
  const TLembrado* Achar(const TChave& chave) const;
  void Guardar(TChave chave, TLembrado lembrado);

 private:
  // Texts of one título alone (the payer's) come once each: past this many
  // the memory starts again, so that it does not grow with the pages.
  static constexpr qsizetype kMaximo = 2048;
  QHash<TChave, TLembrado> fLembrados;
};
size_t qHash(const TMemoriaDiagramacao::TChave& chave, size_t semente = 0);

// The object's font at a size, hinting off so that widths scale with it.
QFont FonteDoTexto(const TObjetoRelatorio& estilo, double tamanho);

// Millimetres per point between two lines of the object's font, and the
// height of one line (ascent and descent) per point. A box of n lines of
// size s needs (n − 1) × entrelinha × s + altura × s.
struct TMedidasLinha {
  double entrelinha = 0, altura = 0;
};
TMedidasLinha MedidasDaLinha(const TObjetoRelatorio& estilo);
