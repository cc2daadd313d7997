#pragma once
#include <memory>
#include <string>
#include <vector>

#include "bancoclass.h"

// Bradesco: carteira and an eleven-digit nosso número with a modulo 11 digit
// (weights 2 to 7) that prints "P" for a remainder of 1. Only the barcode's
// free field is its own; CNAB 400 remittances carry a detail per título with
// optional message and guarantor records; CNAB 400 returns are read by its
// own reader, CNAB 240 ones by the engine's with this bank's tables.
class TBancoBradesco final : public TBancoClass {
 public:
  TBancoBradesco();

  std::string CalcularDigitoVerificador(const TCedente& cedente, const TTitulo& t) const override;
  std::string DefineCampoLivreCodigoBarras(const TCedente& cedente, const TTitulo& t) const override;
  std::string MontarCampoNossoNumero(const TCedente& cedente, const TTitulo& t) const override;

  bool EscreveRemessa(TLayoutRemessa layout) const override { return layout == c400; }
  void GerarRemessa(const TArquivoRemessa& arquivo, TSaidaRemessa& saida) const override;
  void LerRetorno(TLayoutRemessa layout, TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                  TRetornoLido& retorno) const override;
  std::unique_ptr<TSimuladorRetorno> SimuladorRetorno(TLayoutRemessa layout) const override;

  std::string TipoOcorrenciaToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo) const override;
  TTipoOcorrencia CodOcorrenciaToTipo(TLayoutRemessa layout, int codigo) const override;
  std::string TipoOcorrenciaToCod(TLayoutRemessa layout, TTipoOcorrencia tipo) const override;
  std::string TipoOcorrenciaToCodRemessa(TLayoutRemessa layout, TTipoOcorrencia tipo) const override;
  bool CodOcorrenciaConhecido(TLayoutRemessa layout, int codigo) const override;

  // The nosso número and digit the remittance records carry: eleven zeros
  // and "0" for a título the bank numbers itself.
  void DefineNossoNumeroEDigitoRemessa(const TCedente& cedente, const TTitulo& t, std::string& nossoNumero,
                                       std::string& digito) const;

 private:
  void LerRetorno400(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes, TRetornoLido& r) const;
};

const TBancoBradesco& RegrasBradesco();
