// The lean baseline the engine's files are measured against: the same
// records (CNAB 400 and CNAB 240, the same widths, the same number of
// records per título, the same kinds of fields) written from a small plain
// struct with fixed offsets, memcpy and integers turned into digits by hand,
// and read back the same way. No bank rules, no validation beyond what a
// reader cannot skip (digits where numbers are, the framing): it shows what
// the bytes alone cost on this machine, so the engine's figures can be read
// as a ratio to it rather than as absolute numbers.
//
// Used by boleto_bench (in process, beside each remittance and return) and
// by base_enxuta (the whole-process baseline of the measuring script).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace enxuta {

// A título as a minimal formatter would hold it: texts blank-padded to the
// widths the records give them, dates as yyyymmdd, amounts in cents.
struct TTituloEnxuto {
  char nossoNumero[20];
  char seuNumero[25];
  char numeroDocumento[15];
  char nomeSacado[40];
  char endereco[40];
  char bairro[12];
  char cep[8];
  char cidade[15];
  char uf[2];
  char cnpjSacado[14];
  char pessoa;  // '1' CPF, '2' CNPJ
  int32_t vencimento, emissao;
  int64_t valor, juros, desconto, abatimento, iof;
};

struct TCedenteEnxuto {
  char nome[30];
  char cnpj[14];
  char agencia[5];
  char conta[12];
  char codigo[20];
};

// Copies `texto` into a blank-padded field, cut at its width.
template <size_t N>
inline void Texto(char (&campo)[N], std::string_view texto) {
  const size_t n = texto.size() < N ? texto.size() : N;
  std::memcpy(campo, texto.data(), n);
  std::memset(campo + n, ' ', N - n);
}

// What every validator accepts: capitals, digits, blanks and a little
// punctuation; anything else (accents included) a blank, one byte each.
struct TTabelaTexto {
  char c[256];
  constexpr TTabelaTexto() : c{} {
    for (int i = 0; i < 256; ++i) {
      char r = ' ';
      if ((i >= 'A' && i <= 'Z') || (i >= '0' && i <= '9')) r = static_cast<char>(i);
      if (i >= 'a' && i <= 'z') r = static_cast<char>(i - 'a' + 'A');
      for (char p : std::string_view(".,-/@&_%$")) if (i == p) r = p;
      c[i] = r;
    }
  }
};
inline constexpr TTabelaTexto kTexto;

inline void Maiusculas(char* p, const char* de, size_t n) {
  for (size_t i = 0; i < n; ++i) p[i] = kTexto.c[static_cast<unsigned char>(de[i])];
}

// `v` in `n` digits, zero-filled, written right to left.
inline void Digitos(char* p, int n, uint64_t v) {
  for (int i = n - 1; i >= 0; --i) {
    p[i] = static_cast<char>('0' + v % 10);
    v /= 10;
  }
}

inline void Ddmmaa(char* p, int32_t data) {
  Digitos(p, 2, static_cast<uint64_t>(data % 100));
  Digitos(p + 2, 2, static_cast<uint64_t>(data / 100 % 100));
  Digitos(p + 4, 2, static_cast<uint64_t>(data / 10000 % 100));
}

inline void Ddmmaaaa(char* p, int32_t data) {
  Digitos(p, 2, static_cast<uint64_t>(data % 100));
  Digitos(p + 2, 2, static_cast<uint64_t>(data / 100 % 100));
  Digitos(p + 4, 4, static_cast<uint64_t>(data / 10000));
}

// Positions are the layouts' own, from 1.
#define ENX_TXT(reg, ini, campo) Maiusculas((reg) + (ini) - 1, (campo), sizeof(campo))

// A record of `largura` bytes plus CR LF appended to `saida`, blank at start.
inline char* NovoRegistro(std::string& saida, size_t largura) {
  const size_t ini = saida.size();
  saida.resize(ini + largura + 2, ' ');
  char* r = saida.data() + ini;
  r[largura] = '\r';
  r[largura + 1] = '\n';
  return r;
}

