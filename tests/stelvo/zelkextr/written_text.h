// What a writer put into a scratch stream.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// The stream's contents from its start to the current position; closes it.
inline std::string Written_Text(FILE* f) {
  std::string out(static_cast<size_t>(std::ftell(f)), '\0');
  std::rewind(f);
  if (!out.empty()) {
    EXPECT_EQ(std::fread(out.data(), 1, out.size(), f), out.size());
  }
  std::fclose(f);
  return out;
}
