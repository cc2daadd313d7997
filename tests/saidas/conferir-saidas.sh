#!/usr/bin/env bash
# What the program produces, recorded: every bank's example document and a
# deterministic corpus of 3,000 títulos per bank through `boleto titulos`,
# `remessa`, `simular-retorno` and `retorno` (the text printed, the bytes of
# the files written), and the example documents through `boleto pdf` (the
# page text and the pages drawn at 50 dpi: the PDF's own bytes carry a
# creation date and font tags that change from run to run). One SHA-256
# per output, compared with digestos.txt beside this script.
#
#   conferir-saidas.sh BOLETO GERADOR_CORPUS [--gravar]
#
# --gravar writes digestos.txt instead of comparing. Needs pdftotext and
# pdftoppm (poppler-utils) for the PDF.
set -euo pipefail
aqui="$(cd "$(dirname "$0")" && pwd)"
raiz="$(cd "$aqui/../.." && pwd)"
boleto="${1:?uso: $0 BOLETO GERADOR_CORPUS [--gravar]}"
gerador="${2:?uso: $0 BOLETO GERADOR_CORPUS [--gravar]}"
gravar=0
[[ "${3:-}" == "--gravar" ]] && gravar=1

temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT
digestos="$temp/digestos.txt"
: > "$digestos"

registrar() {  # NOME ARQUIVO
  printf '%s %s\n' "$1" "$(sha256sum < "$2" | cut -d' ' -f1)" >> "$digestos"
}

# The printed paths name this run's temporary folder: compared without it.
sem_pasta() { sed "s#$temp#PASTA#g"; }

# Everything a bank's document goes through, under the name NOME.
conferir() {  # NOME EXEMPLO QUANTOS LAYOUT
  local nome="$1" exemplo="$2" quantos="$3" layout="$4" d="$temp/$1"
  mkdir -p "$d"
  "$gerador" "$exemplo" "$quantos" > "$d/doc.json"
  "$boleto" titulos < "$d/doc.json" > "$d/titulos.json"
  registrar "$nome/titulos" "$d/titulos.json"

  "$gerador" "$exemplo" "$quantos" --remessa "$layout" > "$d/remessa.json"
  "$boleto" remessa --dir "$d/remessas" < "$d/remessa.json" | sem_pasta > "$d/remessa.out"
  registrar "$nome/remessa.saida" "$d/remessa.out"
  registrar "$nome/remessa.arquivo" "$d/remessas/corpus.rem"

  mapfile -t pagar < <("$gerador" "$exemplo" "$quantos" --pagar)
  "$boleto" simular-retorno "$d/remessas/corpus.rem" "${pagar[@]}" --tarifa 1.50 --data 2027-01-20 \
    --out "$d/retorno.ret" > /dev/null
  registrar "$nome/simular-retorno.arquivo" "$d/retorno.ret"

  "$gerador" "$exemplo" 0 > "$d/cedente.json"
  "$boleto" retorno "$d/retorno.ret" < "$d/cedente.json" | sem_pasta > "$d/retorno.json"
  registrar "$nome/retorno" "$d/retorno.json"
}

# Each bank's example document lies in its folder, banks/<pasta>/exemplo.json;
# its outputs are recorded under the folder's name.
for exemplo in "$raiz"/banks/*/exemplo.json; do
  banco="$(basename "$(dirname "$exemplo")")"
  layout=c400
  [[ "$banco" == caixa ]] && layout=c240
  conferir "$banco/exemplo" "$exemplo" exemplo "$layout"
  conferir "$banco/corpus" "$exemplo" 3000 "$layout"

  d="$temp/$banco/pdf"
  mkdir -p "$d"
  "$gerador" "$exemplo" exemplo --modelo "$raiz/resources/Report/BoletoFR.fr3" > "$d/doc.json"
  "$boleto" pdf --out "$d/boletos.pdf" < "$d/doc.json" > /dev/null
  pdftotext -layout "$d/boletos.pdf" "$d/texto.txt"
  registrar "$banco/pdf.texto" "$d/texto.txt"
  pdftoppm -r 50 -png "$d/boletos.pdf" "$d/pagina"
  for pagina in "$d"/pagina*.png; do registrar "$banco/pdf.$(basename "$pagina" .png)" "$pagina"; done
done

if ((gravar)); then
  cp "$digestos" "$aqui/digestos.txt"
  echo "gravados $(wc -l < "$digestos") digestos em $aqui/digestos.txt"
  exit 0
fi
if ! diff -u "$aqui/digestos.txt" "$digestos"; then
  echo "as saídas mudaram (linhas + acima); se a mudança é a pretendida, grave de novo com --gravar" >&2
  exit 1
fi
echo "$(wc -l < "$digestos") saídas idênticas às gravadas"
