#!/usr/bin/env bash
# A private Firebird 3 server for the program tests, listening on 127.0.0.1
# only, with its own configuration, security database, lock folder and
# SYSDBA password: it neither needs nor touches the machine's own Firebird
# service.
#
#   scripts/servidor-firebird.sh iniciar PASTA [PORTA]   (default port 3051)
#   scripts/servidor-firebird.sh parar PASTA
#
# "iniciar" prints two lines: the server as the connection file names it
# ("127.0.0.1/PORTA") and the credentials file (PASTA/credenciais, mode 0600,
# ISC_USER= and ISC_PASSWORD= lines, readable by criar-banco-erp.sh
# --credenciais and by the tests).
#
# Needs /usr/sbin/firebird (Debian: firebird3.0-server) and isql-fb.
set -euo pipefail

uso() {
  echo "uso: $0 iniciar PASTA [PORTA] | parar PASTA" >&2
  exit 2
}

acao="${1:-}"
pasta="${2:-}"
[[ -n "$acao" && -n "$pasta" ]] || uso

servidor=/usr/sbin/firebird
isql="$(command -v isql-fb || true)"

parar() {
  local pid_arquivo="$pasta/servidor.pid"
  [[ -f "$pid_arquivo" ]] || return 0
  local pid
  pid="$(cat "$pid_arquivo")"
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    # The server may take a while to close its databases; it is a test
    # server, so it is not waited for forever.
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.2
    done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -f "$pid_arquivo"
}

case "$acao" in
  parar)
    parar
    exit 0
    ;;
  iniciar) ;;
  *) uso ;;
esac

porta="${3:-3051}"
[[ "$porta" =~ ^[0-9]+$ ]] || uso
if [[ ! -x "$servidor" || -z "$isql" ]]; then
  echo "servidor Firebird não encontrado: instale firebird3.0-server e firebird3.0-utils" >&2
  exit 1
fi

mkdir -p "$pasta"
chmod 700 "$pasta"
pasta="$(cd "$pasta" && pwd -P)"
parar
mkdir -p "$pasta/lock"
rm -f "$pasta/security3.fdb"

# Only the settings that differ from the engine's defaults; plugins and
# character sets come from the installed engine.
cat > "$pasta/firebird.conf" <<CONF
RemoteBindAddress = 127.0.0.1
RemoteServicePort = $porta
ServerMode = Super
SecurityDatabase = $pasta/security3.fdb
CONF
printf 'security.db = %s/security3.fdb\n' "$pasta" > "$pasta/databases.conf"
cp /etc/firebird/3.0/plugins.conf /etc/firebird/3.0/fbintl.conf "$pasta/"
# The rest of the engine's root is the installed one. The character sets
# are copied: the engine refuses their module through a symbolic link.
instalado="$(dirname "$(dirname "$(dpkg -L firebird3.0-server-core | grep '/plugins/libEngine12\.so$')")")"
rm -rf "$pasta/intl"
cp -r "$instalado/intl" "$pasta/intl"
for item in firebird.msg plugins UDF lib; do
  [[ -e "$instalado/$item" ]] && ln -sfn "$instalado/$item" "$pasta/$item"
done

# The security database, created with the embedded engine under this
# server's own configuration and lock folder.
export FIREBIRD="$pasta" FIREBIRD_LOCK="$pasta/lock"
senha="$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)"
temp="$(mktemp)"
trap 'rm -f "$temp"' EXIT
printf "CREATE DATABASE '%s/security3.fdb';\n" "$pasta" > "$temp"
"$isql" -q -b -i "$temp"
"$isql" -q -b -i /usr/share/firebird/3.0/security.sql "$pasta/security3.fdb" >/dev/null
printf "CREATE OR ALTER USER SYSDBA PASSWORD '%s' USING PLUGIN Srp;\nCOMMIT;\n" "$senha" > "$temp"
ISC_USER=SYSDBA "$isql" -q -b -i "$temp" "$pasta/security3.fdb"

credenciais="$pasta/credenciais"
( umask 077; printf 'ISC_USER=SYSDBA\nISC_PASSWORD=%s\n' "$senha" > "$credenciais" )

setsid "$servidor" > "$pasta/servidor.log" 2>&1 < /dev/null &
echo $! > "$pasta/servidor.pid"
unset FIREBIRD FIREBIRD_LOCK

# Ready when it answers a login on its port.
printf 'QUIT;\n' > "$temp"
for _ in $(seq 100); do
  if ! kill -0 "$(cat "$pasta/servidor.pid")" 2>/dev/null; then
    echo "o servidor Firebird terminou ao iniciar:" >&2
    cat "$pasta/servidor.log" >&2
    exit 1
  fi
  if ISC_USER=SYSDBA ISC_PASSWORD="$senha" "$isql" -q -i "$temp" "127.0.0.1/$porta:security.db" >/dev/null 2>&1; then
    echo "127.0.0.1/$porta"
    echo "$credenciais"
    exit 0
  fi
  sleep 0.2
done
echo "o servidor Firebird não respondeu em 127.0.0.1/$porta" >&2
parar
exit 1
