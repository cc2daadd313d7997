#include "bancobrasil.h"

#include "banco.h"
#include "boleto.h"
#include "campos.h"
#include "erro.h"
#include "leitura.h"

namespace {

// What the detail fields are written into.
struct TDetalheBB {
  TTitulo& t;
  TBancoBrasil& banco;
  bool longo;
  int codigo = 0;
};

// Settlements name their channel with the occurrence itself.
bool Liquidacao(int c) { return c == 5 || c == 6 || c == 7 || c == 8 || c == 15 || c == 46; }

bool TemMotivo(const TDetalheBB& d) {
  const int c = d.codigo;
  if (c >= 2 && c <= 10) return true;
  return d.longo ? (c == 85 || c == 86) : c >= 85;
}

// Fields common to both variants, in the order they are set; the nosso
// número comes after the carteira, on which its size depends.
const TCampoLido<TDetalheBB> kAntesDoMotivo[] = {
    {109, 110, lerInteiro, [](TDetalheBB& d, const TLido& v) {
       d.codigo = static_cast<int>(v.inteiro);
       d.banco.DefinirOcorrenciaRetorno(d.t, d.codigo);
       if (Liquidacao(d.codigo)) {
         d.t.CodigoLiquidacao = d.longo ? v.texto : std::to_string(d.codigo);
         d.t.CodigoLiquidacaoDescricao = d.banco.TipoOcorrenciaToDescricao(d.t.OcorrenciaOriginal.Tipo);
       }
     }, "CodigoOcorrencia"},
};

const TCampoLido<TDetalheBB> kDepoisDoMotivo[] = {
    {111, 116, lerDdmmaa, [](TDetalheBB& d, const TLido& v) { d.t.DataOcorrencia = v.data; }, "DataOcorrencia"},
    {147, 152, lerDdmmaa, [](TDetalheBB& d, const TLido& v) { d.t.SetVencimento(v.data); }, "Vencimento"},
    {153, 165, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.SetValorDocumento(v.valor); }, "ValorDocumento"},
    {215, 227, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorIOF = v.valor; }, "ValorIOF"},
    {228, 240, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {241, 253, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {254, 266, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {267, 279, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {280, 292, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
    {107, 108, lerTexto, [](TDetalheBB& d, const TLido& v) { d.t.SetCarteira(v.texto); }, "Carteira"},
};

const TCampoLido<TDetalheBB> kFinal[] = {
    {182, 188, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
    {189, 201, lerCentavos, [](TDetalheBB& d, const TLido& v) { d.t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    {176, 181, lerDdmmaa, [](TDetalheBB& d, const TLido& v) {
       int64_t n = 0;
       if (LerInteiro(Trim(v.texto), n) && n != 0) d.t.DataCredito = v.data;
     }, "DataCredito"},
};

}  // namespace

void TBancoBrasil::LerRetorno400(const std::vector<std::string>& linhas) {
  TBoleto& b = Boleto();
  if (b.LeCedenteRetorno) {
    const TLinhaRetorno h(linhas.at(0), 1);
    const std::string curto = h.Aparado(41, 46);
    int64_t n = 0;
    Cedente().Convenio = LerInteiro(curto, n) && n != 0 ? curto : h.Texto(150, 156);
  }
  if (Caracteres(Trim(Cedente().Convenio)) < 7) LerRetorno400Convenio6(linhas);
  else LerRetorno400Convenio7(linhas);
}

void TBancoBrasil::LerRetorno400Convenio6(const std::vector<std::string>& linhas) {
  LerRetorno400Variante(linhas, false);
}

void TBancoBrasil::LerRetorno400Convenio7(const std::vector<std::string>& linhas) {
  LerRetorno400Variante(linhas, true);
}

void TBancoBrasil::LerRetorno400Variante(const std::vector<std::string>& linhas, bool longo) {
  TBoleto& b = Boleto();
  TCedente& ced = b.Cedente;
  // Reading always ends with the size back at 10, also on a refusal.
  struct TRestaurar {
    TBancoBrasil& banco;
    ~TRestaurar() {
      banco.fpTamanhoMaximoNossoNum = 10;
      banco.Banco().SetTamanhoMaximoNossoNum(10);
    }
  } restaurar{*this};
  fpTamanhoMaximoNossoNum = longo ? 20 : 11;
  const TLinhaRetorno h(linhas.at(0), 1);
  if (h.Inteiro(77, 79, -1) != 1) throw EBoleto(b.NomeArqRetorno + "não é um arquivo de retorno do " + fpNome);
  const std::string agencia = h.Aparado(27, 30), digitoAgencia = h.Texto(31, 31);
  const std::string conta = h.Aparado(32, 39), digitoConta = h.Texto(40, 40);
  const std::string convenio = longo ? h.Texto(150, 156) : h.Texto(41, 46);
  const std::string nome = h.Aparado(47, 76);
  b.DataArquivo = h.Ddmmaa(95, 100, "DataArquivo");
  b.NumeroArquivo = static_cast<int32_t>(h.Numero(101, 107, "NumeroArquivo"));
  ValidarDadosRetorno(agencia, conta, "", false);
  if (b.LeCedenteRetorno) {
    ced.Nome = nome;
    ced.SetAgencia(agencia);
    ced.AgenciaDigito = digitoAgencia;
    ced.SetConta(conta);
    ced.ContaDigito = digitoConta;
    ced.CodigoCedente = convenio;
    ced.Convenio = convenio;
  }
  b.ListadeBoletos.Clear();
  Banco().SetTamanhoMaximoNossoNum(fpTamanhoMaximoNossoNum);

  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    if (!(l.Comeca('1') || (longo && l.Comeca('7')))) continue;
    TDetalheBB d{b.CriarTituloNaLista(), *this, longo};
    TTitulo& t = d.t;
    t.SeuNumero = longo ? l.Texto(39, 63) : l.Texto(38, 62);
    t.NumeroDocumento = l.Texto(117, 126);
    LerCampos<TDetalheBB>(kAntesDoMotivo, l, d);
    if (TemMotivo(d)) {
      const int de = longo ? 87 : 81;
      const std::string motivo = l.Texto(de, de + 1);
      int64_t numero = 0;
      if (!LerInteiro(Trim(motivo), numero)) {
        // The short variant's motive must be a number; the long one reads
        // anything else as 0.
        if (!longo) throw EErroRetorno(l.numero, de, de + 1, "Motivo", "\"" + motivo + "\" não é um número válido");
        numero = 0;
      }
      t.MotivoRejeicaoComando.push_back(motivo);
      t.DescricaoMotivoRejeicaoComando.push_back(CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, static_cast<int>(numero)));
    }
    LerCampos<TDetalheBB>(kDepoisDoMotivo, l, d);
    if (longo && l.Comeca('7')) {
      switch (l.Em(81)) {
        case '2': t.CaracTitulo = tcVinculada; break;
        case '4': t.CaracTitulo = tcDescontada; break;
        case '7': t.CaracTitulo = tcDiretaEspecial; break;
        case '8': t.CaracTitulo = tcVendor; break;
        default: t.CaracTitulo = tcSimples; break;
      }
    }
    // The short variant's number is as wide as the carteira's size says.
    l.Campo(longo ? 71 : 63, longo ? 80 : 73, "NossoNumero", [&] {
      int de = 71, ate = 80;
      if (!longo) {
        const int tam = CalcularTamMaximoNossoNumero(t.Carteira(), "", "");
        de = tam == 11 ? 63 : tam == 7 ? 67 : 69;
        ate = 73;
      }
      t.SetNossoNumero(l.Texto(de, ate));
    });
    LerCampos<TDetalheBB>(kFinal, l, d);
  }
}
