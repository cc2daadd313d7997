#pragma once
// The beneficiary a seed of tests/fuzz/corpus is read with: its first byte
// varies the beneficiary of the bank's example document (see
// retorno_fuzz.cpp), the rest is the return file. Shared by the fuzz target
// and the benchmarks that read the seeds.
#include <cstdint>
#include <string>
#include <vector>

#include "bancoclass.h"
#include "campos.h"

// The four beneficiaries bits 0-1 choose: the example's convênio as it is,
// then written with the other lengths of 7, 6, 5 and 4 digits in that order
// (its last digits, zero-filled), each normalised by the bank's rules. A
// bank without a convênio has four times the same.
inline std::vector<TCedente> CedentesDasSementes(const TBancoClass& regras, const TCedente& exemplo) {
  std::vector<std::string> convenios{exemplo.Convenio};
  for (size_t largura : {7u, 6u, 5u, 4u}) {
    if (convenios.size() == 4) break;
    if (exemplo.Convenio.empty()) {
      convenios.push_back(exemplo.Convenio);
    } else if (largura != Caracteres(exemplo.Convenio)) {
      convenios.push_back(PadLeftText(Ultimos(exemplo.Convenio, largura), largura, '0'));
    }
  }
  std::vector<TCedente> r;
  for (const std::string& convenio : convenios) {
    TCedente c = exemplo;
    c.Convenio = convenio;
    r.push_back(regras.NormalizarCedente(c));
  }
  return r;
}

// Bit 2: the beneficiary is taken from the file.
inline bool CedenteDoArquivo(uint8_t escolha) { return (escolha & 4) != 0; }
