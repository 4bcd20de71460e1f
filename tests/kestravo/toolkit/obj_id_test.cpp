// Object ids in streams: shared objects written once and read back shared,
// the reference markers, levels, the binary twins, the reference contexts,
// external references confined to a base directory, and the four id tables
// as stream objects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "kestravo/toolkit/binfield.h"
#include "kestravo/toolkit/obj_id.h"
#include "stream_things.h"
#include "test_ref.h"

using namespace toolkit;
using streamthings::Link;
using streamthings::Marker;
using streamthings::TestRef;

namespace {

// Installs a context in its slot for one scope.
template <class T>
class Installed {
 public:
  // slot_ refers to the context variable itself, so the destructor can write to it. The former
  // context is saved before the slot is overwritten, which lets scopes nest.
  Installed(T*& slot, T* context) : slot_(slot), previous_(slot) { slot = context; }
  ~Installed() { slot_ = previous_; }
  // A copy would restore the slot a second time, perhaps after another context had been installed.
  Installed(const Installed&) = delete;
  Installed& operator=(const Installed&) = delete;

 private:
  T*& slot_;
  T* previous_;
};

// The cast to non-const serves checkedCast only; the object is just read. Null gives -1, so the
// expected values in the tables below must not be negative.
int32_t valueOf(const Thing* object) { return object ? checkedCast<Marker>(*const_cast<Thing*>(object))->value : -1; }

std::string nextWord(std::istream& in) {
  std::string w;
  in >> w;
  return w;
}

TEST(ObjIDStreams, AnObjectWrittenTwiceIsReadBackShared) {
  Marker m(5);
  Link link(&m, &m);
  std::ostringstream out;
  {
    ObjIDWriter writer;
    Installed<ObjIDWriter> installed(currentObjIDWriter, &writer);
    writeObject(out, &link);
    // Only objects written as references get an id. The Link itself went through writeObject and
    // has none, so its Marker is number 1.
    EXPECT_EQ(writer.highestId(), 1);
  }
  EXPECT_EQ(out.str(), "Link\n&1\nMarker\n5\n#1\n");

  ObjIDReader reader;
  Installed<ObjIDReader> installed(currentObjIDReader, &reader);
  std::istringstream in(out.str());
  std::unique_ptr<Link> read(readObjectAs<Link>(in));
  ASSERT_TRUE(read);
  EXPECT_TRUE(in.good());
  EXPECT_EQ(read->first, read->second);
  EXPECT_EQ(valueOf(read->first), 5);
  EXPECT_EQ(reader.lookup(1), read->first);
  // Both members point to the same object, so it is deleted once.
  delete read->first;

  // Without a context the plain forms are used.
  currentObjIDReader = nullptr;
  std::ostringstream plain;
  writeObject(plain, &link);
  // Without ids the Marker is written out in full for each pointer, so reading this back would
  // give two separate objects.
  EXPECT_EQ(plain.str(), "Link\nMarker\n5\nMarker\n5\n");
}

TEST(ObjIDStreams, ReferenceMarkers) {
  struct Case {
    const char* name;
    const char* text;
    int32_t value;  // -1: null
    bool failed;
    const char* nextWord;  // what the stream holds next
    int32_t definedId;     // 0: none
  } cases[] = {
      {"'#' with 0", "#0\nMarker\n", -1, false, "Marker", 0},
      {"'&' with 0 reads nothing more", "&0\nMarker\n5\n", -1, false, "Marker", 0},
      {"'&' defines", "&2\nMarker\n6\nrest", 6, false, "rest", 2},
      {"'*' reads without an id", "*7\nMarker\n8\nrest", 8, false, "rest", 0},
      {"'#' of an unknown id", "#9 rest", -1, false, "rest", 0},
      {"a bare number is consumed and fails", "5 rest", -1, true, "", 0},
      {"a negative number fails", "&-1\nMarker\n5\n", -1, true, "", 0},
      {"an unknown marker fails", "x3\n", -1, true, "", 0},
      {"nothing to read", "", -1, true, "", 0},
  };
  // The number 0 stands for null and ends the reference at once, leaving the following word in the
  // stream. An id that was not defined also gives null without failing, whereas a malformed marker
  // or number fails the stream.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObjIDReader reader;
    std::istringstream in(c.text);
    std::unique_ptr<Thing> read(reader.readRef(in));
    EXPECT_EQ(valueOf(read.get()), c.value);
    EXPECT_EQ(in.fail(), c.failed);
    if (!c.failed) {
      EXPECT_EQ(nextWord(in), c.nextWord);
    }
    if (c.definedId) {
      EXPECT_EQ(reader.lookup(c.definedId), read.get());
    }
  }
}

