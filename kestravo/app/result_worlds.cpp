#include "kestravo/app/result_worlds.h"

#include <fstream>

#include "kestravo/app/viewer_session.h"
#include "kestravo/core/busy_display.h"
#include "kestravo/core/datapath.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/viewer_errors.h"
#include "kestravo/feview/world.h"
#include "kestravo/toolkit/error.h"
#include "kestravo/toolkit/obj_id.h"
#include "platform/runtime/paths.h"

namespace kestravo {
namespace {

constexpr const char* headerWord = "KESTRAVO";
constexpr uint32_t resultVersion = 200;

feview::FEViewWorld* asWorld(geometry::Geometric* object) {
  return object && object->isKindOf(feview::FEViewWorld::desc) ? static_cast<feview::FEViewWorld*>(object) : nullptr;
}

// The object of a result file (the stream stands after its header) read
// inside an object-id context, with the busy display; null when nothing was
// read. good: the stream neither failed nor went bad. External references
// are read from files of the data directory (the current directory for a
// prefix without a directory part).
geometry::Geometric* readFileObject(std::ifstream& in, const char* busyText, bool& good) {
  showBusyDisplay(busyText, 20);
  toolkit::ObjIDReader reader;
  reader.baseDirectory = dataDirectory()[0] ? dataDirectory() : ".";
  toolkit::ObjIDReader* previous = toolkit::currentObjIDReader;
  toolkit::currentObjIDReader = &reader;
  geometry::Geometric* object = geometry::readQuotedClassObject(in);
  toolkit::currentObjIDReader = previous;
  // What the references made and no part took goes with the world it was
  // read for; without a world it goes now.
  const std::vector<toolkit::Thing*> unheld = reader.takeUnheld();
  if (feview::FEViewWorld* world = asWorld(object)) world->keepUnheld(unheld);
  else
    for (toolkit::Thing* made : unheld)
      if (made != object) delete made;
  hideBusyDisplay();
  good = !in.fail() && !in.bad();
  return object;
}

}  // namespace

feview::FEViewWorld* readSystemWorld(std::streambuf* scratch, bool namesAcceptedVersion) {
  const char* path = dataFileName("SYST.QTV");
  feview::FEViewLayer layer(path, headerWord, 0, scratch);
  if (!layer.isUsable()) {
    toolkit::raiseError(VIEWER_ERR_NO_RESULTS, 3);
    return nullptr;
  }
  if (layer.version() != resultVersion) {
    const uint32_t shown = namesAcceptedVersion ? resultVersion : layer.version();
    toolkit::raiseError(VIEWER_ERR_VERSION, 3, "System", shown / 100.0);
    return nullptr;
  }
  std::ifstream in;
  if (!layer.openResultStream(in, 1)) {
    toolkit::raiseError(VIEWER_ERR_NO_RESULTS, 3);
    return nullptr;
  }
  bool good = false;
  geometry::Geometric* object = readFileObject(in, "Die Systemdaten werden gelesen.", good);
  feview::FEViewWorld* world = asWorld(object);
  if (!good || !world) {
    delete object;
    toolkit::raiseError(VIEWER_ERR_READ, 3, toolkit::shownName(path).c_str());
    return nullptr;
  }
  return world;
}

feview::FEViewWorld* readUserWorld(std::streambuf* scratch) {
  const char* name = "USER.QTI";
  char path[dataNameMax + 1];
  if (!buildDataFileName(path, name, sizeof path)) return nullptr;
  // A file that is there but gives no cuts is kept as the backup by the
  // first rewrite, which would otherwise replace it with an empty world.
  bool& unreadable = viewerSession().userFileUnreadable;
  unreadable = false;
  feview::FEViewLayer layer(path, headerWord, 0, scratch);
  std::ifstream in;
  if (!layer.isUsable() || !layer.openResultStream(in, 1)) {
    unreadable = rt::file_exists(path);
    return nullptr;
  }
  bool good = false;
  geometry::Geometric* object = readFileObject(in, "Die Benutzerdaten werden gelesen.", good);
  feview::FEViewWorld* world = asWorld(object);
  if (good && world) return world;
  delete object;
  unreadable = true;
  toolkit::raiseError(VIEWER_ERR_READ, 1, toolkit::shownName(path).c_str());
  return nullptr;
}

feview::FEViewWorld* attachUserWorld(feview::FEViewWorld* system, feview::FEViewWorld* user) {
  if (!user) user = new feview::FEViewWorld(1, "Schnitte");
  user->setParent(system);
  system->add(user);
  return user;
}

}  // namespace kestravo
