/*
 * Builds a fixed test scene for the report engine: one beneficiary account and two títulos with
 * different payers, several of them holding values at or past their fields' limits, wired to a
 * TBoletoRelatorio that starts on a small inline template. Tests change fields on a TCenarioBB
 * after it is built and then ask the report for output. Executar, Campos, TextoDoPdf and
 * ArquivosDa then inspect what reached the disk through external command-line readers. The
 * expected barcode and typeable line are recomputed from the same engine and cedente, so they
 * follow whatever normalisation did to the data.
 */
#pragma once
// Shared by the report tests: a Banco do Brasil engine with two títulos, a
// small template whose layout does not move, and the command-line readers
// that look at what was written.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "boleto.h"
#include "boleto_relatorio.h"
#include "codigo_barras.h"
#include "dinheiro.h"

// QString::fromStdString reads the bytes as UTF-8, which keeps the accented names set below
// intact.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// The texts given here use a dot for decimals: D("1234.56") is the value the templates later print
// as 1.234,56.
inline Dinheiro D(const char* texto) { return *Dinheiro::LerDecimal(texto); }

// Argument order is year, month, day, so Data(2025, 3, 10) is the date a template prints as
// 10/03/2025.
inline TDateTime Data(int ano, int mes, int dia) { return EncodeDate(ano, mes, dia); }

// A page of 120 x 50 mm per título: the payer, the typeable line and the
// barcode.
inline const QString kModeloPequeno = QStringLiteral(
    "relatorio \"Boleto de teste\"\n"
    "pagina largura=120 altura=50\n"
    "banda Titulo y=0 altura=50 por-pagina=1\n"
    "texto x=5 y=3 l=110 a=5 tamanho=10 \"[Titulo.Sacado_NomeSacado]\"\n"
    "texto x=5 y=10 l=110 a=5 tamanho=9 \"[Titulo.LinhaDigitavel]\"\n"
    "barras x=8 y=20 a=15 \"[Titulo.CodBarras]\"\n");

// Adjacent string literals join at compile time, so the path is fixed when the tests are built.
// Its .fr3 ending makes CarregaFastReportFile read it as a file rather than as template text.
inline const QString kModeloBoletoFR = QStringLiteral(PROJETO_DIR "/resources/Report/BoletoFR.fr3");

// The beneficiary's Banco do Brasil account with a seven-digit convênio and
// two títulos of different payers.
struct TCenarioBB {
  // SetBoleto hands the report this member's address, so a scene must stay where it was built.
  // Moving it would leave relatorio pointing at the old engine.
  TBoleto boleto;
  // Declared after boleto, so it is destroyed first and never outlives the engine it points to.
  std::unique_ptr<TBoletoRelatorio> relatorio;

