#pragma once
#include <QString>
#include <optional>

class QWidget;

// The operator's message boxes. Workflows speak through this so that tests
// can answer them.
class TDialogos {
 public:
  virtual ~TDialogos() = default;
  // Information box with OK.
  virtual void Informar(const QString& texto) = 0;
  // Question box: title, question icon, Yes and No; true for Yes.
  virtual bool Perguntar(const QString& titulo, const QString& texto) = 0;
  // The application's error dialog.
  virtual void Erro(const QString& texto) = 0;
  // The system's open-file dialog (no filter, no initial folder); empty when
  // cancelled.
  virtual QString EscolherArquivo() = 0;
  // The system's folder dialog, from `inicial`; empty when cancelled.
  virtual QString EscolherPasta(const QString& titulo, const QString& inicial) = 0;
  // An input box starting with `inicial`; none when cancelled.
  virtual std::optional<QString> PerguntarTexto(const QString& titulo, const QString& rotulo, const QString& inicial) = 0;
};

class TDialogosQt : public TDialogos {
 public:
  explicit TDialogosQt(QWidget* pai = nullptr) : fPai(pai) {}
  void SetPai(QWidget* pai) { fPai = pai; }
  void Informar(const QString& texto) override;
  bool Perguntar(const QString& titulo, const QString& texto) override;
  void Erro(const QString& texto) override;
  QString EscolherArquivo() override;
  QString EscolherPasta(const QString& titulo, const QString& inicial) override;
  std::optional<QString> PerguntarTexto(const QString& titulo, const QString& rotulo, const QString& inicial) override;

 private:
  QWidget* fPai;
};
