#pragma once
#include <cstdint>
#include <string>

#include "enumeracoes.h"

class TBoleto;

// The beneficiary: the one company and account the program collects for.
class TCedente {
 public:
  explicit TCedente(TBoleto& boleto) : fBoleto(&boleto) {}
  TCedente(const TCedente&) = delete;

  // Every value of another beneficiary, as it holds them (no setter runs
  // again); this one stays with its own engine.
  void CopiarDe(const TCedente& outro) {
    TBoleto* const meu = fBoleto;
    *this = outro;
    fBoleto = meu;
  }

  std::string CodigoTransmissao;
  std::string Logradouro, Bairro, NumeroRes, CEP, Cidade, Complemento, Telefone, UF;
  std::string CodigoCedente;
  std::string Nome;
  std::string FantasiaCedente;
  std::string AgenciaDigito;
  std::string ContaDigito;
  std::string Modalidade;
  std::string Convenio;
  int32_t TipoDocumento = 1;
  TResponEmissao ResponEmissao = tbCliEmite;
  TCaracTitulo CaracTitulo = tcSimples;
  TPessoaCedente TipoInscricao = pJuridica;
  TTipoCarteira TipoCarteira = tctSimples;
  std::string DigitoVerificadorAgenciaConta;
  TIdentDistribuicao IdentDistribuicao = tbClienteDistribui;
  std::string Operacao;
  std::string CodigoFlash;

  TBoleto& Boleto() const { return *fBoleto; }

  const std::string& Agencia() const { return fAgencia; }
  void SetAgencia(const std::string& v);
  const std::string& Conta() const { return fConta; }
  void SetConta(const std::string& v);
  // Kept formatted (12.345.678/0001-95, 123.456.789-09) once validated.
  const std::string& CNPJCPF() const { return fCNPJCPF; }
  void SetCNPJCPF(const std::string& v);

 private:
  TCedente& operator=(const TCedente&) = default;
  TBoleto* fBoleto;
  std::string fAgencia, fConta, fCNPJCPF;
};