TEST(ObjIDStreams, ADuplicateDefinitionFailsButGivesTheObject) {
  ObjIDReader reader;
  std::istringstream in("&1\nMarker\n5\n&1\nMarker\n6\n");
  std::unique_ptr<Thing> first(reader.readRef(in));
  EXPECT_TRUE(in.good());
  std::unique_ptr<Thing> second(reader.readRef(in));
  EXPECT_TRUE(in.bad());
  // The object has been built by the time the clash shows, so it is still handed out and the
  // caller must delete it. The id keeps its first object.
  EXPECT_EQ(valueOf(second.get()), 6);
  EXPECT_EQ(reader.lookup(1), first.get());
}

TEST(ObjIDStreams, LevelsShadowAndPopForgets) {
  Marker a(1), b(2), c(3);
  ObjIDReader reader;
  // The bottom level cannot be popped, so there is always one to define ids in.
  EXPECT_FALSE(reader.popLevel());
  EXPECT_EQ(reader.levelCount(), 1);
  EXPECT_TRUE(reader.define(1, &a));
  EXPECT_TRUE(reader.pushLevel());
  EXPECT_TRUE(reader.define(1, &b));
  // Within one level an id is defined once; the same id in the level above, as with b, merely
  // hides the lower one.
  EXPECT_FALSE(reader.define(1, &c));
  EXPECT_TRUE(reader.define(2, &c));
  EXPECT_EQ(reader.lookup(1), &b);
  EXPECT_TRUE(reader.popLevel());
  EXPECT_EQ(reader.lookup(1), &a);
  EXPECT_EQ(reader.lookup(2), nullptr);
  EXPECT_TRUE(reader.undefine(1));
  EXPECT_EQ(reader.lookup(1), nullptr);
  EXPECT_EQ(reader.levelCount(), 1);

  ObjIDWriter writer;
  // A negative answer means the object is not known yet, and its magnitude is the id reserved for
  // it. Passed on to writeRef, the sign selects a definition over a plain mention.
  EXPECT_EQ(writer.idOf(&a), -1);
  EXPECT_EQ(writer.idOf(&a), -2);  // asking raised the highest id though nothing was written
  EXPECT_EQ(writer.highestId(), 2);
  EXPECT_TRUE(writer.define(&b, 10));
  EXPECT_EQ(writer.idOf(&b), 10);
  // 0 is taken by the null reference and cannot name an object.
  EXPECT_FALSE(writer.define(&c, 0));
  EXPECT_TRUE(writer.pushLevel());
  EXPECT_EQ(writer.idOf(&b), 10);  // found in the level below
  // Defining b as 10 raised the highest id, so the next one offered is 11.
  EXPECT_EQ(writer.idOf(&c), -11);
  std::ostringstream out;
  // Writing with -11 puts out the definition and registers c, so the following idOf answers 11 and
  // only "#11" is written.
  EXPECT_TRUE(writer.writeRef(out, &c, -11));
  EXPECT_TRUE(writer.writeRef(out, &c, writer.idOf(&c)));
  EXPECT_EQ(out.str(), "&11\nMarker\n3\n#11\n");
  EXPECT_TRUE(writer.popLevel());
  // Popping forgets the object but does not lower the highest id. A number already used in the
  // output is thus not given to another object.
  EXPECT_EQ(writer.idOf(&c), -12);  // popping forgot it
  EXPECT_TRUE(writer.undefine(&b));
}

