#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datas.h"
#include "dinheiro.h"
#include "enumeracoes.h"
#include "fora_de_linha.h"
#include "ocorrencia.h"
#include "sacado.h"

// The motives a return gives for an occurrence, each with its description.
struct TMotivosRejeicao {
  std::vector<std::string> MotivoRejeicaoComando;
  std::vector<std::string_view> DescricaoMotivoRejeicaoComando;  // shared texts (TextoCompartilhado)
};

// Texts a caller may give a título and no return file sets.
struct TTituloExtras {
  std::string Instrucao3, Instrucao4, Instrucao5;
  std::string NossoNumeroCorrespondente;
  std::string UsoBanco;
  std::string ArquivoLogoEmp;
  std::string Competencia;
  std::string HoraBaixa;
  std::string Referencia, Versao;
  std::string TextoLivre;
  // Credit-bureau code some banks carry with a listing instruction.
  std::string OrgaoNegativador;
};

// The PIX a bank returned for a registered boleto (the "boleto híbrido"):
// the EMV text printed as a QR code and, where the bank sends them instead
// of the text, the location and transaction id the code was built from.
struct TQrCodePix {
  std::string url;
  std::string txId;
  std::string emv;
  bool empty() const { return url.empty() && txId.empty() && emv.empty(); }
};

// One boleto, as a plain value: what the caller gives and what a return
// file states. Nothing here knows a bank. The bank's rules give the values
// their widths (a nosso número zero-filled to the bank's size, a numeric
// carteira to the carteira's) and refuse what the bank cannot carry when
// numbers and records are built (TBancoClass::NormalizarTitulo), so the
// order in which a caller fills the fields never matters.
struct TTitulo {
  std::string NossoNumero;
  std::string Carteira;
  Dinheiro ValorDocumento;  // rounded to cents by ABNT NBR 5891 when normalised
  TDateTime Vencimento;
  // Checked against the bank's accepted codes when normalised.
  std::string CodigoMora;
  std::string CodigoGeracao = "2";

  // Protest and credit-bureau listing: a date, or a number of days after the
  // due date. A date given wins over days; normalising works out the other.
  TDateTime DataProtesto;
  int32_t DiasDeProtesto = 0;
  TTipoDiasIntrucao TipoDiasProtesto = diCorridos;
  TDateTime DataNegativacao;
  int32_t DiasDeNegativacao = 0;
  TTipoDiasIntrucao TipoDiasNegativacao = diCorridos;

  int32_t Parcela = 0;
  int32_t TotalParcelas = 0;

  std::string Instrucao1, Instrucao2;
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
  std::string EspecieMod;
  TForaDeLinha<std::vector<std::string>> Mensagem, Informativo, Instrucoes, Detalhamento;
  TSacado Sacado;
  TForaDeLinha<TTituloLiquidacao> Liquidacao;
  bool Verso = false;
  TForaDeLinha<TMotivosRejeicao> Motivos;
  TDateTime DataOcorrencia, DataCredito, DataAbatimento;
  TDateTime DataDesconto, DataDesconto2, DataDesconto3;
  TDateTime DataMoraJuros, DataMulta;
  TDateTime DataBaixa;
  TDateTime DataLimitePagto;
  Dinheiro ValorDespesaCobranca, ValorAbatimento;
  Dinheiro ValorDesconto, ValorDesconto2, ValorDesconto3;
  // An amount or a rate, by CodigoMoraJuros.
  Dinheiro ValorMoraJuros;
  Dinheiro ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos, ValorRecebido;
  // Blank in most details of a return.
  TForaDeLinha<std::string> CodigoLiquidacao, CodigoLiquidacaoDescricao;
  TCarteiraEnvio CarteiraEnvio = tceCedente;
  TCodigoNegativacao CodigoNegativacao = cnNenhum;
  TCodigoDesconto CodigoDesconto = cdSemDesconto;
  TCodigoJuros CodigoMoraJuros = cjValorDia;
  TCodigoMulta CodigoMulta = cmValorFixo;
  Dinheiro ValorPago;
  TCaracTitulo CaracTitulo = tcSimples;
  TForaDeLinha<TTituloExtras> Extras;
  TForaDeLinha<TQrCodePix> QrCode;
};

// The date and the days of a protest or listing, each worked out from the
// other as the título states them: a date wins; days count from the due
// date, in working days when so told (a date then falls on a working day).
struct TPrazoInstrucao {
  TDateTime data;
  int32_t dias = 0;
};
TPrazoInstrucao Prazo(TDateTime data, int32_t dias, TTipoDiasIntrucao tipo, TDateTime vencimento);

// The kind of interest a título charges: an exempt one that names a mora
// code and a value is charged as that code says (monthly rate for "2" and
// "B", a value a day for "1").
TCodigoJuros CodigoMoraJurosEfetivo(const TTitulo& t);
