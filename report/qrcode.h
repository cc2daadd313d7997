#pragma once
#include <QByteArray>
#include <QRectF>
#include <vector>

// A QR code as its grid of modules, the quiet zone of four modules on every
// side included: a reader needs that white margin, so it is part of the
// symbol and no neighbour can take it.
struct TQrCode {
  int lado = 0;               // modules per side
  std::vector<bool> escuros;  // row after row
  bool Escuro(int x, int y) const { return escuros[static_cast<size_t>(y * lado + x)]; }
};

inline constexpr int kMargemQrCode = 4;
inline constexpr int kVersaoMinimaQrCode = 6;

// The smallest symbol of version 6 or above that holds `texto`, error
// correction level M (the
// level a PIX code is printed with: a smudged or folded slip still reads).
// Raises std::runtime_error when no symbol holds it.
TQrCode CodificarQrCode(const QByteArray& texto);

// The dark modules laid in the largest square centred in `caixa`, each row's
// runs of dark modules as one rectangle: fewer, wider shapes, and no seam
// between two neighbours of a row.
std::vector<QRectF> ModulosQrCode(const TQrCode& codigo, const QRectF& caixa);
