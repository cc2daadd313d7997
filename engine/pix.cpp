/*
 * Validates and builds PIX EMV payloads. TLeitorTlv walks id-length-value fields as views over the
 * text, without copying, and stops at the first fault. ProblemaEmv uses it on the top level, and
 * ProblemaConta uses it on the nested fields of each account template; each returns the first
 * problem as text. ChecarEmv turns that text into an EBoleto naming the título. MontarEmvDinamico
 * composes fields with Campo and closes with "6304" plus the CRC of everything up to it, the same
 * span that ProblemaEmv recomputes.
 */
#include "pix.h"

#include <cstdio>
#include <optional>

#include "campos.h"
#include "erro.h"
#include "identificacao_titulo.h"

namespace {

// Both views point into the text being read and live only as long as it does.
struct TCampoEmv {
  std::string_view id;
  std::string_view valor;
};

// Reads the fields of `texto` one after another; the first fault ends it.
class TLeitorTlv {
 public:
  explicit TLeitorTlv(std::string_view texto) : fTexto(texto) {}
  bool Fim() const { return fPos == fTexto.size(); }
  size_t Posicao() const { return fPos; }
  // The next field, or nothing (with the reason in `problema`).
  std::optional<TCampoEmv> Proximo(std::string& problema) {
    const std::string_view resto = fTexto.substr(fPos);
    // Each field opens with four digits, two for the id and two for the length: "5303986" gives id
    // "53", length 3 and value "986".
    if (resto.size() < 4 || !SoDigitos(resto.substr(0, 4))) {
      problema = "estrutura truncada ou inválida na posição " + std::to_string(fPos + 1);
      return std::nullopt;
    }
    // The length can only be 0 to 99, since both characters were checked as digits above.
    const size_t tamanho = size_t(resto[2] - '0') * 10 + size_t(resto[3] - '0');
    // Positions in messages are 1-based: fPos 0 is reported as position 1.
    if (tamanho == 0) {
      problema = "campo " + std::string(resto.substr(0, 2)) + " vazio na posição " + std::to_string(fPos + 1);
      return std::nullopt;
    }
    if (resto.size() < 4 + tamanho) {
      problema = "campo " + std::string(resto.substr(0, 2)) + " truncado na posição " + std::to_string(fPos + 1);
      return std::nullopt;
    }
    // fPos moves only on success, so after a failure Posicao still points at the faulty field.
    fPos += 4 + tamanho;
    return TCampoEmv{resto.substr(0, 2), resto.substr(4, tamanho)};
  }

 private:
  std::string_view fTexto;
  size_t fPos = 0;
};

// Lets a lower-case identifier or CRC hex digits match.
bool IgualSemCaixa(std::string_view a, std::string_view b) { return UpperCaseAscii(a) == UpperCaseAscii(b); }

// An account field (26 to 51) is PIX's when it names the arrangement
// first; PIX's must then give a key (01) or, in a dynamic code, the
// location (25). Other arrangements' fields are left as they are.
std::string ProblemaConta(const TCampoEmv& conta, bool& pix) {
  // Nested fields are read with the same reader, and `pix` is reset so a failure leaves it false.
  TLeitorTlv leitor(conta.valor);
  std::string problema;
  bool destino = false;
  pix = false;
  while (!leitor.Fim()) {
    const auto campo = leitor.Proximo(problema);
    if (!campo) return "conta (campo " + std::string(conta.id) + "): " + problema;
    // A template whose 00 field is another identifier sets no flag and passes unchecked.
    if (campo->id == "00" && IgualSemCaixa(campo->valor, "br.gov.bcb.pix")) pix = true;
    if (campo->id == "01" || campo->id == "25") destino = true;
  }
  if (pix && !destino) return "conta PIX sem chave nem localização";
  return {};
}

// Five bytes hold the four digits plus the terminator; 0xA3 gives "00A3".
std::string Hex4(uint16_t n) {
  char texto[5];
  std::snprintf(texto, sizeof texto, "%04X", unsigned(n));
  return texto;
}

// Campo("53", "986") gives "5303986".
std::string Campo(std::string_view id, std::string_view valor) {
  return std::string(id) + ZeroFillNumber(int64_t(valor.size()), 2) + std::string(valor);
}

// The capitals of a name or city as the payload carries them, cut to fit.
std::string TextoEmv(std::string_view texto, size_t maximo) {
  // Trimming again after the cut drops a blank that the cut left at the end.
  std::string t = Trim(TextoRemessa(texto));
  if (t.size() > maximo) t = Trim(t.substr(0, maximo));
  return t;
}

}  // namespace

