/*
 * Checks the node info table as text: each case has writeNodeInfoTable write into a temporary
 * file, reads that file back and compares the string. The loaded table formats and the
 * feview::nodeInfoTable hook outlive a single test, so the order of the cases and the reset of the
 * hook matter.
 */
#include "kestravo/ui/node_info.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "kestravo/feview/part.h"
#include "kestravo/feview/vertices.h"
#include "kestravo/ui/table_format.h"
#include "tests/kestravo/ui/table_library.h"

namespace ui {
namespace {

// What was written into the scratch file so far.
std::string written(FILE* file) {
  // A stream that was just written must be flushed or repositioned before it is read; the rewind
  // also makes the result start at the first byte.
  std::fflush(file);
  std::rewind(file);
  std::string s;
  // ch is an int so that a byte 0xFF stays distinct from EOF.
  for (int ch; (ch = std::getc(file)) != EOF;) s += static_cast<char>(ch);
  return s;
}

bool endsWith(const std::string& text, const std::string& end) {
  // The size test comes first because the unsigned subtraction would wrap for a text shorter than
  // end.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

template <class V>
V* numbered(int32_t n) {
  auto* v = new V;
  // The qualified name picks the description's field, since Geometric has a number() as well.
  v->feview::FEViewObjectDesc::number = n;
  return v;
}

// Runs first in its process: no node format is loaded yet.
TEST(NodeInfoTable, WithoutTheFormatGivesTheDescriptionsAnswer) {
  emptyTableFormatLibrary();
  feview::FEViewNode3D node;
  FILE* file = std::tmpfile();
  geometry::InfoTableTarget target{file, 0};
  EXPECT_TRUE(writeNodeInfoTable(node, 1, &target));
  EXPECT_EQ(written(file), "");
  EXPECT_FALSE(writeNodeInfoTable(node, 1, nullptr));
  std::fclose(file);
}

TEST(NodeInfoTable, ListsCoordinatesAndAttachedVertexNodesInFileOrder) {
  ASSERT_TRUE(loadOnlyTableFormats(ZK_FIXTURES "/kestravo/ui/nodes/RFTABLES.DEF"));
  feview::FEViewPart part(4, "");
  feview::FEViewVertexNode3D* v7 = numbered<feview::FEViewVertexNode3D>(7);
  feview::FEViewAreaVertex3D* v8 = numbered<feview::FEViewAreaVertex3D>(8);
  for (geometry::Geometric* g : {static_cast<geometry::Geometric*>(v7), static_cast<geometry::Geometric*>(v8)}) {
    part.add(g);
    g->setParent(&part);
  }
  feview::FEViewVertexNode3D orphan;  // no part: left out
  feview::FEViewNode3D node;
  node.feview::FEViewObjectDesc::number = 12;
  node.at = geometry::Vector3D(1, 2, 0.5f);
  // The orphan is attached between the two others, so the list must skip it and still go on to 8.
  v7->attachTo(&node);
  orphan.attachTo(&node);
  v8->attachTo(&node);

  FILE* file = std::tmpfile();
  geometry::InfoTableTarget target{file, 0};
  EXPECT_FALSE(writeNodeInfoTable(node, 1, nullptr));
  geometry::InfoTableTarget noFile{nullptr, 0};
  EXPECT_FALSE(writeNodeInfoTable(node, 1, &noFile));

  // Through the node's own showInfo once the tables are installed.
  installNodeInfoTables();
  EXPECT_TRUE(node.showInfo(1, &target));
  // The hook is global; left set, it would also serve nodes shown by later tests.
  feview::nodeInfoTable = nullptr;
  const std::string table = written(file);
  // rfind from position 0 matches only at the start, so the two refused calls above left nothing
  // in the file.
  EXPECT_EQ(table.rfind("\n#SHOWTABLE\n", 0), 0u) << table;
  EXPECT_NE(table.find("\n Knoten 12\n"), std::string::npos) << table;
  // Each row pairs the vertex number with the number of its part, here 4.
  EXPECT_TRUE(endsWith(table,
                       "\n      1.000      2.000      0.500\n"
                       " Angeschlossene Ecken\n"
                       "      7 4\n"
                       "      8 4\n"))
      << table;
  std::fclose(file);

  // The plane node: two coordinates, no attached list, no heading of it.
  feview::FEViewNode2D plane;
  plane.feview::FEViewObjectDesc::number = 3;
  plane.x = 3;
  plane.y = -4;
  file = std::tmpfile();
  // target still holds the stream closed above until this assignment.
  target.file = file;
  EXPECT_TRUE(writeNodeInfoTable(plane, 1, &target));
  const std::string planeTable = written(file);
  EXPECT_NE(planeTable.find("\n Knoten 3\n"), std::string::npos) << planeTable;
  EXPECT_TRUE(endsWith(planeTable, "\n      3.000     -4.000\n")) << planeTable;
  std::fclose(file);
}

}  // namespace
}  // namespace ui
