// The plain driver: fuzz_<reader> <corpus dir or file>... [-rounds=N]
// Runs the target over each corpus file as it is and over N mutations of
// it. The mutations come from a fixed-seed generator per file, so a run is
// repeatable: a failing input is found again by the same arguments.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/driver.h"
#include "platform/runtime/paths.h"

namespace {

using Bytes = std::vector<uint8_t>;

// xorshift64*: small, fixed and the same on every platform.
struct Random {
  uint64_t state;
  explicit Random(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Dull;
  }
  size_t below(size_t n) { return n ? static_cast<size_t>(next() % n) : 0; }
};

// Bytes and words that readers of numbers and lines trip over.
const uint8_t kBytes[] = {0, '\n', '\r', ' ', '\t', '-', '+', '.', 'e', '0', '9', '#', '/', '\'', 0xFF, 0xAE, 0xAF};
const char* const kWords[] = {"nan", "inf", "-inf", "1e308", "-1e308", "1e-320", "-1", "0", "2147483647",
                              "-2147483648", "4294967296", "99999999999999999999", "\n\n", "\"", "%s%n"};

void mutate_once(Bytes& b, Random& r) {
  const size_t at = r.below(b.size() + 1);
  switch (r.below(6)) {
    case 0:  // flip one bit
      if (!b.empty()) b[r.below(b.size())] ^= static_cast<uint8_t>(1u << r.below(8));
      break;
    case 1:  // one troublesome byte in place of another
      if (!b.empty()) b[r.below(b.size())] = kBytes[r.below(std::size(kBytes))];
      break;
    case 2:  // cut the input short
      b.resize(at);
      break;
    case 3: {  // a troublesome word in between
      const char* w = kWords[r.below(std::size(kWords))];
      b.insert(b.begin() + at, w, w + std::strlen(w));
      break;
    }
    case 4:  // a slice left out
      b.erase(b.begin() + at, b.begin() + std::min(b.size(), at + 1 + r.below(64)));
      break;
    default: {  // a slice repeated
      const size_t n = std::min(b.size() - at, 1 + r.below(256));
      const Bytes slice(b.begin() + at, b.begin() + at + n);
      b.insert(b.begin() + at, slice.begin(), slice.end());
    }
  }
}

Bytes read_bytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void run(const Bytes& b) { LLVMFuzzerTestOneInput(b.data(), b.size()); }

// The scratch directories of the run; never destroyed, as the removal at
// exit still reads them.
std::vector<std::string>& scratch_dirs() {
  static auto* dirs = new std::vector<std::string>;
  return *dirs;
}

}  // namespace

FILE* fuzz::stream_with(const uint8_t* data, size_t size) {
  FILE* f = std::tmpfile();
  if (!f) return nullptr;
  if (size && std::fwrite(data, 1, size, f) != size) {
    std::fclose(f);
    return nullptr;
  }
  std::rewind(f);
  return f;
}

std::string fuzz::scratch_dir(const char* name) {
  const char* temp = std::getenv("TEMP");
  const std::string base = temp && *temp && std::filesystem::is_directory(temp) ? temp : "/tmp";
  std::string pattern = base + "/zk_fuzz_" + (name ? name : "") + "_XXXXXX";
  if (!::mkdtemp(pattern.data())) return {};
  if (scratch_dirs().empty())
    std::atexit([] {
      for (const std::string& dir : scratch_dirs()) rt::remove_tree(dir);
    });
  scratch_dirs().push_back(pattern);
  return pattern;
}

int main(int argc, char** argv) {
  LLVMFuzzerInitialize(&argc, &argv);
  long rounds = 0;
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("-rounds=", 0) == 0) {
      rounds = std::strtol(arg.c_str() + 8, nullptr, 10);
    } else if (std::filesystem::is_directory(arg)) {
      for (const auto& e : std::filesystem::directory_iterator(arg))
        if (e.is_regular_file()) files.push_back(e.path());
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty() || rounds < 0) {
    std::fprintf(stderr, "usage: %s <corpus dir or file>... [-rounds=N]\n", argv[0]);
    return 2;
  }
  std::sort(files.begin(), files.end());
  long inputs = 0;
  for (size_t k = 0; k < files.size(); ++k) {
    const Bytes seed = read_bytes(files[k]);
    run(seed);
    ++inputs;
    Random r(k + 1);
    for (long round = 0; round < rounds; ++round) {
      Bytes b = seed;
      for (size_t n = 1 + r.below(4); n > 0; --n) mutate_once(b, r);
      run(b);
      ++inputs;
    }
  }
  std::printf("%ld inputs from %zu files read without a fault\n", inputs, files.size());
  return 0;
}
