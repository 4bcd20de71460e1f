// The plain text form of the check model.
#include "stelvo/zelkextr/nachweis_text.h"

#include <cstring>

#include "stelvo/core/texttool.h"
#include "stelvo/zelkextr/load_lists.h"

namespace {

// Writes a check list as plain text and builds it again from that text. Both directions go from
// the list through its checks to their rules, own combinations and groups, and must handle the
// fields in the same order, since nothing in the text names them. Data that depends on a type id
// is left to the type records, looked up through the installed resolvers. Reading creates each
// object, fills it and then hands it to its parent; a failure travels upwards as null or false.
// Load targets are stored as kind and number only and are found again in the load model.
constexpr int MAX_COUNT = 100000;  // bound of every count read
// The two bits are added up in one number behind a marked header: 1 announces a value set, 2
// sub-rules behind the lines, 3 both.
constexpr int FLAG_VALUES = 1;
constexpr int FLAG_SUBS = 2;

// The stream's error mark stays set once raised, so an earlier failure also shows up at the next
// print.
bool Print(FILE* stream, int written) { return written >= 0 && !std::ferror(stream); }

// The header with the value mark added for the write only.
bool Write_Header(FILE* stream, const QMUParam_Record& header, bool marked) {
  // The mark is changed on a local copy, so the caller's header stays as it is.
  QMUParam_Record copy = header;
  // The mark is also removed when no flags follow, because the reader takes the next number for
  // flags whenever it sees the mark.
  copy.type = marked ? header.type | HAS_VALUES_MARK : header.type & ~HAS_VALUES_MARK;
  return QMUParam_Write(stream, &copy) != 0;
}

// The cast needs the parameter record to stand at the very start of both kinds of target.
int Target_Id(const void* target) { return static_cast<const QMUParam_Record*>(target)->id; }

// Writes header, flags, values, lines and sub-rules, calling itself for each sub-rule. Flags and
// the parts they announce appear only when needed: a rule with one sub-rule and no values gets a
// marked header and the flags 2, while a rule with neither goes straight from its header to the
// line count.
bool Write_Rule(FILE* stream, const Extremierung* rule) {
  if (!rule) return false;
  const int flags = (QMUParam_Values_Any(&rule->values) ? FLAG_VALUES : 0) | (rule->subs.count > 0 ? FLAG_SUBS : 0);
  if (!Write_Header(stream, rule->header, flags != 0)) return false;
  if (flags && !Print(stream, std::fprintf(stream, "%d\n", flags))) return false;
  if ((flags & FLAG_VALUES) && !QMUParam_Values_Write(stream, &rule->values)) return false;
  if (!Print(stream, std::fprintf(stream, "%d\n", rule->lines.count))) return false;
  for (int i = 0; i < rule->lines.count; ++i) {
    auto* line = static_cast<const Extremierungszeile*>(rule->lines.items[i]);
    // The line count is already in the stream, so a bad line must fail the write; leaving it out
    // would make the reader take later numbers for the lines still due.
    if (!line || !line->target || (line->kind != KIND_EINWIRKUNG && line->kind != KIND_LASTFALL)) return false;
    // The factors go out with six decimals, so finer digits are lost in the round trip.
    if (!Print(stream, std::fprintf(stream, "%d %d\n%f %f %f %f\n", line->kind, Target_Id(line->target),
                                    line->gamma_a, line->gamma_b, line->psi_begleit, line->psi_leit)))
      return false;
  }
  if (!(flags & FLAG_SUBS)) return true;
  if (!Print(stream, std::fprintf(stream, "%d\n", rule->subs.count))) return false;
  for (int i = 0; i < rule->subs.count; ++i)
    if (!Write_Rule(stream, static_cast<const Extremierung*>(rule->subs.items[i]))) return false;
  return true;
}

// Types are looked up at write time, so that a write can map attached
// data through resolvers of its own.
bool Write_Group(FILE* stream, const LastkollektivGruppe* group) {
  if (!group || !QMUParam_Write(stream, &group->header) ||
      !Print(stream, std::fprintf(stream, "%d\n", group->generator_id)))
    return false;
  const LkGeneratorType* type = Resolve_Generator_Type(group->generator_id);
  // A group whose type is unknown or has no Write ends with its generator id, and that counts as
  // success. Reading it back then needs a type that expects nothing there either.
  return !type || !type->Write || type->Write(stream, group, group->params, type);
}

bool Write_Check(FILE* stream, const Nachweis* check) {
  if (!check || !QMUParam_Write(stream, &check->header) ||
      !Print(stream, std::fprintf(stream, "%d\n", check->check_type)))
    return false;
  const Check_Model_Type* type = Resolve_Data_Type(check->check_type);
  // The type's data stands between the type id and the rule count, where Check lets the type's
  // Read take it up.
  if (type && type->Write && !type->Write(stream, check->data, type)) return false;
  if (!Print(stream, std::fprintf(stream, "%d\n", check->extremierungen.count))) return false;
  for (int i = 0; i < check->extremierungen.count; ++i)
    if (!Write_Rule(stream, static_cast<const Extremierung*>(check->extremierungen.items[i]))) return false;
  if (!Print(stream, std::fprintf(stream, "%d\n", check->lastkollektive.count))) return false;
  for (int i = 0; i < check->lastkollektive.count; ++i)
    if (!Write_Lastkollektiv_Text(stream, static_cast<const Lastkollektiv*>(check->lastkollektive.items[i])))
      return false;
  if (!Print(stream, std::fprintf(stream, "%d\n", check->gruppen.count))) return false;
  for (int i = 0; i < check->gruppen.count; ++i)
    if (!Write_Group(stream, static_cast<const LastkollektivGruppe*>(check->gruppen.items[i]))) return false;
  return true;
}

// ---- reading ---------------------------------------------------------------------

bool Read_Count(FILE* stream, int* count) {
  // The bound stops a damaged count before any loop runs on it: -1 and 100001 both fail, 0 is a
  // valid empty list.
  return std::fscanf(stream, " %d", count) == 1 && *count >= 0 && *count <= MAX_COUNT;
}

// Moves a read header into a record made by a constructor.
void Adopt_Header(QMUParam_Record* target, QMUParam_Record* read) {
  // The constructor's own header contents go first, then the read ones take their place. Emptying
  // the source leaves one owner, so a later QMUParam_Free on it does not release the moved
  // contents again.
  QMUParam_Free(target);
  *target = *read;
  *read = QMUParam_Record{0, 0, 0, nullptr, nullptr};
}

// Reads one part per method from the current stream position, so the order of the calls is the
// file format. It owns neither the stream nor the model; an object it returns belongs to the
// caller.
struct Text_Reader {
  FILE* stream;
  const Einwirkungsgruppe* model;

