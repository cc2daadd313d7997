#include "documento.h"

#include <functional>
#include <string>
#include <vector>

namespace {

template <typename Alvo>
struct TChave {
  std::string_view nome;
  std::function<void(Alvo&, const Json&, const std::string&)> aplicar;
};

#define TEXTO(Campo) {#Campo, [](auto& o, const Json& v, const std::string& c) { o.Campo = LerTexto(v, c); }}
#define INTEIRO(Campo) {#Campo, [](auto& o, const Json& v, const std::string& c) { o.Campo = LerInteiro32(v, c); }}
#define BOOLEANO(Campo) {#Campo, [](auto& o, const Json& v, const std::string& c) { o.Campo = LerBooleano(v, c); }}
#define DATA(Campo) {#Campo, [](auto& o, const Json& v, const std::string& c) { o.Campo = LerData(v, c); }}
#define VALOR(Campo) {#Campo, [](auto& o, const Json& v, const std::string& c) { o.Campo = LerDinheiro(v, c); }}
#define TEXTO_EXTRA(Campo) \
  {#Campo, [](TTitulo& o, const Json& v, const std::string& c) { o.Extras->Campo = LerTexto(v, c); }}
#define LISTA(Campo) {#Campo, [](auto& o, const Json& v, const std::string& c) { o.Campo = LerListaTextos(v, c); }}
#define ENUM(Campo, Tipo) \
  {#Campo, [](auto& o, const Json& v, const std::string& c) { o.Campo = LerEnum<Tipo>(v, c); }}

template <typename Alvo>
void Aplicar(const std::vector<TChave<Alvo>>& tabela, Alvo& alvo, const Json& obj, const std::string& caminho,
             const std::string& rotuloErro) {
  if (!obj.is_object()) throw EDocumento(caminho + ": esperado objeto");
  for (const auto& [chave, valor] : obj.items()) {
    bool conhecida = false;
    for (const auto& k : tabela) conhecida = conhecida || k.nome == chave;
    if (!conhecida) throw EDocumento("Chave desconhecida: " + caminho + "." + chave);
  }
  for (const auto& k : tabela) {
    auto it = obj.find(std::string(k.nome));
    if (it == obj.end()) continue;
    try {
      k.aplicar(alvo, *it, caminho + "." + std::string(k.nome));
    } catch (const EDocumento&) {
      throw;
    } catch (const EBoleto& e) {
      if (rotuloErro.empty()) throw;
      throw EDocumento(rotuloErro + ": " + e.what());
    }
  }
}

const std::vector<TChave<TCedente>>& ChavesCedente() {
  // TipoInscricao before CNPJCPF: it decides between CPF and CNPJ.
  static const std::vector<TChave<TCedente>> t = {
      ENUM(TipoInscricao, TPessoa),
      TEXTO(CodigoTransmissao), TEXTO(Logradouro), TEXTO(Bairro), TEXTO(NumeroRes), TEXTO(CEP), TEXTO(Cidade),
      TEXTO(Complemento), TEXTO(Telefone), TEXTO(UF), TEXTO(CodigoCedente), TEXTO(Nome),
      TEXTO(FantasiaCedente), TEXTO(Agencia), TEXTO(AgenciaDigito), TEXTO(Conta),
      TEXTO(ContaDigito), TEXTO(Modalidade), TEXTO(Convenio), INTEIRO(TipoDocumento),
      ENUM(ResponEmissao, TResponEmissao), ENUM(CaracTitulo, TCaracTitulo), TEXTO(CNPJCPF),
      ENUM(TipoCarteira, TTipoCarteira), TEXTO(DigitoVerificadorAgenciaConta),
      ENUM(IdentDistribuicao, TIdentDistribuicao), TEXTO(Operacao), TEXTO(CodigoFlash),
  };
  return t;
}

const std::vector<TChave<TSacadoAvalista>>& ChavesAvalista() {
  static const std::vector<TChave<TSacadoAvalista>> t = {
      ENUM(Pessoa, TPessoa), TEXTO(NomeAvalista), TEXTO(CNPJCPF), TEXTO(Logradouro), TEXTO(Numero),
      TEXTO(Complemento), TEXTO(Bairro), TEXTO(Cidade), TEXTO(UF), TEXTO(CEP), TEXTO(Email), TEXTO(Fone),
      TEXTO(InscricaoNr),
  };
  return t;
}

const std::vector<TChave<TSacado>>& ChavesSacado() {
  static const std::vector<TChave<TSacado>> t = {
      ENUM(Pessoa, TPessoa), TEXTO(NomeSacado), TEXTO(CNPJCPF), TEXTO(Logradouro), TEXTO(Numero),
      TEXTO(Complemento), TEXTO(Bairro), TEXTO(Cidade), TEXTO(UF), TEXTO(CEP), TEXTO(Email), TEXTO(Fone),
      TEXTO(Mensagem),
      {"Avalista", [](TSacado& s, const Json& v, const std::string& c) { s.SacadoAvalista->NomeAvalista = LerTexto(v, c); }},
      {"SacadoAvalista",
       [](TSacado& s, const Json& v, const std::string& c) { Aplicar(ChavesAvalista(), *s.SacadoAvalista, v, c, ""); }},
  };
  return t;
}

// Values are read as they come; the bank's rules then give them their
// widths and checks, whatever the order of the keys.
const std::vector<TChave<TTitulo>>& ChavesTitulo() {
  static const std::vector<TChave<TTitulo>> t = {
      TEXTO(Carteira), TEXTO(NossoNumero), DATA(Vencimento),
      ENUM(TipoDiasProtesto, TTipoDiasIntrucao), INTEIRO(DiasDeProtesto),
      DATA(DataProtesto), ENUM(TipoDiasNegativacao, TTipoDiasIntrucao),
      INTEIRO(DiasDeNegativacao), DATA(DataNegativacao),
      VALOR(ValorDocumento), INTEIRO(TotalParcelas), INTEIRO(Parcela),
      TEXTO(CodigoMora), TEXTO(CodigoGeracao),
      TEXTO(Instrucao1), TEXTO(Instrucao2), TEXTO_EXTRA(Instrucao3), TEXTO_EXTRA(Instrucao4), TEXTO_EXTRA(Instrucao5),
      TEXTO(LocalPagamento),
      {"OcorrenciaOriginal",
       [](TTitulo& o, const Json& v, const std::string& c) { o.OcorrenciaOriginal.Tipo = LerEnum<TTipoOcorrencia>(v, c); }},
      ENUM(TipoDesconto, TTipoDesconto), ENUM(TipoDesconto2, TTipoDesconto), ENUM(TipoDesconto3, TTipoDesconto),
      VALOR(PercentualMulta), BOOLEANO(MultaValorFixo), TEXTO(SeuNumero), ENUM(TipoImpressao, TTipoImpressao),
      VALOR(ValorDescontoAntDia), DATA(DataDocumento), TEXTO(NumeroDocumento), TEXTO(EspecieDoc),
      ENUM(Aceite, TAceiteTitulo), DATA(DataProcessamento), TEXTO_EXTRA(NossoNumeroCorrespondente), TEXTO_EXTRA(UsoBanco),
      TEXTO(EspecieMod), LISTA(Mensagem), LISTA(Informativo), LISTA(Instrucoes), LISTA(Detalhamento),
      {"Sacado", [](TTitulo& o, const Json& v, const std::string& c) { Aplicar(ChavesSacado(), o.Sacado, v, c, ""); }},
      BOOLEANO(Verso), TEXTO_EXTRA(ArquivoLogoEmp), TEXTO_EXTRA(Competencia), DATA(DataAbatimento), DATA(DataDesconto),
      DATA(DataDesconto2), DATA(DataDesconto3), DATA(DataMoraJuros), DATA(DataMulta), DATA(DataBaixa),
      DATA(DataLimitePagto), VALOR(ValorAbatimento), VALOR(ValorDesconto), VALOR(ValorDesconto2),
      VALOR(ValorDesconto3), VALOR(ValorMoraJuros), VALOR(ValorIOF), TEXTO_EXTRA(Referencia), TEXTO_EXTRA(Versao),
      TEXTO_EXTRA(TextoLivre), ENUM(CarteiraEnvio, TCarteiraEnvio), ENUM(CodigoNegativacao, TCodigoNegativacao),
      ENUM(CodigoDesconto, TCodigoDesconto), ENUM(CodigoMoraJuros, TCodigoJuros), ENUM(CodigoMulta, TCodigoMulta),
      ENUM(CaracTitulo, TCaracTitulo),
  };
  return t;
}

}  // namespace

std::string RotuloTitulo(int i) { return "Titulos[" + std::to_string(i) + "]"; }

void CarregarDocumento(const Json& doc, TBoleto& boleto, std::initializer_list<std::string_view> extras) {
  if (!doc.is_object()) throw EDocumento("O documento deve ser um objeto JSON");
  for (const auto& [chave, valor] : doc.items()) {
    bool conhecida = chave == "TipoCobranca" || chave == "Cedente" || chave == "Titulos";
    for (auto e : extras) conhecida = conhecida || e == chave;
    if (!conhecida) throw EDocumento("Chave desconhecida: " + chave);
  }
  if (!doc.contains("TipoCobranca")) throw EDocumento("Falta a chave TipoCobranca");
  boleto.TipoCobranca = LerEnum<TTipoCobranca>(doc["TipoCobranca"], "TipoCobranca");
  const TBancoClass& banco = boleto.Banco();
  if (doc.contains("Cedente")) {
    Aplicar(ChavesCedente(), boleto.Cedente, doc["Cedente"], "Cedente", "");
    boleto.Cedente = banco.NormalizarCedente(boleto.Cedente);
  }
  if (!doc.contains("Titulos")) return;
  const Json& titulos = doc["Titulos"];
  if (!titulos.is_array()) throw EDocumento("Titulos: esperada lista de objetos");
  boleto.ListadeBoletos.Reserve(titulos.size());
  for (size_t i = 0; i < titulos.size(); ++i) {
    TTitulo& t = boleto.CriarTituloNaLista();
    std::string rotulo = RotuloTitulo(static_cast<int>(i));
    Aplicar(ChavesTitulo(), t, titulos[i], rotulo, rotulo);
    try {
      banco.NormalizarTitulo(boleto.Cedente, t);
    } catch (const EBoleto& e) {
      throw EDocumento(rotulo + ": " + e.what());
    }
  }
}
