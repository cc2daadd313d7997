#include "boleto.h"

#include "campos.h"
#include "erro.h"

TBoleto::TBoleto() : Banco(*this), Cedente(*this) {}

TBoleto::~TBoleto() {
  // The back end no longer serves an engine that is gone.
  if (fBoletoImpressao != nullptr) fBoletoImpressao->DesligarBoleto();
}

void TBoleto::SetBoletoImpressao(TBoletoImpressaoClass* impressao) {
  if (impressao != nullptr) impressao->SetBoleto(this);
  else if (fBoletoImpressao != nullptr) fBoletoImpressao->SetBoleto(nullptr);
}

TTitulo& TBoleto::CriarTituloNaLista() {
  auto t = std::make_unique<TTitulo>(*this);
  t->LocalPagamento = Banco.LocalPagamento();
  t->EspecieDoc = "DM";
  t->Aceite = atNao;
  t->DataProcessamento = Now();
  t->TipoImpressao = tipNormal;
  t->CaracTitulo = Cedente.CaracTitulo;
  t->CarteiraEnvio = Cedente.ResponEmissao != tbCliEmite ? tceBanco : tceCedente;
  TTitulo& ref = *t;
  ListadeBoletos.Add(std::move(t));
  return ref;
}

void TBoleto::ChecarDadosObrigatorios() {
  EhObrigatorioNomeBeneficiario();
  EhObrigatorioConta();
  EhObrigatorioContaDV();
  EhObrigatorioAgencia();
  EhObrigatorioAgenciaDV();
  EhObrigatorioNomeSacado();
}

namespace {

// The título as the operator knows it: its document number, else its
// nosso número, else its place in the list.
std::string IdentificacaoTitulo(const TTitulo& t, int indice) {
  if (!TrimView(t.NumeroDocumento).empty()) return "\"" + Trim(t.NumeroDocumento) + "\"";
  if (!TrimView(t.NossoNumero()).empty()) return "de nosso número \"" + t.NossoNumero() + "\"";
  return std::to_string(indice + 1) + " da lista";
}

}  // namespace

// A boleto without a payer prints a blank where the payer goes, and a bank
// refuses to register it: neither is printed nor sent.
void TBoleto::EhObrigatorioNomeSacado() {
  for (int i = 0; i < ListadeBoletos.Count(); ++i) {
    const TTitulo& t = ListadeBoletos[i];
    if (TrimView(t.Sacado.NomeSacado).empty())
      throw EBoleto("Nome do sacado não informado no título " + IdentificacaoTitulo(t, i));
  }
}

void TBoleto::EhObrigatorioNomeBeneficiario() { Banco.BancoClass().EhObrigatorioNomeBeneficiario(); }
void TBoleto::EhObrigatorioConta() { Banco.BancoClass().EhObrigatorioConta(); }
void TBoleto::EhObrigatorioContaDV() { Banco.BancoClass().EhObrigatorioContaDV(); }
void TBoleto::EhObrigatorioAgencia() { Banco.BancoClass().EhObrigatorioAgencia(); }
void TBoleto::EhObrigatorioAgenciaDV() { Banco.BancoClass().EhObrigatorioAgenciaDV(); }

void TBoleto::ExigirImpressao() const {
  if (fBoletoImpressao == nullptr) throw EBoleto("Nenhum componente \"BoletoImpressao\" associado");
}

void TBoleto::Imprimir() {
  ExigirImpressao();
  if (Banco.Numero() == 0) throw EBoleto("Banco não definido, impossivel listar boleto");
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
