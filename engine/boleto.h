#pragma once
#include <cstdint>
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
  TBoleto(const TBoleto&) = delete;
  TBoleto& operator=(const TBoleto&) = delete;

  TBanco Banco;
  TCedente Cedente;
  TListadeBoletos ListadeBoletos;
  // Not owned: the print back end attached by the program, if any.
  TBoletoImpressaoClass* BoletoImpressao = nullptr;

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
  bool RemoveAcentosArqRemessa = false;
  bool LerNossoNumeroCompleto = false;

  TTitulo& CriarTituloNaLista();

  void ChecarDadosObrigatorios();
  void EhObrigatorioNomeBeneficiario();
  void EhObrigatorioConta();
  void EhObrigatorioContaDV();
  void EhObrigatorioAgencia();
  void EhObrigatorioAgenciaDV();

  // Appends the standard instruction lines of the título; never clears.
  void AdicionarMensagensPadroes(TTitulo& titulo, std::vector<std::string>& linhas);

  void Imprimir();
  std::string GerarPDF();
  void GerarHTML();

 private:
  void ExigirImpressao() const;
};
