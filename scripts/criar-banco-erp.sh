#!/usr/bin/env bash
# Creates a fresh ERP database for the program to run on, and the connection
# file beside the program.
#
#   scripts/criar-banco-erp.sh PASTA [--sem-demo]
#       [--servidor HOST[/PORTA]:CAMINHO] [--credenciais ARQUIVO]
#
# Without --servidor the database is PASTA/DB/VELBOR.FDB, opened with the
# embedded engine (no server needed); an existing file is deleted and
# created again. With --servidor it is created by that Firebird server at
# CAMINHO (a path on the server's machine); an existing database there is
# never replaced: the creation fails instead.
#
# The tables come from resources/erp/schema.sql and, unless --sem-demo, the
# data from resources/erp/demo.sql. PASTA/dbxconnections.ini (mode 0600) is
# written from resources/erp/dbxconnections.ini.modelo with Database pointing
# at the new database.
#
# User and password: on a server, ISC_USER and ISC_PASSWORD from the
# environment, or from --credenciais ARQUIVO (lines ISC_USER=... and
# ISC_PASSWORD=..., the form of Debian's /etc/firebird/3.0/SYSDBA.password);
# they also go to the connection file. Embedded, those of the template.
# Passwords never appear on a command line.
#
# The database as the connection file names it is printed on stdout as the
# last line; progress goes to stderr.
#
# Needs isql-fb (Debian: firebird3.0-utils) and, embedded, the engine
# (firebird3.0-server-core).
set -euo pipefail

raiz="$(cd "$(dirname "$0")/.." && pwd)"
recursos="$raiz/resources/erp"
modelo="$recursos/dbxconnections.ini.modelo"
secao="DOREVIZEZODUZUDOV"
source "$raiz/scripts/ambiente-firebird.sh"

uso() {
  echo "uso: $0 PASTA [--sem-demo] [--servidor HOST[/PORTA]:CAMINHO] [--credenciais ARQUIVO]" >&2
  exit 2
}

pasta=""
demo=1
servidor=""
credenciais=""
while (($#)); do
  case "$1" in
    --sem-demo) demo=0 ;;
    --servidor) (($# > 1)) || uso; servidor="$2"; shift ;;
    --credenciais) (($# > 1)) || uso; credenciais="$2"; shift ;;
    -*) uso ;;
    *) [[ -z "$pasta" ]] || uso; pasta="$1" ;;
  esac
  shift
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

if [[ -n "$credenciais" ]]; then
  [[ -r "$credenciais" ]] || { echo "arquivo de credenciais ilegível: $credenciais" >&2; exit 1; }
  ler_credenciais "$credenciais"
fi
if [[ -n "$servidor" ]]; then
  if [[ ! "$servidor" =~ ^[^:/]+(/[0-9]+)?:.+$ ]]; then
    echo "--servidor espera HOST[/PORTA]:CAMINHO, recebeu: $servidor" >&2
    exit 2
  fi
  usuario="${ISC_USER:-}"
  senha="${ISC_PASSWORD:-}"
  if [[ -z "$usuario" || -z "$senha" ]]; then
    echo "usuário e senha do servidor: defina ISC_USER e ISC_PASSWORD ou use --credenciais ARQUIVO" >&2
    exit 2
  fi
else
  usuario="$(ler_modelo User_Name)"
  senha="$(ler_modelo Password)"
fi
if [[ -z "$usuario" || -z "$senha" || -z "$(ler_modelo Database)" ]]; then
  echo "Database, User_Name ou Password ausente em $modelo" >&2
  exit 1
fi
# isql takes them from its environment, never from its command line.
export ISC_USER="$usuario" ISC_PASSWORD="$senha"

mkdir -p "$pasta"
pasta_abs="$(cd "$pasta" && pwd -P)"
if [[ -n "$servidor" ]]; then
  banco="$servidor"
else
  mkdir -p "$pasta_abs/DB"
  banco="$pasta_abs/DB/VELBOR.FDB"
  # isql reads "host:path" as a remote database; a plain path keeps it
  # embedded.
  if [[ "$banco" == *:* ]]; then
    echo "o caminho do banco não pode conter ':': $banco" >&2
    exit 1
  fi
  rm -f "$banco"
fi

# Single quotes inside an SQL literal are doubled.
sql_texto() { printf "'%s'" "${1//\'/\'\'}"; }

# The statement names the password: it goes through a file only this user
# can read.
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
  "$isql" -q -b -ch UTF8 -i "$1" "$banco"
}
rodar "$recursos/schema.sql"
if ((demo)); then
  rodar "$recursos/demo.sql"
fi

# The connection file holds the password: readable by its owner only.
ini="$pasta_abs/dbxconnections.ini"
novo="$(mktemp "$pasta_abs/.dbxconnections.XXXXXX")"
chmod 600 "$novo"
CAMINHO_BANCO="$banco" USUARIO="$usuario" SENHA="$senha" SERVIDOR="$servidor" awk -v secao="$secao" '
  { sub(/\r$/, "") }
  /^\[/ { dentro = ($0 == "[" secao "]") }
  dentro && tolower(substr($0, 1, 9)) == "database=" { print "Database=" ENVIRON["CAMINHO_BANCO"]; next }
  dentro && ENVIRON["SERVIDOR"] != "" && tolower(substr($0, 1, 10)) == "user_name=" { print "User_Name=" ENVIRON["USUARIO"]; next }
  dentro && ENVIRON["SERVIDOR"] != "" && tolower(substr($0, 1, 9)) == "password=" { print "Password=" ENVIRON["SENHA"]; next }
  { print }' "$modelo" > "$novo"
mv -f "$novo" "$ini"
novo=""

echo "$banco"
