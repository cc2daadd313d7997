#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

// Files that hold payers' data appear whole under their name or not at all,
// never in a folder other than the one chosen, and never in place of
// something that is not a plain file. POSIX: modes, exclusive creation and
// rename are the operating system's.

// A file name that a document or a setting gives for a file inside a folder
// chosen elsewhere: a bare name, or the folder would not hold it. Refused,
// naming `chave`: empty or blank, "." or "..", a "/" or "\" anywhere (so no
// absolute name either), a control character.
void ChecarNomeDeArquivo(const std::string& nome, const std::string& chave);

// Refuses a target that exists and is not a regular file: a folder, a
// device, a FIFO, a socket, or a symbolic link (never followed, whatever it
// points to). A missing target is fine.
void ChecarDestino(const std::string& destino);

// An operating-system failure in the operator's words ("disco cheio").
std::string RazaoDoSistema(int erro);

// One output file: its bytes go to a new hidden file beside the target,
// ".<nome>.<sorteio>.parcial", created exclusively with `modo` (less the
// process's umask); only Confirmar gives it the target's name, replacing a
// regular file of that name. A file never confirmed is removed when this
// object goes. Failures raise EBoleto naming `descricao` and the target.
class TArquivoSaida {
 public:
  explicit TArquivoSaida(std::string destino, std::string descricao = "arquivo", unsigned modo = 0666);
  TArquivoSaida(TArquivoSaida&&) noexcept;
  TArquivoSaida& operator=(TArquivoSaida&&) noexcept;
  ~TArquivoSaida();

  std::ostream& Fluxo();
  void Gravar(std::string_view bytes);
  // Whole and on disk (flushed, synced, closed), still under its hidden name.
  void Concluir();
  // Under the target's name (concluded first when it was not). The target
  // is checked again: it may have changed since the file was opened.
  void Confirmar();
  const std::string& Destino() const;

 private:
  struct TEstado;
  std::unique_ptr<TEstado> f;
};

// The whole file at once: written, concluded and confirmed.
void GravarArquivo(const std::string& destino, std::string_view bytes, const std::string& descricao = "arquivo",
                   unsigned modo = 0666);
