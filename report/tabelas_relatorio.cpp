/*
 * Fills the three report tables, Banco, Cedente and Titulo, from a boleto: each table has a list
 * of field names and rows of values in the same order. TMontagem records a field name only while
 * its table has no rows, so the first row fixes the columns, and every later row must add the same
 * fields in the same order. Banco and Cedente get one row each. Titulo gets one row per título, or
 * only for the título at `indice`. Text fields are cut to a length, and CPF, CNPJ and CEP are
 * formatted for printing.
 */
#include "tabelas_relatorio.h"

#include "boleto.h"
#include "campos.h"
#include "codigo_barras.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A text field holds at most its declared length.
TValorRelatorio Texto(const std::string& s, int tamanho) { return Q(s).left(tamanho); }
// left() returns the whole string when it is shorter than the limit.
TValorRelatorio Texto(const QString& s, int tamanho) { return s.left(tamanho); }

// Keeps only digit characters: "12.345-678" gives "12345678".
QString Digitos(const QString& v) {
  QString d;
  for (QChar c : v)
    if (c.isDigit()) d += c;
  return d;
}

// CPF and CNPJ as printed, whatever way the ERP keeps them: 11 digits as
// 000.000.000-00, 14 as 00.000.000/0000-00; anything else as it came.
QString CPFCNPJImpresso(const std::string& valor) {
  const QString v = Q(valor).trimmed(), d = Digitos(v);
  // Punctuation in the stored value does not matter: "12345678901" gives "123.456.789-01".
  if (d.size() == 11) return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
  if (d.size() == 14)
    return QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
  return v;
}

// A CEP of 8 digits as 00000-000; anything else as it came.
QString CEPImpresso(const std::string& valor) {
  const QString v = Q(valor).trimmed(), d = Digitos(v);
  // "12345678" gives "12345-678"; a CEP with any other number of digits is returned trimmed, as it
  // came.
  return d.size() == 8 ? d.left(5) + u'-' + d.mid(5) : v;
}

struct TMontagem {
  TTabelaRelatorio& t;
  std::vector<TValorRelatorio> linha;
  void Campo(const char* nome, TValorRelatorio v) {
    // Only the first row adds column names.
    if (t.linhas.empty()) t.campos << QString::fromLatin1(nome);
    linha.push_back(std::move(v));
  }
  // Moves the row into the table; each TMontagem builds a single row.
  void Fim() { t.linhas.push_back(std::move(linha)); }
};

}  // namespace

TValorRelatorio TTabelaRelatorio::Valor(int linha, const QString& campo) const {
  // An unknown field or a row out of range gives an empty QString rather than an error.
  const int i = static_cast<int>(campos.indexOf(campo));
  if (i < 0 || linha < 0 || linha >= static_cast<int>(linhas.size())) return QString();
  return linhas[static_cast<size_t>(linha)][static_cast<size_t>(i)];
}

const TTabelaRelatorio* TTabelasRelatorio::Tabela(const QString& nome) const {
  // Tables are found by name; any other name gives nullptr, which the renderer treats as a table
  // with no rows.
  if (nome == Banco.nome) return &Banco;
  if (nome == Cedente.nome) return &Cedente;
  if (nome == Titulo.nome) return &Titulo;
  return nullptr;
}

