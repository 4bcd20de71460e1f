// Whether an object is printed for an output, by its element choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kestravo/geometry/class_file.h"
#include "kestravo/geometry/geometric.h"
#include "tabrino/selection_binding.h"

namespace tabrino {
namespace {

// An object with a given number.
class Numbered : public geometry::Geometric {
  GEOMETRY_CLASS(Numbered, geometry::Geometric)
 public:
  int32_t num = 0;
  Numbered() = default;
  explicit Numbered(int32_t n) : num(n) {}
  explicit Numbered(std::istream& in) : Geometric(in) {}
  explicit Numbered(std::streambuf& in) : Geometric(in) {}
  int32_t topologicalDimension() const override { return 0; }
  int32_t number() const override { return num; }
};

GEOMETRY_REGISTER_CLASS(Numbered, 9401);

// Accepts the choice whose element is numbered (shown number, not id) as the
// object is; counts its calls in the argument.
bool byShownNumber(const geometry::Geometric* object, const ElementChoice* choice, void* argument) {
  ++*static_cast<int*>(argument);
  return choice->element->number == object->number();
}
bool never(const geometry::Geometric*, const ElementChoice*, void*) { return false; }

SelectionElement element(int32_t id, int32_t shown) {
  SelectionElement e;
  e.id = id;
  e.number = shown;
  return e;
}

TEST(ObjectSelected, FirstDecidingChoiceElseTheCatchAllElseTrue) {
  const SelectionElement id5 = element(5, 1), id7 = element(7, 5), id0 = element(0, 2), id0b = element(0, 3);
  struct Case {
    const char* what;
    std::vector<ElementChoice> choices;
    ElementMatcher matcher;
    int32_t object;
    bool expected;
  };
  const Case cases[] = {
      // The example: {id 5 not selected, id 0 selected}.
      {"id 5 decides", {{&id5, 0}, {&id0, 1}}, nullptr, 5, false},
      {"id 0 catches 7", {{&id5, 0}, {&id0, 1}}, nullptr, 7, true},
      {"object 0: first selected", {{&id5, 0}, {&id0, 1}}, nullptr, 0, true},
      {"object 0: a selected id 5 first", {{&id5, 1}, {&id0, 0}}, nullptr, 0, true},
      {"object 0: none selected", {{&id5, 0}, {&id0, 0}}, nullptr, 0, false},
      {"catch-all not selected", {{&id5, 1}, {&id0, 0}}, nullptr, 9, false},
      {"last catch-all wins (no)", {{&id0, 1}, {&id0b, 0}}, nullptr, 9, false},
      {"last catch-all wins (yes)", {{&id0, 0}, {&id0b, 1}}, nullptr, 9, true},
      {"no match, no catch-all", {{&id5, 0}, {&id7, 0}}, nullptr, 9, true},
      {"choice without element passed over", {{nullptr, 0}, {&id5, 1}}, nullptr, 5, true},
      // The matcher decides, not the id: object 5 is id5's id but id7's shown number.
      {"matcher decides first", {{&id5, 1}, {&id7, 0}}, byShownNumber, 5, false},
      {"matcher accepts the first", {{&id5, 1}, {&id7, 0}}, byShownNumber, 1, true},
      {"matcher undecided: catch-all", {{&id5, 1}, {&id0, 0}}, never, 5, false},
      {"matcher undecided, no catch-all", {{&id5, 0}}, never, 5, true},
      {"no choices", {}, never, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemOutput output;
    output.choices = c.choices;
    const Numbered object(c.object);
    int calls = 0;
    const SelectionFilter filter{c.matcher, &calls};
    EXPECT_EQ(isObjectSelected(&object, &output, &filter), c.expected);
    if (c.matcher == byShownNumber) {
      EXPECT_GT(calls, 0);  // the argument reached the matcher
    }
  }
}

TEST(ObjectSelected, MissingArgumentsGiveFalse) {
  const Numbered object(5);
  const ItemOutput output;  // no choices: true when all are given
  const SelectionFilter filter;
  EXPECT_TRUE(isObjectSelected(&object, &output, &filter));
  EXPECT_FALSE(isObjectSelected(nullptr, &output, &filter));
  EXPECT_FALSE(isObjectSelected(&object, nullptr, &filter));
  EXPECT_FALSE(isObjectSelected(&object, &output, nullptr));
}

}  // namespace
}  // namespace tabrino
