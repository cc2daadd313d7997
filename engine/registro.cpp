#include "registro.h"

#include "campo_numerico.h"
#include "campos.h"
#include "erro.h"

namespace {

std::string_view Texto(const TValorCampo& v, std::string& guarda) {
  if (auto s = std::get_if<std::string_view>(&v)) return *s;
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto n = std::get_if<int64_t>(&v)) return guarda = std::to_string(*n);
  return {};
}

std::string SemQuebras(std::string_view t) {
  std::string r(t);
  for (char& c : r)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  return r;
}

}  // namespace

std::string FormatarCampo(TFormato formato, const TValorCampo& valor, size_t largura, std::string_view nome) {
  std::string guarda;
  switch (formato) {
    case fmtFixo: {
      std::string t = SemQuebras(Texto(valor, guarda));
      if (Caracteres(t) != largura)
        throw EBoleto("Campo " + std::string(nome) + " com tamanho diferente de " + std::to_string(largura));
      return t;
    }
    case fmtTexto: return PadRightText(SemQuebras(Texto(valor, guarda)), largura);
    case fmtZeros: return PadLeftText(SemQuebras(Texto(valor, guarda)), largura, '0');
    case fmtBrancoEsq: return PadLeftText(SemQuebras(Texto(valor, guarda)), largura, ' ');
    case fmtNumero: {
      const int64_t* n = std::get_if<int64_t>(&valor);
      return ZeroFillNumberCampo(n ? *n : 0, largura, nome);
    }
    case fmtCentavos: {
      const Dinheiro* d = std::get_if<Dinheiro>(&valor);
      return ZeroFillNumberCampo(d ? d->Centavos() : 0, largura, nome);
    }
    case fmtDdmmaa:
    case fmtDdmmaaaa: {
      const TDateTime* d = std::get_if<TDateTime>(&valor);
      return PadRightText(FormatDateTime(formato == fmtDdmmaa ? "ddmmyy" : "ddmmyyyy", d ? *d : TDateTime()), largura);
    }
    case fmtBrancos: return Blanks(largura);
    case fmtZerosFixos: return std::string(largura, '0');
  }
  return Blanks(largura);
}
