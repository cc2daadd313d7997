#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "bancoclass.h"
#include "boleto_impressao.h"
#include "cedente.h"
#include "datas.h"
#include "enumeracoes.h"
#include "lista_boletos.h"
#include "retorno.h"

// The engine of one operation: the bank chosen, the beneficiary, the títulos
// at hand and the settings of the files. It holds values only; the bank's
// rules are a constant object it looks up by the collection kind.
class TBoleto {
 public:
  TBoleto() = default;
  ~TBoleto();
  TBoleto(const TBoleto&) = delete;
  TBoleto& operator=(const TBoleto&) = delete;

  TTipoCobranca TipoCobranca = cobNenhum;
  // The rules of the chosen bank (the base rules while none is chosen).
  const TBancoClass& Banco() const;

  TCedente Cedente;
  TListadeBoletos ListadeBoletos;
  // Where to pay, when the user gives it; otherwise each título gets its
  // bank's own line.
  std::string LocalPagamento;

  std::string DirArqRemessa;
  std::string DirArqRetorno;
  TLayoutRemessa LayoutRemessa = c400;
  bool ImprimirMensagemPadrao = true;
  std::string NomeArqRemessa;
  std::string NomeArqRetorno;
  // The remittance file's date, when the caller fixes one.
  TDateTime DataArquivo;
  bool LeCedenteRetorno = false;
  bool LerNossoNumeroCompleto = false;
  // The clock of file dates, names and times; tests fix it.
  std::function<TDateTime()> Agora = [] { return Now(); };

  // Not owned: the print back end attached by the program, if any. Linking
  // is two-way, so that whichever goes first unlinks the other.
  TBoletoImpressaoClass* BoletoImpressao() const { return fBoletoImpressao; }
  void SetBoletoImpressao(TBoletoImpressaoClass* impressao);

  // A new título at the end of the list, with the defaults of a boleto of
  // this bank and beneficiary; the reference stays good until the next.
  TTitulo& CriarTituloNaLista();

  // The beneficiary's data the bank requires, then every título's payer.
  void ChecarDadosObrigatorios() const;
  // Appends the standard instruction lines of the título; never clears.
  void AdicionarMensagensPadroes(const TTitulo& titulo, std::vector<std::string>& linhas) const;

  void Imprimir();
  std::string GerarPDF();
  void GerarHTML();

  // Writes the remittance file of the listed títulos into DirArqRemessa
  // (NomeArqRemessa, or the day's next free name); returns its path.
  // Nothing is written when anything is refused.
  std::string GerarRemessa(int NumeroRemessa);
  // The same file's bytes into `saida`; returns the path it would have.
  std::string GerarRemessaStream(int NumeroRemessa, std::ostream& saida);
  // Reads a return file (from `entrada`, or from NomeArqRetorno) with the
  // chosen bank and the beneficiary; nothing of the engine changes.
  TRetornoLido LerRetorno(std::istream* entrada = nullptr) const;

 private:
  friend class TBoletoImpressaoClass;
  TBoletoImpressaoClass* fBoletoImpressao = nullptr;
  void ExigirImpressao() const;
  std::string CaminhoRemessa() const;
};
