#pragma once
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boleto.h"
#include "leitor_json.h"
#include "valores_json.h"

// Reads the batch document as it arrives: the bank, the beneficiary and
// then each título, given its bank's widths and checks once read (the order
// of the keys inside a título does not matter), handed over one at a time
// and forgotten when the next is read. Top-level keys other than
// TipoCobranca, Cedente and Titulos must be named in `extras`; the
// subcommand reads them itself. The títulos wait for the top-level keys
// they need (TipoCobranca, Cedente and `antes`): when those come after
// "Titulos", the list is kept aside until the end of the document.
class TLeitorDocumento {
 public:
  TLeitorDocumento(TFonteBytes& fonte, TBoleto& boleto, std::initializer_list<std::string_view> extras = {},
                   std::initializer_list<std::string_view> antes = {});

  // Reads the document up to its títulos, or to its end when they must
  // wait; the bank and the beneficiary are then in the TBoleto.
  void Iniciar();
  // The next título, or null when there are no more: the document has then
  // been read to its end. Valid until the next call.
  TTitulo* Proximo();
  // The place of the título Proximo returned last.
  int Indice() const { return fIndice; }
  // An extra key's value: those of `antes` once Iniciar returned, the others
  // once Proximo returned null.
  std::optional<TValorJson> Extra(std::string_view nome) const;

 private:
  void LerChaves();
  bool Pronto() const;
  void Preparar();
  void Construir(TValorJson v);

  TLeitorJson fJson;
  TBoleto& fBoleto;
  std::vector<std::string> fExtras, fAntes;
  std::map<std::string, TArvoreJson, std::less<>> fValores;
  std::string fChave;
  bool fPreparado = false;
  bool fNaLista = false;       // inside the streamed "Titulos" list
  bool fFimDocumento = false;
  bool fPrimeiroDaLista = true;
  TArvoreJson fTitulo;          // the título being read
  TArvoreJson fGuardados;       // a list that had to wait
  uint32_t fProximoGuardado = 0;  // next node of fGuardados (0: none)
  int fIndice = -1;
  TTitulo fModelo, fAtual;
  std::string fRotulo;
};

// A whole document already in memory into the engine's list.
void CarregarDocumento(const Json& doc, TBoleto& boleto, std::initializer_list<std::string_view> extras = {});

// Prefix for messages about título i: "Titulos[i]".
std::string RotuloTitulo(int i);
