#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "datas.h"
#include "dinheiro.h"
#include "erro.h"

// A return line that cannot be read: the message says which line, which
// positions and which field.
class EErroRetorno : public EBoleto {
 public:
  EErroRetorno(int linha, int de, int ate, std::string campo, const std::string& mensagem);
  int linha, de, ate;
  std::string campo, mensagem;
};

// The field conversions of return files.
//
// Text fields are taken as they stand. A line may reach us without its
// trailing blanks (a mail client or an editor trims them): positions past
// its end read as blanks, so a trimmed line reads as the whole one.
//
// Numeric fields (numbers, amounts in cents, dates) hold blanks only, which
// is nothing given (0, no date), or digits with blanks at most before or
// after them, a number aligned either way. A letter, a symbol or a blank
// between digits is a damaged field and refuses the line. A date made of
// zeros, or of digits that are no day of the calendar, is no date; so is
// one whose digits do not fill its positions.
//
// A line that ends inside a numeric field was cut, not trimmed. One that
// ends before a number or a date had only blanks there; before an amount it
// was cut, since amounts are written as digits even when they are zero.
//
// Codes that banks may write with letters (motives, the bank of a
// settlement, kinds of registration) are read with Inteiro, which keeps its
// default for anything that is not a number.
struct TLinhaRetorno {
  TLinhaRetorno(std::string_view t, int n);
  std::string_view texto;
  int numero = 0;  // 1-based line number in the file
  bool ascii = true;  // positions are bytes: the common case, read fast
  int tamanho = 0;  // in characters: the last position the line reaches

  std::string Texto(int de, int ate) const;
  // The positions without a copy, and without the blanks of a trimmed end;
  // only for lines that are plain ASCII.
  std::string_view Vista(int de, int ate) const;
  std::string Aparado(int de, int ate) const;
  int64_t Inteiro(int de, int ate, int64_t padrao = 0) const;
  int64_t Numero(int de, int ate, const char* campo) const;
  // Amount in cents at a-b, divided by 100.
  Dinheiro Centavos(int de, int ate, const char* campo) const;
  TDateTime Ddmmaa(int de, int ate, const char* campo) const;
  TDateTime Ddmmaaaa(int de, int ate, const char* campo) const;
  bool Comeca(char c) const { return !texto.empty() && texto[0] == c; }
  char Em(int posicao) const;

  // Runs a step that sets one field; any engine refusal is reported with the
  // line, positions and field name.
  template <typename F>
  void Campo(int de, int ate, const char* nome, F&& passo) const {
    try {
      passo();
    } catch (const EErroRetorno&) {
      throw;
    } catch (const std::exception& e) {
      throw EErroRetorno(numero, de, ate, nome, e.what());
    }
  }

 private:
  // The characters of a numeric field, checked as the rules above say;
  // `copia` holds them when the line is not plain ASCII.
  std::string_view Digitos(int de, int ate, const char* campo, bool valor, bool data, std::string& copia) const;
  TDateTime Data(int de, int ate, const char* campo, bool anoLongo) const;
};

#include <span>

// Return layouts are declared like the records they answer: positions, the
// conversion, and the target that receives the value, in the order the
// fields are to be set.
enum TLeitura : uint8_t { lerTexto, lerAparado, lerInteiro, lerCentavos, lerDdmmaa, lerDdmmaaaa };

struct TLido {
  std::string texto;  // the positions as they stand (also for the other kinds)
  int64_t inteiro = 0;
  Dinheiro valor;
  TDateTime data;
};

template <typename Alvo>
struct TCampoLido {
  int de, ate;
  TLeitura leitura;
  void (*alvo)(Alvo&, const TLido&);  // none: a field the reader passes over
  const char* nome;
  // How a simulator writes the field (TRegistroPorNome); by default the
  // format that answers the reading.
  int escrita = -1;
};

// lerInteiro reads a number by the rules of numeric fields.
TLido LerCampo(const TLinhaRetorno& linha, int de, int ate, TLeitura leitura, const char* nome);

// A target that keeps the positions' text as it stands, for records whose
// fields are carried on unchanged (a simulated return repeats the
// remittance's fields byte for byte).
template <typename Alvo, std::string Alvo::*campo>
void Guardar(Alvo& a, const TLido& v) {
  a.*campo = v.texto;
}

template <typename Alvo>
void LerCampos(std::span<const TCampoLido<Alvo>> campos, const TLinhaRetorno& linha, Alvo& alvo) {
  for (const auto& c : campos) {
    if (c.alvo == nullptr) continue;
    const TLido v = LerCampo(linha, c.de, c.ate, c.leitura, c.nome);
    linha.Campo(c.de, c.ate, c.nome, [&] { c.alvo(alvo, v); });
  }
}

#include "registro.h"

// A reader's layout as positions, for the simulator that writes the
// records the reader reads.
constexpr TFormato FormatoDaLeitura(TLeitura l) {
  switch (l) {
    case lerInteiro: return fmtNumero;
    case lerCentavos: return fmtCentavos;
    case lerDdmmaa: return fmtDdmmaa;
    case lerDdmmaaaa: return fmtDdmmaaaa;
    default: return fmtTexto;
  }
}

// Fields follow one another from `de` to `ate` with no gap and no overlap.
template <typename Alvo, size_t N>
consteval bool CobreSemFalhasLido(const TCampoLido<Alvo> (&t)[N], int de, int ate) {
  int proximo = de;
  for (const auto& c : t) {
    if (c.de != proximo || c.ate < c.de) return false;
    proximo = c.ate + 1;
  }
  return proximo == ate + 1;
}

template <typename Alvo, size_t N>
constexpr std::array<TPosicaoCampo, N> PosicoesDe(const TCampoLido<Alvo> (&t)[N]) {
  std::array<TPosicaoCampo, N> r{};
  for (size_t i = 0; i < N; ++i)
    r[i] = {t[i].de, t[i].ate, t[i].escrita < 0 ? FormatoDaLeitura(t[i].leitura) : static_cast<TFormato>(t[i].escrita),
            t[i].nome};
  return r;
}

// The field of that name of a layout (the first, when several share it);
// raises EBoleto when there is none.
const TPosicaoCampo& CampoDoLayout(std::span<const TPosicaoCampo> layout, std::string_view nome);
// A field of a record by its name, as its kind reads.
std::string TextoPorNome(std::span<const TPosicaoCampo> layout, const TLinhaRetorno& linha, std::string_view nome);
Dinheiro CentavosPorNome(std::span<const TPosicaoCampo> layout, const TLinhaRetorno& linha, std::string_view nome);
