#pragma once
#include <string>
#include <vector>

#include "bancoclass.h"

// Bradesco: carteira and an eleven-digit nosso número with a modulo 11 digit
// (weights 2 to 7) that prints "P" for a remainder of 1. Only the barcode's
// free field is its own; CNAB 400 remittances carry a detail per título with
// optional message and guarantor records; returns go through the generic
// readers with this bank's tables.
class TBancoBradesco : public TBancoClass {
 public:
  explicit TBancoBradesco(TBanco& banco);

  using TBancoClass::CodMotivoRejeicaoToDescricao;

  std::string DefineDigitoVerificadorFinal() override;
  std::string DefineCampoLivreCodigoBarras(const TTitulo& t) override;
  void DefineNossoNumeroEDigitoRemessa(const TTitulo& t, std::string& nossoNumero, std::string& digito) override;
  std::string MontaInstrucoesCNAB400(const TTitulo& t, int nRegistro) override;
  std::string TipoOcorrenciaToDescricao(TTipoOcorrencia tipo) override;
  TTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
  std::string TipoOcorrenciaToCod(TTipoOcorrencia tipo) override;
  std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia tipo, const std::string& motivo) override;
  std::string TipoOcorrenciaToCodRemessa(TTipoOcorrencia tipo) override;
  std::string MontarCampoNossoNumero(const TTitulo& t) override;
  void GerarRegistroTransacao400(TTitulo& t, std::vector<std::string>& remessa) override;
  void LerRetorno400(const std::vector<std::string>& linhas) override;
  bool CodOcorrenciaConhecido(int codigo) override;
};
