#pragma once
#include <iosfwd>
#include <string>
#include <vector>

class TSaidasPendentes;

// A subcommand reads its arguments and stdin, leaves the files it writes in
// `arquivos` (they take their names only after the answer went out) and
// writes its JSON result to `saida`; it raises EBoleto for anything it
// refuses.
using TFuncaoComando = void(const std::vector<std::string>& args, std::istream& entrada, std::ostream& saida,
                            TSaidasPendentes& arquivos);
using TComando = TFuncaoComando*;

TFuncaoComando ComandoTitulos, ComandoRemessa, ComandoRetorno, ComandoSimularRetorno, ComandoPdf, ComandoHtml,
    ComandoJpg;
