#pragma once
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "banco.h"
#include "boleto_impressao.h"
#include "cedente.h"
#include "datas.h"
#include "enumeracoes.h"
#include "lista_boletos.h"

// The engine: one beneficiary, one bank selector and the títulos of the
// operation at hand.
class TBoleto {
 public:
  TBoleto();
  ~TBoleto();
  TBoleto(const TBoleto&) = delete;
  TBoleto& operator=(const TBoleto&) = delete;

  TBanco Banco;
  TCedente Cedente;
  TListadeBoletos ListadeBoletos;
  // Not owned: the print back end attached by the program, if any. Linking
  // is two-way, so that whichever goes first unlinks the other.
  TBoletoImpressaoClass* BoletoImpressao() const { return fBoletoImpressao; }
  void SetBoletoImpressao(TBoletoImpressaoClass* impressao);

  std::string DirArqRemessa;
  std::string DirArqRetorno;
  TLayoutRemessa LayoutRemessa = c400;
  bool ImprimirMensagemPadrao = true;
  std::string NomeArqRemessa;
  std::string NomeArqRetorno;
  int32_t NumeroArquivo = 0;
  TDateTime DataArquivo;
  TDateTime DataCreditoLanc;
  bool LeCedenteRetorno = false;
  bool LerNossoNumeroCompleto = false;

  // The clock of file dates, names and times; tests fix it.
  std::function<TDateTime()> Agora = [] { return Now(); };

  TTitulo& CriarTituloNaLista();

  void ChecarDadosObrigatorios();
  void EhObrigatorioNomeBeneficiario();
  void EhObrigatorioConta();
  void EhObrigatorioContaDV();
  void EhObrigatorioAgencia();
  void EhObrigatorioAgenciaDV();
  // Every título of the list names its payer; the refusal names the título.
  void EhObrigatorioNomeSacado();

  // Appends the standard instruction lines of the título; never clears.
  void AdicionarMensagensPadroes(TTitulo& titulo, std::vector<std::string>& linhas);

  void Imprimir();
  std::string GerarPDF();
  void GerarHTML();

  // Writes the remittance file of the listed títulos; returns its path.
  // Nothing is written when anything is refused.
  std::string GerarRemessa(int NumeroRemessa);
  // The same file's bytes into `saida`; returns the path it would have.
  std::string GerarRemessaStream(int NumeroRemessa, std::ostream& saida);
  // Reads a return file (from `entrada`, or from NomeArqRetorno) into the
  // list of títulos, through the bank's reader for its layout.
  void LerRetorno(std::istream* entrada = nullptr);

 private:
  friend class TBoletoImpressaoClass;
  TBoletoImpressaoClass* fBoletoImpressao = nullptr;
  void ExigirImpressao() const;
  // The records of the remittance, built whole before anything is written,
  // and the path the file gets.
  std::vector<std::string> MontarRemessa(int NumeroRemessa, std::string& caminho);
  void EscreverRemessa(const std::vector<std::string>& itens, std::ostream& saida) const;
};
