/*
 * Exercises the bridge in both directions with plain JSON text. What the game sends is collected
 * in a list by a fake Java side, and what Java would send is handed straight to receive(). A
 * call-back does not run inside receive() but as an action on its target node, so the tests step a
 * frame before they look at the counter, also when they expect it to stay at 0.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../GameFixture.h"
#include "app/keys/SettingsKeys.h"
#include "engine/platform/Bridge.h"
#include "framework/NativeBridge.h"

namespace tumbleberry::testing {
namespace {

class BridgeTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    scene_ = engine::Scene::create();
    // The scene has to be running, because the actions that carry the call-backs advance on
    // running nodes.
    director->runWithScene(scene_);
    engine::bridge::setJavaSide([this](const std::string& e) { sent.push_back(e); });
    services->setScreenHeightPx(640);
  }
  void TearDown() override {
    // The function set here holds a pointer to this fixture, so it must go before the fixture
    // does.
    engine::bridge::setJavaSide(nullptr);
    services->bridge.clear();
    GameFixture::TearDown();
  }
  // A running node that counts the call-backs it gets.
  engine::Node* listener(const std::string& name, const std::string& group) {
    engine::Node* n = engine::Node::create();
    scene_->addChild(n);
    // The node is the call-back's target as well as a child of the scene; taking it out of the
    // scene is how a test plays a target that is gone.
    services->bridge.addCallback(
        name, group,
        [this](engine::Node*, const BridgeValue& p) {
          ++calls;
          last = p;
        },
        n);
    return n;
  }
  engine::Scene* scene_ = nullptr;
  std::vector<std::string> sent;
  int calls = 0;
  BridgeValue last;
};

TEST_F(BridgeTest, EveryMessageSentHasItsExactEnvelope) {
  const BridgeValue adMob = BridgeObject{{"bundleid", "loadADMob"}};
  NativeBridge& b = services->bridge;
  b.send("hideAd");
  b.send("showAd");
  b.send("requestAdMobInterstitial", adMob);
  b.send("loadAdMobInterstitial", adMob);
  b.send("loadAdMobBanner", adMob);
  b.send("savePhoto");
  b.send("");  // nothing
  b.send("x", BridgeObject{{"text", "caf\xc3\xa9 \"q\""}});
  EXPECT_EQ(
      sent,
      (std::vector<std::string>{
          R"({"calling_method_name":"hideAd"})",
          R"({"calling_method_name":"showAd"})",
          R"({"calling_method_name":"requestAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})",
          R"({"calling_method_name":"loadAdMobInterstitial","calling_method_params":{"bundleid":"loadADMob"}})",
          R"({"calling_method_name":"loadAdMobBanner","calling_method_params":{"bundleid":"loadADMob"}})",
          R"({"calling_method_name":"savePhoto"})",
          R"({"calling_method_name":"x","calling_method_params":{"text":"caf\u00E9 \"q\""}})",
      }));
  EXPECT_TRUE(saw({"bridge",
                   {{"direction", "out"},
                    {"name", "loadAdMobBanner"},
                    {"params", R"({"bundleid":"loadADMob"})"}}}));
}

TEST_F(BridgeTest, CallbacksRunAsActionsOnTheirTargetWithTheParameters) {
  listener("onCloseReturn", "AdSelectors");
  services->bridge.receive(
      R"({"calling_method_name":"onCloseReturn","calling_method_params":{"a":["x",{"b":"y"}]}})");
  EXPECT_EQ(calls, 0) << "runs in the frame, not inside receive";
  frames(1);
  EXPECT_EQ(calls, 1);
  const BridgeValue* a = last.find("a");
  ASSERT_TRUE(a);
  // Checked before std::get, which would throw on another kind of value.
  ASSERT_TRUE(std::get_if<BridgeArray>(&a->v));
  EXPECT_EQ(*std::get<BridgeArray>(a->v)[0].string(), "x");
}

TEST_F(BridgeTest, BadTextUnknownNamesAndGoneTargetsChangeNothing) {
  engine::Node* n = listener("returnFromAD", "AdSelectors");
  NativeBridge& b = services->bridge;
  ::testing::internal::CaptureStderr();
  b.receive("{\"calling_method_name\": ");
  const std::string err = ::testing::internal::GetCapturedStderr();
  // rfind with position 0 matches at the start alone, so this checks the prefix and leaves the
  // rest of the parser's text open.
  EXPECT_EQ(err.rfind("error: on line 1: ", 0), 0u) << err;
  b.receive(R"({"calling_method_name":"neverRegistered"})");
  b.receive(R"({"no_name":1})");
  b.receive(R"(["calling_method_name"])");
  n->removeFromParent();  // the scene that registered is gone
  b.receive(R"({"calling_method_name":"returnFromAD"})");
  frames(2);
  EXPECT_EQ(calls, 0);
  b.removeGroup("AdSelectors");
  EXPECT_EQ(b.callbackCount(), 0u);
}

TEST_F(BridgeTest, BannerReportStoresAValidHeightAndZeroOtherwise) {
  listener("returnFromBanner", "bannerSel");
  struct Case {
    const char* bundleid;
    int stored;
  };
  // The first column is raw JSON with its own quotes, so the bare 90 is a number and is refused
  // where the string "90" is taken. The upper bound is the screen height set in SetUp: 640 is
  // stored, 641 becomes 0. Trailing letters, an empty string and a value too big for an int give 0
  // too.
  const Case cases[] = {{"\"90\"", 90}, {"\"0\"", 0},  {"\"640\"", 640},
                        {"\"641\"", 0}, {"\"-5\"", 0}, {"\"12px\"", 0},
                        {"\"\"", 0},    {"90", 0},     {"\"99999999999\"", 0}};
  for (const Case& c : cases) {
    // Neither 7 nor false is an expected result, so a report that changed nothing would fail.
    write(keys::adData, 7);
    write(keys::scaleY, false);
    sent.clear();
    services->bridge.receive(
        std::string(
            R"({"calling_method_name":"returnFromBanner","calling_method_params":{"bundleid":)") +
        c.bundleid + "}}");
    EXPECT_EQ(read(keys::adData), c.stored) << c.bundleid;
    EXPECT_TRUE(read(keys::scaleY)) << c.bundleid;
    EXPECT_EQ(sent, (std::vector<std::string>{R"({"calling_method_name":"hideAd"})"}));
  }
  // Gives a wrongly queued call-back the frame it would need to run.
  frames(1);
  EXPECT_EQ(calls, 0) << "the banner report never reaches the call-back";
}

TEST_F(BridgeTest, RemovingAGroupLeavesTheOthersAndFirstEntryWins) {
  listener("returnFromAD", "AdSelectors");
  listener("returnFromAD", "other");
  NativeBridge& b = services->bridge;
  b.removeGroup("AdSelectors");
  // Both entries have the same name; removal that went by name instead of group would leave 0.
  EXPECT_EQ(b.callbackCount(), 1u);
  b.receive(R"({"calling_method_name":"returnFromAD"})");
  frames(1);
  EXPECT_EQ(calls, 1);
}

// A target that left the game (only the registry still held it) is let go at the next
// registration, so a scene gone long ago is not kept alive with all its pictures.
TEST_F(BridgeTest, ATargetOnlyTheRegistryHoldsIsLetGo) {
  engine::Node* gone = listener("returnFromAD", "AdSelectors");
  listener("returnFromBanner", "bannerSel");
  ASSERT_EQ(services->bridge.callbackCount(), 2u);
  gone->removeFromParent();
  // Releases the reference held since create(), leaving the registry's as the last one. The next
  // registration then drops that entry: 2 - 1 + 1 = 2, where 3 would mean the node was kept. The
  // pointer must not be used after that.
  engine::AutoreleasePool::shared().drain();
  listener("onCloseReturn", "AdSelectors");
  EXPECT_EQ(services->bridge.callbackCount(), 2u) << "the removed node's entry is dropped";
  services->bridge.receive(R"({"calling_method_name":"returnFromAD"})");
  run(0.1);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace tumbleberry::testing