  // Any kind other than KIND_EINWIRKUNG is looked up as a load case, so Lines checks the kind
  // first.
  void* Target(int kind, int id) const {
    return kind == KIND_EINWIRKUNG ? static_cast<void*>(Find_Einwirkung_By_Number(model, id))
                                   : static_cast<void*>(Find_Lastfall_By_Number_All(model, id));
  }

  // The header and, behind the value mark, the flags; the mark is dropped.
  bool Header(QMUParam_Record* header, int* flags) const {
    *flags = 0;
    if (!QMUParam_Read(stream, header)) return false;
    if (!(header->type & HAS_VALUES_MARK)) return true;
    header->type &= ~HAS_VALUES_MARK;
    return std::fscanf(stream, " %d", flags) == 1;
  }

  // Shared start of rules and combinations: header, object from the given constructor, then the
  // value set if its bit is set. The flags go back to the caller, since Rule still needs the bit
  // for sub-rules.
  template <class T>
  T* Valued(T* (*create)(int, int, int, const char*), void (*release)(T*), int* flags) const {
    QMUParam_Record h{0, 0, 0, nullptr, nullptr};
    T* object = nullptr;
    if (Header(&h, flags) && (object = create(h.type, h.id, h.value, h.name))) {
      Adopt_Header(&object->header, &h);
      if (!(*flags & FLAG_VALUES) || QMUParam_Values_Read(stream, 10, 10, 0, &object->values, 0)) return object;
      release(object);
      return nullptr;
    }
    // Reached only when the header or the constructor failed, so h still holds whatever was read.
    QMUParam_Free(&h);
    return nullptr;
  }

