#pragma once
#include <QColor>
#include <QString>
#include <vector>

// A report template as read from its text file: a page, the objects drawn
// once per page, and one band repeated for every row of a table. All sizes
// are in millimetres.
enum class TTipoObjeto { Texto, Linha, Caixa, Figura, Barras };

enum class TAlinhamento { Esquerda, Centro, Direita };
enum class TAlinhamentoVertical { Topo, Meio, Base };

struct TObjetoRelatorio {
  TTipoObjeto tipo = TTipoObjeto::Texto;
  int linhaModelo = 0;  // where it was declared, for messages
  QString nome;         // pictures are filled by name (Logo_1, ImgEmvQrcode); texts are named in messages
  QString se;           // "Tabela.Campo": drawn only when that field has a value
  QString sem;          // "Tabela.Campo": drawn only when that field has none
  double x = 0, y = 0, l = 0, a = 0;  // box: left, top, width, height
  double x2 = 0, y2 = 0;              // end of a line
  QString conteudo;                   // text with [Tabela.Campo:formato] references
  QString fonte = QStringLiteral("Liberation Sans");
  double tamanho = 8;  // points
  bool negrito = false, italico = false, quebra = false;
  // Fitting: the text wraps and its letters shrink, down to `minimo`
  // points, until it fits its box; a text that cannot fit stops the output.
  bool ajustar = false;
  double minimo = 6;
  TAlinhamento alinhamento = TAlinhamento::Esquerda;
  TAlinhamentoVertical vertical = TAlinhamentoVertical::Topo;
  double espessura = 0.2;
  bool tracejada = false;
  QColor cor = Qt::black;
  QColor preenchimento;  // invalid: none
  bool manterProporcao = true;
  double modulo = 0.254;  // barcode: narrow element
  double razao = 3.0;     // barcode: wide to narrow
};

struct TBandaRelatorio {
  QString tabela = QStringLiteral("Titulo");
  double y = 0;  // top of the first band on the page
  double altura = 0;
  int porPagina = 1;
  double espacamento = 0;
  std::vector<TObjetoRelatorio> objetos;
};

struct TModeloRelatorio {
  QString nome;
  double largura = 210, altura = 297;
  std::vector<TObjetoRelatorio> pagina;
  TBandaRelatorio banda;
};

// The picture object that shows the título's PIX code (its field "EMV") as a
// QR code.
inline constexpr char16_t kObjetoQrCodePix[] = u"ImgEmvQrcode";

// Reads a template; raises std::runtime_error naming the line of a fault.
TModeloRelatorio LerModeloRelatorio(const QString& texto);
