/*
 * Checks the text format in which export objects, keyed records and block headers are written and
 * read back, and the lookups on the values they hold. Most tests build an object in memory, write
 * it to a string through Written, turn text back into a stream with Stream_Of and compare what the
 * reader returns. Readers go on from the current stream position, so several reads on one stream
 * also show that each stops exactly at the end of its own record. Damaged input, null arguments
 * and type mismatches must give null, 0 or an empty string. The block test takes its header values
 * from environment variables, which it sets first and removes at the end.
 */
#include "stelvo/qmulib/qmuexport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include "support/golden.h"

namespace {

std::string Written(const std::function<void(FILE*)>& write) { return zktest::capture(write); }

// The rewind is needed because the position stands at the end after writing. The caller closes the
// stream, which also removes the temporary file.
FILE* Stream_Of(const std::string& text) {
  FILE* f = std::tmpfile();
  std::fwrite(text.data(), 1, text.size(), f);
  std::rewind(f);
  return f;
}

// Binary mode keeps the bytes as they are. A missing file gives an empty string, for which the
// reader returns null, so the test fails at its first assertion.
std::string Fixture(const char* name) {
  std::ifstream in(std::string(ZK_FIXTURES) + "/core3/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(ExportObject, PlainObjectIsWrittenAsRecordCodeAndValues) {
  Export_Object* o = Create_Export_Object(5, 7, 42, "Wand", 0, nullptr);
  ASSERT_NE(o, nullptr);
  // The counts are for ints, doubles and texts, in that order, the same order as in the written
  // count line.
  ASSERT_EQ(QMUParam_Values_Resize(&o->values, 2, 1, 1), 1);
  o->values.ints[0] = 3;
  o->values.ints[1] = -4;
  o->values.doubles[0] = 1.5;
  o->values.texts[0] = strdup("Text");
  std::string text = Written([&](FILE* f) { EXPECT_EQ(Write_Export_Object(f, o), 1); });
  // The first line holds type, id, name and value, with the name before the value although Create
  // takes it last. Then come the type code, 0 for an object without type data, the counts "2 1 1"
  // and one line for each kind of value.
  EXPECT_EQ(text, "\n0x5 7 \xAEWand\xAF 42 0\n0\n2 1 1\n 3 -4\n 1.500000e+00\n\xAEText\xAF\n");
  FILE* f = Stream_Of(text);
  Export_Object* back = Read_Export_Object(f);
  std::fclose(f);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->record.type, 5);
  EXPECT_EQ(back->record.id, 7);
  EXPECT_EQ(back->record.value, 42);
  EXPECT_STREQ(back->record.name, "Wand");
  EXPECT_EQ(back->type, nullptr);
  EXPECT_EQ(back->comment, nullptr);
  EXPECT_EQ(QMUParam_Values_Int(&back->values, 1), -4);
  EXPECT_DOUBLE_EQ(QMUParam_Values_Double(&back->values, 0), 1.5);
  EXPECT_STREQ(QMUParam_Values_String(&back->values, 0), "Text");
  Free_Export_Object(o);
  Free_Export_Object(back);
}

TEST(ExportObject, CommentAndDefaultDataRoundTripAndObjectsFollowEachOther) {
  Export_Object* o = Create_Export_Object(3, 1, 9, "Schnitt", 1, nullptr);
  ASSERT_NE(o, nullptr);
  // The comment holds a line break and the very bytes that enclose texts elsewhere, so neither can
  // end it; the #QMX_OBJECT_EOC line does.
  ASSERT_EQ(Set_Export_Comment(o, "Zeile 1\nZeile 2 mit \xAE" "Klammern\xAF"), 1);
  Export_Placement p{};
  p.ints[4] = 77;
  p.doubles[7] = -2.25;
  std::snprintf(p.text, sizeof p.text, "Lage");
  ASSERT_EQ(Set_Export_Placement(o, &p), 1);
  Export_Object* second = Create_Export_Object(4, 2, 0, "Zweites", 0, nullptr);
  std::string text = Written([&](FILE* f) {
    EXPECT_EQ(Write_Export_Object(f, o), 1);
    EXPECT_EQ(Write_Export_Object(f, second), 1);
  });
  EXPECT_NE(text.find("#QMX_OBJECT_EOC\n"), std::string::npos);
  EXPECT_NE(text.find("\n#QMX_OBJECT_EOD\n"), std::string::npos);
  FILE* f = Stream_Of(text);
  Export_Object* a = Read_Export_Object(f);
  // Gets the second object only if the first read took in its comment, data and end marker
  // completely.
  Export_Object* b = Read_Export_Object(f);
  std::fclose(f);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_STREQ(Export_Comment(a), "Zeile 1\nZeile 2 mit \xAE" "Klammern\xAF");
  EXPECT_EQ(a->type, &Export_Default_Type);
  Export_Placement q;
  EXPECT_EQ(Get_Export_Placement(a, &q), 1);
  EXPECT_EQ(q.ints[4], 77);
  EXPECT_DOUBLE_EQ(q.doubles[7], -2.25);
  EXPECT_STREQ(q.text, "Lage");
  EXPECT_STREQ(b->record.name, "Zweites");
  // Clearing the placement clears the flag; an empty comment removes it.
  EXPECT_EQ(Set_Export_Placement(a, nullptr), 1);
  // Clearing leaves the type data in place, so Get still succeeds and returns zeros.
  EXPECT_EQ(Get_Export_Placement(a, &q), 1);
  EXPECT_EQ(q.ints[4], 0);
  EXPECT_EQ(Set_Export_Comment(a, ""), 1);
  EXPECT_EQ(Export_Comment(a), nullptr);
  EXPECT_EQ(Set_Export_Comment(nullptr, "x"), 0);
  EXPECT_EQ(Set_Export_Placement(b, &p), 0);  // no default data
  for (Export_Object* x : {o, second, a, b}) Free_Export_Object(x);
}

TEST(ExportObject, UnknownTypeIsSkippedUpToItsEndMarker) {
  // A block written by another program: an object of type code 7 whose data
  // this program does not know, followed by a plain object.
  FILE* f = Stream_Of(Fixture("unknown_type.qmx"));
  Export_Object* a = Read_Export_Object(f);
  Export_Object* b = Read_Export_Object(f);
  std::fclose(f);
  ASSERT_NE(a, nullptr);
  // The unknown type leaves no type and no data, but the general values before the data are kept,
  // as the 11 shows.
  EXPECT_EQ(a->type, nullptr);
  EXPECT_EQ(a->data, nullptr);
  EXPECT_EQ(QMUParam_Values_Int(&a->values, 0), 11);
  // Reading the following object proves that the skipping stopped right behind the end marker.
  ASSERT_NE(b, nullptr);
  EXPECT_STREQ(b->record.name, "Danach");
  Free_Export_Object(a);
  Free_Export_Object(b);
}

TEST(ExportObject, DamagedInputGivesNull) {
  // Each text breaks off or goes wrong at a different stage of reading, from the first line to the
  // counts of the default data, and the reader must give up the whole object rather than return
  // part of it.
  const char* cases[] = {
      "",                                                     // nothing
      "\n0x5 1 \xAEx\xAF 0 0\n",                              // no type code
      "\n0x5 1 \xAEx\xAF 0 0\n0\n2 0 0\n 1\n",                // values cut short
      "\n0x5 1 \xAEx\xAF 0 0\n7\n0 0 0\nDATEN\n",             // unknown type without end marker
      "\n0x5 1 \xAEx\xAF 0 0\n1\n0 0 0\n1\n3 0 0\n 1 2\n",    // default data cut short
      "\n0x5 1 \xAEx\xAF 0 0\n1\n0 0 0\n1\n-4 0 0\n",         // negative count
  };
  for (const char* c : cases) {
    FILE* f = Stream_Of(c);
    Export_Object* o = Read_Export_Object(f);
    EXPECT_EQ(o, nullptr) << c;
    Free_Export_Object(o);
    std::fclose(f);
  }
  EXPECT_EQ(Read_Export_Object(nullptr), nullptr);
  EXPECT_EQ(Write_Export_Object(nullptr, nullptr), 0);
}

TEST(ExportObject, TypedAccessorsNeedDataAndMatchingType) {
  Export_Object* o = Create_Export_Object(3, 1, 0, "o", 1, nullptr);
  QMUParam_Values_Resize(&o->values, 3, 1, 1);
  o->values.ints[2] = 5;
  o->values.doubles[0] = 2.5;
  // The second argument is the expected record type and the third the index. With type 4 the same
  // value reads as 0.
  EXPECT_EQ(Export_Object_Int(o, 3, 2), 5);
  EXPECT_EQ(Export_Object_Int(o, 4, 2), 0);
  EXPECT_DOUBLE_EQ(Export_Object_Double(o, 3, 0), 2.5);
  // The text slot exists but was never filled, and it reads as an empty string, not as null.
  EXPECT_STREQ(Export_Object_String(o, 3, 0), "");
  EXPECT_EQ(Export_Object_Third_Int(o), 5);
  Export_Object* plain = Create_Export_Object(3, 1, 0, "p", 0, nullptr);
  QMUParam_Values_Copy(&plain->values, &o->values);
  // The copy has the same values and type 3, but was created without type data, which the typed
  // accessors demand. Export_Object_Third_Int does without the data and checks only the record
  // type, hence 5 here and 0 once the type is 6.
  EXPECT_EQ(Export_Object_Int(plain, 3, 2), 0);  // no type data
  EXPECT_EQ(Export_Object_Third_Int(plain), 5);
  plain->record.type = 6;
  EXPECT_EQ(Export_Object_Third_Int(plain), 0);
  Free_Export_Object(o);
  Free_Export_Object(plain);
}

TEST(ExportObject, FrameModesAndTranspose) {
  Export_Object* o = Create_Export_Object(3, 1, 0, "f", 0, nullptr);
  // For type 3 the doubles are laid out as origin in 1 to 3, matrix row by row in 4 to 12 and the
  // angle in 13; d[0] is not part of the frame.
  QMUParam_Values_Resize(&o->values, 0, 14, 0);
  double* d = o->values.doubles;
  d[1] = 10, d[2] = 20, d[3] = 30;
  for (int i = 0; i < 9; ++i) d[4 + i] = i + 1;  // rows 1 2 3 / 4 5 6 / 7 8 9
  Export_Frame fr;
  ASSERT_EQ(Export_Object_Frame(o, &fr, 0, 0), 1);
  EXPECT_DOUBLE_EQ(fr.origin[2], 30);
  EXPECT_DOUBLE_EQ(fr.matrix[1][2], 6);
  // The last argument transposes: [1][2] now gives the element stored at [2][1], 8 instead of 6.
  ASSERT_EQ(Export_Object_Frame(o, &fr, 0, 1), 1);
  EXPECT_DOUBLE_EQ(fr.matrix[1][2], 8);
  d[13] = std::acos(0.0);  // turn by 90 degrees: y' = -z, z' = y
  // Mode 1 applies the turn to the stored matrix: the first row 1 2 3 becomes 1 -3 2.
  Export_Object_Frame(o, &fr, 1, 0);
  EXPECT_NEAR(fr.matrix[0][1], -3, 1e-12);
  EXPECT_NEAR(fr.matrix[0][2], 2, 1e-12);
  EXPECT_NEAR(fr.matrix[0][0], 1, 1e-12);
  // Mode 2 leaves the stored matrix out and gives the turn alone, so row 1 is 0 0 1 and row 2 is 0
  // -1 0.
  Export_Object_Frame(o, &fr, 2, 0);
  EXPECT_DOUBLE_EQ(fr.matrix[0][0], 1);
  EXPECT_NEAR(fr.matrix[1][2], 1, 1e-12);
  EXPECT_NEAR(fr.matrix[2][1], -1, 1e-12);
  // For type 4 the whole layout starts one place earlier: origin[1] is d[1] = 10, and the matrix
  // begins at d[3] = 30.
  o->record.type = 4;
  Export_Object_Frame(o, &fr, 0, 0);
  EXPECT_DOUBLE_EQ(fr.origin[1], 10);
  EXPECT_DOUBLE_EQ(fr.matrix[0][0], 30);
  // A type without a frame of its own gets the identity matrix at the zero point.
  o->record.type = 9;
  Export_Object_Frame(o, &fr, 0, 0);
  EXPECT_DOUBLE_EQ(fr.matrix[2][2], 1);
  EXPECT_DOUBLE_EQ(fr.origin[0], 0);
  EXPECT_EQ(Export_Object_Frame(nullptr, &fr, 0, 0), 0);
  Free_Export_Object(o);
}

TEST(ExportBlock, HeaderFromTheCurrentObjectAndEndObject) {
  ::setenv("QMU_CUROB_APPLICATION_NUMBER", "17", 1);
  ::setenv("QMU_CUROB_OBJECT_ID", "4711", 1);
  ::setenv("QMU_CUROB_BASICNAME", "WAND1", 1);
  ::unsetenv("QMU_CUROB_FILERNAME");
  std::string text = Written([](FILE* f) {
    EXPECT_EQ(Write_Export_Section(f, 1), 1);
    // With null the application number, object ID and names come from the environment, so the
    // variables must be set before this call.
    EXPECT_EQ(Write_Export_Header(f, nullptr), 1);
    EXPECT_EQ(Write_Export_Block_End(f, 3), 1);
    EXPECT_EQ(Write_Export_Block_End(f, 4), 1);
  });
  // rfind with position 0 can match only at the start, which makes this a test for the prefix.
  EXPECT_EQ(text.rfind("\n#QMX_HEADER\n", 0), 0u);
  EXPECT_NE(text.find("0x1 4 \xAE" "End_Of_QMUExportBlock\xAF -1 0\n0\n0 0 0\n"), std::string::npos);
  FILE* f = Stream_Of(text);
  ASSERT_EQ(Seek_Export_Section(f, 1, 1), 1);
  Export_Object* h = Read_Export_Header(f);
  ASSERT_NE(h, nullptr);
  EXPECT_STREQ(h->record.name, "QMUExportObject_Header");
  EXPECT_EQ(QMUParam_Values_Int(&h->values, 0), 1);
  EXPECT_EQ(QMUParam_Values_Int(&h->values, 1), 17);
  EXPECT_EQ(QMUParam_Values_Int(&h->values, 2), 4711);
  // QMU_CUROB_FILERNAME was removed above, and a missing variable is stored as an empty text, so
  // the later texts keep their places.
  EXPECT_STREQ(QMUParam_Values_String(&h->values, 0), "");
  EXPECT_STREQ(QMUParam_Values_String(&h->values, 1), "WAND1");
  EXPECT_EQ(h->values.text_count, 6);
  // The end object is no header.
  EXPECT_EQ(Read_Export_Header(f), nullptr);
  std::fclose(f);
  Free_Export_Object(h);
  ::unsetenv("QMU_CUROB_APPLICATION_NUMBER");
  ::unsetenv("QMU_CUROB_OBJECT_ID");
  ::unsetenv("QMU_CUROB_BASICNAME");
}

TEST(ExportBlock, SectionKeywords) {
  const char* expected[] = {"#QMX_??????", "#QMX_HEADER", "#QMX_EINWNCHW", "#QMX_OBJECTS", "#QMX_PARAM",
                            "#QMX_??????"};
  // Only 1 to 4 have keywords of their own; 0, 5 and everything tried outside the range give the
  // placeholder.
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(Export_Section_Keyword(i), expected[i]);
  EXPECT_STREQ(Export_Section_Keyword(9), "#QMX_??????");
  EXPECT_STREQ(Export_Section_Keyword(-1), "#QMX_??????");
}

TEST(KeyedRecords, KeyLines) {
  // A line with fewer than seven parts leaves the rest at -1, and parts after the seventh are
  // dropped. At a wrong character the result is 0, but the parts read before it stay: "1|2;3"
  // leaves 1 and 2.
  struct Case {
    const char* line;
    int result;
    int key[7];
  } cases[] = {
      {"3|5|-1\n", 1, {3, 5, -1, -1, -1, -1, -1}},
      {"1|2|3|4|5|6|7|8|9\nX", 1, {1, 2, 3, 4, 5, 6, 7}},
      {"1|2;3\n", 0, {1, 2, -1, -1, -1, -1, -1}},
      {"1|x\n", 0, {1, -1, -1, -1, -1, -1, -1}},
      {"", 0, {-1, -1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    FILE* f = Stream_Of(c.line);
    int key[7];
    EXPECT_EQ(Read_Export_Key_Line(f, key), c.result) << c.line;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(key[i], c.key[i]) << c.line << " " << i;
    std::fclose(f);
  }
  int key[7] = {1, -2, 3, 4, 5, 6, 2};
  EXPECT_EQ(Written([&](FILE* f) { EXPECT_TRUE(Write_Export_Key_Line(f, key)); }), "1|-2|3|4|5|6|2\n");
  EXPECT_EQ(Export_Key_Item(key, 6), 2);
  EXPECT_EQ(Export_Key_Item(key, 7), 0);
  // A -1 in the pattern matches any value, while other entries must equal the key's. A null
  // pattern matches every key.
  int pattern[7] = {-1, -2, -1, -1, -1, -1, -1};
  EXPECT_EQ(Export_Keys_Match(key, pattern), 1);
  pattern[0] = 9;
  EXPECT_EQ(Export_Keys_Match(key, pattern), 0);
  EXPECT_EQ(Export_Keys_Match(key, nullptr), 1);
  EXPECT_EQ(Export_Keys_Match(nullptr, pattern), 0);
}

TEST(KeyedRecords, ReadPassesOverRecordsWhoseKeyDiffers) {
  std::string text = Written([](FILE* f) {
    for (int k = 1; k <= 3; ++k) {
      Export_Keyed_Record r;
      Keyed_Record_Init(&r);
      r.key[0] = k;
      // Only the second record gets a 5 here, so the pattern has to pass over the first and, on
      // the next read, run through the third to the end.
      r.key[1] = k == 2 ? 5 : 4;
      Keyed_Record_Resize(&r, 1, 0, 0);
      r.values.ints[0] = 100 * k;
      EXPECT_EQ(Write_Keyed_Record(f, &r), 1);
      Keyed_Record_Clear(&r);
    }
  });
  FILE* f = Stream_Of(text);
  int pattern[7] = {-1, 5, -1, -1, -1, -1, -1};
  Export_Keyed_Record r;
  Keyed_Record_Init(&r);
  ASSERT_EQ(Read_Keyed_Record(f, pattern, &r), 1);
  EXPECT_EQ(r.key[0], 2);
  EXPECT_EQ(Keyed_Record_Int(&r, 0), 200);
  EXPECT_EQ(Read_Keyed_Record(f, pattern, &r), 0);  // no further match
  std::rewind(f);
  // The record is filled again without clearing it in between; the new values replace the old
  // ones.
  ASSERT_EQ(Read_Keyed_Record(f, nullptr, &r), 1);
  EXPECT_EQ(Keyed_Record_Int(&r, 0), 100);
  Keyed_Record_Clear(&r);
  std::fclose(f);
  EXPECT_EQ(Keyed_Record_Int(nullptr, 0), 0);
  EXPECT_STREQ(Keyed_Record_String(nullptr, 0), "");
}

TEST(ResultRecords, ComponentTablesAndValuesByKeys) {
  EXPECT_EQ(Result_Component_Table(0), Result_Component_Table(2));
  EXPECT_EQ(Result_Component_Table(1), Result_Component_Table(3));
  EXPECT_EQ(Result_Component_Table(4), nullptr);
  const Export_Component_Table* member = Result_Component_Table(0);
  EXPECT_EQ(member->row_count, 13);
  EXPECT_STREQ(Component_Table_Entry(member, 10)->name, "M\xC1");
  EXPECT_STREQ(Component_Table_Entry(Result_Component_Table(1), 19)->name, "APs");
  // The table is searched by component key, not by row: key 24 stands in row 12, the last of the
  // 13, and a key that is absent gives -1.
  EXPECT_EQ(Component_Table_Index(member, 24), 12);
  EXPECT_EQ(Component_Table_Index(member, 13), -1);

  Export_Result_Record* r = Create_Result_Record();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->key[6], -1);
  Result_Record_Resize(r, 1, 13, 0);
  // Each double is 10 plus its row, so a result tells which row it was taken from.
  for (int i = 0; i < 13; ++i) r->values.doubles[i] = 10 + i;
  r->values.ints[0] = 8;
  // key[6] is the result kind and chooses the component table by which the doubles are read.
  r->key[6] = 3;  // node results
  int keys[3] = {12, 24, 6};
  double out[3];
  // Keys 12 and 24 lead to rows 0 and 12, so to 10 and 22. An absent key gives 0 without making
  // the call fail.
  EXPECT_EQ(Result_Record_Values_By_Keys(r, keys, 3, out), 1);
  EXPECT_DOUBLE_EQ(out[0], 10);
  EXPECT_DOUBLE_EQ(out[1], 22);
  EXPECT_DOUBLE_EQ(out[2], 0);  // a member key is not in the node table
  EXPECT_DOUBLE_EQ(Result_Record_Kmod(r), 22);
  EXPECT_EQ(Result_Record_First_Int(r), 8);
  // Without keys the doubles are taken in row order, so out[1] is row 1.
  EXPECT_EQ(Result_Record_Values_By_Keys(r, nullptr, 2, out), 1);
  EXPECT_DOUBLE_EQ(out[1], 11);
  // No table belongs to 7: the call fails, and the outputs are set to 0 so that no earlier values
  // remain in them.
  r->key[6] = 7;
  EXPECT_EQ(Result_Record_Values_By_Keys(r, keys, 3, out), 0);
  EXPECT_DOUBLE_EQ(out[0], 0);
  EXPECT_DOUBLE_EQ(Result_Record_Kmod(r), 0);
  r->key[6] = 1;
  // ints[0] is still 8; the result is 0 because of the kind alone.
  EXPECT_EQ(Result_Record_First_Int(r), 0);
  Free_Result_Record(r);
}

TEST(ExportRegistry, FindsByTypeAndId) {
  Ptr_Array reg;
  Ptr_Array_Init(&reg, 0);
  // Both objects have the value 10, so only the type can tell them apart.
  Export_Object* a = Create_Export_Object(3, 1, 10, "a", 0, nullptr);
  Export_Object* b = Create_Export_Object(4, 2, 10, "b", 0, nullptr);
  Ptr_Array_Insert(&reg, 0, a);
  Ptr_Array_Insert(&reg, 1, b);
  EXPECT_EQ(Find_Export_Object(4, 10, &reg), b);
  EXPECT_EQ(Find_Export_Object(4, 2, &reg), nullptr);  // the ID is the record value
  // The ID comes first in this key, the reverse of the argument order of Find_Export_Object.
  Export_Find_Key key{10, 3};
  EXPECT_EQ(Find_QMUExportParam_Obj(&key, &reg), a);
  // Capturing must start before the failing lookup, which reports the miss on standard output.
  testing::internal::CaptureStdout();
  key.type = 5;
  EXPECT_EQ(Find_QMUExportParam_Obj(&key, &reg), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Find_QMUExportParam_Obj: (type=5, ID=10) nicht gefunden\n");
  // The array holds only pointers; the objects are freed separately below.
  Ptr_Array_Release(&reg);
  Free_Export_Object(a);
  Free_Export_Object(b);
}
