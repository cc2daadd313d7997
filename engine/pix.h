#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "titulo.h"

// The PIX code of a boleto híbrido: the EMV text ("copia e cola") of the
// Banco Central's payment payload, a list of fields each written as a
// two-digit id, a two-digit length and the value, ending with the CRC of
// everything before it (field 63).

// CRC16-CCITT (polynomial 0x1021, initial 0xFFFF, no reflection) the
// payload's field 63 carries, in four upper-case hex digits.
uint16_t Crc16Pix(std::string_view texto);

// Empty when `emv` is a PIX payload a payer's bank can read: fields well
// formed to the end, the format indicator "01" first, an account field
// (26 to 51) with the PIX identifier "br.gov.bcb.pix" and a key or a
// location, the currency 986, the country BR, the recipient's name and
// city, and the CRC last and right. Otherwise what is wrong, in words an
// operator can pass on to the bank.
std::string ProblemaEmv(std::string_view emv);

// Raises EBoleto naming the título when it carries an EMV that fails
// ProblemaEmv: a wrong code printed on a slip sends a payer's money
// nowhere, so it is refused rather than drawn. `indice` names the título
// by its place when it has neither document number nor nosso número.
void ChecarEmv(const TTitulo& titulo, size_t indice);

// The dynamic PIX code of a charge the bank registered at `url` (its
// location, without "https://"), for the recipient's name, city and CEP:
// what a bank that returns only the location and txId means the payer to
// read. Name and city are folded to the capitals the payload carries and
// cut to its 25 and 15 characters; a CEP goes in only with its 8 digits.
std::string MontarEmvDinamico(std::string_view url, std::string_view nome, std::string_view cidade,
                              std::string_view cep);
