// Exchange parameter records and value sets: the text forms byte by byte,
// round trips, resizing, copying and the mapped put.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/desktop/qmu.h"
#include "stelvo/qmulib/qmuparam.h"

namespace {

// Checks parameter records and value sets by writing them as text to temporary files, comparing
// the bytes and reading them back. Scratch owns one such file: set() fills it with hand-made
// input, contents() returns its text, and both leave the position at the start so that a read
// function can follow at once. The value set tests go on to resizing, copying and index maps, with
// the raw arrays and counts inspected directly. The last test sends a stream through the table of
// registered stdio functions.
struct Scratch {
  FILE* fp = std::tmpfile();
  ~Scratch() { std::fclose(fp); }
  std::string contents() {
    std::fflush(fp);
    std::rewind(fp);
    std::string s;
    // An int keeps EOF apart from every byte value; the marks 0xAE and 0xAF lie in the upper half,
    // where a plain char may be negative.
    int c;
    while ((c = std::getc(fp)) != EOF) s += static_cast<char>(c);
    // Clears the end-of-file state the loop ran into, so the same stream can be handed to a read
    // function next.
    std::rewind(fp);
    return s;
  }
  void set(const std::string& s) {
    std::fwrite(s.data(), 1, s.size(), fp);
    // C requires a repositioning between writing and reading on one stream.
    std::rewind(fp);
  }
};

TEST(QMUParamRecord, WritesOneLineAndReadsItBack) {
  QMUParam_Record r;
  QMUParam_Init(&r);
  ASSERT_EQ(QMUParam_Set(16, 3, 1, "zwei Worte", &r), 1);
  Scratch f;
  ASSERT_EQ(QMUParam_Write(f.fp, &r), 1);
  // The order is type in hexadecimal, id, name, value, text flag. The marks around the name let it
  // hold a blank; the final 0 says that no text follows.
  EXPECT_EQ(f.contents(), "0x10 3 \xAEzwei Worte\xAF 1 0\n");
  // Not initialised on purpose of the call: Read has to set the fields itself and cannot rely on
  // or release old pointers.
  QMUParam_Record back;
  ASSERT_EQ(QMUParam_Read(f.fp, &back), 1);
  EXPECT_EQ(back.type, 16);
  EXPECT_EQ(back.id, 3);
  EXPECT_EQ(back.value, 1);
  EXPECT_STREQ(back.name, "zwei Worte");
  EXPECT_EQ(back.text, nullptr);
  QMUParam_Free(&r);
  QMUParam_Free(&back);
  EXPECT_EQ(back.name, nullptr);
  EXPECT_EQ(QMUParam_Init(nullptr), 0);
  EXPECT_EQ(QMUParam_Write(f.fp, nullptr), 0);
}

TEST(QMUParamRecord, LongTextFollowsWithEocAndRoundTrips) {
  QMUParam_Record r;
  QMUParam_Init(&r);
  QMUParam_Set(0x10000001, -7, 42, nullptr, &r);
  // The test keeps no pointer to this heap copy, so it can be released only through the record.
  QMUParam_Set_Text(strdup("Zeile 1\nZeile 2"), &r);
  QMUParam_Record second;
  QMUParam_Init(&second);
  QMUParam_Set(2, 8, 9, "LF 2", &second);
  Scratch f;
  ASSERT_EQ(QMUParam_Write(f.fp, &r), 1);
  ASSERT_EQ(QMUParam_Write(f.fp, &second), 1);
  // TXB15 gives the text length, 7 + 1 + 7 bytes. The line break inside the text is stored as byte
  // 1, which keeps the text on one line, and is turned back on reading.
  EXPECT_EQ(f.contents(),
            "0x10000001 -7 \xAE\xAF 42 1\nTXB15\n\xAEZeile 1\x01Zeile 2\xAF\n#EOC\n"
            "0x2 8 \xAELF 2\xAF 9 0\n");
  QMUParam_Record a, b;
  ASSERT_EQ(QMUParam_Read(f.fp, &a), 1);
  // Succeeds only if the first read consumed its text and the #EOC line and stopped right before
  // the next record.
  ASSERT_EQ(QMUParam_Read(f.fp, &b), 1);
  EXPECT_EQ(a.type, 0x10000001);
  EXPECT_EQ(a.id, -7);
  EXPECT_EQ(a.value, 42);
  EXPECT_STREQ(a.text, "Zeile 1\nZeile 2");
  EXPECT_STREQ(b.name, "LF 2");
  EXPECT_EQ(b.value, 9);
  for (QMUParam_Record* p : {&r, &second, &a, &b}) QMUParam_Free(p);
}

TEST(QMUParamRecord, ReadingOddInput) {
  // Octal and decimal types; a name longer than 199 characters is cut and the
  // value behind it still read; a missing name is empty.
  Scratch f;
  std::string longname(250, 'n');
  f.set("010 1 \xAE" + longname + "\xAF 5 0\n12 2 7 0\n0x1 x\n");
  QMUParam_Record r;
  QMUParam_Init(&r);
  ASSERT_EQ(QMUParam_Read(f.fp, &r), 1);
  EXPECT_EQ(r.type, 8);
  EXPECT_EQ(std::string(r.name), longname.substr(0, 199));
  EXPECT_EQ(r.value, 5);
  // Release before reading into the same record again, since Read works on uninitialised records
  // and so cannot free the old name.
  QMUParam_Free(&r);
  ASSERT_EQ(QMUParam_Read(f.fp, &r), 1);
  EXPECT_EQ(r.type, 12);
  EXPECT_STREQ(r.name, "");
  QMUParam_Free(&r);
  EXPECT_EQ(QMUParam_Read(f.fp, &r), 0);  // id missing
}

TEST(QMUParamValues, WrittenLayoutAndByteExactRoundTrip) {
  QMUParam_Values v;
  QMUParam_Values_Init(&v);
  ASSERT_EQ(QMUParam_Values_Resize(&v, 0, 2, 1), 1);
  v.doubles[0] = 1.5;
  v.doubles[1] = -2.25e-7;
  Scratch f;
  ASSERT_EQ(QMUParam_Values_Write(f.fp, &v), 1);
  // Counts come first in the order ints, doubles, texts. With no ints there is no line for them,
  // and an empty text slot still takes a line with the bare marks.
  EXPECT_EQ(f.contents(), "0 2 1\n 1.500000e+00 -2.250000e-07\n\xAE\xAF\n");

  QMUParam_Values_Resize(&v, 3, 2, 3);
  v.ints[0] = -1;
  v.ints[2] = 0x7fffffff;
  v.texts[0] = strdup("eins zwei");
  v.texts[1] = strdup(std::string(99, 't').c_str());  // exactly the longest text kept
  // The literal is split because the d of "drei" is a hexadecimal digit and would otherwise be
  // taken into the escape.
  v.texts[2] = strdup("\xAB" "drei");
  Scratch g;
  ASSERT_EQ(QMUParam_Values_Write(g.fp, &v), 1);
  std::string first = g.contents();
  QMUParam_Values back;
  QMUParam_Values_Init(&back);
  // With 1 as the last argument the counts come from the file, and the three zeros do not limit
  // them.
  ASSERT_EQ(QMUParam_Values_Read(g.fp, 0, 0, 0, &back, 1), 1);
  Scratch h;
  ASSERT_EQ(QMUParam_Values_Write(h.fp, &back), 1);
  // The second text is compared rather than the fields, which covers counts, numbers and texts in
  // one step.
  EXPECT_EQ(h.contents(), first);
  QMUParam_Values_Free(&v);
  QMUParam_Values_Free(&back);
  EXPECT_EQ(v.int_count, 0);
  EXPECT_EQ(v.texts, nullptr);
}

TEST(QMUParamValues, ReadWithCallerSizesAndSkippedKinds) {
  Scratch f;
  std::string longtext(120, 'x');
  // The first line counts 3 ints and 2 doubles; the single 4 at the end is left over for the
  // failing read below.
  f.set("3 2\n 1 2 3\n 1.0 2.0\n4\n");
  QMUParam_Values v;
  QMUParam_Values_Init(&v);
  // Texts not counted (negative argument); sizes from the arguments.
  ASSERT_EQ(QMUParam_Values_Read(f.fp, 2, 4, -1, &v, 0), 1);
  EXPECT_EQ(v.int_count, 2);
  EXPECT_EQ(v.double_count, 4);
  EXPECT_EQ(v.text_count, 0);
  EXPECT_EQ(v.ints[1], 2);
  // The caller asked for 2 ints but the file holds 3. Were the third not skipped, the doubles
  // would start with it and this slot would be 1.0.
  EXPECT_EQ(v.doubles[1], 2.0);
  // The file has 2 doubles for 4 slots; the remainder is zero.
  EXPECT_EQ(v.doubles[3], 0.0);
  EXPECT_EQ(QMUParam_Values_Read(f.fp, 0, 0, 0, &v, 1), 0);  // "4" then nothing
  QMUParam_Values_Free(&v);

  // A text longer than 99 bytes is cut; the next slot is still read in place.
  Scratch g;
  g.set("0 0 3\n\xAE" + longtext + "\xAF\n\xAEzwei\xAF\n\xAE\xAF\n");
  ASSERT_EQ(QMUParam_Values_Read(g.fp, 0, 0, 0, &v, 1), 1);
  EXPECT_EQ(std::string(QMUParam_Values_String(&v, 0)), longtext.substr(0, 99));
  EXPECT_STREQ(QMUParam_Values_String(&v, 1), "zwei");
  EXPECT_EQ(v.texts[2], nullptr);  // an empty field is an empty slot
  QMUParam_Values_Free(&v);

  for (const char* bad : {"-1 0 0\n", "5000000 0 0\n", "2 0 0\n 1 x\n"}) {
    Scratch b;
    b.set(bad);
    EXPECT_EQ(QMUParam_Values_Read(b.fp, 0, 0, 0, &v, 1), 0) << bad;
    // A failed read is followed by Free as well, so the next round starts from an empty set.
    QMUParam_Values_Free(&v);
  }
}

TEST(QMUParamValues, ResizeKeepsValuesAndClearsNewSlots) {
  QMUParam_Values v;
  QMUParam_Values_Init(&v);
  QMUParam_Values_Resize(&v, 2, 1, 3);
  v.ints[1] = 5;
  v.doubles[0] = 2.5;
  for (int i = 0; i < 3; ++i) v.texts[i] = strdup("t");
  int* ints_before = v.ints;
  // One call covers three cases: ints stay at 2, doubles grow from 1 to 3, texts shrink from 3 to
  // 1.
  ASSERT_EQ(QMUParam_Values_Resize(&v, 2, 3, 1), 1);
  EXPECT_EQ(v.ints, ints_before);  // unchanged count: array left alone
  EXPECT_EQ(v.doubles[0], 2.5);
  EXPECT_EQ(v.doubles[2], 0.0);
  EXPECT_EQ(v.text_count, 1);
  EXPECT_STREQ(v.texts[0], "t");
  // A negative count is treated as 0 and drops the array.
  ASSERT_EQ(QMUParam_Values_Resize(&v, -4, 3, 2), 1);
  EXPECT_EQ(v.int_count, 0);
  EXPECT_EQ(v.ints, nullptr);
  EXPECT_EQ(v.texts[1], nullptr);
  EXPECT_EQ(QMUParam_Values_Any(&v), 1);
  QMUParam_Values_Clear(&v);
  // Clear empties the slots but keeps the counts, unlike Free.
  EXPECT_EQ(v.double_count, 3);
  EXPECT_EQ(v.texts[0], nullptr);
  EXPECT_EQ(QMUParam_Values_Any(&v), 0);
  QMUParam_Values_Free(&v);
}

TEST(QMUParamValues, AccessorsCopyGetAndPut) {
  QMUParam_Values v, c;
  QMUParam_Values_Init(&v);
  QMUParam_Values_Init(&c);
  int iv[] = {10, 20, 30};
  double dv[] = {0.5, 1.5};
  const char* tv[] = {"a", nullptr, "c"};
  int target_map[] = {4, -1, 1};
  int source_map[] = {2, 0, 1};
  // Element i goes from source_map[i] to target_map[i]: iv[2] = 30 lands in slot 4, iv[0] is
  // skipped by the target -1, iv[1] = 20 lands in slot 1. A null map means the same index, as for
  // the doubles.
  ASSERT_EQ(QMUParam_Values_Put(&v, iv, source_map, 3, target_map, dv, nullptr, 2, nullptr, tv, nullptr, 3,
                                target_map),
            1);
  EXPECT_EQ(v.int_count, 5);  // largest target index + 1
  EXPECT_EQ(QMUParam_Values_Int(&v, 4), 30);
  EXPECT_EQ(QMUParam_Values_Int(&v, 1), 20);
  EXPECT_EQ(QMUParam_Values_Int(&v, 0), 0);
  EXPECT_EQ(QMUParam_Values_Int(&v, 5), 0);
  EXPECT_EQ(QMUParam_Values_Double(&v, 1), 1.5);
  EXPECT_EQ(QMUParam_Values_Double(&v, -1), 0.0);
  EXPECT_EQ(v.text_count, 5);
  EXPECT_STREQ(QMUParam_Values_String(&v, 4), "a");
  EXPECT_STREQ(QMUParam_Values_String(&v, 1), "c");
  EXPECT_STREQ(QMUParam_Values_String(&v, 5), "");
  EXPECT_STREQ(QMUParam_Values_String(nullptr, 0), "");

  ASSERT_EQ(QMUParam_Values_Copy(&c, &v), 1);
  EXPECT_EQ(c.int_count, 5);
  EXPECT_NE(c.texts[4], v.texts[4]);
  EXPECT_STREQ(c.texts[4], "a");

  // The buffers are larger than the set, which holds 5 ints, so slots 5 and 6 must come from idef.
  // Without defaults the surplus becomes 0.0 or "".
  int gi[7];
  int idef[7] = {0, 0, 0, 0, 0, 66, 77};
  double gd[3];
  const char* gt[6];
  ASSERT_EQ(QMUParam_Values_Get(&c, gi, idef, 7, gd, nullptr, 3, gt, nullptr, 6), 1);
  EXPECT_EQ(gi[4], 30);
  EXPECT_EQ(gi[5], 66);
  EXPECT_EQ(gi[6], 77);
  EXPECT_EQ(gd[2], 0.0);
  EXPECT_EQ(gt[4], c.texts[4]);  // the set's own pointer
  EXPECT_STREQ(gt[5], "");

  // Copying from null succeeds and empties the target.
  ASSERT_EQ(QMUParam_Values_Copy(&c, nullptr), 1);
  EXPECT_EQ(c.int_count + c.double_count + c.text_count, 0);
  QMUParam_Values_Free(&v);
  QMUParam_Values_Free(&c);
}

TEST(QMUParamStdio, RegistersTheProgramsStreamFunctions) {
  Register_Stdio_Table();
  ASSERT_NE(QMU_STDIO_FCT, nullptr);
  EXPECT_EQ(QMU_STDIO_FCT->count, 18);
  EXPECT_EQ(QMU_STDIO_FCT->fputs, &std::fputs);
  FILE* fp = std::tmpfile();
  // Writing, reading and closing through the table on a stream opened directly shows that both
  // sides share one C library.
  QMU_STDIO_FCT->fprintf(fp, "%d", 18);
  std::rewind(fp);
  int v = 0;
  EXPECT_EQ(QMU_STDIO_FCT->fscanf(fp, "%d", &v), 1);
  EXPECT_EQ(v, 18);
  QMU_STDIO_FCT->fclose(fp);
}

}  // namespace
