#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "datas.h"
#include "dinheiro.h"
#include "enumeracoes.h"
#include "ocorrencia.h"
#include "sacado.h"

class TBoleto;

// One boleto. Fields with rules are kept behind setters (a refused value
// leaves the old one); the rest are plain fields.
class TTitulo {
 public:
  explicit TTitulo(TBoleto& boleto);
  TTitulo(const TTitulo&) = delete;
  TTitulo& operator=(const TTitulo&) = delete;

  std::string Instrucao1, Instrucao2, Instrucao3, Instrucao4, Instrucao5;
  std::string LocalPagamento;
  TOcorrencia OcorrenciaOriginal;
  TTipoDesconto TipoDesconto = tdNaoConcederDesconto;
  TTipoDesconto TipoDesconto2 = tdNaoConcederDesconto;
  TTipoDesconto TipoDesconto3 = tdNaoConcederDesconto;
  // A percentage, or an amount when MultaValorFixo.
  Dinheiro PercentualMulta;
  bool MultaValorFixo = false;
  std::string SeuNumero;
  TTipoImpressao TipoImpressao = tipNormal;
  Dinheiro ValorDescontoAntDia;
  TDateTime DataDocumento;
  std::string NumeroDocumento;
  std::string EspecieDoc;
  TAceiteTitulo Aceite = atNao;
  TDateTime DataProcessamento;
  std::string NossoNumeroCorrespondente;
  std::string UsoBanco;
  std::string EspecieMod;
  std::vector<std::string> Mensagem, Informativo, Instrucoes, Detalhamento;
  TSacado Sacado;
  TTituloLiquidacao Liquidacao;
  bool Verso = false;
  std::string ArquivoLogoEmp;
  std::string Competencia;
  std::vector<std::string> MotivoRejeicaoComando, DescricaoMotivoRejeicaoComando;
  TDateTime DataOcorrencia, DataCredito, DataAbatimento;
  TDateTime DataDesconto, DataDesconto2, DataDesconto3;
  TDateTime DataMoraJuros, DataMulta;
  TDateTime DataBaixa;
  std::string HoraBaixa;
  TDateTime DataLimitePagto;
  Dinheiro ValorDespesaCobranca, ValorAbatimento;
  Dinheiro ValorDesconto, ValorDesconto2, ValorDesconto3;
  // An amount or a rate, by CodigoMoraJuros.
  Dinheiro ValorMoraJuros;
  Dinheiro ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos, ValorRecebido;
  std::string Referencia, Versao;
  std::string TextoLivre;
  std::string CodigoLiquidacao, CodigoLiquidacaoDescricao;
  TCarteiraEnvio CarteiraEnvio = tceCedente;
  TCodigoNegativacao CodigoNegativacao = cnNenhum;
  TCodigoDesconto CodigoDesconto = cdSemDesconto;
  TCodigoJuros CodigoMoraJuros = cjValorDia;
  TCodigoMulta CodigoMulta = cmValorFixo;
  Dinheiro ValorPago;
  TCaracTitulo CaracTitulo = tcSimples;
  // Credit-bureau code some banks carry with a listing instruction.
  std::string OrgaoNegativador;

  TBoleto& Boleto() const { return *fBoleto; }

  const std::string& NossoNumero() const { return fNossoNumero; }
  void SetNossoNumero(const std::string& v);
  const std::string& Carteira() const { return fCarteira; }
  void SetCarteira(const std::string& v);
  Dinheiro ValorDocumento() const { return fValorDocumento; }
  void SetValorDocumento(Dinheiro v);
  TDateTime Vencimento() const { return fVencimento; }
  void SetVencimento(TDateTime v);
  const std::string& CodigoMora() const { return fCodigoMora; }
  void SetCodigoMora(const std::string& v);
  const std::string& CodigoGeracao() const { return fCodigoGeracao; }
  void SetCodigoGeracao(const std::string& v);

  TDateTime DataProtesto() const { return fProtesto.data; }
  void SetDataProtesto(TDateTime v);
  int32_t DiasDeProtesto() const { return fProtesto.dias; }
  void SetDiasDeProtesto(int32_t v);
  TTipoDiasIntrucao TipoDiasProtesto() const { return fProtesto.tipo; }
  void SetTipoDiasProtesto(TTipoDiasIntrucao v);
  TDateTime DataNegativacao() const { return fNegativacao.data; }
  void SetDataNegativacao(TDateTime v);
  int32_t DiasDeNegativacao() const { return fNegativacao.dias; }
  void SetDiasDeNegativacao(int32_t v);
  TTipoDiasIntrucao TipoDiasNegativacao() const { return fNegativacao.tipo; }
  void SetTipoDiasNegativacao(TTipoDiasIntrucao v);

  int32_t Parcela() const { return fParcela; }
  void SetParcela(int32_t v);
  int32_t TotalParcelas() const { return fTotalParcelas; }
  void SetTotalParcelas(int32_t v);

 private:
  // Protest and credit-bureau listing follow the same rule on their own pair.
  struct TPrazoInstrucao {
    TDateTime data;
    int32_t dias = 0;
    TTipoDiasIntrucao tipo = diCorridos;
  };
  static void Recalcular(TPrazoInstrucao& p, TDateTime vencimento);
  void SetDataPrazo(TPrazoInstrucao& p, TDateTime v);
  void SetDiasPrazo(TPrazoInstrucao& p, int32_t v);
  void SetTipoPrazo(TPrazoInstrucao& p, TTipoDiasIntrucao v);
  bool LayoutCarne() const;

  TBoleto* fBoleto;
  std::string fNossoNumero, fCarteira, fCodigoMora;
  std::string fCodigoGeracao = "2";
  Dinheiro fValorDocumento;
  TDateTime fVencimento;
  TPrazoInstrucao fProtesto, fNegativacao;
  int32_t fParcela = 0, fTotalParcelas = 0;
};
