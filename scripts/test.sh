#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/install-deps.sh"
bash "$raiz/scripts/build.sh"
cd "$raiz/build"
ctest --output-on-failure --parallel "$(nproc)"
