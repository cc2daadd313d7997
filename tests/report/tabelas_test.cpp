// The three tables the templates read, row by row, for a Banco do Brasil
// list of two títulos.
#include <QTest>
#include <utility>
#include <vector>

#include "apoio_relatorio.h"
#include "tabelas_relatorio.h"

namespace {

using TCampo = std::pair<QString, TValorRelatorio>;

// One line per field, naming its type, so that a wrong kind of value shows
// as plainly as a wrong value.
QString Descrever(const QString& campo, const TValorRelatorio& v) {
  // Tries each alternative of the variant in turn and writes its kind before its value. A kind not
  // handled here leaves valor empty, so the line reads "campo = " with nothing after it.
  QString valor;
  // Texts are quoted so that an empty one still shows, as in `UsoBanco = texto ""`, and a trailing
  // space stays visible.
  if (const auto* s = std::get_if<QString>(&v)) valor = QStringLiteral("texto \"%1\"").arg(*s);
  else if (const auto* n = std::get_if<int64_t>(&v)) valor = QStringLiteral("inteiro %1").arg(*n);
  else if (const auto* d = std::get_if<Dinheiro>(&v)) valor = QStringLiteral("decimal %1").arg(Q(d->Texto()));
  else if (const auto* t = std::get_if<TDateTime>(&v))
    valor = t->Vazia() ? QStringLiteral("data (vazia)")
                       : QStringLiteral("data %1 +%2ms").arg(Q(FormatDateTime("dd/mm/yyyy", *t))).arg(t->ms);
  else if (const auto* r = std::get_if<double>(&v)) valor = QStringLiteral("real %1").arg(*r, 0, 'g', 17);
  // The result looks like "TotalParcelas = inteiro 3" for I(3). A text "3" would read `texto "3"`
  // instead, so the two never compare equal.
  return campo + QStringLiteral(" = ") + valor;
}

// Describes one row by pairing the i-th field name with the i-th value. The names come from the
// table itself, so a field added to or dropped from the table changes the list's length and shows
// in the QCOMPARE.
QStringList Linha(const TTabelaRelatorio& t, int linha) {
  QStringList r;
  // Both lookups go through at(), so a row index past the rows, or a row shorter than the field
  // list, stops the test instead of reading past the end.
  for (int i = 0; i < t.campos.size(); ++i) r << Descrever(t.campos[i], t.linhas.at(size_t(linha)).at(size_t(i)));
  return r;
}

// Describes a hand-written expected row in the order given. Because QCOMPARE matches the two lists
// position by position, the order of the fields is checked as well as their values.
QStringList Linha(const std::vector<TCampo>& campos) {
  QStringList r;
  for (const auto& [nome, valor] : campos) r << Descrever(nome, valor);
  return r;
}

// The expected texts carry accents, such as "São Paulo" and "Galpão 3", so they are read as UTF-8
// to match what the tables hold.
QString T(const char* s) { return QString::fromUtf8(s); }

// One field of a row, described as the rows are.
QString Campo(const TTabelaRelatorio& t, int linha, const char* campo) {
  // Looks up a single field by name with Valor, so a test about one field need not spell out the
  // whole row. Field names are plain ASCII, which is why fromLatin1 is enough here.
  return Descrever(QString::fromLatin1(campo), t.Valor(linha, QString::fromLatin1(campo)));
}
// Gives the expected side the same "name = kind value" text as Campo, so a failure message shows
// both sides in one form.
QString Esperado(const char* campo, const TValorRelatorio& v) { return Descrever(QString::fromLatin1(campo), v); }
// Wraps a count as the int64_t alternative, so the expected kind is inteiro rather than whatever
// alternative a plain int would convert to.
TValorRelatorio I(int64_t n) { return n; }
// Stands for a date left unset. Descrever prints such a value as "data (vazia)" when Vazia()
// reports it empty.
const TValorRelatorio kSemData = TDateTime();

}  // namespace

// Fills the Banco, Cedente and Titulo tables from one TCenarioBB and compares their rows, field by
// field, as lists of described values.
class TabelasTeste : public QObject {
  Q_OBJECT

