#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cedente.h"
#include "datas.h"
#include "dinheiro.h"
#include "enumeracoes.h"
#include "titulo.h"

class TBancoClass;
class TSaidaRemessa;
class TSimuladorRetorno;
struct TRetornoLido;

// What stays the same for all títulos of a bank: its identity, sizes and
// accepted codes.
struct TDadosBanco {
  int32_t numero = 0;
  int32_t digito = 0;
  std::string nome = "Não definido";
  int32_t tamanhoMaximoNossoNum = 10;
  int32_t tamanhoAgencia = 4;
  int32_t tamanhoConta = 10;
  int32_t tamanhoCarteira = 0;
  int32_t tamanhoNumeroDocumento = 15;
  std::string codigosMoraAceitos = "12";
  std::string codigosGeracaoAceitos = "0123456789";
  // Another number under which the bank's files may come (Santander's 353
  // beside 033).
  int32_t numeroCorrespondente = 0;
  int32_t layoutVersaoArquivo = 0;
  int32_t layoutVersaoLote = 0;
  int32_t casasDecimaisMoraJuros = 2;
  std::string codParametroMovimento;
  std::string densidadeGravacao;
  std::vector<std::string> orientacoesBanco;
  // Whether a beneficiary needs its agency's check digit with this bank.
  bool exigeDigitoAgencia = true;
};

// One remittance file as its writer sees it: the bank, the beneficiary
// normalised by the bank's rules, the títulos likewise, the number and the
// dates.
// The títulos of a remittance, one at a time, so that a writer need not
// have them all at once (a large batch is read and written título by
// título). A título handed over stays valid until the next call.
class TFonteTitulos {
 public:
  virtual ~TFonteTitulos() = default;
  // The título the next Proximo() hands over, without taking it (a header
  // may need the first one); null when there are no more.
  virtual const TTitulo* Espiar() = 0;
  // The next título, or null at the end.
  virtual const TTitulo* Proximo() = 0;
};

struct TArquivoRemessa {
  const TBancoClass& banco;
  const TCedente& cedente;
  // Taken once, in order: a writer makes a single pass over them.
  TFonteTitulos& titulos;
  int numeroRemessa = 0;
  TLayoutRemessa layout = c400;
  TDateTime agora;        // the clock for dates and times in the records
  TDateTime dataArquivo;  // the file's date when the caller fixes one
};

// A return file's lines, as views over its bytes (or over the converted
// copy of a line that needed one), in the file's order.
using TLinhasRetorno = std::span<const std::string_view>;

// How a return file is read: whether the beneficiary is taken from the
// file (a file of another bank is then read with that bank's rules), and
// whether the nosso número is read at the bank's full size.
struct TOpcoesLeitura {
  bool leCedenteRetorno = false;
  bool lerNossoNumeroCompleto = false;
  std::string nomeArquivo;  // for the messages
  // When set, each título is handed over here as soon as it is complete
  // (when the next one begins, or the file ends) instead of being kept in
  // the result (whose list stays empty), so that a caller going through a
  // large file never holds more than one. A file refused at any point is
  // refused whole: whatever was handed over must then be discarded.
  std::function<void(TTitulo&&)> aoLerTitulo;
  // A file is read where it lies (mapped) unless told otherwise. A mapped
  // file that another process cuts short while it is read kills the reading
  // process; a long-running program that cannot afford that reads a copy.
  bool lerCopia = false;
};

// A bank's rules: a constant object, one per bank, holding no state of a
// boleto, a beneficiary or a file. Everything it answers comes from its
// arguments. A bank overrides only what it varies: sizes and check digits,
// the barcode's free field, the printed fields, its files (remittance
// writers and return readers for the layouts it has) and its code tables.
// The base class answers for a collection kind with no rules of its own.
class TBancoClass {
 public:
  explicit TBancoClass(TDadosBanco dados = {});
  virtual ~TBancoClass() = default;
  TBancoClass(const TBancoClass&) = delete;
  TBancoClass& operator=(const TBancoClass&) = delete;

  const TDadosBanco& Dados() const { return fDados; }
  int32_t Numero() const { return fDados.numero; }
  const std::string& Nome() const { return fDados.nome; }

