# Sourced by the scripts that run isql-fb. The embedded engine keeps its
# lock files in a folder of this user's own, the one the program uses, and
# not in the system's /tmp/firebird: run as root it would leave files there
# that a Firebird server running as its own user could not open.
lock_firebird="${TMPDIR:-/tmp}/velbor-firebird-$(id -u)"
if [[ -L "$lock_firebird" || ( -e "$lock_firebird" && ! -O "$lock_firebird" ) ]]; then
  echo "a pasta de travas do Firebird $lock_firebird não pertence a este usuário" >&2
  exit 1
fi
mkdir -p -m 700 "$lock_firebird"
export FIREBIRD_LOCK="$lock_firebird"

# Reads ISC_USER and ISC_PASSWORD from a file of KEY=value lines (the form
# of Debian's SYSDBA.password), without running it.
ler_credenciais() {
  local linha chave valor
  while IFS= read -r linha || [[ -n "$linha" ]]; do
    linha="${linha%$'\r'}"
    [[ "$linha" =~ ^[[:space:]]*(ISC_USER|ISC_PASSWORD)[[:space:]]*=(.*)$ ]] || continue
    chave="${BASH_REMATCH[1]}"
    valor="${BASH_REMATCH[2]}"
    valor="${valor#\"}"; valor="${valor%\"}"
    export "$chave=$valor"
  done < "$1"
}
