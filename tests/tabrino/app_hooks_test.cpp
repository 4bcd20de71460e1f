// The predicates, the element matcher, the row filter of the line tables
// and the category query of the print-list generator's application layer,
// as one table over a small frame.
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

TEST(PrintAppHooks, PredicatesMatcherRowFilterAndCategoryOverTheFrame) {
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

  // Matcher columns: an element with the object's number and the value
  // 1000 (a beam) or 1001 (a chain); with another number it never matches.
  struct Case {
    const char* what;
    geometry::Geometric* object;
    bool beamObject, children, frameView, matchBeam, matchChain;
    int32_t emptyFilter, fullFilter;
  };
  const int32_t look = ROW_LOOK_INTO_MEMBERS, take = ROW_TAKE, leave = ROW_LEAVE_OUT;
  const Case cases[] = {
      {"view", &f.view, false, true, true, false, false, look, look},
      {"chain, chosen", f.chain, true, true, false, false, true, look, take},
      {"beam of the chain", f.chainBeam, false, true, false, true, false, look, look},
      // Chosen by id alone, left out by the matcher's class test.
      {"beam with a plain owner, not chosen", f.ownBeam, true, true, false, true, false, look, leave},
      {"beam with a plain owner, id 0 chooses", f.ownBeam2, true, true, false, true, false, look, take},
      {"beam without owner", f.looseBeam.get(), false, true, false, true, false, look, look},
      {"node", f.node, false, false, false, false, false, leave, leave},
      {"no object", nullptr, false, false, false, false, false, leave, leave},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(acceptsBeamObject(c.object, nullptr), c.beamObject);
    EXPECT_EQ(hasChildObjects(c.object, nullptr), c.children);
    EXPECT_EQ(kestravo::isFrameView(c.object, nullptr), c.frameView);
    const int32_t number = c.object ? c.object->number() : 0;
    const SelectionElement beamValue = element(number, 1000), chainValue = element(number, 1001),
                           otherId = element(number + 1, 1000), otherChainId = element(number + 1, 1001);
    auto matches = [&c](const SelectionElement& e) {
      const ElementChoice choice{&e, 1};
      return matchesObjectNumber(c.object, &choice, nullptr);
    };
    EXPECT_EQ(matches(beamValue), c.matchBeam);
    EXPECT_EQ(matches(chainValue), c.matchChain);
    EXPECT_FALSE(matches(otherId));
    EXPECT_FALSE(matches(otherChainId));
    EXPECT_EQ(selectionFilterHook(c.object, 0), c.emptyFilter);
    for (const PrintItemContext* partial : {&empty, &noOutput, &noDescription})
      EXPECT_EQ(selectionFilterHook(c.object, reinterpret_cast<intptr_t>(partial)), c.emptyFilter);
    EXPECT_EQ(selectionFilterHook(c.object, reinterpret_cast<intptr_t>(&full)), c.fullFilter);
  }
  const ElementChoice noElement{nullptr, 1};
  EXPECT_FALSE(matchesObjectNumber(f.ownBeam, &noElement, nullptr));
  EXPECT_FALSE(matchesObjectNumber(f.ownBeam, nullptr, nullptr));

  // The category query: the remainder keeps the code's sign.
  const struct {
    int32_t code, category;
  } codes[] = {{7 * 10000 + 8 * 100 + 15, 15}, {2, 2}, {100, 0}, {-1, -1}, {-215, -15},
               {31 * 10000 + 5 * 100 + 11, 11}};
  for (const auto& c : codes) EXPECT_EQ(queryComponentHook(c.code), c.category) << c.code;
}

}  // namespace
}  // namespace tabrino
