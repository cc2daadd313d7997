#pragma once
#include <stdexcept>
#include <string>

// Every failure the engine reports to the operator: the message is part of the
// interface and is shown exactly as written.
class EBoleto : public std::runtime_error {
 public:
  explicit EBoleto(const std::string& mensagem) : std::runtime_error(mensagem) {}
};
