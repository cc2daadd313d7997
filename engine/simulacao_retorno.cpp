/*
 * Builds a simulated bank return from a remittance. PrepararRetornoArquivo reads the file's bytes,
 * and SimularRetornoBytes splits and decodes them into lines. SimularRetorno then checks the
 * header, picks the registered bank's simulator, lets it read the títulos, matches the operator's
 * paid títulos to them and has the simulator build the return lines. Those lines are encoded back
 * with CR LF. The parsers for the operator's payment text, the event list each título gets, and
 * the PIX code builder are shared with the bank simulators.
 */
#include "simulacao_retorno.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "campos.h"
#include "enumeracoes.h"
#include "erro.h"
#include "registro_bancos.h"

namespace fs = std::filesystem;

namespace {

// Wraps a text in double quotes for error messages, so 341 shows as "341".
std::string Aspas(std::string_view t) { return "\"" + std::string(t) + "\""; }

// Only a remittance is answered: its header says so, every line has the
// layout's width, and a CNAB 400 file ends with its trailer (a cut file
// would lose títulos without a word).
std::unique_ptr<TSimuladorRetorno> EscolherSimulador(const std::vector<std::string>& linhas, bool pix) {
  if (linhas.empty()) throw EBoleto("O arquivo de remessa está vazio.");
  const std::string& header = linhas.front();
  // The header's width alone chooses the layout; only 400 and 240 are accepted, and the bank
  // number is taken from the header at that layout's positions.
  const size_t largura = Caracteres(header);
  TLayoutRemessa layout = c400;
  std::string banco;
  if (largura == 400) {
    if (Posicoes(header, 1, 9) != "01REMESSA")
      throw EBoleto("Não é um arquivo de remessa CNAB 400: o header não começa com \"01REMESSA\".");
    banco = Posicoes(header, 77, 79);
  } else if (largura == 240) {
    // A CNAB 240 header needs "0" at position 8 and "1" at position 143; either one off rejects
    // the file.
    if (Posicoes(header, 8, 8) != "0" || Posicoes(header, 143, 143) != "1")
      throw EBoleto("Não é um arquivo de remessa CNAB 240: o header não tem \"1\" (remessa) na posição 143.");
    layout = c240;
    banco = Posicoes(header, 1, 3);
  } else {
    throw EBoleto("Não é um arquivo de remessa CNAB 240 ou CNAB 400: a primeira linha tem " + std::to_string(largura) +
                  " caracteres.");
  }
  const std::string nomeLayout = layout == c400 ? "CNAB 400" : "CNAB 240";
  for (size_t i = 1; i < linhas.size(); ++i)
    if (Caracteres(linhas[i]) != largura)
      throw EBoleto("A linha " + std::to_string(i + 1) + " da remessa tem " + std::to_string(Caracteres(linhas[i])) +
                    " caracteres; as de um arquivo " + nomeLayout + " têm " + std::to_string(largura) + ".");
  // Only CNAB 400 needs a last line starting with '9', and a one-line file fails here too; every
  // line already has 400 characters, so reading its first one is in range.
  if (layout == c400 && (linhas.size() < 2 || linhas.back()[0] != '9'))
    throw EBoleto("A remessa termina sem o registro trailer (tipo 9): o arquivo está incompleto.");
  // A bank field that is not a number leaves numero at -1, which is then compared like any other
  // number against each bank's file numbers.
  int64_t numero = -1;
  if (!LerInteiro(banco, numero)) numero = -1;
  // Banks are tried in registry order: one whose number matches but has no simulator for this
  // layout is skipped so a later entry may answer, while a match that cannot return PIX when asked
  // stops the search with an error.
  for (const TBancoRegistrado& b : BancosRegistrados()) {
    if (std::find(b.numerosArquivo.begin(), b.numerosArquivo.end(), static_cast<int>(numero)) == b.numerosArquivo.end())
      continue;
    auto simulador = b.regras.SimuladorRetorno(layout);
    if (!simulador) continue;
    if (pix && !simulador->DevolvePix())
      throw EBoleto("O retorno " + nomeLayout + " do banco " + Aspas(banco) + " não traz código PIX.");
    return simulador;
  }
  throw EBoleto("Não há simulação de retorno " + nomeLayout + " para o banco " + Aspas(banco) + ".");
}

// The título an option names: by its número do documento first (typed as
// the ERP holds it or as the remittance carries it, folded the same way),
// then, for digits, by any form of its nosso número, leading zeros aside.
size_t Achar(const std::vector<TTituloRemetido>& titulos, const std::string& id) {
  // Every match is collected, not just the first, so an id naming two títulos is refused instead
  // of silently picking one.
  std::vector<size_t> achados;
  const std::string documento = TextoRemessa(id);
  for (size_t i = 0; i < titulos.size(); ++i)
    if (titulos[i].numeroDocumento == documento) achados.push_back(i);
  // The nosso número is tried only when no document matched and the id is all digits; with leading
  // zeros dropped on both sides, "000123" and "123" match.
  if (achados.empty() && SoDigitos(id)) {
    const std::string alvo = StripLeadingZeros(id);
    for (size_t i = 0; i < titulos.size(); ++i)
      for (const auto& nn : titulos[i].nossosNumeros)
        if (StripLeadingZeros(nn) == alvo) {
          // The break counts a título once even when several of its nosso número forms match.
          achados.push_back(i);
          break;
        }
  }
  if (achados.empty())
    throw EBoleto("Título " + Aspas(id) + " não encontrado na remessa (nem como número do documento, nem como nosso número).");
  if (achados.size() > 1)
    throw EBoleto(Aspas(id) + " identifica mais de um título da remessa (linhas " +
                  std::to_string(titulos[achados[0]].linha) + " e " + std::to_string(titulos[achados[1]].linha) + ").");
  return achados.front();
}

std::vector<std::optional<TLiquidacaoSimulada>> Liquidacoes(const std::vector<TTituloRemetido>& titulos,
                                                            const TOpcoesSimulacao& opcoes, TDateTime dataArquivo) {
  // One slot per título in remittance order; nomeadoPor keeps the id that claimed each slot so the
  // duplicate error can name both.
  std::vector<std::optional<TLiquidacaoSimulada>> r(titulos.size());
  std::vector<std::string> nomeadoPor(titulos.size());
  for (const auto& p : opcoes.pagos) {
    const std::string id = Trim(p.id);
    if (id.empty()) throw EBoleto("Falta o número do documento ou o nosso número de um título pago.");
    const size_t i = Achar(titulos, id);
    if (r[i]) {
      // The same id twice means the operator repeated it; different ids, such as a document number
      // and a nosso número, mean two names for one título.
      if (nomeadoPor[i] == id) throw EBoleto("O título " + Aspas(id) + " foi indicado mais de uma vez como pago.");
      throw EBoleto(Aspas(nomeadoPor[i]) + " e " + Aspas(id) + " indicam o mesmo título como pago.");
    }
    // Zero or negative amounts are refused; an absent amount takes the título's face value, an
    // absent date the file date, and a given date loses its time of day.
    if (p.valor && *p.valor <= Dinheiro())
      throw EBoleto("O valor pago do título " + Aspas(id) + " deve ser maior que zero.");
    r[i] = TLiquidacaoSimulada{p.valor.value_or(titulos[i].valor), p.data.Vazia() ? dataArquivo : p.data.SoData()};
    nomeadoPor[i] = id;
  }
  return r;
}

// Lines end at CR LF, CR or LF; the bytes are Windows-1252 unless a UTF-8
// mark says otherwise. Trailing empty lines are the last line's own end.
std::vector<std::string> LinhasDaRemessa(std::string_view bytes) {
  // A UTF-8 byte order mark is removed and remembered; without it every line is converted from the
  // ANSI code page after splitting.
  bool utf8 = false;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    utf8 = true;
    bytes.remove_prefix(3);
  }
  std::vector<std::string> linhas;
  size_t ini = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    linhas.emplace_back(bytes.substr(ini, i - ini));
    // CR followed by LF is one break, so "A\r\nB" gives two lines, while "A\r\rB" gives A, an
    // empty line and B.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    ini = i + 1;
  }
  // Text after the last break is a line; trailing empty lines are then dropped, but empty lines
  // between records stay and later fail the width check.
  if (ini < bytes.size()) linhas.emplace_back(bytes.substr(ini));
  while (!linhas.empty() && linhas.back().empty()) linhas.pop_back();
  if (!utf8)
    for (auto& l : linhas) l = FromAnsiCodePage(l);
  return linhas;
}

}  // namespace

