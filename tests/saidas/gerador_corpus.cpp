// A deterministic corpus of títulos for one bank: the beneficiary and the
// carteiras of that bank's example document, and N títulos that vary what a
// bank's rules and records care about (payers of both kinds with accents,
// guarantors, discounts of every kind, interest, fines, abatements,
// protest in calendar and working days, messages, write-off commands).
// The same arguments always give the same bytes, so the outputs of the
// tool on it can be recorded and compared across changes of the code.
//
//   gerador_corpus EXEMPLO.json N [opções]
//
//   gerador_corpus EXEMPLO.json exemplo [opções]
//
// "exemplo" keeps the example's own títulos instead. Options:
//   --remessa LAYOUT   what `boleto remessa` needs too (number, date and name
//                      of the file, the layout);
//   --modelo ARQUIVO   the report template, for `boleto pdf`;
//   --pagar            instead of a document, the "--pagar" arguments of
//                      `boleto simular-retorno` for every third título that
//                      registers, one argument per line.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

namespace {

// Numerical Recipes' LCG: enough variety, no library whose sequence could
// change under us.
struct TSorteio {
  uint32_t estado;
  uint32_t Proximo() { return estado = estado * 1664525u + 1013904223u; }
  int Ate(int n) { return static_cast<int>((Proximo() >> 8) % static_cast<uint32_t>(n)); }
};

std::string Digitos(TSorteio& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += static_cast<char>('0' + s.Ate(10));
  return r;
}

// Modulo-11 check digits of CPF and CNPJ.
char DigitoCpfCnpj(const std::string& base, const std::vector<int>& pesos) {
  int soma = 0;
  for (size_t i = 0; i < base.size(); ++i) soma += (base[i] - '0') * pesos[i];
  const int r = soma % 11;
  return static_cast<char>('0' + (r < 2 ? 0 : 11 - r));
}

std::string Cpf(TSorteio& s) {
  std::string c = Digitos(s, 9);
  if (c.find_first_not_of(c[0]) == std::string::npos) c[0] = c[0] == '1' ? '2' : '1';
  c += DigitoCpfCnpj(c, {10, 9, 8, 7, 6, 5, 4, 3, 2});
  c += DigitoCpfCnpj(c, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
  return c;
}

std::string Cnpj(TSorteio& s) {
  std::string c = Digitos(s, 8) + "0001";
  c += DigitoCpfCnpj(c, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
  c += DigitoCpfCnpj(c, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
  return c;
}

// Civil date from a day count from 2026-01-01 (no library: the corpus must
// not depend on a time zone).
std::string Data(int dias) {
  static const int kMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int ano = 2026, mes = 0;
  for (;;) {
    const bool bissexto = ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0);
    const int noAno = bissexto ? 366 : 365;
    if (dias < noAno) break;
    dias -= noAno;
    ++ano;
  }
  for (;; ++mes) {
    const bool bissexto = ano % 4 == 0 && (ano % 100 != 0 || ano % 400 == 0);
    const int noMes = kMes[mes] + (mes == 1 && bissexto ? 1 : 0);
    if (dias < noMes) break;
    dias -= noMes;
  }
  char b[32];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", ano, mes + 1, dias + 1);
  return b;
}

std::string Valor(int64_t centavos) {
  char b[32];
  std::snprintf(b, sizeof b, "%lld.%02lld", static_cast<long long>(centavos / 100), static_cast<long long>(centavos % 100));
  return b;
}

const char* const kNomes[] = {"José da Conceição", "Maria Antônia Brandão", "João Évora Gonçalves",
                              "Ana Lúcia D'Ávila", "Comércio & Indústria São Jorge Ltda", "Açougue Irmãos Müller ME",
                              "Pedro Paulo de Souza Neto", "Lanchonete Pão de Açúcar Eireli",
                              "Cooperativa Agrícola Três Corações", "Fátima Ângela Ribeiro"};
const char* const kRuas[] = {"Rua São Bento", "Avenida Getúlio Vargas", "Travessa Tiradentes", "Rua 7 de Setembro",
                             "Alameda dos Anjos", "Rodovia BR-153, km 12", "Praça da Sé"};
const char* const kBairros[] = {"Centro", "Icaraí", "Jardim Bela Vista", "Setor Bueno", "Vila Mariana", ""};
const char* const kCidades[][2] = {{"Niterói", "RJ"}, {"São Paulo", "SP"}, {"Goiânia", "GO"},
                                   {"Florianópolis", "SC"}, {"Belém", "PA"}, {"Maceió", "AL"}};
const char* const kMensagens[] = {"Referente à fatura do mês", "Não receber após 30 dias do vencimento",
                                  "Pedido nº 4512 - entrega em São José", "Dúvidas: (62) 3201-0000",
                                  "Após o vencimento, cobrar juros conforme contrato"};
const char* const kDescontos[] = {"tdNaoConcederDesconto", "tdValorFixoAteDataInformada", "tdPercentualAteDataInformada",
                                  "tdValorAntecipacaoDiaCorrido", "tdValorAntecipacaoDiaUtil"};

Json Pessoa(TSorteio& s, bool avalista) {
  Json p = Json::object();
  const bool juridica = s.Ate(3) == 0;
  p["Pessoa"] = juridica ? "pJuridica" : "pFisica";
  p[avalista ? "NomeAvalista" : "NomeSacado"] = kNomes[s.Ate(10)];
  p["CNPJCPF"] = juridica ? Cnpj(s) : Cpf(s);
  p["Logradouro"] = kRuas[s.Ate(7)];
  p["Numero"] = std::to_string(1 + s.Ate(3000));
  if (s.Ate(3) == 0) p["Complemento"] = "Sala " + std::to_string(100 + s.Ate(900));
  p["Bairro"] = kBairros[s.Ate(6)];
  const auto& cidade = kCidades[s.Ate(6)];
  p["Cidade"] = cidade[0];
  p["UF"] = cidade[1];
  p["CEP"] = Digitos(s, 8);
  if (!avalista && s.Ate(4) == 0) p["Email"] = "cliente" + std::to_string(s.Ate(1000)) + "@exemplo.com.br";
  return p;
}

Json Titulo(const Json& modelo, int i, TSorteio& s) {
  Json t = Json::object();
  t["Carteira"] = modelo["Carteira"];
  if (modelo.contains("CarteiraEnvio")) t["CarteiraEnvio"] = modelo["CarteiraEnvio"];
  t["NossoNumero"] = std::to_string(i);
  const int vencimento = 340 + s.Ate(400);
  t["Vencimento"] = Data(vencimento);
  const int64_t valor = 100 + s.Ate(9999900);
  t["ValorDocumento"] = Valor(valor);
  t["NumeroDocumento"] = std::to_string(100000 + i) + "/" + std::to_string(1 + s.Ate(9));
  t["DataDocumento"] = Data(vencimento - 30);
  t["DataProcessamento"] = "2027-01-05";
  t["Sacado"] = Pessoa(s, false);
  if (s.Ate(7) == 0) t["Sacado"]["SacadoAvalista"] = Pessoa(s, true);
  if (s.Ate(3) == 0) {
    const char* tipo = kDescontos[s.Ate(5)];
    t["TipoDesconto"] = tipo;
    const bool percentual = std::string(tipo).find("Percentual") != std::string::npos;
    t["ValorDesconto"] = percentual ? Valor(100 + s.Ate(900)) : Valor(1 + valor / (5 + s.Ate(20)));
    if (s.Ate(4) != 0) t["DataDesconto"] = Data(vencimento - s.Ate(10));
  }
  if (s.Ate(4) == 0) {
    t["ValorMoraJuros"] = Valor(1 + valor / 3000);
    t["DataMoraJuros"] = Data(vencimento + 1);
  }
  if (s.Ate(5) == 0) {
    t["PercentualMulta"] = Valor(100 + s.Ate(100));
    t["DataMulta"] = Data(vencimento + 1);
  }
  if (s.Ate(11) == 0) t["ValorAbatimento"] = Valor(1 + valor / 10);
  if (s.Ate(6) == 0) {
    t["TipoDiasProtesto"] = s.Ate(2) == 0 ? "diCorridos" : "diUteis";
    t["DiasDeProtesto"] = 5 + s.Ate(26);
  }
  const int mensagens = s.Ate(4);
  if (mensagens > 0) {
    Json m = Json::array();
    for (int k = 0; k < mensagens; ++k) m.push_back(kMensagens[s.Ate(5)]);
    t["Mensagem"] = m;
  }
  if (s.Ate(13) == 0) t["OcorrenciaOriginal"] = "toRemessaBaixar";
  return t;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2) {
    std::cerr << "uso: gerador_corpus EXEMPLO.json N|exemplo [--remessa c400|c240] [--modelo ARQUIVO] [--pagar]\n";
    return 2;
  }
  std::ifstream entrada(args[0]);
  const Json exemplo = Json::parse(entrada);
  Json doc = Json::object();
  doc["TipoCobranca"] = exemplo["TipoCobranca"];
  doc["Cedente"] = exemplo["Cedente"];
  bool pagar = false;
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--pagar") {
      pagar = true;
    } else if (args[i] == "--remessa" && i + 1 < args.size()) {
      doc["LayoutRemessa"] = args[++i];
      doc["NumeroRemessa"] = 4321;
      doc["DataArquivo"] = "2027-01-05";
      doc["NomeArqRemessa"] = "corpus.rem";
    } else if (args[i] == "--modelo" && i + 1 < args.size()) {
      doc["Template"] = args[++i];
    } else {
      std::cerr << "argumento desconhecido: " << args[i] << "\n";
      return 2;
    }
  }
  Json titulos = Json::array();
  if (args[1] == "exemplo") {
    titulos = exemplo["Titulos"];
    // The processing date defaults to today, which the pages print.
    for (auto& t : titulos)
      if (!t.contains("DataProcessamento")) t["DataProcessamento"] = "2027-01-05";
  } else {
    // One seed per bank, so that the banks do not all get the same payers.
    TSorteio s{0x9E3779B9u};
    for (char c : exemplo["TipoCobranca"].get<std::string>())
      s.estado = s.estado * 31u + static_cast<unsigned char>(c);
    const Json& modelos = exemplo["Titulos"];
    const int n = std::stoi(args[1]);
    for (int i = 1; i <= n; ++i) titulos.push_back(Titulo(modelos[static_cast<size_t>(i) % modelos.size()], i, s));
  }
  if (pagar) {
    for (size_t i = 0; i < titulos.size(); i += 3) {
      const Json& t = titulos[i];
      if (t.value("OcorrenciaOriginal", "") == "toRemessaBaixar" || !t.contains("NumeroDocumento")) continue;
      std::cout << "--pagar\n" << t["NumeroDocumento"].get<std::string>() << "\n";
    }
    return 0;
  }
  doc["Titulos"] = titulos;
  std::cout << doc.dump(1) << "\n";
  return 0;
}
