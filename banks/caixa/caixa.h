#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bancoclass.h"

// Caixa Econômica Federal, registered collection (SIGCB, carteiras "RG" and
// "SR"): a 17-digit nosso número led by the modality, a free field built
// around the beneficiary code, CNAB 240 remittances and returns in both
// layouts.
class TCaixaEconomica : public TBancoClass {
 public:
  // The file and lot layout versions of the remittances: this system's
  // 050 and 030, unless the bank's long-code versions are chosen.
  explicit TCaixaEconomica(int32_t versaoArquivo = 50, int32_t versaoLote = 30);

  std::string GetLocalPagamento() const override;
  std::string CalcularDigitoVerificador(const TCedente& cedente, const TTitulo& t) const override;
  std::string DefineCampoLivreCodigoBarras(const TCedente& cedente, const TTitulo& t) const override;
  std::string MontarCampoNossoNumero(const TCedente& cedente, const TTitulo& t) const override;
  std::string MontarCampoCodigoCedente(const TCedente& cedente, const TTitulo& t) const override;
  std::string DefineLetraAceiteSimNao(const TTitulo& t) const override;

  bool EscreveRemessa(TLayoutRemessa layout) const override { return layout == c240; }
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

  // The check digit of the beneficiary code.
  std::string CalcularDVCedente(const TCedente& cedente) const;
  // The modality ("14", "11", "24", "21") and the 17-digit nosso número it
  // leads; a carteira other than "RG" and "SR" is refused.
  std::string MontarModalidade(const TTitulo& t) const;
  std::string MontarNossoNumeroCompleto(const TTitulo& t) const;
  // The beneficiary code at the width of the layout versions.
  std::string MontarCodigoBeneficiario(const TCedente& cedente) const;
  // A return's modality back to the carteira and who issued the slip;
  // none (0) leaves the carteira empty.
  void DefinirCarteiraRetorno(TTitulo& t, int64_t modalidade) const;

 private:
  void LerRetorno400(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes, TRetornoLido& r) const;
  void LerRetorno240(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes, TRetornoLido& r) const;
};

const TCaixaEconomica& RegrasCaixaEconomica();

// Modulo 11, weights 9 down to 2 from the right, the remainder itself as
// the digit and 10 as "0".
std::string DigitoCaixaSigcb(const std::string& documento);
