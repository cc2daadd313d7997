#include "valores_json.h"

std::string LerTexto(const Json& v, const std::string& chave) {
  if (!v.is_string()) throw EDocumento(chave + ": esperado texto");
  return v.get<std::string>();
}

int32_t LerInteiro32(const Json& v, const std::string& chave) {
  if (!v.is_number_integer()) throw EDocumento(chave + ": esperado número inteiro");
  int64_t n = v.get<int64_t>();
  if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX))
    throw EDocumento(chave + ": número fora do intervalo de 32 bits");
  if (n < INT32_MIN || n > INT32_MAX) throw EDocumento(chave + ": número fora do intervalo de 32 bits");
  return static_cast<int32_t>(n);
}

bool LerBooleano(const Json& v, const std::string& chave) {
  if (!v.is_boolean()) throw EDocumento(chave + ": esperado true ou false");
  return v.get<bool>();
}

TDateTime LerData(const Json& v, const std::string& chave) {
  if (v.is_null()) return TDateTime();
  TDateTime d;
  if (!v.is_string() || !LerDataISO(v.get<std::string>(), d))
    throw EDocumento(chave + ": data inválida (use \"AAAA-MM-DD\")");
  return d;
}

Dinheiro LerDinheiro(const Json& v, const std::string& chave) {
  // Money travels as decimal text so that no binary rounding touches it.
  if (!v.is_string()) throw EDocumento(chave + ": esperado valor decimal em texto, como \"1234.56\"");
  auto d = Dinheiro::LerDecimal(v.get<std::string>());
  if (!d) throw EDocumento(chave + ": valor decimal inválido (até 4 casas, ponto decimal)");
  return *d;
}

std::vector<std::string> LerListaTextos(const Json& v, const std::string& chave) {
  if (!v.is_array()) throw EDocumento(chave + ": esperada lista de textos");
  std::vector<std::string> r;
  for (size_t i = 0; i < v.size(); ++i) r.push_back(LerTexto(v[i], chave + "[" + std::to_string(i) + "]"));
  return r;
}

Json DataJson(TDateTime d) { return d.Vazia() ? Json(nullptr) : Json(DataISO(d)); }

Json DinheiroJson(Dinheiro d) { return d.Texto(); }
