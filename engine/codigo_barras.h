#pragma once
#include <string>

// Every barcode leaves the engine as exactly 44 digits or not at all: a short
// or non-numeric code would print a slip that no bank can take.
void ValidarCodigoBarras(const std::string& codigo);
