// The example wall's results as the visualiser's start-up reads them, for
// the tests of the plane frame's application layer: the frame-analysis
// engine run once on the example wall's engine input, the system read from
// SYST.QTV inside an object-id context and activated with installAppHooks
// as the start-up installer, and the result-layer list of the application's
// categories with the installed result-set hook as its selection callback.
// Errors are recorded, not shown; the program path holds RFTABLES.DEF.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../feview/feview_test_util.h"
#include "kestravo/app/app_hooks.h"
#include "kestravo/app/frame_trees.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/frame_world.h"
#include "kestravo/feview/layer.h"
#include "kestravo/feview/layer_list.h"
#include "kestravo/geometry/geo_group.h"
#include "kestravo/state/viewer_state.h"
#include "kestravo/ui/view_menu.h"
#include "kestravo/view/picture_refresh.h"
#include "support/golden.h"
#include "support/headless_screen.h"

namespace apptest {

inline std::unique_ptr<geometry::Geometric> readSystemObject(const std::string& path);

// The engine's files of a wall, made once per test program from its
// engine input (a fixture of tests/fixtures/frame/, the example wall's by
// default, or the given text, made once under the name `input`).
class ExampleFiles {
 public:
  static ExampleFiles& get(const std::string& input = "beispiel.EIN", const std::string& text = {}) {
    // Kept to the program's end (never destroyed), so the worlds they hold
    // stay reachable as the single static did.
    static auto* made = new std::map<std::string, std::unique_ptr<ExampleFiles>>;
    std::unique_ptr<ExampleFiles>& files = (*made)[input];
    if (!files) files.reset(new ExampleFiles(input, text));
    return *files;
  }
  const std::string& base() const { return base_; }
  bool ok() const { return ok_ && world_; }
  // The system world, read once: the property objects and the trees made
  // by one test stay bound to it for the rest of the program.
  feview::FEViewWorld* world() const { return world_; }

 private:
  ExampleFiles(const std::string& input, const std::string& text);
  feview_test::TempDir dir_;
  std::string base_;
  bool ok_ = false;
  feview::FEViewWorld* world_ = nullptr;  // never freed, like the program's
};

// The system object of a system file read as the start-up reads it; null
// when it cannot be read.
inline std::unique_ptr<geometry::Geometric> readSystemObject(const std::string& path) {
  feview::FEViewLayer layer(path.c_str(), nullptr, 0, nullptr);
  std::ifstream in;
  if (!layer.openResultStream(in, 1)) return nullptr;
  feview_test::IdContext context;
  return std::unique_ptr<geometry::Geometric>(geometry::readQuotedClassObject(in));
}

inline ExampleFiles::ExampleFiles(const std::string& input, const std::string& text) {
  base_ = dir_.path() + "/WAND1";
  std::ofstream(base_ + ".EIN", std::ios::binary) << (text.empty() ? zktest::fixture("frame", input) : text);
  ok_ = feview_test::runEngine(base_) == 0;
  std::unique_ptr<geometry::Geometric> system = readSystemObject(base_ + "SYST.QTV");
  if (system && system->isKindOf(feview::FEViewWorld::desc))
    world_ = static_cast<feview::FEViewWorld*>(system.release());
}

// Every layer below part, in list order.
inline void collectLayers(geometry::Geometric* part, std::vector<feview::FEViewLayer*>& layers) {
  if (part->isKindOf(feview::FEViewLayer::desc)) layers.push_back(static_cast<feview::FEViewLayer*>(part));
  else if (geometry::GeoGroup* group = part->asGroup())
    for (int32_t i = 0; i < group->count(); ++i) collectLayers(group->at(i), layers);
}

// Every member of the kind at any depth.
template <class T>
std::vector<T*> membersOf(geometry::Geometric* group) {
  std::vector<T*> out;
  geometry::GeoGroup* g = group ? group->asGroup() : nullptr;
  if (!g) return out;
  g->visitMembers(
      [](geometry::Geometric* m, void* data) {
        if (m->isKindOf(T::desc)) static_cast<std::vector<T*>*>(data)->push_back(static_cast<T*>(m));
        return true;
      },
      &out, true, true);
  return out;
}

// A menu bar whose display menu holds the deformation entry (id 200) and
// a second entry; set as the frame's menu bar before the hooks are
// installed.
struct TestMenus {
  ui::ViewMenu bar, display;
  ui::ViewMenuRow rows[3];
  TestMenus() {
    rows[0].init("Konturen", nullptr, -1, nullptr, nullptr, 1, nullptr);
    rows[1].init("Deformationen", nullptr, 200, nullptr, nullptr, 1, nullptr);
    display.addRow(&rows[0]);
    display.addRow(&rows[1]);
    rows[2].init("Darstellung", nullptr, -1, &display, nullptr, 1, nullptr);
    bar.addRow(&rows[2]);
  }
  static TestMenus& get() {
    static TestMenus menus;
    return menus;
  }
};

// The started visualiser on the example wall (or the wall of another
// engine input): hooks installed by the system's activation, the layer
// list built, no result set selected yet.
class ExampleWall : public ::testing::Test {
 protected:
  // The engine input's name (a fixture's), and its text where it is not
  // the fixture's (empty: the fixture).
  virtual const char* engineInput() const { return "beispiel.EIN"; }
  virtual std::string engineText() const { return {}; }
  ExampleFiles& files() const { return ExampleFiles::get(engineInput(), engineText()); }

  void SetUp() override {
    ASSERT_TRUE(files().ok());
    const std::string base = files().base();
    zktest::open_headless_screen("800x600");
    saved_ = kestravo::viewerState();
    static_cast<kestravo::AppHooks&>(kestravo::viewerState()) = kestravo::AppHooks{};
    kestravo::frameMenus().menuBar = &TestMenus::get().bar;
    std::snprintf(kestravo::viewerState().programPath, kestravo::programPathSize, "%s/data/program", ZK_SOURCE_DIR);
    world = files().world();
    kestravo::viewerState().systemWorld = world;
    feview::appHooksInstaller = kestravo::installAppHooks;
    world->activate();
    ASSERT_TRUE(scratch_.open(dir_.path() + "/TLQT.TMP",
                              std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary));
    list = std::make_unique<feview::FEViewLayerList>(1, nullptr, "KESTRAVO", base.c_str(), "KESTRAVO", 200, 200,
                                                     &scratch_, kestravo::viewerState().resultSetHook);
    feview_test::addApplicationCategories(*list);
    collectLayers(list.get(), layers);
  }
  void TearDown() override {
    list.reset();
    feview::appHooksInstaller = nullptr;
    // The property objects live on: bound to the world, which lives on too.
    kestravo::viewerState().objectSelection = nullptr;
    view::bindPropsToShownGroup();
    kestravo::viewerState() = saved_;
    zktest::close_headless_screen();
  }

  // The first layer whose type has the category (code % 100).
  feview::FEViewLayer* layerOfCategory(int32_t category, int skip = 0) {
    for (feview::FEViewLayer* layer : layers)
      if (layer->isValid() && layer->parent() && layer->parent()->number() % 100 == category && skip-- == 0)
        return layer;
    return nullptr;
  }

  kestravo::ViewerState saved_;
  feview_test::RecordedErrors errors;
  feview_test::TempDir dir_;
  std::filebuf scratch_;
  feview::FEViewWorld* world = nullptr;
  std::unique_ptr<feview::FEViewLayerList> list;
  std::vector<feview::FEViewLayer*> layers;
};

}  // namespace apptest
