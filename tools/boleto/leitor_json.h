#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A strict JSON reader that pulls a document from its bytes a piece at a
// time, so that a batch of any size is never held whole: the caller walks
// the outer object key by key and takes each value it wants as a small
// tree of its own (TArvoreJson), reused from one título to the next.

// Malformed JSON; the tool answers "JSON inválido: " and this text.
class EJsonInvalido : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Where the bytes come from.
class TFonteBytes {
 public:
  virtual ~TFonteBytes() = default;
  // Up to `n` bytes into `destino`; 0 at the end.
  virtual size_t Ler(char* destino, size_t n) = 0;
  // The whole document again from its first byte, when the source can give
  // it (a file can, a pipe cannot): a malformed document is then described
  // as the JSON library describes it.
  virtual bool Reler(std::string& documento) = 0;
};

// A descriptor (stdin); it is not closed.
class TFonteDescritor : public TFonteBytes {
 public:
  explicit TFonteDescritor(int fd);
  size_t Ler(char* destino, size_t n) override;
  bool Reler(std::string& documento) override;

 private:
  int fFd;
  long long fInicio = -1;  // where the document starts, when the descriptor can seek
  // A pipe's first bytes, kept while they are few: a small document is then
  // read again from here.
  std::string fInicioDoFluxo;
  bool fLongo = false;
};

class TFonteMemoria : public TFonteBytes {
 public:
  explicit TFonteMemoria(std::string texto) : fTexto(std::move(texto)) {}
  size_t Ler(char* destino, size_t n) override;
  bool Reler(std::string& documento) override;

 private:
  std::string fTexto;
  size_t fPos = 0;
};

// The first byte of [p, fim) that is a quote, a backslash, a control
// character or not ASCII (fim when none is).
const char* PrimeiroEspecial(const char* p, const char* fim);

enum TTipoJson : uint8_t { jNulo, jBooleano, jTexto, jInteiro, jSemSinal, jReal, jObjeto, jLista, jChave };

// One value read, flat: the nodes in document order, an object's children as
// key, value, key, value... Containers know where their subtree ends.
class TArvoreJson {
 public:
  struct TNo {
    TTipoJson tipo;
    bool verdadeiro;  // a boolean's value
    uint32_t ini, tam;  // text of a string, key or number in `texto`
    uint32_t fim;       // one past the last node of a container's subtree
  };
  void Limpar() {
    nos.clear();
    texto.clear();
  }
  // Index of the node after the subtree at `i`.
  uint32_t Depois(uint32_t i) const {
    return nos[i].tipo == jObjeto || nos[i].tipo == jLista ? nos[i].fim : i + 1;
  }
  std::string_view Texto(uint32_t i) const { return std::string_view(texto).substr(nos[i].ini, nos[i].tam); }

  std::vector<TNo> nos;
  std::string texto;
};

// A value inside a tree.
struct TValorJson {
  const TArvoreJson* arvore = nullptr;
  uint32_t indice = 0;

  TTipoJson Tipo() const { return arvore->nos[indice].tipo; }
  std::string_view Texto() const { return arvore->Texto(indice); }
  bool Booleano() const { return arvore->nos[indice].verdadeiro; }
  bool Objeto() const { return Tipo() == jObjeto; }
  bool Lista() const { return Tipo() == jLista; }
  bool Numero() const { return Tipo() == jInteiro || Tipo() == jSemSinal || Tipo() == jReal; }
  // A list's elements, or an object's keys (each followed by its value).
  template <typename F>
  void ParaCada(F&& f) const {
    const uint32_t fim = arvore->nos[indice].fim;
    for (uint32_t i = indice + 1; i < fim;) {
      f(TValorJson{arvore, i});
      i = arvore->Depois(i);
    }
  }
  template <typename F>
  void ParaCadaChave(F&& f) const {
    const uint32_t fim = arvore->nos[indice].fim;
    for (uint32_t i = indice + 1; i < fim;) {
      f(arvore->Texto(i), TValorJson{arvore, i + 1});
      i = arvore->Depois(i + 1);
    }
  }
  size_t Tamanho() const {
    size_t n = 0;
    ParaCada([&](TValorJson) { ++n; });
    return n;
  }
};

class TLeitorJson {
 public:
  explicit TLeitorJson(TFonteBytes& fonte);

  // The next byte that is not blank, not taken; 0 at the end of the bytes.
  char Espiar();
  // Takes `c` (after blanks), or the document is malformed.
  void Consumir(char c);
  // A string (after blanks), decoded, into `destino`.
  void LerTexto(std::string& destino);
  // A whole value (after blanks) into `arvore`, which is emptied first.
  void LerValor(TArvoreJson& arvore);
  // Only blanks may follow the document.
  void ExigirFim();
  [[noreturn]] void Falhar(const char* motivo);

 private:
  bool Encher();
  int Proximo() {
    if (fPos == fFim && !Encher()) return -1;
    return static_cast<unsigned char>(fBuffer[fPos++]);
  }
  int Atual() {
    if (fPos == fFim && !Encher()) return -1;
    return static_cast<unsigned char>(fBuffer[fPos]);
  }
  void LerTextoEm(std::string& destino);
  void LerNumero(TArvoreJson& a);
  void LerLiteral(const char* literal);

  TFonteBytes& fFonte;
  std::unique_ptr<char[]> fBuffer;
  size_t fPos = 0, fFim = 0;
  uint64_t fConsumidos = 0;  // bytes before the buffer
  bool fInicio = true;
  std::vector<uint32_t> fPilha;
};