Dinheiro LerValorSimulado(std::string_view texto) {
  std::string t(texto);
  // Accepts digits with at most one '.' or ',' that is not first and is followed by one or two
  // digits: "150,75" becomes "150.75", while "1.234", ",5", "10." and "-1" are refused.
  const size_t sep = t.find_first_of(".,");
  const size_t decimais = sep == std::string::npos ? 0 : t.size() - sep - 1;
  std::optional<Dinheiro> v;
  if (!t.empty() && t.find_first_not_of("0123456789.,") == std::string::npos && sep != 0 &&
      (sep == std::string::npos || (t.find_first_of(".,", sep + 1) == std::string::npos && decimais >= 1 && decimais <= 2))) {
    if (sep != std::string::npos) t[sep] = '.';
    v = Dinheiro::LerDecimal(t);
  }
  if (!v) throw EBoleto("Valor inválido: " + Aspas(texto) + " (use, por exemplo, 150.75 ou 150,75).");
  return *v;
}

TDateTime LerDataSimulada(std::string_view texto) {
  TDateTime d;
  // LerDataISO decides the accepted form; any failure becomes an EBoleto naming the text.
  if (!LerDataISO(texto, d)) throw EBoleto("Data inválida: " + Aspas(texto) + " (use AAAA-MM-DD).");
  return d;
}

