#!/usr/bin/env bash
# Installs what is missing, builds and runs the boleto tool on the bundled
# example document.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/install-deps.sh"
bash "$raiz/scripts/build.sh"
"$raiz/build/tools/boleto/boleto" titulos < "$raiz/resources/exemplos/titulos-bancobrasil.json"
