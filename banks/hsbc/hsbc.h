#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bancoclass.h"

// HSBC: the título's carteira tells two kinds of collection apart. "CSB"
// is registered collection, a five-digit number joined to the beneficiary's
// convênio with a modulo-11 digit; every other carteira follows "CNR",
// thirteen digits with a three-character check that mixes in the due date
// and the beneficiary code. Each kind has its own free field, and the
// barcode takes only these two.
class TBancoHSBC : public TBancoClass {
 public:
  TBancoHSBC();

  int CalcularTamMaximoNossoNumero(const TCedente& cedente, const std::string& carteira,
                                   const std::string& nossoNumero) const override;
  std::string CalcularDigitoVerificador(const TCedente& cedente, const TTitulo& t) const override;
  std::string DefineCampoLivreCodigoBarras(const TCedente& cedente, const TTitulo& t) const override;
  std::string MontarCampoNossoNumero(const TCedente& cedente, const TTitulo& t) const override;
  std::string MontarCampoCodigoCedente(const TCedente& cedente, const TTitulo& t) const override;

  bool EscreveRemessa(TLayoutRemessa layout) const override { return layout == c400; }
  void GerarRemessa(const TArquivoRemessa& arquivo, TSaidaRemessa& saida) const override;
  void LerRetorno(TLayoutRemessa layout, TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                  TRetornoLido& retorno) const override;
  std::unique_ptr<TSimuladorRetorno> SimuladorRetorno(TLayoutRemessa layout) const override;

  // The same tables serve both layouts.
  std::string TipoOcorrenciaToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo) const override;
  TTipoOcorrencia CodOcorrenciaToTipo(TLayoutRemessa layout, int codigo) const override;
  std::string TipoOcorrenciaToCod(TLayoutRemessa layout, TTipoOcorrencia tipo) const override;
  std::string CodMotivoRejeicaoToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo, int motivo) const override;
  TTipoOcorrencia CodOcorrenciaToTipoRemessa(TLayoutRemessa layout, int codigo) const override;
  bool CodOcorrenciaConhecido(TLayoutRemessa layout, int codigo) const override;

  // The beneficiary's agency (4) and account followed by its digit (7), as
  // the records carry them.
  std::string CampoAgencia(const TCedente& cedente) const;
  std::string CampoConta(const TCedente& cedente) const;

  // The carteira and nosso número of a returned título, from the carteira
  // code and number field the file gives; the título takes the bank's
  // widths.
  void DefinirCarteiraENossoNumeroRetorno(const TCedente& cedente, TTitulo& t, const std::string& carteira,
                                          const std::string& nossoNumero) const;

 private:
  void LerRetorno400(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes, TRetornoLido& r) const;
  void LerRetorno240(TLinhasRetorno linhas, const TOpcoesLeitura& opcoes, TRetornoLido& r) const;
};

const TBancoHSBC& RegrasHSBC();
