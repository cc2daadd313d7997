#pragma once
#include <QString>
#include <optional>
#include <string>

// A file of the remittance folder that this process holds under an
// exclusive lock (flock) for as long as the object lives. Whoever finds a
// hidden file of the folder may act on it only once it holds the lock: a
// file locked by someone else belongs to a process still at work, while the
// lock of a dead process is gone with it.
//
// Every operation raises EErp naming the file and what failed.
class TArquivoTravado {
 public:
  // A new file of that path, created, locked and still named by that path.
  // None when a file of that path exists already.
  static std::optional<TArquivoTravado> Criar(const QString& caminho);
  // An existing file, locked without waiting. None when it is gone, or when
  // another process holds it.
  static std::optional<TArquivoTravado> Travar(const QString& caminho);

  TArquivoTravado(TArquivoTravado&& outro) noexcept;
  TArquivoTravado& operator=(TArquivoTravado&&) = delete;
  TArquivoTravado(const TArquivoTravado&) = delete;
  ~TArquivoTravado();  // unlocks; removes nothing

  const QString& Caminho() const { return fCaminho; }
  // Appends all of it.
  void Gravar(const std::string& bytes);
  // Makes the contents and the name durable: fsync of the file and of its
  // folder.
  void Sincronizar();
  // Gives the file another name in the same folder without ever replacing
  // another file, and makes the change durable. False, with nothing changed,
  // when `destino` exists and is another file; when it is this very file (a
  // rename that stopped halfway) only the old name goes.
  bool Publicar(const QString& destino);
  // That path names this very file too.
  bool TambemNomeadoPor(const QString& caminho) const;
  // Removes the name, durably. The lock stays until the object dies.
  void Remover();

 private:
  TArquivoTravado(QString caminho, int descritor) : fCaminho(std::move(caminho)), fDescritor(descritor) {}
  QString fCaminho;
  int fDescritor = -1;
};

// fsync of a folder: names created, renamed or removed in it stay so.
void SincronizarPasta(const QString& pasta);