// CNAB 400: header, one detail per título, trailer; `seq` is the record's
// sequence number.
inline void Header400(const TCedenteEnxuto& c, int32_t data, int numero, std::string& saida) {
  char* r = NovoRegistro(saida, 400);
  std::memcpy(r, "01REMESSA01COBRANCA       ", 26);
  ENX_TXT(r, 27, c.codigo);
  ENX_TXT(r, 47, c.nome);
  std::memcpy(r + 76, "999BANCO          ", 18);
  Ddmmaa(r + 94, data);
  std::memcpy(r + 100, "        MX", 10);
  Digitos(r + 110, 7, static_cast<uint64_t>(numero));
  Digitos(r + 394, 6, 1);
}

inline void Detalhe400(const TCedenteEnxuto& c, const TTituloEnxuto& x, int seq, std::string& saida) {
  char* r = NovoRegistro(saida, 400);
  r[0] = '1';
  r[1] = '0';
  r[2] = '2';
  std::memcpy(r + 3, c.cnpj, 14);
  ENX_TXT(r, 18, c.agencia);
  ENX_TXT(r, 23, c.conta);
  ENX_TXT(r, 38, x.seuNumero);
  ENX_TXT(r, 63, x.nossoNumero);
  Digitos(r + 82, 13, 0);
  std::memcpy(r + 107, "101", 3);
  ENX_TXT(r, 111, x.numeroDocumento);
  Ddmmaa(r + 120, x.vencimento);
  Digitos(r + 126, 13, static_cast<uint64_t>(x.valor));
  std::memcpy(r + 139, "99900000", 8);
  std::memcpy(r + 147, "01N", 3);
  Ddmmaa(r + 150, x.emissao);
  std::memcpy(r + 156, "0000", 4);
  Digitos(r + 160, 13, static_cast<uint64_t>(x.juros));
  Digitos(r + 173, 6, 0);
  Digitos(r + 179, 13, static_cast<uint64_t>(x.desconto));
  Digitos(r + 192, 13, static_cast<uint64_t>(x.iof));
  Digitos(r + 205, 13, static_cast<uint64_t>(x.abatimento));
  r[218] = '0';
  r[219] = x.pessoa;
  std::memcpy(r + 220, x.cnpjSacado, 14);
  ENX_TXT(r, 235, x.nomeSacado);
  ENX_TXT(r, 275, x.endereco);
  ENX_TXT(r, 315, x.bairro);
  std::memcpy(r + 326, x.cep, 8);
  ENX_TXT(r, 335, x.cidade);
  ENX_TXT(r, 350, x.uf);
  Ddmmaa(r + 351, 0);
  Digitos(r + 391, 2, 0);
  Digitos(r + 394, 6, static_cast<uint64_t>(seq));
}

inline void Trailer400(int seq, std::string& saida) {
  char* r = NovoRegistro(saida, 400);
  r[0] = '9';
  Digitos(r + 394, 6, static_cast<uint64_t>(seq));
}

inline void EscreverRemessa400(const TCedenteEnxuto& c, const TTituloEnxuto* t, size_t n, int32_t data,
                               int numero, std::string& saida) {
  saida.reserve(saida.size() + (n + 2) * 402);
  Header400(c, data, numero, saida);
  for (size_t i = 0; i < n; ++i) Detalhe400(c, t[i], static_cast<int>(i) + 2, saida);
  Trailer400(static_cast<int>(n) + 2, saida);
}