TTabelasRelatorio PreencherTabelas(const TBoleto& b, int indice, const QString& dirLogo) {
  TTabelasRelatorio r;
  r.Banco.nome = QStringLiteral("Banco");
  r.Cedente.nome = QStringLiteral("Cedente");
  r.Titulo.nome = QStringLiteral("Titulo");
  const TBancoClass& banco = b.Banco();
  const TCedente& ced = b.Cedente;

  {
    TMontagem m{r.Banco};
    // Zero-padded to three digits: bank 1 gives "001".
    m.Campo("Numero", Texto(QStringLiteral("%1").arg(banco.Numero(), 3, 10, QLatin1Char('0')), 20));
    // A check digit above 9 is printed as X.
    m.Campo("Digito", Texto(banco.Dados().digito > 9 ? QStringLiteral("X") : QString::number(banco.Dados().digito), 1));
    m.Campo("Nome", Texto(banco.Nome(), 100));
    m.Campo("DirLogo", Texto(dirLogo, 254));
    QStringList orientacoes;
    for (const auto& o : banco.Dados().orientacoesBanco) orientacoes << Q(o);
    // The bank's guidance lines are joined with line breaks and cut to 254 characters as a whole.
    m.Campo("OrientacoesBanco", Texto(orientacoes.join(u'\n'), 254));
    // The templates know the field; no bank of this program prints one.
    m.Campo("CIP", QString());
    m.Fim();
  }
  {
    TMontagem m{r.Cedente};
    m.Campo("Nome", Texto(ced.Nome, 100));
    // The beneficiary code as printed for the bridge's current título, the
    // first of the list.
    m.Campo("CodigoCedente",
            Texto(b.ListadeBoletos.Count() > 0 ? banco.MontarCampoCodigoCedente(ced, b.ListadeBoletos[0]) : std::string(), 20));
    m.Campo("CodigoTransmissao", Texto(ced.CodigoTransmissao, 20));
    m.Campo("Agencia", Texto(ced.Agencia, 5));
    m.Campo("AgenciaDigito", Texto(ced.AgenciaDigito, 2));
    m.Campo("Conta", Texto(ced.Conta, 20));
    m.Campo("ContaDigito", Texto(ced.ContaDigito, 2));
    m.Campo("Modalidade", Texto(ced.Modalidade, 20));
    m.Campo("Convenio", Texto(ced.Convenio, 20));
    // Enumerations are stored as integers.
    m.Campo("ResponEmissao", static_cast<int64_t>(ced.ResponEmissao));
    m.Campo("CNPJCPF", Texto(CPFCNPJImpresso(ced.CNPJCPF), 18));
    m.Campo("TipoInscricao", static_cast<int64_t>(ced.TipoInscricao));
    m.Campo("Logradouro", Texto(ced.Logradouro, 100));
    m.Campo("NumeroRes", Texto(ced.NumeroRes, 10));
    m.Campo("Complemento", Texto(ced.Complemento, 100));
    m.Campo("Bairro", Texto(ced.Bairro, 100));
    m.Campo("Cidade", Texto(ced.Cidade, 100));
    m.Campo("UF", Texto(ced.UF, 2));
    m.Campo("CEP", Texto(CEPImpresso(ced.CEP), 9));
    m.Campo("Telefone", Texto(ced.Telefone, 15));
    m.Fim();
  }
  // The label printed before the beneficiary's document number depends on the kind of
  // registration.
  const QString tipoDoc = ced.TipoInscricao == pFisica    ? QStringLiteral("CPF: ")
                          : ced.TipoInscricao == pJuridica ? QStringLiteral("CNPJ: ")
                                                           : QStringLiteral("DOC.: ");
  for (int i = 0; i < b.ListadeBoletos.Count(); ++i) {
    // A negative indice keeps every título; otherwise only the título at that index gets a row.
    if (indice >= 0 && i != indice) continue;
    const TTitulo& t = b.ListadeBoletos[i];
    std::vector<std::string> padrao;
    b.AdicionarMensagensPadroes(t, padrao);
    QStringList proprias, padroes;
    for (const auto& l : *t.Mensagem) proprias << Q(l);
    for (const auto& l : padrao) padroes << Q(l);
    // The título's lines as they are; the standard lines apart from each
    // other by a break that the instruction box may run together.
    if (!padroes.isEmpty()) proprias << padroes.join(kQuebraPadrao);
    // Built once and used for both the barcode digits and the typeable line, so they always agree.
    const std::string barras = MontarCodigoBarras(banco, ced, t);
    const TSacado& s = t.Sacado;
    const TSacadoAvalista& av = *s.SacadoAvalista;
    TMontagem m{r.Titulo};
    m.Campo("NossoNum", Texto(banco.MontarCampoNossoNumero(ced, t), 100));
    m.Campo("CodCedente", Texto(banco.MontarCampoCodigoCedente(ced, t), 100));
    m.Campo("CodBarras", Texto(barras, 100));
    m.Campo("LinhaDigitavel", Texto(MontarLinhaDigitavel(barras), 100));
    m.Campo("TipoDoc", Texto(tipoDoc, 10));
    m.Campo("Vencimento", t.Vencimento);
    m.Campo("DataDocumento", t.DataDocumento);
    m.Campo("NumeroDocumento", Texto(t.NumeroDocumento, 20));
    m.Campo("TotalParcelas", static_cast<int64_t>(t.TotalParcelas));
    m.Campo("Parcela", static_cast<int64_t>(t.Parcela));
    m.Campo("EspecieDoc", Texto(t.EspecieDoc, 10));
    // The currency of every boleto of this program is the real.
    m.Campo("EspecieMod", Texto(Trim(t.EspecieMod).empty() ? std::string("R$") : t.EspecieMod, 10));
    m.Campo("UsoBanco", Texto(t.Extras->UsoBanco, 4));
    m.Campo("Aceite", Texto(banco.DefineLetraAceiteSimNao(t), 3));
    m.Campo("DataProcessamento", t.DataProcessamento);
    m.Campo("NossoNumero", Texto(t.NossoNumero, 20));
    m.Campo("Carteira", Texto(banco.MontarCampoCarteira(ced, t), 20));
    m.Campo("ValorDocumento", t.ValorDocumento);
    // Not cut either: its box fits it or refuses the output.
    m.Campo("LocalPagamento", Q(t.LocalPagamento));
    m.Campo("ValorMoraJuros", t.ValorMoraJuros.ArredondarABNT(4));
    m.Campo("ValorDesconto", t.ValorDesconto);
    m.Campo("ValorAbatimento", t.ValorAbatimento);
    m.Campo("DataMoraJuros", t.DataMoraJuros);
    m.Campo("DataDesconto", t.DataDesconto);
    m.Campo("DataAbatimento", t.DataAbatimento);
    m.Campo("DataProtesto", t.DataProtesto);
    m.Campo("PercentualMulta", t.PercentualMulta.ComoDouble());
    // Not cut: the instruction box fits it, or refuses the output.
    m.Campo("Mensagem", proprias.join(u'\n'));
    // Identifies the título's occurrence while the program runs: its
    // position in the list, from 1.
    m.Campo("OcorrenciaOriginal", static_cast<int64_t>(i + 1));
    m.Campo("Instrucao1", Texto(t.Instrucao1, 300));
    m.Campo("Instrucao2", Texto(t.Instrucao2, 300));
    m.Campo("Instrucao3", Texto(t.Extras->Instrucao3, 300));
    m.Campo("TextoLivre", Texto(t.Extras->TextoLivre, 2000));
    m.Campo("Asbace", QString());  // only bank 21 fills it; none of ours
    // Not cut either: a code cut short would be a wrong code.
    m.Campo("EMV", Q(t.QrCode->emv));
    m.Campo("ArquivoLogoEmp", Texto(t.Extras->ArquivoLogoEmp, 300));
    m.Campo("Sacado_NomeSacado", Texto(s.NomeSacado, 100));
    m.Campo("Sacado_CNPJCPF", Texto(CPFCNPJImpresso(s.CNPJCPF), 18));
    m.Campo("Sacado_Logradouro", Texto(s.Logradouro, 100));
    m.Campo("Sacado_Complemento", Texto(s.Complemento, 100));
    m.Campo("Sacado_Numero", Texto(s.Numero, 10));
    m.Campo("Sacado_Bairro", Texto(s.Bairro, 100));
    m.Campo("Sacado_Cidade", Texto(s.Cidade, 100));
    m.Campo("Sacado_UF", Texto(s.UF, 2));
    m.Campo("Sacado_CEP", Texto(CEPImpresso(s.CEP), 9));
    m.Campo("Sacado_Fone", Texto(s.Fone, 100));
    m.Campo("Sacado_Avalista", Texto(s.Avalista(), 100));
    m.Campo("Sacado_Avalista_Nome", Texto(av.NomeAvalista, 100));
    m.Campo("Sacado_Avalista_CNPJCPF", Texto(CPFCNPJImpresso(av.CNPJCPF), 18));
    m.Campo("Sacado_Avalista_Logradouro", Texto(av.Logradouro, 100));
    m.Campo("Sacado_Avalista_Numero", Texto(av.Numero, 10));
    m.Campo("Sacado_Avalista_Complemento", Texto(av.Complemento, 100));
    m.Campo("Sacado_Avalista_Bairro", Texto(av.Bairro, 100));
    m.Campo("Sacado_Avalista_Cidade", Texto(av.Cidade, 100));
    m.Campo("Sacado_Avalista_UF", Texto(av.UF, 2));
    m.Campo("Sacado_Avalista_CEP", Texto(CEPImpresso(av.CEP), 9));
    // Each título ends its own row, so the Titulo rows follow the list order.
    m.Fim();
  }
  return r;
}
