#pragma once
#include <iosfwd>
#include <string>
#include <vector>

// A subcommand reads its arguments and stdin and writes its JSON result to
// `saida`; it raises EBoleto for anything it refuses, before writing.
using TComando = void (*)(const std::vector<std::string>& args, std::istream& entrada, std::ostream& saida);

void ComandoTitulos(const std::vector<std::string>& args, std::istream& entrada, std::ostream& saida);
void ComandoRemessa(const std::vector<std::string>& args, std::istream& entrada, std::ostream& saida);
void ComandoRetorno(const std::vector<std::string>& args, std::istream& entrada, std::ostream& saida);
void ComandoSimularRetorno(const std::vector<std::string>& args, std::istream& entrada, std::ostream& saida);
void ComandoPdf(const std::vector<std::string>& args, std::istream& entrada, std::ostream& saida);
void ComandoHtml(const std::vector<std::string>& args, std::istream& entrada, std::ostream& saida);
void ComandoJpg(const std::vector<std::string>& args, std::istream& entrada, std::ostream& saida);
