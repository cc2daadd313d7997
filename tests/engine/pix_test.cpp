// The PIX code of a boleto híbrido: which texts may be printed as a QR code,
// and the dynamic code built from a location a bank returns.
#include <gtest/gtest.h>

#include "erro.h"
#include "pix.h"

namespace {

// The Banco Central's own example of a static code (key, no amount).
constexpr std::string_view kEstatico =
    "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913Fulano de "
    "Tal6008BRASILIA62070503***63041D3D";

// The same text with the last field's CRC recomputed after a change.
std::string ComCrc(std::string semCrc) {
  // "6304" is the CRC field's tag and length, and it is part of the text the CRC covers, so it
  // must be appended before computing.
  semCrc += "6304";
  char hex[5];
  // The CRC is written as four uppercase hexadecimal digits. A lowercase CRC is also accepted, as
  // the estatico_crc_minusculo case shows.
  std::snprintf(hex, sizeof hex, "%04X", unsigned(Crc16Pix(semCrc)));
  return semCrc + hex;
}

TEST(Pix, Crc16DoPayload) {
  EXPECT_EQ(Crc16Pix("123456789"), 0x29B1);  // the CCITT (0xFFFF) check value
  // The CRC is computed over everything up to and including "6304", that is, the whole code except
  // its last four characters.
  EXPECT_EQ(Crc16Pix(kEstatico.substr(0, kEstatico.size() - 4)), 0x1D3D);
}

// One parameter row: a code to validate and the exact message ProblemaEmv must return for it.
struct TCasoEmv {
  const char* nome;
  std::string emv;
  std::string problema;  // empty: accepted
};

class EmvConferido : public testing::TestWithParam<TCasoEmv> {};

// ProblemaEmv returns a description of the first problem found, so each row pins both the
// rejection and its wording.
TEST_P(EmvConferido, AceitaOuDizOQueHaDeErrado) { EXPECT_EQ(ProblemaEmv(GetParam().emv), GetParam().problema); }

// kEstatico without its trailing CRC field, used to build broken variants; ComCrc restores a valid
// CRC so only the intended fault is reported.
const std::string kCorpo =
    "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913Fulano de "
    "Tal6008BRASILIA62070503***";

// Each row's nome becomes the test name, so it must contain only letters, digits and underscores.
// Reported positions are 1-based: the field after the 6-character "000201" starts at position 7,
// which is where the truncated, non-numeric and empty-field cases fail.
INSTANTIATE_TEST_SUITE_P(
    Casos, EmvConferido,
    testing::Values(
        TCasoEmv{"estatico", std::string(kEstatico), ""},
        TCasoEmv{"estatico_crc_minusculo", std::string(kEstatico.substr(0, kEstatico.size() - 4)) + "1d3d", ""},
        TCasoEmv{"dinamico",
                 ComCrc("00020101021226860014br.gov.bcb.pix2564qrpix.bradesco.com.br/qr/v2/"
                        "9d36b84f-c70b-478f-b95c-12729b90ca255204000053039865802BR5914EMPRESA MODELO6009SAO "
                        "PAULO61080131000062070503***"),
                 ""},
        TCasoEmv{"dinamico_montado",
                 MontarEmvDinamico("pix.example.com/qr/v2/cobv/abc", "Comércio São José Ltda", "São Paulo",
                                   "01310-000"),
                 ""},
        TCasoEmv{"crc_errado", std::string(kEstatico.substr(0, kEstatico.size() - 4)) + "1D3E",
                 "CRC 1D3E não confere (calculado 1D3D)"},
        TCasoEmv{"sem_crc", kCorpo, "sem o CRC (campo 63) no fim"},
        TCasoEmv{"tlv_truncado", std::string(kEstatico.substr(0, 40)), "campo 26 truncado na posição 7"},
        TCasoEmv{"tamanho_nao_numerico", "0002010A", "estrutura truncada ou inválida na posição 7"},
        TCasoEmv{"campo_vazio", ComCrc("000201" "5900" + kCorpo.substr(6)), "campo 59 vazio na posição 7"},
        TCasoEmv{"moeda_errada", ComCrc(std::string(kCorpo).replace(kCorpo.find("5303986"), 7, "5303840")),
                 "moeda 840, não 986 (real)"},
        TCasoEmv{"pais_errado", ComCrc(std::string(kCorpo).replace(kCorpo.find("5802BR"), 6, "5802US")),
                 "país US, não BR"},
        TCasoEmv{"sem_cidade", ComCrc(std::string(kCorpo).replace(kCorpo.find("6008BRASILIA"), 12, "")),
                 "sem a cidade do recebedor (campo 60)"},
        TCasoEmv{"sem_nome", ComCrc(std::string(kCorpo).replace(kCorpo.find("5913Fulano de Tal"), 17, "")),
                 "sem o nome do recebedor (campo 59)"},
        TCasoEmv{"outro_arranjo",
                 ComCrc(std::string(kCorpo).replace(kCorpo.find("br.gov.bcb.pix"), 14, "br.gov.xxx.pix")),
                 "sem conta PIX (campo 26 com br.gov.bcb.pix)"},
        TCasoEmv{"conta_sem_chave", ComCrc("00020126180014br.gov.bcb.pix" + kCorpo.substr(88)),
                 "conta PIX sem chave nem localização"},
        TCasoEmv{"nao_comeca_pelo_formato", ComCrc(kCorpo.substr(6)),
                 "não começa pelo indicador de formato 01 (campo 00)"},
        TCasoEmv{"crc_no_meio", std::string(kEstatico) + "5802BR", "o CRC (campo 63) não é o último campo"},
        TCasoEmv{"quebra_de_linha", std::string(kEstatico) + "\n", "caractere de controle no código"},
        TCasoEmv{"vazio", "", "código vazio"}),
    [](const testing::TestParamInfo<TCasoEmv>& i) { return std::string(i.param.nome); });

TEST(Pix, DinamicoMontadoDaLocalizacao) {
  // Name and city folded to the payload's capitals and cut to 25 and 15
  // characters; the CEP only with its 8 digits; txId "***" as a dynamic
  // code carries it in the location.
  EXPECT_EQ(MontarEmvDinamico("qrpix.bradesco.com.br/qr/v2/9d36b84f-c70b-478f-b95c-12729b90ca25",
                              "Indústria e Comércio de Peças Ltda", "São José dos Campos", "12245-000"),
            ComCrc("000201010212268"
                   "60014br.gov.bcb.pix2564qrpix.bradesco.com.br/qr/v2/9d36b84f-c70b-478f-b95c-12729b90ca25"
                   "52040000530398658"
                   "02BR5925INDUSTRIA E COMERCIO DE P6015SAO JOSE DOS CA610812245000"
                   "62070503***"));
  // A CEP that does not yield 8 digits leaves field 61 out altogether. The 17-character location
  // gives "2517", and field 26 has length 39, that is 18 for the arrangement subfield plus 4 plus
  // 17.
  EXPECT_EQ(MontarEmvDinamico("pix.example.com/x", "Empresa", "Recife", "5000"),
            ComCrc("00020101021226390014br.gov.bcb.pix2517pix.example.com/x52040000530398658"
                   "02BR5907EMPRESA6006RECIFE62070503***"));
}

TEST(Pix, TituloComCodigoInvalidoERecusadoPeloNome) {
  TTitulo t;
  t.NumeroDocumento = "NF 123";
  ChecarEmv(t, 0);  // no PIX: nothing to check
  t.QrCode->emv = std::string(kEstatico);
  ChecarEmv(t, 0);
  // Changing only the last CRC character makes the stored 1D3E differ from the computed 1D3D.
  t.QrCode->emv = std::string(kEstatico.substr(0, kEstatico.size() - 1)) + "E";
  try {
    // With NumeroDocumento set, the título is named in the message by that number in quotes.
    ChecarEmv(t, 4);
    FAIL() << "aceitou um CRC errado";
  } catch (const EBoleto& e) {
    EXPECT_STREQ(e.what(), "Código PIX inválido no título \"NF 123\": CRC 1D3E não confere (calculado 1D3D)");
  }
  t.NumeroDocumento.clear();
  t.NossoNumero.clear();
  // The inner catch checks the message and then rethrows, so EXPECT_THROW still sees an EBoleto.
  // With no document number or nosso número, the título is named by its list position: index 4
  // shows as "título 5".
  EXPECT_THROW(
      {
        try {
          ChecarEmv(t, 4);
        } catch (const EBoleto& e) {
          EXPECT_STREQ(e.what(), "Código PIX inválido no título 5 da lista: CRC 1D3E não confere (calculado 1D3D)");
          throw;
        }
      },
      EBoleto);
}

}  // namespace
