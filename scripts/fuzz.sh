#!/usr/bin/env bash
# Fuzzes a bank's return readers: builds retorno_fuzz with clang into
# ./build-fuzz and runs it for the given seconds (default 600) on each layout
# the bank has seeds for (tests/fuzz/corpus/<bank>400 and <bank>240), the
# layouts at once.
#
#   scripts/fuzz.sh [banco] [segundos]     # banco: bancobrasil (default),
#                                          # caixa, caixasicob, itau, bradesco,
#                                          # santander, hsbc
#
# Inputs found are kept in build-fuzz/corpus/<bank><layout> and seed the next
# run; an input that breaks a reader is written into tests/fuzz/crashes/ and
# the script ends with status 1.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
banco="${1:-bancobrasil}"
segundos="${2:-600}"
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
layouts=()
pids=()
for layout in 400 240; do
  sementes="$raiz/tests/fuzz/corpus/$banco$layout"
  [[ -d "$sementes" ]] || continue
  layouts+=("$layout")
  mkdir -p "$build/corpus/$banco$layout"
  BOLETO_FUZZ_BANCO="$banco" "$alvo" "$build/corpus/$banco$layout" "$sementes" \
    -dict="$raiz/tests/fuzz/retorno.dict" -only_ascii=0 -max_len=8192 \
    -max_total_time="$segundos" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$raiz/tests/fuzz/crashes/$banco$layout-" \
    >"$build/fuzz-$banco$layout.log" 2>&1 &
  pids+=($!)
done
if ((${#layouts[@]} == 0)); then
  echo "sem sementes para o banco \"$banco\" em tests/fuzz/corpus/" >&2
  exit 2
fi

falhou=0
for i in "${!layouts[@]}"; do
  layout="${layouts[$i]}"
  if ! wait "${pids[$i]}"; then
    falhou=1
    echo "$banco CNAB $layout: o leitor falhou; veja $build/fuzz-$banco$layout.log e tests/fuzz/crashes/"
  fi
  echo "$banco CNAB $layout:"
  grep -E '^#[0-9]+[[:space:]]+(DONE|INITED)|^stat::' "$build/fuzz-$banco$layout.log" || true
done
exit "$falhou"
