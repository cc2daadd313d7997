#pragma once
#include <span>
#include <vector>

#include "titulo.h"

// The títulos of one operation, held by value. A reference to one stays
// good until the next one is added.
class TListadeBoletos {
 public:
  TTitulo& Add(TTitulo t = {}) { return fItens.emplace_back(std::move(t)); }
  TTitulo& operator[](int i) { return fItens.at(static_cast<size_t>(i)); }
  const TTitulo& operator[](int i) const { return fItens.at(static_cast<size_t>(i)); }
  int Count() const { return static_cast<int>(fItens.size()); }
  void Clear() { fItens.clear(); }
  void Reserve(size_t n) { fItens.reserve(n); }
  auto begin() { return fItens.begin(); }
  auto end() { return fItens.end(); }
  auto begin() const { return fItens.begin(); }
  auto end() const { return fItens.end(); }
  operator std::span<const TTitulo>() const { return fItens; }
  std::span<TTitulo> Itens() { return fItens; }

 private:
  std::vector<TTitulo> fItens;
};
