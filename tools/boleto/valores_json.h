#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "datas.h"
#include "dinheiro.h"
#include "enumeracoes.h"
#include "erro.h"

// Conversions between the batch document's JSON values and engine values.
// Each failure names the key it came from.
using Json = nlohmann::ordered_json;

// A fault of the document itself (shape, key, type); already says where.
class EDocumento : public EBoleto {
 public:
  using EBoleto::EBoleto;
};

std::string LerTexto(const Json& v, const std::string& chave);
int32_t LerInteiro32(const Json& v, const std::string& chave);
bool LerBooleano(const Json& v, const std::string& chave);
TDateTime LerData(const Json& v, const std::string& chave);
Dinheiro LerDinheiro(const Json& v, const std::string& chave);
std::vector<std::string> LerListaTextos(const Json& v, const std::string& chave);

template <typename E>
E LerEnum(const Json& v, const std::string& chave) {
  std::string nome = LerTexto(v, chave);
  auto e = EnumDeNome<E>(nome);
  if (!e)
    throw EDocumento(chave + ": \"" + nome + "\" não é membro de " + std::string(NomesEnum<E>::kNome));
  return *e;
}

// Dates leave as "YYYY-MM-DD" (null for no date), money as "1234.56".
Json DataJson(TDateTime d);
Json DinheiroJson(Dinheiro d);
