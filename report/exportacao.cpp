#include "exportacao.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>

#include "arquivo_saida.h"
#include "erro.h"
#include "saida_html.h"
#include "saida_painter.h"

namespace {

[[noreturn]] void Falha(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

std::string_view Bytes(const QByteArray& b) { return {b.constData(), static_cast<size_t>(b.size())}; }

void Gravar(const QString& arquivo, const QByteArray& bytes) { GravarArquivo(arquivo.toStdString(), Bytes(bytes)); }

// The PDF's vectors are placed on a fine grid: bars of a quarter millimetre
// keep their width exactly.
constexpr int kResolucaoPdf = 1200;

QByteArray PdfDoQt(const TRenderizador& r, const QString& titulo, const QString& criador) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter w(&buffer);
    w.setPageSize(QPageSize(QSizeF(r.Largura(), r.Altura()), QPageSize::Millimeter));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    w.setResolution(kResolucaoPdf);
    w.setTitle(titulo);
    w.setCreator(criador);
    QPainter p(&w);
    TSaidaPainter saida(p, kResolucaoPdf, [&w] { w.newPage(); });
    for (int i = 0; i < r.Paginas(); ++i) r.Desenhar(i, saida);
  }
  return bytes;
}

std::string U8(const QString& s) { return s.toStdString(); }

}  // namespace

// qpdf writes the key from the whole password, while readers (qpdf itself
// among them) take its first 127 bytes: a longer one opened nothing. It
// also cost dearly: the key derivation encrypts and hashes 64 copies of the
// password in each of its 64 rounds or more. qpdf takes a C string, so a
// null would silently cut the password short.
void ChecarSenhaPdf(const QString& senha) {
  const QByteArray utf8 = senha.toUtf8();
  if (utf8.size() > kMaxBytesSenhaPdf)
    throw EBoleto("PdfSenha longa demais: " + std::to_string(utf8.size()) +
                  " bytes em UTF-8; a criptografia do PDF (AES-256) aceita no máximo " +
                  std::to_string(kMaxBytesSenhaPdf) + ".");
  if (utf8.contains('\0')) throw EBoleto("PdfSenha não pode conter o caractere nulo.");
}

void ExportarPdf(const TRenderizador& r, const QString& arquivo, const TMetadadosPdf& meta) {
  ChecarSenhaPdf(meta.senha);
  const QByteArray bruto = PdfDoQt(r, meta.titulo, meta.criador);
  try {
    // The document information and the encryption are written by qpdf: the
    // painter's PDF writer knows neither.
    QPDF pdf;
    pdf.processMemoryFile("boleto.pdf", bruto.constData(), static_cast<size_t>(bruto.size()));
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
      info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
      trailer.replaceKey("/Info", info);
    }
    const std::pair<const char*, const QString*> campos[] = {{"/Title", &meta.titulo},     {"/Subject", &meta.assunto},
                                                             {"/Keywords", &meta.palavrasChave}, {"/Author", &meta.autor},
                                                             {"/Creator", &meta.criador},  {"/Producer", &meta.produtor}};
    for (const auto& [chave, valor] : campos) info.replaceKey(chave, QPDFObjectHandle::newUnicodeString(U8(*valor)));
    QPDFWriter w(pdf);
    w.setOutputMemory();
    // The painter already compressed the page streams: keep them as they are.
    w.setDecodeLevel(qpdf_dl_none);
    w.setCompressStreams(false);
    if (!meta.senha.isEmpty()) {
      const std::string senha = U8(meta.senha);
      w.setR6EncryptionParameters(senha.c_str(), senha.c_str(), false, false, false, false, false, false,
                                  qpdf_r3p_full, true);
    }
    w.write();
    std::shared_ptr<Buffer> saida = w.getBufferSharedPointer();
    GravarArquivo(arquivo.toStdString(),
                  std::string_view(reinterpret_cast<const char*>(saida->getBuffer()), saida->getSize()));
  } catch (const std::runtime_error&) {
    throw;
  } catch (const std::exception& e) {
    Falha(QStringLiteral("Não foi possível gerar o PDF %1: %2").arg(arquivo, QString::fromStdString(e.what())));
  }
}

QImage DesenharPagina(const TRenderizador& r, int pagina, double dpi) {
  const QSize tamanho(qRound(r.Largura() / 25.4 * dpi), qRound(r.Altura() / 25.4 * dpi));
  QImage img(tamanho, QImage::Format_RGB32);
  img.setDotsPerMeterX(qRound(dpi / 0.0254));
  img.setDotsPerMeterY(qRound(dpi / 0.0254));
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  TSaidaPainter saida(p, dpi);
  r.Desenhar(pagina, saida);
  return img;
}

QStringList ExportarJpeg(const TRenderizador& r, const QString& arquivo, int dpi) {
  QStringList arquivos;
  // Every page is written before any takes its name: a failure leaves none.
  std::vector<TArquivoSaida> paginas;
  const QFileInfo info(arquivo);
  for (int i = 0; i < r.Paginas(); ++i) {
    const QString nome = r.Paginas() == 1 ? arquivo
                                          : info.dir().filePath(QStringLiteral("%1_%2.%3").arg(info.completeBaseName()).arg(i + 1).arg(
                                                info.suffix().isEmpty() ? QStringLiteral("jpg") : info.suffix()));
    const QImage img = DesenharPagina(r, i, dpi);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, "JPG", 90)) Falha(QStringLiteral("Não foi possível gerar o JPEG %1").arg(nome));
    paginas.emplace_back(nome.toStdString());
    paginas.back().Gravar(Bytes(bytes));
    paginas.back().Concluir();
    arquivos << nome;
  }
  for (auto& p : paginas) p.Confirmar();
  return arquivos;
}

void ExportarHtml(const TRenderizador& r, const QString& arquivo, const QString& titulo) {
  TSaidaHtml html;
  for (int i = 0; i < r.Paginas(); ++i) r.Desenhar(i, html);
  Gravar(arquivo, html.Documento(titulo).toUtf8());
}

void ImprimirPaginas(const TRenderizador& r, QPrinter& impressora) {
  impressora.setPageSize(QPageSize(QSizeF(r.Largura(), r.Altura()), QPageSize::Millimeter));
  impressora.setFullPage(true);
  QPainter p;
  if (!p.begin(&impressora)) Falha(QStringLiteral("Não foi possível iniciar a impressão em %1").arg(impressora.printerName()));
  TSaidaPainter saida(p, impressora.resolution(), [&impressora] { impressora.newPage(); });
  for (int i = 0; i < r.Paginas(); ++i) r.Desenhar(i, saida);
  p.end();
}
