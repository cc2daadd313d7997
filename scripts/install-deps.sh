#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
# Safe to run again: only missing packages are installed.
set -euo pipefail

pacotes=(
  build-essential cmake ninja-build pkg-config
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-translations-l10n libqt6sql6-ibase fonts-dejavu-core fonts-liberation2 libqpdf-dev libqrencode-dev
  zbar-tools poppler-utils qpdf time
  firebird3.0-server-core firebird3.0-utils firebird3.0-server firebird-dev
)

faltam=()
for p in "${pacotes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltam+=("$p")
  fi
done

if ((${#faltam[@]})); then
  echo "Instalando: ${faltam[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  # The Firebird server package starts the machine's own service when it is
  # installed; the tests start a private server instead, and a machine
  # without a service manager would fail the installation. Services stay
  # down during the installation unless a policy of the machine says
  # otherwise.
  politica=/usr/sbin/policy-rc.d
  propria=0
  if [[ ! -e "$politica" ]]; then
    printf '#!/bin/sh\nexit 101\n' > "$politica"
    chmod 755 "$politica"
    propria=1
  fi
  trap 'if ((propria)); then rm -f "$politica"; fi' EXIT
  apt-get install -y -q --no-install-recommends "${faltam[@]}"
fi
