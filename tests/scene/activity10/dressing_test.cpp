// The girl wears at bedtime what activity 9 stored: the dress from "DressSelect" (counted from
// 0), the cap from "CapSelect" (from 1) only if "CapSelectCheck" says one was chosen. The keys
// are written here as activity 9 writes them, before the scene is built.

#include <optional>
#include <string>

#include "app/keys/SettingsKeys.h"
#include "tests/scene/activity10/BedtimeFixture.h"

namespace tumbleberry::testing {
namespace {

// What activity 9 left behind (nothing written: a game that never played it).
struct Stored {
  std::optional<int> dress;
  std::optional<int> cap;
  std::optional<bool> capChosen;
};

struct DressCase {
  const char* name;
  std::vector<Stored> writes;  // in order, as choices one after another write them
  int dress;                   // the picture she wears, 1 to 6
  int cap;                     // 0: no cap
};

void PrintTo(const DressCase& c, std::ostream* os) {
  *os << c.name;
}

class BedtimeDressingTest : public BedtimeFixture, public ::testing::WithParamInterface<DressCase> {
 protected:
  // The keys written, then the scene built afresh (as the map or activity 9's next does).
  void buildAfter(const std::vector<Stored>& writes) {
    for (const Stored& s : writes) {
      if (s.dress) write(keys::dressSelect, *s.dress);
      if (s.cap) write(keys::capSelect, *s.cap);
      if (s.capChosen) write(keys::capSelectCheck, *s.capChosen);
    }
    director->replaceScene(GamePlayScenelast::createScene());
    a = nullptr;
    for (engine::Node* c : scene()->getChildren()) {
      if (auto* l = dynamic_cast<GamePlayScenelast*>(c)) a = l;
    }
    ASSERT_NE(a, nullptr);
  }
};

TEST_P(BedtimeDressingTest, SheWearsWhatTheSleepingActivityStored) {
  const DressCase& c = GetParam();
  buildAfter(c.writes);
  EXPECT_TRUE(showsTexture(a->dressSprite, "Sleeping/Dress/" + std::to_string(c.dress) + ".png"))
      << a->dressSprite->getTexture()->path();
  if (c.cap == 0) {
    EXPECT_FALSE(a->capSprite->isVisible());
  } else {
    EXPECT_TRUE(a->capSprite->isVisible());
    EXPECT_TRUE(showsTexture(a->capSprite, "Sleeping/Cap/" + std::to_string(c.cap) + ".png"))
        << a->capSprite->getTexture()->path();
  }
  EXPECT_FALSE(saw({"asset-error", {}})) << traceText();
}

const DressCase kDressCases[] = {
    {"NothingStoredShowsTheFirstDressAndNoCap", {}, 1, 0},
    {"DressZeroIsTheFirstDress", {{0, 0, false}}, 1, 0},
    {"TheLastDressOfTheGrid", {{5, 0, false}}, 6, 0},
    {"ACapNumberWithoutTheCheckShowsNoCap", {{2, 4, false}}, 3, 0},
    {"ACapChosen", {{2, 4, true}}, 3, 4},
    {"TheFirstAndLastCaps", {{0, 1, true}}, 1, 1},
    {"ALaterChoiceReplacesTheEarlier", {{1, 2, true}, {4, 6, true}}, 5, 6},
    // The sleeping activity starts by writing its defaults: a replayed evening with no cap
    // chosen shows none, whatever the last one was.
    {"ASetUpAfterAChoiceTakesTheCapOff", {{3, 5, true}, {0, 0, false}}, 1, 0},
    {"ADressAloneKeepsTheCapFromBefore", {{1, 2, true}, {4, std::nullopt, std::nullopt}}, 5, 2},
};

std::string caseName(const ::testing::TestParamInfo<DressCase>& c) {
  return c.param.name;
}

INSTANTIATE_TEST_SUITE_P(Stored, BedtimeDressingTest, ::testing::ValuesIn(kDressCases), caseName);

// Values activity 9 never writes (a settings file from elsewhere): one log line each, the first
// dress, no cap, and no picture asked for that does not exist.
TEST_F(BedtimeDressingTest, ValuesOutOfRangeGiveTheFirstDressAndNoCap) {
  for (const Stored& s : {Stored{6, 7, true}, Stored{-1, 0, true}}) {
    SCOPED_TRACE(std::to_string(*s.dress) + ", " + std::to_string(*s.cap));
    mark();
    buildAfter({s});
    EXPECT_TRUE(showsTexture(a->dressSprite, "Sleeping/Dress/1.png"));
    EXPECT_FALSE(a->capSprite->isVisible());
    EXPECT_TRUE(since({"asset-error", {}}).empty()) << traceText();
  }
}

}  // namespace
}  // namespace tumbleberry::testing
