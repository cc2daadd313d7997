#!/usr/bin/env bash
# Draws the program as the operator sees it on a 1366 x 768 screen, with
# Qt's texts in Portuguese, on a fresh demonstration (demo database and the
# bank's return file, scripts/criar-demo.sh) into docs/telas/: each tab, the
# confirmation of a boleto generation and its preview.
#
#   scripts/capturar-telas.sh [PASTA_DO_BUILD]   (default: build)
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$raiz/build}"
telas="$build/tools/telas/telas"
if [[ ! -x "$telas" ]]; then
  echo "capturar-telas: $telas não existe; compile o alvo telas (scripts/build.sh)" >&2
  exit 1
fi
pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT
BOLETO="${BOLETO:-$build/tools/boleto/boleto}" bash "$raiz/scripts/criar-demo.sh" "$pasta" >/dev/null
# The report templates and bank logos lie beside the program.
cp -r "$raiz/resources/Report" "$raiz/resources/Logos" "$pasta/"
# One screen of 1366 x 768 for the offscreen platform.
cat > "$pasta/tela.json" <<'JSON'
{ "screens": [ { "name": "tela", "x": 0, "y": 0, "width": 1366, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
JSON
rm -f "$raiz"/docs/telas/*.png
# Whatever the machine's locale: the program itself sets Brazil's.
LC_ALL=C.UTF-8 QT_QPA_PLATFORM="offscreen:configfile=$pasta/tela.json" "$telas" "$pasta" "$raiz/docs/telas"
