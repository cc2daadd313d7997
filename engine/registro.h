#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "datas.h"
#include "campos.h"
#include "dinheiro.h"

// Fixed-width records are declared, one field per line: first and last
// position as the bank manuals print them (1-based, inclusive), how the
// field is filled, and where its value comes from. One writer applies fill,
// cutting and the "does not fit" error for every bank.
enum TFormato : uint8_t {
  fmtFixo,        // the source's text, which must have the field's width
  fmtTexto,       // text, blanks on the right, cut to the width
  fmtZeros,       // text, "0" on the left, the leftmost characters kept
  fmtBrancoEsq,   // text, blanks on the left, the leftmost characters kept
  fmtNumero,      // integer zero-filled; one that does not fit is refused
  fmtCentavos,    // money in cents (ties to even) zero-filled; refused when wider
  fmtDdmmaa,      // date "ddmmyy"
  fmtDdmmaaaa,    // date "ddmmyyyy"
  fmtBrancos,     // filler of blanks
  fmtZerosFixos,  // filler of "0"
};

using TValorCampo = std::variant<std::monostate, std::string_view, std::string, int64_t, Dinheiro, TDateTime>;

inline TValorCampo V(std::string_view t) { return t; }
inline TValorCampo V(const char* t) { return std::string_view(t); }
template <size_t N>
inline TValorCampo V(const char (&t)[N]) {
  return std::string_view(t, N - 1);
}
inline TValorCampo V(std::string t) { return TValorCampo(std::in_place_type<std::string>, std::move(t)); }
inline TValorCampo V(int64_t n) { return n; }
inline TValorCampo V(int n) { return static_cast<int64_t>(n); }
inline TValorCampo V(Dinheiro d) { return d; }
inline TValorCampo V(TDateTime d) { return d; }

template <typename Ctx>
struct TCampo {
  int de, ate;
  TFormato formato;
  TValorCampo (*fonte)(const Ctx&) = nullptr;  // none for fillers
  const char* nome = "";                       // named in errors
};

// Fields follow one another from `de` to `ate` with no gap and no overlap.
template <typename Ctx, size_t N>
consteval bool CobreSemFalhas(const TCampo<Ctx> (&t)[N], int de, int ate) {
  int proximo = de;
  for (const auto& c : t) {
    if (c.de != proximo || c.ate < c.de) return false;
    if ((c.formato == fmtBrancos || c.formato == fmtZerosFixos) != (c.fonte == nullptr)) return false;
    proximo = c.ate + 1;
  }
  return proximo == ate + 1;
}

// Appends one field's text at its width. Line breaks and tabs inside a value
// become blanks: they would split the record.
void FormatarCampo(std::string& saida, TFormato formato, const TValorCampo& valor, size_t largura,
                   std::string_view nome);

template <typename Ctx>
void MontarCampos(std::string& saida, std::span<const TCampo<Ctx>> campos, const Ctx& ctx) {
  for (const auto& c : campos) {
    const size_t largura = static_cast<size_t>(c.ate - c.de + 1);
    FormatarCampo(saida, c.formato, c.fonte ? c.fonte(ctx) : TValorCampo{}, largura, c.nome);
  }
}

template <typename Ctx>
std::string MontarRegistro(std::span<const TCampo<Ctx>> campos, const Ctx& ctx) {
  std::string r;
  r.reserve(400);
  MontarCampos(r, campos, ctx);
  return r;
}

// A CNAB 400 record upper-cased (a to z only) once assembled, as the
// return files the simulators make up. Remittance records need no such
// step: the remittance writer folds every line it writes.
template <typename Ctx>
std::string MontarRegistro400(std::span<const TCampo<Ctx>> campos, const Ctx& ctx) {
  std::string r = MontarRegistro(campos, ctx);
  UpperCaseAsciiInPlace(r);
  return r;
}

// A field's place in a record, for whichever side did not declare the
// layout: a simulator reads a remittance with the remittance writer's own
// layout, and writes a return with the return reader's, field by name.
struct TPosicaoCampo {
  int de, ate;
  TFormato formato;
  const char* nome;
};

template <typename Ctx, size_t N>
constexpr std::array<TPosicaoCampo, N> PosicoesDe(const TCampo<Ctx> (&t)[N]) {
  std::array<TPosicaoCampo, N> r{};
  for (size_t i = 0; i < N; ++i) r[i] = {t[i].de, t[i].ate, t[i].formato, t[i].nome};
  return r;
}

// One record written field by field, by the fields' names: a field not
// given is written empty (blanks for texts, zeros for numbers, amounts and
// dates). Fill, cutting and "does not fit" are the writer's own.
class TRegistroPorNome {
 public:
  explicit TRegistroPorNome(std::span<const TPosicaoCampo> layout) : fLayout(layout), fValores(layout.size()) {}
  // Every field of that name (a layout may repeat one). Texts given as
  // views must outlive Montar.
  TRegistroPorNome& Com(std::string_view nome, TValorCampo valor);
  template <typename T>
    requires(!std::is_same_v<std::decay_t<T>, TValorCampo>)
  TRegistroPorNome& Com(std::string_view nome, T&& valor) {
    return Com(nome, V(std::forward<T>(valor)));
  }
  std::string Montar() const;

 private:
  std::span<const TPosicaoCampo> fLayout;
  std::vector<TValorCampo> fValores;
};
