/*
 * Implements TArquivoTravado with POSIX descriptors and flock. Criar makes a new file with O_EXCL
 * and locks it, while Travar locks an existing one without waiting. Both return an object only
 * when the path still names the very file locked. Gravar, Sincronizar, Publicar and Remover then
 * act on that descriptor, and each name change is made durable with a folder fsync. Failing system
 * calls become EErp carrying strerror's text, and Repetir retries calls that a signal interrupted.
 */
#include "arquivo_pendente.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "erro_erp.h"

namespace {

QString Razao(int erro) { return QString::fromLocal8Bit(std::strerror(erro)); }

// The default errno is read at the call, so a caller that runs close() first must pass the errno
// it saved, as the lock failures do.
[[noreturn]] void Falhar(const QString& oque, const QString& caminho, int erro = errno) {
  throw EErp(QStringLiteral("Não foi possível %1 o arquivo %2: %3").arg(oque, caminho, Razao(erro)));
}

QByteArray Nativo(const QString& caminho) { return QFile::encodeName(caminho); }

bool MesmoArquivo(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The path still names the file open on that descriptor.
bool AindaNomeia(int fd, const QString& caminho) {
  struct stat aberto {}, nomeado {};
  // A link count of zero means the file was unlinked after it was opened; otherwise the path's
  // device and inode must match the descriptor's.
  if (::fstat(fd, &aberto) != 0 || aberto.st_nlink == 0) return false;
  if (::stat(Nativo(caminho).constData(), &nomeado) != 0) return false;
  return MesmoArquivo(aberto, nomeado);
}

// Loops only while the call returns a negative value with EINTR, so it serves both the int results
// of open, flock and fsync and the ssize_t result of write.
auto Repetir(auto chamada) {
  decltype(chamada()) r;
  do r = chamada();
  while (r < 0 && errno == EINTR);
  return r;
}

}  // namespace

std::optional<TArquivoTravado> TArquivoTravado::Criar(const QString& caminho) {
  const QByteArray nativo = Nativo(caminho);
  // Between creating the file and locking it, a recovery may take the new
  // empty file for one a dead process left, and remove it: then again.
  for (int tentativa = 0; tentativa < 5; ++tentativa) {
    // Who may read it is the process's creation mask's to say (the
    // program's file policy).
    const int fd = Repetir([&] { return ::open(nativo.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); });
    // EEXIST means some file already holds the name, which is a plain "none". Any other failure
    // throws.
    if (fd < 0) {
      if (errno == EEXIST) return std::nullopt;
      Falhar(QStringLiteral("criar"), caminho);
    }
    // The lock waits here, since only a recovery that found the new name first could hold it.
    if (Repetir([&] { return ::flock(fd, LOCK_EX); }) != 0) {
      const int erro = errno;
      ::close(fd);
      Falhar(QStringLiteral("travar"), caminho, erro);
    }
    // The file is returned only if it was not removed between open and lock. After five removals
    // in a row the creation gives up and throws.
    if (AindaNomeia(fd, caminho)) return TArquivoTravado(caminho, fd);
    ::close(fd);
  }
  throw EErp(QStringLiteral("Não foi possível criar o arquivo %1: ele foi removido repetidas vezes.").arg(caminho));
}

std::optional<TArquivoTravado> TArquivoTravado::Travar(const QString& caminho) {
  // O_NOFOLLOW makes a symbolic link at the path fail to open, which throws. Only ENOENT counts as
  // "gone".
  const int fd = Repetir([&] { return ::open(Nativo(caminho).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW); });
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    Falhar(QStringLiteral("abrir"), caminho);
  }
  if (Repetir([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) != 0) {
    const int erro = errno;
    ::close(fd);
    // EWOULDBLOCK from the non-blocking lock means another process holds the file.
    if (erro == EWOULDBLOCK) return std::nullopt;
    Falhar(QStringLiteral("travar"), caminho, erro);
  }
  // Locked, but maybe only after its owner had finished with it: what
  // counts is the file the path names now.
  if (!AindaNomeia(fd, caminho)) {
    ::close(fd);
    return std::nullopt;
  }
  return TArquivoTravado(caminho, fd);
}

TArquivoTravado::TArquivoTravado(TArquivoTravado&& outro) noexcept
    : fCaminho(std::move(outro.fCaminho)), fDescritor(outro.fDescritor) {
  // The moved-from object gets -1, so only one destructor closes the descriptor.
  outro.fDescritor = -1;
}

TArquivoTravado::~TArquivoTravado() {
  if (fDescritor >= 0) ::close(fDescritor);
}

void TArquivoTravado::Gravar(const std::string& bytes) {
  size_t feito = 0;
  // write may store fewer bytes than asked, so the loop resumes at the first byte not yet written
  // until all of them are.
  while (feito < bytes.size()) {
    const ssize_t n = Repetir([&] { return ::write(fDescritor, bytes.data() + feito, bytes.size() - feito); });
    if (n < 0) Falhar(QStringLiteral("gravar"), fCaminho);
    feito += static_cast<size_t>(n);
  }
}

void TArquivoTravado::Sincronizar() {
  if (Repetir([&] { return ::fsync(fDescritor); }) != 0) Falhar(QStringLiteral("gravar"), fCaminho);
  SincronizarPasta(QFileInfo(fCaminho).path());
}

bool TArquivoTravado::Publicar(const QString& destino) {
  const QByteArray de = Nativo(fCaminho), para = Nativo(destino);
  // RENAME_NOREPLACE makes the rename fail with EEXIST instead of overwriting `destino`.
  int r = ::renameat2(AT_FDCWD, de.constData(), AT_FDCWD, para.constData(), RENAME_NOREPLACE);
  // Filesystems without that flag still make hard links, which never
  // replace a file either.
  if (r != 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
    // link also fails with EEXIST when `destino` exists, which the check below handles the same
    // way.
    r = ::link(de.constData(), para.constData());
    if (r == 0 && ::unlink(de.constData()) != 0) Falhar(QStringLiteral("renomear"), fCaminho);
  }
  if (r != 0) {
    if (errno != EEXIST) Falhar(QStringLiteral("renomear"), fCaminho);
    // Under EEXIST the file has two names if an earlier rename stopped halfway: when `destino` has
    // this file's device and inode, only the old name is removed; any other file there gives false
    // with nothing changed.
    struct stat aberto {}, existente {};
    if (::fstat(fDescritor, &aberto) != 0 || ::stat(para.constData(), &existente) != 0 || !MesmoArquivo(aberto, existente))
      return false;
    if (::unlink(de.constData()) != 0 && errno != ENOENT) Falhar(QStringLiteral("renomear"), fCaminho);
  }
  // The new name is kept so that Sincronizar and Remover act on it from now on.
  fCaminho = destino;
  SincronizarPasta(QFileInfo(destino).path());
  return true;
}

bool TArquivoTravado::TambemNomeadoPor(const QString& caminho) const {
  struct stat aberto {}, nomeado {};
  return ::fstat(fDescritor, &aberto) == 0 && ::stat(Nativo(caminho).constData(), &nomeado) == 0 &&
         MesmoArquivo(aberto, nomeado);
}

void TArquivoTravado::Remover() {
  if (::unlink(Nativo(fCaminho).constData()) != 0 && errno != ENOENT) Falhar(QStringLiteral("apagar"), fCaminho);
  SincronizarPasta(QFileInfo(fCaminho).path());
}

void SincronizarPasta(const QString& pasta) {
  const int fd = Repetir([&] { return ::open(Nativo(pasta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  if (fd < 0) throw EErp(QStringLiteral("Não foi possível abrir a pasta %1: %2").arg(pasta, Razao(errno)));
  const int r = Repetir([&] { return ::fsync(fd); });
  // errno is saved before close(), which could change it.
  const int erro = errno;
  ::close(fd);
  if (r != 0) throw EErp(QStringLiteral("Não foi possível gravar a pasta %1: %2").arg(pasta, Razao(erro)));
}