  // --- The boleto's numbers and printed fields.
  virtual std::string GetLocalPagamento() const;
  virtual int CalcularTamMaximoNossoNumero(const TCedente& cedente, const std::string& carteira,
                                           const std::string& nossoNumero) const;
  virtual std::string CalcularDigitoVerificador(const TCedente& cedente, const TTitulo& t) const;
  // The 25 digits the bank puts after the value in the barcode; the base
  // has none, so a barcode of the base rules is refused.
  virtual std::string DefineCampoLivreCodigoBarras(const TCedente& cedente, const TTitulo& t) const;
  virtual std::string MontarCampoNossoNumero(const TCedente& cedente, const TTitulo& t) const;
  virtual std::string MontarCampoCodigoCedente(const TCedente& cedente, const TTitulo& t) const;
  virtual std::string MontarCampoCarteira(const TCedente& cedente, const TTitulo& t) const;
  // The acceptance letter printed on the slip: "S" or "N" unless the bank
  // prints its own.
  virtual std::string DefineLetraAceiteSimNao(const TTitulo& t) const;

  // --- Files. The layouts the bank writes remittances in; the base
  // writes none.
  virtual bool EscreveRemessa(TLayoutRemessa layout) const;
  virtual void GerarRemessa(const TArquivoRemessa& arquivo, TSaidaRemessa& saida) const;
  // Reads the lines of a return file of the bank in that layout (framing,
  // layout and bank already checked) into `retorno`, whose beneficiary is
  // the configured one to check the file against.
  // A título begins with `retorno.Novo`, which hands the one before over.
  virtual void LerRetorno(TLayoutRemessa layout, TLinhasRetorno linhas, const TOpcoesLeitura& opcoes,
                          TRetornoLido& retorno) const;
  // The return the bank would send for one of our remittances of that
  // layout; none when there is no simulator.
  virtual std::unique_ptr<TSimuladorRetorno> SimuladorRetorno(TLayoutRemessa layout) const;

  // --- Code tables, by the layout of the file at hand.
  virtual std::string TipoOcorrenciaToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo) const;
  virtual TTipoOcorrencia CodOcorrenciaToTipo(TLayoutRemessa layout, int codigo) const;
  virtual std::string TipoOcorrenciaToCod(TLayoutRemessa layout, TTipoOcorrencia tipo) const;
  virtual std::string CodMotivoRejeicaoToDescricao(TLayoutRemessa layout, TTipoOcorrencia tipo, int motivo) const;
  virtual std::string TipoOcorrenciaToCodRemessa(TLayoutRemessa layout, TTipoOcorrencia tipo) const;
  virtual TTipoOcorrencia CodOcorrenciaToTipoRemessa(TLayoutRemessa layout, int codigo) const;
  // Whether the tables know a return code; readers mark the occurrence of
  // an unknown one. The base has no tables and takes every code as known.
  virtual bool CodOcorrenciaConhecido(TLayoutRemessa layout, int codigo) const;

  // --- Common behaviour, the same for every bank.

  // A título with the defaults of a boleto of this bank and beneficiary: the
  // bank's where-to-pay line, "DM", no acceptance, processed now, simple or
  // the beneficiary's collection kind, sent by whoever issues it.
  TTitulo NovoTitulo(const TCedente& cedente) const;
  // A numeric carteira zero-filled to the bank's width; anything else as it
  // stands.
  std::string NormalizarCarteira(const std::string& carteira) const;
  // The beneficiary with the bank's widths: a numeric agency and account
  // zero-filled, the CNPJ/CPF checked and formatted. Raises EBoleto.
  TCedente NormalizarCedente(TCedente c) const;
  // The título with the bank's widths and checks, as its fields are set:
  // a numeric carteira zero-filled; the nosso número reduced to digits,
  // refused beyond the bank's size and zero-filled to it; the value rounded
  // to cents; mora and generation codes checked; protest and listing worked
  // out. Idempotent. Raises EBoleto with the engine's messages.
  void NormalizarTitulo(const TCedente& cedente, TTitulo& t) const;
  // The beneficiary's data the bank requires; raises EBoleto.
  void ChecarCedente(const TCedente& cedente) const;
  // A return detail's occurrence from its code: its kind, its code and
  // description by the tables of that layout, or the unknown code kept.
  void DefinirOcorrenciaRetorno(TLayoutRemessa layout, TTitulo& t, int codigo) const;
  // The beneficiary a return file names is the configured one (unless the
  // file's is taken): raises EBoleto naming what differs.
  void ValidarDadosRetorno(const TOpcoesLeitura& opcoes, const TCedente& cedente, const std::string& agencia,
                           const std::string& conta, const std::string& cnpjCpf, bool validaCodCedente) const;

 protected:
  TDadosBanco fDados;
};
