#pragma once
#include <QTabBar>

// Tabs painted flat: black caption on the pale blue of inactive window
// captions, 5 pixels right and 3 below the tab's corner, active or not.
class TBarraAbas : public QTabBar {
  Q_OBJECT
 public:
  using QTabBar::QTabBar;

 protected:
  void paintEvent(QPaintEvent*) override;
  QSize tabSizeHint(int indice) const override;
};

#include <QTabWidget>

// The page control whose tabs are painted by TBarraAbas.
class TPaginas : public QTabWidget {
  Q_OBJECT
 public:
  explicit TPaginas(QWidget* pai = nullptr) : QTabWidget(pai) {
    auto* barra = new TBarraAbas(this);
    barra->setExpanding(false);
    barra->setUsesScrollButtons(false);
    setTabBar(barra);
  }
};
