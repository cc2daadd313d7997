#pragma once
// What the tool's answer buffer hands to standard output, read back as text:
// it is sent to a file descriptor, here an unnamed temporary file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "saida_json.h"

inline std::string TextoEnviado(TSaidaProvisoria& s) {
  std::string modelo = (std::filesystem::temp_directory_path() / "saida_enviada_XXXXXX").string();
  const int fd = mkstemp(modelo.data());
  unlink(modelo.c_str());
  int erro = 0;
  EXPECT_TRUE(s.Enviar(fd, erro));
  std::string r(static_cast<size_t>(lseek(fd, 0, SEEK_END)), '\0');
  EXPECT_EQ(pread(fd, r.data(), r.size(), 0), static_cast<ssize_t>(r.size()));
  close(fd);
  return r;
}
