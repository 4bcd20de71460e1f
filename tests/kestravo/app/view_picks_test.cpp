// The picks of the graphic view driven headless: the choice among several
// objects, and the hover pick over a scene whose clock the test moves on
// (every scene pick takes 250 ms), so that resting, moving and clicking are
// exact steps of the script.
#include "kestravo/app/view_picks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "graphic_view.h"
#include "kestravo/app/viewer_session.h"
#include "kestravo/core/clock.h"
#include "platform/window/sheet_internal.h"

namespace kestravo {
namespace {

// The clock stands still under the test's moves: only the 250 ms of every
// scene pick count, never the real time a loaded machine takes between two
// steps (which would end a rest of exactly a second early).
class Picks : public apptest::GraphicView {
 protected:
  void SetUp() override {
    GraphicView::SetUp();
    holdClockForTest(true);
  }
  void TearDown() override {
    holdClockForTest(false);
    GraphicView::TearDown();
  }
};

// What the script's "probe" steps saw: the pop-up's entries and chosen
// index, and the collector's calls so far.
struct Probe {
  std::vector<std::string> entries;
  int index = -1;
  int collected = 0;
};
std::vector<Probe> probes;
int collected = 0;

bool probe(const zw::ScriptStep&, const std::string&) {
  Probe p;
  p.collected = collected;
  if (const zw::Sheet* s = zw::current_sheet(); s && !s->controls.empty()) {
    for (const auto& item : s->controls[0]->items) p.entries.push_back(item.text);
    if (s->controls[0]->ivar) p.index = *s->controls[0]->ivar;
  }
  probes.push_back(p);
  return true;
}

std::string nameOf(const geometry::Geometric& object) {
  char buffer[64] = "";
  const char* name = object.displayName(buffer, sizeof buffer);
  return name ? name : "";
}

// None without objects; the only one without a sheet; of several the row
// chosen last is current, the chosen row's object comes back, and a
// cancelled choice gives none and keeps the index.
TEST_F(Picks, GroupFromList) {
  zw::register_verb("probe", probe);
  probes.clear();
  feview::FEViewPart a(1, "Stab 1"), b(2, "Stab 2"), c(3, "Stabgruppe");
  geometry::Geometric* three[] = {&a, &b, &c};
  EXPECT_EQ(pickGroupFromList("Objektergebnisse", nullptr, nullptr, 3), nullptr);
  EXPECT_EQ(pickGroupFromList("Objektergebnisse", nullptr, three, 0), nullptr);
  zktest::load_script("probe\n");
  EXPECT_EQ(pickGroupFromList("Objektergebnisse", nullptr, three, 1), &a);
  EXPECT_NE(zw::peek_step(), nullptr);  // no sheet waited

  viewerSession().lastPickedIndex = 2;
  zktest::load_script("move 200 200\nprobe\nset #1 1\n");
  EXPECT_EQ(pickGroupFromList("Objektergebnisse", nullptr, three, 3), &b);
  EXPECT_EQ(viewerSession().lastPickedIndex, 1);
  ASSERT_EQ(probes.size(), 1u);
  EXPECT_EQ(probes[0].entries, (std::vector<std::string>{nameOf(a), nameOf(b), nameOf(c)}));
  EXPECT_EQ(probes[0].index, 2);

  zktest::load_script("move 200 200\nprobe\nkey Esc\n");
  EXPECT_EQ(pickGroupFromList("Objektergebnisse", nullptr, three, 3), nullptr);
  EXPECT_EQ(probes.back().index, 1);
  EXPECT_EQ(viewerSession().lastPickedIndex, 1);
}

// Scene picks that take 250 ms of the visualiser's clock each: the
// primitive added last, which every pick asks first, moves the clock on.
int slowHitTest(view::ScenePrimitive* p, void* data, const view::PixelQuery& q, float weights[3]) {
  advanceClockForTest(250);
  return apptest::nodeHitTest(p, data, q, weights);
}
view::ViewScene* slowScene(geometry::GeoGroup* group, int32_t data) {
  static const view::ScenePrimitiveClass slow = [] {
    view::ScenePrimitiveClass k;
    k.hitTest = slowHitTest;
    return k;
  }();
  view::ViewScene* scene = apptest::nodeScene(group, data);
  scene->primitive(scene->primitives.count() - 1)->primitiveClass = &slow;
  return scene;
}

// The collector of the test: the hovered object and the group, counted.
struct Collected {
  int x, y;
  geometry::Geometric* object;
  int capacity;
};
std::vector<Collected> collections;
geometry::Geometric* collectedGroup = nullptr;
int collectTwo(int x, int y, geometry::Geometric* object, geometry::Geometric** items, int capacity) {
  ++collected;
  collections.push_back({x, y, object, capacity});
  items[0] = object;
  items[1] = collectedGroup;
  return 2;
}

// Over node 2 at pixel (px, py): the scene picks once per step; a resting
// mouse becomes the candidate, and after more than a second (five picks of
// 250 ms after it) the names are collected once and shown. 4 pixels away the
// wait starts again; within 3 pixels it goes on; the click's position comes
// back and the cursor is restored. Real time passing within the rests
// ("pause") changes nothing.
TEST_F(Picks, HoverShowsTheNamesAfterARestAndReturnsTheClick) {
  zw::register_verb("probe", probe);
  zw::register_verb("pause", [](const zw::ScriptStep&, const std::string&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return true;
  });
  probes.clear();
  collections.clear();
  collected = 0;
  collectedGroup = &group;
  view.setSystem(&group, slowScene, 0);
  unitWindow();
  int16_t px = 0, py = 0;
  view.modelToPixel(50, 30, &px, &py);
  const std::string at = std::to_string(px) + " " + std::to_string(py);
  const std::string moved = std::to_string(px + 4) + " " + std::to_string(py);
  const std::string near = std::to_string(px + 2) + " " + std::to_string(py + 3);
  const std::string picture = zktest::screenshot_path("view_picks", "hover.png");
  setMouseCursor(0);
  zktest::load_script("move " + at + "\ntick\npause\ntick\ntick\ntick\nprobe\ntick\nprobe\nscreenshot " + picture +
                      "\ntick\ntick\nmove " + moved + "\ntick\ntick\npause\ntick\ntick\nprobe\nmove " + near +
                      "\ntick\nprobe\nclick " + near + "\n");
  const PickedPoint p = pickPointWithHover(collectTwo);
  EXPECT_EQ(zw::peek_step(), nullptr);
  EXPECT_EQ(p.x, px + 2);
  EXPECT_EQ(p.y, py + 3);
  EXPECT_EQ(currentMouseCursor(), 0);
  ASSERT_EQ(probes.size(), 4u);
  EXPECT_EQ(probes[0].collected, 0);  // exactly a second: not yet
  EXPECT_EQ(probes[1].collected, 1);
  EXPECT_EQ(probes[2].collected, 1);  // moved 4 pixels: waiting again
  EXPECT_EQ(probes[3].collected, 2);  // 2 and 3 pixels away: still resting
  ASSERT_EQ(collections.size(), 2u);
  EXPECT_EQ(collections[0].x, px);
  EXPECT_EQ(collections[1].x, px + 4);
  EXPECT_EQ(collections[0].capacity, 10);
  ASSERT_NE(collections[0].object, nullptr);
  EXPECT_EQ(collections[0].object, group.at(1));
  EXPECT_GT(zktest::dark_pixels(picture), 0u);
}

// Without a scene the pick only waits for the click; a press in empty
// space of a scene ends the hover without collecting.
TEST_F(Picks, WithoutASceneOnlyTheClickCounts) {
  collected = 0;
  viewerState().currentView = nullptr;
  zktest::load_script("move 10 10\nclick 30 40\n");
  PickedPoint p = pickPointWithHover(collectTwo);
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(p.y, 40);
  viewerState().currentView = &view;
  zktest::load_script("move 800 20\ntick\nclick 800 20\n");
  p = pickPointWithHover(nullptr);
  EXPECT_EQ(p.x, 800);
  EXPECT_EQ(collected, 0);
}

// A scene of 150 points far from the mouse whose hit tests are counted.
int hitTests = 0;
int countedMiss(view::ScenePrimitive*, void*, const view::PixelQuery&, float*) {
  ++hitTests;
  return 1;
}
view::ViewScene* crowdedScene(geometry::GeoGroup*, int32_t) {
  static const view::ScenePrimitiveClass counted = [] {
    view::ScenePrimitiveClass k;
    k.hitTest = countedMiss;
    return k;
  }();
  auto* scene = new view::ViewScene(0, 1e-6f);
  scene->setAspectMode(0);
  for (int i = 0; i < 150; ++i) {
    view::SceneVertex* v = scene->addVertex(nullptr, {95, 95, 0}, {95, 95}, nullptr);
    scene->addPrimitive(nullptr, v, v, v, &counted, 0, nullptr, nullptr);
  }
  return scene;
}

// The pick reads the mouse on its 101st question: a press more than 3
// pixels away in both directions stops the walk there (100 primitives
// asked) and ends the hover; a press within 3 pixels in one direction lets
// the walk finish and ends the hover after it.
TEST_F(Picks, APressDuringALongPickEndsTheHover) {
  view.setSystem(&group, crowdedScene, 0);
  unitWindow();
  struct Case {
    std::string script;
    int asked, x, y;
  };
  const Case cases[] = {
      {"move 10 10\npress 300 300\nrelease 300 300\n", 100, 300, 300},
      {"move 10 10\npress 12 300\nrelease 12 300\n", 150, 12, 300},
  };
  for (const Case& c : cases) {
    hitTests = 0;
    zktest::load_script(c.script);
    const PickedPoint p = pickPointWithHover(nullptr);
    EXPECT_EQ(hitTests, c.asked) << c.script;
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(zw::peek_step(), nullptr);
  }
}

}  // namespace
}  // namespace kestravo
