#pragma once
#include <memory>
#include <vector>

#include "titulo.h"

// Owning list of títulos; Clear frees them.
class TListadeBoletos {
 public:
  int Add(std::unique_ptr<TTitulo> t) {
    fItens.push_back(std::move(t));
    return static_cast<int>(fItens.size()) - 1;
  }
  TTitulo& operator[](int i) const { return *fItens.at(static_cast<size_t>(i)); }
  TTitulo& GetObject(int i) const { return (*this)[i]; }
  void SetObject(int i, std::unique_ptr<TTitulo> t) { fItens.at(static_cast<size_t>(i)) = std::move(t); }
  int Count() const { return static_cast<int>(fItens.size()); }
  void Clear() { fItens.clear(); }
  int IndexOf(const TTitulo* t) const {
    for (size_t i = 0; i < fItens.size(); ++i)
      if (fItens[i].get() == t) return static_cast<int>(i);
    return -1;
  }
  auto begin() const { return fItens.begin(); }
  auto end() const { return fItens.end(); }

 private:
  std::vector<std::unique_ptr<TTitulo>> fItens;
};
