#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "calcdigito.h"
#include "datas.h"
#include "dinheiro.h"
#include "enumeracoes.h"

class TBanco;
class TBoleto;
class TCedente;
class TTitulo;

// Base of every bank rule class: the bank's constants, its check-digit
// calculator and the default answer to every bank-dependent question. A bank
// overrides, in this same order, only what differs.
class TBancoClass {
 public:
  explicit TBancoClass(TBanco& banco);
  virtual ~TBancoClass() = default;
  TBancoClass(const TBancoClass&) = delete;
  TBancoClass& operator=(const TBancoClass&) = delete;

  int32_t Digito() const { return fpDigito; }
  const std::string& Nome() const { return fpNome; }
  int32_t Numero() const { return fpNumero; }
  TCalcDigito& Modulo() { return fpModulo; }
  int32_t TamanhoAgencia() const { return fpTamanhoAgencia; }
  int32_t TamanhoCarteira() const { return fpTamanhoCarteira; }
  int32_t TamanhoConta() const { return fpTamanhoConta; }
  TBanco& Banco() const { return *fpAOwner; }
  int32_t TamanhoMaximoNossoNum() const { return fpTamanhoMaximoNossoNum; }
  void SetTamanhoMaximoNossoNum(int32_t v) { fpTamanhoMaximoNossoNum = v; }
  int32_t TamanhoNumeroDocumento() const { return fpTamanhoNumeroDocumento; }
  std::vector<std::string>& OrientacoesBanco() { return fpOrientacoesBanco; }
  const std::string& CodigosMoraAceitos() const { return fpCodigosMoraAceitos; }
  const std::string& CodigosGeracaoAceitos() const { return fpCodigosGeracaoAceitos; }
  int32_t NumeroCorrespondente() const { return fpNumeroCorrespondente; }
  int32_t LayoutVersaoArquivo() const { return fpLayoutVersaoArquivo; }
  void SetLayoutVersaoArquivo(int32_t v) { fpLayoutVersaoArquivo = v; }
  int32_t LayoutVersaoLote() const { return fpLayoutVersaoLote; }
  void SetLayoutVersaoLote(int32_t v) { fpLayoutVersaoLote = v; }
  int32_t CasasDecimaisMoraJuros() const { return fpCasasDecimaisMoraJuros; }
  void SetCasasDecimaisMoraJuros(int32_t v) { fpCasasDecimaisMoraJuros = v; }
  int32_t ModuloMultiplicadorInicial() const { return fpModuloMultiplicadorInicial; }
  int32_t ModuloMultiplicadorFinal() const { return fpModuloMultiplicadorFinal; }
  int32_t ModuloMultiplicadorAtual() const { return fpModuloMultiplicadorAtual; }
  const std::string& CodParametroMovimento() const { return fpCodParametroMovimento; }
  const std::string& DensidadeGravacao() const { return fpDensidadeGravacao; }
  void SetDensidadeGravacao(const std::string& v) { fpDensidadeGravacao = v; }
  int32_t QtdRegsLote() const { return fpQtdRegsLote; }
  int32_t QtdRegsCobranca() const { return fpQtdRegsCobranca; }
  Dinheiro VlrRegsCobranca() const { return fpVlrRegsCobranca; }

  std::string LocalPagamento() { return GetLocalPagamento(); }

