#pragma once
#include <memory>
#include <utility>

// A group of fields most títulos leave empty (a guarantor, a liquidation,
// messages, a return's motives), kept out of the título so that a título is
// as large as what it holds: building and reading millions of them touches
// fresh memory for every byte. Still a plain value: a copy copies the group,
// and an absent group reads as an empty one. Writing through it creates the
// group; assigning an empty list or text leaves it absent.
template <typename T>
class TForaDeLinha {
 public:
  TForaDeLinha() = default;
  TForaDeLinha(const TForaDeLinha& o) : p_(o.p_ ? std::make_unique<T>(*o.p_) : nullptr) {}
  TForaDeLinha(TForaDeLinha&&) noexcept = default;
  TForaDeLinha& operator=(const TForaDeLinha& o) {
    if (this != &o) p_ = o.p_ ? std::make_unique<T>(*o.p_) : nullptr;
    return *this;
  }
  TForaDeLinha& operator=(TForaDeLinha&&) noexcept = default;
  TForaDeLinha& operator=(T v) {
    if constexpr (requires { v.empty(); }) {
      if (v.empty()) {
        p_.reset();
        return *this;
      }
    }
    Criar() = std::move(v);
    return *this;
  }

  bool Presente() const { return p_ != nullptr; }
  const T& operator*() const { return p_ ? *p_ : Vazio(); }
  const T* operator->() const { return &**this; }
  T& operator*() { return Criar(); }
  T* operator->() { return &Criar(); }

 private:
  T& Criar() {
    if (!p_) p_ = std::make_unique<T>();
    return *p_;
  }
  static const T& Vazio() {
    static const T vazio{};
    return vazio;
  }

  std::unique_ptr<T> p_;
};