  // Lines as kind, id and `n` floats; a line on a missing target is skipped.
  template <class Add>
  bool Lines(int n, Add add) const {
    int count;
    if (!Read_Count(stream, &count)) return false;
    for (int i = 0; i < count; ++i) {
      int kind, id;
      float v[4];
      if (std::fscanf(stream, " %d %d", &kind, &id) != 2 || (kind != KIND_EINWIRKUNG && kind != KIND_LASTFALL))
        return false;
      // At most four values fit into v; rules ask for 4 and combinations for 2. They are read
      // before the target is looked up, so a skipped line is still fully consumed.
      for (int k = 0; k < n; ++k)
        if (std::fscanf(stream, " %f", &v[k]) != 1) return false;
      void* target = Target(kind, id);
      if (target && !add(kind, target, v)) return false;
    }
    return true;
  }

  // Reads a rule and, by calling itself, its sub-rules. All of them get the same check as owner,
  // while the parent is the rule one level up, or null for a rule directly under the check.
  Extremierung* Rule(Nachweis* owner, Extremierung* parent) const {
    int flags;
    Extremierung* rule = Valued(Create_Extremierung, Free_Extremierung, &flags);
    if (!rule) return nullptr;
    rule->owner = owner;
    rule->parent = parent;
    bool ok = Lines(4, [rule](int kind, void* target, const float* v) {
      return Add_Extremierung_Line(rule, kind, target, v[0], v[1], v[2], v[3]) != 0;
    });
    int subs = 0;
    // The count of sub-rules is in the text only when its bit is set; without it subs stays 0 and
    // the loop does not run.
    if (ok && (flags & FLAG_SUBS)) ok = Read_Count(stream, &subs);
    for (int i = 0; ok && i < subs; ++i) {
      Extremierung* sub = Rule(owner, rule);
      ok = sub && Add_Unterextremierung(rule, sub);
    }
    if (ok) return rule;
    Free_Extremierung(rule);
    return nullptr;
  }

  Lastkollektiv* Combination(Nachweis* owner) const {
    int flags;
    Lastkollektiv* combination = Valued(Create_Lastkollektiv, Free_Lastkollektiv, &flags);
    if (!combination) return nullptr;
    combination->owner = owner;
    if (Lines(2, [combination](int kind, void* target, const float* v) {
          return Add_Lastkollektiv_Line(combination, kind, target, v[0], v[1]) != 0;
        }))
      return combination;
    Free_Lastkollektiv(combination);
    return nullptr;
  }

  bool Group(Nachweis* check) const {
    QMUParam_Record h{0, 0, 0, nullptr, nullptr};
    int generator_id;
    LastkollektivGruppe* group = nullptr;
    // The constructor comes last in the chain, so on any failure here there is no group yet and
    // only the header needs releasing.
    if (!QMUParam_Read(stream, &h) || std::fscanf(stream, " %d", &generator_id) != 1 ||
        !(group = Create_LastkollektivGruppe(h.type, h.id, h.value, h.name, generator_id, nullptr))) {
      QMUParam_Free(&h);
      return false;
    }
    Adopt_Header(&group->header, &h);
    group->owner = check;
    const LkGeneratorType* type = group->generator;
    if (type && type->Read) {
      // The group already exists without parameters at this point, so the type's Read can fill it
      // while it reads.
      void* params = type->Read(stream, group, model);
      if (!params) {
        Free_LastkollektivGruppe(group);
        return false;
      }
      // Read may have stored its result in the group itself. Only a different, older set is freed;
      // freeing the same pointer would destroy the parameters about to be kept.
      if (type->Free && group->params && group->params != params) type->Free(group->params, type);
      group->params = params;
    }
    if (Append_LastkollektivGruppe(check, group)) return true;
    Free_LastkollektivGruppe(group);
    return false;
  }

