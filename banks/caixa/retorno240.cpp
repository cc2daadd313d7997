#include "caixa.h"

#include "banco.h"
#include "boleto.h"
#include "campos.h"
#include "erro.h"
#include "leitura.h"

namespace {

struct TSegmentoCaixa {
  TTitulo& t;
  TCaixaEconomica& banco;
};

// Day, month and year from their own positions, as "DD/MM/YY" (or
// "DD/MM/YYYY") reads them; false when all of them are zeros, which is no
// date at all. The parts lie in one date field of eight positions, which is
// checked whole.
bool DataPartes(const TLinhaRetorno& l, int dia, int mes, int ano, int digitosAno, const char* campo,
                TDateTime& data) {
  l.Ddmmaaaa(dia, dia + 7, campo);
  const std::string t = l.Texto(dia, dia + 1) + l.Texto(mes, mes + 1) + l.Texto(ano, ano + digitosAno - 1);
  if (t == std::string(static_cast<size_t>(4 + digitosAno), '0')) return false;
  const TLinhaRetorno digitos(t, l.numero);
  data = digitosAno == 2 ? digitos.Ddmmaa(1, 6, campo) : digitos.Ddmmaaaa(1, 8, campo);
  return true;
}

// The rightmost `n` characters.
std::string Ultimos(const std::string& t, size_t n) {
  const size_t k = Caracteres(t);
  return k > n ? SubTexto(t, k - n, n) : t;
}

TPessoa PessoaInscricao(char c) { return c == '1' ? pFisica : pJuridica; }

const TCampoLido<TSegmentoCaixa> kSegmentoT[] = {
    {106, 130, lerAparado, [](TSegmentoCaixa& s, const TLido& v) { s.t.SeuNumero = v.texto; }, "SeuNumero"},
    {59, 69, lerTexto, [](TSegmentoCaixa& s, const TLido& v) { s.t.NumeroDocumento = v.texto; }, "NumeroDocumento"},
    {16, 17, lerInteiro, [](TSegmentoCaixa& s, const TLido& v) {
       s.banco.DefinirOcorrenciaRetorno(s.t, static_cast<int>(v.inteiro));
     }, "CodigoOcorrencia"},
    {133, 133, lerTexto, [](TSegmentoCaixa& s, const TLido& v) {
       const char c = v.texto.size() == 1 ? v.texto[0] : ' ';
       if (c == '1') s.t.Sacado.Pessoa = pFisica;
       else if (c == '2') s.t.Sacado.Pessoa = pJuridica;
       else if (c == '0' || c < '0' || c > '9') s.t.Sacado.Pessoa = pOutras;
     }, "TipoInscricaoSacado"},
    {134, 148, lerTexto, [](TSegmentoCaixa& s, const TLido& v) { s.t.Sacado.CNPJCPF = v.texto; }, "CNPJCPFSacado"},
    {149, 188, lerTexto, [](TSegmentoCaixa& s, const TLido& v) { s.t.Sacado.NomeSacado = v.texto; }, "NomeSacado"},
};

// After the due date.
const TCampoLido<TSegmentoCaixa> kSegmentoTValores[] = {
    {82, 96, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.SetValorDocumento(v.valor); }, "ValorDocumento"},
    {199, 213, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorDespesaCobranca = v.valor; }, "ValorDespesaCobranca"},
    {42, 56, lerTexto, [](TSegmentoCaixa& s, const TLido& v) { s.t.SetNossoNumero(v.texto); }, "NossoNumero"},
};

// The settlement's collector; a zero bank is this one.
const TCampoLido<TSegmentoCaixa> kSegmentoTCobrador[] = {
    {97, 99, lerTexto, [](TSegmentoCaixa& s, const TLido& v) {
       int64_t n = 0;
       if (!LerInteiro(Trim(v.texto), n)) n = -1;
       s.t.Liquidacao.Banco = n == 0 ? 104 : static_cast<int32_t>(n);
     }, "BancoCobrador"},
    {100, 104, lerTexto, [](TSegmentoCaixa& s, const TLido& v) {
       s.t.Liquidacao.Agencia = v.texto;
       s.t.Liquidacao.Origem.clear();
     }, "AgenciaCobradora"},
};

const TCampoLido<TSegmentoCaixa> kSegmentoU[] = {
    {18, 32, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorMoraJuros = v.valor; }, "ValorMoraJuros"},
    {33, 47, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorDesconto = v.valor; }, "ValorDesconto"},
    {48, 62, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorAbatimento = v.valor; }, "ValorAbatimento"},
    {63, 77, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorIOF = v.valor; }, "ValorIOF"},
    {78, 92, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorPago = v.valor; }, "ValorPago"},
    {93, 107, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorRecebido = v.valor; }, "ValorRecebido"},
    {108, 122, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorOutrasDespesas = v.valor; }, "ValorOutrasDespesas"},
    {123, 137, lerCentavos, [](TSegmentoCaixa& s, const TLido& v) { s.t.ValorOutrosCreditos = v.valor; }, "ValorOutrosCreditos"},
};

bool Liquidacao(std::string_view codigo) { return codigo == "06" || codigo == "09" || codigo == "17"; }
bool TemMotivo(std::string_view codigo) {
  return codigo == "02" || codigo == "03" || codigo == "26" || codigo == "30";
}

}  // namespace

