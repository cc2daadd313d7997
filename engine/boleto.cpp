#include "boleto.h"

#include <filesystem>
#include <istream>

#include "arquivo_saida.h"
#include "campos.h"
#include "erro.h"
#include "obrigatorios.h"
#include "registro_bancos.h"
#include "remessa.h"

namespace fs = std::filesystem;

TBoleto::~TBoleto() {
  // The back end no longer serves an engine that is gone.
  if (fBoletoImpressao != nullptr) fBoletoImpressao->DesligarBoleto();
}

const TBancoClass& TBoleto::Banco() const { return RegrasDoTipo(TipoCobranca); }

void TBoleto::SetBoletoImpressao(TBoletoImpressaoClass* impressao) {
  if (impressao != nullptr) impressao->SetBoleto(this);
  else if (fBoletoImpressao != nullptr) fBoletoImpressao->SetBoleto(nullptr);
}

TTitulo& TBoleto::CriarTituloNaLista() {
  TTitulo& t = ListadeBoletos.Add(Banco().NovoTitulo(Cedente));
  // A line the user gave loses what follows its last character.
  size_t fim = LocalPagamento.size();
  while (fim > 0 && static_cast<unsigned char>(LocalPagamento[fim - 1]) <= ' ') --fim;
  if (fim > 0) t.LocalPagamento = LocalPagamento.substr(0, fim);
  return t;
}

void TBoleto::ChecarDadosObrigatorios() const { ::ChecarDadosObrigatorios(Banco(), Cedente, ListadeBoletos); }

void TBoleto::ExigirImpressao() const {
  if (fBoletoImpressao == nullptr) throw EBoleto("Nenhum componente \"BoletoImpressao\" associado");
}

void TBoleto::Imprimir() {
  ExigirImpressao();
  if (Banco().Numero() == 0) throw EBoleto("Banco não definido, impossivel listar boleto");
  ChecarDadosObrigatorios();
  fBoletoImpressao->Imprimir();
}

std::string TBoleto::GerarPDF() {
  ExigirImpressao();
  ChecarDadosObrigatorios();
  return fBoletoImpressao->GerarPDF();
}

void TBoleto::GerarHTML() {
  ExigirImpressao();
  ChecarDadosObrigatorios();
  fBoletoImpressao->GerarHTML();
}

std::string TBoleto::CaminhoRemessa() const {
  // A name set by a caller stays inside the remittance folder.
  if (!NomeArqRemessa.empty()) {
    ChecarNomeDeArquivo(NomeArqRemessa, "NomeArqRemessa");
    return (fs::path(DirArqRemessa) / fs::path(NomeArqRemessa)).string();
  }
  return CalcularNomeArquivoRemessa(DirArqRemessa, Agora());
}

std::string TBoleto::GerarRemessaStream(int NumeroRemessa, std::ostream& saida) {
  if (ListadeBoletos.Count() == 0) throw EBoleto("Lista de Boletos está vazia");
  ChecarDadosObrigatorios();
  const std::string caminho = CaminhoRemessa();
  EscreverRemessa(Banco(), Cedente, ListadeBoletos, NumeroRemessa, LayoutRemessa, Agora(), DataArquivo, saida);
  return caminho;
}

std::string TBoleto::GerarRemessa(int NumeroRemessa) {
  if (ListadeBoletos.Count() == 0) throw EBoleto("Lista de Boletos está vazia");
  ChecarDadosObrigatorios();
  std::error_code erro;
  if (!fs::is_directory(DirArqRemessa, erro)) fs::create_directories(DirArqRemessa, erro);
  if (!fs::is_directory(DirArqRemessa, erro)) throw EBoleto("Diretório inválido:\r\n" + DirArqRemessa);
  const std::string caminho = CaminhoRemessa();
  // Written under a hidden name in the same folder and renamed at the end:
  // a failure never leaves half a file, nor a name taken from the day's
  // sequence; and the name is never something other than a file.
  TArquivoSaida arquivo(caminho, "arquivo de remessa");
  EscreverRemessa(Banco(), Cedente, ListadeBoletos, NumeroRemessa, LayoutRemessa, Agora(), DataArquivo,
                  arquivo.Fluxo());
  arquivo.Confirmar();
  return caminho;
}

TRetornoLido TBoleto::LerRetorno(std::istream* entrada) const {
  TOpcoesLeitura opcoes;
  opcoes.leCedenteRetorno = LeCedenteRetorno;
  opcoes.lerNossoNumeroCompleto = LerNossoNumeroCompleto;
  if (entrada != nullptr) return ::LerRetorno(Banco(), Cedente, LerTudo(*entrada), opcoes);
  if (NomeArqRetorno.empty()) throw EBoleto("NomeArqRetorno deve ser informado.");
  std::error_code erro;
  const std::string caminho = fs::is_regular_file(NomeArqRetorno, erro)
                                  ? NomeArqRetorno
                                  : (fs::path(DirArqRetorno) / NomeArqRetorno).string();
  opcoes.nomeArquivo = NomeArqRetorno;
  return LerRetornoArquivo(Banco(), Cedente, caminho, opcoes);
}
