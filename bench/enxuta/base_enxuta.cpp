// The whole-process baseline of the measuring script: the same documents in
// and the same kind of bytes out as the tool, with nothing but what the
// bytes need (see enxuta.h). Inputs are mapped and scanned once, each título
// handled as soon as its object (or its record) ends, without a tree or a
// list of títulos; the pages already read are dropped and the output goes out
// in blocks, so the memory does not grow with the títulos.
//
//   base_enxuta titulos DOCUMENTO.json          > saida.json
//   base_enxuta remessa c400|c240 DOCUMENTO.json ARQUIVO
//   base_enxuta retorno ARQUIVO                 > saida.json
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "enxuta.h"

namespace {

// A file mapped read-only; what has been read is given back to the system
// as the reading goes, so the mapping does not stay resident whole.
class TMapa {
 public:
  explicit TMapa(const char* caminho) {
    const int fd = ::open(caminho, O_RDONLY);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
      if (fd >= 0) ::close(fd);
      return;
    }
    fTamanho = static_cast<size_t>(st.st_size);
    if (fTamanho > 0) {
      void* m = ::mmap(nullptr, fTamanho, PROT_READ, MAP_PRIVATE, fd, 0);
      if (m != MAP_FAILED) {
        fInicio = static_cast<const char*>(m);
        ::madvise(m, fTamanho, MADV_SEQUENTIAL);
      }
    }
    ::close(fd);
  }
  ~TMapa() {
    if (fInicio) ::munmap(const_cast<char*>(fInicio), fTamanho);
  }
  TMapa(const TMapa&) = delete;
  TMapa& operator=(const TMapa&) = delete;

  bool Aberto() const { return fInicio != nullptr || fTamanho == 0; }
  std::string_view Bytes() const { return {fInicio, fInicio ? fTamanho : 0}; }

  // Everything before `ate` has been read.
  void Lido(const char* ate) {
    constexpr size_t kBloco = 4 << 20;
    const size_t fim = static_cast<size_t>(ate - fInicio) & ~(kBloco - 1);
    if (fim <= fLiberado) return;
    ::madvise(const_cast<char*>(fInicio) + fLiberado, fim - fLiberado, MADV_DONTNEED);
    fLiberado = fim;
  }

 private:
  const char* fInicio = nullptr;
  size_t fTamanho = 0, fLiberado = 0;
};

// The output, written out whenever a block of it is ready.
class TSaida {
 public:
  explicit TSaida(FILE* f) : fArquivo(f) { texto.reserve(kBloco + 4096); }
  std::string texto;
  void Talvez() {
    if (texto.size() >= kBloco) Descarregar();
  }
  bool Fim() {
    Descarregar();
    return fOk && std::fflush(fArquivo) == 0;
  }

 private:
  static constexpr size_t kBloco = 1 << 20;
  void Descarregar() {
    fOk &= std::fwrite(texto.data(), 1, texto.size(), fArquivo) == texto.size();
    texto.clear();
  }
  FILE* fArquivo;
  bool fOk = true;
};

// "YYYY-MM-DD" as yyyymmdd; anything else 0.
int32_t Data(std::string_view s) {
  if (s.size() != 10) return 0;
  bool ok = true;
  return static_cast<int32_t>(enxuta::Numero(s.data(), 4, ok) * 10000 + enxuta::Numero(s.data() + 5, 2, ok) * 100 +
                              enxuta::Numero(s.data() + 8, 2, ok));
}

// "1234.56" in cents.
int64_t Centavos(std::string_view s) {
  int64_t v = 0;
  int casas = -1;
  for (char c : s) {
    if (c == '.') {
      casas = 0;
    } else if (c >= '0' && c <= '9' && casas < 2) {
      v = v * 10 + (c - '0');
      if (casas >= 0) ++casas;
    }
  }
  for (int i = casas < 0 ? 0 : casas; i < 2; ++i) v *= 10;
  return v;
}

