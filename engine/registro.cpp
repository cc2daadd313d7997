/*
 * Writes the fields of fixed-width records. FormatarCampo chooses, by TFormato, how a TValorCampo
 * becomes text at the field's width. Texto turns text or integers into a view, Colocar pads and
 * cuts text, and ColocarNumero zero-fills integers. TRegistroPorNome stores values in slots
 * parallel to its layout, set by field name, and Montar writes them in layout order, giving
 * defaults to fields left unset.
 */
#include "registro.h"

#include "campo_numerico.h"
#include "campos.h"
#include "erro.h"

namespace {

// An integer is written into `guarda`, which the caller owns, so the view stays valid after
// return. Dinheiro, dates and monostate give empty text.
std::string_view Texto(const TValorCampo& v, std::string& guarda) {
  if (auto s = std::get_if<std::string_view>(&v)) return *s;
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto n = std::get_if<int64_t>(&v)) return guarda = std::to_string(*n);
  return {};
}

// Appends `t` (n characters) where fill goes left or right, cutting to the
// leftmost `largura` characters; line breaks and tabs become blanks.
void Colocar(std::string& saida, std::string_view t, size_t largura, char fill, bool aEsquerda) {
  // One pass tells plain ASCII without control characters, the usual case.
  unsigned alto = 0, controle = 0;
  // One pass sets both flags, and the common case of plain ASCII text then skips the copy below.
  for (char ch : t) {
    const auto c = static_cast<unsigned char>(ch);
    alto |= c & 0x80u;
    controle |= c < 0x20u;
  }
  // Text with bytes above 0x7F is copied, its breaks and tabs are blanked, and the padding helpers
  // handle it instead of the byte arithmetic below.
  if (alto) {
    std::string limpo(t);
    for (char& c : limpo)
      if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    saida += aEsquerda ? PadLeftText(limpo, largura, fill) : PadRightText(limpo, largura, fill);
    return;
  }
  // "ABCDE" in width 3 keeps "ABC"; in width 7 with right fill it becomes "ABCDE  ".
  const size_t n = t.size() < largura ? t.size() : largura;
  if (aEsquerda && n < largura) saida.append(largura - n, fill);
  const size_t ini = saida.size();
  saida.append(t.substr(0, n));
  // Only the bytes just appended are scanned, and only when a control character was seen.
  if (controle)
    for (size_t i = ini; i < saida.size(); ++i)
      if (saida[i] == '\r' || saida[i] == '\n' || saida[i] == '\t') saida[i] = ' ';
  if (!aEsquerda && n < largura) saida.append(largura - n, fill);
}

}  // namespace