  // Every field of a título row, written by hand but for the barcode pair,
  // which the bank's own rules give, and OcorrenciaOriginal, whose value
  // means nothing outside the running program (only its kind is fixed).
  std::vector<TCampo> Titulo1(TCenarioBB& s, const TTabelaRelatorio& t, int linha) {
    // The entries must follow the table's own field order, since Linha compares by position.
    // OcorrenciaOriginal is copied from the table through Inteiro, so for that field only its
    // being an integer is tested.
    return {
        {"NossoNum", T("12345670000000001")},
        {"CodCedente", T("1606-3/6809350-1")},
        {"CodBarras", s.CodigoBarras(0)},
        {"LinhaDigitavel", s.LinhaDigitavel(0)},
        {"TipoDoc", T("CNPJ: ")},
        {"Vencimento", Data(2025, 3, 10)},
        {"DataDocumento", Data(2025, 3, 1)},
        {"NumeroDocumento", T("NF-1001/A")},
        {"TotalParcelas", I(3)},
        {"Parcela", I(1)},
        {"EspecieDoc", T("DM")},
        {"EspecieMod", T("R$")},
        {"UsoBanco", T("")},
        {"Aceite", T("N")},
        {"DataProcessamento", Data(2025, 3, 2)},
        {"NossoNumero", T("0000000001")},
        {"Carteira", T("17/019")},
        {"ValorDocumento", D("1234.56")},
        {"LocalPagamento", T("Pagar preferencialmente nas agencias do Banco do Brasil")},
        {"ValorMoraJuros", D("0.5")},
        {"ValorDesconto", D("10")},
        {"ValorAbatimento", D("0")},
        {"DataMoraJuros", Data(2025, 3, 10)},
        {"DataDesconto", Data(2025, 3, 5)},
        {"DataAbatimento", kSemData},
        {"DataProtesto", kSemData},
        {"PercentualMulta", 2.0},
        // The título's own line, then the standard lines (discount,
        // interest, fine) apart by the break the fitting may run together.
        {"Mensagem", T("Não aceitar pagamento em cheque\n") + Padroes(s, 0).join(kQuebraPadrao)},
        {"OcorrenciaOriginal", Inteiro(t, linha, "OcorrenciaOriginal")},
        {"Instrucao1", T("01")},
        {"Instrucao2", T("")},
        {"Instrucao3", T("")},
        {"TextoLivre", T("Referente ao pedido 77")},
        {"Asbace", T("")},
        {"EMV", T("")},
        {"ArquivoLogoEmp", T("/logos/velbor.png")},
        {"Sacado_NomeSacado", T("Maria da Silva")},
        {"Sacado_CNPJCPF", T("123.456.789-09")},
        {"Sacado_Logradouro", T("Rua das Flores")},
        {"Sacado_Complemento", T("Apto 12")},
        {"Sacado_Numero", T("100")},
        {"Sacado_Bairro", T("Centro")},
        {"Sacado_Cidade", T("São Paulo")},
        {"Sacado_UF", T("SP")},
        {"Sacado_CEP", T("01001-000")},
        {"Sacado_Fone", T("(11) 5555-0101")},
        {"Sacado_Avalista", T("")},
        {"Sacado_Avalista_Nome", T("")},
        {"Sacado_Avalista_CNPJCPF", T("")},
        {"Sacado_Avalista_Logradouro", T("")},
        {"Sacado_Avalista_Numero", T("")},
        {"Sacado_Avalista_Complemento", T("")},
        {"Sacado_Avalista_Bairro", T("")},
        {"Sacado_Avalista_Cidade", T("")},
        {"Sacado_Avalista_UF", T("")},
        {"Sacado_Avalista_CEP", T("")},
    };
  }