  // Takes up what Write_Check puts out behind the type's data: rules, own combinations, groups,
  // each with its count in front.
  bool Parts(Nachweis* check) const {
    int count;
    if (!Read_Count(stream, &count)) return false;
    for (int i = 0; i < count; ++i) {
      Extremierung* rule = Rule(check, nullptr);
      if (!rule || !Append_Extremierung(check, rule)) return Free_Extremierung(rule), false;
    }
    if (!Read_Count(stream, &count)) return false;
    for (int i = 0; i < count; ++i) {
      Lastkollektiv* combination = Combination(check);
      if (!combination || !Append_Lastkollektiv(check, combination)) return Free_Lastkollektiv(combination), false;
    }
    // An older check without group list gets the flag and ends here.
    if (!(check->header.type & NACHWEIS_GROUP_LIST)) {
      // Write_Check puts out a group count for each check, and the reader looks for one only
      // behind this flag, so it is set for the next round trip.
      check->header.type |= NACHWEIS_GROUP_LIST;
      return true;
    }
    if (!Read_Count(stream, &count)) return false;
    for (int i = 0; i < count; ++i)
      if (!Group(check)) return false;
    return true;
  }

  Nachweis* Check() const {
    QMUParam_Record h{0, 0, 0, nullptr, nullptr};
    int check_type;
    Nachweis* check = nullptr;
    if (!QMUParam_Read(stream, &h) || std::fscanf(stream, " %d", &check_type) != 1 ||
        !(check = Create_Nachweis(h.type, h.id, h.value, h.name, check_type, nullptr))) {
      QMUParam_Free(&h);
      return nullptr;
    }
    Adopt_Header(&check->header, &h);
    const Check_Model_Type* type = check->data_type;
    bool ok = true;
    if (type && type->Read) {
      // The type's Read may store the data in the check itself.
      auto* data = static_cast<NachweisData*>(type->Read(stream, check));
      ok = data != nullptr;
      // A Read that stored its data in the check returns the same pointer, which must then be
      // neither freed nor replaced.
      if (ok && data != check->data) {
        if (type->Free && check->data) type->Free(check->data, type);
        check->data = data;
      }
    }
    if (ok && Parts(check)) return check;
    Free_Nachweis(check);
    return nullptr;
  }

  Nachweisgruppe* List() const {
    int count;
    char rest[101] = "";
    // The rest of the first line decides between the two forms, so it is taken as a whole. A file
    // that ends directly behind the count, without a line break, fails here.
    if (!Read_Count(stream, &count) || !std::fgets(rest, sizeof rest, stream)) return nullptr;
    // A rest longer than the buffer is skipped to its end, so that the next read starts on a fresh
    // line.
    if (!std::strchr(rest, '\n') && rest[0]) Skip_Line(stream);
    int param_type_id;
    Nachweisgruppe* list = nullptr;
    // A first line "3 100" means three checks and parameter type 100, with a header following; a
    // plain "3" leads directly to the three checks.
    if (std::sscanf(rest, " %d", &param_type_id) != 1) {
      list = Create_Nachweisgruppe();  // an older form: no header, default parameters
    } else {
      QMUParam_Record h{0, 0, 0, nullptr, nullptr};
      const Check_Model_Type* type = Resolve_Param_Type(param_type_id);
      void* params = nullptr;
      if (!QMUParam_Read(stream, &h) || (type && type->Read && !(params = type->Read(stream, nullptr)))) {
        QMUParam_Free(&h);
        return nullptr;
      }
      if ((list = Create_Nachweisgruppe_Param(h.type, h.id, h.value, h.name, param_type_id, params)))
        Adopt_Header(&list->header, &h);
      // After a successful adoption h is empty; it still holds the read header only when the list
      // could not be created.
      QMUParam_Free(&h);
    }
    for (int i = 0; list && i < count; ++i) {
      Nachweis* check = Check();
      if (!check || !Append_Nachweis(list, check)) {
        Free_Nachweis(check);
        Free_Nachweisgruppe(list);
        return nullptr;
      }
    }
    return list;
  }
};

}  // namespace

