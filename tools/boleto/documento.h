#pragma once
#include <initializer_list>
#include <string_view>

#include "boleto.h"
#include "valores_json.h"

// Loads the batch document into the engine: the bank, the beneficiary and
// each título, each given its bank's widths and checks once read (the order
// of the keys does not matter). Top-level keys other than TipoCobranca,
// Cedente and Titulos must be named in `extras`; the subcommand reads them
// itself.
void CarregarDocumento(const Json& doc, TBoleto& boleto, std::initializer_list<std::string_view> extras = {});

// Prefix for messages about título i: "Titulos[i]".
std::string RotuloTitulo(int i);