  // The folder goes unchanged to the TBoletoRelatorio constructor; tests that do not care use the
  // default.
  explicit TCenarioBB(const QString& pastaPrograma = QStringLiteral("/opt/velbor")) {
    boleto.TipoCobranca = cobBancoDoBrasil;
    TCedente& c = boleto.Cedente;
    c.Nome = "Velbor Indústria e Comércio Ltda";
    c.Agencia = "1606";
    c.AgenciaDigito = "3";
    c.Conta = "6809350";
    c.ContaDigito = "1";
    c.Convenio = "1234567";
    c.Modalidade = "019";
    c.CodigoTransmissao = "TX99";
    c.ResponEmissao = tbBancoEmite;
    c.CNPJCPF = "07412553000109";
    c.Logradouro = "Avenida Brasil";
    c.NumeroRes = "1500";
    c.Complemento = "Galpão 3";
    c.Bairro = "Distrito Industrial";
    c.Cidade = "Campinas";
    c.UF = "SP";
    c.CEP = "13050-000";
    c.Telefone = "+55 (19) 3232-10101";  // one character over its field
    // The normalised cedente is copied back over the original, so the títulos below are normalised
    // against these values and not the raw ones.
    c = boleto.Banco().NormalizarCedente(c);

    TTitulo& t1 = boleto.CriarTituloNaLista();
    t1.Carteira = "17";
    t1.NossoNumero = "1";
    t1.Vencimento = Data(2025, 3, 10);
    t1.ValorDocumento = D("1234.56");
    t1.DataDocumento = Data(2025, 3, 1);
    t1.DataProcessamento = Data(2025, 3, 2);
    t1.NumeroDocumento = "NF-1001/A";
    // Parcela 1 of 3 is what the expression [Titulo.Parcela]/[Titulo.TotalParcelas] prints as
    // "1/3".
    t1.TotalParcelas = 3;
    t1.Parcela = 1;
    t1.EspecieMod = "R$";
    t1.Mensagem = {"Não aceitar pagamento em cheque"};
    t1.ValorDesconto = D("10");
    t1.DataDesconto = Data(2025, 3, 5);
    t1.ValorMoraJuros = D("0.5");
    t1.DataMoraJuros = Data(2025, 3, 10);
    t1.PercentualMulta = D("2");
    t1.Instrucao1 = "01";
    t1.Extras->TextoLivre = "Referente ao pedido 77";
    t1.Extras->ArquivoLogoEmp = "/logos/velbor.png";
    TSacado& s1 = t1.Sacado;
    s1.NomeSacado = "Maria da Silva";
    s1.CNPJCPF = "123.456.789-09";
    s1.Logradouro = "Rua das Flores";
    s1.Complemento = "Apto 12";
    s1.Numero = "100";
    s1.Bairro = "Centro";
    s1.Cidade = "São Paulo";
    s1.UF = "SP";
    s1.CEP = "01001-000";
    s1.Fone = "(11) 5555-0101";

    TTitulo& t2 = boleto.CriarTituloNaLista();
    t2.Carteira = "17";
    t2.NossoNumero = "2";
    t2.Vencimento = Data(2025, 4, 10);
    t2.ValorDocumento = D("99.9");
    t2.DataDocumento = Data(2025, 3, 1);
    t2.DataProcessamento = Data(2025, 3, 2);
    // This document number names the second título in error messages and is what band row 1
    // prints.
    t2.NumeroDocumento = "NF 20.07-B";
    t2.Extras->UsoBanco = "ABCDE";
    t2.Aceite = atSim;
    t2.ValorAbatimento = D("5");
    t2.DataAbatimento = Data(2025, 4, 1);
    t2.DiasDeProtesto = 5;
    t2.Instrucao2 = "06";
    t2.Extras->Instrucao3 = "10";
    TSacado& s2 = t2.Sacado;
    s2.NomeSacado = "Comercial " + std::string(100, 'X') + " Ltda";  // 115 characters
    s2.CNPJCPF = "11.222.333/0001-81";
    s2.Logradouro = "Rodovia SP-101";
    s2.Numero = "KM 12 S/N B";  // 11 characters
    s2.Bairro = "Zona Rural";
    s2.Cidade = "Hortolândia";
    // Three letters where a state code has two.
    s2.UF = "SPX";
    s2.CEP = "13185-000";
    TSacadoAvalista& a2 = *s2.SacadoAvalista;
    a2.NomeAvalista = "Avalista Participações S.A.";
    a2.CNPJCPF = "22.333.444/0001-05";
    a2.Logradouro = "Rua do Avalista";
    a2.Numero = "9";
    a2.Complemento = "Sala 1";
    a2.Bairro = "Bela Vista";
    a2.Cidade = "Valinhos";
    a2.UF = "SP";
    a2.CEP = "13270-000";

    // Runs only after both títulos exist and the cedente is normalised, since each título is
    // adjusted against c, which refers to boleto.Cedente.
    for (TTitulo& t : boleto.ListadeBoletos) boleto.Banco().NormalizarTitulo(c, t);

    // The report is built last, once the engine is complete. Its template is given as text, which
    // CarregaFastReportFile accepts when the value has no .fr3 ending.
    relatorio = std::make_unique<TBoletoRelatorio>(pastaPrograma);
    relatorio->SetBoleto(&boleto);
    relatorio->FastReportFile = kModeloPequeno;
    relatorio->SoftwareHouse = "Velbor Sistemas";
  }
  // No bounds check; the scene holds only indexes 0 and 1.
  TTitulo& Titulo(int i) { return boleto.ListadeBoletos[i]; }
  // Recomputed on every call from the engine's current state, so fields a test changes after
  // construction show up in the expected barcode.
  std::string Barras(int i) { return MontarCodigoBarras(boleto.Banco(), boleto.Cedente, Titulo(i)); }
  QString CodigoBarras(int i) { return Q(Barras(i)); }
  // The typeable line is derived from the barcode digits, not read from the título.
  QString LinhaDigitavel(int i) { return Q(MontarLinhaDigitavel(Barras(i))); }
};

struct TResultadoProcesso {
  // Stays -1 when the program is missing, does not finish in time, or crashes, so a check for 0
  // fails in each case.
  int codigo = -1;
  QString saida, erros;
};

// Runs a reader of the produced files; a missing program fails the test
// that needs it instead of passing silently.
inline TResultadoProcesso Executar(const QString& programa, const QStringList& argumentos) {
  TResultadoProcesso r;
  // findExecutable searches PATH. Without the program nothing is started, and the reason goes to
  // erros for the failing check to print.
  if (QStandardPaths::findExecutable(programa).isEmpty()) {
    r.erros = programa + QStringLiteral(" não está instalado");
    return r;
  }
  QProcess p;
  p.start(programa, argumentos);
  // Waits at most 60000 ms, that is 60 seconds.
  if (!p.waitForFinished(60000)) {
    r.erros = programa + QStringLiteral(" não terminou");
    return r;
  }
  // A crash is reported as -1 instead of whatever exit code Qt holds after an abnormal end.
  r.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.saida = QString::fromUtf8(p.readAllStandardOutput());
  r.erros = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// "Chave: valor" lines of pdfinfo and similar readers.
inline QMap<QString, QString> Campos(const QString& saida) {
  QMap<QString, QString> r;
  // The value is everything after the first colon, so "Chave: a:b" maps Chave to "a:b". Lines
  // without a colon, or starting with one, are dropped. A repeated key keeps its last value.
  for (const QString& l : saida.split(u'\n', Qt::SkipEmptyParts)) {
    const qsizetype i = l.indexOf(u':');
    if (i > 0) r.insert(l.left(i).trimmed(), l.mid(i + 1).trimmed());
  }
  return r;
}

// The text of a PDF, its blanks collapsed, as a reader extracts it.
inline QString TextoDoPdf(const QString& arquivo) {
  // -layout keeps the page's columns, and "-" sends the text to standard output. simplified() then
  // turns every run of blanks and newlines into one space, so checks need not match the layout's
  // spacing. Without pdftotext the result is empty.
  const TResultadoProcesso r = Executar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
  return r.saida.simplified();
}

inline QStringList ArquivosDa(const QString& pasta) {
  // Only regular files, sorted by name, so an empty list means nothing was written into the
  // folder.
  return QDir(pasta).entryList(QDir::Files, QDir::Name);
}
