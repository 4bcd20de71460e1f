// A stand-in of the frame-analysis engine and of the visualiser for the
// tests of the run: appends one line to $FAKE_LOG with its arguments
// (separated by '|') and which of the project's files exist when it starts
// (prefix + ".EIN", ".ERF", "_ERG.OLI") and the visualiser's files beside
// them (the names after the prefix that end in ".QTV", sorted), copies $FAKE_ERF (when set) to the
// prefix + ".ERF" and $FAKE_ERG to the prefix + "_ERG.OLI", and ends with the status $FAKE_STATUS
// (default 0), or is ended by the signal $FAKE_SIGNAL when that is set.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

int main(int argc, char** argv) {
  const std::string prefix = argc > 1 ? argv[1] : "";
  auto da = [&](const char* suffix) { return std::filesystem::exists(prefix + suffix) ? 1 : 0; };
  if (const char* log = std::getenv("FAKE_LOG")) {
    std::ofstream out(log, std::ios::app);
    out << argc;
    for (int i = 0; i < argc; ++i) out << "|" << argv[i];
    out << " ein=" << da(".EIN") << " erf=" << da(".ERF") << " erg=" << da("_ERG.OLI") << " qtv=";
    const std::filesystem::path p(prefix);
    const std::string base = p.filename().string();
    std::set<std::string> views;
    std::error_code ec;
    if (!base.empty())
      for (const auto& e : std::filesystem::directory_iterator(p.has_parent_path() ? p.parent_path() : ".", ec)) {
        const std::string n = e.path().filename().string();
        if (n.size() > base.size() + 4 && n.compare(0, base.size(), base) == 0 && n.compare(n.size() - 4, 4, ".QTV") == 0)
          views.insert(n.substr(base.size()));
      }
    for (const std::string& v : views) out << v << ",";
    out << "\n";
  }
  for (const auto& [variable, suffix] : {std::pair{"FAKE_ERF", ".ERF"}, std::pair{"FAKE_ERG", "_ERG.OLI"}})
    if (const char* from = std::getenv(variable)) {
      std::error_code ec;
      std::filesystem::copy_file(from, prefix + suffix, std::filesystem::copy_options::overwrite_existing, ec);
      if (ec) return 90;
    }
  if (const char* signal = std::getenv("FAKE_SIGNAL")) std::raise(std::atoi(signal));
  const char* status = std::getenv("FAKE_STATUS");
  return status ? std::atoi(status) : 0;
}
