/*
 * Writes an output file so its target changes in one step: bytes go through a private buffer into
 * an exclusively created hidden file in the target's folder, which is synced, closed and renamed
 * over the target. One heap-held state keeps the descriptor, temporary name, buffer and stream, so
 * a move hands them over together. Calls go constructor, writes through Fluxo or Gravar, Concluir,
 * Confirmar. Until Confirmar succeeds, destroying the object closes the descriptor and unlinks the
 * temporary.
 */
#include "arquivo_saida.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <random>
#include <streambuf>
#include <utility>

#include "campos.h"
#include "erro.h"

namespace fs = std::filesystem;

void ChecarNomeDeArquivo(const std::string& nome, const std::string& chave) {
  const auto recusar = [&](const std::string& motivo) {
    throw EBoleto(chave + " inválido: \"" + nome + "\" (" + motivo + ")");
  };
  if (Trim(nome).empty()) recusar("nome vazio");
  if (nome == "." || nome == "..") recusar("dê só o nome do arquivo, sem pasta");
  // Bytes are read as unsigned, so UTF-8 letters (0x80 and up) pass while tab, newline and DEL are
  // refused.
  for (const unsigned char c : nome) {
    if (c == '/' || c == '\\') recusar("dê só o nome do arquivo, sem pasta");
    if (c < 0x20 || c == 0x7f) recusar("caractere de controle no nome");
  }
}

namespace {

const char* TipoNaoComum(mode_t modo) {
  if (S_ISDIR(modo)) return "é uma pasta";
  if (S_ISLNK(modo)) return "é um link simbólico";
  if (S_ISCHR(modo) || S_ISBLK(modo)) return "é um dispositivo";
  if (S_ISFIFO(modo)) return "é um FIFO";
  if (S_ISSOCK(modo)) return "é um socket";
  return "não é um arquivo comum";
}

}  // namespace