  // The second título has values longer than their fields: each is cut.
  std::vector<TCampo> Titulo2(TCenarioBB& s, const TTabelaRelatorio& t, int linha) {
    // Mirrors Titulo1 with the opposite choices: no instalments (0 and 0), dates where the first
    // título had none and none where it had them, and a payer name of "Comercial " plus 90 X's.
    // linha is passed in because this título is row 1 of the full list but row 0 when it is output
    // alone.
    return {
        {"NossoNum", T("12345670000000002")},
        {"CodCedente", T("1606-3/6809350-1")},
        {"CodBarras", s.CodigoBarras(1)},
        {"LinhaDigitavel", s.LinhaDigitavel(1)},
        {"TipoDoc", T("CNPJ: ")},
        {"Vencimento", Data(2025, 4, 10)},
        {"DataDocumento", Data(2025, 3, 1)},
        {"NumeroDocumento", T("NF 20.07-B")},
        {"TotalParcelas", I(0)},
        {"Parcela", I(0)},
        {"EspecieDoc", T("DM")},
        {"EspecieMod", T("R$")},  // none given: the real
        {"UsoBanco", T("ABCD")},
        {"Aceite", T("S")},
        {"DataProcessamento", Data(2025, 3, 2)},
        {"NossoNumero", T("0000000002")},
        {"Carteira", T("17/019")},
        {"ValorDocumento", D("99.9")},
        {"LocalPagamento", T("Pagar preferencialmente nas agencias do Banco do Brasil")},
        {"ValorMoraJuros", D("0")},
        {"ValorDesconto", D("0")},
        {"ValorAbatimento", D("5")},
        {"DataMoraJuros", kSemData},
        {"DataDesconto", kSemData},
        {"DataAbatimento", Data(2025, 4, 1)},
        {"DataProtesto", Data(2025, 4, 15)},
        {"PercentualMulta", 0.0},
        {"Mensagem", Padroes(s, 1).join(kQuebraPadrao)},
        {"OcorrenciaOriginal", Inteiro(t, linha, "OcorrenciaOriginal")},
        {"Instrucao1", T("")},
        {"Instrucao2", T("06")},
        {"Instrucao3", T("10")},
        {"TextoLivre", T("")},
        {"Asbace", T("")},
        {"EMV", T("")},
        {"ArquivoLogoEmp", T("")},
        {"Sacado_NomeSacado", QStringLiteral("Comercial ") + QString(90, u'X')},
        {"Sacado_CNPJCPF", T("11.222.333/0001-81")},
        {"Sacado_Logradouro", T("Rodovia SP-101")},
        {"Sacado_Complemento", T("")},
        {"Sacado_Numero", T("KM 12 S/N ")},
        {"Sacado_Bairro", T("Zona Rural")},
        {"Sacado_Cidade", T("Hortolândia")},
        {"Sacado_UF", T("SP")},
        {"Sacado_CEP", T("13185-000")},
        {"Sacado_Fone", T("")},
        {"Sacado_Avalista", T("Avalista Participações S.A.")},
        {"Sacado_Avalista_Nome", T("Avalista Participações S.A.")},
        {"Sacado_Avalista_CNPJCPF", T("22.333.444/0001-05")},
        {"Sacado_Avalista_Logradouro", T("Rua do Avalista")},
        {"Sacado_Avalista_Numero", T("9")},
        {"Sacado_Avalista_Complemento", T("Sala 1")},
        {"Sacado_Avalista_Bairro", T("Bela Vista")},
        {"Sacado_Avalista_Cidade", T("Valinhos")},
        {"Sacado_Avalista_UF", T("SP")},
        {"Sacado_Avalista_CEP", T("13270-000")},
    };
  }

  // The standard lines the engine adds to a título, as it words them.
  static QStringList Padroes(TCenarioBB& s, int titulo) {
    // Asks the engine for the standard lines of that título instead of repeating their wording. A
    // change of wording then leaves these tests alone, while the way they are joined with
    // kQuebraPadrao is still checked.
    std::vector<std::string> linhas;
    s.boleto.AdicionarMensagensPadroes(s.Titulo(titulo), linhas);
    QStringList r;
    for (const auto& l : linhas) r << Q(l);
    return r;
  }

  // Returns the table's own value when it is an int64_t. Otherwise it returns a text marker, so
  // the row comparison fails and shows "(não é inteiro)" instead of passing with whatever was
  // there.
  static TValorRelatorio Inteiro(const TTabelaRelatorio& t, int linha, const char* campo) {
    const TValorRelatorio v = t.Valor(linha, QString::fromLatin1(campo));
    return std::holds_alternative<int64_t>(v) ? v : TValorRelatorio(QStringLiteral("(não é inteiro)"));
  }