// Each byte is XORed into the high byte, then shifted eight times, XORing 0x1021 whenever the top
// bit falls out; there is no final XOR.
uint16_t Crc16Pix(std::string_view texto) {
  uint16_t crc = 0xFFFF;
  for (unsigned char c : texto) {
    crc ^= uint16_t(c) << 8;
    for (int i = 0; i < 8; ++i) crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
  }
  return crc;
}

std::string ProblemaEmv(std::string_view emv) {
  if (emv.empty()) return "código vazio";
  for (unsigned char c : emv)
    if (c < 0x20 || c == 0x7F) return "caractere de controle no código";
  TLeitorTlv leitor(emv);
  std::string problema;
  bool primeiro = true, conta = false, nome = false, cidade = false;
  std::string_view moeda, pais;
  std::optional<TCampoEmv> crc;
  size_t inicioCrc = 0;
  while (!leitor.Fim()) {
    // Any field read after 63 fails this test on the next pass.
    if (crc) return "o CRC (campo 63) não é o último campo";
    // Taken before Proximo moves on, so inicioCrc points at the "63" of the CRC field.
    const size_t inicio = leitor.Posicao();
    const auto campo = leitor.Proximo(problema);
    if (!campo) return problema;
    if (primeiro && (campo->id != "00" || campo->valor != "01"))
      return "não começa pelo indicador de formato 01 (campo 00)";
    primeiro = false;
    // Ids are always two digits, so comparing the strings orders them as numbers: "26" to "51".
    if (campo->id >= "26" && campo->id <= "51") {
      bool pix = false;
      const std::string p = ProblemaConta(*campo, pix);
      if (!p.empty()) return p;
      // Accounts of other arrangements pass, but at least one must be PIX's.
      conta = conta || pix;
    } else if (campo->id == "53") {
      moeda = campo->valor;
    } else if (campo->id == "58") {
      pais = campo->valor;
    } else if (campo->id == "59") {
      nome = true;
    } else if (campo->id == "60") {
      cidade = true;
    } else if (campo->id == "63") {
      crc = campo;
      inicioCrc = inicio;
    }
  }
  // The checks run in this order, so only the first missing item is reported.
  if (!conta) return "sem conta PIX (campo 26 com br.gov.bcb.pix)";
  if (moeda != "986") return "moeda " + (moeda.empty() ? std::string("ausente") : std::string(moeda)) + ", não 986 (real)";
  if (pais != "BR") return "país " + (pais.empty() ? std::string("ausente") : std::string(pais)) + ", não BR";
  if (!nome) return "sem o nome do recebedor (campo 59)";
  if (!cidade) return "sem a cidade do recebedor (campo 60)";
  if (!crc) return "sem o CRC (campo 63) no fim";
  if (crc->valor.size() != 4) return "CRC (campo 63) sem 4 dígitos";
  // The CRC covers everything up to and including "6304": a field 63 starting at offset 100 hashes
  // bytes 0 to 103.
  const std::string calculado = Hex4(Crc16Pix(emv.substr(0, inicioCrc + 4)));
  if (!IgualSemCaixa(crc->valor, calculado))
    return "CRC " + std::string(crc->valor) + " não confere (calculado " + calculado + ")";
  return {};
}

void ChecarEmv(const TTitulo& titulo, size_t indice) {
  const std::string_view emv = titulo.QrCode->emv;
  // A título with no EMV, or only blanks, is not checked.
  if (TrimView(emv).empty()) return;
  const std::string problema = ProblemaEmv(emv);
  if (!problema.empty())
    throw EBoleto("Código PIX inválido no título " + IdentificacaoTitulo(titulo, indice) + ": " + problema);
}

std::string MontarEmvDinamico(std::string_view url, std::string_view nome, std::string_view cidade,
                              std::string_view cep) {
  std::string emv = Campo("00", "01") + Campo("01", "12") +
                    Campo("26", Campo("00", "br.gov.bcb.pix") + Campo("25", Trim(url))) + Campo("52", "0000") +
                    Campo("53", "986") + Campo("58", "BR") + Campo("59", TextoEmv(nome, 25)) +
                    Campo("60", TextoEmv(cidade, 15));
  // "01310-100" becomes "01310100" and goes in; anything other than 8 digits leaves field 61 out.
  const std::string digitos = DigitsOnly(cep);
  if (digitos.size() == 8) emv += Campo("61", digitos);
  // "6304" is appended before hashing, so the CRC covers its own header, as ProblemaEmv expects.
  emv += Campo("62", Campo("05", "***")) + "6304";
  return emv + Hex4(Crc16Pix(emv));
}