TEST(ObjIDStreams, BinaryTwins) {
  Marker m(5);
  Link link(&m, &m);
  binStreamOk = true;
  std::stringbuf bin;
  {
    ObjIDWriter writer;
    Installed<ObjIDWriter> installed(currentObjIDWriter, &writer);
    writeObjectBinary(bin, &link);
  }
  // Link 9104, '&' 1, Marker 9101 with 5, '#' 1.
  EXPECT_EQ(bin.str(), std::string("\220\43\0\0&\1\0\0\0\215\43\0\0\5\0\0\0#\1\0\0\0", 22));
  {
    ObjIDReader reader;
    Installed<ObjIDReader> installed(currentObjIDReader, &reader);
    std::unique_ptr<Thing> read(readObjectBinary(bin));
    ASSERT_TRUE(binStreamOk);
    auto* l = checkedCast<Link>(*read);
    EXPECT_EQ(l->first, l->second);
    EXPECT_EQ(valueOf(l->first), 5);
    delete l->first;
  }
  // The first two are valid input that yields null, just as in the text form.
  struct Case {
    const char* name;
    std::string bytes;
    bool ok;
  } cases[] = {
      {"'&' with 0", std::string("&\0\0\0\0", 5), true},
      {"'#' of an unknown id", std::string("#\7\0\0\0", 5), true},
      {"an unknown marker", std::string("x\1\0\0\0", 5), false},
      {"a negative number", std::string("#\377\377\377\377", 5), false},
      {"cut in the number", std::string("#\1", 2), false},
      {"a duplicate definition", std::string("&\1\0\0\0\215\43\0\0\5\0\0\0&\1\0\0\0\215\43\0\0\6\0\0\0", 26), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    binStreamOk = true;
    ObjIDReader reader;
    std::stringbuf in(c.bytes);
    std::vector<std::unique_ptr<Thing>> read;
    // Reads reference after reference until the flag drops or the bytes run out. The duplicate
    // definition needs this, as its first reference is fine and only the second fails.
    do {
      read.emplace_back(reader.readRefBinary(in));
    } while (binStreamOk && in.in_avail() > 0);
    EXPECT_EQ(binStreamOk, c.ok);
  }
  binStreamOk = true;
}

TEST(ObjIDTables, AnIdTableReadFromTextDefinesItsIds) {
  Marker m(5);
  ObjIDThingHash table;
  // The table takes the pair. The Marker stays the property of this function, here on the stack.
  table.add(new ObjIdPair{4, &m});
  std::ostringstream out;
  writeObject(out, &table);
  // The header line holds count and capacity, then comes the id followed by the object in plain
  // form, as no writer context is installed.
  EXPECT_EQ(out.str(), "ObjIDThingHash\n1 10\n4\nMarker\n5\n");

  ObjIDReader reader;
  Installed<ObjIDReader> installed(currentObjIDReader, &reader);
  std::istringstream in(out.str());
  std::unique_ptr<ObjIDThingHash> read(readObjectAs<ObjIDThingHash>(in));
  ASSERT_TRUE(read);
  const auto* pair = static_cast<ObjIdPair*>(read->find(wordOf(4)));
  ASSERT_TRUE(pair);
  EXPECT_EQ(valueOf(pair->object), 5);
  // Reading the table also defines its ids in the installed reader, so that later references in
  // the stream can name objects that came with the table.
  EXPECT_EQ(reader.lookup(4), pair->object);
  // The table does not delete the objects its pairs point to, so the test does.
  delete pair->object;
}

template <class Table>
std::unique_ptr<Table> roundTrip(const Table& table, bool binary) {
  std::unique_ptr<Thing> read;
  if (binary) {
    binStreamOk = true;
    std::stringbuf bin;
    writeObjectBinary(bin, &table);
    // Compares the first four bytes of the stream with the class number as it lies in memory; on a
    // little-endian machine the two forms agree.
    EXPECT_EQ(bin.str().substr(0, 4), std::string(reinterpret_cast<const char*>(&Table::desc.number), 4));
    read.reset(readObjectBinary(bin));
    EXPECT_TRUE(binStreamOk);
  } else {
    std::ostringstream out;
    writeObject(out, &table);
    std::istringstream in(out.str());
    read.reset(readObject(in));
    EXPECT_TRUE(in.good());
  }
  // isKindOf alone would also accept a subclass, so the description itself is compared as well. On
  // a mismatch the object is freed and null makes the caller's assertion fail.
  if (!read || !read->isKindOf(Table::desc) || &read->classDesc() != &Table::desc) return nullptr;
  return std::unique_ptr<Table>(static_cast<Table*>(read.release()));
}

TEST(ObjIDTables, TheFourTablesRoundTripUnderTheirClassNumbers) {
  // The class numbers are part of the binary format; changing one would make stored tables
  // unreadable.
  EXPECT_EQ(classDescByNumber(33), &ObjIDThingHash::desc);
  EXPECT_EQ(classDescByNumber(34), &ThingObjIDHash::desc);
  EXPECT_EQ(classDescByNumber(53), &ObjIDRefHash::desc);
  EXPECT_EQ(classDescByNumber(54), &RefObjIDHash::desc);

  Marker a(1), b(2);
  ObjIDThingHash byId;
  byId.add(new ObjIdPair{3, &a});
  byId.add(new ObjIdPair{8, &b});
  ThingObjIDHash byObject;
  byObject.add(new ObjIdPair{3, &a});
  for (bool binary : {false, true}) {
    SCOPED_TRACE(binary ? "binary" : "text");
    auto ids = roundTrip(byId, binary);
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->count(), 2);
    EXPECT_EQ(valueOf(static_cast<ObjIdPair*>(ids->find(wordOf(8)))->object), 2);
    ids->forEach([](Word e, void*) { delete static_cast<ObjIdPair*>(e)->object; return true; }, nullptr);
    auto objects = roundTrip(byObject, binary);
    ASSERT_TRUE(objects);
    ASSERT_EQ(objects->count(), 1);
    CltnIterator it(*objects);
    // The pair is fetched with an iterator, because the table is keyed by the object's address and
    // the new object's address is not known here.
    auto* pair = static_cast<ObjIdPair*>(it.next());
    EXPECT_EQ(pair->id, 3);
    EXPECT_EQ(valueOf(pair->object), 1);
    if (!binary) {
      // The text form stores no slots, so the pair has to be filed under the address of the object
      // just read and not of the one that was written.
      EXPECT_EQ(objects->find(pair->object), pair);  // keyed by the new object's address
    }
    delete pair->object;
  }

  // Reference tables: in binary through the references' own class, in text
  // through the reference contexts.
  Marker target(9);
  auto* shared = new TestRef(41, true);
  shared->initWithTarget(&target);
  shared->keepOnUnpin = true;
  ObjIDRefHash refsById;
  refsById.add(new RefIdPair{5, RefHandle(shared)});
  RefObjIDHash refsByRef;
  refsByRef.add(new RefIdPair{6, RefHandle(shared)});
  // One count for each of the two pairs, which share the reference through their handles.
  EXPECT_EQ(shared->refCount(), 2);
  for (const HashBase* table : {static_cast<const HashBase*>(&refsById), static_cast<const HashBase*>(&refsByRef)}) {
    std::unique_ptr<HashBase> back;
    // roundTrip needs the concrete table class at compile time, so the base pointer only tells
    // which of the two calls to make.
    if (table == &refsById) {
      back = roundTrip(refsById, true);
    } else {
      back = roundTrip(refsByRef, true);
    }
    ASSERT_TRUE(back);
    CltnIterator it(*back);
    auto* pair = static_cast<RefIdPair*>(it.next());
    EXPECT_EQ(pair->id, table == &refsById ? 5 : 6);
    EXPECT_EQ(static_cast<TestRef*>(pair->reference.get())->tag, 41);
    // The reference read back is a new one held by its pair alone, and the tag shows that its own
    // data came through the stream.
    EXPECT_EQ(pair->reference.get()->refCount(), 1);
  }
  TestRef factory(100);
  RefIDWriter writer;
  RefIDReader reader(&factory);
  Installed<RefIDWriter> w(currentRefIDWriter, &writer);
  Installed<RefIDReader> r(currentRefIDReader, &reader);
  std::ostringstream out;
  writeObject(out, &refsById);
  // The reference comes before the id here, the other way round from the object table. The 1 after
  // '&' is the number given by the writer context and has nothing to do with the table's id 5.
  EXPECT_EQ(out.str(), "ObjIDRefHash\n1 10\n&1\nMarker\n9\n5\n");
  std::istringstream in(out.str());
  std::unique_ptr<ObjIDRefHash> back(readObjectAs<ObjIDRefHash>(in));
  ASSERT_TRUE(back);
  auto* pair = static_cast<RefIdPair*>(back->find(wordOf(5)));
  ASSERT_TRUE(pair);
  EXPECT_EQ(static_cast<TestRef*>(pair->reference.get())->tag, 101);  // made by the factory
  EXPECT_EQ(valueOf(pair->reference.get()->target()), 9);
  EXPECT_EQ(reader.lookup(1).get(), pair->reference.get());
}

