#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bancoclass.h"

// Banco Santander: a nosso número of twelve digits with a modulo 11 digit,
// the generic barcode around its own free field, CNAB 400 remittances, and
// returns of both layouts, which state the beneficiary's identification.
class TBancoSantander : public TBancoClass {
 public:
  TBancoSantander();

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
  std::string TipoOcorrenciaToCodRemessa(TLayoutRemessa layout, TTipoOcorrencia tipo) const override;
  TTipoOcorrencia CodOcorrenciaToTipoRemessa(TLayoutRemessa layout, int codigo) const override;
  bool CodOcorrenciaConhecido(TLayoutRemessa layout, int codigo) const override;

  // The species abbreviation of a return's two-digit code; empty when the
  // bank's table lacks it.
  std::string CodEspecieDocToTipo(const std::string& especie) const;
  // The one-character carteira code of the remittance detail.
  std::string MontarCodigoCarteira(const TCedente& cedente, const TTitulo& t) const;

 private:
  void LerRetorno400(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes, TRetornoLido& r) const;
  void LerRetorno240(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes, TRetornoLido& r) const;
};

const TBancoSantander& RegrasSantander();
