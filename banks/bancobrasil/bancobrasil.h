#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bancoclass.h"

// Banco do Brasil: the nosso número is composed with the beneficiary's
// convênio, whose length (up to 4, 5 or 6, 7 digits) decides sizes, check
// digit, free field and the remittance and return variants.
class TBancoBrasil : public TBancoClass {
 public:
  TBancoBrasil();

  int CalcularTamMaximoNossoNumero(const TCedente& cedente, const std::string& carteira,
                                   const std::string& nossoNumero) const override;
  std::string CalcularDigitoVerificador(const TCedente& cedente, const TTitulo& t) const override;
  std::string DefineCampoLivreCodigoBarras(const TCedente& cedente, const TTitulo& t) const override;
  std::string MontarCampoNossoNumero(const TCedente& cedente, const TTitulo& t) const override;
  std::string MontarCampoCodigoCedente(const TCedente& cedente, const TTitulo& t) const override;
  std::string MontarCampoCarteira(const TCedente& cedente, const TTitulo& t) const override;

  bool EscreveRemessa(TLayoutRemessa layout) const override { return layout == c400; }
  void GerarRemessa(const TArquivoRemessa& arquivo, TSaidaRemessa& saida) const override;
  void LerRetorno(TLayoutRemessa layout, TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                  TRetornoLido& retorno) const override;
  std::unique_ptr<TSimuladorRetorno> SimuladorRetorno(TLayoutRemessa layout) const override;

  std::string TipoOcorrenciaToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo) const override;
  TTipoOcorrencia CodOcorrenciaToTipo(TLayoutRemessa layout, int codigo) const override;
  std::string TipoOcorrenciaToCod(TLayoutRemessa layout, TTipoOcorrencia tipo) const override;
  std::string CodMotivoRejeicaoToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo, int motivo) const override;
  bool CodOcorrenciaConhecido(TLayoutRemessa layout, int codigo) const override;

  // The composed nosso número, without its check digit.
  std::string MontarNossoNumeroComConvenio(const TCedente& cedente, const TTitulo& t) const;

 private:
  // The composed number, the convênio length and the size it was built for.
  struct TComposicao {
    std::string numero;
    size_t L = 0;
    int tamanho = 0;
  };
  TComposicao Compor(const TCedente& cedente, const TTitulo& t) const;
  [[noreturn]] void Recusar(const std::string& exigencia) const;

  void LerRetorno400(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes, TRetornoLido& r) const;
  void LerRetorno240(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes, TRetornoLido& r) const;
};

const TBancoBrasil& RegrasBancoBrasil();

// The check digit of a composed number: weights 9, 8, ... 2 from the right,
// the remainder itself, "X" for 10.
std::string DigitoBancoBrasil(const std::string& composto);