// CNAB 240: file and lot headers, segments P and Q per título (`seq` is the
// título's first record in the lot), lot and file trailers.
inline void Header240(const TCedenteEnxuto& c, int32_t data, int numero, std::string& saida) {
  char* r = NovoRegistro(saida, 240);
  std::memcpy(r, "99900000", 8);
  r[17] = '2';
  std::memcpy(r + 18, c.cnpj, 14);
  ENX_TXT(r, 33, c.codigo);
  ENX_TXT(r, 53, c.agencia);
  ENX_TXT(r, 58, c.conta);
  ENX_TXT(r, 73, c.nome);
  std::memcpy(r + 102, "BANCO", 5);
  r[142] = '1';
  Ddmmaaaa(r + 143, data);
  Digitos(r + 151, 6, 0);
  Digitos(r + 157, 6, static_cast<uint64_t>(numero));
  std::memcpy(r + 163, "05000000", 8);
  r = NovoRegistro(saida, 240);
  std::memcpy(r, "99900011R0100030 2", 18);
  std::memcpy(r + 18, c.cnpj, 14);
  ENX_TXT(r, 34, c.codigo);
  ENX_TXT(r, 74, c.nome);
  Digitos(r + 183, 8, static_cast<uint64_t>(numero));
  Ddmmaaaa(r + 191, data);
  Digitos(r + 199, 8, 0);
}

inline void Detalhe240(const TCedenteEnxuto& c, const TTituloEnxuto& x, int seq, std::string& saida) {
  char* r = NovoRegistro(saida, 240);
  std::memcpy(r, "99900013", 8);
  Digitos(r + 8, 5, static_cast<uint64_t>(seq));
  std::memcpy(r + 13, "P 01", 4);
  ENX_TXT(r, 18, c.agencia);
  ENX_TXT(r, 23, c.conta);
  ENX_TXT(r, 38, x.nossoNumero);
  std::memcpy(r + 57, "11222", 5);
  ENX_TXT(r, 63, x.numeroDocumento);
  Ddmmaaaa(r + 77, x.vencimento);
  Digitos(r + 85, 15, static_cast<uint64_t>(x.valor));
  Digitos(r + 100, 6, 0);
  std::memcpy(r + 106, "02N", 3);
  Ddmmaaaa(r + 109, x.emissao);
  r[117] = '3';
  Digitos(r + 118, 8, 0);
  Digitos(r + 126, 15, static_cast<uint64_t>(x.juros));
  r[141] = '0';
  Digitos(r + 142, 8, 0);
  Digitos(r + 150, 15, static_cast<uint64_t>(x.desconto));
  Digitos(r + 165, 15, static_cast<uint64_t>(x.iof));
  Digitos(r + 180, 15, static_cast<uint64_t>(x.abatimento));
  ENX_TXT(r, 196, x.seuNumero);
  std::memcpy(r + 220, "3001090000000000", 16);
  r = NovoRegistro(saida, 240);
  std::memcpy(r, "99900013", 8);
  Digitos(r + 8, 5, static_cast<uint64_t>(seq + 1));
  std::memcpy(r + 13, "Q 01", 4);
  r[17] = x.pessoa;
  Digitos(r + 18, 1, 0);
  std::memcpy(r + 19, x.cnpjSacado, 14);
  ENX_TXT(r, 34, x.nomeSacado);
  ENX_TXT(r, 74, x.endereco);
  ENX_TXT(r, 114, x.bairro);
  std::memcpy(r + 128, x.cep, 8);
  ENX_TXT(r, 137, x.cidade);
  ENX_TXT(r, 152, x.uf);
  Digitos(r + 153, 16, 0);
  Digitos(r + 209, 3, 0);
}

// `detalhes`: the lot's detail records.
inline void Trailer240(int detalhes, std::string& saida) {
  char* r = NovoRegistro(saida, 240);
  std::memcpy(r, "99900015", 8);
  Digitos(r + 17, 6, static_cast<uint64_t>(detalhes + 2));
  r = NovoRegistro(saida, 240);
  std::memcpy(r, "99999999", 8);
  Digitos(r + 17, 6, 1);
  Digitos(r + 23, 6, static_cast<uint64_t>(detalhes + 4));
}

