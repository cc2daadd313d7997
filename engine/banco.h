/*
 * TBanco keeps a plain pointer to the boleto it was made for and owns exactly one rule object for
 * the current collection kind, to which nearly every member forwards. SetTipoCobranca replaces
 * that object. Any reference obtained through BancoClass(), Nome(), CodigosMoraAceitos() or the
 * other reference-returning getters is valid only until the kind changes. Values set through the
 * forwarding setters live in the replaced object and do not carry over.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bancoclass.h"
#include "enumeracoes.h"

// Only a reference and a pointer are kept, so a declaration suffices.
class TBoleto;

// The bank selector: holds the chosen collection kind and forwards every
// bank-dependent question to the rule class made for it.
class TBanco {
 public:
  // The boleto is kept by address, not copied, and must outlive the selector; the kind starts as
  // cobNenhum.
  explicit TBanco(TBoleto& boleto);
  // With copying deleted and no move declared, the selector can be neither copied nor moved, so
  // its rule object belongs to exactly one selector.
  TBanco(const TBanco&) = delete;
  TBanco& operator=(const TBanco&) = delete;

  TBoleto& Boleto() const { return *fBoleto; }
  TTipoCobranca TipoCobranca() const { return fTipoCobranca; }
  void SetTipoCobranca(TTipoCobranca v);
  TBancoClass& BancoClass() const { return *fBancoClass; }

  // Not const: on first read, or after a reset, it stores the rule object's default in
  // fLocalPagamento.
  std::string LocalPagamento();
  void SetLocalPagamento(const std::string& v);
  std::string CIP;

  int32_t Numero() const { return fBancoClass->Numero(); }
  int32_t Digito() const { return fBancoClass->Digito(); }
  const std::string& Nome() const { return fBancoClass->Nome(); }
  int32_t TamanhoMaximoNossoNum() const { return fBancoClass->TamanhoMaximoNossoNum(); }
  // This and the other setters write into the current rule object; a later SetTipoCobranca makes a
  // new one, so what they set is lost.
  void SetTamanhoMaximoNossoNum(int32_t v) { fBancoClass->SetTamanhoMaximoNossoNum(v); }
  int32_t TamanhoAgencia() const { return fBancoClass->TamanhoAgencia(); }
  int32_t TamanhoConta() const { return fBancoClass->TamanhoConta(); }
  int32_t TamanhoCarteira() const { return fBancoClass->TamanhoCarteira(); }
  int32_t TamanhoNumeroDocumento() const { return fBancoClass->TamanhoNumeroDocumento(); }
  const std::string& CodigosMoraAceitos() const { return fBancoClass->CodigosMoraAceitos(); }
  const std::string& CodigosGeracaoAceitos() const { return fBancoClass->CodigosGeracaoAceitos(); }
  int32_t NumeroCorrespondente() const { return fBancoClass->NumeroCorrespondente(); }
  int32_t LayoutVersaoArquivo() const { return fBancoClass->LayoutVersaoArquivo(); }
  void SetLayoutVersaoArquivo(int32_t v) { fBancoClass->SetLayoutVersaoArquivo(v); }
  int32_t LayoutVersaoLote() const { return fBancoClass->LayoutVersaoLote(); }
  void SetLayoutVersaoLote(int32_t v) { fBancoClass->SetLayoutVersaoLote(v); }
  int32_t CasasDecimaisMoraJuros() const { return fBancoClass->CasasDecimaisMoraJuros(); }
  void SetCasasDecimaisMoraJuros(int32_t v) { fBancoClass->SetCasasDecimaisMoraJuros(v); }
  const std::string& DensidadeGravacao() const { return fBancoClass->DensidadeGravacao(); }
  void SetDensidadeGravacao(const std::string& v) { fBancoClass->SetDensidadeGravacao(v); }
  const std::vector<std::string>& OrientacoesBanco() const { return fBancoClass->OrientacoesBanco(); }
  // Replaces the rule object's whole list with a copy of v.
  void SetOrientacoesBanco(const std::vector<std::string>& v) { fBancoClass->OrientacoesBanco() = v; }

  // Each code-table call answers from the current rule object, so its results change with the
  // kind.
  std::string TipoOcorrenciaToDescricao(TTipoOcorrencia t) { return fBancoClass->TipoOcorrenciaToDescricao(t); }
  TTipoOcorrencia CodOcorrenciaToTipo(int c) { return fBancoClass->CodOcorrenciaToTipo(c); }
  std::string TipoOcorrenciaToCod(TTipoOcorrencia t) { return fBancoClass->TipoOcorrenciaToCod(t); }
  std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia t, int m) {
    return fBancoClass->CodMotivoRejeicaoToDescricao(t, m);
  }
  std::string CompOcorrenciaOutrosDadosToDescricao(TComplementoOcorrenciaOutrosDados c) {
    return fBancoClass->CompOcorrenciaOutrosDadosToDescricao(c);
  }
  std::string CompOcorrenciaOutrosDadosToCodigo(TComplementoOcorrenciaOutrosDados c) {
    return fBancoClass->CompOcorrenciaOutrosDadosToCodigo(c);
  }
  TTipoOcorrencia CodOcorrenciaToTipoRemessa(int c) { return fBancoClass->CodOcorrenciaToTipoRemessa(c); }
  std::string TipoOcorrenciaToCodRemessa(TTipoOcorrencia t) { return fBancoClass->TipoOcorrenciaToCodRemessa(t); }
  std::string CalcularDigitoVerificador(const TTitulo& t) { return fBancoClass->CalcularDigitoVerificador(t); }
  int CalcularTamMaximoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                   const std::string& convenio) {
    return fBancoClass->CalcularTamMaximoNossoNumero(carteira, nossoNumero, convenio);
  }
  std::string MontarCampoCarteira(const TTitulo& t) { return fBancoClass->MontarCampoCarteira(t); }
  std::string MontarCampoCodigoCedente(const TTitulo& t) { return fBancoClass->MontarCampoCodigoCedente(t); }
  std::string MontarCampoNossoNumero(const TTitulo& t) { return fBancoClass->MontarCampoNossoNumero(t); }
  std::string MontarCodigoBarras(const TTitulo& t) { return fBancoClass->MontarCodigoBarras(t); }
  // t may be null; ConverterCodigoBarrasITF25ParaLinhaDigitavel passes none.
  std::string MontarLinhaDigitavel(const std::string& codigoBarras, const TTitulo* t) {
    return fBancoClass->MontarLinhaDigitavel(codigoBarras, t);
  }
  // The CNAB400 generators take a caller's vector of lines, the CNAB240 ones return their record
  // as one string.
  void GerarRegistroHeader400(int n, std::vector<std::string>& r) { fBancoClass->GerarRegistroHeader400(n, r); }
  std::string GerarRegistroHeader240(int n) { return fBancoClass->GerarRegistroHeader240(n); }
  void GerarRegistroTransacao400(TTitulo& t, std::vector<std::string>& r) {
    fBancoClass->GerarRegistroTransacao400(t, r);
  }
  std::string GerarRegistroTransacao240(TTitulo& t) { return fBancoClass->GerarRegistroTransacao240(t); }
  void GerarRegistroTrailler400(std::vector<std::string>& r) { fBancoClass->GerarRegistroTrailler400(r); }
  std::string GerarRegistroTrailler240(std::vector<std::string>& r) { return fBancoClass->GerarRegistroTrailler240(r); }
  void LerRetorno400(const std::vector<std::string>& l) { fBancoClass->LerRetorno400(l); }
  void LerRetorno240(const std::vector<std::string>& l) { fBancoClass->LerRetorno240(l); }
  std::string CalcularNomeArquivoRemessa() { return fBancoClass->CalcularNomeArquivoRemessa(); }
  bool ValidarDadosRetorno(const std::string& agencia, const std::string& conta, const std::string& cnpjCpf,
                           bool validaCodCedente) {
    return fBancoClass->ValidarDadosRetorno(agencia, conta, cnpjCpf, validaCodCedente);
  }
  // Not forwarded as is: the result is reduced to digits.
  std::string ConverterCodigoBarrasITF25ParaLinhaDigitavel(const std::string& codigoBarras);

 private:
  TBoleto* fBoleto;
  TTipoCobranca fTipoCobranca = cobNenhum;
  // Set in the constructor and only ever replaced, never emptied, so the forwarding members
  // dereference it without a check.
  std::unique_ptr<TBancoClass> fBancoClass;
  // Empty means the rule object's default, filled in lazily by LocalPagamento().
  std::string fLocalPagamento;
};

// Made by the bank rule classes: the rule object for a collection kind (the
// base rules for cobNenhum and for the kinds this system does not serve).
std::unique_ptr<TBancoClass> CriarBancoClass(TTipoCobranca tipo, TBanco& banco);
