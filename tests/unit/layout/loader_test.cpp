/*
 * Checks what a layout file turns into: a node tree from loadLayout and a timeline from
 * loadTimeline. The fixture supplies an already loaded tree in root, so a test's own loads come on
 * top of that one. Failures are read back from the recorded asset-error events, which add up over
 * a test, so a later count includes the earlier errors. Broken files are made by changing the
 * sample document or its written bytes and are stored under a new name, because a name already
 * loaded is answered from the cache.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TimelineFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace engine::testing {
namespace {

using LayoutLoaderTest = TimelineTest;

TEST_F(LayoutLoaderTest, BuildsTheTreeWithNamesKindsAndLooks) {
  EXPECT_EQ(root->getName(), "Root");
  EXPECT_EQ(root->getContentSize(), Size(960, 640));
  EXPECT_EQ(root->getChildrenCount(), 4u);
  Node* arm = root->getChildByPath("Body/Arm");
  ASSERT_NE(arm, nullptr);
  EXPECT_EQ(arm->getLocalZOrder(), -1);
  EXPECT_EQ(arm->getPosition(), Vec2(10, -5));

  auto* face = dynamic_cast<Sprite*>(root->getChildByName("Face"));
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->getTextureRect(), Rect(2, 2, 12, 12));
  EXPECT_EQ(face->getContentSize(), Size(12, 12));  // from the rectangle
  EXPECT_EQ(face->getRotation(), 15);
  EXPECT_EQ(face->getOpacity(), 200);
  EXPECT_EQ(face->getColor(), (Color3B{250, 240, 230}));
  EXPECT_EQ(face->getGlobalZOrder(), 2);
  EXPECT_EQ(face->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_TRUE(face->isFlippedX());
  EXPECT_FALSE(face->isFlippedY());

  auto* button = dynamic_cast<Sprite*>(root->getChildByName("Hidden \"quoted\""));
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isVisible());
  EXPECT_EQ(button->getContentSize(), Size(40, 30));  // the layout's size wins

  auto* spark = dynamic_cast<ParticleSystem*>(root->getChildByName("Spark"));
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->getTotalParticles(), 5);
  EXPECT_EQ(spark->getScaleX(), 2);
  EXPECT_EQ(spark->getScaleY(), 0.5f);
  EXPECT_TRUE(eventsOf("asset-error").empty());
}

TEST_F(LayoutLoaderTest, FileIsReadOnceAndEachLoadIsIndependent) {
  std::filesystem::remove(assets.path("Sample.csb"));  // the first load cached it
  Node* second = loadLayout("Sample.csb");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, root);
  // Both trees start with Body at (100, 200). Moving it in one must leave the other alone, or
  // scenes built from one file would disturb each other.
  second->getChildByName("Body")->setPosition(1, 2);
  EXPECT_EQ(root->getChildByName("Body")->getPosition(), Vec2(100, 200));
  Timeline* a = loadTimeline("Sample.csb");
  Timeline* b = loadTimeline("Sample.csb");
  // A timeline holds its own current frame and clip, so two users of one file need two objects.
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->hasClip("Show"));
  EXPECT_EQ(b->getDuration(), 90);
  EXPECT_TRUE(eventsOf("asset-error").empty());
}

TEST_F(LayoutLoaderTest, MissingOrBadFileIsOneAssetErrorNamingIt) {
  EXPECT_EQ(loadLayout("None.csb"), nullptr);
  std::vector<uint8_t> bytes = writeLayout(sampleLayout());
  // One byte short is enough for the size check to refuse the file, and no partial tree comes
  // back.
  bytes.resize(bytes.size() - 1);
  assets.bytes("Cut.csb", bytes);
  EXPECT_EQ(loadLayout("Cut.csb"), nullptr);
  const auto errors = eventsOf("asset-error");
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(std::get<std::string>(*errors[0].find("path")), "None.csb");
  EXPECT_EQ(std::get<std::string>(*errors[0].find("reason")), "layout file not found");
  EXPECT_EQ(std::get<std::string>(*errors[1].find("path")), "Cut.csb");
  EXPECT_NE(std::get<std::string>(*errors[1].find("reason")).find("bad layout: file size"),
            std::string::npos);

  // A scene that runs and poses the timeline of a missing file goes on; the file is not
  // reported again, the unknown clip is.
  Timeline* t = loadTimeline("None.csb");
  // Unlike loadLayout, loadTimeline gives an object even for a missing file, so the calls below
  // have something to act on.
  ASSERT_NE(t, nullptr);
  root->runAction(t);
  t->gotoFrameAndPause(0);
  t->play("Anything", true);
  frames(3);
  EXPECT_FALSE(t->isPlaying());
  // Two errors stand from the loads above and the third is the unknown clip, so asking for
  // None.csb again added none.
  ASSERT_EQ(eventsOf("asset-error").size(), 3u);
  EXPECT_EQ(std::get<std::string>(*eventsOf("asset-error")[2].find("reason")),
            "timeline has no clip 'Anything'");
}

// A file with values out of range still builds its scene; each mend is an asset error.
TEST_F(LayoutLoaderTest, ValuesOutOfRangeAreAssetErrorsAndTheLayoutStillLoads) {
  // Three values are spoiled, one each in a node, a track key and a clip, and each must give one
  // error.
  LayoutDocument doc = sampleLayout();
  doc.root.children[0].position.x = NAN;
  doc.timeline.tracks[3].keys[1].value = -40;  // Face opacity
  // One past the sample's duration of 90 frames.
  doc.timeline.clips[2].last = 91;
  std::vector<uint8_t> bytes = writeLayout(doc);
  assets.bytes("Odd.csb", bytes);
  Node* odd = loadLayout("Odd.csb");
  ASSERT_NE(odd, nullptr);
  // Only the bad coordinate is mended: x becomes 0 while y keeps its 200.
  EXPECT_EQ(odd->getChildByName("Body")->getPosition(), Vec2(0, 200));
  const auto errors = eventsOf("asset-error");
  ASSERT_EQ(errors.size(), 3u);
  for (const auto& e : errors) EXPECT_EQ(std::get<std::string>(*e.find("path")), "Odd.csb");
  EXPECT_EQ(std::get<std::string>(*errors[0].find("reason")),
            "layout value out of range: node 'Root/Body': position x is not a number; set to 0");
  Timeline* t = loadTimeline("Odd.csb");
  EXPECT_TRUE(t->hasClip("Show"));
  EXPECT_EQ(eventsOf("asset-error").size(), 3u) << "the file is read and reported once";
}

}  // namespace
}  // namespace engine::testing
