// The predicates, the element matcher, the row filter of the line tables
// and the category query of the print-list generator's application layer.
#include "tabrino/app_hooks.h"

#include <gtest/gtest.h>

#include <memory>

#include "kestravo/app/frame_type_tests.h"
#include "kestravo/feview/frame_beams.h"
#include "kestravo/feview/frame_nodes.h"
#include "kestravo/feview/frame_world.h"

namespace tabrino {
namespace {

using feview::ROFA2DBeam;
using feview::ROFA2DBeamGroup;

// The view holds a chain (10) with its beams 11 and 12, the beams 20 and 21
// (the view is their plain owner) and the node 40; beam 30 has no owner.
struct Frame {
  feview::ROFA2DView view{1, "System"};
  ROFA2DBeamGroup* chain = new ROFA2DBeamGroup(10, "Kette");
  ROFA2DBeam* chainBeam = new ROFA2DBeam(11, "");
  ROFA2DBeam* chainBeam2 = new ROFA2DBeam(12, "");
  ROFA2DBeam* ownBeam = new ROFA2DBeam(20, "");
  ROFA2DBeam* ownBeam2 = new ROFA2DBeam(21, "");
  std::unique_ptr<ROFA2DBeam> looseBeam = std::make_unique<ROFA2DBeam>(30, "");
  feview::ROFA2DNode* node = new feview::ROFA2DNode(40, geometry::Vector3D(1, 0, 2), nullptr);

  Frame() {
    member(view, chain);
    member(*chain, chainBeam);
    member(*chain, chainBeam2);
    member(view, ownBeam);
    member(view, ownBeam2);
    member(view, node);
  }
  static void member(feview::FEViewPart& owner, geometry::Geometric* m) {
    owner.add(m);
    m->setParent(&owner);
  }
};

SelectionElement element(int32_t id, int32_t value) {
  SelectionElement e;
  e.id = id;
  e.value = value;
  return e;
}

TEST(PrintAppHooks, PredicatesAndRowFilterOverTheFrame) {
  Frame f;
  // The described output chooses the chain 10 and the beams numbered 20
  // (a value above 1000 asks for a chain, so beam 20 is decided by the
  // second choice of id 20); every other object falls to id 0.
  const SelectionElement chain10 = element(10, 1001), chain20 = element(20, 1001), beam20 = element(20, 1000),
                         others = element(0, 0);
  ItemOutput output;
  output.choices = {{&chain10, 1}, {&chain20, 1}, {&beam20, 0}, {&others, 1}};
  PrintItemDescription description;
  description.matcher = matchesObjectNumber;
  const PrintItemContext full{&f.view, &output, &description};
  const PrintItemContext noOutput{&f.view, nullptr, &description};
  const PrintItemContext noDescription{&f.view, &output, nullptr};
  const PrintItemContext empty{};

  struct Case {
    const char* what;
    geometry::Geometric* object;
    bool beamObject, children, frameView;
    int32_t emptyFilter, fullFilter;
  };
  const Case cases[] = {
      {"view", &f.view, false, true, true, ROW_LOOK_INTO_MEMBERS, ROW_LOOK_INTO_MEMBERS},
      {"chain, chosen", f.chain, true, true, false, ROW_LOOK_INTO_MEMBERS, ROW_TAKE},
      {"beam of the chain", f.chainBeam, false, true, false, ROW_LOOK_INTO_MEMBERS, ROW_LOOK_INTO_MEMBERS},
      // Chosen by id alone, left out by the matcher's class test.
      {"beam with a plain owner, not chosen", f.ownBeam, true, true, false, ROW_LOOK_INTO_MEMBERS, ROW_LEAVE_OUT},
      {"beam with a plain owner, id 0 chooses", f.ownBeam2, true, true, false, ROW_LOOK_INTO_MEMBERS, ROW_TAKE},
      {"beam without owner", f.looseBeam.get(), false, true, false, ROW_LOOK_INTO_MEMBERS, ROW_LOOK_INTO_MEMBERS},
      {"node", f.node, false, false, false, ROW_LEAVE_OUT, ROW_LEAVE_OUT},
      {"no object", nullptr, false, false, false, ROW_LEAVE_OUT, ROW_LEAVE_OUT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(acceptsBeamObject(c.object, nullptr), c.beamObject);
    EXPECT_EQ(hasChildObjects(c.object, nullptr), c.children);
    EXPECT_EQ(kestravo::isFrameView(c.object, nullptr), c.frameView);
    EXPECT_EQ(selectionFilterHook(c.object, 0), c.emptyFilter);
    for (const PrintItemContext* partial : {&empty, &noOutput, &noDescription})
      EXPECT_EQ(selectionFilterHook(c.object, reinterpret_cast<intptr_t>(partial)), c.emptyFilter);
    EXPECT_EQ(selectionFilterHook(c.object, reinterpret_cast<intptr_t>(&full)), c.fullFilter);
  }
}

TEST(PrintAppHooks, ElementMatcherComparesIdThenClassByValue) {
  Frame f;
  struct Case {
    const char* what;
    geometry::Geometric* object;
    int32_t id, value;
    bool expected;
  };
  const Case cases[] = {
      {"beam, value 1000", f.ownBeam, 20, 1000, true},  {"beam, value 0", f.ownBeam, 20, 0, true},
      {"beam, value 1001", f.ownBeam, 20, 1001, false}, {"chain, value 1001", f.chain, 10, 1001, true},
      {"chain, value 1000", f.chain, 10, 1000, false},  {"beam, other id", f.ownBeam, 21, 1000, false},
      {"chain, other id", f.chain, 11, 1001, false},    {"node, own id", f.node, 40, 1000, false},
      {"view, own id", &f.view, 1, 1001, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SelectionElement e = element(c.id, c.value);
    const ElementChoice choice{&e, 1};
    EXPECT_EQ(matchesObjectNumber(c.object, &choice, nullptr), c.expected);
  }
  const ElementChoice noElement{nullptr, 1};
  EXPECT_FALSE(matchesObjectNumber(f.ownBeam, &noElement, nullptr));
  EXPECT_FALSE(matchesObjectNumber(f.ownBeam, nullptr, nullptr));
}

TEST(PrintAppHooks, CategoryOfAResultSetCodeKeepsTheSign) {
  const struct {
    int32_t code, category;
  } cases[] = {{7 * 10000 + 8 * 100 + 15, 15}, {2, 2}, {100, 0}, {-1, -1}, {-215, -15},
               {31 * 10000 + 5 * 100 + 11, 11}};
  for (const auto& c : cases) EXPECT_EQ(queryComponentHook(c.code), c.category) << c.code;
}

}  // namespace
}  // namespace tabrino
