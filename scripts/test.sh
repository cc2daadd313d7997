#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the program tests
# once on the embedded engine and once on a Firebird server of their own,
# started on 127.0.0.1 for this run and stopped at its end.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/install-deps.sh"
bash "$raiz/scripts/build.sh"

servidor_pasta="$(mktemp -d)"
parar_servidor() {
  bash "$raiz/scripts/servidor-firebird.sh" parar "$servidor_pasta/servidor" || true
  rm -rf "$servidor_pasta"
}
trap parar_servidor EXIT
# The first free port from 3051 on: a Firebird service of the machine may
# hold 3050.
porta=3051
while (echo > "/dev/tcp/127.0.0.1/$porta") 2>/dev/null; do porta=$((porta + 1)); done
bash "$raiz/scripts/servidor-firebird.sh" iniciar "$servidor_pasta/servidor" "$porta" > "$servidor_pasta/endereco"
mapfile -t servidor < "$servidor_pasta/endereco"
export VELBOR_FB_SERVIDOR="${servidor[0]}" VELBOR_FB_CREDENCIAIS="${servidor[1]}"

cd "$raiz/build"
ctest --output-on-failure --parallel "$(nproc)"
