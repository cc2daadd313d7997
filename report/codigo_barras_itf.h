#pragma once
#include <QString>
#include <vector>

// Interleaved 2 of 5: the widths of the elements, bars and spaces
// alternating from a bar, in narrow modules (a wide element is `razao`
// modules). Start and stop patterns included. Raises std::runtime_error
// for an odd count or a non-digit.
std::vector<double> ElementosITF(const QString& digitos, double razao);
