#pragma once
#include <QString>
#include <QStringList>

#include "renderizador.h"

class QPrinter;

struct TMetadadosPdf {
  QString titulo, assunto, palavrasChave, autor, criador, produtor;
  // When set, the file opens only with it and allows nothing but printing.
  QString senha;
};

// PDF encryption (AES-256, revision 6) reads at most 127 bytes of a
// password in UTF-8: a longer one would give a file that no password opens.
inline constexpr int kMaxBytesSenhaPdf = 127;
// Refuses (EBoleto) a password that the encryption cannot take whole.
void ChecarSenhaPdf(const QString& senha);

// Each output is written under a temporary name and renamed at the end,
// never over something that is not a regular file; a failure raises
// std::runtime_error and leaves nothing behind.
void ExportarPdf(const TRenderizador& r, const QString& arquivo, const TMetadadosPdf& meta);
// One file per page, in colour: the name itself for one page, otherwise
// the name with "_1", "_2"... before its extension. Returns the files
// written.
QStringList ExportarJpeg(const TRenderizador& r, const QString& arquivo, int dpi = 160);
void ExportarHtml(const TRenderizador& r, const QString& arquivo, const QString& titulo);
// The pages on a printer already set up (name, copies, dialog answered).
void ImprimirPaginas(const TRenderizador& r, QPrinter& impressora);
// One page as a picture, for the preview.
QImage DesenharPagina(const TRenderizador& r, int pagina, double dpi);
