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

std::string TLinhaRetorno::Aparado(int de, int ate) const { return Trim(Texto(de, ate)); }

int64_t TLinhaRetorno::Inteiro(int de, int ate, int64_t padrao) const {
  int64_t n = 0;
  return LerInteiro(Trim(Texto(de, ate)), n) ? n : padrao;
}

Dinheiro TLinhaRetorno::Centavos(int de, int ate) const {
  int64_t n = 0;
  const std::string t = Trim(Texto(de, ate));
  if (!LerInteiro(t, n)) return Dinheiro();
  return Dinheiro::DeCentavos(n);
}

TDateTime TLinhaRetorno::Ddmmaa(int de, int ate) const {
  const std::string t = Texto(de, ate);
  if (Caracteres(t) < 6) return TDateTime();
  return ParseDateDef(Texto(de, de + 1) + "/" + Texto(de + 2, de + 3) + "/" + Texto(de + 4, de + 5), "DD/MM/YY",
                      TDateTime());
}

TDateTime TLinhaRetorno::Ddmmaaaa(int de, int ate) const {
  const std::string t = Texto(de, ate);
  if (Caracteres(t) < 8 || t == "00000000") return TDateTime();
  return ParseDateDef(Texto(de, de + 1) + "/" + Texto(de + 2, de + 3) + "/" + Texto(de + 4, de + 7), "DD/MM/YYYY",
                      TDateTime());
}

char TLinhaRetorno::Em(int posicao) const {
  const std::string t = Texto(posicao, posicao);
  return t.size() == 1 ? t[0] : '\0';
}

TLido LerCampo(const TLinhaRetorno& linha, int de, int ate, TLeitura leitura) {
  TLido v;
  v.texto = linha.Texto(de, ate);
  switch (leitura) {
    case lerTexto: break;
    case lerAparado: v.texto = Trim(v.texto); break;
    case lerInteiro: v.inteiro = linha.Inteiro(de, ate); break;
    case lerCentavos: v.valor = linha.Centavos(de, ate); break;
    case lerDdmmaa: v.data = linha.Ddmmaa(de, ate); break;
    case lerDdmmaaaa: v.data = linha.Ddmmaaaa(de, ate); break;
  }
  return v;
}