// A single pass over the document: every string value is handed with its
// key and the key of the object around it; títulos are the objects of the
// top-level "Titulos" array, each handed to `aoLer` when it closes.
struct TLeitor {
  explicit TLeitor(TMapa& m) : mapa(m) {}
  TMapa& mapa;
  std::function<void(const enxuta::TTituloEnxuto&)> aoLer;
  const char* p = mapa.Bytes().data();
  const char* fim = p + mapa.Bytes().size();
  enxuta::TTituloEnxuto atual{};
  bool emTitulo = false;
  enxuta::TCedenteEnxuto cedente{};
  std::string texto, logradouro, numero;

  void Espacos() {
    while (p < fim && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
  }

  // The string at p (after its quote), escapes reduced to one byte.
  std::string_view Texto() {
    ++p;
    const char* ini = p;
    while (p < fim && *p != '"' && *p != '\\') ++p;
    if (p < fim && *p == '"') return {ini, static_cast<size_t>(p++ - ini)};
    texto.assign(ini, p);
    while (p < fim && *p != '"') {
      if (*p == '\\') {
        ++p;
        if (p < fim && *p == 'u') {
          p += 5;
          texto += ' ';
          continue;
        }
        if (p < fim) texto += *p == '"' || *p == '\\' || *p == '/' ? *p : ' ';
      } else {
        texto += *p;
      }
      ++p;
    }
    ++p;
    return texto;
  }

  void Campo(std::string_view dono, std::string_view chave, std::string_view v) {
    if (dono == "Cedente") {
      if (chave == "Nome") enxuta::Texto(cedente.nome, v);
      else if (chave == "CNPJCPF") enxuta::Texto(cedente.cnpj, v);
      else if (chave == "Agencia") enxuta::Texto(cedente.agencia, v);
      else if (chave == "Conta") enxuta::Texto(cedente.conta, v);
      else if (chave == "CodigoCedente") enxuta::Texto(cedente.codigo, v);
      return;
    }
    if (!emTitulo) return;
    enxuta::TTituloEnxuto& t = atual;
    if (dono == "Sacado") {
      if (chave == "NomeSacado") enxuta::Texto(t.nomeSacado, v);
      else if (chave == "CNPJCPF") enxuta::Texto(t.cnpjSacado, v);
      else if (chave == "Logradouro") logradouro = v;
      else if (chave == "Numero") numero = v;
      else if (chave == "Bairro") enxuta::Texto(t.bairro, v);
      else if (chave == "CEP") enxuta::Texto(t.cep, v);
      else if (chave == "Cidade") enxuta::Texto(t.cidade, v);
      else if (chave == "UF") enxuta::Texto(t.uf, v);
      else if (chave == "Pessoa") t.pessoa = v == "pJuridica" ? '2' : '1';
      if (chave == "Logradouro" || chave == "Numero") enxuta::Texto(t.endereco, logradouro + " " + numero);
      return;
    }
    if (dono != "Titulos") return;
    if (chave == "NossoNumero") enxuta::Texto(t.nossoNumero, v);
    else if (chave == "SeuNumero") enxuta::Texto(t.seuNumero, v);
    else if (chave == "NumeroDocumento") enxuta::Texto(t.numeroDocumento, v);
    else if (chave == "Vencimento") t.vencimento = Data(v);
    else if (chave == "DataDocumento") t.emissao = Data(v);
    else if (chave == "ValorDocumento") t.valor = Centavos(v);
    else if (chave == "ValorMoraJuros") t.juros = Centavos(v);
    else if (chave == "ValorDesconto") t.desconto = Centavos(v);
    else if (chave == "ValorAbatimento") t.abatimento = Centavos(v);
    else if (chave == "ValorIOF") t.iof = Centavos(v);
  }

  // A value whose key is `chave`, inside an object whose key was `dono`.
  void Valor(std::string_view dono, std::string_view chave) {
    Espacos();
    if (p >= fim) return;
    if (*p == '"') {
      Campo(dono, chave, Texto());
    } else if (*p == '{') {
      ++p;
      // A título is an element of "Titulos"; its own fields have it as owner.
      const std::string meu(dono == "Titulos" && chave.empty() ? "Titulos" : chave);
      const bool titulo = meu == "Titulos" && chave.empty();
      if (titulo) {
        std::memset(&atual, 0, sizeof atual);
        emTitulo = true;
        enxuta::TTituloEnxuto& t = atual;
        enxuta::Texto(t.nossoNumero, "");
        enxuta::Texto(t.seuNumero, "");
        enxuta::Texto(t.numeroDocumento, "");
        enxuta::Texto(t.nomeSacado, "");
        enxuta::Texto(t.endereco, "");
        enxuta::Texto(t.bairro, "");
        enxuta::Texto(t.cep, "");
        enxuta::Texto(t.cidade, "");
        enxuta::Texto(t.uf, "");
        enxuta::Texto(t.cnpjSacado, "");
        t.pessoa = '1';
        logradouro.clear();
        numero.clear();
      }
      for (;;) {
        Espacos();
        if (p >= fim || *p == '}') break;
        if (*p == ',') {
          ++p;
          continue;
        }
        const std::string k(Texto());
        Espacos();
        ++p;  // ':'
        Valor(meu, k);
      }
      ++p;
      if (titulo) {
        aoLer(atual);
        emTitulo = false;
        mapa.Lido(p);
      }
    } else if (*p == '[') {
      ++p;
      for (;;) {
        Espacos();
        if (p >= fim || *p == ']') break;
        if (*p == ',') {
          ++p;
          continue;
        }
        Valor(chave == "Titulos" ? "Titulos" : "", "");
      }
      ++p;
    } else {
      while (p < fim && *p != ',' && *p != '}' && *p != ']') ++p;
    }
  }
};

// The document's títulos, each to `aoLer(cedente, titulo)`.
bool LerDocumento(const char* caminho,
                  const std::function<void(const enxuta::TCedenteEnxuto&, const enxuta::TTituloEnxuto&)>& aoLer) {
  TMapa mapa(caminho);
  if (!mapa.Aberto()) return false;
  TLeitor l(mapa);
  l.aoLer = [&](const enxuta::TTituloEnxuto& t) { aoLer(l.cedente, t); };
  enxuta::Texto(l.cedente.nome, "");
  enxuta::Texto(l.cedente.cnpj, "");
  enxuta::Texto(l.cedente.agencia, "");
  enxuta::Texto(l.cedente.conta, "");
  enxuta::Texto(l.cedente.codigo, "");
  l.Valor("", "");
  return true;
}

// Modulo 10 (weights 2,1 from the right, digits of products summed) and
// modulo 11 (weights 2..9): the check digits of a typeable line and of a
// barcode.
int Modulo10(const char* p, int n) {
  int soma = 0, peso = 2;
  for (int i = n - 1; i >= 0; --i) {
    int v = (p[i] - '0') * peso;
    soma += v / 10 + v % 10;
    peso = 3 - peso;
  }
  return (10 - soma % 10) % 10;
}

int Modulo11(const char* p, int n) {
  int soma = 0, peso = 2;
  for (int i = n - 1; i >= 0; --i) {
    soma += (p[i] - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int r = 11 - soma % 11;
  return r == 0 || r == 10 || r == 11 ? 1 : r;
}

// Days from 1997-10-07 (the due-date factor's base) to yyyymmdd.
int Fator(int32_t data) {
  auto dias = [](int a, int m, int d) {
    a -= m <= 2;
    const int era = a / 400, aa = a - era * 400;
    const int dd = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return era * 146097 + (aa * 365 + aa / 4 - aa / 100 + dd);
  };
  const int f = dias(data / 10000, data / 100 % 100, data % 100) - dias(1997, 10, 7);
  return f > 9999 ? (f - 1000) % 9000 + 1000 : f;
}

// Each título's barcode and typeable line, written as a JSON object with
// its nosso número, due date and amount.
int Titulos(const char* documento) {
  TSaida saida(stdout);
  saida.texto = "{\"Titulos\": [";
  bool primeiro = true;
  const bool lido = LerDocumento(documento, [&](const enxuta::TCedenteEnxuto& c, const enxuta::TTituloEnxuto& t) {
    char barras[44];
    std::memcpy(barras, "0009", 4);
    enxuta::Digitos(barras + 5, 4, static_cast<uint64_t>(t.vencimento ? Fator(t.vencimento) : 0));
    enxuta::Digitos(barras + 9, 10, static_cast<uint64_t>(t.valor));
    // The free field: the nosso número and the beneficiary's account.
    std::memset(barras + 19, '0', 25);
    for (int i = 0, j = 0; i < 20 && j < 20; ++i)
      if (t.nossoNumero[i] >= '0' && t.nossoNumero[i] <= '9') barras[19 + j++] = t.nossoNumero[i];
    for (int i = 0, j = 20; i < 12 && j < 25; ++i)
      if (c.conta[i] >= '0' && c.conta[i] <= '9') barras[19 + j++] = c.conta[i];
    char sem[43];
    std::memcpy(sem, barras, 4);
    std::memcpy(sem + 4, barras + 5, 39);
    barras[4] = static_cast<char>('0' + Modulo11(sem, 43));
    // Three fields with their check digits, the barcode's digit, factor and amount.
    char linha[47];
    std::memcpy(linha, barras, 4);
    std::memcpy(linha + 4, barras + 19, 5);
    linha[9] = static_cast<char>('0' + Modulo10(linha, 9));
    std::memcpy(linha + 10, barras + 24, 10);
    linha[20] = static_cast<char>('0' + Modulo10(linha + 10, 10));
    std::memcpy(linha + 21, barras + 34, 10);
    linha[31] = static_cast<char>('0' + Modulo10(linha + 21, 10));
    linha[32] = barras[4];
    std::memcpy(linha + 33, barras + 5, 14);
    char data[10] = {'0', '0', '0', '0', '-', '0', '0', '-', '0', '0'};
    enxuta::Digitos(data, 4, static_cast<uint64_t>(t.vencimento / 10000));
    enxuta::Digitos(data + 5, 2, static_cast<uint64_t>(t.vencimento / 100 % 100));
    enxuta::Digitos(data + 8, 2, static_cast<uint64_t>(t.vencimento % 100));
    char valor[24];
    const int n = std::snprintf(valor, sizeof valor, "%lld.%02lld", static_cast<long long>(t.valor / 100),
                                static_cast<long long>(t.valor % 100));
    size_t nn = sizeof t.nossoNumero;
    while (nn > 0 && t.nossoNumero[nn - 1] == ' ') --nn;
    std::string& s = saida.texto;
    s += primeiro ? "\n  {" : ",\n  {";
    primeiro = false;
    s += "\"NossoNumero\": \"";
    s.append(t.nossoNumero, nn);
    s += "\", \"CampoNossoNumero\": \"";
    s.append(t.nossoNumero, nn);
    s += "-";
    s += static_cast<char>('0' + Modulo11(barras + 19, 20) % 10);
    s += "\", \"Vencimento\": \"";
    s.append(data, 10);
    s += "\", \"ValorDocumento\": \"";
    s.append(valor, static_cast<size_t>(n));
    s += "\", \"CodigoBarras\": \"";
    s.append(barras, 44);
    s += "\", \"LinhaDigitavel\": \"";
    s.append(linha, 5).append(".").append(linha + 5, 5).append(" ");
    s.append(linha + 10, 5).append(".").append(linha + 15, 6).append(" ");
    s.append(linha + 21, 5).append(".").append(linha + 26, 6).append(" ");
    s.append(linha + 32, 1).append(" ").append(linha + 33, 14);
    s += "\"}";
    saida.Talvez();
  });
  saida.texto += "\n]}\n";
  return lido && saida.Fim() ? 0 : 2;
}

int Remessa(const std::string& layout, const char* documento, const char* destino) {
  FILE* f = std::fopen(destino, "wb");
  if (f == nullptr) return 2;
  TSaida saida(f);
  const bool de240 = layout == "c240";
  int seq = 0;
  const bool lido = LerDocumento(documento, [&](const enxuta::TCedenteEnxuto& c, const enxuta::TTituloEnxuto& t) {
    if (seq == 0) {
      if (de240)
        enxuta::Header240(c, 20270105, 4321, saida.texto);
      else
        enxuta::Header400(c, 20270105, 4321, saida.texto);
      seq = de240 ? 1 : 2;
    }
    if (de240) {
      enxuta::Detalhe240(c, t, seq, saida.texto);
      seq += 2;
    } else {
      enxuta::Detalhe400(c, t, seq++, saida.texto);
    }
    saida.Talvez();
  });
  if (de240)
    enxuta::Trailer240(seq - 1, saida.texto);
  else
    enxuta::Trailer400(seq, saida.texto);
  const bool ok = saida.Fim();
  return std::fclose(f) == 0 && ok && lido ? 0 : 2;
}

// The títulos read, one JSON object each with the amounts and dates a
// posting needs.
int Retorno(const char* caminho) {
  TMapa mapa(caminho);
  if (!mapa.Aberto()) return 2;
  TSaida saida(stdout);
  saida.texto = "{\"Titulos\": [";
  char buf[512];
  bool primeiro = true;
  const char* inicio = mapa.Bytes().data();
  size_t lidos = 0;
  const enxuta::TRetornoEnxuto r = enxuta::LerRetorno(mapa.Bytes(), [&](const enxuta::TTituloLidoEnxuto& t) {
    const int n = std::snprintf(
        buf, sizeof buf,
        "%s\n  {\"NossoNumero\": \"%.20s\", \"NumeroDocumento\": \"%.15s\", \"Ocorrencia\": \"%.2s\", "
        "\"Motivos\": \"%.10s\", \"DataOcorrencia\": %d, \"Vencimento\": %d, \"DataCredito\": %d, "
        "\"ValorDocumento\": %lld, \"ValorDespesaCobranca\": %lld, \"ValorOutrasDespesas\": %lld, "
        "\"ValorIOF\": %lld, \"ValorAbatimento\": %lld, \"ValorDesconto\": %lld, \"ValorRecebido\": %lld, "
        "\"ValorMoraJuros\": %lld, \"ValorOutrosCreditos\": %lld}",
        primeiro ? "" : ",", t.nossoNumero, t.numeroDocumento, t.ocorrencia, t.motivos, t.dataOcorrencia,
        t.vencimento, t.dataCredito, static_cast<long long>(t.valor), static_cast<long long>(t.tarifa),
        static_cast<long long>(t.outrasDespesas), static_cast<long long>(t.iof),
        static_cast<long long>(t.abatimento), static_cast<long long>(t.desconto), static_cast<long long>(t.pago),
        static_cast<long long>(t.juros), static_cast<long long>(t.outrosCreditos));
    saida.texto.append(buf, static_cast<size_t>(n));
    primeiro = false;
    // About where the reading is: a detail per título, of the first record's width.
    mapa.Lido(inicio + ++lidos * 400);
    saida.Talvez();
  });
  saida.texto += "\n]}\n";
  // A damaged file is refused, but only once read whole: the answer so far
  // has gone out, which a caller of the baseline does not rely on.
  if (!r.ok) {
    std::fputs("arquivo de retorno danificado\n", stderr);
    return 2;
  }
  return saida.Fim() ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string modo = argc > 1 ? argv[1] : "";
  if (modo == "titulos" && argc == 3) return Titulos(argv[2]);
  if (modo == "remessa" && argc == 5) return Remessa(argv[2], argv[3], argv[4]);
  if (modo == "retorno" && argc == 3) return Retorno(argv[2]);
  std::fputs(
      "uso: base_enxuta titulos DOCUMENTO.json | remessa c400|c240 DOCUMENTO.json ARQUIVO | retorno ARQUIVO\n",
      stderr);
  return 2;
}