 private slots:
  // Index -1 fills the tables for every título. The logo directory, given here without a trailing
  // slash, reaches DirLogo as given.
  void BancoECedente() {
    TCenarioBB s;
    const TTabelasRelatorio t = PreencherTabelas(s.boleto, -1, QStringLiteral("/opt/velbor/Logos"));

    // Each table's name is checked as well as its rows.
    QCOMPARE(t.Banco.nome, QStringLiteral("Banco"));
    // Banco and Cedente have one row each, however many títulos there are.
    QCOMPARE(t.Banco.linhas.size(), size_t(1));
    QCOMPARE(Linha(t.Banco, 0), Linha({
                                    {"Numero", T("001")},
                                    {"Digito", T("9")},
                                    {"Nome", T("Banco do Brasil")},
                                    {"DirLogo", T("/opt/velbor/Logos")},
                                    {"OrientacoesBanco", T("")},
                                    {"CIP", T("")},
                                }));

    QCOMPARE(t.Cedente.nome, QStringLiteral("Cedente"));
    QCOMPARE(t.Cedente.linhas.size(), size_t(1));
    // Only ResponEmissao and TipoInscricao are integers. Conta is text, so its leading zeros in
    // "000006809350" are kept.
    QCOMPARE(Linha(t.Cedente, 0), Linha({
                                      {"Nome", T("Velbor Indústria e Comércio Ltda")},
                                      {"CodigoCedente", T("1606-3/6809350-1")},
                                      {"CodigoTransmissao", T("TX99")},
                                      {"Agencia", T("1606")},
                                      {"AgenciaDigito", T("3")},
                                      {"Conta", T("000006809350")},
                                      {"ContaDigito", T("1")},
                                      {"Modalidade", T("019")},
                                      {"Convenio", T("1234567")},
                                      {"ResponEmissao", I(1)},
                                      {"CNPJCPF", T("07.412.553/0001-09")},
                                      {"TipoInscricao", I(1)},
                                      {"Logradouro", T("Avenida Brasil")},
                                      {"NumeroRes", T("1500")},
                                      {"Complemento", T("Galpão 3")},
                                      {"Bairro", T("Distrito Industrial")},
                                      {"Cidade", T("Campinas")},
                                      {"UF", T("SP")},
                                      {"CEP", T("13050-000")},
                                      {"Telefone", T("+55 (19) 3232-1")},
                                  }));
  }

  void TitulosNaOrdemDaLista() {
    TCenarioBB s;
    const TTabelasRelatorio t = PreencherTabelas(s.boleto, -1, QString());
    QCOMPARE(t.Titulo.nome, QStringLiteral("Titulo"));
    // Two títulos in the scenario give two rows, and the rows come in list order.
    QCOMPARE(t.Titulo.linhas.size(), size_t(2));
    QCOMPARE(Linha(t.Titulo, 0), Linha(Titulo1(s, t.Titulo, 0)));
    QCOMPARE(Linha(t.Titulo, 1), Linha(Titulo2(s, t.Titulo, 1)));
    // The barcode pair really is the bank's: 44 and 54 characters.
    QCOMPARE(s.CodigoBarras(0).size(), 44);
    // The rows above take the barcode and the digitable line from the scenario, so their lengths
    // are checked here against fixed numbers.
    QCOMPARE(s.LinhaDigitavel(0).size(), 54);
  }

  // The document kind follows the beneficiary's kind of registration.
  void TipoDoc() {
    // Each kind gets a fresh scenario, so no kind carries over from the previous one.
    const std::pair<TPessoa, const char*> casos[] = {{pFisica, "CPF: "}, {pJuridica, "CNPJ: "}, {pOutras, "DOC.: "}};
    for (const auto& [tipo, texto] : casos) {
      TCenarioBB s;
      s.boleto.Cedente.TipoInscricao = tipo;
      const TTabelasRelatorio t = PreencherTabelas(s.boleto, -1, QString());
      // TipoDoc follows the beneficiary, so the second título's row shows the same prefix as the
      // first.
      QCOMPARE(Campo(t.Titulo, 1, "TipoDoc"), Esperado("TipoDoc", T(texto)));
      // The registration kind is stored as the enum's integer value, an int64_t.
      QCOMPARE(Campo(t.Cedente, 0, "TipoInscricao"), Esperado("TipoInscricao", I(tipo)));
    }
  }

