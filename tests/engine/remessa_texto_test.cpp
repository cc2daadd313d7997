// What reaches the bank: every line of a remittance, whatever the bank and
// the layout, leaves the one shared writer in capitals without accents,
// digits, blanks and the punctuation the layouts carry, one byte for each
// character the record was built with.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "boleto.h"
#include "engine/apoio.h"

namespace {

const TDateTime kHoje = EncodeDate(2026, 12, 13);

// Beneficiary and título of each layout, with `nome` as the beneficiary's
// name (in the headers) and as the payer's (in the detail).
struct Layout {
  const char* nome;
  size_t largura;
  void (*preparar)(TBoleto&, TTitulo&);
};

const Layout kLayouts[] = {
    {"CNAB 400 (Banco do Brasil)", 400,
     [](TBoleto& b, TTitulo& t) {
       b.TipoCobranca = cobBancoDoBrasil;
       b.LayoutRemessa = c400;
       b.Cedente.Agencia = "1606";
       b.Cedente.AgenciaDigito = "3";
       b.Cedente.Conta = "6809350";
       b.Cedente.ContaDigito = "1";
       b.Cedente.Convenio = "1234567";
       t.Carteira = "17";
       t.Instrucao1 = "0";
       t.Instrucao2 = "0";
     }},
    {"CNAB 240 (Caixa SIGCB)", 240,
     [](TBoleto& b, TTitulo& t) {
       b.TipoCobranca = cobCaixaEconomica;
       b.LayoutRemessa = c240;
       b.Cedente.Agencia = "0432";
       b.Cedente.AgenciaDigito = "7";
       b.Cedente.Conta = "98765";
       b.Cedente.ContaDigito = "4";
       b.Cedente.CodigoCedente = "123456";
       t.Carteira = "RG";
     }},
};

std::string Remessa(const Layout& layout, const std::string& nome) {
  TBoleto b;
  b.Agora = [] { return kHoje; };
  TTitulo& t = b.CriarTituloNaLista();
  layout.preparar(b, t);
  b.Cedente.Nome = nome;
  b.Cedente.CNPJCPF = "07412553000109";
  t.NossoNumero = "301";
  t.Vencimento = EncodeDate(2027, 1, 15);
  t.ValorDocumento = D("1386.19");
  t.NumeroDocumento = "100301/1";
  t.DataDocumento = kHoje;
  t.Sacado.Pessoa = pFisica;
  t.Sacado.NomeSacado = nome;
  t.Sacado.CNPJCPF = "529.982.247-25";
  t.Sacado.CEP = "74000-100";
  b.Cedente = b.Banco().NormalizarCedente(b.Cedente);
  b.Banco().NormalizarTitulo(b.Cedente, t);
  std::ostringstream saida;
  b.GerarRemessaStream(7, saida);
  return saida.str();
}

// What a bank's validator accepts, written out here on purpose rather than
// taken from the engine.
bool Aceito(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
         std::string_view(".,-/@&_%$").find(static_cast<char>(c)) != std::string_view::npos;
}

struct Caso {
  const char* nome;
  std::string entrada, dobrado;
};

const Caso kCasos[] = {
    {"til e acentos", "São João, Irmã", "SAO JOAO, IRMA"},
    {"cedilha", "Peças & Ações Cia.", "PECAS & ACOES CIA."},
    {"crase e circunflexo", "Referente à fatura do mês", "REFERENTE A FATURA DO MES"},
    {"agudo e grave", "Niterói Jaú Ícaro É È", "NITEROI JAU ICARO E E"},
    {"maiúsculas acentuadas", "ÁÂÃÀÄÅ ÉÊË ÍÎ ÓÔÕÖ ÚÜ Ç Ñ Ý", "AAAAAA EEE II OOOO UU C N Y"},
    {"minúsculas acentuadas", "áâãàäå éêë íî óôõö úü ç ñ ÿ", "AAAAAA EEE II OOOO UU C N Y"},
    {"ordinais", "Nº 12, 1ª via, N° 3", "NO 12, 1A VIA, NO 3"},
    {"outras letras latinas", "Dvořák Łódź Œuvre Straße Ø", "DVORAK LODZ OUVRE STRASE O"},
    {"e-mail, CEP e documento", "jo_ao@ex.com.br 74000-100 1/2", "JO_AO@EX.COM.BR 74000-100 1/2"},
    {"valores e taxas", "R$ 1.234,50 e 2%", "R$ 1.234,50 E 2%"},
    {"símbolos viram brancos", "D'Ávila (1) #2 *=!?;:<>\"", "D AVILA  1   2          "},
    {"sinais do código de página", "A×B÷C€D™E¿F«G»H©I", "A B C D E F G H I"},
    {"tabulação", "A\tB", "A B"},
    {"UTF-8 inválido: um byte, uma posição", "A\xC3" "B\xFF" "C", "A B C"},
    {"fora do plano básico", "Olá 😀 mundo", "OLA   MUNDO"},
    // A combining accent is a character of its own where fields are
    // counted, so it keeps a position of its own here too.
    {"acento combinado", "Jose\u0301 Silva", "JOSE  SILVA"},
};

TEST(TextoRemessa, CadaLinhaDobradaSemMoverCampos) {
  for (const auto& layout : kLayouts) {
    for (const auto& c : kCasos) {
      SCOPED_TRACE(std::string(layout.nome) + ": " + c.nome);
      const std::string arquivo = Remessa(layout, c.entrada);
      // The same file, byte for byte, as with the folded text typed as
      // such (which the writer leaves as it is), so every field stays where
      // it was...
      EXPECT_EQ(arquivo, Remessa(layout, c.dobrado));
      // ...and the folded text is what the fields carry.
      EXPECT_NE(arquivo.find(c.dobrado), std::string::npos);
      size_t ini = 0, linhas = 0;
      for (size_t fim; (fim = arquivo.find("\r\n", ini)) != std::string::npos; ini = fim + 2, ++linhas) {
        EXPECT_EQ(fim - ini, layout.largura) << "linha " << linhas + 1;
        for (size_t i = ini; i < fim; ++i)
          EXPECT_TRUE(Aceito(static_cast<unsigned char>(arquivo[i])))
              << "linha " << linhas + 1 << ", posição " << i - ini + 1 << ": byte " << int(uint8_t(arquivo[i]));
      }
      EXPECT_EQ(ini, arquivo.size());
      EXPECT_GE(linhas, 3u);
    }
  }
}

}  // namespace
