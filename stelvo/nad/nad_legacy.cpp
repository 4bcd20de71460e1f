#include "stelvo/nad/nad_legacy.h"

#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "platform/desktop/qmu.h"
#include "platform/runtime/paths.h"
#include "stelvo/core/errorbox.h"
#include "stelvo/core/texttool.h"
#include "stelvo/nad/nad_block_reader.h"
#include "stelvo/nad/nad_file.h"

namespace {

struct Legacy_List {
  Legacy_NAD_Entry* head = nullptr;
  Legacy_NAD_Entry* tail = nullptr;
  Legacy_NAD_Entry* current = nullptr;
  int count = 0;
  bool loaded = false;
};

Legacy_List& list() {
  static Legacy_List l;
  return l;
}

constexpr int kFactorCount = sizeof(Legacy_Load_Factors) / sizeof(double);
static_assert(kFactorCount == 92);

const double* Factors(const Legacy_Load_Factors& f) { return &f.gamma[0][0][0]; }

void Set_Name(Legacy_NAD_Entry* e, const char* name, int length) {
  std::snprintf(e->name, sizeof e->name, "%.*s", length, name);
}

void Default_Factors(Legacy_Load_Factors* f) {
  NAD_EC0 ec0;
  Init_NAD_EC0(&ec0);
  std::memcpy(f->gamma, ec0.building_gamma, sizeof f->gamma);
  for (int r = 0; r < kEc0BuildingPsiRows; ++r)
    for (int c = 0; c < 3; ++c) f->psi[r][c] = ec0.building_psi[r][c];
}

void Unlink(Legacy_NAD_Entry* e) {
  Legacy_List& l = list();
  (e->previous ? e->previous->next : l.head) = e->next;
  (e->next ? e->next->previous : l.tail) = e->previous;
  if (l.current == e) l.current = l.head;
  --l.count;
  delete e;
}

// The EC2, EC3 and EC5 parts in their old forms, then the load factors when
// the word "Lastfaktoren" follows; any other word is left for the caller.
// Every part is read even after a failure (the reading goes on where the
// parts are found by their headings); the first failure is the answer: the
// entry then holds a mix of read values and defaults.
rt::Status Read_Entry_Blocks(FILE* f, Legacy_NAD_Entry* e) {
  rt::Status all = Read_NAD_EC2(f, &e->ec2);
  all &= Read_NAD_EC3(f, &e->ec3, 0);
  all &= Read_NAD_EC5(f, &e->ec5, 0);
  const long start = std::ftell(f);
  char word[200];
  if (std::fscanf(f, "%199s", word) == 1 && std::strcmp(word, "Lastfaktoren") == 0)
    all &= Read_Legacy_Lastfaktoren(f, &e->factors);
  else
    std::fseek(f, start, SEEK_SET);
  return all;
}

// Two entries stand for the same annex when their blocks compare equal (the
// block comparisons pass over blocks of versions too old to compare) and
// their load factors agree, or when both carry the German annex's flag in the
// same block: every flagged-German set is the one German annex.
bool Same_Annex(const Legacy_NAD_Entry& a, const Legacy_NAD_Entry& b) {
  if ((a.ec2.na_de && b.ec2.na_de) || (a.ec3.flag && b.ec3.flag) || (a.ec5.flag && b.ec5.flag)) return true;
  if (Compare_NAD_EC2(&a.ec2, &b.ec2) || Compare_NAD_EC3(&a.ec3, &b.ec3) || Compare_NAD_EC5(&a.ec5, &b.ec5))
    return false;
  for (int i = 0; i < kFactorCount; ++i)
    if (std::fabs(Factors(a.factors)[i] - Factors(b.factors)[i]) > 0.0001) return false;
  return true;
}

}  // namespace

Legacy_NAD_Entry* New_Legacy_NAD_Entry() {
  Legacy_NAD_Entry* e = new (std::nothrow) Legacy_NAD_Entry{};
  if (!e) return nullptr;
  e->number = 19;
  e->origin = 1;
  Set_Name(e, "EC-Standardparameter", 31);
  Init_NAD_EC2_Recommended(&e->ec2);
  Init_NAD_EC3(&e->ec3);
  Init_NAD_EC5(&e->ec5);
  Default_Factors(&e->factors);
  Legacy_List& l = list();
  e->previous = l.tail;
  (l.tail ? l.tail->next : l.head) = e;
  l.tail = e;
  ++l.count;
  l.current = e;
  return e;
}

