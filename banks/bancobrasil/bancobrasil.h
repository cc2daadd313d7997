#pragma once
#include <string>
#include <vector>

#include "bancoclass.h"

struct TLinhaRetorno;

// Banco do Brasil: the nosso número is composed with the beneficiary's
// convênio, whose length (up to 4, 5 or 6, 7 digits) decides sizes, check
// digit, free field and the remittance and return variants.
class TBancoBrasil : public TBancoClass {
 public:
  explicit TBancoBrasil(TBanco& banco);

  std::string CalcularDigitoVerificador(const TTitulo& t) override;
  int CalcularTamMaximoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                   const std::string& convenio) override;
  std::string TipoOcorrenciaToDescricao(TTipoOcorrencia tipo) override;
  TTipoOcorrencia CodOcorrenciaToTipo(int codigo) override;
  std::string TipoOcorrenciaToCod(TTipoOcorrencia tipo) override;
  std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia tipo, int motivo) override;
  std::string MontarCodigoBarras(const TTitulo& t) override;
  std::string MontarCampoNossoNumero(const TTitulo& t) override;
  std::string MontarCampoCodigoCedente(const TTitulo& t) override;
  std::string MontarCampoCarteira(const TTitulo& t) override;
  void GerarRegistroHeader400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void GerarRegistroTransacao400(TTitulo& t, std::vector<std::string>& remessa) override;
  void GerarRegistroTrailler400(std::vector<std::string>& remessa) override;
  void LerRetorno400(const std::vector<std::string>& linhas) override;
  void LerRetorno240(const std::vector<std::string>& linhas) override;
  bool CodOcorrenciaConhecido(int codigo) override;

  // The composed nosso número, without its check digit.
  std::string MontarNossoNumeroComConvenio(const TTitulo& t);

 private:
  std::string DigitoDoComposto(const std::string& composto);
  std::string CampoLivre(const TTitulo& t);
  // The composed number, the convênio length and the size it was built for.
  struct TComposicao {
    std::string numero;
    size_t L = 0;
    int tamanho = 0;
  };
  TComposicao Compor(const TTitulo& t);
  [[noreturn]] void Recusar(const std::string& exigencia) const;

  void LerRetorno400Convenio6(const std::vector<std::string>& linhas);
  void LerRetorno400Convenio7(const std::vector<std::string>& linhas);
  // What the two variants share; `longo` is the seven-digit one.
  void LerRetorno400Variante(const std::vector<std::string>& linhas, bool longo);
  std::string ExtrairNossoNumeroSegmentoT(const TLinhaRetorno& linha);
};
