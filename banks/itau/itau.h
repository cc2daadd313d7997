#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bancoclass.h"

// Itaú: an eight-digit nosso número with a modulo 10 digit, which weighs
// the agência and conta too except for the carteiras that number títulos
// on their own; CNAB 400 remittances (direct-collection carteiras get a
// record of their own) and returns; CNAB 240 returns through the engine's
// reader with this bank's positions.
class TBancoItau final : public TBancoClass {
 public:
  TBancoItau();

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
  std::string TipoOcorrenciaToCodRemessa(TLayoutRemessa layout, TTipoOcorrencia tipo) const override;
  bool CodOcorrenciaConhecido(TLayoutRemessa layout, int codigo) const override;

  // The channel a payment came through, from the settlement code of a
  // return detail; empty for a code the bank does not list.
  std::string CodigoLiquidacao_Descricao(const std::string& codLiquidacao) const;

  // The beneficiary's agência and conta as the bank numbers them (4 and 5
  // digits); refused when they cannot be one.
  std::string AgenciaDoCedente(const TCedente& cedente) const;
  std::string ContaDoCedente(const TCedente& cedente) const;

 private:
  void LerRetorno400(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes, TRetornoLido& r) const;
};

const TBancoItau& RegrasItau();
