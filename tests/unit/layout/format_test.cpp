/*
 * Holds the binary layout format to one sample document. The sample goes from document to bytes
 * and back, and on to a text dump that is pinned here and must also come out of the csbdump tool.
 * Then the checker is shown documents with one rule broken, and the reader gets bytes cut short or
 * with a field overwritten. The reader has two answers: refuse the file with a reason, or mend a
 * value out of range and list what it did. The case tables index into the sample by position, so
 * reordering its nodes, tracks, keys or clips means revisiting them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>

#include "SampleLayout.h"
#include "engine/layout/LayoutDump.h"
#include "engine/layout/LayoutFormat.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutWriter.h"

namespace engine::testing {
namespace {

// What csbdump prints for the sample: reviewed by eye once, then held fixed.
constexpr const char* kSampleDump = R"(node "Root" anchor=(0,0) size=(960,640)
  node "Body" pos=(100,200)
    node "Arm" pos=(10,-5) z=-1
  sprite "Face" pos=(480,400) rotation=15 opacity=200 color=#faf0e6 globalZ=2 texture="pics/face1.png" rect=(2,2,12,12) flipX
  particle "Spark" scale=(2,0.5) particle="fx/spark.plist"
  button "Hidden \"quoted\"" size=(40,30) hidden z=3 texture="pics/face2.png"
timeline duration=90
  track "Body" position
    key 0 (100,200)
    key 30 (160,260)
  track "Body" rotation
    key 0 0
    key 30 60 sineInOut
  track "Body/Arm" scaleX
    key 0 1 quadIn
    key 20 3
  track "Face" opacity
    key 31 255
    key 60 0
  track "Face" texture
    key 31 "pics/face1.png" hold
    key 45 "pics/face2.png" hold
  track "Hidden \"quoted\"" visible
    key 61 hidden hold
    key 75 shown hold
  track "Hidden \"quoted\"" color
    key 61 #ff0000
    key 90 #0000ff
  track "Hidden \"quoted\"" localZ
    key 61 3
    key 80 7
  track "" scaleY
    key 61 1 hold
    key 90 2
  clip "Breath" 0..30
  clip "Blink" 31..60
  clip "Show" 61..90
)";

// Standard error is folded into the returned text, so a failing run can be compared by its message
// just like a good one by its dump. The exit status is not looked at, and a pipe that cannot be
// opened gives an empty string. The single quotes let the path hold spaces, but not a single
// quote.
std::string runCsbdump(const std::string& path) {
  const std::string command = std::string(TB_CSBDUMP) + " '" + path + "' 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    pclose(pipe);
  }
  return out;
}

TEST(LayoutFormat, WriterReaderAndDumpAgreeOnTheSample) {
  const LayoutDocument doc = sampleLayout();
  // The checker returns its complaint as text, so an empty string means a sound document. The rest
  // of the test would say little about a sample that breaks the rules.
  ASSERT_EQ(checkLayout(doc), "");
  const std::vector<uint8_t> bytes = writeLayout(doc);
  std::string error;
  const std::optional<LayoutDocument> back = readLayout(bytes, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, doc);
  EXPECT_EQ(writeLayout(*back), bytes);  // stable: a rewrite gives the same bytes
  EXPECT_EQ(dumpLayout(*back), dumpLayout(doc));
  EXPECT_EQ(dumpLayout(doc), kSampleDump);
}

TEST(LayoutFormat, FileWriteIsCheckedAndReadBackWithItsName) {
  const std::string dir = ::testing::TempDir() + "layout_format_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/sample.csb";
  std::string error;
  ASSERT_TRUE(writeLayoutFile(sampleLayout(), path, &error)) << error;
  // A leftover ".tmp" beside the target would mean that the write stopped halfway or did not tidy
  // up after itself.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  auto back = readLayoutFile(path, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, sampleLayout());
  EXPECT_EQ(runCsbdump(path), kSampleDump);

  LayoutDocument broken = sampleLayout();
  // Frames 0..1 lie well inside the duration of 90, so the repeated name is the only rule this
  // clip breaks. The refusal must come before anything appears at the target path, which the last
  // check of this block confirms.
  broken.timeline.clips.push_back({"Blink", 0, 1});
  const std::string other = dir + "/broken.csb";
  EXPECT_FALSE(writeLayoutFile(broken, other, &error));
  EXPECT_EQ(error, other + ": clip 'Blink': named twice");
  EXPECT_FALSE(std::filesystem::exists(other));

  std::vector<uint8_t> bytes = writeLayout(sampleLayout());
  bytes[0] = 'X';
  // The damaged bytes are written by hand because writeLayoutFile takes a document, and no
  // document can ask for a wrong magic. The same file then goes through the library and the tool,
  // which must give the same reason, the tool with its own name in front.
  if (FILE* f = std::fopen(other.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  EXPECT_FALSE(readLayoutFile(other, &error));
  EXPECT_EQ(error, other + ": bad magic (not a layout file)");
  EXPECT_EQ(runCsbdump(other), "csbdump: " + other + ": bad magic (not a layout file)\n");
  EXPECT_FALSE(readLayoutFile(dir + "/none.csb", &error));
  EXPECT_EQ(error, dir + "/none.csb: cannot open");
}

TEST(LayoutFormat, CheckNamesTheBrokenRule) {
  struct Case {
    const char* what;
    std::function<void(LayoutDocument&)> breakIt;
    // Null only in the depth case, where the message is searched for one phrase instead of being
    // compared whole.
    const char* error;
    bool readerMends = false;  // a value out of range: the reader mends it (LayoutRepair.h)
  };
  // Positions follow sampleLayout(): root children 0 to 3 are Body, Face, Spark and Hidden;
  // tracks[2] is the scale of Arm, [3] and [4] the opacity and texture of Face, [6] the colour of
  // Hidden. The two clip cases differ in their outcome although the message has the same form:
  // 61..91 only overshoots the end and is mended, while 31..30 runs backwards and is refused.
  const Case cases[] = {
      {"sprite without picture", [](auto& d) { d.root.children[1].textureFile.clear(); },
       "node 'Root/Face': sprite without a texture file"},
      {"particle without file", [](auto& d) { d.root.children[2].particleFile.clear(); },
       "node 'Root/Spark': particle node without a particle file"},
      {"not finite", [](auto& d) { d.root.children[0].children[0].rotation = NAN; },
       "node 'Root/Body/Arm': a number is not finite", true},
      {"negative size", [](auto& d) { d.root.contentSize.width = -1; },
       "node 'Root': negative content size", true},
      {"path to nothing", [](auto& d) { d.timeline.tracks[2].nodePath = "Body/Leg"; },
       "track 'Body/Leg' scaleX: no node at that path"},
      {"texture on a group", [](auto& d) { d.timeline.tracks[4].nodePath = "Body"; },
       "track 'Body' texture: texture track on a node that is not a sprite"},
      {"frames not increasing", [](auto& d) { d.timeline.tracks[0].keys[1].frame = 0; },
       "track 'Body' position: frames not increasing at key 1", true},
      {"key beyond the end", [](auto& d) { d.timeline.tracks[6].keys[1].frame = 91; },
       "track 'Hidden \"quoted\"' color: key 1: frame outside 0..90", true},
      {"no keys", [](auto& d) { d.timeline.tracks[3].keys.clear(); },
       "track 'Face' opacity: no keys"},
      {"clip beyond the end", [](auto& d) { d.timeline.clips[2].last = 91; },
       "clip 'Show': frames 61..91 outside 0..90", true},
      {"clip backwards", [](auto& d) { d.timeline.clips[0].first = 31; },
       "clip 'Breath': frames 31..30 outside 0..90"},
      {"unnamed clip", [](auto& d) { d.timeline.clips[0].name.clear(); }, "clip without a name"},
      {"unknown ease",
       [](auto& d) { d.timeline.tracks[0].keys[0].ease = static_cast<KeyEase>(40); },
       "track 'Body' position: key 0: unknown ease"},
      {"too deep",
       [](auto& d) {
         LayoutNode* n = &d.root;
         // Each turn adds a child to the current node and steps into it, so the 65 nodes form one
         // chain below the root, just past the limit of 64. The pointer stays good because a list
         // is not added to again once the walk has moved into its new last element.
         for (int i = 0; i < 65; ++i) n = &n->children.emplace_back(LayoutNode::group("d"));
       },
       nullptr},
  };
  for (const Case& c : cases) {
    LayoutDocument doc = sampleLayout();
    c.breakIt(doc);
    // The last check of the loop needs writeLayout to encode values that the checker refuses.
    // writeLayoutFile could not stand in for it, since it checks first and writes nothing.
    const std::string error = checkLayout(doc);
    if (c.error) {
      EXPECT_EQ(error, c.error) << c.what;
    } else {
      EXPECT_NE(error.find("deeper than 64 levels"), std::string::npos) << c.what << error;
    }
    // What the checker refuses, the reader refuses too, or mends.
    EXPECT_EQ(readLayout(writeLayout(doc)).has_value(), c.readerMends) << c.what;
  }
}

// ---- bytes

uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
  // No bounds check, so the position must lie at least four bytes before the end. The helpers
  // below call this on buffers that came whole from writeLayout.
  return csb::loadU32(b.data() + at);
}
// Nodes are stored parent first and depth first, so in the sample 0 is Root, 1 Body, 2 Arm and 3
// Face. The table start is read from the buffer on each call: work out a position before
// overwriting the header offset it depends on.
size_t nodeAt(const std::vector<uint8_t>& b, size_t i) {
  return u32(b, csb::header::kNodesOffset) + i * csb::kNodeSize;
}
size_t trackAt(const std::vector<uint8_t>& b, size_t i) {
  return u32(b, csb::header::kTracksOffset) + i * csb::kTrackSize;
}
// The keys of all tracks share one table, in track order. The first three tracks of the sample
// have two keys each, so keys 0 and 1 belong to the position of Body, and key 6 is the first
// opacity key of Face.
size_t keyAt(const std::vector<uint8_t>& b, size_t i) {
  return u32(b, csb::header::kKeysOffset) + i * csb::kKeySize;
}
size_t clipAt(const std::vector<uint8_t>& b, size_t i) {
  return u32(b, csb::header::kClipsOffset) + i * csb::kClipSize;
}
// Gives the entry in the string table, not the characters: an entry starts with the offset of the
// text, and its length follows four bytes later.
size_t stringAt(const std::vector<uint8_t>& b, size_t i) {
  return u32(b, csb::header::kStringsOffset) + i * csb::kStringEntrySize;
}

// Tries every prefix from zero bytes up to one short of the whole file; each must be refused with
// a reason. The padded copy covers the other side: a single extra byte is refused as well, so the
// size has to match exactly.
TEST(LayoutFormat, EveryTruncationIsRefused) {
  const std::vector<uint8_t> bytes = writeLayout(sampleLayout());
  for (size_t n = 0; n < bytes.size(); ++n) {
    std::string error;
    EXPECT_FALSE(readLayout(std::span(bytes.data(), n), &error)) << n;
    EXPECT_FALSE(error.empty()) << n;
  }
  std::vector<uint8_t> padded = bytes;
  padded.push_back(0);
  EXPECT_FALSE(readLayout(padded));
}

TEST(LayoutFormat, CorruptedFieldsGiveTheirReason) {
  using Bytes = std::vector<uint8_t>;
  struct Case {
    const char* what;
    std::function<void(Bytes&)> corrupt;
    const char* reason;  // a part of the error
  };
  auto put32 = [](Bytes& b, size_t at, uint32_t v) { csb::storeU32(b.data() + at, v); };
  using namespace csb;
  // Many values are picked to upset careless arithmetic. An offset of 0xfffffff0 wraps past 32
  // bits once a table size is added, and a count of 0x7fffffff does so when multiplied by the
  // entry size. Signed fields show up as such in the messages: 0xffffffff is a duration of -1,
  // 0xfffffffe a parent of -2. A parent must have a smaller index than its child, so node 2 cannot
  // name itself. The track path case points at string 0, "Root", which fails because paths start
  // below the root and the root itself is the empty path.
  const Case cases[] = {
      {"magic", [](Bytes& b) { b[1] = 'x'; }, "bad magic"},
      {"version", [](Bytes& b) { b[header::kVersion] = 2; }, "unsupported version 2"},
      {"header size", [](Bytes& b) { b[header::kHeaderSize] = 60; }, "bad header size"},
      {"file size", [&](Bytes& b) { put32(b, header::kFileSize, 12); }, "header says 12"},
      {"string count", [&](Bytes& b) { put32(b, header::kStringCount, 0x7fffffff); },
       "string table"},
      {"node offset", [&](Bytes& b) { put32(b, header::kNodesOffset, 0xfffffff0u); }, "node table"},
      {"node offset in header", [&](Bytes& b) { put32(b, header::kNodesOffset, 8); }, "node table"},
      {"track count", [&](Bytes& b) { put32(b, header::kTrackCount, 1000000); }, "track table"},
      {"no nodes", [&](Bytes& b) { put32(b, header::kNodeCount, 0); }, "no nodes"},
      {"duration", [&](Bytes& b) { put32(b, header::kDuration, 0xffffffffu); },
       "duration -1 out of range"},
      {"string offset", [&](Bytes& b) { put32(b, stringAt(b, 0), 0xffffff00u); },
       "string 0 runs outside the file"},
      {"string length", [&](Bytes& b) { put32(b, stringAt(b, 1) + 4, 5000); },
       "string 1 longer than 4096"},
      {"node type", [&](Bytes& b) { b[nodeAt(b, 1) + node::kType] = 9; }, "node 1: unknown type 9"},
      {"node flags", [&](Bytes& b) { b[nodeAt(b, 1) + node::kFlags] |= 0x10; },
       "node 1: unknown flags"},
      {"root parent", [&](Bytes& b) { put32(b, nodeAt(b, 0) + node::kParent, 0); },
       "the root has a parent"},
      {"self parent", [&](Bytes& b) { put32(b, nodeAt(b, 2) + node::kParent, 2); },
       "node 2 ('Arm'): parent 2 is not before it"},
      {"negative parent", [&](Bytes& b) { put32(b, nodeAt(b, 2) + node::kParent, 0xfffffffeu); },
       "parent -2 is not before it"},
      {"name index", [&](Bytes& b) { put32(b, nodeAt(b, 1) + node::kName, 999); },
       "node 1 name: string index 999 out of range"},
      {"texture index", [&](Bytes& b) { put32(b, nodeAt(b, 3) + node::kTexture, 77); },
       "node 3 texture: string index 77"},
      {"sprite lost its picture",
       [&](Bytes& b) { put32(b, nodeAt(b, 3) + node::kTexture, kNoString); },
       "sprite without a texture file"},
      {"track keys", [&](Bytes& b) { put32(b, trackAt(b, 0) + track::kKeyCount, 0xffffffffu); },
       "track 0: keys 0+4294967295 outside the key table"},
      {"track property", [&](Bytes& b) { b[trackAt(b, 1) + track::kProperty] = 20; },
       "track 1: unknown property 20"},
      {"track path", [&](Bytes& b) { put32(b, trackAt(b, 0) + track::kPath, 0); },
       "track 'Root' position: no node at that path"},
      {"key ease", [&](Bytes& b) { b[keyAt(b, 0) + key::kEase] = 99; }, "unknown ease 99"},
      {"key visible flag", [&](Bytes& b) { b[keyAt(b, 0) + key::kVisible] = 7; }, "bad flag"},
      {"clip name", [&](Bytes& b) { put32(b, clipAt(b, 1) + clip::kName, 0xfffffff0u); },
       "clip 1 name: string index"},
  };
  const Bytes good = writeLayout(sampleLayout());
  // Without this, a reader that refused everything would pass all the cases below.
  ASSERT_TRUE(readLayout(good));
  for (const Case& c : cases) {
    // A fresh copy for each case keeps the damage to the one field under test, so the reason found
    // belongs to that field.
    Bytes bytes = good;
    c.corrupt(bytes);
    std::string error;
    EXPECT_FALSE(readLayout(bytes, &error)) << c.what;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": got \"" << error << '"';
  }
}

// A value no layout means costs that value, not the scene: the reader mends it, says what it
// did, and the rest of the file loads as written.
TEST(LayoutFormat, ValuesOutOfRangeAreMendedOneByOneAndListed) {
  using Bytes = std::vector<uint8_t>;
  struct Case {
    const char* what;
    std::function<void(Bytes&)> corrupt;
    const char* mend;                                   // the list's only line
    std::function<bool(const LayoutDocument&)> mended;  // the value as mended
  };
  auto put32 = [](Bytes& b, size_t at, uint32_t v) { csb::storeU32(b.data() + at, v); };
  auto putF = [](Bytes& b, size_t at, float v) { csb::storeF32(b.data() + at, v); };
  const float inf = std::numeric_limits<float>::infinity();
  using namespace csb;
  // Offsets added to a field pick one float of four bytes: kSize + 4 is the height, kRect + 8 the
  // width of the rectangle, kPosition + 4 the y of a key. What a bad value becomes depends on the
  // field: a position falls back to 0 but a scale to 1, and a broken rectangle is dropped in
  // favour of the whole picture. Bad keys are left out instead, so when key 0 of the first track
  // holds NaN, the key at frame 30 moves up to index 0.
  const Case cases[] = {
      {"NaN position", [&](Bytes& b) { putF(b, nodeAt(b, 1) + node::kPosition, NAN); },
       "node 'Root/Body': position x is not a number; set to 0",
       [](auto& d) { return d.root.children[0].position == Vec2(0, 200); }},
      {"infinite scale", [&](Bytes& b) { putF(b, nodeAt(b, 1) + node::kScale, inf); },
       "node 'Root/Body': scale x is not a number; set to 1",
       [](auto& d) { return d.root.children[0].scaleX == 1; }},
      {"negative size", [&](Bytes& b) { putF(b, nodeAt(b, 0) + node::kSize + 4, -640); },
       "node 'Root': height -640 is not a size; set to 0",
       [](auto& d) { return d.root.contentSize == Size(960, 0); }},
      {"negative picture rectangle",
       [&](Bytes& b) { putF(b, nodeAt(b, 3) + node::kRect + 8, -12); },
       "node 'Root/Face': texture rectangle is not a rectangle; the whole picture used",
       [](auto& d) { return !d.root.children[1].textureRect; }},
      {"key order", [&](Bytes& b) { put32(b, keyAt(b, 1) + key::kFrame, 0); },
       "track 'Body' position: key 1 at frame 0 not after frame 0; skipped",
       [](auto& d) { return d.timeline.tracks[0].keys.size() == 1; }},
      {"key past the end", [&](Bytes& b) { put32(b, keyAt(b, 1) + key::kFrame, 1000); },
       "track 'Body' position: key 1 at frame 1000 outside 0..90; skipped",
       [](auto& d) { return d.timeline.tracks[0].keys.size() == 1; }},
      {"NaN key", [&](Bytes& b) { putF(b, keyAt(b, 0) + key::kPosition + 4, NAN); },
       "track 'Body' position: key 0 holds a number that is not finite; skipped",
       [](auto& d) { return d.timeline.tracks[0].keys[0].frame == 30; }},
      {"negative opacity", [&](Bytes& b) { putF(b, keyAt(b, 6) + key::kValue, -40); },
       "track 'Face' opacity: key 0 opacity -40 outside 0..255; set to 0",
       [](auto& d) { return d.timeline.tracks[3].keys[0].value == 0; }},
      {"clip past the end", [&](Bytes& b) { put32(b, clipAt(b, 0) + clip::kLast, 200); },
       "clip 'Breath': frames 0..200 outside 0..90; clamped to 0..90",
       [](auto& d) { return d.timeline.clips[0].last == 90; }},
      {"clip wholly past the end",
       [&](Bytes& b) {
         // Read as signed numbers these are -16 and -8, so the clip shares no frame with 0..90.
         // Clamping would leave nothing to play, unlike 0..200 in the case before, so the clip is
         // dropped and two of the three remain.
         put32(b, clipAt(b, 0) + clip::kFirst, 0xfffffff0u);
         put32(b, clipAt(b, 0) + clip::kLast, 0xfffffff8u);
       },
       "clip 'Breath': frames -16..-8 outside 0..90; skipped",
       [](auto& d) { return d.timeline.clips.size() == 2; }},
  };
  const Bytes good = writeLayout(sampleLayout());
  for (const Case& c : cases) {
    Bytes bytes = good;
    c.corrupt(bytes);
    std::string error;
    std::vector<std::string> mends;
    const std::optional<LayoutDocument> doc = readLayout(bytes, &error, &mends);
    // These two stop the whole test instead of moving on to the next case, because the lines after
    // them read *doc and mends[0].
    ASSERT_TRUE(doc) << c.what << ": " << error;
    ASSERT_EQ(mends.size(), 1u) << c.what;
    EXPECT_EQ(mends[0], c.mend) << c.what;
    EXPECT_TRUE(c.mended(*doc)) << c.what << "\n" << dumpLayout(*doc);
    // The mended document is sound: written and read again, nothing more to mend.
    std::vector<std::string> again;
    // Mending must settle in one pass: a value that was replaced by another one out of range would
    // be listed again here.
    EXPECT_TRUE(readLayout(writeLayout(*doc), nullptr, &again)) << c.what;
    EXPECT_TRUE(again.empty()) << c.what;
  }
}

}  // namespace
}  // namespace engine::testing
