/*
 * Keeps an INI file in memory as an ordered list of sections, each an ordered list of key and
 * value pairs, and converts to and from Windows-1252 at the file boundary. Carregar decodes the
 * bytes and parses them into fSecoes. Every lookup and change goes through Achar, which returns
 * the first section whose name matches without regard to case. Salvar writes the whole list back,
 * so comment lines and lines that could not be parsed are lost.
 */
#include "arquivo_ini.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

// The bytes 0x80..0x9F of Windows-1252; 0 marks the five unassigned ones.
constexpr char16_t kAlto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QString DeWindows1252(const QByteArray& bytes) {
  QString r;
  r.reserve(bytes.size());
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    // Bytes below 0x80 and from 0xA0 up map to the same code point. In 0x80..0x9F the table gives
    // the character, and its zero entries fall back to the byte's own code point.
    r += (b >= 0x80 && b <= 0x9F && kAlto[b - 0x80]) ? QChar(kAlto[b - 0x80]) : QChar(b);
  }
  return r;
}

QByteArray ParaWindows1252(const QString& texto) {
  QByteArray r;
  r.reserve(texto.size());
  for (QChar ch : texto) {
    char16_t u = ch.unicode();
    int b = -1;
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) b = u;
    // The table is searched only while b is still unset, so a code point below 0x80 never meets
    // the table's zero entries. U+0080..U+009F match no entry and become '?'.
    for (int k = 0; k < 32 && b < 0; ++k)
      if (kAlto[k] == u) b = 0x80 + k;
    r += b < 0 ? '?' : static_cast<char>(b);
  }
  return r;
}

bool TArquivoIni::Carregar(const QString& caminho) {
  fSecoes.clear();
  QFile f(caminho);
  if (!f.exists()) return true;
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QString texto = DeWindows1252(f.readAll());
  TSecao* atual = nullptr;
  for (QString linha : texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    linha = linha.trimmed();
    if (linha.isEmpty() || linha.startsWith(u';')) continue;
    if (linha.startsWith(u'[') && linha.endsWith(u']')) {
      // A repeated header starts another section with the same name; lookups find only the first
      // one.
      fSecoes.push_back({linha.mid(1, linha.size() - 2).trimmed(), {}});
      atual = &fSecoes.back();
      continue;
    }
    const int igual = linha.indexOf(u'=');
    // Lines before the first section, and lines with no key before '=', are dropped. The split is
    // at the first '=', so "a=b=c" gives key "a" and value "b=c".
    if (atual == nullptr || igual <= 0) continue;
    atual->entradas.emplace_back(linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed());
  }
  return true;
}

bool TArquivoIni::Salvar(const QString& caminho) const {
  QByteArray saida;
  for (const auto& s : fSecoes) {
    saida += ParaWindows1252(u'[' + s.nome + u']') + "\r\n";
    for (const auto& [k, v] : s.entradas) saida += ParaWindows1252(k + u'=' + v) + "\r\n";
    saida += "\r\n";
  }
  // Written aside and renamed: a failure never leaves half a file.
  QSaveFile f(caminho);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(saida);
  return f.commit();
}

const TArquivoIni::TSecao* TArquivoIni::Achar(const QString& secao) const {
  for (const auto& s : fSecoes)
    if (s.nome.compare(secao, Qt::CaseInsensitive) == 0) return &s;
  return nullptr;
}

bool TArquivoIni::TemSecao(const QString& secao) const { return Achar(secao) != nullptr; }

bool TArquivoIni::TemChave(const QString& secao, const QString& chave) const {
  if (const TSecao* s = Achar(secao))
    for (const auto& e : s->entradas)
      if (e.first.compare(chave, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QString TArquivoIni::Ler(const QString& secao, const QString& chave, const QString& padrao) const {
  if (const TSecao* s = Achar(secao))
    for (const auto& [k, v] : s->entradas)
      if (k.compare(chave, Qt::CaseInsensitive) == 0) return v;
  return padrao;
}

void TArquivoIni::Gravar(const QString& secao, const QString& chave, const QString& valor) {
  auto* s = const_cast<TSecao*>(Achar(secao));
  if (s == nullptr) {
    fSecoes.push_back({secao, {}});
    s = &fSecoes.back();
  }
  for (auto& [k, v] : s->entradas)
    if (k.compare(chave, Qt::CaseInsensitive) == 0) {
      v = valor;
      return;
    }
  s->entradas.emplace_back(chave, valor);
}

void TArquivoIni::Remover(const QString& secao, const QString& chave) {
  auto* s = const_cast<TSecao*>(Achar(secao));
  if (s == nullptr) return;
  // Every matching entry is removed, including duplicates read from the file; the section stays
  // even when left empty.
  std::erase_if(s->entradas, [&](const auto& e) { return e.first.compare(chave, Qt::CaseInsensitive) == 0; });
}

std::vector<std::pair<QString, QString>> TArquivoIni::Entradas(const QString& secao) const {
  if (const TSecao* s = Achar(secao)) return s->entradas;
  return {};
}
