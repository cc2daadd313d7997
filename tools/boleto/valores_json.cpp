/*
 * Each reader checks the JSON type before anything else. On a mismatch it throws EDocumento with a
 * message that begins with the value's path in the document.
 */
#include "valores_json.h"

#include <charconv>

std::string LerTexto(TValorJson v, const TCaminho& chave) {
  if (v.Tipo() != jTexto) throw EDocumento(chave.Texto() + ": esperado texto");
  return std::string(v.Texto());
}

int32_t LerInteiro32(TValorJson v, const TCaminho& chave) {
  if (v.Tipo() != jInteiro && v.Tipo() != jSemSinal) throw EDocumento(chave.Texto() + ": esperado número inteiro");
  // The reader classed it: it fits 64 bits, signed or not.
  const std::string_view t = v.Texto();
  int64_t n = 0;
  // The text is parsed into 64 bits and then range-checked. Example: 3000000000 parses, but it
  // exceeds INT32_MAX and is refused. An unsigned value above INT64_MAX makes from_chars fail, and
  // that gets the same message.
  const auto r = std::from_chars(t.data(), t.data() + t.size(), n);
  if (r.ec != std::errc() || n < INT32_MIN || n > INT32_MAX)
    throw EDocumento(chave.Texto() + ": número fora do intervalo de 32 bits");
  return static_cast<int32_t>(n);
}

bool LerBooleano(TValorJson v, const TCaminho& chave) {
  if (v.Tipo() != jBooleano) throw EDocumento(chave.Texto() + ": esperado true ou false");
  return v.Booleano();
}

TDateTime LerData(TValorJson v, const TCaminho& chave) {
  // null is accepted and becomes a default TDateTime, instead of being refused.
  if (v.Tipo() == jNulo) return TDateTime();
  TDateTime d;
  if (v.Tipo() != jTexto || !LerDataISO(v.Texto(), d))
    throw EDocumento(chave.Texto() + ": data inválida (use \"AAAA-MM-DD\")");
  return d;
}

Dinheiro LerDinheiro(TValorJson v, const TCaminho& chave) {
  // Money travels as decimal text so that no binary rounding touches it.
  if (v.Tipo() != jTexto) throw EDocumento(chave.Texto() + ": esperado valor decimal em texto, como \"1234.56\"");
  auto d = Dinheiro::LerDecimal(v.Texto());
  if (!d) throw EDocumento(chave.Texto() + ": valor decimal inválido (até 4 casas, ponto decimal)");
  return *d;
}

std::vector<std::string> LerListaTextos(TValorJson v, const TCaminho& chave) {
  if (!v.Lista()) throw EDocumento(chave.Texto() + ": esperada lista de textos");
  std::vector<std::string> r;
  v.ParaCada([&](TValorJson e) {
    // The index is r.size(), the count of elements already accepted, which equals the failing
    // element's position. Example: the third element failing gives "chave[2]".
    if (e.Tipo() != jTexto) throw EDocumento(chave.Texto() + "[" + std::to_string(r.size()) + "]: esperado texto");
    r.emplace_back(e.Texto());
  });
  return r;
}
