#!/usr/bin/env bash
# Prepares the program's folder for a demonstration: the demo ERP database,
# a configuration for its Banco do Brasil account (unless one exists), and a
# return file of that bank paying some receivables, ready for "Abrir Arquivo".
#
#   scripts/criar-demo.sh PASTA [--servidor HOST[/PORTA]:CAMINHO] [--credenciais ARQUIVO]
#
# With --servidor (and the credentials, as scripts/criar-banco-erp.sh takes
# them) the database is created on that Firebird server.
#
# PASTA is the program's folder (where VelborBoleto lives); the boleto tool is
# taken from the project's build, or from $BOLETO when set. The return file pays receivables 3 and 7,
# ticked in the demo data (they are matched once their boletos exist), and
# 361, whose boleto and remittance the demo data already hold.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
pasta="${1:?uso: $0 PASTA [--servidor HOST[/PORTA]:CAMINHO] [--credenciais ARQUIVO]}"
shift
boleto="${BOLETO:-$raiz/build/tools/boleto/boleto}"
recursos="$raiz/resources/erp"
source "$raiz/scripts/ambiente-firebird.sh"

banco="$(bash "$raiz/scripts/criar-banco-erp.sh" "$pasta" "$@" | tail -n 1)"
pasta="$(cd "$pasta" && pwd -P)"
# The query below logs in as the connection file does.
export ISC_USER="$(awk -F= 'tolower($1) == "user_name" { sub(/\r$/, "", $2); print $2; exit }' "$pasta/dbxconnections.ini")"
export ISC_PASSWORD="$(awk 'tolower(substr($0, 1, 9)) == "password=" { v = substr($0, 10); sub(/\r$/, "", v); print v; exit }' "$pasta/dbxconnections.ini")"
if [[ ! -f "$pasta/VelborBoleto.ini" ]]; then
  cp "$recursos/VelborBoleto.ini.demo" "$pasta/VelborBoleto.ini"
fi

temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT

# The remittance the program would have sent for those receivables, from
# the database itself.
cat > "$temp/titulos.sql" <<'SQL'
SET HEADING OFF;
SELECT '{"Carteira":"17","NossoNumero":"' || t.tar_id
       || '","Vencimento":"' || t.tar_titdtvencimento
       || '","DataDocumento":"' || t.tar_titdtemissao
       || '","ValorDocumento":"' || CAST(t.tar_titvlro AS NUMERIC(15,2))
       || '","NumeroDocumento":"' || t.tar_titnumero
       || '","Sacado":{"Pessoa":"' || TRIM(IIF(CHAR_LENGTH(e.ent_cnpjcpf) = 14, 'pJuridica', 'pFisica'))
       || '","NomeSacado":"' || e.ent_nome || '","CNPJCPF":"' || e.ent_cnpjcpf || '"}}'
  FROM fin_titar t JOIN ent e ON e.ent_id = t.tar_fkcli_id
 WHERE t.tar_id IN (3, 7, 150, 361, 362)
 ORDER BY t.tar_id;
SQL
titulos="$(isql-fb -q -ch UTF8 -i "$temp/titulos.sql" "$banco" | sed -e 's/[[:space:]]*$//' -e '/^$/d' | paste -sd, -)"
cat > "$temp/remessa.json" <<JSON
{
  "TipoCobranca": "cobBancoDoBrasil",
  "Cedente": {
    "TipoInscricao": "pJuridica",
    "Nome": "Velbor Indústria e Comércio Ltda",
    "CNPJCPF": "07412553000109",
    "Agencia": "1606",
    "AgenciaDigito": "3",
    "Conta": "6809350",
    "ContaDigito": "1",
    "Convenio": "1234567"
  },
  "LayoutRemessa": "c400",
  "NumeroRemessa": 1,
  "NomeArqRemessa": "demonstracao.rem",
  "Titulos": [$titulos]
}
JSON
"$boleto" remessa --dir "$temp" < "$temp/remessa.json" >/dev/null

retornos="$pasta/Arquivos Boleto/Retornos de demonstracao"
mkdir -p "$retornos"
"$boleto" simular-retorno "$temp/demonstracao.rem" \
  --pagar 12345670000000003 --pagar 12345670000000007 --pagar 12345670000000361 \
  --tarifa 2.50 --out "$retornos/retorno-demonstracao.ret" >/dev/null
echo "$retornos/retorno-demonstracao.ret"
