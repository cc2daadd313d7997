#pragma once
#include "saida_json.h"
#include "titulo.h"

// One título of a return file as the `retorno` answer lists it: every field
// the readers fill, and the PIX the bank returned only when it returned one,
// so that the answers of returns without PIX stay as they always were.
void EscreverTituloRetornado(TEscritorJson& j, const TTitulo& t);
