#!/usr/bin/env bash
# Creates a fresh ERP database for the program to run on, with the embedded
# Firebird engine (no server needed), and the connection file beside it.
#
#   scripts/criar-banco-erp.sh PASTA [--sem-demo]
#
# PASTA/DB/VELBOR.FDB is deleted and created again from
# resources/erp/schema.sql and, unless --sem-demo, resources/erp/demo.sql.
# PASTA/dbxconnections.ini is written from resources/erp/dbxconnections.ini.modelo
# with Database pointing at the new file. The database path is printed on
# stdout as the last line; progress goes to stderr.
#
# Needs isql-fb (Debian: firebird3.0-utils) and the engine
# (firebird3.0-server-core).
set -euo pipefail

raiz="$(cd "$(dirname "$0")/.." && pwd)"
recursos="$raiz/resources/erp"
modelo="$recursos/dbxconnections.ini.modelo"
secao="DOREVIZEZODUZUDOV"

uso() {
  echo "uso: $0 PASTA [--sem-demo]" >&2
  exit 2
}

pasta=""
demo=1
for arg in "$@"; do
  case "$arg" in
    --sem-demo) demo=0 ;;
    -*) uso ;;
    *) [[ -z "$pasta" ]] || uso; pasta="$arg" ;;
  esac
done
[[ -n "$pasta" ]] || uso

isql="$(command -v isql-fb || true)"
if [[ -z "$isql" ]]; then
  echo "isql-fb não encontrado: instale firebird3.0-utils e firebird3.0-server-core" >&2
  exit 1
fi

# Value of a key of the connection section; INI keys ignore case.
ler_modelo() {
  awk -v secao="$secao" -v chave="$1" '
    { sub(/\r$/, "") }
    /^\[/ { dentro = ($0 == "[" secao "]"); next }
    dentro && index($0, "=") > 0 {
      nome = substr($0, 1, index($0, "=") - 1)
      if (tolower(nome) == tolower(chave)) { print substr($0, index($0, "=") + 1); exit }
    }' "$modelo"
}

usuario="$(ler_modelo User_Name)"
senha="$(ler_modelo Password)"
if [[ -z "$usuario" || -z "$senha" || -z "$(ler_modelo Database)" ]]; then
  echo "Database, User_Name ou Password ausente em $modelo" >&2
  exit 1
fi

mkdir -p "$pasta/DB"
pasta_abs="$(cd "$pasta" && pwd -P)"
banco="$pasta_abs/DB/VELBOR.FDB"
# isql reads "host:path" as a remote database; a plain path keeps it embedded.
if [[ "$banco" == *:* ]]; then
  echo "o caminho do banco não pode conter ':': $banco" >&2
  exit 1
fi
rm -f "$banco"

# Single quotes inside an SQL literal are doubled.
sql_texto() { printf "'%s'" "${1//\'/\'\'}"; }

temp="$(mktemp)"
novo=""
trap 'rm -f "$temp" ${novo:+"$novo"}' EXIT
printf 'CREATE DATABASE %s USER %s PASSWORD %s PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252;\n' \
  "$(sql_texto "$banco")" "$(sql_texto "$usuario")" "$(sql_texto "$senha")" > "$temp"

# The scripts are UTF-8; the connection character set makes the engine
# transliterate their accents into the database's WIN1252.
echo "Criando $banco" >&2
"$isql" -q -b -ch UTF8 -i "$temp"

rodar() {
  echo "Executando $(basename "$1")" >&2
  "$isql" -q -b -ch UTF8 -user "$usuario" -password "$senha" -i "$1" "$banco"
}
rodar "$recursos/schema.sql"
if ((demo)); then
  rodar "$recursos/demo.sql"
fi

# The connection file holds the password: readable by its owner only.
ini="$pasta_abs/dbxconnections.ini"
novo="$(mktemp "$pasta_abs/.dbxconnections.XXXXXX")"
CAMINHO_BANCO="$banco" awk -v secao="$secao" '
  { sub(/\r$/, "") }
  /^\[/ { dentro = ($0 == "[" secao "]") }
  dentro && tolower(substr($0, 1, 9)) == "database=" { print "Database=" ENVIRON["CAMINHO_BANCO"]; next }
  { print }' "$modelo" > "$novo"
chmod 600 "$novo"
mv -f "$novo" "$ini"

echo "$banco"
