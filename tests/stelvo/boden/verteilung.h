// Test helpers of the earth-pressure tests: a distribution whose sections own
// their citation texts, and the record lines of a graphic block.
#pragma once

#include <string>
#include <vector>

#include "stelvo/boden/erddruck_records.h"

namespace bodentest {

struct Verteilung {
  std::vector<Erddruck_Abschnitt> a;
  ~Verteilung() {
    for (auto &s : a) Free_Erddruck_Abschnitt(&s);
  }
  // A section from zo to zu with the horizontal ordinates eho and ehu.
  Erddruck_Abschnitt &Neu(double zo, double zu, double eho, double ehu) {
    Erddruck_Abschnitt s;
    Init_Erddruck_Abschnitte(1, &s);
    s.z_oben = zo;
    s.z_unten = zu;
    s.e_h_oben = eho;
    s.e_h_unten = ehu;
    a.push_back(s);
    return a.back();
  }
  int n() const { return static_cast<int>(a.size()); }
};

// The lines of a text that begin with `anfang`.
inline std::vector<std::string> Zeilen(const std::string &out, const std::string &anfang) {
  std::vector<std::string> z;
  size_t p = 0;
  while (p < out.size()) {
    size_t e = out.find('\n', p);
    if (e == std::string::npos) e = out.size();
    const std::string zeile = out.substr(p, e - p);
    if (zeile.rfind(anfang, 0) == 0) z.push_back(zeile);
    p = e + 1;
  }
  return z;
}

}  // namespace bodentest
