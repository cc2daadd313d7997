#include "qrcode.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

TQrCode CodificarQrCode(const QByteArray& texto) {
  // Byte mode where letters need it, the denser modes where the text allows.
  // A short code would give a small symbol with coarse modules in the
  // templates' square: version 6 at the least keeps the symbol itself, its
  // quiet zone aside, at 25 mm or more in a 30 mm square (41 of 49 modules).
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
      QRcode_encodeString(texto.constData(), kVersaoMinimaQrCode, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
  if (!qr) throw std::runtime_error("O código PIX não cabe em um QR code");
  TQrCode r;
  r.lado = qr->width + 2 * kMargemQrCode;
  r.escuros.assign(static_cast<size_t>(r.lado) * static_cast<size_t>(r.lado), false);
  for (int y = 0; y < qr->width; ++y)
    for (int x = 0; x < qr->width; ++x)
      if (qr->data[y * qr->width + x] & 1)
        r.escuros[static_cast<size_t>((y + kMargemQrCode) * r.lado + x + kMargemQrCode)] = true;
  return r;
}

std::vector<QRectF> ModulosQrCode(const TQrCode& q, const QRectF& caixa) {
  std::vector<QRectF> r;
  if (q.lado <= 0) return r;
  const double lado = std::min(caixa.width(), caixa.height());
  const double m = lado / q.lado;
  const QPointF origem = caixa.center() - QPointF(lado / 2, lado / 2);
  for (int y = 0; y < q.lado; ++y) {
    for (int x = 0; x < q.lado;) {
      if (!q.Escuro(x, y)) {
        ++x;
        continue;
      }
      const int inicio = x;
      while (x < q.lado && q.Escuro(x, y)) ++x;
      r.emplace_back(origem.x() + inicio * m, origem.y() + y * m, (x - inicio) * m, m);
    }
  }
  return r;
}