void TCaixaEconomica::LerRetorno240(const std::vector<std::string>& linhas) {
  TBoleto& b = Boleto();
  TCedente& ced = b.Cedente;
  const TLinhaRetorno h(linhas.at(0), 1);
  // A file of one line has no lot header: its fields read as blanks.
  const TLinhaRetorno lote(linhas.size() > 1 ? std::string_view(linhas[1]) : std::string_view(), 2);
  if (h.Texto(1, 3) != "104") throw EBoleto(b.NomeArqRetorno + "não é um arquivo de retorno do " + fpNome);
  const std::string nome = h.Aparado(73, 102);
  const std::string agencia = h.Aparado(53, 57);
  // Layout 047 carries the seven-character beneficiary code.
  const bool longo = h.Texto(164, 166) == "047";
  const std::string conta = longo ? h.Aparado(59, 64) : h.Aparado(59, 63);
  const std::string digitoConta = longo ? h.Texto(65, 65) : h.Texto(64, 64);
  b.NumeroArquivo = static_cast<int32_t>(h.Numero(158, 163, "NumeroArquivo"));
  TDateTime data;
  if (DataPartes(lote, 192, 194, 198, 2, "DataArquivo", data)) b.DataArquivo = data;
  if (DataPartes(lote, 200, 202, 206, 2, "DataCreditoLanc", data)) b.DataCreditoLanc = data;
  ced.TipoInscricao = PessoaInscricao(h.Em(18));
  // The lot header's registration is the one compared: fourteen digits of
  // a CNPJ, eleven of a CPF.
  const std::string cnpj =
      ced.TipoInscricao == pJuridica ? Ultimos(lote.Aparado(19, 33), 14) : Ultimos(lote.Aparado(23, 33), 11);
  ValidarDadosRetorno(agencia, conta + digitoConta, cnpj, true);
  if (b.LeCedenteRetorno) {
    ced.Nome = nome;
    ced.SetCNPJCPF(cnpj);
    ced.SetAgencia(agencia);
    ced.AgenciaDigito = "0";
    ced.SetConta(conta);
    ced.ContaDigito = digitoConta;
    ced.CodigoCedente = conta + digitoConta;
    ced.TipoInscricao = PessoaInscricao(lote.Em(18));
  }

  b.ListadeBoletos.Clear();
  TTitulo* atual = nullptr;
  // The lot header and trailer carry no segment letter at 14; the file
  // trailer is left out.
  for (size_t i = 1; i + 1 < linhas.size(); ++i) {
    const TLinhaRetorno l(linhas[i], static_cast<int>(i) + 1);
    const char segmento = l.Em(14);
    if (segmento == 'T') {
      atual = &b.CriarTituloNaLista();
      TTitulo& t = *atual;
      TSegmentoCaixa s{t, *this};
      LerCampos<TSegmentoCaixa>(kSegmentoT, l, s);
      if (DataPartes(l, 74, 76, 80, 2, "Vencimento", data))
        l.Campo(74, 81, "Vencimento", [&] { t.SetVencimento(data); });
      LerCampos<TSegmentoCaixa>(kSegmentoTValores, l, s);
      l.Campo(40, 41, "Carteira", [&] { DefinirCarteiraRetorno(t, l.Inteiro(40, 41)); });
      const std::string codigo = l.Texto(16, 17);
      if (Liquidacao(codigo)) {
        t.CodigoLiquidacao = l.Texto(214, 215);
        t.CodigoLiquidacaoDescricao = CodigoLiquidacao_Descricao(static_cast<int>(l.Inteiro(214, 215)));
        const int64_t forma = l.Inteiro(216, 217);
        t.Liquidacao.FormaPagto = forma == 1 ? "Dinheiro" : forma == 2 ? "Cheque" : "";
      } else if (TemMotivo(codigo)) {
        const int64_t motivo = l.Inteiro(214, 215);
        if (motivo != 0) {
          t.MotivoRejeicaoComando.push_back(std::to_string(motivo));
          t.DescricaoMotivoRejeicaoComando.push_back(
              CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, static_cast<int>(motivo)));
        }
      }
      LerCampos<TSegmentoCaixa>(kSegmentoTCobrador, l, s);
    } else if (segmento == 'U' && atual != nullptr) {
      TSegmentoCaixa s{*atual, *this};
      LerCampos<TSegmentoCaixa>(kSegmentoU, l, s);
      if (DataPartes(l, 138, 140, 142, 4, "DataOcorrencia", data) && l.Inteiro(138, 143) != 0)
        atual->DataOcorrencia = data;
      if (DataPartes(l, 146, 148, 150, 4, "DataCredito", data) && l.Inteiro(146, 151) != 0)
        atual->DataCredito = data;
    } else if (segmento == 'W' && atual != nullptr) {
      // The motive must be a number; anything else stops the reading.
      const std::string motivo = l.Texto(29, 30);
      int64_t numero = 0;
      if (!LerInteiro(Trim(motivo), numero))
        throw EErroRetorno(l.numero, 29, 30, "Motivo", "\"" + motivo + "\" não é um número válido");
      const TTipoOcorrencia tipo = CodOcorrenciaToTipo(static_cast<int>(l.Numero(16, 17, "CodigoOcorrencia")));
      atual->MotivoRejeicaoComando.push_back(motivo);
      atual->DescricaoMotivoRejeicaoComando.push_back(CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(numero)));
    }
  }
}
