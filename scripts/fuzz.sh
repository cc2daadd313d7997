#!/usr/bin/env bash
# Fuzzes return reading: builds retorno_fuzz with clang into ./build-fuzz and
# runs it for the given seconds (default 600) on each layout at once, one run
# seeded with the CNAB 400 files and one with the CNAB 240 files.
#
#   scripts/fuzz.sh [segundos]
#
# Inputs found are kept in build-fuzz/corpus400 and build-fuzz/corpus240 and
# seed the next run; an input that breaks the reader is written into
# tests/fuzz/crashes/ and the script ends with status 1.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
segundos="${1:-600}"
build="$raiz/build-fuzz"

# clang and its libFuzzer runtime (a separate package on Debian).
if ! command -v clang++ >/dev/null; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends clang
fi
if ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  versao="$(clang++ -dumpversion | cut -d. -f1)"
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y -q --no-install-recommends "libclang-rt-$versao-dev"
fi

cmake -S "$raiz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DBOLETO_FUZZ=ON \
  -DBOLETO_TESTS=OFF -DBOLETO_BENCH=OFF -DBOLETO_PROGRAMA=OFF >/dev/null
cmake --build "$build" --target retorno_fuzz

alvo="$build/tests/fuzz/retorno_fuzz"
mkdir -p "$raiz/tests/fuzz/crashes"
pids=()
for layout in 400 240; do
  mkdir -p "$build/corpus$layout"
  "$alvo" "$build/corpus$layout" "$raiz/tests/fuzz/corpus$layout" \
    -dict="$raiz/tests/fuzz/retorno.dict" -only_ascii=0 -max_len=8192 \
    -max_total_time="$segundos" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$raiz/tests/fuzz/crashes/cnab$layout-" \
    >"$build/fuzz$layout.log" 2>&1 &
  pids+=($!)
done

falhou=0
for i in 0 1; do
  layout=$([[ $i == 0 ]] && echo 400 || echo 240)
  if ! wait "${pids[$i]}"; then
    falhou=1
    echo "CNAB $layout: o leitor falhou; veja $build/fuzz$layout.log e tests/fuzz/crashes/"
  fi
  echo "CNAB $layout:"
  grep -E '^#[0-9]+[[:space:]]+(DONE|INITED)|^stat::' "$build/fuzz$layout.log" || true
done
exit "$falhou"
