#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "bancoclass.h"

// What a return file says, as its reader found it: the layout, the bank
// (the configured one, or the file's own when the beneficiary is taken from
// the file), the file's number and dates, the beneficiary as the file states
// it (the configured one where the file says nothing of it), and one título
// per detail, each with its occurrence's code and description fixed by the
// tables of the file's bank and layout.
struct TRetornoLido {
  TLayoutRemessa layout = c400;
  const TBancoClass* banco = nullptr;
  int32_t numeroArquivo = 0;
  TDateTime dataArquivo;
  TDateTime dataCreditoLanc;
  TCedente cedente;
  std::vector<TTitulo> titulos;

  // For the readers: the título a detail begins, whose fields the reader
  // goes on to set. The one before is complete by then; for a caller that
  // takes títulos one by one it is handed over first and its place reused.
  TTitulo& Novo(TTitulo t);
  // Hands over the título still pending once the file has ended.
  void Concluir();
  // Where complete títulos go instead of the list: set by the engine for
  // the time of one reading only.
  const std::function<void(TTitulo&&)>* entrega = nullptr;
};

// Reads a return file's bytes: lines end at CR LF, CR or LF; without a
// byte-order mark the bytes are Windows-1252, with the UTF-8 mark UTF-8. The
// layout is recognised by the first line, the bank checked against the
// configured one, the framing checked (a trailer at the end, no cut line),
// and the bank's reader fills the result. Lines are read where they lie in
// the bytes; only a line of Windows-1252 beyond ASCII is converted, alone.
// Nothing configured changes; a damaged file raises EBoleto/EErroRetorno and
// yields nothing.
TRetornoLido LerRetorno(const TBancoClass& banco, const TCedente& cedente, std::string bytes,
                        const TOpcoesLeitura& opcoes);
// The same from a file, read in place (mapped, or read whole where it cannot
// be mapped); `opcoes.nomeArquivo` names it in the messages.
TRetornoLido LerRetornoArquivo(const TBancoClass& banco, const TCedente& cedente, const std::string& caminho,
                               TOpcoesLeitura opcoes);
// The whole content of a stream.
std::string LerTudo(std::istream& entrada, size_t reserva = 0);