// The date comes after the last "@" and the value after the first "=", so
// the identifier itself may hold neither once they are given.
TPagamentoSimulado LerPagamentoSimulado(std::string_view texto) {
  TPagamentoSimulado p;
  std::string_view resto = texto;
  // An '@' counts only after the '=': in "A@B=10" it belongs to the id "A@B", while
  // "A=10@AAAA-MM-DD" splits into id, value and date. The date is cut off first, so the value's
  // slice ends before it.
  const size_t igual = resto.find('=');
  const size_t arroba = resto.rfind('@');
  if (arroba != std::string_view::npos && (igual == std::string_view::npos || arroba > igual)) {
    p.data = LerDataSimulada(resto.substr(arroba + 1));
    resto = resto.substr(0, arroba);
  }
  if (igual != std::string_view::npos) {
    p.valor = LerValorSimulado(resto.substr(igual + 1));
    resto = resto.substr(0, igual);
  }
  p.id = Trim(resto);
  if (p.id.empty())
    throw EBoleto("Falta o número do documento ou o nosso número do título pago em " + Aspas(texto) + ".");
  return p;
}

std::vector<TOcorrenciaSimulada> OcorrenciasSimuladas(const TRetornoSimulado& r, size_t i) {
  // The first event is always the registration, with the default type, the file date and the PIX
  // flag; at() throws for an index past the títulos read, and a paid título adds a settlement
  // event.
  std::vector<TOcorrenciaSimulada> o(1);
  o[0].data = r.dataArquivo;
  o[0].pix = r.pix;
  const auto& liquidacao = r.liquidacoes.at(i);
  if (!liquidacao) return o;
  TOcorrenciaSimulada& pago = o.emplace_back();
  pago.tipo = toRetornoLiquidado;
  pago.data = liquidacao->data;
  // Credit falls one working day after payment, as AddWorkingDays reckons it.
  pago.credito = AddWorkingDays(1, liquidacao->data);
  pago.pago = liquidacao->valor;
  pago.tarifa = r.tarifa;
  return o;
}

std::string DataOuZeros(TDateTime d, std::string_view padrao) {
  // With no date, "ddmmyy" yields "000000": one zero per character of the pattern.
  return d.Vazia() ? std::string(padrao.size(), '0') : FormatDateTime(padrao, d);
}

