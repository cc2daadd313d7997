#pragma once
#include <string>
#include <vector>

#include "bancoclass.h"

// Caixa Econômica Federal, registered collection (SIGCB, carteiras "RG" and
// "SR"): a 17-digit nosso número led by the modality, a free field built
// around the beneficiary code, CNAB 240 remittances and returns in both
// layouts.
class TCaixaEconomica : public TBancoClass {
 public:
  explicit TCaixaEconomica(TBanco& banco);

  std::string GetLocalPagamento() override;
  std::string DefineLetraAceiteSimNao(const TTitulo& t) override;
  void EhObrigatorioAgenciaDV() override;
  std::string CalcularDigitoVerificador(const TTitulo& t) override;
  std::string TipoOcorrenciaToDescricao(TTipoOcorrencia tipo) override;
  TTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
  std::string TipoOcorrenciaToCod(TTipoOcorrencia tipo) override;
  std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia tipo, int motivo) override;
  TTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
  std::string TipoOcorrenciaToCodRemessa(TTipoOcorrencia tipo) override;
  std::string MontarCodigoBarras(const TTitulo& t) override;
  std::string MontarCampoNossoNumero(const TTitulo& t) override;
  std::string MontarCampoCodigoCedente(const TTitulo& t) override;
  void GerarRegistroHeader400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string GerarRegistroHeader240(int numeroRemessa) override;
  void GerarRegistroTransacao400(TTitulo& t, std::vector<std::string>& remessa) override;
  std::string GerarRegistroTransacao240(TTitulo& t) override;
  void GerarRegistroTrailler400(std::vector<std::string>& remessa) override;
  std::string GerarRegistroTrailler240(std::vector<std::string>& remessa) override;
  void LerRetorno400(const std::vector<std::string>& linhas) override;
  void LerRetorno240(const std::vector<std::string>& linhas) override;
  bool CodOcorrenciaConhecido(int codigo) override;

  std::string CalcularDVCedente(const TTitulo& t);
  std::string CodigoLiquidacao_Descricao(int CodLiquidacao);

 private:
  std::string MontarModalidade(const TTitulo& t);
  std::string MontarNossoNumeroCompleto(const TTitulo& t);
  std::string MontarCodigoBeneficiario(const TCedente& c);
  std::string MontarMensagensSegmentoR(const TTitulo& t);
  std::string MontarMensagensSegmentoS(const TTitulo& t);
  std::string ModalidadeToCarteira(int modalidade);
  void DefinirCarteiraRetorno(TTitulo& t, int64_t modalidade);
  // Modulo 11, weights 9 down to 2, the remainder itself as the digit.
  std::string DigitoModulo11(const std::string& documento);
  std::string CampoLivre(const TTitulo& t);
  [[noreturn]] void RecusarRemessa400() const;

  // Segments written in the current lot and the sum of their títulos' face
  // values; both start again with every remittance's header.
  int32_t fQtRegLote = 0;
  Dinheiro fValorTotalDocs;
};
