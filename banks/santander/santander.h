#pragma once
#include <string>
#include <vector>

#include "bancoclass.h"

// Banco Santander: a nosso número of twelve digits with a modulo 11 digit,
// the generic barcode around its own free field, CNAB 400 remittances, and
// returns of both layouts whose readers take the beneficiary's
// identification from the file.
class TBancoSantander : public TBancoClass {
 public:
  explicit TBancoSantander(TBanco& banco);

  using TBancoClass::CodMotivoRejeicaoToDescricao;

  std::string DefineDocumentoDigitoNossoNumero(const TTitulo& t) override;
  std::string DefineCampoLivreCodigoBarras(const TTitulo& t) override;
  std::string DefineEspecieDoc(const TTitulo& t) override;
  std::string DefineCodigoPessoaSacado(const TTitulo& t) override;
  std::string DefineCodigosInstrucaoRemessa(const TTitulo& t) override;
  std::string DefineNossoNumeroRetorno(const std::string& linha) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  std::string TipoOcorrenciaToDescricao(TTipoOcorrencia tipo) override;
  TTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
  std::string TipoOcorrenciaToCod(TTipoOcorrencia tipo) override;
  std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia tipo, int motivo) override;
  TTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo) override;
  std::string TipoOcorrenciaToCodRemessa(TTipoOcorrencia tipo) override;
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

  // The species abbreviation of a return's two-digit code; empty when the
  // bank's table lacks it.
  std::string CodEspecieDocToTipo(const std::string& especie) const;
  // The one-character carteira code of the remittance detail.
  std::string MontarCodigoCarteira(const TTitulo& t) const;

 private:
  // The days to protest, two digits; a protest asked for by date also
  // becomes instruction 06 on the título, where no instruction says so yet.
  std::string DiasDeProtesto(TTitulo& t);
  // The account the file carries, as the beneficiary's is checked against
  // it: the digits as they stand.
  std::string ContaParaConferir(const std::string& digitosDoArquivo) const;
  [[noreturn]] void RecusarRemessa240() const;

  // Face values of the títulos written since the last header, for the
  // trailer.
  Dinheiro FvTotalTitulos;
};