inline void EscreverRemessa240(const TCedenteEnxuto& c, const TTituloEnxuto* t, size_t n, int32_t data,
                               int numero, std::string& saida) {
  saida.reserve(saida.size() + (2 * n + 4) * 242);
  Header240(c, data, numero, saida);
  for (size_t i = 0; i < n; ++i) Detalhe240(c, t[i], 2 * static_cast<int>(i) + 1, saida);
  Trailer240(2 * static_cast<int>(n), saida);
}

// What a reader keeps of a título: the fields the engine's readers fill
// that a posting needs.
struct TTituloLidoEnxuto {
  char nossoNumero[20];
  char numeroDocumento[15];
  char ocorrencia[2];
  char motivos[10];
  int32_t dataOcorrencia, vencimento, dataCredito;
  int64_t valor, tarifa, outrasDespesas, iof, abatimento, desconto, pago, juros, outrosCreditos;
};

struct TRetornoEnxuto {
  int32_t dataArquivo = 0;
  int64_t numeroArquivo = 0;
  std::vector<TTituloLidoEnxuto> titulos;
  size_t registros = 0;
  bool ok = true;
};

// Digits (blanks before and after allowed, all blanks zero); anything else
// marks the file as refused.
inline int64_t Numero(const char* p, int n, bool& ok) {
  int64_t v = 0;
  int i = 0;
  while (i < n && p[i] == ' ') ++i;
  for (; i < n; ++i) {
    const unsigned d = static_cast<unsigned char>(p[i]) - '0';
    if (d > 9) break;
    v = v * 10 + d;
  }
  for (; i < n; ++i) ok &= p[i] == ' ';
  return v;
}

inline int32_t DataDdmmaa(const char* p, bool& ok) {
  const int64_t v = Numero(p, 6, ok);
  if (v == 0) return 0;
  return static_cast<int32_t>(20000000 + v % 100 * 10000 + v / 100 % 100 * 100 + v / 10000);
}

inline int32_t DataDdmmaaaa(const char* p, bool& ok) {
  const int64_t v = Numero(p, 8, ok);
  return static_cast<int32_t>(v % 10000 * 10000 + v / 10000 % 100 * 100 + v / 1000000);
}

template <size_t N>
inline void Copiar(char (&campo)[N], const char* p) {
  std::memcpy(campo, p, N);
}

// The records of a file: each line without its end (CR LF, CR or LF).
template <typename F>
inline void PorLinha(std::string_view bytes, F&& f) {
  const char* p = bytes.data();
  const char* fim = p + bytes.size();
  while (p < fim) {
    const char* e = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(fim - p)));
    const char* q = e ? e : fim;
    const char* l = q;
    if (l > p && l[-1] == '\r') --l;
    f(p, static_cast<size_t>(l - p));
    p = e ? e + 1 : fim;
  }
}

// CNAB 400 return: a header, details of type 1, a trailer of type 9. Each
// título is handed to `aoLer` as its detail is read.
template <typename F>
inline TRetornoEnxuto LerRetorno400(std::string_view bytes, F&& aoLer) {
  TRetornoEnxuto r;
  bool ok = true, trailer = false;
  PorLinha(bytes, [&](const char* l, size_t n) {
    if (n == 0) return;
    ++r.registros;
    if (n < 400) {
      ok = false;
      return;
    }
    if (l[0] == '0') {
      r.dataArquivo = DataDdmmaa(l + 94, ok);
      r.numeroArquivo = Numero(l + 108, 5, ok);
    } else if (l[0] == '1') {
      TTituloLidoEnxuto t;
      Copiar(t.nossoNumero, l + 62);
      Copiar(t.ocorrencia, l + 108);
      t.dataOcorrencia = DataDdmmaa(l + 110, ok);
      Copiar(t.numeroDocumento, l + 116);
      t.vencimento = DataDdmmaa(l + 146, ok);
      t.valor = Numero(l + 152, 13, ok);
      t.tarifa = Numero(l + 175, 13, ok);
      t.outrasDespesas = Numero(l + 188, 13, ok);
      t.iof = Numero(l + 214, 13, ok);
      t.abatimento = Numero(l + 227, 13, ok);
      t.desconto = Numero(l + 240, 13, ok);
      t.pago = Numero(l + 253, 13, ok);
      t.juros = Numero(l + 266, 13, ok);
      t.outrosCreditos = Numero(l + 279, 13, ok);
      t.dataCredito = DataDdmmaa(l + 295, ok);
      Copiar(t.motivos, l + 318);
      aoLer(t);
    } else if (l[0] == '9') {
      trailer = true;
    }
  });
  r.ok = ok && trailer;
  return r;
}

