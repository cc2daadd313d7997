#pragma once
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "bancoclass.h"
#include "registro.h"

// Where a remittance's records go. Every bank's writer hands each record
// here, CNAB 400 and CNAB 240 alike; the engine folds its text to what the
// banks' validators accept (TextoRemessa) and ends it with CR LF.
class TSaidaRemessa {
 public:
  explicit TSaidaRemessa(std::ostream& saida) : fSaida(saida) {}
  TSaidaRemessa(const TSaidaRemessa&) = delete;
  TSaidaRemessa& operator=(const TSaidaRemessa&) = delete;

  void Registro(std::string_view registro);
  // Records written so far: the sequence number of the next one is this + 1.
  int Registros() const { return fRegistros; }

 private:
  std::ostream& fSaida;
  int fRegistros = 0;
};

// The títulos of a list already in memory.
class TFonteLista : public TFonteTitulos {
 public:
  explicit TFonteLista(std::span<const TTitulo> titulos) : fTitulos(titulos) {}
  const TTitulo* Espiar() override { return fPos < fTitulos.size() ? &fTitulos[fPos] : nullptr; }
  const TTitulo* Proximo() override { return fPos < fTitulos.size() ? &fTitulos[fPos++] : nullptr; }

 private:
  std::span<const TTitulo> fTitulos;
  size_t fPos = 0;
};

// The records of a remittance file, written to `saida` as they are built,
// after the beneficiary's and the títulos' mandatory data have been checked.
// The beneficiary and the títulos come normalised by the bank's rules
// (TBancoClass::NormalizarCedente, NormalizarTitulo), as every caller makes
// them when it fills them. A refusal raised midway leaves part of a file in
// `saida`: callers write to a temporary file.
void EscreverRemessa(const TBancoClass& banco, const TCedente& cedente, std::span<const TTitulo> titulos,
                     int numeroRemessa, TLayoutRemessa layout, TDateTime agora, TDateTime dataArquivo,
                     std::ostream& saida);
// The same from títulos taken one at a time: the beneficiary is checked
// first, and each título's mandatory data as it is taken, before its
// records are written.
void EscreverRemessa(const TBancoClass& banco, const TCedente& cedente, TFonteTitulos& titulos, int numeroRemessa,
                     TLayoutRemessa layout, TDateTime agora, TDateTime dataArquivo, std::ostream& saida);

// "cb" + ddmm + a two-digit sequence + ".rem" in `pasta`: the first name that
// no file of the folder holds, nor a hidden entry ".<name>.…" (a file of that
// name still being written, reserved or removed by a generation that has not
// finished). The name is computed, not reserved.
std::string CalcularNomeArquivoRemessa(const std::string& pasta, TDateTime agora);

// The records that several banks share, declared once: the CNAB 400 header
// of the beneficiary's code and the CNAB 400 trailer (a "9", blanks and the
// sequence number).
std::string RegistroHeaderPadrao400(const TArquivoRemessa& a);
std::string RegistroTrailerPadrao400(int sequencia);
// The shared header's layout, for a simulator that reads it by name.
std::span<const TPosicaoCampo> PosicoesHeaderPadrao400();
