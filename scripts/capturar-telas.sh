#!/usr/bin/env bash
# Draws the main window's tabs on a fresh demonstration (demo database and
# the bank's return file, scripts/criar-demo.sh) into docs/telas/.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT
bash "$raiz/scripts/criar-demo.sh" "$pasta" >/dev/null
rm -f "$pasta/VelborBoleto.ini"  # the account is chosen on screen below
QT_QPA_PLATFORM=offscreen "$raiz/build/tools/telas/telas" "$pasta" "$raiz/docs/telas"
