/*
 * Writes remittance files. Both EscreverRemessa overloads refuse an empty batch and run the
 * mandatory checks. They then hand the bank's GerarRemessa a TArquivoRemessa and a TSaidaRemessa,
 * which folds each record with TextoRemessa, ends it with CR LF and counts it. The list overload
 * checks every título before writing; the source overload checks the beneficiary first and each
 * título as it is taken. CalcularNomeArquivoRemessa finds a free file name, and the shared CNAB
 * 400 header and trailer are declared as field tables checked at compile time.
 */
#include "remessa.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <vector>

#include "campos.h"
#include "erro.h"
#include "obrigatorios.h"

namespace fs = std::filesystem;

// The count rises after the write, so while a record is being built Registros() still excludes it.
void TSaidaRemessa::Registro(std::string_view registro) {
  const std::string bytes = TextoRemessa(registro);
  fSaida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  fSaida.write("\r\n", 2);
  ++fRegistros;
}

void EscreverRemessa(const TBancoClass& banco, const TCedente& cedente, std::span<const TTitulo> titulos,
                     int numeroRemessa, TLayoutRemessa layout, TDateTime agora, TDateTime dataArquivo,
                     std::ostream& saida) {
  // Refused before any byte reaches `saida`.
  if (titulos.empty()) throw EBoleto("Lista de Boletos está vazia");
  // For a list, all checks finish before GerarRemessa writes anything, so bad data leaves no
  // partial file.
  ChecarDadosObrigatorios(banco, cedente, titulos);
  TFonteLista fonte(titulos);
  TSaidaRemessa s(saida);
  banco.GerarRemessa(TArquivoRemessa{banco, cedente, fonte, numeroRemessa, layout, agora, dataArquivo}, s);
}

namespace {

// Checks each título as the writer takes it, under its place in the batch.
class TFonteConferida : public TFonteTitulos {
 public:
  explicit TFonteConferida(TFonteTitulos& fonte) : fFonte(fonte) {}
  const TTitulo* Espiar() override { return fFonte.Espiar(); }
  const TTitulo* Proximo() override {
    const TTitulo* t = fFonte.Proximo();
    // The index counts títulos taken, so it is each título's place in the source; Espiar checks
    // nothing.
    if (t != nullptr) EhObrigatorioNomeSacado(*t, fIndice++);
    return t;
  }

 private:
  TFonteTitulos& fFonte;
  size_t fIndice = 0;
};

}  // namespace

void EscreverRemessa(const TBancoClass& banco, const TCedente& cedente, TFonteTitulos& titulos, int numeroRemessa,
                     TLayoutRemessa layout, TDateTime agora, TDateTime dataArquivo, std::ostream& saida) {
  // Espiar does not consume, so the first título still reaches the writer.
  if (titulos.Espiar() == nullptr) throw EBoleto("Lista de Boletos está vazia");
  // An empty span means only the beneficiary is checked here; títulos are checked by
  // TFonteConferida.
  ChecarDadosObrigatorios(banco, cedente, {});
  TFonteConferida fonte(titulos);
  TSaidaRemessa s(saida);
  banco.GerarRemessa(TArquivoRemessa{banco, cedente, fonte, numeroRemessa, layout, agora, dataArquivo}, s);
}

