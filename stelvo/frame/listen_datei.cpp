// The file of a result list (see listen_datei.h).
#include "stelvo/frame/listen_datei.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/runtime/save_beside.h"
#include "stelvo/core/prefix.h"
#include "stelvo/core/report.h"

namespace {

// The lists being written, each beside its file.
std::vector<std::unique_ptr<rt::Save_Beside>> offen;

}  // namespace

// Fills *name before opening anything, so it is set even when null is returned.
FILE* Create_Result_List(const char* suffix, std::string* name) {
  *name = std::string(Get_Project_Prefix()) + suffix;
  auto save = std::make_unique<rt::Save_Beside>(name->c_str());
  FILE* list = save->stream();
  if (!list) {
    const std::string text = "Fehler! Druckdatei " + *name + " kann nicht angelegt werden";
    Report_Status(text.c_str());
    return nullptr;
  }
  // Keeps the Save_Beside alive after the return; Close_Result_List finds it again by its stream.
  offen.push_back(std::move(save));
  return list;
}

bool Close_Result_List(FILE* list) {
  // A null list matches no entry and is answered with false.
  auto it = std::find_if(offen.begin(), offen.end(), [list](const auto& s) { return list && s->stream() == list; });
  if (it == offen.end()) return false;
  const std::unique_ptr<rt::Save_Beside> save = std::move(*it);
  // The move left a null pointer in this slot, which a later search would dereference. Erasing
  // before the commit drops the entry even when the commit fails.
  offen.erase(it);
  if (save->commit()) return true;
  const std::string text = "Fehler! Druckdatei " + save->target() + " kann nicht geschrieben werden";
  Report_Status(text.c_str());
  return false;
}
