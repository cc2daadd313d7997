#pragma once
#include <span>
#include <string>
#include <string_view>

#include "enumeracoes.h"

// Code tables are data: a bank's occurrence codes with their kind and text,
// and its motive texts, as constexpr arrays sorted by code. The rule
// classes answer through these one-line lookups.
struct TCodOcorrencia {
  int codigo;
  TTipoOcorrencia tipo;
  const char* texto;
};

struct TCodMotivo {
  int motivo;
  const char* texto;
};

template <typename T, size_t N>
consteval bool OrdenadaSemRepetir(const T (&t)[N]) {
  for (size_t i = 1; i < N; ++i) {
    if constexpr (requires { t[i].codigo; }) {
      if (t[i - 1].codigo >= t[i].codigo) return false;
    } else {
      if (t[i - 1].motivo >= t[i].motivo) return false;
    }
  }
  return true;
}

const TCodOcorrencia* AcharCodigo(std::span<const TCodOcorrencia> t, int codigo);
const TCodOcorrencia* AcharTipo(std::span<const TCodOcorrencia> t, TTipoOcorrencia tipo);
// The kind of a code, `padrao` when the table lacks it.
TTipoOcorrencia TipoDe(std::span<const TCodOcorrencia> t, int codigo, TTipoOcorrencia padrao);
// The code of a kind as two digits, empty when the table lacks it.
std::string CodDe(std::span<const TCodOcorrencia> t, TTipoOcorrencia tipo);
// The text of a kind's row, empty when the table lacks it.
std::string DescricaoDe(std::span<const TCodOcorrencia> t, TTipoOcorrencia tipo);
// A motive's text, empty when the table lacks it.
std::string MotivoDe(std::span<const TCodMotivo> t, int motivo);