std::string CalcularNomeArquivoRemessa(const std::string& pasta, TDateTime agora) {
  constexpr int kDigitosSequencia = 2;
  // For 5 March, raiz is "cb0503" and the candidates run from cb050301.rem to cb050399.rem.
  const std::string raiz = "cb" + FormatDateTime("ddmm", agora);
  int limite = 1;
  // limite is 10 to the power of the digit count: 100, so n runs from 1 to 99.
  for (int i = 0; i < kDigitosSequencia; ++i) limite *= 10;
  std::error_code erro;
  std::vector<std::string> ocultos;
  // A listing error ends the loop early with whatever hidden names were gathered.
  for (fs::directory_iterator e(pasta, erro); !erro && e != fs::directory_iterator(); e.increment(erro)) {
    std::string nome = e->path().filename().string();
    // Hidden names are gathered once, not listed again for each candidate.
    if (nome.size() > 1 && nome[0] == '.') ocultos.push_back(std::move(nome));
  }
  for (int n = 1; n < limite; ++n) {
    const std::string nome = raiz + ZeroFillNumber(n, kDigitosSequencia) + ".rem";
    const fs::path candidato = fs::path(pasta) / nome;
    // ".cb050301.rem." matches a hidden entry such as ".cb050301.rem.tmp" and skips that name.
    const std::string prefixo = "." + nome + ".";
    const bool pendente =
        std::any_of(ocultos.begin(), ocultos.end(), [&](const std::string& o) { return o.starts_with(prefixo); });
    if (!pendente && !fs::exists(candidato, erro)) return candidato.string();
  }
  // A longer sequence would change a name the bank expects; refuse instead.
  throw EBoleto("Não há nome livre para o arquivo de remessa: os " + std::to_string(limite - 1) + " nomes de " +
                FormatDateTime("dd/mm", agora) + " já existem em " + pasta);
}

namespace {

// Context for the field sources: the header reads the archive through `a`, and the trailer reads
// only `sequencia`.
struct TPadrao {
  const TArquivoRemessa* a = nullptr;
  int sequencia = 0;
};

const TCedente& Ced(const TPadrao& p) { return p.a->cedente; }
const TDadosBanco& Dados(const TPadrao& p) { return p.a->banco.Dados(); }

// Uses dataArquivo as the file date, or agora when dataArquivo is empty. Each filler has no
// source, which CobreSemFalhas requires together with full coverage of positions 1 to 400.
constexpr TCampo<TPadrao> kHeader400[] = {
    {1, 11, fmtFixo, [](const TPadrao&) { return V("01REMESSA01"); }, "Literal"},
    {12, 26, fmtTexto, [](const TPadrao&) { return V("COBRANCA"); }, "Servico"},
    {27, 46, fmtZeros, [](const TPadrao& p) { return V(std::string_view(Ced(p).CodigoCedente)); }, "CodigoCedente"},
    {47, 76, fmtTexto, [](const TPadrao& p) { return V(std::string_view(Ced(p).Nome)); }, "NomeCedente"},
    {77, 79, fmtNumero, [](const TPadrao& p) { return V(Dados(p).numero); }, "NumeroBanco"},
    {80, 94, fmtTexto, [](const TPadrao& p) { return V(std::string_view(Dados(p).nome)); }, "NomeBanco"},
    {95, 100, fmtDdmmaa, [](const TPadrao& p) { return V(p.a->dataArquivo.Vazia() ? p.a->agora : p.a->dataArquivo); }, "DataArquivo"},
    {101, 107, fmtBrancos},
    {108, 110, fmtBrancoEsq, [](const TPadrao& p) { return V(std::string_view(Dados(p).codParametroMovimento)); }, "CodParametroMovimento"},
    {111, 117, fmtNumero, [](const TPadrao& p) { return V(p.a->numeroRemessa); }, "NumeroRemessa"},
    {118, 394, fmtBrancos},
    {395, 400, fmtFixo, [](const TPadrao&) { return V("000001"); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kHeader400, 1, 400));

constexpr TCampo<TPadrao> kTrailer400[] = {
    {1, 1, fmtFixo, [](const TPadrao&) { return V("9"); }, "TipoRegistro"},
    {2, 394, fmtBrancos},
    {395, 400, fmtNumero, [](const TPadrao& p) { return V(p.sequencia); }, "Sequencial"},
};
static_assert(CobreSemFalhas(kTrailer400, 1, 400));

}  // namespace

std::string RegistroHeaderPadrao400(const TArquivoRemessa& a) { return MontarRegistro<TPadrao>(kHeader400, TPadrao{&a}); }

std::string RegistroTrailerPadrao400(int sequencia) {
  // The archive pointer is null because no trailer source reads it.
  return MontarRegistro<TPadrao>(kTrailer400, TPadrao{nullptr, sequencia});
}

std::span<const TPosicaoCampo> PosicoesHeaderPadrao400() {
  // Built at compile time and static, so the returned span stays valid for the whole run.
  static constexpr auto k = PosicoesDe(kHeader400);
  return k;
}