void ChecarDestino(const std::string& destino) {
  struct stat st {};
  // lstat judges a symbolic link itself, never what it points to; any lstat failure, a missing
  // target included, lets the check pass.
  if (::lstat(destino.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return;
  throw EBoleto("O destino já existe e " + std::string(TipoNaoComum(st.st_mode)) +
                "; só um arquivo comum é substituído:\r\n" + destino);
}

std::string RazaoDoSistema(int erro) {
  switch (erro) {
    case ENOSPC: return "disco cheio";
    case EDQUOT: return "cota de disco esgotada";
    case EACCES:
    case EPERM: return "permissão negada";
    case ENOENT: return "a pasta não existe";
    case ENOTDIR: return "parte do caminho não é uma pasta";
    case EROFS: return "sistema de arquivos somente leitura";
    case EIO: return "erro de entrada e saída";
    case ENAMETOOLONG: return "nome longo demais";
    case EPIPE: return "o leitor fechou a saída";
    case EBADF: return "saída fechada";
    default: return std::strerror(erro);
  }
}

namespace {

// Writes straight to the descriptor through a buffer of its own, and keeps
// the first failure for the end.
class TBufferArquivo : public std::streambuf {
 public:
  explicit TBufferArquivo(int fd) : fd_(fd) { setp(buf_, buf_ + sizeof buf_); }
  int Erro() const { return erro_; }

 protected:
  // Empties the full buffer to the descriptor, then stores the byte that did not fit; returning
  // eof makes the ostream set badbit.
  int_type overflow(int_type c) override {
    if (!Descarregar()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  // A write under 65536 bytes is copied into the buffer; a larger one first empties the buffer,
  // keeping byte order, then goes to the descriptor without copying.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    if (n < static_cast<std::streamsize>(sizeof buf_)) return std::streambuf::xsputn(s, n);
    if (!Descarregar() || !Escrever(s, static_cast<size_t>(n))) return 0;
    return n;
  }
  int sync() override { return Descarregar() ? 0 : -1; }

 private:
  bool Descarregar() {
    const bool ok = Escrever(pbase(), static_cast<size_t>(pptr() - pbase()));
    setp(buf_, buf_ + sizeof buf_);
    return ok;
  }
  // write may take fewer bytes than asked, hence the loop; once erro_ is set nothing more is
  // written, so the earliest errno is the one kept.
  bool Escrever(const char* p, size_t n) {
    if (erro_ != 0) return false;
    while (n > 0) {
      const ssize_t w = ::write(fd_, p, n);
      if (w < 0) {
        if (errno == EINTR) continue;
        erro_ = errno;
        return false;
      }
      p += w;
      n -= static_cast<size_t>(w);
    }
    return true;
  }
  int fd_;
  int erro_ = 0;
  char buf_[64 * 1024];
};

// Random enough that two writers of one name never meet; the exclusive
// creation settles the rest.
std::string Sorteio() {
  static thread_local std::mt19937_64 gerador{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
  static const char kLetras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string s(8, ' ');
  // sizeof counts the terminating NUL, hence the minus one: each of the 8 characters is one of 36
  // symbols.
  for (char& c : s) c = kLetras[gerador() % (sizeof kLetras - 1)];
  return s;
}

}  // namespace

struct TArquivoSaida::TEstado {
  std::string destino, descricao, temporario;
  int fd = -1;
  std::unique_ptr<TBufferArquivo> buffer;
  // Declared after buffer, so it is destroyed first and never outlives the streambuf it writes to.
  std::unique_ptr<std::ostream> fluxo;
  bool concluido = false, confirmado = false;

  [[noreturn]] void Falhar(int erro) {
    throw EBoleto("Não foi possível gravar o " + descricao + " (" + RazaoDoSistema(erro) + "):\r\n" + destino);
  }
  // Also runs after Concluir has closed the descriptor, so a concluded but unconfirmed file is
  // still unlinked.
  void Descartar() noexcept {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (!temporario.empty() && !confirmado) ::unlink(temporario.c_str());
  }
};

TArquivoSaida::TArquivoSaida(std::string destino, std::string descricao, unsigned modo)
    : f(std::make_unique<TEstado>()) {
  f->destino = std::move(destino);
  f->descricao = std::move(descricao);
  ChecarDestino(f->destino);
  const fs::path alvo(f->destino);
  // The engine counts a name with a hidden ".<nome>." file beside it as
  // taken; a long name is cut so that the hidden one still fits.
  const std::string nome = alvo.filename().string().substr(0, 200);
  // EEXIST means the drawn name is taken, so another is drawn: at most 101 attempts, tentativa 0
  // to 100; any other error fails at once.
  for (int tentativa = 0; f->fd < 0; ++tentativa) {
    f->temporario = (alvo.parent_path() / ("." + nome + "." + Sorteio() + ".parcial")).string();
    f->fd = ::open(f->temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   static_cast<mode_t>(modo));
    if (f->fd < 0 && (errno != EEXIST || tentativa >= 100)) {
      // No file was created, so clearing the name keeps Descartar from unlinking one that may
      // belong to another writer.
      const int erro = errno;
      f->temporario.clear();
      f->Falhar(erro);
    }
  }
  f->buffer = std::make_unique<TBufferArquivo>(f->fd);
  f->fluxo = std::make_unique<std::ostream>(f->buffer.get());
}

TArquivoSaida::TArquivoSaida(TArquivoSaida&&) noexcept = default;
// This object's own pending file is discarded first; the moved-from object is left empty, so its
// destructor does nothing.
TArquivoSaida& TArquivoSaida::operator=(TArquivoSaida&& outro) noexcept {
  if (f) f->Descartar();
  f = std::move(outro.f);
  return *this;
}

TArquivoSaida::~TArquivoSaida() {
  if (f) f->Descartar();
}

std::ostream& TArquivoSaida::Fluxo() { return *f->fluxo; }

void TArquivoSaida::Gravar(std::string_view bytes) {
  f->fluxo->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

const std::string& TArquivoSaida::Destino() const { return f->destino; }

// A bad stream with no errno in the buffer is reported as EIO; EINVAL from fsync, which a file
// that cannot be synced gives, is tolerated.
void TArquivoSaida::Concluir() {
  if (f->concluido) return;
  f->fluxo->flush();
  if (f->buffer->Erro() != 0) f->Falhar(f->buffer->Erro());
  if (!*f->fluxo) f->Falhar(EIO);
  // On disk before it takes the name: after a crash the name holds the
  // whole new file or the old one, never an empty one.
  if (::fsync(f->fd) != 0 && errno != EINVAL) f->Falhar(errno);
  // Taken out of the state before close, so even a failing close leaves nothing for Descartar to
  // close again.
  const int fd = std::exchange(f->fd, -1);
  if (::close(fd) != 0 && errno != EINTR) f->Falhar(errno);
  f->concluido = true;
}

void TArquivoSaida::Confirmar() {
  Concluir();
  ChecarDestino(f->destino);
  // In the target's folder, rename replaces a regular target in one step; confirmado is set only
  // on success, so a failed rename leaves the temporary for Descartar.
  if (::rename(f->temporario.c_str(), f->destino.c_str()) != 0) f->Falhar(errno);
  f->confirmado = true;
}

// On any exception the destructor removes the temporary, leaving the target untouched.
void GravarArquivo(const std::string& destino, std::string_view bytes, const std::string& descricao, unsigned modo) {
  TArquivoSaida arquivo(destino, descricao, modo);
  arquivo.Gravar(bytes);
  arquivo.Confirmar();
}
