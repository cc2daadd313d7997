#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Fixed-width field helpers shared by every bank. Text is UTF-8; widths and
// positions count characters, not bytes, so an accented name takes one place
// in a record as it will once written in Windows-1252.

size_t Caracteres(std::string_view texto);  // number of characters
bool SoAscii(std::string_view texto);
// Characters [inicio, inicio + n) counted from 0; shorter at the end.
std::string SubTexto(std::string_view texto, size_t inicio, size_t n);
// Positions as bank manuals print them: first and last, 1-based, inclusive.
std::string Posicoes(std::string_view linha, size_t de, size_t ate);

std::string PadRightText(std::string_view texto, size_t largura, char preenchimento = ' ');
std::string PadLeftText(std::string_view texto, size_t largura, char preenchimento = ' ');
std::string ZeroFillText(std::string_view texto, size_t largura);
std::string ZeroFillNumber(int64_t n, size_t largura);
std::string DigitsOnly(std::string_view texto);
std::string StripAccents(std::string_view texto);
std::string Blanks(size_t n);
std::string StripLeadingZeros(std::string_view texto);
std::string RemoveTrailingText(std::string_view texto, std::string_view sufixo = "\r\n");
bool IsOneOf(std::string_view texto, std::initializer_list<std::string_view> lista);
std::string Trim(std::string_view texto);
std::string_view TrimView(std::string_view texto);
// ASCII letters only, as the CNAB 400 records are upper-cased.
std::string UpperCaseAscii(std::string_view texto);
void UpperCaseAsciiInPlace(std::string& texto);
bool SoDigitos(std::string_view texto);  // non-empty and every character 0-9

// What a remittance may carry besides the capitals A-Z, the digits and the
// blank: the punctuation of e-mail addresses (@ . _ -), of CEPs, CNPJs and
// CPFs as typed (. / -), of document numbers and dates written as text (/ -),
// of addresses and company names (, . & -), and of the amounts and rates of
// message lines and of Itaú's currency literal "R$" (, % $).
inline constexpr std::string_view kPontuacaoRemessa = ".,-/@&_%$";

// A remittance line as the banks' validators accept it: letters upper-cased
// and folded to their base letter ("ç" -> "C", "ã" -> "A", "ª"/"º" -> "A"/"O"),
// digits, blanks and kPontuacaoRemessa; anything else becomes a blank. Every
// character (as Caracteres counts it) gives exactly one byte, so no field
// moves.
std::string TextoRemessa(std::string_view linha);

// Windows-1252 is the code page of every file the banks exchange.
std::string ToAnsiCodePage(std::string_view utf8);   // unmapped characters become '?'
std::string FromAnsiCodePage(std::string_view cp1252);

// Reads a whole (optionally signed) decimal integer; false when it is not one
// or does not fit 64 bits. Surrounding blanks are not accepted.
bool LerInteiro(std::string_view texto, int64_t& valor);
// The integer a text holds once trimmed, or `padrao` when it holds none.
int64_t NumeroOu(std::string_view texto, int64_t padrao);
// The last n characters of a text (all of a shorter one).
std::string Ultimos(std::string_view texto, size_t n);
