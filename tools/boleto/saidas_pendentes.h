#pragma once
#include <string>
#include <vector>

#include "arquivo_saida.h"

// The files of one run wait, whole, under hidden names until the answer
// has gone out on stdout; only then do they take their names. A run that
// fails at any point, stdout included, leaves none of them, and a file it
// would have replaced stays as it was.
class TSaidasPendentes {
 public:
  TSaidasPendentes() = default;
  TSaidasPendentes(const TSaidasPendentes&) = delete;
  TSaidasPendentes& operator=(const TSaidasPendentes&) = delete;
  ~TSaidasPendentes();

  void Adicionar(TArquivoSaida arquivo);
  // A private folder (mode 0700) inside `pasta` for writers that name their
  // files themselves: whatever they leave there goes to `pasta` under the
  // same names.
  std::string PastaProvisoria(const std::string& pasta);
  // The paths that what a writer left in that private folder will take,
  // pages in their order ("b_2.jpg" before "b_10.jpg").
  std::vector<std::string> Destinos(const std::string& provisoria) const;
  // Refuses, before the answer goes out, a target that is not a regular file.
  void ChecarDestinos() const;
  void Confirmar();

 private:
  struct TProvisoria {
    std::string pasta, destino;
  };
  std::vector<TArquivoSaida> arquivos_;
  std::vector<TProvisoria> provisorias_;
};
