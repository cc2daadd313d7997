#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bancoclass.h"

// Caixa Econômica Federal, older collection system (SICOB): a ten-digit
// nosso número with a prefix by carteira, the beneficiary named by agency,
// operation and account, the whole free field built here, CNAB 400
// remittances, CNAB 400 and 240 returns.
class TCaixaEconomicaSICOB : public TBancoClass {
 public:
  TCaixaEconomicaSICOB();

  std::string GetLocalPagamento() const override;
  int CalcularTamMaximoNossoNumero(const TCedente& cedente, const std::string& carteira,
                                   const std::string& nossoNumero) const override;
  std::string CalcularDigitoVerificador(const TCedente& cedente, const TTitulo& t) const override;
  std::string DefineCampoLivreCodigoBarras(const TCedente& cedente, const TTitulo& t) const override;
  std::string MontarCampoNossoNumero(const TCedente& cedente, const TTitulo& t) const override;
  std::string MontarCampoCodigoCedente(const TCedente& cedente, const TTitulo& t) const override;

  bool EscreveRemessa(TLayoutRemessa layout) const override { return layout == c400; }
  void GerarRemessa(const TArquivoRemessa& arquivo, TSaidaRemessa& saida) const override;
  void LerRetorno(TLayoutRemessa layout, TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                  TRetornoLido& retorno) const override;
  std::unique_ptr<TSimuladorRetorno> SimuladorRetorno(TLayoutRemessa layout) const override;

  std::string TipoOcorrenciaToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo) const override;
  TTipoOcorrencia CodOcorrenciaToTipo(TLayoutRemessa layout, int codigo) const override;
  std::string TipoOcorrenciaToCod(TLayoutRemessa layout, TTipoOcorrencia tipo) const override;
  std::string CodMotivoRejeicaoToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo, int motivo) const override;
  TTipoOcorrencia CodOcorrenciaToTipoRemessa(TLayoutRemessa layout, int codigo) const override;
  bool CodOcorrenciaConhecido(TLayoutRemessa layout, int codigo) const override;

  // Check digit of the beneficiary code, with the agency in front of it or
  // not.
  std::string CalcularDVCedente(const TCedente& cedente, bool usaAgencia) const;
  // The nosso número with the carteira's prefix, as printed and remitted.
  std::string MontarNossoNumeroCompleto(const TCedente& cedente, const TTitulo& t) const;

 private:
  void LerRetorno400(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes, TRetornoLido& r) const;
  void LerRetorno240(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes, TRetornoLido& r) const;
};

const TCaixaEconomicaSICOB& RegrasCaixaSicob();