TEST(RefIDStreams, AReferenceWrittenTwiceIsReadBackShared) {
  // The log is shared by all TestRef objects, so entries from earlier tests have to go first.
  TestRef::log.clear();
  Marker m(5);
  auto* original = new TestRef(1, true);
  original->initWithTarget(&m);
  original->keepOnUnpin = true;
  RefHandle handle(original);
  std::ostringstream out;
  {
    RefIDWriter writer;
    Installed<RefIDWriter> installed(currentRefIDWriter, &writer);
    writeRefHandle(out, handle);
    writeRefHandle(out, handle);
    EXPECT_EQ(writer.idOf(handle), 1);
    // An empty handle counts as a reference not yet known and is offered the next free id,
    // negated.
    EXPECT_EQ(writer.idOf(RefHandle()), -2);
  }
  EXPECT_EQ(out.str(), "&1\nMarker\n5\n#1\n");
  // One entry for two writes: the target is needed only for the definition, while the second write
  // puts out "#1" without touching it.
  EXPECT_EQ(TestRef::log, std::vector<std::string>{"onUnpinned"});  // the target was written pinned
  EXPECT_EQ(original->pinCount(), 0);

  TestRef factory(10);
  RefIDReader reader(&factory);
  Installed<RefIDReader> installed(currentRefIDReader, &reader);
  // The two good references are followed by a null, an unknown id and a '*' reference. The last is
  // read in full, but its number 3 is not defined.
  std::istringstream in(out.str() + "&0\n#7\n*3\nMarker\n6\n");
  RefHandle first = readRefHandle(in);
  RefHandle second = readRefHandle(in);
  ASSERT_TRUE(first);
  EXPECT_EQ(first.get(), second.get());
  EXPECT_EQ(valueOf(first.get()->target()), 5);
  EXPECT_FALSE(readRefHandle(in));  // '&' with 0
  EXPECT_FALSE(readRefHandle(in));  // an unknown id
  RefHandle unnamed = readRefHandle(in);
  EXPECT_EQ(valueOf(unnamed.get()->target()), 6);
  EXPECT_TRUE(in.good());
  EXPECT_FALSE(readRefHandle(in));  // nothing left
  EXPECT_TRUE(in.bad());

  // References as collection elements in text, through the installed contexts.
  RefIDWriter writer;
  Installed<RefIDWriter> w(currentRefIDWriter, &writer);
  PArrBase list(&refDescTraits);
  // Each call takes a reference of its own, so the list holds the same element twice and both must
  // be counted.
  addNewRef(list, first.get());
  addNewRef(list, first.get());
  std::ostringstream listText;
  list.storeText(listText);
  EXPECT_EQ(listText.str(), "2 17\n&1\nMarker\n5\n#1\n");
  // The list was written by another writer, whose numbering also starts at 1. The first reader
  // already has an id 1 and would report a duplicate definition.
  RefIDReader fresh(&factory);
  Installed<RefIDReader> freshInstalled(currentRefIDReader, &fresh);
  std::istringstream listIn(listText.str());
  std::unique_ptr<PArrBase> back(PArrBase::constructFromText(listIn, &refDescTraits));
  EXPECT_TRUE(listIn.good());
  ASSERT_EQ(back->count(), 2);
  EXPECT_EQ(back->at(0), back->at(1));
  EXPECT_EQ(valueOf(static_cast<RefDesc*>(back->at(0))->target()), 5);

  // Without a factory no reference can be made.
  RefIDReader bare(nullptr);
  std::istringstream objectText("&4\nMarker\n1\n");
  EXPECT_FALSE(bare.readRef(objectText));
  EXPECT_TRUE(objectText.good());
}

