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

// The field conversions of return files: text as it stands, trimmed text,
// integers and amounts that read as 0 when they are not numbers, dates that
// read as none when they cannot be read.
struct TLinhaRetorno {
  TLinhaRetorno(std::string_view t, int n);
  std::string_view texto;
  int numero = 0;  // 1-based line number in the file
  bool ascii = true;  // positions are bytes: the common case, read fast

  std::string Texto(int de, int ate) const;
  // The positions without a copy; only for lines that are plain ASCII.
  std::string_view Vista(int de, int ate) const;
  std::string Aparado(int de, int ate) const;
  int64_t Inteiro(int de, int ate, int64_t padrao = 0) const;
  // Amount in cents at a-b, divided by 100.
  Dinheiro Centavos(int de, int ate) const;
  TDateTime Ddmmaa(int de, int ate) const;
  TDateTime Ddmmaaaa(int de, int ate) const;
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
  void (*alvo)(Alvo&, const TLido&);
  const char* nome;
};

TLido LerCampo(const TLinhaRetorno& linha, int de, int ate, TLeitura leitura);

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
    const TLido v = LerCampo(linha, c.de, c.ate, c.leitura);
    linha.Campo(c.de, c.ate, c.nome, [&] { c.alvo(alvo, v); });
  }
}