// A number zero-filled into its field, written in place; one that does not
// fit is refused naming the field.
static void ColocarNumero(std::string& saida, int64_t n, size_t largura, std::string_view nome) {
  char buf[20];
  size_t k = sizeof buf;
  // A negative number is counted as 0 here and is refused below.
  uint64_t v = n < 0 ? 0 : static_cast<uint64_t>(n);
  // The do-while writes a single "0" for zero.
  do {
    buf[--k] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  const size_t digitos = sizeof buf - k;
  // 12345 in width 4 has 5 digits and is refused. ZeroFillNumberCampo raises the error, so nothing
  // is appended.
  if (n < 0 || digitos > largura) {
    ZeroFillNumberCampo(n, largura, nome);  // raises with the field's name
    return;
  }
  // 42 in width 5 becomes "00042".
  saida.append(largura - digitos, '0');
  saida.append(buf + k, digitos);
}

void FormatarCampo(std::string& saida, TFormato formato, const TValorCampo& valor, size_t largura,
                   std::string_view nome) {
  std::string guarda;
  switch (formato) {
    case fmtFixo: {
      const std::string_view t = Texto(valor, guarda);
      if (Caracteres(t) != largura)
        throw EBoleto("Campo " + std::string(nome) + " com tamanho diferente de " + std::to_string(largura));
      Colocar(saida, t, largura, ' ', false);
      return;
    }
    case fmtTexto: Colocar(saida, Texto(valor, guarda), largura, ' ', false); return;
    case fmtZeros: Colocar(saida, Texto(valor, guarda), largura, '0', true); return;
    case fmtBrancoEsq: Colocar(saida, Texto(valor, guarda), largura, ' ', true); return;
    case fmtNumero: {
      // A value of any other type is written as 0.
      const int64_t* n = std::get_if<int64_t>(&valor);
      ColocarNumero(saida, n ? *n : 0, largura, nome);
      return;
    }
    case fmtCentavos: {
      const Dinheiro* d = std::get_if<Dinheiro>(&valor);
      ColocarNumero(saida, d ? d->Centavos() : 0, largura, nome);
      return;
    }
    case fmtDdmmaa:
    case fmtDdmmaaaa: {
      const TDateTime* d = std::get_if<TDateTime>(&valor);
      // A missing date decodes a default TDateTime rather than failing.
      const TDataCivil c = DecodeDate(d ? *d : TDateTime());
      char buf[8];
      // Writes the last two decimal digits of v: year 2024 gives "20" and "24" for ddmmaaaa, and
      // "24" for ddmmaa.
      auto dois = [](char* p, int v) { p[0] = static_cast<char>('0' + v / 10 % 10); p[1] = static_cast<char>('0' + v % 10); };
      dois(buf, c.dia);
      dois(buf + 2, c.mes);
      size_t n = 6;
      if (formato == fmtDdmmaa) {
        dois(buf + 4, c.ano % 100);
      } else {
        dois(buf + 4, c.ano / 100);
        dois(buf + 6, c.ano % 100);
        n = 8;
      }
      // Passing through Colocar cuts a date when the field is narrower than 6 or 8, and blank-pads
      // it on the right when wider.
      Colocar(saida, std::string_view(buf, n), largura, ' ', false);
      return;
    }
    case fmtBrancos: saida.append(largura, ' '); return;
    case fmtZerosFixos: saida.append(largura, '0'); return;
  }
  // Reached only by a formato outside the cases above, which is written as blanks.
  saida.append(largura, ' ');
}

TRegistroPorNome& TRegistroPorNome::Com(std::string_view nome, TValorCampo valor) {
  // Every slot with that name is set, so a repeated field gets the same value in each place.
  bool achou = false;
  for (size_t i = 0; i < fLayout.size(); ++i)
    if (nome == fLayout[i].nome) {
      fValores[i] = valor;
      achou = true;
    }
  if (!achou) throw EBoleto("O registro não tem o campo " + std::string(nome));
  return *this;
}

std::string TRegistroPorNome::Montar() const {
  std::string r;
  r.reserve(400);
  for (size_t i = 0; i < fLayout.size(); ++i) {
    const TPosicaoCampo& c = fLayout[i];
    // Copied so the defaults below never change the stored values.
    TValorCampo v = fValores[i];
    // A field nobody gave is written empty: blanks, or zeros for the kinds
    // that are numbers.
    if (std::holds_alternative<std::monostate>(v)) {
      switch (c.formato) {
        case fmtNumero: v = int64_t{0}; break;
        case fmtCentavos: v = Dinheiro(); break;
        case fmtZeros:
        // An empty text with left zero fill becomes a field of zeros.
        case fmtZerosFixos: v = std::string_view(); break;
        default: break;
      }
    }
    // An unset fixed field would fail the width check in FormatarCampo, so it is written as blanks
    // instead.
    const TFormato f = c.formato == fmtFixo && std::holds_alternative<std::monostate>(v) ? fmtBrancos : c.formato;
    // Positions are inclusive: 27 to 46 is 20 characters.
    FormatarCampo(r, f, v, static_cast<size_t>(c.ate - c.de + 1), c.nome);
  }
  return r;
}
