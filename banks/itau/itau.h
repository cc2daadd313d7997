#pragma once
#include <string>
#include <vector>

#include "bancoclass.h"

// Itaú: an eight-digit nosso número with a modulo 10 digit, which weighs
// the agência and conta too except for the carteiras that number títulos
// on their own; CNAB 400 remittances (direct-collection carteiras get a
// record of their own) and returns; CNAB 240 returns through the engine's
// reader with this bank's positions.
class TBancoItau : public TBancoClass {
 public:
  explicit TBancoItau(TBanco& banco);

  std::string DefineDocumentoDigitoNossoNumero(const TTitulo& t) override;
  std::string DefineCampoLivreCodigoBarras(const TTitulo& t) override;
  std::string MontaInstrucoesCNAB400(const TTitulo& t, int nRegistro) override;
  std::string DefineEspecieDoc(const TTitulo& t) override;
  std::string DefineCodigoPessoaSacado(const TTitulo& t) override;
  std::string DefineCodigosInstrucaoRemessa(const TTitulo& t) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  int DefinePosicaoCarteiraRetorno() override;
  void EhObrigatorioAgenciaDV() override;
  std::string TipoOcorrenciaToDescricao(TTipoOcorrencia tipo) override;
  TTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
  std::string TipoOcorrenciaToCod(TTipoOcorrencia tipo) override;
  using TBancoClass::CodMotivoRejeicaoToDescricao;
  std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia tipo, int motivo) override;
  std::string TipoOcorrenciaToCodRemessa(TTipoOcorrencia tipo) override;
  std::string MontarCampoNossoNumero(const TTitulo& t) override;
  std::string MontarCampoCodigoCedente(const TTitulo& t) override;
  void GerarRegistroHeader400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void GerarRegistroTransacao400(TTitulo& t, std::vector<std::string>& remessa) override;
  void LerRetorno400(const std::vector<std::string>& linhas) override;
  bool CodOcorrenciaConhecido(int codigo) override;

  // The channel a payment came through, from the settlement code of a
  // return detail; empty for a code the bank does not list.
  std::string CodigoLiquidacao_Descricao(const std::string& codLiquidacao) const;

  // The beneficiary's agência and conta as the bank numbers them (4 and 5
  // digits); refused when they cannot be one.
  std::string AgenciaDoCedente() const;
  std::string ContaDoCedente() const;

 private:
  // Not used by any operation of this system; kept as the bank sets it.
  std::string fTipoOcorrenciaRemessa = "01";
  // Protest or negativação of the título being written, and its days.
  TDateTime fDataProtestoNegativacao;
  std::string fDiasProtestoNegativacao;
};
