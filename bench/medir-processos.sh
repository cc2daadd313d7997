#!/usr/bin/env bash
# The tool's whole processes on the documents of the team's comparison, CPU
# time (user + system) and peak memory of each, set against the JS program's
# figures measured on the same inputs and against a lean baseline of the same
# bytes measured in the same run: `cat` of the input and `cp` of the output
# (what merely moving the bytes costs) and base_enxuta, a minimal formatter
# and parser of the same records.
#
#   medir-processos.sh [PASTA_BUILD] [--vezes N] [--sem-pdf]
#
# PASTA_BUILD (default build/) holds tools/boleto/boleto,
# tests/gerador_corpus and bench/base_enxuta (ninja boleto gerador_corpus
# base_enxuta). The documents:
#   titulos   50,000 títulos of Banco do Brasil;
#   remessa   100,000 títulos of Itaú, CNAB 400 remittance;
#   retorno   the CNAB 400 return simulated for the remittance of 100,000
#             títulos of Bradesco, every third one paid;
#   pdf       1,000 boletos of Banco do Brasil (only when the tool has the
#             pdf subcommand).
# Each is also made at a tenth of its size: ten times the work should take
# at most 1.5 times the memory. Every process runs N times (default 5),
# the kinds of work alternated so that the machine's load falls on all
# alike; the figures are medians. Everything is made in a temporary folder
# removed at the end. Needs GNU time (/usr/bin/time) and, for the PDF,
# pdfinfo (poppler-utils).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"

build="$raiz/build"
vezes=5
pdf=1
while (($#)); do
  case "$1" in
    --vezes) vezes="${2:?--vezes N}"; shift 2 ;;
    --vezes=*) vezes="${1#--vezes=}"; shift ;;
    --sem-pdf) pdf=0; shift ;;
    -*) echo "opção desconhecida: $1" >&2; exit 2 ;;
    *) build="$(cd "$1" && pwd)"; shift ;;
  esac
done

boleto="$build/tools/boleto/boleto"
gerador="$build/tests/gerador_corpus"
enxuta="$build/bench/base_enxuta"
for p in "$boleto" "$gerador" "$enxuta"; do
  [[ -x "$p" ]] || { echo "falta $p (ninja -C $build boleto gerador_corpus base_enxuta)" >&2; exit 2; }
done
[[ -x /usr/bin/time ]] || { echo "falta /usr/bin/time (pacote time)" >&2; exit 2; }

temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT
cd "$temp"

# The JS program's figures on the same inputs (CPU s, peak MB; none where it
# has no figure), and the goals: ten times faster.
declare -A js_cpu=([titulos]=1.19 [remessa]=7.0 [retorno]=5.0)
declare -A js_mb=([titulos]=80 [remessa]= [retorno]=590)
declare -A meta_cpu=([titulos]=0.12 [remessa]=0.7 [retorno]=0.5 [pdf]=1.0)

# ---------------------------------------------------------------- documents
echo "gerando os documentos em $temp ..." >&2
gerar() {  # SUFIXO ESCALA (1 = the table's size, 10 = a tenth)
  local s="$1" e="$2"
  "$gerador" "$raiz/banks/bancobrasil/exemplo.json" $((50000 / e)) > "titulos$s.json"
  "$gerador" "$raiz/banks/itau/exemplo.json" $((100000 / e)) --remessa c400 > "remessa$s.json"
  local brad="$raiz/banks/bradesco/exemplo.json"
  "$gerador" "$brad" $((100000 / e)) --remessa c400 > "bradesco$s.json"
  "$boleto" remessa --dir "bradesco$s" < "bradesco$s.json" > /dev/null
  mapfile -t pagar < <("$gerador" "$brad" $((100000 / e)) --pagar)
  "$boleto" simular-retorno "bradesco$s/corpus.rem" "${pagar[@]}" --tarifa 1.50 --data 2027-01-20 \
    --out "retorno$s.ret" > /dev/null
  rm -rf "bradesco$s" "bradesco$s.json"
}
gerar "" 1
gerar _10 10
"$gerador" "$raiz/banks/bradesco/exemplo.json" 0 > cedente.json