// A directory of files for external references, removed afterwards.
class ExternalReferences : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "objidXXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the writable buffer, and the
    // finished name is read from the same string afterwards.
    ASSERT_TRUE(mkdtemp(pattern.data()));
    root_ = pattern;
    // The base directory lies one level below the temporary root. This leaves room for files that
    // exist but are out of bounds, and removing the root clears both.
    base_ = root_ / "data";
    std::filesystem::create_directory(base_);
    write("parts.txt", "header line\n#other\nMarker\n1\n#part\nMarker\n42\n");
    write("gap.txt", "header\n\n#part\nMarker\n42\n");
    // The Link's first reference leads back to this very file and label, so following it would go
    // round without end if nothing stopped it.
    write("self.txt", "#loop\nLink\n:1:self.txt:loop:\n#0\n");
    // The label lies beyond the first 99 characters of a line: not compared.
    write("long.txt", std::string(99, 'x') + "#part\nMarker\n1\n");
    write("../outside.txt", "#part\nMarker\n13\n");
    // The name lies inside the base directory and contains no "..", so only resolving the link
    // shows that the file is outside.
    std::filesystem::create_symlink(root_ / "outside.txt", base_ / "escape.txt");
    reader_.baseDirectory = base_.string();
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void write(const std::string& name, const std::string& text) { std::ofstream(base_ / name) << text; }

  // The object of one reference text; whether the stream stayed good.
  int32_t read(const std::string& text, bool& good) {
    // The context must be installed, and not just called directly, because references inside the
    // opened files are read through the global one.
    Installed<ObjIDReader> installed(currentObjIDReader, &reader_);
    std::istringstream in(text);
    std::unique_ptr<Thing> object(reader_.readRef(in));
    good = in.good();
    const int32_t value = object && object->isKindOf(Marker::desc) ? valueOf(object.get()) : -1;
    // A Link does not delete what it points to, so its first object is freed by hand. The files
    // here leave the second one null.
    if (auto* link = object ? static_cast<Link*>(object->castTo(Link::desc)) : nullptr) delete link->first;
    return value;
  }

  std::filesystem::path root_, base_;
  ObjIDReader reader_;
};

