/*
 * Checks and stores the PIX code a returned título carries. ProblemaPix refuses an over-long or
 * malformed EMV code, and SituacaoPix turns that into none, valid or invalid. GuardarPix writes a
 * code with its location, txId, time and file name through one prepared statement.
 */
#include "pix_retorno.h"

#include <QSqlError>
#include <QSqlQuery>
#include <iterator>

#include "conexao.h"
#include "consultas.h"
#include "erro_erp.h"
#include "pix.h"
#include "valores_erp.h"

namespace {

// The columns of FIN_BOLETOPIX. A longer code would be cut, and a cut code
// pays no one: it is refused instead. The location and txId only inform.
const int kTamanhoEmv = 1024;
const int kTamanhoUrl = 512;
const int kTamanhoTxId = 100;
const int kTamanhoArquivo = 255;

QVariant TextoOuNulo(const std::string& texto, int tamanho) {
  // An empty text is bound as a typed null QString, so the column gets NULL; a longer text is cut
  // to the column's size.
  if (texto.empty()) return QVariant(QMetaType::fromType<QString>());
  return Q(texto).left(tamanho);
}

}  // namespace

QString ProblemaPix(const TTitulo& t) {
  const std::string& emv = t.QrCode->emv;
  if (emv.empty()) return {};
  // Checked before the format, so a code the column would cut is refused with its limit.
  if (emv.size() > static_cast<size_t>(kTamanhoEmv))
    return QStringLiteral("código PIX com mais de %1 caracteres").arg(kTamanhoEmv);
  return Q(ProblemaEmv(emv));
}

TSituacaoPix SituacaoPix(const TTitulo& t) {
  if (t.QrCode->emv.empty()) return TSituacaoPix::Nenhum;
  return ProblemaPix(t).isEmpty() ? TSituacaoPix::Valido : TSituacaoPix::Invalido;
}

void GuardarPix(TDm& dm, const QVariant& idTitulo, const QString& nossoNumero, const TTitulo& t, TDateTime quando,
                const QString& arquivo) {
  const TQrCodePix& pix = *t.QrCode;
  QSqlQuery q(dm.MyDB());
  const QString contexto = QStringLiteral("Guardando o código PIX do nosso número %1").arg(nossoNumero);
  if (!q.prepare(QString::fromLatin1(SQL_BoletoPix_Guardar))) LancarErroBanco(contexto, q.lastError());
  // Bound by position, so this order must follow the placeholders of SQL_BoletoPix_Guardar. The
  // EMV code goes in uncut, relying on ProblemaPix's length check.
  const QVariant valores[] = {idTitulo,
                              nossoNumero,
                              Q(pix.emv),
                              TextoOuNulo(pix.url, kTamanhoUrl),
                              TextoOuNulo(pix.txId, kTamanhoTxId),
                              DataHoraParaErp(quando),
                              arquivo.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(arquivo.left(kTamanhoArquivo))};
  for (int i = 0; i < static_cast<int>(std::size(valores)); ++i) q.bindValue(i, valores[i]);
  if (!q.exec()) LancarErroBanco(contexto, q.lastError());
}