tem_pdf=0
# The tool lists its subcommands when called without one.
if ((pdf)) && { "$boleto" 2>&1 || true; } | grep -q 'subcomandos:.* pdf'; then
  tem_pdf=1
  for e in 1 10; do
    s=""
    ((e == 1)) || s=_10
    "$gerador" "$raiz/banks/bancobrasil/exemplo.json" $((1000 / e)) --modelo "$raiz/resources/Report/BoletoFR.fr3" \
      > "pdf$s.json"
  done
fi

# One reference output of each, for the copies and the sizes.
"$boleto" titulos < titulos.json > titulos.out
"$boleto" remessa --dir rem < remessa.json > /dev/null
cp rem/corpus.rem remessa.rem
"$boleto" retorno retorno.ret < cedente.json > retorno.out

# ---------------------------------------------------------------- measuring
# medir NOME COMANDO...: one run; appends "cpu rss_kb" to medidas/NOME.
mkdir -p medidas
medir() {
  local nome="$1"
  shift
  /usr/bin/time -f "%U %S %M" -o tempo "$@" > /dev/null 2> erro || {
    echo "falhou: $nome ($*)" >&2
    cat erro >&2
    exit 1
  }
  awk '{ printf "%.2f %d\n", $1 + $2, $3 }' tempo >> "medidas/$nome"
}
rodada() {
  for s in "" _10; do
    medir "titulos$s" bash -c "exec \"$boleto\" titulos < titulos$s.json > saida.json"
    medir "remessa$s" bash -c "exec \"$boleto\" remessa --dir rem$s < remessa$s.json"
    medir "retorno$s" bash -c "exec \"$boleto\" retorno retorno$s.ret < cedente.json > saida.json"
    rm -rf "rem$s"
  done
  medir titulos.enxuta bash -c "exec \"$enxuta\" titulos titulos.json > saida.json"
  medir titulos.cat cat titulos.json
  medir titulos.cp cp titulos.out copia
  medir remessa.enxuta "$enxuta" remessa c400 remessa.json out.rem
  medir remessa.cat cat remessa.json
  medir remessa.cp cp remessa.rem copia
  medir retorno.enxuta bash -c "exec \"$enxuta\" retorno retorno.ret > saida.json"
  medir retorno.cat cat retorno.ret
  medir retorno.cp cp retorno.out copia
  if ((tem_pdf)); then
    medir pdf bash -c "exec \"$boleto\" pdf --out boletos.pdf < pdf.json"
    medir pdf_10 bash -c "exec \"$boleto\" pdf --out boletos_10.pdf < pdf_10.json"
  fi
}
for ((i = 1; i <= vezes; i++)); do
  echo "rodada $i de $vezes ..." >&2
  rodada
done

