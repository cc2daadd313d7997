#pragma once
#include <string>

#include "bancoclass.h"

// The codes most banks write the same way in their remittance records,
// declared once; a bank that writes one otherwise keeps its own beside its
// records.

// The kind of document: CNAB 240 codes, or the CNAB 400 ones (an unknown
// kind is written as given).
std::string DefineEspecieDoc(const TTitulo& t, TLayoutRemessa layout);
std::string DefineCodigoPessoaSacado(const TTitulo& t);       // "01", "02", "99"
std::string DefineCodigoPessoaAvalista(const TTitulo& t);     // "1", "2", "9", "0"
std::string DefineCodigoEmissaoBoleto(const TTitulo& t);      // "2" by the beneficiary, "1" by the bank
// Instruction codes and days (protest, write-off) of a CNAB 400 detail.
std::string DefineCodigosInstrucaoRemessa(const TBancoClass& banco, TLayoutRemessa layout, const TTitulo& t);
std::string DefineCodigoCaracTitulo(const TTitulo& t);
std::string DefineCodigoProtestoNegativacao(const TTitulo& t);
std::string DefineCodigoTipoDiasProtesto(const TTitulo& t);
std::string DefineLetraAceite(const TTitulo& t);              // "A" or "N"
std::string DefineCodigoMoraJurosRemessa(const TTitulo& t);
// Dates in the picture `padrao` ("ddmmyy", "ddmmyyyy"), or zeros of its
// length when there is none.
std::string DefineDataMoraJurosRemessa(const TTitulo& t, const std::string& padrao);
std::string DefineCodigoDescontoRemessa(const TTitulo& t);
std::string DefineDataDesconto(const TTitulo& t, const std::string& padrao);
std::string DefineCodigoMultaRemessa(const TTitulo& t);
std::string DefineDataMultaRemessa(const TTitulo& t, const std::string& padrao);
// The interest amount at the bank's decimals in `largura` positions;
// refused when it does not fit.
std::string DefineValorMoraJurosRemessa(const TBancoClass& banco, int largura, const TTitulo& t);
// The nosso número and digit a remittance carries: zeros when the bank
// numbers the título itself.
void DefineNossoNumeroEDigitoRemessa(const TBancoClass& banco, const TCedente& cedente, const TTitulo& t,
                                     std::string& nossoNumero, std::string& digito);
// The CNAB 400 message record (type "2") of a título with two or more
// message lines; empty otherwise. `nRegistro` is the sequence so far.
std::string MontaInstrucoesCNAB400(const TBancoClass& banco, const TCedente& cedente, const TTitulo& t,
                                   int nRegistro);
std::string DefineTipoInscricaoCedente(const TCedente& cedente);  // "1" CPF, "2" CNPJ
std::string DefineDigitoAgenciaHeader240(const TCedente& cedente);
// The interest and fine as the standard lines reckon them.
Dinheiro CalcularPadraoJuros(const TTitulo& t);
Dinheiro CalcularPadraoMulta(const TTitulo& t);
