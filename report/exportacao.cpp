#include "exportacao.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>
#include <qpdf/QPDF.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFWriter.hh>
#include <optional>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>

#include "arquivo_saida.h"
#include "erro.h"
#include "saida_html.h"
#include "saida_painter.h"

namespace {

[[noreturn]] void Falha(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

std::string_view Bytes(const QByteArray& b) { return {b.constData(), static_cast<size_t>(b.size())}; }

// Pages are laid out as they are drawn. An output that cannot begin lays
// them all out first, so that a text that does not fit is still the error
// reported before a refused password or a folder that cannot be written.
TArquivoSaida AbrirSaida(const TRenderizador& r, const QString& arquivo) {
  try {
    return TArquivoSaida(arquivo.toStdString());
  } catch (...) {
    r.Conferir();
    throw;
  }
}

// The PDF's vectors are placed on a fine grid: bars of a quarter millimetre
// keep their width exactly.
constexpr int kResolucaoPdf = 1200;

// Qt's PDF writer writes through this straight into the output file, page
// by page as they are finished; what passes is kept only at both ends: the
// head holds Qt's document information, the tail its trailer.
class TDispositivoPdf : public QIODevice {
 public:
  explicit TDispositivoPdf(TArquivoSaida& arquivo) : fArquivo(arquivo) { open(QIODevice::WriteOnly); }
  bool isSequential() const override { return true; }
  qint64 Escritos() const { return fEscritos; }
  const QByteArray& Inicio() const { return fInicio; }
  const QByteArray& Fim() const { return fFim; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* dados, qint64 n) override {
    fArquivo.Gravar(std::string_view(dados, static_cast<size_t>(n)));
    fEscritos += n;
    if (fInicio.size() < kInicio) fInicio.append(dados, qMin(n, kInicio - fInicio.size()));
    fFim.append(dados, n);
    if (fFim.size() > 2 * kFim) fFim.remove(0, fFim.size() - kFim);
    return n;
  }

 private:
  static constexpr qint64 kInicio = 4096, kFim = 1024;
  TArquivoSaida& fArquivo;
  qint64 fEscritos = 0;
  QByteArray fInicio, fFim;
};

// Qt compresses each page through two buffers of 16 MB, taken and freed
// page after page. glibc maps blocks that large apart and gives them back
// at once, and the page's bytes are faulted in afresh every time: a
// quarter of the PDF's time went there. They come from the heap instead,
// and freed memory is kept for reuse up to a bound that does not grow with
// the pages.
void ManterMemoriaLiberada() {
#ifdef __GLIBC__
  static const bool feito = [] {
    constexpr int kBloco = 32 * 1024 * 1024;  // the most glibc takes
    return mallopt(M_MMAP_THRESHOLD, kBloco) == 1 && mallopt(M_TRIM_THRESHOLD, 2 * kBloco) == 1;
  }();
  (void)feito;
#endif
}

void DesenharPdf(const TRenderizador& r, QIODevice& destino, const QString& titulo, const QString& criador) {
  ManterMemoriaLiberada();
  QPdfWriter w(&destino);
  w.setPageSize(QPageSize(QSizeF(r.Largura(), r.Altura()), QPageSize::Millimeter));
  w.setPageMargins(QMarginsF(0, 0, 0, 0));
  w.setResolution(kResolucaoPdf);
  w.setTitle(titulo);
  w.setCreator(criador);
  QPainter p(&w);
  TSaidaPainter saida(p, kResolucaoPdf, [&w] { w.newPage(); });
  for (int i = 0; i < r.Paginas(); ++i) r.Desenhar(i, saida);
}

// A text of the document information, as UTF-16 with its byte order mark.
QByteArray TextoPdf(const QString& s) {
  QByteArray r = "<FEFF";
  for (const QChar c : s) r += QByteArray::number(c.unicode() | 0x10000, 16).mid(1).toUpper();
  return r + '>';
}

// The number after `chave` in `texto` ("/Size 12", "startxref\n345"), or -1.
qint64 NumeroApos(const QByteArray& texto, const QByteArray& chave, qsizetype de = 0) {
  const qsizetype i = texto.indexOf(chave, de);
  if (i < 0) return -1;
  qsizetype j = i + chave.size();
  while (j < texto.size() && (texto[j] == ' ' || texto[j] == '\n' || texto[j] == '\r')) ++j;
  qsizetype k = j;
  while (k < texto.size() && texto[k] >= '0' && texto[k] <= '9') ++k;
  bool ok = false;
  const qint64 n = texto.mid(j, k - j).toLongLong(&ok);
  return ok ? n : -1;
}

// The document information Qt cannot write (subject, keywords, author, a
// producer of ours) goes in an update appended to its file: a new
// information dictionary and a trailer that names it, leading to Qt's own
// cross-reference table, which stays as Qt wrote it.
QByteArray AtualizacaoDasInformacoes(const TDispositivoPdf& pdf, const TMetadadosPdf& meta) {
  const QByteArray& fim = pdf.Fim();
  const qsizetype trailer = fim.lastIndexOf("trailer");
  const qint64 tamanho = NumeroApos(fim, "/Size", trailer), raiz = NumeroApos(fim, "/Root", trailer),
               xref = NumeroApos(fim, "startxref", trailer);
  if (trailer < 0 || tamanho <= 0 || raiz <= 0 || xref <= 0)
    throw std::runtime_error("o gerador de PDF não terminou o arquivo");
  // Qt's creation date, kept as Qt wrote it.
  QByteArray criacao;
  const qsizetype data = pdf.Inicio().indexOf("/CreationDate (");
  if (data >= 0) {
    const qsizetype fecha = pdf.Inicio().indexOf(')', data);
    if (fecha > data) criacao = pdf.Inicio().mid(data, fecha - data + 1);
  }
  const qint64 info = tamanho;
  QByteArray r;
  r += QByteArray::number(info) + " 0 obj\n<<\n";
  const std::pair<const char*, const QString*> campos[] = {{"/Title", &meta.titulo},     {"/Subject", &meta.assunto},
                                                           {"/Keywords", &meta.palavrasChave}, {"/Author", &meta.autor},
                                                           {"/Creator", &meta.criador},  {"/Producer", &meta.produtor}};
  for (const auto& [chave, valor] : campos) r += QByteArray(chave) + ' ' + TextoPdf(*valor) + '\n';
  if (!criacao.isEmpty()) r += criacao + '\n';
  r += ">>\nendobj\n";
  const qint64 posicaoXref = pdf.Escritos() + r.size();
  r += "xref\n" + QByteArray::number(info) + " 1\n";
  r += QByteArray::number(pdf.Escritos()).rightJustified(10, '0') + " 00000 n \n";
  r += "trailer\n<<\n/Size " + QByteArray::number(info + 1) + "\n/Root " + QByteArray::number(raiz) + " 0 R\n/Info " +
       QByteArray::number(info) + " 0 R\n/Prev " + QByteArray::number(xref) + "\n>>\nstartxref\n" +
       QByteArray::number(posicaoXref) + "\n%%EOF\n";
  return r;
}

// A Pipeline of qpdf that hands its bytes to the output file.
class TPipelineArquivo : public Pipeline {
 public:
  explicit TPipelineArquivo(TArquivoSaida& arquivo) : Pipeline("arquivo", nullptr), fArquivo(arquivo) {}
  void write(unsigned char const* dados, size_t n) override {
    fArquivo.Gravar(std::string_view(reinterpret_cast<const char*>(dados), n));
  }
  void finish() override {}

 private:
  TArquivoSaida& fArquivo;
};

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
  try {
    ChecarSenhaPdf(meta.senha);
  } catch (...) {
    r.Conferir();
    throw;
  }
  std::optional<TArquivoSaida> saida(AbrirSaida(r, arquivo));
  if (meta.senha.isEmpty()) {
    TDispositivoPdf pdf(*saida);
    DesenharPdf(r, pdf, meta.titulo, meta.criador);
    try {
      saida->Gravar(Bytes(AtualizacaoDasInformacoes(pdf, meta)));
    } catch (const std::exception& e) {
      Falha(QStringLiteral("Não foi possível gerar o PDF %1: %2").arg(arquivo, QString::fromStdString(e.what())));
    }
    saida->Confirmar();
    return;
  }
  // The encryption is qpdf's: it reads the painter's PDF from a file of its
  // own beside the target (hidden, removed at the end) and writes the
  // output as it goes.
  const QFileInfo alvo(arquivo);
  QTemporaryFile bruto(alvo.dir().filePath(QStringLiteral(".%1.XXXXXX.qt").arg(alvo.fileName())));
  if (!bruto.open()) Falha(QStringLiteral("Não foi possível gerar o PDF %1: %2").arg(arquivo, bruto.errorString()));
  DesenharPdf(r, bruto, meta.titulo, meta.criador);
  if (!bruto.flush()) Falha(QStringLiteral("Não foi possível gerar o PDF %1: %2").arg(arquivo, bruto.errorString()));
  try {
    // The document information and the encryption are written by qpdf: the
    // painter's PDF writer knows neither.
    QPDF pdf;
    pdf.processFile(QFile::encodeName(bruto.fileName()).constData());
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
    TPipelineArquivo destino(*saida);
    QPDFWriter w(pdf);
    w.setOutputPipeline(&destino);
    // The painter already compressed the page streams: keep them as they are.
    w.setDecodeLevel(qpdf_dl_none);
    w.setCompressStreams(false);
    const std::string senha = U8(meta.senha);
    w.setR6EncryptionParameters(senha.c_str(), senha.c_str(), false, false, false, false, false, false,
                                qpdf_r3p_full, true);
    w.write();
  } catch (const std::runtime_error&) {
    throw;
  } catch (const std::exception& e) {
    Falha(QStringLiteral("Não foi possível gerar o PDF %1: %2").arg(arquivo, QString::fromStdString(e.what())));
  }
  saida->Confirmar();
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
    paginas.push_back(AbrirSaida(r, nome));
    paginas.back().Gravar(Bytes(bytes));
    paginas.back().Concluir();
    arquivos << nome;
  }
  for (auto& p : paginas) p.Confirmar();
  return arquivos;
}

void ExportarHtml(const TRenderizador& r, const QString& arquivo, const QString& titulo) {
  TArquivoSaida saida = AbrirSaida(r, arquivo);
  TSaidaHtml html(titulo, [&saida](const QByteArray& parte) { saida.Gravar(Bytes(parte)); });
  for (int i = 0; i < r.Paginas(); ++i) r.Desenhar(i, html);
  html.Concluir();
  saida.Confirmar();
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
