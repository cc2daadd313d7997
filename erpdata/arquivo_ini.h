#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// INI files as the ERP's Windows tools write them: "[Section]" lines, then
// "Key=Value" lines, in Windows-1252. Keys are found without regard to case;
// sections and keys keep the order they were read or first written in.
class TArquivoIni {
 public:
  // Reads the file; a missing file reads as empty. False when it exists but
  // cannot be read.
  bool Carregar(const QString& caminho);
  // Writes every section in order, CR LF line ends. False on failure.
  bool Salvar(const QString& caminho) const;

  bool TemSecao(const QString& secao) const;
  bool TemChave(const QString& secao, const QString& chave) const;
  QString Ler(const QString& secao, const QString& chave, const QString& padrao = {}) const;
  void Gravar(const QString& secao, const QString& chave, const QString& valor);
  void Remover(const QString& secao, const QString& chave);
  // All "Key=Value" entries of a section, in file order.
  std::vector<std::pair<QString, QString>> Entradas(const QString& secao) const;

 private:
  struct TSecao {
    QString nome;
    std::vector<std::pair<QString, QString>> entradas;
  };
  const TSecao* Achar(const QString& secao) const;
  std::vector<TSecao> fSecoes;
};

// Windows-1252 text as the files carry it.
QString DeWindows1252(const QByteArray& bytes);
QByteArray ParaWindows1252(const QString& texto);
