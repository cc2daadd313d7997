// Templates: where they come from, how their text is read, how field
// references are written out, and the bars of the barcode.
#include <QTest>
#include <stdexcept>

#include "apoio_relatorio.h"
#include "codigo_barras_itf.h"
#include "erro.h"
#include "expressao.h"
#include "modelo_relatorio.h"

namespace {

// Returns the message of any std::exception the parser throws. Text that parses yields a
// placeholder, so a row expecting an error fails with a readable difference.
QString ErroDoModelo(const QString& texto) {
  try {
    LerModeloRelatorio(texto);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  }
  return QStringLiteral("(nenhum erro)");
}

// EBoleto is caught first, so the prefixed branch only takes other std::exception types. A
// comparison then shows when an error arrived as the wrong type.
template <typename F>
QString MensagemDe(F&& acao) {
  try {
    acao();
  } catch (const EBoleto& e) {
    return QString::fromUtf8(e.what());
  } catch (const std::exception& e) {
    return QStringLiteral("(não é EBoleto) ") + QString::fromUtf8(e.what());
  }
  return QStringLiteral("(nenhum erro)");
}

const QString kCabecalho = QStringLiteral("pagina largura=100 altura=50\nbanda Titulo y=0 altura=50 por-pagina=1\n");

}  // namespace

class ModeloTeste : public QObject {
  Q_OBJECT

 private slots:
  void ModeloPequenoLido() {
    const TModeloRelatorio m = LerModeloRelatorio(kModeloPequeno);
    QCOMPARE(m.nome, QStringLiteral("Boleto de teste"));
    QCOMPARE(m.largura, 120.0);
    QCOMPARE(m.altura, 50.0);
    QCOMPARE(m.banda.tabela, QStringLiteral("Titulo"));
    QCOMPARE(m.banda.porPagina, 1);
    // The small template has no page-level objects; all three objects sit in the band.
    QCOMPARE(m.pagina.size(), size_t(0));
    QCOMPARE(m.banda.objetos.size(), size_t(3));
    const TObjetoRelatorio& barras = m.banda.objetos[2];
    QCOMPARE(int(barras.tipo), int(TTipoObjeto::Barras));
    // Counted from the "relatorio" line as 1, the barras line is the sixth of kModeloPequeno.
    QCOMPARE(barras.linhaModelo, 6);
    QCOMPARE(barras.conteudo, QStringLiteral("[Titulo.CodBarras]"));
    // The template gives the barcode no l, and the parsed object keeps 0 for it.
    QCOMPARE(QRectF(barras.x, barras.y, barras.l, barras.a), QRectF(8, 20, 0, 15));
  }

