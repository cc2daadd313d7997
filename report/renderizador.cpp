#include "renderizador.h"

#include "codigo_barras_itf.h"
#include "expressao.h"

TRenderizador::TRenderizador(const TModeloRelatorio& modelo, const TTabelasRelatorio& tabelas, TFornecedorFigura figura)
    : fModelo(modelo), fTabelas(tabelas), fFigura(std::move(figura)) {
  const TTabelaRelatorio* t = fTabelas.Tabela(fModelo.banda.tabela);
  fLinhas = t != nullptr ? static_cast<int>(t->linhas.size()) : 0;
}

int TRenderizador::Paginas() const {
  const int por = fModelo.banda.porPagina;
  return (fLinhas + por - 1) / por;
}

void TRenderizador::Desenhar(int pagina, TSaidaDesenho& saida) const {
  saida.IniciarPagina(fModelo.largura, fModelo.altura);
  const TBandaRelatorio& b = fModelo.banda;
  const int primeira = pagina * b.porPagina;
  for (const auto& o : fModelo.pagina) DesenharObjeto(o, 0, 0, primeira, saida);
  for (int k = 0; k < b.porPagina && primeira + k < fLinhas; ++k) {
    const double dy = b.y + k * (b.altura + b.espacamento);
    for (const auto& o : b.objetos) DesenharObjeto(o, 0, dy, primeira + k, saida);
  }
  saida.FinalizarPagina();
}

void TRenderizador::DesenharObjeto(const TObjetoRelatorio& o, double dx, double dy, int linha,
                                   TSaidaDesenho& saida) const {
  const QRectF caixa(o.x + dx, o.y + dy, o.l, o.a);
  switch (o.tipo) {
    case TTipoObjeto::Texto:
      saida.Texto(caixa, ExpandirConteudo(o.conteudo, fTabelas, fModelo.banda.tabela, linha), o);
      break;
    case TTipoObjeto::Linha:
      saida.Linha({o.x + dx, o.y + dy}, {o.x2 + dx, o.y2 + dy}, o.espessura, o.cor, o.tracejada);
      break;
    case TTipoObjeto::Caixa:
      saida.Retangulo(caixa, o.espessura, o.cor, o.preenchimento);
      break;
    case TTipoObjeto::Figura: {
      const QImage img = fFigura ? fFigura(o, ExpandirConteudo(o.conteudo, fTabelas, fModelo.banda.tabela, linha))
                                 : QImage();
      if (!img.isNull()) saida.Imagem(caixa, img, o.manterProporcao);
      break;
    }
    case TTipoObjeto::Barras: {
      const QString digitos = ExpandirConteudo(o.conteudo, fTabelas, fModelo.banda.tabela, linha);
      if (digitos.isEmpty()) break;
      const std::vector<double> elementos = ElementosITF(digitos, o.razao);
      double modulos = 0;
      for (double e : elementos) modulos += e;
      // A given width stretches the code; otherwise the narrow element sets it.
      const double modulo = o.l > 0 ? o.l / modulos : o.modulo;
      double x = caixa.left();
      for (size_t i = 0; i < elementos.size(); ++i) {
        const double w = elementos[i] * modulo;
        if (i % 2 == 0) saida.Barra(QRectF(x, caixa.top(), w, o.a));
        x += w;
      }
      break;
    }
  }
}
