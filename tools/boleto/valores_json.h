#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "datas.h"
#include "dinheiro.h"
#include "enumeracoes.h"
#include "erro.h"
#include "leitor_json.h"

// Conversions between the batch document's JSON values and engine values.
// Each failure names the key it came from.
using Json = nlohmann::ordered_json;

// A fault of the document itself (shape, key, type); already says where.
class EDocumento : public EBoleto {
 public:
  using EBoleto::EBoleto;
};

// Where a value sits in the document ("Titulos[3]", "Sacado",
// "NomeSacado"), spelled out only for a message.
struct TCaminho {
  const TCaminho* pai;
  std::string_view nome;
  std::string Texto() const { return pai == nullptr ? std::string(nome) : pai->Texto() + "." + std::string(nome); }
};

std::string LerTexto(TValorJson v, const TCaminho& chave);
int32_t LerInteiro32(TValorJson v, const TCaminho& chave);
bool LerBooleano(TValorJson v, const TCaminho& chave);
TDateTime LerData(TValorJson v, const TCaminho& chave);
Dinheiro LerDinheiro(TValorJson v, const TCaminho& chave);
std::vector<std::string> LerListaTextos(TValorJson v, const TCaminho& chave);

template <typename E>
E LerEnum(TValorJson v, const TCaminho& chave) {
  if (v.Tipo() != jTexto) throw EDocumento(chave.Texto() + ": esperado texto");
  const std::string_view nome = v.Texto();
  auto e = EnumDeNome<E>(nome);
  if (!e)
    throw EDocumento(chave.Texto() + ": \"" + std::string(nome) + "\" não é membro de " +
                     std::string(NomesEnum<E>::kNome));
  return *e;
}
