#include "santander.h"

#include "banco.h"
#include "boleto.h"
#include "campos.h"
#include "erro.h"
#include "leitura.h"

namespace {

// What the detail fields are written into.
struct TDetalheSantander {
  TTitulo& t;
  TBancoSantander& banco;
  Dinheiro jurosAtraso;  // the first of the two interest amounts, summed
};

const TCampoLido<TDetalheSantander> kAntesDosMotivos[] = {
    {38, 62, lerTexto, [](TDetalheSantander& d, const TLido& v) { d.t.SeuNumero = v.texto; }, "SeuNumero"},
    {63, 69, lerTexto, [](TDetalheSantander& d, const TLido& v) { d.t.SetNossoNumero(v.texto); }, "NossoNumero"},
    {108, 108, lerTexto, [](TDetalheSantander& d, const TLido& v) { d.t.SetCarteira(v.texto); }, "Carteira"},
    {109, 110, lerInteiro, [](TDetalheSantander& d, const TLido& v) {
       d.banco.DefinirOcorrenciaRetorno(d.t, static_cast<int>(v.inteiro));
     }, "CodigoOcorrencia"},
    {111, 116, lerDdmmaa, [](TDetalheSantander& d, const TLido& v) { d.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {117, 126, lerTexto, [](TDetalheSantander& d, const TLido& v) { d.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
};

const TCampoLido<TDetalheSantander> kDepoisDosMotivos[] = {
    {147, 152, lerDdmmaa, [](TDetalheSantander& d, const TLido& v) { d.t.SetVencimento(v.data); }, "Vencimento"},
    {153, 165, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.SetValorDocumento(v.valor); }, "ValorDocumento"},
    {174, 175, lerTexto, [](TDetalheSantander& d, const TLido& v) { d.t.EspecieDoc = d.banco.CodEspecieDocToTipo(v.texto); }, "EspecieDoc"},
    {176, 188, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
    {189, 201, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    {202, 214, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.jurosAtraso = v.valor; }, "JurosAtraso"},
    {215, 227, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorIOF = v.valor; }, "ValorIOF"},
    {228, 240, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {241, 253, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {254, 266, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    // Interest for late payment plus interest on arrears.
    {267, 279, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorMoraJuros = d.jurosAtraso + v.valor; }, "ValorMoraJuros"},
    {280, 292, lerCentavos, [](TDetalheSantander& d, const TLido& v) { d.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {294, 294, lerTexto, [](TDetalheSantander& d, const TLido& v) { d.t.Aceite = v.texto == "N" ? atNao : atSim; }, "Aceite"},
    {296, 301, lerDdmmaa, [](TDetalheSantander& d, const TLido& v) {
       int64_t n = 0;
       if (LerInteiro(Trim(v.texto), n) && n != 0) d.t.DataCredito = v.data;
     }, "DataCredito"},
    {302, 337, lerTexto, [](TDetalheSantander& d, const TLido& v) { d.t.Sacado.NomeSacado = v.texto; }, "NomeSacado"},
};

// Up to three three-character motives, read only when 135-136 say there
// are any; three blanks are no motive.
void Motivos(TBancoSantander& banco, TTitulo& t, const TLinhaRetorno& l) {
  if (l.Inteiro(135, 136) <= 0) return;
  for (int de = 137; de <= 143; de += 3) {
    const std::string m = l.Texto(de, de + 2);
    if (m == "   ") continue;
    t.MotivoRejeicaoComando.push_back(m);
    t.DescricaoMotivoRejeicaoComando.push_back(
        banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, static_cast<int>(l.Inteiro(de, de + 2))));
  }
}

}  // namespace

void TBancoSantander::LerRetorno400(const std::vector<std::string>& linhas) {
  TBoleto& b = Boleto();
  TCedente& ced = b.Cedente;
  const TLinhaRetorno h(linhas.at(0), 1);
  const int64_t banco = h.Inteiro(77, 79, -1);
  if (banco != 33 && banco != 353) throw EBoleto(b.NomeArqRetorno + "não é um arquivo de retorno do " + fpNome);
  const std::string nome = h.Aparado(47, 76);
  b.DataArquivo = h.Ddmmaa(95, 100, "DataArquivo");
  b.DataCreditoLanc = b.DataArquivo;
  b.NumeroArquivo = static_cast<int32_t>(h.Numero(392, 394, "NumeroArquivo"));
  const std::string codigo = h.Texto(109, 117);

  // The account side of the beneficiary comes from the first detail; a
  // return with none (nothing moved) has none to check or take.
  size_t iDetalhe = 1;
  while (iDetalhe + 1 < linhas.size() && !TLinhaRetorno(linhas[iDetalhe], 0).Comeca('1')) ++iDetalhe;
  const bool temDetalhe = iDetalhe + 1 < linhas.size();
  const TLinhaRetorno d(temDetalhe ? std::string_view(linhas[iDetalhe]) : std::string_view(),
                        static_cast<int>(iDetalhe) + 1);
  const bool cpf = d.Inteiro(2, 3) == 1;
  const std::string inscricao = cpf ? d.Texto(7, 17) : d.Texto(4, 17);
  const std::string agencia = d.Aparado(18, 21);
  const std::string digitosConta = DigitsOnly(d.Aparado(22, 29) + d.Texto(384, 384));
  const std::string digitoConta = d.Texto(385, 385);

  if (temDetalhe) ValidarDadosRetorno(agencia, ContaParaConferir(digitosConta), inscricao, false);
  // Whatever LeCedenteRetorno says, the beneficiary becomes the file's.
  ced.Nome = nome;
  ced.CodigoCedente = codigo;
  if (temDetalhe) {
    ced.TipoInscricao = cpf ? pFisica : pJuridica;
    try {
      ced.SetCNPJCPF(inscricao);
    } catch (const EBoleto&) {
      // the file's number is not valid: the beneficiary keeps its own
    }
    ced.SetAgencia(agencia);
    ced.AgenciaDigito = "0";
    ced.SetConta(PadLeftText(digitosConta, static_cast<size_t>(fpTamanhoConta), '0'));
    ced.ContaDigito = digitoConta;
  }

  b.ListadeBoletos.Clear();
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    if (!l.Comeca('1')) continue;
    TDetalheSantander det{b.CriarTituloNaLista(), *this};
    LerCampos<TDetalheSantander>(kAntesDosMotivos, l, det);
    l.Campo(135, 145, "Motivos", [&] { Motivos(*this, det.t, l); });
    LerCampos<TDetalheSantander>(kDepoisDosMotivos, l, det);
  }
}

// The configured account is zero-filled to the width of the class in force
// when it was set (the program sets it before choosing the bank), so the
// file's account is compared by the digits it carries, not filled to this
// bank's eleven. A file that carries none still has to match.
std::string TBancoSantander::ContaParaConferir(const std::string& digitosDoArquivo) const {
  if (!digitosDoArquivo.empty()) return digitosDoArquivo;
  return std::string(static_cast<size_t>(fpTamanhoConta), '0');
}
