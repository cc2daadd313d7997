#pragma once
#include <string>

#include "bancoclass.h"

// Banco do Brasil: the nosso número is composed with the beneficiary's
// convênio, whose length (up to 4, 5 or 6, 7 digits) decides sizes, check
// digit and free field.
class TBancoBrasil : public TBancoClass {
 public:
  explicit TBancoBrasil(TBanco& banco);

  std::string CalcularDigitoVerificador(const TTitulo& t) override;
  int CalcularTamMaximoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                   const std::string& convenio) override;
  std::string MontarCodigoBarras(const TTitulo& t) override;
  std::string MontarCampoNossoNumero(const TTitulo& t) override;
  std::string MontarCampoCodigoCedente(const TTitulo& t) override;
  std::string MontarCampoCarteira(const TTitulo& t) override;

 private:
  std::string MontarNossoNumeroComConvenio(const TTitulo& t);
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
};
