#pragma once
#include <string>
#include <vector>

class TFonteBytes;
class TSaidaProvisoria;
class TSaidasPendentes;

// A subcommand reads its arguments and stdin, leaves the files it writes in
// `arquivos` (they take their names only after the answer went out) and
// writes its JSON result to `saida` as it goes; it raises EBoleto for
// anything it refuses.
using TFuncaoComando = void(const std::vector<std::string>& args, TFonteBytes& entrada, TSaidaProvisoria& saida,
                            TSaidasPendentes& arquivos);
using TComando = TFuncaoComando*;

TFuncaoComando ComandoTitulos, ComandoRemessa, ComandoRetorno, ComandoSimularRetorno, ComandoPdf, ComandoHtml,
    ComandoJpg;

// {"Arquivo": caminho}, the answer of the commands that write one file.
void ResponderArquivo(TSaidaProvisoria& saida, const std::string& caminho);