TPixSimulado PixSimulado(std::string_view banco, std::string_view conta, std::string_view nossoNumero) {
  // The nosso número at the end is what tells títulos apart: a long
  // account gives way first.
  const std::string numeros = Ultimos(DigitsOnly(banco) + DigitsOnly(conta) + DigitsOnly(nossoNumero), 27);
  // Fewer than 18 digits are left-padded with zeros, so the txId runs from 26 to 35 characters;
  // bank 341, account 12345 and nosso número 678 give 11 digits plus 7 zeros:
  // SIMULADO000000034112345678, 26 characters.
  const std::string txId = "SIMULADO" + std::string(numeros.size() < 18 ? 18 - numeros.size() : 0, '0') + numeros;
  return {"qrpix.simulado.invalid/v2/cobv/" + txId, txId};
}

std::vector<std::string> SimularRetorno(const std::vector<std::string>& remessa, const TOpcoesSimulacao& opcoes) {
  // The tariff is checked before anything is read, so a negative one fails even for a malformed
  // file.
  if (opcoes.tarifa < Dinheiro()) throw EBoleto("A tarifa não pode ser negativa.");
  std::unique_ptr<TSimuladorRetorno> simulador = EscolherSimulador(remessa, opcoes.pix);
  const std::vector<TTituloRemetido> titulos = simulador->LerRemessa(remessa);
  TRetornoSimulado r;
  // The clock is called only when no file date was given; either way the time of day is dropped,
  // and this date also stands in for every payment given without one.
  r.dataArquivo = (opcoes.dataArquivo.Vazia() ? opcoes.Agora() : opcoes.dataArquivo).SoData();
  r.tarifa = opcoes.tarifa;
  r.liquidacoes = Liquidacoes(titulos, opcoes, r.dataArquivo);
  r.pix = opcoes.pix;
  return simulador->MontarRetorno(r);
}

std::string SimularRetornoBytes(std::string_view remessa, const TOpcoesSimulacao& opcoes) {
  std::string bytes;
  // Each returned line is encoded to the ANSI code page and ended with CR LF, the last one
  // included.
  for (const auto& linha : SimularRetorno(LinhasDaRemessa(remessa), opcoes)) {
    bytes += ToAnsiCodePage(linha);
    bytes += "\r\n";
  }
  return bytes;
}

TArquivoSaida PrepararRetornoArquivo(const std::string& remessa, const std::string& retorno,
                                     const TOpcoesSimulacao& opcoes) {
  std::error_code erro;
  // A missing path, a directory or a failed status check are all reported as not found.
  if (!fs::is_regular_file(remessa, erro)) throw EBoleto("Arquivo não encontrado:\r\n" + remessa);
  std::string entrada;
  {
    std::ifstream f(remessa, std::ios::binary);
    // Binary mode lets line breaks and a UTF-8 mark reach LinhasDaRemessa untouched; f.bad()
    // catches only read errors, and an empty file is refused later by SimularRetorno.
    entrada.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    if (f.bad()) throw EBoleto("Não foi possível ler o arquivo:\r\n" + remessa);
  }
  const std::string saida = SimularRetornoBytes(entrada, opcoes);
  // The return is built before the overlap check, so format errors surface first; a return path
  // that does not exist yet is not equivalent and passes.
  if (fs::equivalent(remessa, retorno, erro))
    throw EBoleto("O retorno não pode ser gravado sobre a própria remessa:\r\n" + retorno);
  // Gravar and Concluir run here in that order; Confirmar is left to the caller, and
  // SimularRetornoArquivo calls it at once.
  TArquivoSaida arquivo(retorno, "arquivo de retorno");
  arquivo.Gravar(saida);
  arquivo.Concluir();
  return arquivo;
}

void SimularRetornoArquivo(const std::string& remessa, const std::string& retorno, const TOpcoesSimulacao& opcoes) {
  PrepararRetornoArquivo(remessa, retorno, opcoes).Confirmar();
}