TEST_F(ExternalReferences, TheObjectAfterTheLabelIsReadAndDefined) {
  Installed<ObjIDReader> installed(currentObjIDReader, &reader_);
  // The parts between the colons are id, file and label. The label is looked up as a line "#part",
  // and the object is read from the line after it.
  std::istringstream in(":3:parts.txt:part: rest");
  std::unique_ptr<Thing> object(reader_.readRef(in));
  EXPECT_EQ(valueOf(object.get()), 42);
  EXPECT_EQ(reader_.lookup(3), object.get());
  EXPECT_TRUE(in.good());
  // Only the reference has been taken from the outer stream; reading the other file leaves the
  // rest of it untouched.
  EXPECT_EQ(nextWord(in), "rest");
  std::istringstream sub(":0:parts.txt:other:");
  EXPECT_EQ(reader_.readRef(sub), nullptr);  // id 0: null, the file is not read
  EXPECT_TRUE(sub.good());
  // The search reads on past an empty line.
  std::istringstream gap(":4:gap.txt:part:");
  std::unique_ptr<Thing> behindGap(reader_.readRef(gap));
  EXPECT_EQ(valueOf(behindGap.get()), 42);
  EXPECT_EQ(reader_.lookup(4), behindGap.get());
  EXPECT_TRUE(gap.good());
}

