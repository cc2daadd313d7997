#pragma once
#include <cstdint>
#include <string>

#include "enumeracoes.h"

class TBoleto;

#define L_LAYOUT_BOLETO(X)                                                                       \
  X(lPadrao) X(lCarne) X(lFatura) X(lPadraoEntrega) X(lReciboTopo) X(lPadraoEntrega2)            \
  X(lFaturaDetal) X(lTermica80mm) X(lPadraoPIX) X(lPrestaServicos) X(lCarneA5)
BOLETO_ENUM(TBolLayOut, uint8_t, L_LAYOUT_BOLETO)

#define L_FILTRO_IMPRESSAO(X) X(fiNenhum) X(fiPDF) X(fiHTML) X(fiJPG)
BOLETO_ENUM(TBoletoImpressaoFiltro, uint8_t, L_FILTRO_IMPRESSAO)

// The engine's print back end: its settings, the naming of output files,
// the bank logo and the PDF/HTML/JPEG outputs, all in terms of one
// `Imprimir` that a report layer supplies.
class TBoletoImpressaoClass {
 public:
  // `pastaExecutavel`: where unqualified output names and the logo folder go.
  explicit TBoletoImpressaoClass(std::string pastaExecutavel);
  virtual ~TBoletoImpressaoClass();
  TBoletoImpressaoClass(const TBoletoImpressaoClass&) = delete;
  TBoletoImpressaoClass& operator=(const TBoletoImpressaoClass&) = delete;

  // Linking an engine also links the engine back, and unlinks the one
  // served before.
  TBoleto* Boleto() const { return fBoleto; }
  void SetBoleto(TBoleto* boleto);

  TBolLayOut LayOut = lPadrao;
  bool MostrarPreview = true;
  bool MostrarSetup = true;
  bool MostrarProgresso = true;
  int NumCopias() const { return fNumCopias; }
  void SetNumCopias(int n) { fNumCopias = n < 0 ? 0 : n; }
  TBoletoImpressaoFiltro Filtro = fiNenhum;
  // Reading gives the resolved path: the folder of the value (the program's
  // folder when it has none) and its file name ("boleto" when it has none).
  const std::string& NomeArquivo() const { return fNomeResolvido; }
  void SetNomeArquivo(const std::string& v);
  std::string PrinterName;
  std::string SoftwareHouse;
  const std::string& DirLogo() const { return fDirLogo; }
  void SetDirLogo(const std::string& v);
  std::string PdfSenha;
  std::string TituloPreview;
  bool AlterarEscalaPadrao = false;
  int NovaEscala = 96;
  int IndiceImprimirIndividual = -1;
  bool CalcularNomeArquivoPDFIndividual = true;
  double MargemInferior = 0, MargemSuperior = 0, MargemEsquerda = 0, MargemDireita = 0;
  const std::string& PastaExecutavel() const { return fPastaExecutavel; }

  // The logo file of a bank: its three-digit number with ".png" when that
  // file exists, else with ".bmp" (which the picture loads only if it exists).
  std::string ArquivoLogoBanco(int numeroBanco) const;
  // The logo of the engine's current bank.
  std::string ArquivoLogo() const;

  virtual void Imprimir() = 0;
  // Each returns the file name it wrote.
  virtual std::string GerarPDF();
  virtual std::string GerarPDF(int indice);
  virtual void GerarHTML();
  virtual void GerarJPG();

 protected:
  // What every output needs: an engine and a título to output.
  void ChecarImpressao() const;
  // Called by the engine when it goes away.
  friend class TBoleto;
  void DesligarBoleto() { fBoleto = nullptr; }

 private:
  std::string GerarArquivo(TBoletoImpressaoFiltro filtro, const std::string& extensao, bool individual);

  TBoleto* fBoleto = nullptr;
  int fNumCopias = 1;
  std::string fPastaExecutavel;
  std::string fNomeArquivo, fNomeResolvido;
  std::string fDirLogo;
};
