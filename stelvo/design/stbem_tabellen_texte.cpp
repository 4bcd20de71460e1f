// Cell texts of the member tables (see stbem_tabellen_texte.h).
#include "stelvo/design/stbem_tabellen_texte.h"

#include "stelvo/core/alloc.h"
#include "stelvo/core/texttool.h"
#include "stelvo/design/materiallisten.h"
#include "stelvo/design/tabellentext.h"

namespace {

const char* Aus(const char* const* texte, int n, int index) { return index >= 0 && index < n ? texte[index] : "???"; }

}  // namespace

std::string Stbem_Concrete_Cell(int index, int kind, bool* free) {
  const bool frei = index == Concrete_Free_Index(kind);
  if (free) *free = frei;
  if (frei) return " frei   ";
  std::string text = Trim_Copy(Concrete_Class_Name(index, kind));
  text.resize(8, ' ');
  return text;
}

std::string Stbem_Steel_Cell(const char* name) {
  std::string text = Trim_Copy(name ? name : "");
  const auto g = text.find('G');
  // Keeps the first "G" and five characters after it: with the "G" at position 2, eight characters
  // remain. The size test stops resize from lengthening a shorter name.
  if (g != std::string::npos && g + 6 < text.size()) text.resize(g + 6);
  char* ohne = Strip_Blanks(text.c_str());
  // If Strip_Blanks returned null, the name with its inner blanks is centred instead.
  char* mitte = Center_Text(ohne ? ohne : text.c_str(), 8);
  std::string out = mitte ? mitte : "        ";
  QMUFree(QMU_TAG, ohne);
  QMUFree(QMU_TAG, mitte);
  return out;
}

const char* Stbem_Exposure_XC(int index) {
  static const char* const xc[] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
  return Aus(xc, 12, index);
}

const char* Stbem_Exposure_XF(int index, bool ec2) {
  static const char* const xf[] = {"---", "XF1", "XF2", "XF3", "XF4", "XA1", "XA2", "XA3", "XM1", "XM2", "XM3"};
  return Aus(xf, ec2 ? 8 : 11, index);
}

const char* Stbem_Exposure_W(int index) {
  static const char* const w[] = {"---", "WO ", "WF ", "WA ", "WS "};
  return Aus(w, 5, index);
}