  // A template author is told the line at fault, counted from 1 with blank
  // and comment lines included.
  void ErrosNomeiamALinha_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("erro");
    // After the two header lines, the empty line is 3, the comment is 4 and "quadro" is 5, so
    // blank and comment lines are counted.
    QTest::newRow("comando desconhecido")
        << kCabecalho + QStringLiteral("\n# comentário\nquadro x=1 y=2\n")
        << QStringLiteral("Modelo de relatório, linha 5: comando desconhecido: quadro");
    // A comma is not accepted as a decimal separator in attributes.
    QTest::newRow("número inválido")
        << kCabecalho + QStringLiteral("texto x=1 y=2,5 l=3 a=4 \"A\"\n")
        << QStringLiteral("Modelo de relatório, linha 3: valor numérico inválido em y: \"2,5\"");
    QTest::newRow("número inválido na página")
        << QStringLiteral("pagina largura=dez altura=50\n")
        << QStringLiteral("Modelo de relatório, linha 1: valor numérico inválido em largura: \"dez\"");
    QTest::newRow("aspas sem fechamento")
        << kCabecalho + QStringLiteral("texto x=1 y=1 l=1 a=1 \"ok\"\r\ntexto x=1 y=1 l=1 a=1 \"[Titulo.NossoNum]\n")
        << QStringLiteral("Modelo de relatório, linha 4: aspas sem fechamento");
    QTest::newRow("atributo desconhecido")
        << kCabecalho + QStringLiteral("linha x=1 y=1 x2=5 y2=1 grossura=2\n")
        << QStringLiteral("Modelo de relatório, linha 3: atributo desconhecido: grossura");
    // Conditions take Tabela.Campo without brackets; both a bare field and a bracketed reference
    // are rejected.
    QTest::newRow("condição sem campo")
        << kCabecalho + QStringLiteral("texto x=1 y=1 l=1 a=1 se=TotalParcelas \"A\"\n")
        << QStringLiteral("Modelo de relatório, linha 3: condição inválida em se: \"TotalParcelas\" (escreva Tabela.Campo)");
    QTest::newRow("condição sem campo, ao contrário")
        << kCabecalho + QStringLiteral("texto x=1 y=1 l=1 a=1 sem=[Titulo.EMV] \"A\"\n")
        << QStringLiteral("Modelo de relatório, linha 3: condição inválida em sem: \"[Titulo.EMV]\" (escreva Tabela.Campo)");
    QTest::newRow("ajustar sem largura")
        << kCabecalho + QStringLiteral("texto x=1 y=1 a=4 ajustar \"[Titulo.Mensagem]\"\n")
        << QStringLiteral("Modelo de relatório, linha 3: texto com ajustar precisa de largura (l) e altura (a)");
    QTest::newRow("sem banda")
        << QStringLiteral("pagina largura=100 altura=50\n")
        << QStringLiteral("Modelo de relatório, linha 1: falta a linha \"banda\" com altura e por-pagina");
  }
  void ErrosNomeiamALinha() {
    QFETCH(QString, texto);
    QFETCH(QString, erro);
    QCOMPARE(ErroDoModelo(texto), erro);
  }

  // The same fault reaches whoever asked for the output, as the engine's
  // error.
  void ErroDoModeloNaSaida() {
    QTemporaryDir pasta;
    TCenarioBB s;
    s.relatorio->FastReportFile = kCabecalho + QStringLiteral("quadro\n");
    s.relatorio->SetNomeArquivo(pasta.filePath(QStringLiteral("b.pdf")).toStdString());
    QCOMPARE(MensagemDe([&] { s.relatorio->GerarPDF(); }),
             QStringLiteral("Modelo de relatório, linha 3: comando desconhecido: quadro"));
    // Nothing is written when the template fails, not even an empty or partial file.
    QCOMPARE(ArquivosDa(pasta.path()), QStringList());
  }

  void Expressoes_data() {
    QTest::addColumn<QString>("conteudo");
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("texto");
    QTest::newRow("texto") << QStringLiteral("[Titulo.Sacado_NomeSacado]") << 0 << QStringLiteral("Maria da Silva");
    QTest::newRow("linha da banda") << QStringLiteral("[Titulo.NumeroDocumento]") << 1 << QStringLiteral("NF 20.07-B");
    // Banco has a single row, so asking for row 1 still prints its values.
    QTest::newRow("outra tabela na linha 0") << QStringLiteral("[Banco.Numero]-[Banco.Digito]") << 1 << QStringLiteral("001-9");
    QTest::newRow("data") << QStringLiteral("Vence em [Titulo.Vencimento]") << 0 << QStringLiteral("Vence em 10/03/2025");
    QTest::newRow("data com formato") << QStringLiteral("[Titulo.Vencimento:dd/mm/yy]") << 0 << QStringLiteral("10/03/25");
    // An empty date prints nothing, leaving only the text around it.
    QTest::newRow("sem data") << QStringLiteral("<[Titulo.DataAbatimento]>") << 0 << QStringLiteral("<>");
    QTest::newRow("dinheiro") << QStringLiteral("[Titulo.ValorDocumento]") << 0 << QStringLiteral("1.234,56");
    // The format is applied with Brazilian separators: 99.9 with "R$ #,##0.00" gives "R$ 99,90".
    QTest::newRow("dinheiro com formato") << QStringLiteral("[Titulo.ValorDocumento:R$ #,##0.00]") << 1
                                          << QStringLiteral("R$ 99,90");
    QTest::newRow("inteiro") << QStringLiteral("[Titulo.Parcela]/[Titulo.TotalParcelas]") << 0 << QStringLiteral("1/3");
    QTest::newRow("real") << QStringLiteral("[Titulo.PercentualMulta]%") << 0 << QStringLiteral("2%");
    // "[[" writes one literal bracket, and what follows is printed as plain text.
    QTest::newRow("colchete escrito") << QStringLiteral("[[Titulo.Parcela]") << 0 << QStringLiteral("[Titulo.Parcela]");
    // An unknown table or field expands to nothing, with no error.
    QTest::newRow("tabela desconhecida") << QStringLiteral("a[Conta.Numero]b") << 0 << QStringLiteral("ab");
    QTest::newRow("campo desconhecido") << QStringLiteral("a[Titulo.Nada]b") << 0 << QStringLiteral("ab");
    // An unclosed reference, like an unclosed separator below, is printed literally.
    QTest::newRow("sem fechamento") << QStringLiteral("a[Titulo.Parcela") << 0 << QStringLiteral("a[Titulo.Parcela");
    QTest::newRow("chave escrita") << QStringLiteral("{{[Titulo.Parcela]}") << 0 << QStringLiteral("{1}");
    QTest::newRow("separador sem fechamento") << QStringLiteral("[Titulo.Parcela]{ - ") << 0 << QStringLiteral("1{ - ");
    // Braces hold separators that appear only between non-empty parts. Here the first título has
    // no guarantor, so its part and " / " drop. The part "x[Titulo.Nada]" expands to nothing, so
    // it drops with its literal x and the ", " before it, leaving "NF-1001/A".
    QTest::newRow("partes vazias saem") << QStringLiteral("[Titulo.Sacado_Avalista]{ / }[Titulo.NumeroDocumento]{, }x[Titulo.Nada]")
                                        << 0 << QStringLiteral("NF-1001/A");
  }
  void Expressoes() {
    QFETCH(QString, conteudo);
    QFETCH(int, linha);
    QFETCH(QString, texto);
    TCenarioBB s;
    const TTabelasRelatorio t = PreencherTabelas(s.boleto, -1, QString());
    QCOMPARE(ExpandirConteudo(conteudo, t, QStringLiteral("Titulo"), linha), texto);
  }

  // What the templates print for payer, guarantor and beneficiary, whatever
  // way the ERP keeps CPF, CNPJ and CEP: masked, and addresses joined with
  // no separator left beside an empty part, no doubled blank, nothing at
  // all for an empty address. Every template prints them alike.
  void CamposImpressos_data() {
    // Each row's values go into the fields listed in campos below, in the same order.
    QTest::addColumn<QStringList>("dados");     // CPF/CNPJ, rua, número, complemento, bairro, cidade, UF, CEP, avalista, CEP do beneficiário
    QTest::addColumn<QStringList>("impresso");  // CPF/CNPJ, endereço, cidade, avalista, cidade do beneficiário
    QTest::newRow("só dígitos") << QStringList{"52998224725", "Rua Moreira César", "976", "", "Icaraí", "Niterói", "RJ",
                                               "24230052", "11222333000181", "13050000"}
                                << QStringList{"CPF/CNPJ: 529.982.247-25", "Rua Moreira César, 976 - Icaraí",
                                               "Niterói/RJ - CEP 24230-052", "11.222.333/0001-81",
                                               "Campinas/SP - CEP 13050-000"};
    QTest::newRow("já com máscara") << QStringList{"11.222.333/0001-81", "Av. Goiás", "10", "Sala 2", "Centro", "Goiânia",
                                                   "GO", "74115-030", "529.982.247-25", "13050-000"}
                                    << QStringList{"CPF/CNPJ: 11.222.333/0001-81", "Av. Goiás, 10 Sala 2 - Centro",
                                                   "Goiânia/GO - CEP 74115-030", "529.982.247-25",
                                                   "Campinas/SP - CEP 13050-000"};
    // With the beneficiary's CEP emptied too, its city line loses the " - CEP" part but keeps
    // "Campinas/SP".
    QTest::newRow("endereço vazio") << QStringList{"", "", "", "", "", "", "", "", "", ""}
                                    << QStringList{"CPF/CNPJ: ", "", "", "", "Campinas/SP"};
    // Blanks around values are trimmed. A half-masked CPF is masked again from its eleven digits,
    // and the complement joins the street with a single space when there is no number.
    QTest::newRow("partes soltas") << QStringList{" 529.982.24725 ", " Rua das Flores ", "", "Casa 2 ", "", "Niterói", "",
                                                  "", "", ""}
                                   << QStringList{"CPF/CNPJ: 529.982.247-25", "Rua das Flores Casa 2", "Niterói", "",
                                                  "Campinas/SP"};
    // A CPF or CEP with too few digits is printed as given, without a mask.
    QTest::newRow("dígitos de menos") << QStringList{"1234567", "", "S/N", "", "Zona Rural", "", "SP", "7411503", "", ""}
                                      << QStringList{"CPF/CNPJ: 1234567", "S/N - Zona Rural", "SP - CEP 7411503", "",
                                                     "Campinas/SP"};
  }
  void CamposImpressos() {
    QFETCH(QStringList, dados);
    QFETCH(QStringList, impresso);
    TCenarioBB s;
    TSacado& p = s.Titulo(0).Sacado;
    // Indexes must match the columns of dados; the loop writes field i from column i.
    std::string* campos[] = {&p.CNPJCPF, &p.Logradouro, &p.Numero, &p.Complemento, &p.Bairro, &p.Cidade, &p.UF, &p.CEP,
                             &p.SacadoAvalista->CNPJCPF, &s.boleto.Cedente.CEP};
    for (int i = 0; i < dados.size(); ++i) *campos[i] = dados[i].toStdString();
    // Filled after the fields are overwritten, so the tables hold the row's values.
    const TTabelasRelatorio t = PreencherTabelas(s.boleto, 0, QString());
    const char* quadros[] = {"CPF/CNPJ do pagador", "Endereço do pagador", "Cidade do pagador",
                             "CPF/CNPJ do sacador/avalista", "Cidade do beneficiário"};
    // Each template has these boxes once or twice (receipt and slip).
    for (const char* arquivo : {"BoletoFR.fr3", "BoletoCarne.fr3"}) {
      QFile f(QStringLiteral(PROJETO_DIR "/resources/Report/") + QString::fromLatin1(arquivo));
      QVERIFY(f.open(QIODevice::ReadOnly));
      const TModeloRelatorio m = LerModeloRelatorio(QString::fromUtf8(f.readAll()));
      for (size_t k = 0; k < std::size(quadros); ++k) {
        int achados = 0;
        for (const TObjetoRelatorio& o : m.banda.objetos) {
          const QString nome = QString::fromUtf8(quadros[k]);
          // A box matches by its exact name or by that name followed by " (", which covers the
          // copy of a box that appears twice.
          if (o.nome != nome && !o.nome.startsWith(nome + QStringLiteral(" ("))) continue;
          ++achados;
          QCOMPARE(ExpandirConteudo(o.conteudo, t, QStringLiteral("Titulo"), 0), impresso[int(k)]);
        }
        // Each box must exist in each template, so renaming one fails here instead of passing with
        // no comparison made.
        QVERIFY2(achados > 0, qPrintable(QString::fromLatin1(arquivo) + u' ' + QString::fromUtf8(quadros[k])));
      }
    }
  }

  // Digit 1 is wide-narrow-narrow-narrow-wide on the bars, digit 2
  // narrow-wide-narrow-narrow-wide on the spaces; the code starts with four
  // narrow elements and stops with a wide bar and two narrow elements.
  void ElementosDoPar12() {
    const std::vector<double> esperado = {1, 1, 1, 1,                      // start
                                          3, 1, 1, 3, 1, 1, 1, 1, 3, 3,    // "1" bars, "2" spaces
                                          3, 1, 1};                        // stop
    QCOMPARE(ElementosITF(QStringLiteral("12"), 3.0), esperado);
    // Both digits are narrow-narrow-wide-wide-narrow, interleaved as bar and space pairs: n n n n
    // w w w w n n after the start, with wide taken as 2.5.
    const std::vector<double> zeros = {1, 1, 1, 1, 1, 1, 1, 1, 2.5, 2.5, 2.5, 2.5, 1, 1, 2.5, 1, 1};
    QCOMPARE(ElementosITF(QStringLiteral("00"), 2.5), zeros);
  }

  void ElementosRecusados() {
    // Digits go in interleaved pairs, so an odd count is refused, and so is a letter.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, ElementosITF(QStringLiteral("123"), 3));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, ElementosITF(QStringLiteral("1A"), 3));
  }

  void CarregaModeloDeArquivoOuTexto() {
    QTemporaryDir pasta;
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;

    // The extension is recognised in any case.
    for (const char* nome : {"modelo.fr3", "Modelo.Fr3", "MODELO.FR3"}) {
      const QString arquivo = pasta.filePath(QString::fromLatin1(nome));
      QFile f(arquivo);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // The file's name replaces the template title, so the loaded name shows which file was
      // actually read.
      f.write(kModeloPequeno.toUtf8().replace("Boleto de teste", nome));
      f.close();
      r.FastReportFile = arquivo;
      // Returns true when the template came from a file and false when the value was the text
      // itself, as checked below.
      QVERIFY(r.CarregaFastReportFile());
      QCOMPARE(r.Modelo().nome, QString::fromLatin1(nome));
    }

    // Without ".FR3" it is the template's text itself.
    r.FastReportFile = kModeloPequeno;
    QVERIFY(!r.CarregaFastReportFile());
    QCOMPARE(r.Modelo().nome, QStringLiteral("Boleto de teste"));

    // BoletoFR.fr3 is read as a file and has its band and barcode.
    r.FastReportFile = kModeloBoletoFR;
    QVERIFY(r.CarregaFastReportFile());
    QCOMPARE(r.Modelo().banda.tabela, QStringLiteral("Titulo"));
  }

  // Outside unattended use the template is read again at every output;
  // unattended, the first one read stays.
  void ModeloRelidoACadaSaida() {
    QTemporaryDir pasta;
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;
    r.SetNomeArquivo(pasta.filePath(QStringLiteral("b.html")).toStdString());
    auto gerar = [&](const char* nome) {
      r.FastReportFile = QString(kModeloPequeno).replace(QStringLiteral("Boleto de teste"), QString::fromLatin1(nome));
      r.GerarHTML();
      return r.Modelo().nome;
    };
    QCOMPARE(gerar("primeiro"), QStringLiteral("primeiro"));
    QCOMPARE(gerar("segundo"), QStringLiteral("segundo"));
    // From here the template loaded for "segundo" is kept, and the new text is ignored.
    r.ModoThread = true;
    QCOMPARE(gerar("terceiro"), QStringLiteral("segundo"));
  }

  void CarregaModeloErros() {
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;
    // A null string and a whitespace-only one both count as unset.
    for (const QString& vazio : {QString(), QStringLiteral("   \t ")}) {
      r.FastReportFile = vazio;
      QCOMPARE(MensagemDe([&] { r.CarregaFastReportFile(); }),
               QStringLiteral("Caminho ou o arquivo de impressão do boleto não assinalado."));
    }
    const QString faltando[] = {QStringLiteral("/nao/existe/BoletoFR.fr3"),
                                QStringLiteral(PROJETO_DIR "/resources/Report/Inexistente.FR3")};
    for (const QString& arquivo : faltando) {
      r.FastReportFile = arquivo;
      QCOMPARE(MensagemDe([&] { r.CarregaFastReportFile(); }),
               QStringLiteral("Caminho do arquivo de impressão do boleto \"%1\" inválido.").arg(arquivo));
    }
    // Also when the output asks for it.
    r.FastReportFile = QString();
    QCOMPARE(MensagemDe([&] { r.Imprimir(); }),
             QStringLiteral("Caminho ou o arquivo de impressão do boleto não assinalado."));
  }

  // An output checks the engine and its list before it looks at the template.
  void ImprimirSemBoletoOuSemTitulos() {
    TCenarioBB s;
    TBoletoRelatorio& r = *s.relatorio;
    r.FastReportFile = QString();
    // The empty list is reported even though the template is also unset, which shows the list is
    // checked first.
    s.boleto.ListadeBoletos.Clear();
    QCOMPARE(MensagemDe([&] { r.Imprimir(); }), QStringLiteral("Lista de Boletos está vazia"));
    // Without an engine, that check comes before the list's, and Titulo() has nothing to return.
    r.SetBoleto(nullptr);
    QCOMPARE(MensagemDe([&] { r.Imprimir(); }), QStringLiteral("Componente não está associado a Boleto"));
    QCOMPARE(r.Titulo(), nullptr);
  }

  void TituloCorrenteEOPrimeiro() {
    TCenarioBB s;
    // Before anything selects another, the current título is the first one in the list.
    QCOMPARE(s.relatorio->Titulo(), &s.Titulo(0));
  }
};

// Moc output must be included because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(ModeloTeste)
#include "modelo_test.moc"
