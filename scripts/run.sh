#!/usr/bin/env bash
# Installs what is missing, builds, prepares the demonstration beside the
# program if there is no database yet (scripts/criar-demo.sh), and starts the
# program on it. Without a display the program runs on Qt's offscreen
# platform.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
bash "$raiz/scripts/install-deps.sh"
bash "$raiz/scripts/build.sh"
programa="$raiz/build/app"
if [[ ! -f "$programa/DB/VELBOR.FDB" || ! -f "$programa/dbxconnections.ini" ]]; then
  bash "$raiz/scripts/criar-demo.sh" "$programa" >/dev/null
fi
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
fi
exec "$programa/VelborBoleto"
