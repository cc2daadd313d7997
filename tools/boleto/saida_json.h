#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The answer of a run, kept until the run succeeds (a refusal half-way must
// leave stdout empty) without holding a large one in memory: past a few
// megabytes it goes on into an unnamed temporary file.
class TSaidaProvisoria {
 public:
  TSaidaProvisoria() : fPartes(1) {}
  TSaidaProvisoria(const TSaidaProvisoria&) = delete;
  TSaidaProvisoria& operator=(const TSaidaProvisoria&) = delete;
  ~TSaidaProvisoria();

  void Escrever(std::string_view bytes) {
    std::string& b = fPartes.back().buffer;
    b.append(bytes);
    if (b.size() >= kLimite) Descarregar();
  }
  void Escrever(char c) {
    std::string& b = fPartes.back().buffer;
    b.push_back(c);
    if (b.size() >= kLimite) Descarregar();
  }
  // All of `outra` after what was written here (taken, not copied).
  void Anexar(TSaidaProvisoria&& outra);
  // All of it to `fd`; false with `erro` when the descriptor refused it.
  bool Enviar(int fd, int& erro);

 private:
  static constexpr size_t kLimite = 1 << 20;
  // A piece of the answer: its start in a temporary file, its end in memory.
  struct TParte {
    std::string buffer;
    int arquivo = -1;
    uint64_t tamanho = 0;
  };
  void Descarregar();

  std::vector<TParte> fPartes;
};

// JSON written as it is produced, exactly as the JSON library's dump(2)
// writes it: two spaces a level, "key": value, empty containers as {} and
// [], UTF-8 kept as it is, control characters escaped, and text that is not
// UTF-8 refused with the library's message.
class TEscritorJson {
 public:
  // `nivel`: the depth at which the first value goes (its indentation).
  explicit TEscritorJson(TSaidaProvisoria& saida, int nivel = 0) : fSaida(saida), fBase(nivel) {}

  void AbrirObjeto() { Abrir('{', true); }
  void FecharObjeto() { Fechar('}'); }
  void AbrirLista() { Abrir('[', false); }
  void FecharLista() { Fechar(']'); }
  void Chave(std::string_view chave);
  void Texto(std::string_view texto);
  void Inteiro(int64_t n);
  void Nulo();

  void Campo(std::string_view chave, std::string_view texto) {
    Chave(chave);
    Texto(texto);
  }
  void Campo(std::string_view chave, int64_t n) {
    Chave(chave);
    Inteiro(n);
  }

 private:
  struct TNivel {
    bool objeto, vazio;
  };
  void Abrir(char c, bool objeto);
  void Fechar(char c);
  void AntesDoValor();
  void Recuo(size_t niveis);
  void TextoEscapado(std::string_view texto);

  TSaidaProvisoria& fSaida;
  int fBase;
  std::vector<TNivel> fPilha;
  bool fAposChave = false;
};