// CNAB 240 return: segment T then U for each título, framed by headers and
// trailers of file and lot; a título is handed to `aoLer` at its U.
template <typename F>
inline TRetornoEnxuto LerRetorno240(std::string_view bytes, F&& aoLer) {
  TRetornoEnxuto r;
  bool ok = true, trailer = false, temT = false;
  TTituloLidoEnxuto t{};
  PorLinha(bytes, [&](const char* l, size_t n) {
    if (n == 0) return;
    ++r.registros;
    if (n < 240) {
      ok = false;
      return;
    }
    if (l[7] == '0') {
      r.dataArquivo = DataDdmmaaaa(l + 143, ok);
      r.numeroArquivo = Numero(l + 157, 6, ok);
    } else if (l[7] == '3' && l[13] == 'T') {
      Copiar(t.ocorrencia, l + 15);
      Copiar(t.nossoNumero, l + 37);
      Copiar(t.numeroDocumento, l + 58);
      t.vencimento = DataDdmmaaaa(l + 73, ok);
      t.valor = Numero(l + 81, 15, ok);
      t.tarifa = Numero(l + 198, 15, ok);
      Copiar(t.motivos, l + 213);
      temT = true;
    } else if (l[7] == '3' && l[13] == 'U' && temT) {
      t.juros = Numero(l + 17, 15, ok);
      t.desconto = Numero(l + 32, 15, ok);
      t.abatimento = Numero(l + 47, 15, ok);
      t.iof = Numero(l + 62, 15, ok);
      t.pago = Numero(l + 77, 15, ok);
      t.outrasDespesas = Numero(l + 107, 15, ok);
      t.outrosCreditos = Numero(l + 122, 15, ok);
      t.dataOcorrencia = DataDdmmaaaa(l + 137, ok);
      t.dataCredito = DataDdmmaaaa(l + 145, ok);
      aoLer(t);
      temT = false;
    } else if (l[7] == '9') {
      trailer = true;
    }
  });
  r.ok = ok && trailer;
  return r;
}

// The layout by the first record's width, as the engine recognises it.
inline bool De400(std::string_view bytes) {
  const size_t fim = bytes.find_first_of("\r\n");
  return (fim == std::string_view::npos ? bytes.size() : fim) >= 400;
}

template <typename F>
inline TRetornoEnxuto LerRetorno(std::string_view bytes, F&& aoLer) {
  return De400(bytes) ? LerRetorno400(bytes, aoLer) : LerRetorno240(bytes, aoLer);
}

// The títulos kept in the result, as the engine's reading keeps them.
inline TRetornoEnxuto LerRetorno(std::string_view bytes) {
  std::vector<TTituloLidoEnxuto> titulos;
  titulos.reserve(bytes.size() / (De400(bytes) ? 402 : 484));
  TRetornoEnxuto r = LerRetorno(bytes, [&](const TTituloLidoEnxuto& t) { titulos.push_back(t); });
  r.titulos = std::move(titulos);
  return r;
}

#undef ENX_TXT

}  // namespace enxuta