# ---------------------------------------------------------------- report
mediana() {  # NOME COLUNA → the median of that column
  sort -n -k"$2","$2" "medidas/$1" | awk -v c="$2" '{ v[NR] = $c } END {
    if (NR % 2) print v[(NR + 1) / 2]; else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
cpu() { mediana "$1" 1; }
mb() { mediana "$1" 2 | awk '{ printf "%.1f", $1 / 1024 }'; }
# a / b with one decimal, or "-" when b is zero or missing.
razao() { awk -v a="$1" -v b="$2" 'BEGIN { if (b + 0 > 0) printf "%.1f", a / b; else print "-" }'; }
sim_nao() { awk -v a="$1" -v b="$2" 'BEGIN { print (a + 0 <= b + 0 ? "sim" : "NÃO") }'; }
tamanho() { stat -c %s "$1"; }

echo
echo "CPU = user + system, mediana de $vezes execuções alternadas; memória = pico de RSS; MB = 2^20 bytes"
echo
printf '%-9s %9s %8s %8s | %8s %8s %5s | %9s %9s %8s %8s %9s\n' \
  trabalho "títulos" "CPU s" "pico MB" "JS s" "JS/nós" meta "enxuta s" "nós/enx" "cat s" "cp s" "enxuta MB"
linha() {  # NOME TITULOS
  local n="$1" c js
  c="$(cpu "$n")"
  js="${js_cpu[$n]}"
  printf '%-9s %9s %8s %8s | %8s %8s %5s | %9s %9s %8s %8s %9s\n' "$n" "$2" "$c" "$(mb "$n")" \
    "$js" "$(razao "$js" "$c")" "$(sim_nao "$c" "${meta_cpu[$n]}")" \
    "$(cpu "$n.enxuta")" "$(razao "$c" "$(cpu "$n.enxuta")")" "$(cpu "$n.cat")" "$(cpu "$n.cp")" "$(mb "$n.enxuta")"
}
linha titulos 50000
linha remessa 100000
linha retorno 100000
echo
echo "metas de CPU: titulos ${meta_cpu[titulos]} s, remessa ${meta_cpu[remessa]} s, retorno ${meta_cpu[retorno]} s (10× o JS)"
echo
echo "memória contra o tamanho do trabalho (10× os títulos: no máximo 1,5× a memória)"
printf '%-9s %10s %10s %8s %5s\n' trabalho "MB (1/10)" "MB (1)" razão meta
memorias=(titulos remessa retorno)
((tem_pdf)) && memorias+=(pdf)
for n in "${memorias[@]}"; do
  a="$(mediana "${n}_10" 2)"
  b="$(mediana "$n" 2)"
  r="$(razao "$b" "$a")"
  printf '%-9s %10s %10s %8s %5s\n' "$n" "$(mb "${n}_10")" "$(mb "$n")" "$r" "$(sim_nao "$r" 1.5)"
done
echo "  JS: titulos ${js_mb[titulos]} MB, retorno ${js_mb[retorno]} MB"
echo
arquivo="$(tamanho retorno.ret)"
pico="$(mediana retorno 2 | awk '{ printf "%d", $1 * 1024 }')"
r="$(razao "$pico" "$arquivo")"
echo "retorno: arquivo $(awk -v b="$arquivo" 'BEGIN { printf "%.1f", b / 1048576 }') MB, pico do processo" \
  "$(mb retorno) MB = ${r}× o arquivo (meta ≤ 2: $(sim_nao "$r" 2)); base_enxuta $(mb retorno.enxuta) MB"
echo "tamanhos: titulos.json $(tamanho titulos.json) → saída $(tamanho titulos.out) bytes;" \
  "remessa.json $(tamanho remessa.json) → remessa $(tamanho remessa.rem) bytes;" \
  "retorno $(tamanho retorno.ret) → saída $(tamanho retorno.out) bytes"

echo
if ((tem_pdf)); then
  paginas="$(pdfinfo boletos.pdf 2>/dev/null | awk '/^Pages:/ { print $2 }')"
  bytes="$(tamanho boletos.pdf)"
  c="$(cpu pdf)"
  kb="$(awk -v b="$bytes" -v p="${paginas:-0}" 'BEGIN { if (p > 0) printf "%.2f", b / p / 1024; else print "-" }')"
  echo "pdf: 1000 boletos, ${paginas:-?} páginas, $bytes bytes = $kb KB/página (meta ≤ 6: $(sim_nao "$kb" 6));" \
    "CPU $c s (meta < 1 s: $(sim_nao "$c" 0.99)); pico $(mb pdf) MB"
else
  echo "pdf: não medido (o boleto desta build não tem o subcomando pdf: ela precisa do programa, BOLETO_PROGRAMA)"
fi