Legacy_NAD_Entry* Read_Legacy_NAD_List() {
  Free_Legacy_NAD_List();
  Legacy_List& l = list();
  if (Legacy_NAD_Entry* first = New_Legacy_NAD_Entry()) first->origin = 0;
  bool unreadable = false;
  const char* dram = QMUGetEnv("DRAM");
  if (FILE* f = dram ? rt::fopen((std::string(dram) + "\\NADs-EC2.DEF").c_str(), "r") : nullptr) {
    char line[200];
    while (std::fgets(line, sizeof line, f)) {
      if (std::strncmp(line, "#NAD", 4) != 0) continue;
      if (!std::strchr(line, '\n')) Skip_Line(f);
      Legacy_NAD_Entry* e = New_Legacy_NAD_Entry();
      if (!e) break;
      char name[100];
      Read_Old_Entry_Header(f, line, &e->number, name);
      Set_Name(e, name, 25);
      // An entry that cannot be read whole is not offered as an annex.
      if (!Read_Entry_Blocks(f, e).ok()) {
        Unlink(e);
        unreadable = true;
      }
    }
    std::fclose(f);
  }
  if (unreadable) Show_Read_Error();  // the list goes on with the entries read whole
  Legacy_NAD_Entry* germany = nullptr;
  for (Legacy_NAD_Entry* e = l.head; e && !germany; e = e->next)
    if (e->number == 18) germany = e;
  l.current = germany ? germany : l.head;
  l.loaded = true;
  return germany;
}

rt::Status Read_Legacy_Lastfaktoren(FILE* f, Legacy_Load_Factors* factors) {
  if (!f || !factors) return rt::Status::failure("Lastfaktoren: keine Datei oder kein Block");
  int version = 0;
  Block_Reader r{f};
  r.i(version);
  const int tables = r.ok && version > 0 ? kEc0GammaTables : 1;
  for (int t = 0; t < tables; ++t) r.d(&factors->gamma[t][0][0], kEc0BuildingRows * 2);
  r.d(&factors->psi[0][0], kEc0BuildingPsiRows * 3);
  if (r.ok) return rt::Status::success();
  return rt::Status::failure("Lastfaktoren: ein Wert ist nicht lesbar");
}

rt::Status Read_Legacy_ACTIV_NAD_EC2(FILE* f) {
  if (!f) return rt::Status::failure("lokale Definitionen: keine Datei");
  Legacy_NAD_Entry* const before = list().current;
  Legacy_NAD_Entry* e = New_Legacy_NAD_Entry();
  if (!e) return rt::Status::failure("lokale Definitionen: nicht genug Speicher");
  e->number = 17;
  e->origin = 2;
  Set_Name(e, "lokale Definitionen", 31);
  if (rt::Status read = Read_Entry_Blocks(f, e); !read) {
    Unlink(e);
    list().current = before;
    (void)Show_Read_Error();
    return read;
  }
  // The first stored entry of the same annex stands for the project's block.
  for (Legacy_NAD_Entry* other = list().head; other; other = other->next) {
    if (other == e || !Same_Annex(*other, *e)) continue;
    Unlink(e);
    list().current = other;
    break;
  }
  return rt::Status::success();
}

rt::Status Read_Legacy_NAD_Project_Block(FILE* f) {
  if (!list().loaded) Read_Legacy_NAD_List();
  if (!f || !Seek_Keyword_Int("ACTIV_NAD_EC2", f, nullptr)) return rt::Status::success();
  return Read_Legacy_ACTIV_NAD_EC2(f);
}

const char* Get_Legacy_NAD_Name() { return list().current ? list().current->name : "*** unbekannt ***"; }

Legacy_NAD_Entry* Legacy_NAD_Current() { return list().current; }
Legacy_NAD_Entry* Legacy_NAD_Head() { return list().head; }
int Legacy_NAD_Count() { return list().count; }

void Free_Legacy_NAD_List() {
  Legacy_List& l = list();
  while (l.head) Unlink(l.head);
  l = Legacy_List{};
}
