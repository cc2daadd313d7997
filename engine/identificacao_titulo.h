#pragma once
#include <cstddef>
#include <string>

#include "titulo.h"

// The título as the operator knows it in a message: its document number,
// else its nosso número, else its place in the list.
std::string IdentificacaoTitulo(const TTitulo& t, size_t indice);