TEST_F(ExternalReferences, EveryFaultFailsTheStreamThatHeldTheReference) {
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"a missing file", ":3:nofile.txt:part:"},
      {"a missing label", ":3:parts.txt:none:"},
      {"a label past the first piece of a line", ":3:long.txt:part:"},
      {"a path with ..", ":3:../outside.txt:part:"},
      {"a path with .. inside", ":3:sub\\..\\parts.txt:part:"},
      {"an absolute path", ":3:/etc/passwd:root:"},
      {"a link out of the base directory", ":3:escape.txt:part:"},
      {"a file that refers to itself", ":3:self.txt:loop:"},
      {"a blank before the path", ":3 :parts.txt:part:"},
      {"an empty label", ":3:parts.txt::"},
      {"no closing colon", ":3:parts.txt:part"},
  };
  // The cases share one reader and mostly ask for id 3. The path with backslashes is refused
  // although parts.txt exists, so a backslash counts as a separator too.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bool good = true;
    // -1 stands both for null and for an object that is no Marker, so it is the stream state that
    // proves the fault.
    EXPECT_EQ(read(c.text, good), -1);
    EXPECT_FALSE(good);
  }
  // With no base directory external references are switched off: the reference that works in the
  // test before now fails.
  reader_.baseDirectory.clear();
  bool good = true;
  EXPECT_EQ(read(":3:parts.txt:part:", good), -1);
  EXPECT_FALSE(good);
}

TEST_F(ExternalReferences, NestAtMostEightFilesDeep) {
  // d1 ... dk: each links to the next, the last holds the marker.
  auto chain = [this](int k) {
    for (int i = 1; i <= k; ++i) {
      // File i holds a Link whose first reference opens file i + 1 under the id i + 1. All files
      // before it are thus still being read when the last one is opened.
      const std::string body = i < k ? "Link\n:" + std::to_string(i + 1) + ":d" + std::to_string(i + 1) + ".txt:x:\n#0\n"
                                     : "Marker\n" + std::to_string(k) + "\n";
      write("d" + std::to_string(i) + ".txt", "#x\n" + body);
    }
  };
  chain(8);
  {
    // A reader of its own keeps the ids 1 to 8 out of the fixture's reader, which needs them
    // undefined for the second chain.
    ObjIDReader reader;
    reader.baseDirectory = base_.string();
    Installed<ObjIDReader> installed(currentObjIDReader, &reader);
    std::istringstream in(":1:d1.txt:x:");
    std::unique_ptr<Thing> object(reader.readRef(in));
    ASSERT_TRUE(object);
    EXPECT_TRUE(in.good());
    EXPECT_EQ(valueOf(reader.lookup(8)), 8);
    // The object with id 1 belongs to the unique_ptr. The others hang on Links that do not delete
    // them, so they are freed through the reader's ids.
    for (int id = 2; id <= 8; ++id) delete reader.lookup(id);
  }
  // Overwrites d1 to d8, so that d8 now links on to a ninth file, one more than allowed.
  chain(9);
  bool good = true;
  EXPECT_EQ(read(":1:d1.txt:x:", good), -1);
  // The refusal happens innermost, at the ninth file, and has to travel out through all the nested
  // streams to the one the caller holds.
  EXPECT_FALSE(good);
}

}  // namespace
