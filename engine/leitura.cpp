#include "leitura.h"

#include "campos.h"

EErroRetorno::EErroRetorno(int l, int d, int a, std::string c, const std::string& m)
    : EBoleto("Linha " + std::to_string(l) + ", posições " + std::to_string(d) + "-" + std::to_string(a) + " (" + c +
              "): " + m),
      linha(l), de(d), ate(a), campo(std::move(c)), mensagem(m) {}

TLinhaRetorno::TLinhaRetorno(std::string_view t, int n) : texto(t), numero(n), ascii(SoAscii(t)) {}

// Return lines are decoded from Windows-1252, so positions are characters;
// a short line yields a short or empty field, never a read past its end.
std::string TLinhaRetorno::Texto(int de, int ate) const {
  if (de < 1 || ate < de) return {};
  if (!ascii) return Posicoes(texto, static_cast<size_t>(de), static_cast<size_t>(ate));
  const size_t ini = static_cast<size_t>(de - 1);
  if (ini >= texto.size()) return {};
  return std::string(texto.substr(ini, static_cast<size_t>(ate - de + 1)));
}

std::string_view TLinhaRetorno::Vista(int de, int ate) const {
  if (de < 1 || ate < de) return {};
  const size_t ini = static_cast<size_t>(de - 1);
  if (ini >= texto.size()) return {};
  return texto.substr(ini, static_cast<size_t>(ate - de + 1));
}

std::string TLinhaRetorno::Aparado(int de, int ate) const {
  return ascii ? std::string(TrimView(Vista(de, ate))) : Trim(Texto(de, ate));
}

int64_t TLinhaRetorno::Inteiro(int de, int ate, int64_t padrao) const {
  int64_t n = 0;
  if (ascii) return LerInteiro(TrimView(Vista(de, ate)), n) ? n : padrao;
  return LerInteiro(Trim(Texto(de, ate)), n) ? n : padrao;
}

Dinheiro TLinhaRetorno::Centavos(int de, int ate) const {
  const int64_t n = Inteiro(de, ate, 0);
  return Dinheiro::DeCentavos(n);
}

namespace {

// Dates of return files: day, month and year as digits; anything else, or
// an impossible date, is no date. Two-digit years fall in the window that
// starts 50 years before the current year.
TDateTime LerDataDigitos(std::string_view t, bool anoLongo) {
  const size_t n = anoLongo ? 8 : 6;
  if (t.size() < n) return TDateTime();
  int v[4] = {0, 0, 0, 0};
  const int tamanhos[3] = {2, 2, anoLongo ? 4 : 2};
  size_t i = 0;
  for (int k = 0; k < 3; ++k)
    for (int d = 0; d < tamanhos[k]; ++d, ++i) {
      const unsigned c = static_cast<unsigned char>(t[i] - '0');
      if (c > 9) return TDateTime();
      v[k] = v[k] * 10 + static_cast<int>(c);
    }
  int ano = v[2];
  if (!anoLongo) {
    thread_local int anoCorrente = 0;
    thread_local int32_t diaDoAno = -1;
    const TDateTime hoje = Today();
    if (hoje.dia != diaDoAno) {
      anoCorrente = DecodeDate(hoje).ano;
      diaDoAno = hoje.dia;
    }
    const int inicio = anoCorrente - 50;
    ano += inicio - inicio % 100;
    if (ano < inicio) ano += 100;
  }
  if (!DataValida(ano, v[1], v[0])) return TDateTime();
  return EncodeDate(ano, v[1], v[0]);
}

}  // namespace

TDateTime TLinhaRetorno::Ddmmaa(int de, int ate) const {
  if (ascii) return LerDataDigitos(Vista(de, ate), false);
  return LerDataDigitos(Texto(de, ate), false);
}

TDateTime TLinhaRetorno::Ddmmaaaa(int de, int ate) const {
  if (ascii) return LerDataDigitos(Vista(de, ate), true);
  return LerDataDigitos(Texto(de, ate), true);
}

char TLinhaRetorno::Em(int posicao) const {
  const std::string t = Texto(posicao, posicao);
  return t.size() == 1 ? t[0] : '\0';
}

TLido LerCampo(const TLinhaRetorno& linha, int de, int ate, TLeitura leitura) {
  TLido v;
  v.texto = leitura == lerAparado ? linha.Aparado(de, ate) : linha.Texto(de, ate);
  switch (leitura) {
    case lerTexto:
    case lerAparado: break;
    case lerInteiro: v.inteiro = linha.Inteiro(de, ate); break;
    case lerCentavos: v.valor = linha.Centavos(de, ate); break;
    case lerDdmmaa: v.data = linha.Ddmmaa(de, ate); break;
    case lerDdmmaaaa: v.data = linha.Ddmmaaaa(de, ate); break;
  }
  return v;
}