  // The rule contract, in dispatch order.
  virtual std::string GetLocalPagamento();
  virtual std::string DefineFatorVencimento(TDateTime vencimento);
  virtual std::string DefineDigitoGeralCodigoBarras(const std::string& codigo43);
  virtual std::string DefineValorMoraJurosRemessa(int largura, const TTitulo& t);
  virtual std::string DefineDocumentoDigitoNossoNumero(const TTitulo& t);
  virtual std::string DefineDigitoVerificadorFinal();
  virtual std::string DefineCampoLivreCodigoBarras(const TTitulo& t);
  virtual void DefineNossoNumeroEDigitoRemessa(const TTitulo& t, std::string& nossoNumero,
                                               std::string& digito);
  virtual std::string MontaInstrucoesCNAB400(const TTitulo& t, int nRegistro);
  virtual std::string DefineEspecieDoc(const TTitulo& t);
  virtual std::string DefineCodigoPessoaSacado(const TTitulo& t);
  virtual std::string DefineCodigoPessoaAvalista(const TTitulo& t);
  virtual std::string DefineCodigoEmissaoBoleto(const TTitulo& t);
  virtual std::string DefineCodigosInstrucaoRemessa(const TTitulo& t);
  virtual std::string DefineCodigoCaracTitulo(const TTitulo& t);
  virtual std::string DefineCodigoProtestoNegativacao(const TTitulo& t);
  virtual std::string DefineCodigoTipoDiasProtesto(const TTitulo& t);
  virtual std::string DefineLetraAceite(const TTitulo& t);
  virtual std::string DefineCodigoMoraJurosRemessa(const TTitulo& t);
  virtual std::string DefineDataMoraJurosRemessa(const TTitulo& t, const std::string& padrao);
  virtual std::string DefineCodigoDescontoRemessa(const TTitulo& t);
  virtual std::string DefineDataDesconto(const TTitulo& t, const std::string& padrao);
  virtual std::string DefineCodigoMultaRemessa(const TTitulo& t);
  virtual std::string DefineDataMultaRemessa(const TTitulo& t, const std::string& padrao);
  virtual std::string DefineNossoNumeroRetorno(const std::string& linha);
  virtual int DefineTamanhoContaRetorno();
  virtual int DefineTamanhoAgenciaRetorno();
  virtual int DefinePosicaoNossoNumeroRetorno();
  virtual int DefineTamanhoNossoNumeroRetorno();
  virtual int DefinePosicaoCarteiraRetorno();
  virtual std::string DefineDataOcorrenciaSegmentoU(const std::string& linha);
  virtual std::string DefineSeuNumeroSegmentoT(const std::string& linha);
  virtual std::string DefinerCnpjCPFRetorno240(const std::string& linha);
  virtual std::string DefineNumeroDocumentoSegmentoT(const std::string& linha);
  virtual void DefineRejeicaoComplementoRetorno(const std::string& linha, TTitulo& t);
  virtual void DefineCanalLiquidacaoRetorno240(const std::string& linha, TTitulo& t);
  virtual std::string DefineTipoInscricaoCedente();
  virtual std::string DefineCodigoResponsavelEmissao();
  virtual std::string DefineConvenioHeader240(int largura);
  virtual std::string DefineDigitoAgenciaHeader240();
  virtual std::string DefineDigitoContaHeader240();
  virtual std::string DefineDigitoAgenciaContaHeader240();
  virtual std::string DefineReservadoHeader240();
  virtual std::string DefineCodigoCedenteHeader240();
  virtual std::string DefineTipoDocumentoCedente();
  virtual std::string DefineLetraAceiteSimNao(const TTitulo& t);
  virtual void EhObrigatorioAgencia();
  virtual void EhObrigatorioAgenciaDV();
  virtual void EhObrigatorioConta();
  virtual void EhObrigatorioContaDV();
  virtual void EhObrigatorioNomeBeneficiario();
  virtual std::string CalcularDigitoVerificador(const TTitulo& t);
  virtual int CalcularTamMaximoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                           const std::string& convenio);
  virtual std::string TipoDescontoToString(TTipoDesconto tipo);
  virtual std::string TipoOcorrenciaToDescricao(TTipoOcorrencia tipo);
  virtual TTipoOcorrencia CodOcorrenciaToTipo(int codigo);
  virtual std::string TipoOcorrenciaToCod(TTipoOcorrencia tipo);
  virtual std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia tipo, int motivo);
  virtual std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia tipo, const std::string& motivo);
  virtual std::string CompOcorrenciaOutrosDadosToDescricao(TComplementoOcorrenciaOutrosDados c);
  virtual std::string CompOcorrenciaOutrosDadosToCodigo(TComplementoOcorrenciaOutrosDados c);
  virtual TTipoOcorrencia CodOcorrenciaToTipoRemessa(int codigo);
  virtual std::string TipoOcorrenciaToCodRemessa(TTipoOcorrencia tipo);
  virtual std::string MontarCodigoBarras(const TTitulo& t);
  virtual std::string MontarCampoNossoNumero(const TTitulo& t);
  virtual std::string MontarLinhaDigitavel(const std::string& codigoBarras, const TTitulo* t);
  virtual std::string MontarCampoCodigoCedente(const TTitulo& t);
  virtual std::string MontarCampoCarteira(const TTitulo& t);
  virtual void GerarRegistroHeader400(int numeroRemessa, std::vector<std::string>& remessa);
  virtual std::string GerarRegistroHeader240(int numeroRemessa);
  virtual void GerarRegistroTransacao400(TTitulo& t, std::vector<std::string>& remessa);
  virtual std::string GerarRegistroTransacao240(TTitulo& t);
  virtual void GerarRegistroTrailler400(std::vector<std::string>& remessa);
  virtual std::string GerarRegistroTrailler240(std::vector<std::string>& remessa);
  virtual void LerRetorno400(const std::vector<std::string>& linhas);
  virtual void LerRetorno240(const std::vector<std::string>& linhas);
  virtual void LerRetorno400Transacao4(TTitulo& t, const std::string& linha);
  virtual Dinheiro CalcularPadraoJuros(const TTitulo& t);
  virtual Dinheiro CalcularPadraoMulta(const TTitulo& t);
  virtual std::string CalcularNomeArquivoRemessa();
  virtual bool ValidarDadosRetorno(const std::string& agencia, const std::string& contaCedente,
                                   const std::string& cnpjCpf, bool validaCodCedente);
  // Whether the bank's tables, for the layout in force, know a return code;
  // readers mark the occurrence of an unknown one. The base has no tables
  // to judge by and takes every code as known.
  virtual bool CodOcorrenciaConhecido(int codigo);

  // Sets a título's occurrence from a return code.
  void DefinirOcorrenciaRetorno(TTitulo& t, int codigo);

 protected:
  // Bank number, currency, general digit, due-date factor and value around a
  // 25-digit free field; refuses anything that is not 44 digits.
  std::string MontarCodigoBarrasComCampoLivre(const TTitulo& t, const std::string& campoLivre);
  TBoleto& Boleto() const;
  TCedente& Cedente() const;

  int32_t fpDigito = 0;
  std::string fpNome = "Não definido";
  int32_t fpNumero = 0;
  TCalcDigito fpModulo;
  int32_t fpTamanhoAgencia = 4;
  int32_t fpTamanhoCarteira = 0;
  int32_t fpTamanhoConta = 10;
  TBanco* fpAOwner;
  int32_t fpTamanhoMaximoNossoNum = 10;
  int32_t fpTamanhoNumeroDocumento = 15;
  std::vector<std::string> fpOrientacoesBanco;
  std::string fpCodigosMoraAceitos = "12";
  std::string fpCodigosGeracaoAceitos = "0123456789";
  int32_t fpNumeroCorrespondente = 0;
  int32_t fpLayoutVersaoArquivo = 0;
  int32_t fpLayoutVersaoLote = 0;
  int32_t fpCasasDecimaisMoraJuros = 2;
  int32_t fpModuloMultiplicadorInicial = 0;
  int32_t fpModuloMultiplicadorFinal = 0;
  int32_t fpModuloMultiplicadorAtual = 0;
  std::string fpCodParametroMovimento;
  std::string fpDensidadeGravacao;
  int32_t fpQtdRegsLote = 0;
  int32_t fpQtdRegsCobranca = 0;
  Dinheiro fpVlrRegsCobranca;
  int32_t FDigitosSequencialArquivoRemessa = 2;
};