  // A message longer than the 600 characters the field used to keep is
  // kept whole, standard lines included: its box fits it or refuses the
  // output, but nothing is lost on the way. The payment place likewise.
  void MensagemELocalInteiros() {
    // The first título's own lines come to 590 + 1 + 21 + 1 + 15 + 1 = 629 characters, counting
    // the three newlines, before the standard lines start. That is past 600.
    TCenarioBB s;
    s.Titulo(0).Mensagem = {std::string(590, 'a'), "fim da primeira parte", "também impresso"};
    s.Titulo(0).LocalPagamento = std::string(120, 'b');
    // Index 0 fills only the first título, so its row is row 0.
    const TTabelasRelatorio t = PreencherTabelas(s.boleto, 0, QString());
    QCOMPARE(Campo(t.Titulo, 0, "Mensagem"),
             Esperado("Mensagem", QString(590, u'a') + QStringLiteral("\nfim da primeira parte\ntambém impresso\n") +
                                      Padroes(s, 0).join(kQuebraPadrao)));
    // All 120 characters of the payment place are kept.
    QCOMPARE(Campo(t.Titulo, 0, "LocalPagamento"), Esperado("LocalPagamento", QString(120, u'b')));
  }

  // The título's PIX code, as the bank gave it; none for a título without.
  void EmvDoTitulo() {
    TCenarioBB s;
    const std::string emv =
        "00020126580014br.gov.bcb.pix0136123e4567-e12b-12d1-a456-4266554400005204000053039865802BR5913Fulano de "
        "Tal6008BRASILIA62070503***63041D3D";
    // Only the second título gets a code, so the first is left without one to compare against.
    s.Titulo(1).QrCode->emv = emv;
    const TTabelasRelatorio t = PreencherTabelas(s.boleto, -1, QString());
    // A título without a code shows an empty text, still of kind texto.
    QCOMPARE(Campo(t.Titulo, 0, "EMV"), Esperado("EMV", QString()));
    QCOMPARE(Campo(t.Titulo, 1, "EMV"), Esperado("EMV", Q(emv)));
  }

  // The engine turned off standard messages: only the título's own lines.
  void SemMensagensPadrao() {
    TCenarioBB s;
    s.boleto.ImprimirMensagemPadrao = false;
    const TTabelasRelatorio t = PreencherTabelas(s.boleto, -1, QString());
    // Without the standard lines the own line has no newline after it. The second título, which
    // has no lines of its own, gets an empty text.
    QCOMPARE(Campo(t.Titulo, 0, "Mensagem"), Esperado("Mensagem", T("Não aceitar pagamento em cheque")));
    QCOMPARE(Campo(t.Titulo, 1, "Mensagem"), Esperado("Mensagem", QString()));
  }

  // Through the back end: the index chooses the one título output, the
  // beneficiary code stays the first título's, and the tables are refilled
  // at every output.
  void UmTituloPeloIndice() {
    QTemporaryDir pasta;
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;
    // The trailing slash given here is dropped in DirLogo, as checked below.
    r.SetDirLogo((pasta.path() + QStringLiteral("/Logos/")).toStdString());
    r.SetNomeArquivo(pasta.filePath(QStringLiteral("um.html")).toStdString());
    r.Filtro = fiHTML;

    // Index 1 chooses the second título. Its row becomes row 0 of a one-row table, which is why
    // Titulo2 is called with 0.
    r.IndiceImprimirIndividual = 1;
    r.Imprimir();
    // Tabelas() returns the tables as the last Imprimir filled them.
    const TTabelasRelatorio& t = r.Tabelas();
    QCOMPARE(t.Titulo.linhas.size(), size_t(1));
    QCOMPARE(Linha(t.Titulo, 0), Linha(Titulo2(s, t.Titulo, 0)));
    QCOMPARE(Campo(t.Cedente, 0, "CodigoCedente"), Esperado("CodigoCedente", T("1606-3/6809350-1")));
    QCOMPARE(Campo(t.Banco, 0, "DirLogo"), Esperado("DirLogo", pasta.path() + QStringLiteral("/Logos")));

    // Going back to -1 refills the tables: two rows again, not the single row left from the run
    // before.
    r.IndiceImprimirIndividual = -1;
    r.Imprimir();
    QCOMPARE(r.Tabelas().Titulo.linhas.size(), size_t(2));
    QCOMPARE(Linha(r.Tabelas().Titulo, 0), Linha(Titulo1(s, r.Tabelas().Titulo, 0)));
    QCOMPARE(r.Tabelas().Banco.linhas.size(), size_t(1));
    QCOMPARE(r.Tabelas().Cedente.linhas.size(), size_t(1));
  }
};

// Runs every private slot in the order declared. The moc include is needed because a Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(TabelasTeste)
#include "tabelas_test.moc"
