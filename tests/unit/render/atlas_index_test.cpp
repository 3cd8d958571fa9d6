// The atlas index: what the asset pipeline writes reads back the same, and every malformed
// line is refused with its line number.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/AtlasIndex.h"

namespace engine {
namespace {

// Must be exactly what the writer produces, spaces and line ends included, because the test
// compares the written text with it. The star shows a trimmed picture: a 10 x 12 box at (2, 1)
// inside a 16 x 16 original, so it can't be opaque.
const char* const kGood =
    "atlas 1\n"
    "page atlases/A-1 64 32 12\n"
    "picture scenes/A/bg.png 1 1 30 30 0 0 30 30 opaque\n"
    "picture scenes/A/star.png 33 1 10 12 2 1 16 16\n"
    "page atlases/A-2 8 8 8\n"
    "picture misc/x.png 0 0 8 8 0 0 8 8\n";

TEST(AtlasIndex, ReadsPagesAndPicturesAndWritesTheSameText) {
  std::string error;
  const auto index = parseAtlasIndex(kGood, &error);
  // An assertion that stops the test, since the lines below dereference the result.
  ASSERT_TRUE(index) << error;
  ASSERT_EQ(index->pages.size(), 2u);
  EXPECT_EQ(index->pages[0].name, "atlases/A-1");
  EXPECT_EQ(index->pages[0].width, 64);
  // Strips of 12 rows: 12, 12 and the last 8.
  EXPECT_EQ(stripCount(index->pages[0]), 3);
  // Strips are numbered from 0, so 2 names the third and last one.
  EXPECT_EQ(stripFile(index->pages[0], 2), "atlases/A-1.2.png");
  EXPECT_EQ(stripCount(index->pages[1]), 1);
  ASSERT_EQ(index->pages[0].pictures.size(), 2u);
  const AtlasPicture& star = index->pages[0].pictures[1];
  EXPECT_EQ(star, (AtlasPicture{"scenes/A/star.png", 33, 1, 10, 12, 2, 1, 16, 16, false}));
  EXPECT_TRUE(index->pages[0].pictures[0].opaque);
  // Closes the round trip: a field lost in reading or writing would change the text.
  EXPECT_EQ(writeAtlasIndex(*index), kGood);
}

TEST(AtlasIndex, RefusesWhatIsMalformedNamingTheLine) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::string head = "atlas 1\npage atlases/A-1 64 32 32\n";
  // Most cases break one rule by a small step. On the page 64 wide, a box at 60 with width 5 ends
  // at 65; in a picture 6 wide, a box 5 wide at offset 2 ends at 7. A 5 x 5 box can't be opaque in
  // a 6 x 6 picture, since part of it isn't stored. The hexadecimal 0x1 is refused although it
  // would fit. The duplicate is the one error expected to begin with the fault instead of a line
  // number.
  const Case cases[] = {
      {"", "line 0: empty file"},
      {"atlas 2\n", "line 1: not an atlas index"},
      {"atlas 1\npicture a.png 0 0 1 1 0 0 1 1\n", "line 2: a picture before any page"},
      {"atlas 1\npage ../up 8 8 8\n", "line 2: bad page name"},
      {"atlas 1\npage atlases/A 0 8 8\n", "line 2: bad page size"},
      {"atlas 1\npage atlases/A 8192 8192 8\n", "line 2: bad page size"},
      {"atlas 1\npage atlases/A 8 8 9\n", "line 2: bad strip height"},
      {"atlas 1\npage atlases/A 8 8 0\n", "line 2: bad strip height"},
      {"atlas 1\npage atlases/A 8 8\n", "line 2: a page has"},
      {head + "picture /abs.png 0 0 1 1 0 0 1 1\n", "line 3: bad picture path"},
      {head + "picture a//b.png 0 0 1 1 0 0 1 1\n", "line 3: bad picture path"},
      {head + "picture a.png 0 0 1 1 0 0 1\n", "line 3: a picture has nine fields"},
      {head + "picture a.png 0 0 0 1 0 0 1 1\n", "line 3: bad picture numbers"},
      {head + "picture a.png -1 0 1 1 0 0 1 1\n", "line 3: bad picture numbers"},
      {head + "picture a.png 0x1 0 1 1 0 0 1 1\n", "line 3: bad picture numbers"},
      {head + "picture a.png 60 0 5 1 0 0 5 1\n", "line 3: box leaves the page"},
      {head + "picture a.png 0 0 5 5 2 0 6 6\n", "line 3: box larger than the picture"},
      {head + "picture a.png 0 0 5 5 0 0 6 6 opaque\n", "line 3: an opaque picture"},
      {head + "picture a.png 0 0 5 5 0 0 5 5 shiny\n", "line 3: unknown picture flag"},
      {head + "frame a.png\n", "line 3: unknown record 'frame'"},
      {head + "picture a.png 0 0 1 1 0 0 1 1\npicture a.png 2 0 1 1 0 0 1 1\n",
       "picture listed twice: a.png"},
      {head + std::string(2000, 'x') + "\n", "line 3: line too long"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parseAtlasIndex(c.text, &error)) << c.text;
    // Finding the text at position 0 makes this a prefix check, so the parser may add details
    // after the expected words.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error << "\nfor: " << c.text;
  }
}

}  // namespace
}  // namespace engine
