#!/usr/bin/env bash
# Draws the main window's tabs on a fresh demo database into docs/telas/.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT
bash "$raiz/scripts/criar-banco-erp.sh" "$pasta" >/dev/null
QT_QPA_PLATFORM=offscreen "$raiz/build/tools/telas/telas" "$pasta" "$raiz/docs/telas"