int Write_Lastkollektiv_Text(FILE* stream, const Lastkollektiv* combination) {
  if (!stream || !combination) return 0;
  const bool values = QMUParam_Values_Any(&combination->values) != 0;
  if (!Write_Header(stream, combination->header, values)) return 0;
  // The 1 is FLAG_VALUES, the only flag a combination uses, as it has no sub-rules.
  if (values && (!Print(stream, std::fprintf(stream, "%d\n", 1)) || !QMUParam_Values_Write(stream, &combination->values)))
    return 0;
  if (!Print(stream, std::fprintf(stream, "%d\n", combination->lines.count))) return 0;
  for (int i = 0; i < combination->lines.count; ++i) {
    auto* line = static_cast<const Lastkollektivzeile*>(combination->lines.items[i]);
    if (!line || !line->target || (line->kind != KIND_EINWIRKUNG && line->kind != KIND_LASTFALL)) return 0;
    if (!Print(stream, std::fprintf(stream, "%d %d\n%f %f\n", line->kind, Target_Id(line->target), line->faktor,
                                    line->faktor2)))
      return 0;
  }
  return 1;
}

int Write_Nachweisgruppe_Text(FILE* stream, const Nachweisgruppe* list) {
  if (!stream || !list) return 0;
  // Count and parameter type must share one line, because List tells the current form from the
  // older one by the second number there.
  if (!Print(stream, std::fprintf(stream, "%d %d\n", list->nachweise.count, list->param_type_id)) ||
      !QMUParam_Write(stream, &list->header))
    return 0;
  const Check_Model_Type* type = Resolve_Param_Type(list->param_type_id);
  if (type && type->Write && !type->Write(stream, list->params, type)) return 0;
  for (int i = 0; i < list->nachweise.count; ++i)
    if (!Write_Check(stream, static_cast<const Nachweis*>(list->nachweise.items[i]))) return 0;
  return 1;
}

Nachweisgruppe* Read_Nachweisgruppe_Text(FILE* stream, const Einwirkungsgruppe* model) {
  return stream ? Text_Reader{stream, model}.List() : nullptr;
}

Nachweisgruppe* Read_Nachweisgruppe_Text_Into(FILE* stream, const Einwirkungsgruppe* model, Nachweisgruppe* list) {
  Nachweisgruppe* read = Read_Nachweisgruppe_Text(stream, model);
  if (!list || !read) return read;
  // Room first, so that the checks move over all or none.
  if (!Ptr_Array_Reserve(&list->nachweise, list->nachweise.count + read->nachweise.count)) {
    Free_Nachweisgruppe(read);
    return nullptr;
  }
  // The room is already reserved, so the results of the appends are not looked at. With 2 checks
  // in the list and 3 read, room for 5 was asked for.
  for (int i = 0; i < read->nachweise.count; ++i) Append_Nachweis(list, Get_Nachweis(read, i));
  // The checks now belong to the target list. With the count at 0, freeing the read list no longer
  // reaches them; the target keeps its own header and parameters.
  read->nachweise.count = 0;
  Free_Nachweisgruppe(read);
  return list;
}

int Write_Nachweisgruppe_Text_With_Types(FILE* stream, const Nachweisgruppe* list,
                                         const Check_Model_Resolvers* resolvers) {
  const Check_Model_Resolvers* previous = Get_Check_Model_Type_Resolvers();
  if (resolvers) Install_Check_Model_Resolvers(resolvers);
  const int ok = Write_Nachweisgruppe_Text(stream, list);
  // The previous resolvers return whether or not the write succeeded, so there must be no early
  // return above.
  Install_Check_Model_Resolvers(previous);
  return ok;
}

Nachweisgruppe* Read_Nachweisgruppe_Text_With_Types(FILE* stream, const Einwirkungsgruppe* model,
                                                    const Check_Model_Resolvers* resolvers) {
  const Check_Model_Resolvers* previous = Get_Check_Model_Type_Resolvers();
  if (resolvers) Install_Check_Model_Resolvers(resolvers);
  // The read checks keep using their data_type after the resolvers are put back, for instance to
  // free their data, so the type records must outlive the list.
  Nachweisgruppe* list = Read_Nachweisgruppe_Text(stream, model);
  Install_Check_Model_Resolvers(previous);
  return list;
}
