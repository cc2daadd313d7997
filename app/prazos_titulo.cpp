/*
 * Turns the four day counts typed in the configuration into optional integers and applies them to
 * a título's dates. Each field is checked against its TCampoPrazo: the name and maximum appear in
 * its error line, and `vazio` tells what leaving it empty means. Ler collects every bad field
 * before raising one EPrazoInvalido, and Aplicar offsets the due date.
 */
#include "prazos_titulo.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

struct TCampoPrazo {
  const char* nome;
  int maximo;
  const char* vazio;  // what an empty count means
};

constexpr TCampoPrazo kMora{"Dias para juros/mora", TPrazosTitulo::kMaximoMora, "vazio: sem data de juros/mora"};
constexpr TCampoPrazo kDesconto{"Dias para desconto", TPrazosTitulo::kMaximoDesconto, "vazio: sem data de desconto"};
constexpr TCampoPrazo kAbatimento{"Dias para abatimento", TPrazosTitulo::kMaximoAbatimento,
                                  "vazio: sem data de abatimento"};
constexpr TCampoPrazo kProtesto{"Dias para protesto", TPrazosTitulo::kMaximoProtesto, "0 ou vazio: sem protesto"};

// The count, or none when empty; a wrong one adds its line to `erros`.
std::optional<int> LerPrazo(const TCampoPrazo& campo, const QString& texto, QStringList& erros) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return std::nullopt;
  // At most nine digits, so toInt cannot overflow; signs, inner spaces and decimals fail the
  // match. For example "120" for protest passes the match but exceeds 99 and is reported.
  static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
  if (digitos.match(t).hasMatch() && t.toInt() <= campo.maximo) return t.toInt();
  // The text is quoted back as typed, untrimmed.
  erros << QStringLiteral("- %1: \"%2\" não é válido; informe um número inteiro de dias de 0 a %3 (%4).")
               .arg(QString::fromUtf8(campo.nome), texto)
               .arg(campo.maximo)
               .arg(QString::fromUtf8(campo.vazio));
  return std::nullopt;
}

}  // namespace

TPrazosTitulo TPrazosTitulo::Ler(const QString& mora, const QString& desconto, const QString& abatimento,
                                 const QString& protesto) {
  TPrazosTitulo p;
  QStringList erros;
  // All four are read even after a failure, so one message names every wrong field.
  p.mora = LerPrazo(kMora, mora, erros);
  p.desconto = LerPrazo(kDesconto, desconto, erros);
  p.abatimento = LerPrazo(kAbatimento, abatimento, erros);
  p.protesto = LerPrazo(kProtesto, protesto, erros);
  if (!erros.isEmpty())
    throw EPrazoInvalido(
        (QStringLiteral("Prazo(s) inválido(s) em \"CONFIGURAÇÕES\", \"Calcular dias para Acréscimos / Descontos\":\r\n") +
         erros.join(QStringLiteral("\r\n")))
            .toStdString());
  return p;
}

void TPrazosTitulo::Aplicar(TTitulo& t) const {
  const TDateTime v = t.Vencimento;
  t.DataMoraJuros = mora ? v + *mora : TDateTime();
  // The discount date falls before the due date: 5 days on a due date of the 20th gives the 15th.
  t.DataDesconto = desconto ? v + -*desconto : TDateTime();
  t.DataAbatimento = abatimento ? v + *abatimento : TDateTime();
  // The days of protest follow from the date when the bank's rules
  // normalise the título.
  t.DataProtesto = protesto && *protesto > 0 ? v + *protesto : TDateTime();
  t.DiasDeProtesto = 0;
}
