#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "bancoclass.h"

// HSBC: the título's carteira tells two kinds of collection apart. "CSB"
// is registered collection, a five-digit number joined to the beneficiary's
// convênio with a modulo-11 digit; every other carteira follows "CNR",
// thirteen digits with a three-character check that mixes in the due date
// and the beneficiary code. The class assembles the whole barcode itself.
class TBancoHSBC : public TBancoClass {
 public:
  explicit TBancoHSBC(TBanco& banco);

  std::string CalcularDigitoVerificador(const TTitulo& t) override;
  int CalcularTamMaximoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                   const std::string& convenio) override;
  std::string TipoOcorrenciaToDescricao(TTipoOcorrencia tipo) override;
  TTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
  std::string TipoOcorrenciaToCod(TTipoOcorrencia tipo) override;
  std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia tipo, int motivo) override;
  TTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
  std::string MontarCodigoBarras(const TTitulo& t) override;
  std::string MontarCampoNossoNumero(const TTitulo& t) override;
  std::string MontarCampoCodigoCedente(const TTitulo& t) override;
  void GerarRegistroHeader400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void GerarRegistroTransacao400(TTitulo& t, std::vector<std::string>& remessa) override;
  void GerarRegistroTrailler400(std::vector<std::string>& remessa) override;
  void LerRetorno400(const std::vector<std::string>& linhas) override;
  void LerRetorno240(const std::vector<std::string>& linhas) override;
  bool CodOcorrenciaConhecido(int codigo) override;

  // The beneficiary's agency (4) and account followed by its digit (7), as
  // the records carry them.
  std::string CampoAgencia();
  std::string CampoConta();

  // The carteira and nosso número of a returned título, from the carteira
  // code and number field the file gives.
  void DefinirCarteiraENossoNumeroRetorno(TTitulo& t, const std::string& carteira, const std::string& nossoNumero);

 private:
  std::string CampoLivreCSB(const TTitulo& t, const std::string& campoNossoNumero);
  std::string CampoLivreCNR(const TTitulo& t);
  int64_t CodigoCedenteNumerico();
  bool LerTituloCSB(TTitulo& t, std::string_view campo);
};
