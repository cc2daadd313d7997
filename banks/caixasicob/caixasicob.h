#pragma once
#include <string>
#include <vector>

#include "bancoclass.h"

// Caixa Econômica Federal, older collection system (SICOB): a ten-digit
// nosso número with a prefix by carteira, the beneficiary named by agency,
// operation and account, the whole barcode built here, CNAB 400
// remittances, CNAB 400 and 240 returns.
class TCaixaEconomicaSICOB : public TBancoClass {
 public:
  explicit TCaixaEconomicaSICOB(TBanco& banco);

  std::string GetLocalPagamento() override;
  void EhObrigatorioAgenciaDV() override;
  std::string CalcularDigitoVerificador(const TTitulo& t) override;
  int CalcularTamMaximoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                   const std::string& convenio) override;
  std::string TipoOcorrenciaToDescricao(TTipoOcorrencia tipo) override;
  TTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
  std::string TipoOcorrenciaToCod(TTipoOcorrencia tipo) override;
  std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia tipo, int motivo) override;
  using TBancoClass::CodMotivoRejeicaoToDescricao;
  TTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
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

  // Check digit of the beneficiary code, with the agency in front of it or
  // not.
  std::string CalcularDVCedente(const TTitulo& t, bool usaAgencia);

 private:
  std::string MontarNossoNumeroCompleto(const TTitulo& t);
  int MontarCodigoCarteira(const std::string& carteira) const;
  bool Convenio870() const;
  [[noreturn]] void Recusar(const std::string& exigencia) const;
};
