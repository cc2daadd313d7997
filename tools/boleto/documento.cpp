/*
 * Turns the batch document into títulos for the engine. TLeitorDocumento pulls the top-level keys
 * through TLeitorJson and keeps TipoCobranca, Cedente and the extras as small trees in fValores.
 * It calls Preparar once the bank and the beneficiary can be set. Each título is then read as a
 * tree of its own, copied from the template fModelo, filled by Aplicar from a per-type key table,
 * normalized by the bank and checked for its PIX code. Iniciar must run before Proximo, and
 * Proximo is called until it returns null; CarregarDocumento drives the same path over a document
 * held in memory.
 */
#include "documento.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <vector>

#include "pix.h"

namespace {

// One accepted key: its JSON name and the function that reads the value into the matching field of
// Alvo, given the path used in error messages.
template <typename Alvo>
struct TChave {
  std::string_view nome;
  void (*aplicar)(Alvo&, TValorJson, const TCaminho&);
};

// Each macro builds a TChave from a field name: the name becomes the JSON key, and the lambda
// reads the value with the matching reader into the field of that name; auto lets one macro serve
// every target type.
#define TEXTO(Campo) {#Campo, [](auto& o, TValorJson v, const TCaminho& c) { o.Campo = LerTexto(v, c); }}
#define INTEIRO(Campo) {#Campo, [](auto& o, TValorJson v, const TCaminho& c) { o.Campo = LerInteiro32(v, c); }}
#define BOOLEANO(Campo) {#Campo, [](auto& o, TValorJson v, const TCaminho& c) { o.Campo = LerBooleano(v, c); }}
#define DATA(Campo) {#Campo, [](auto& o, TValorJson v, const TCaminho& c) { o.Campo = LerData(v, c); }}
#define VALOR(Campo) {#Campo, [](auto& o, TValorJson v, const TCaminho& c) { o.Campo = LerDinheiro(v, c); }}
// These fields sit in the título's Extras group, so this form is fixed to TTitulo and writes
// through Extras.
#define TEXTO_EXTRA(Campo) \
  {#Campo, [](TTitulo& o, TValorJson v, const TCaminho& c) { o.Extras->Campo = LerTexto(v, c); }}
#define LISTA(Campo) {#Campo, [](auto& o, TValorJson v, const TCaminho& c) { o.Campo = LerListaTextos(v, c); }}
#define ENUM(Campo, Tipo) \
  {#Campo, [](auto& o, TValorJson v, const TCaminho& c) { o.Campo = LerEnum<Tipo>(v, c); }}

// A table of keys and where each one is in it, found by a small open
// hash: every key of every título is looked up here.
template <typename Alvo>
struct TTabela {
  // Slots hold a key's index in one byte, so 0xFF can mark a free slot because indices stop at 95;
  // 96 keys in 256 slots keep the table under 40% full and the probes short.
  static constexpr size_t kVagas = 256;
  static constexpr uint8_t kLivre = 0xFF;
  static constexpr size_t kMaxChaves = 96;
  std::vector<TChave<Alvo>> chaves;
  uint8_t vagas[kVagas];

  // FNV-1a over the key's bytes, masked to the slot count, which must stay a power of two for the
  // mask to work.
  static size_t Hash(std::string_view k) {
    uint32_t h = 2166136261u;
    for (char c : k) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h & (kVagas - 1);
  }
  explicit TTabela(std::vector<TChave<Alvo>> c) : chaves(std::move(c)) {
    // More keys than kMaxChaves would not fit Aplicar's fixed array or the one-byte indices, so
    // building such a table aborts.
    if (chaves.size() > kMaxChaves) std::abort();
    std::fill(std::begin(vagas), std::end(vagas), kLivre);
    for (size_t i = 0; i < chaves.size(); ++i) {
      size_t v = Hash(chaves[i].nome);
      while (vagas[v] != kLivre) v = (v + 1) & (kVagas - 1);
      vagas[v] = static_cast<uint8_t>(i);
    }
  }
  // The key's place in the table, or -1.
  int Posicao(std::string_view k) const {
    // Probes from the hash slot until a free slot, which ends the search with -1, or until a slot
    // whose key has this name; at least 160 slots are always free, so the loop ends.
    for (size_t v = Hash(k);; v = (v + 1) & (kVagas - 1)) {
      if (vagas[v] == kLivre) return -1;
      if (chaves[vagas[v]].nome == k) return vagas[v];
    }
  }
};

// Every key is checked before any is applied; the values then go in the
// table's order (a later duplicate key wins), whatever the document's order.
template <typename Alvo>
void Aplicar(const TTabela<Alvo>& tabela, Alvo& alvo, TValorJson obj, const TCaminho& caminho,
             std::string_view rotuloErro) {
  // First pass: every document key is mapped to its table index and its value node is recorded, so
  // an unknown key is refused before any field is written.
  if (!obj.Objeto()) throw EDocumento(caminho.Texto() + ": esperado objeto");
  constexpr uint32_t kAusente = UINT32_MAX;
  // valores[i] is the node index of key i's value, or kAusente; only the first n entries are
  // filled and read.
  uint32_t valores[TTabela<Alvo>::kMaxChaves];
  const size_t n = tabela.chaves.size();
  std::fill(valores, valores + n, kAusente);
  obj.ParaCadaChave([&](std::string_view chave, TValorJson v) {
    const int i = tabela.Posicao(chave);
    if (i < 0) throw EDocumento("Chave desconhecida: " + caminho.Texto() + "." + std::string(chave));
    valores[i] = v.indice;
  });
  // Second pass, in table order: with Cedente {"CNPJCPF": ..., "TipoInscricao": ...},
  // TipoInscricao is applied first because it comes first in the table.
  for (size_t i = 0; i < n; ++i) {
    if (valores[i] == kAusente) continue;
    const auto& k = tabela.chaves[i];
    // An EDocumento already names its path and passes through. Another EBoleto gets rotuloErro as
    // a prefix, or it propagates unchanged when the label is empty, as it is for nested objects,
    // so the enclosing título's Aplicar adds "Titulos[i]: " instead.
    try {
      k.aplicar(alvo, TValorJson{obj.arvore, valores[i]}, TCaminho{&caminho, k.nome});
    } catch (const EDocumento&) {
      throw;
    } catch (const EBoleto& e) {
      if (rotuloErro.empty()) throw;
      throw EDocumento(std::string(rotuloErro) + ": " + e.what());
    }
  }
}

// Keys of the Cedente object; the table is built on the first call and shared by every later one.
const TTabela<TCedente>& ChavesCedente() {
  // TipoInscricao before CNPJCPF: it decides between CPF and CNPJ.
  static const TTabela<TCedente> t({
      ENUM(TipoInscricao, TPessoa),
      TEXTO(CodigoTransmissao), TEXTO(Logradouro), TEXTO(Bairro), TEXTO(NumeroRes), TEXTO(CEP), TEXTO(Cidade),
      TEXTO(Complemento), TEXTO(Telefone), TEXTO(UF), TEXTO(CodigoCedente), TEXTO(Nome),
      TEXTO(FantasiaCedente), TEXTO(Agencia), TEXTO(AgenciaDigito), TEXTO(Conta),
      TEXTO(ContaDigito), TEXTO(Modalidade), TEXTO(Convenio), INTEIRO(TipoDocumento),
      ENUM(ResponEmissao, TResponEmissao), ENUM(CaracTitulo, TCaracTitulo), TEXTO(CNPJCPF),
      ENUM(TipoCarteira, TTipoCarteira), TEXTO(DigitoVerificadorAgenciaConta),
      ENUM(IdentDistribuicao, TIdentDistribuicao), TEXTO(Operacao), TEXTO(CodigoFlash),
  });
  return t;
}

// Keys of a SacadoAvalista object, reached only through the Sacado table.
const TTabela<TSacadoAvalista>& ChavesAvalista() {
  static const TTabela<TSacadoAvalista> t({
      ENUM(Pessoa, TPessoa), TEXTO(NomeAvalista), TEXTO(CNPJCPF), TEXTO(Logradouro), TEXTO(Numero),
      TEXTO(Complemento), TEXTO(Bairro), TEXTO(Cidade), TEXTO(UF), TEXTO(CEP), TEXTO(Email), TEXTO(Fone),
      TEXTO(InscricaoNr),
  });
  return t;
}

// A plain "Avalista" string sets only NomeAvalista, and "SacadoAvalista" fills the whole group
// through ChavesAvalista; it is applied after "Avalista", so its NomeAvalista, when given,
// replaces that name.
const TTabela<TSacado>& ChavesSacado() {
  static const TTabela<TSacado> t({
      ENUM(Pessoa, TPessoa), TEXTO(NomeSacado), TEXTO(CNPJCPF), TEXTO(Logradouro), TEXTO(Numero),
      TEXTO(Complemento), TEXTO(Bairro), TEXTO(Cidade), TEXTO(UF), TEXTO(CEP), TEXTO(Email), TEXTO(Fone),
      TEXTO(Mensagem),
      {"Avalista",
       [](TSacado& s, TValorJson v, const TCaminho& c) { s.SacadoAvalista->NomeAvalista = LerTexto(v, c); }},
      {"SacadoAvalista",
       [](TSacado& s, TValorJson v, const TCaminho& c) {
         // The empty label lets a field error reach the título's Aplicar, which prefixes it with
         // Titulos[i].
         Aplicar(ChavesAvalista(), *s.SacadoAvalista, v, c, "");
       }},
  });
  return t;
}

// Values are read as they come; the bank's rules then give them their
// widths and checks, whatever the order of the keys.
const TTabela<TTitulo>& ChavesTitulo() {
  // Key names match TTitulo's fields, except OcorrenciaOriginal, which sets only its Tipo, and
  // EMV, which writes into QrCode.
  static const TTabela<TTitulo> t({
      TEXTO(Carteira), TEXTO(NossoNumero), DATA(Vencimento),
      ENUM(TipoDiasProtesto, TTipoDiasIntrucao), INTEIRO(DiasDeProtesto),
      DATA(DataProtesto), ENUM(TipoDiasNegativacao, TTipoDiasIntrucao),
      INTEIRO(DiasDeNegativacao), DATA(DataNegativacao),
      VALOR(ValorDocumento), INTEIRO(TotalParcelas), INTEIRO(Parcela),
      TEXTO(CodigoMora), TEXTO(CodigoGeracao),
      TEXTO(Instrucao1), TEXTO(Instrucao2), TEXTO_EXTRA(Instrucao3), TEXTO_EXTRA(Instrucao4), TEXTO_EXTRA(Instrucao5),
      TEXTO(LocalPagamento),
      {"OcorrenciaOriginal",
       [](TTitulo& o, TValorJson v, const TCaminho& c) { o.OcorrenciaOriginal.Tipo = LerEnum<TTipoOcorrencia>(v, c); }},
      ENUM(TipoDesconto, TTipoDesconto), ENUM(TipoDesconto2, TTipoDesconto), ENUM(TipoDesconto3, TTipoDesconto),
      VALOR(PercentualMulta), BOOLEANO(MultaValorFixo), TEXTO(SeuNumero), ENUM(TipoImpressao, TTipoImpressao),
      VALOR(ValorDescontoAntDia), DATA(DataDocumento), TEXTO(NumeroDocumento), TEXTO(EspecieDoc),
      ENUM(Aceite, TAceiteTitulo), DATA(DataProcessamento), TEXTO_EXTRA(NossoNumeroCorrespondente), TEXTO_EXTRA(UsoBanco),
      TEXTO(EspecieMod), LISTA(Mensagem), LISTA(Informativo), LISTA(Instrucoes), LISTA(Detalhamento),
      {"Sacado",
       [](TTitulo& o, TValorJson v, const TCaminho& c) { Aplicar(ChavesSacado(), o.Sacado, v, c, ""); }},
      BOOLEANO(Verso), TEXTO_EXTRA(ArquivoLogoEmp), TEXTO_EXTRA(Competencia), DATA(DataAbatimento), DATA(DataDesconto),
      DATA(DataDesconto2), DATA(DataDesconto3), DATA(DataMoraJuros), DATA(DataMulta), DATA(DataBaixa),
      DATA(DataLimitePagto), VALOR(ValorAbatimento), VALOR(ValorDesconto), VALOR(ValorDesconto2),
      VALOR(ValorDesconto3), VALOR(ValorMoraJuros), VALOR(ValorIOF), TEXTO_EXTRA(Referencia), TEXTO_EXTRA(Versao),
      TEXTO_EXTRA(TextoLivre), ENUM(CarteiraEnvio, TCarteiraEnvio), ENUM(CodigoNegativacao, TCodigoNegativacao),
      ENUM(CodigoDesconto, TCodigoDesconto), ENUM(CodigoMoraJuros, TCodigoJuros), ENUM(CodigoMulta, TCodigoMulta),
      ENUM(CaracTitulo, TCaracTitulo),
      // A título without a PIX code keeps no group for it.
      {"EMV",
       [](TTitulo& o, TValorJson v, const TCaminho& c) {
         if (std::string emv = LerTexto(v, c); !emv.empty()) o.QrCode->emv = std::move(emv);
       }},
  });
  return t;
}

}  // namespace

// The same label that Construir writes in place, for callers outside the reader.
std::string RotuloTitulo(int i) { return "Titulos[" + std::to_string(i) + "]"; }

// The two lists are copied into owned strings, so later lookups in LerChaves and Pronto do not
// depend on the caller's views.
TLeitorDocumento::TLeitorDocumento(TFonteBytes& fonte, TBoleto& boleto, std::initializer_list<std::string_view> extras,
                                   std::initializer_list<std::string_view> antes)
    : fJson(fonte), fBoleto(boleto), fExtras(extras.begin(), extras.end()), fAntes(antes.begin(), antes.end()) {}

// When Iniciar returns, the reader is either just inside a streamed Titulos list or past the end
// of the document, and in both cases Preparar has run.
void TLeitorDocumento::Iniciar() {
  if (fJson.Espiar() != '{') {
    // Malformed JSON is told before a well-formed document of the wrong shape.
    fJson.LerValor(fTitulo);
    fJson.ExigirFim();
    throw EDocumento("O documento deve ser um objeto JSON");
  }
  fJson.Consumir('{');
  // An empty object ends the document at once, and Preparar then refuses it for lacking
  // TipoCobranca.
  if (fJson.Espiar() == '}') {
    fJson.Consumir('}');
    fFimDocumento = true;
    fJson.ExigirFim();
  } else {
    LerChaves();
  }
  if (!fPreparado) Preparar();
}

// Streaming may start only once TipoCobranca, Cedente and every key of `antes` have been read,
// because each título is built from the state that Preparar sets from them.
bool TLeitorDocumento::Pronto() const {
  if (!fValores.contains("TipoCobranca") || !fValores.contains("Cedente")) return false;
  return std::all_of(fAntes.begin(), fAntes.end(), [&](const std::string& k) { return fValores.contains(k); });
}

// Top-level pairs up to the streamed list's first título, or to the end.
void TLeitorDocumento::LerChaves() {
  while (!fFimDocumento) {
    fJson.LerTexto(fChave);
    fJson.Consumir(':');
    if (fChave == "Titulos") {
      // If the needed keys are in by now and the value is a list, the reader stops just past '['
      // and Proximo reads the títulos one at a time.
      if (!fPreparado && Pronto()) Preparar();
      if (fPreparado && fJson.Espiar() == '[') {
        fJson.Consumir('[');
        fNaLista = true;
        fPrimeiroDaLista = true;
        return;
      }
      // To wait for the keys after it (or to be refused whole once read).
      fJson.LerValor(fGuardados);
      fProximoGuardado = 0;
      // A second Titulos key replaces the first: the marker is cleared, and it is set again only
      // if this value is not a list.
      fValores.erase("Titulos");
      // Node 0 is the whole value, and a list's first element is node 1; an empty list has fim 1,
      // so Proximo returns null at once.
      if (!fGuardados.nos.empty() && fGuardados.nos[0].tipo == jLista) fProximoGuardado = 1;
      else fValores["Titulos"];  // marks a value that is not a list
    } else {
      // Only TipoCobranca, Cedente and the names in extras are accepted; a repeated key is read
      // again into the same tree, which LerValor empties first.
      bool conhecida = fChave == "TipoCobranca" || fChave == "Cedente";
      for (const auto& e : fExtras) conhecida = conhecida || e == fChave;
      if (!conhecida) throw EDocumento("Chave desconhecida: " + fChave);
      fJson.LerValor(fValores[fChave]);
    }
    // A comma leads to the next key; anything else must be the closing brace, followed by nothing
    // but blanks.
    if (fJson.Espiar() == ',') {
      fJson.Consumir(',');
    } else {
      fJson.Consumir('}');
      fFimDocumento = true;
      fJson.ExigirFim();
    }
  }
}

// TipoCobranca chooses the bank that Banco() returns, so it is set before the Cedente, which is
// read and then normalized by that bank.
void TLeitorDocumento::Preparar() {
  fPreparado = true;
  auto tipo = fValores.find("TipoCobranca");
  if (tipo == fValores.end()) throw EDocumento("Falta a chave TipoCobranca");
  fBoleto.TipoCobranca = LerEnum<TTipoCobranca>(TValorJson{&tipo->second, 0}, TCaminho{nullptr, "TipoCobranca"});
  const TBancoClass& banco = fBoleto.Banco();
  if (auto ced = fValores.find("Cedente"); ced != fValores.end()) {
    Aplicar(ChavesCedente(), fBoleto.Cedente, TValorJson{&ced->second, 0}, TCaminho{nullptr, "Cedente"}, "");
    fBoleto.Cedente = banco.NormalizarCedente(fBoleto.Cedente);
  }
  // Every título starts from the bank's and the beneficiary's defaults.
  fModelo = fBoleto.CriarTituloNaLista();
  // The list is emptied after the template is taken, so it holds no títulos until the caller adds
  // them.
  fBoleto.ListadeBoletos.Clear();
}

// fIndice goes from -1 to 0 on the first título, so labels count from Titulos[0].
void TLeitorDocumento::Construir(TValorJson v) {
  ++fIndice;
  // "Titulos[i]", its buffer kept from one título to the next.
  char numero[16];
  // to_chars writes into a stack buffer and fRotulo keeps its capacity, so no new string is made
  // per título; 16 chars hold any int.
  const auto fim = std::to_chars(numero, numero + sizeof numero, fIndice).ptr;
  fRotulo.assign("Titulos[");
  fRotulo.append(numero, fim);
  fRotulo.push_back(']');
  // Each título starts again from fModelo, so a field the document omits gets the default rather
  // than the previous título's value.
  fAtual = fModelo;
  Aplicar(ChavesTitulo(), fAtual, v, TCaminho{nullptr, fRotulo}, fRotulo);
  try {
    // Errors from normalization or the PIX check become an EDocumento prefixed with the label, for
    // example "Titulos[2]: " followed by the message.
    fBoleto.Banco().NormalizarTitulo(fBoleto.Cedente, fAtual);
    // Refused here, whatever the subcommand: a code that no payer's bank
    // reads is not to be printed, registered or passed on.
    ChecarEmv(fAtual, static_cast<size_t>(fIndice));
  } catch (const EBoleto& e) {
    throw EDocumento(fRotulo + ": " + e.what());
  }
}

// On ']', the rest of the top-level object is read, which may bring extras or another Titulos; the
// recursive call then streams again, walks a kept list, or returns null.
TTitulo* TLeitorDocumento::Proximo() {
  if (fNaLista) {
    if (fJson.Espiar() == ']') {
      fJson.Consumir(']');
      fNaLista = false;
      if (fJson.Espiar() == ',') {
        fJson.Consumir(',');
        LerChaves();
      } else {
        fJson.Consumir('}');
        fFimDocumento = true;
        fJson.ExigirFim();
      }
      return Proximo();
    } else {
      // Every element after the first must be preceded by a comma, or Consumir fails.
      if (!fPrimeiroDaLista) fJson.Consumir(',');
      fPrimeiroDaLista = false;
      fJson.LerValor(fTitulo);
      Construir(TValorJson{&fTitulo, 0});
      return &fAtual;
    }
  }
  // The marker left by LerChaves for a Titulos that was not a list; it is only acted on here,
  // after the whole document has been read and checked.
  if (fValores.contains("Titulos")) throw EDocumento("Titulos: esperada lista de objetos");
  // Depois skips each element's whole subtree. For [{"a":1},{...}], node 1 is the first object,
  // with its key at 2 and its value at 3; its fim is 4, so the next element is node 4.
  if (fProximoGuardado != 0 && fProximoGuardado < fGuardados.nos[0].fim) {
    const uint32_t i = fProximoGuardado;
    fProximoGuardado = fGuardados.Depois(i);
    Construir(TValorJson{&fGuardados, i});
    return &fAtual;
  }
  return nullptr;
}

// The view points into fValores and stays valid while the reader lives and the key is not read
// again.
std::optional<TValorJson> TLeitorDocumento::Extra(std::string_view nome) const {
  auto it = fValores.find(nome);
  if (it == fValores.end()) return std::nullopt;
  return TValorJson{&it->second, 0};
}

// The nlohmann document is serialized and streamed through the same reader. Títulos are collected
// first and added only after Proximo returns null, so a refused título leaves the engine's list as
// Preparar left it.
void CarregarDocumento(const Json& doc, TBoleto& boleto, std::initializer_list<std::string_view> extras) {
  TFonteMemoria fonte(doc.dump());
  TLeitorDocumento leitor(fonte, boleto, extras);
  leitor.Iniciar();
  std::vector<TTitulo> titulos;
  while (const TTitulo* t = leitor.Proximo()) titulos.push_back(*t);
  for (auto& t : titulos) boleto.ListadeBoletos.Add(std::move(t));
}
