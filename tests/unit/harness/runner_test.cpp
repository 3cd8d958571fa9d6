/*
 * Runs text scripts against a small scene and checks the results, the trace they leave and the
 * messages of failing checks. The scene turns input into trace events and settings, and the script
 * commands wait for or compare these. Each play builds its own director, log and scene, so runs do
 * not affect one another and two traces can be compared byte for byte. The last test goes the
 * other way: it records live input as a script and replays that script.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/action/CompositeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/harness/Recorder.h"
#include "engine/harness/ScriptRunner.h"
#include "engine/harness/TraceLog.h"
#include "engine/input/EventDispatcher.h"

namespace engine::harness {
namespace {

// A small test scene: a button under a cover (both listen), a chalk to drag onto a board,
// a sponge to rub, a key listener, and a "settings" map the script can check.
class TestScene : public Scene {
 public:
  // The scene keeps the settings pointer and writes through it on button taps, so the map must
  // outlive those taps.
  static TestScene* create(std::map<std::string, std::string>* settings) {
    auto* s = createAutoreleased<TestScene>();
    s->settings_ = settings;
    s->build();
    return s;
  }
  void onEnterTransitionDidFinish() override {
    Scene::onEnterTransitionDidFinish();
    trace::emit("scene", {{"name", "TestScene"}, {"phase", "ready"}});
  }

 private:
  // The anchor is the centre, so `at` is the middle of the box; a 100 wide box at x 200 spans 150
  // to 250.
  Node* box(const char* name, Vec2 at, Size size, int z) {
    Node* n = Node::create();
    n->setName(name);
    n->setContentSize(size);
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(at);
    addChild(n, z);
    return n;
  }
  void listen(Node* n, std::function<bool(Touch*)> began, std::function<void(Touch*)> moved = {},
              std::function<void(Touch*)> ended = {}) {
    auto* l = TouchListener::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = std::move(began);
    l->onTouchMoved = std::move(moved);
    l->onTouchEnded = std::move(ended);
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(l, n);
  }
  static bool inside(Node* n, Touch* t) {
    // The bounding box is in the space of the parent, here the scene itself, which lets it be
    // compared with the touch location directly.
    return n->getBoundingBox().containsPoint(t->getLocation());
  }
  void build() {
    Node* button = box("button", {200, 200}, {100, 100}, 0);
    // Covers 170 to 230 on both axes, leaving a rim of the button free. A touch at 240, 240
    // reaches the button; one at 200, 200 stops at the cover.
    Node* cover = box("cover", {200, 200}, {60, 60}, 5);
    Node* chalk = box("chalk", {100, 500}, {40, 40}, 1);
    box("board", {700, 500}, {200, 100}, 0);
    Node* sponge = box("sponge", {500, 100}, {50, 50}, 1);
    box("face", {700, 100}, {100, 100}, 0);
    listen(cover, [cover](Touch* t) {
      if (!inside(cover, t)) return false;
      trace::emit("log", {{"message", "cover"}});
      return true;
    });
    listen(button, [this, button](Touch* t) {
      if (!inside(button, t)) return false;
      trace::emit("log", {{"message", "button"}});
      (*settings_)["taps"] = std::to_string(++taps_);
      return true;
    });
    listen(
        chalk, [chalk](Touch* t) { return inside(chalk, t); },
        [chalk](Touch* t) { chalk->setPosition(t->getLocation()); },
        [this](Touch* t) {
          Node* board = getChildByName("board");
          trace::emit("drop", {{"on", inside(board, t) ? "board" : "floor"}});
        });
    // The count is not set back between rubs; the event reports the running total when the finger
    // lifts.
    listen(
        sponge, [sponge](Touch* t) { return inside(sponge, t); }, [this](Touch*) { ++rubMoves_; },
        [this](Touch*) {
          trace::emit("rubbed", {{"moves", rubMoves_}});
        });
    auto* keys = KeyboardListener::create();
    keys->onKeyReleased = [](KeyCode k) { trace::emit("key", {{"name", keyName(k)}}); };
    Director::instance().eventDispatcher().addEventListenerWithFixedPriority(keys, 1);
    // Gives the scripts an event that comes from time and not from input, at t=3.000.
    runAction(
        Sequence::create({DelayTime::create(3), CallFunc::create([] {
                            trace::emit("effect", {{"path", "sounds/ding.mp3"}, {"loop", false}});
                          })}));
  }
  std::map<std::string, std::string>* settings_ = nullptr;
  int taps_ = 0;
  int rubMoves_ = 0;
};

class RunnerTest : public ::testing::Test {
 protected:
  // Frees what the play left in the pool before the next test starts.
  void TearDown() override { AutoreleasePool::shared().drain(); }

  // Runs the script on a fresh director and scene; returns the result and the trace lines.
  RunResult play(const std::string& text, std::string* traceText = nullptr,
                 std::vector<std::string>* shots = nullptr) {
    Director director;
    std::map<std::string, std::string> settings;
    // Created before the scene starts, so that the scene event at t=0.000 is caught.
    TraceLog log(director);
    director.runWithScene(TestScene::create(&settings));
    RunnerHooks hooks;
    hooks.screenshot = [shots](const std::string& name, std::string*) {
      // The caller may pass no list; the screenshot still counts as taken.
      if (shots) shots->push_back(name);
      return true;
    };
    hooks.readSetting = [&settings](const std::string& key) -> std::optional<std::string> {
      auto it = settings.find(key);
      // No value is different from an empty one: it leads to the "is not stored" message.
      if (it == settings.end()) return std::nullopt;
      return it->second;
    };
    ParseError err;
    auto script = parseScript(text, "test.script", &err);
    EXPECT_TRUE(script) << err.message;
    // EXPECT_TRUE does not leave the function, so a script that failed to parse must return here
    // before it is dereferenced.
    if (!script) return {false, 0, err.message};
    ScriptRunner runner(director, log, hooks);
    RunResult result = runner.run(*script);
    if (traceText) {
      for (const TimedEvent& e : log.events()) *traceText += TraceLog::toJson(e) + "\n";
    }
    return result;
  }
};

// The tap offset of 40, 40 is measured from the centre of the button, giving 240, 240, the same
// point the press and release use, so taps goes from 1 to 2. The second drag starts on the board,
// where the first one left the chalk. A rub of 1 s at 60 frames a second gives 60 moves. The wait
// for the backspace key succeeds with a limit of 0 because the key has already been sent.
const char* kEveryCommand =
    "until scene TestScene 1\n"
    "tap @button 40 40\n"
    "expect trace log message=button\n"
    "expect setting taps 1\n"
    "press 240 240\n"
    "release 240 240\n"
    "expect setting taps 2\n"
    "drag @chalk @board 0.5\n"
    "expect trace drop on=board\n"
    "drag @board 100,100 0.2\n"
    "rub @sponge @face 1 3\n"
    "expect trace rubbed moves=60\n"
    "key back\n"
    "key backspace\n"
    "until key name=backspace 0\n"
    "screenshot after-rub\n"
    "mark\n"
    "expect no trace log for 0.2\n"
    "until effect path=sounds/ding.mp3 2\n"
    "move 1 1\n"
    "wait 0.1\n";

TEST_F(RunnerTest, ScriptUsingEveryCommandPasses) {
  std::vector<std::string> shots;
  std::string trace;
  RunResult r = play(kEveryCommand, &trace, &shots);
  EXPECT_TRUE(r.ok) << r.message << "\n" << trace;
  EXPECT_EQ(shots, (std::vector<std::string>{"after-rub"}));
  EXPECT_NE(
      trace.find("{\"t\":0.000,\"kind\":\"scene\",\"name\":\"TestScene\",\"phase\":\"ready\"}"),
      std::string::npos);
  EXPECT_NE(trace.find("\"kind\":\"key\",\"name\":\"back\""), std::string::npos);
  EXPECT_NE(
      trace.find("{\"t\":3.000,\"kind\":\"effect\",\"path\":\"sounds/ding.mp3\",\"loop\":false}"),
      std::string::npos);
}

TEST_F(RunnerTest, TwoRunsGiveByteIdenticalTraces) {
  std::string a, b;
  play(kEveryCommand, &a);
  play(kEveryCommand, &b);
  // Two empty traces would also be equal, so this makes the comparison below mean something.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}

TEST_F(RunnerTest, FailingChecksNameTheirLine) {
  struct Case {
    const char* script;
    const char* message;
  };
  // Each message holds the line number of the command that failed, counted from 1. In the last
  // case the watch runs from 2.5 s to 3.5 s, so the sound effect at 3.000 breaks it.
  const Case cases[] = {
      {"wait 0.1\nexpect setting taps 1", "test.script:2: setting taps is not stored (expected 1)"},
      {"tap @button 40 40\nexpect setting taps 7", "test.script:2: setting taps is 1, expected 7"},
      {"until scene Elsewhere 0.5", "test.script:1: no scene Elsewhere within 0.5 s"},
      {"expect trace drop on=board within 0.25",
       "test.script:1: expected trace drop on=board within 0.25 s"},
      {"tap @nothing", "test.script:1: no node 'nothing' in the running scene"},
      {"wait 2.5\nexpect no trace effect for 1",
       "test.script:2: unexpected trace effect at t=3.000"},
  };
  for (const Case& k : cases) {
    RunResult r = play(k.script);
    EXPECT_FALSE(r.ok) << k.script;
    EXPECT_EQ(r.message, k.message);
  }
}

TEST_F(RunnerTest, TapOnACoveredNodeReachesTheTopListener) {
  std::string trace;
  RunResult r = play("tap @button\n", &trace);  // the centre of the button lies under the cover
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_NE(trace.find("\"message\":\"cover\""), std::string::npos) << trace;
  // The cover swallows the touch, so the button underneath must stay silent.
  EXPECT_EQ(trace.find("\"message\":\"button\""), std::string::npos) << trace;
}

TEST_F(RunnerTest, RecordedSessionReplaysToTheSameTrace) {
  const auto path = std::filesystem::temp_directory_path() / "tumbleberry-recorded.script";
  std::string live;
  {
    // A person plays: inputs arrive between frames at irregular moments.
    Director director;
    std::map<std::string, std::string> settings;
    TraceLog log(director);
    director.runWithScene(TestScene::create(&settings));
    Recorder recorder(director);
    ASSERT_TRUE(recorder.start(path.string()));
    EventDispatcher& ev = director.eventDispatcher();
    director.advance(0.3);
    // The point is 41 right of and 37 below the centre: within the button's 50, but outside the
    // cover's 30.
    ev.touchBegan(0, {241, 163});  // the button, beside the cover
    director.advance(0.05);
    ev.touchEnded(0, {241, 163});
    director.advance(0.2);
    ev.touchBegan(0, {95, 505});  // the chalk, dragged in uneven steps onto the board
    for (int i = 1; i <= 7; ++i) {
      // Odd steps last one frame and even steps two, so the moves are unevenly spaced in time.
      director.advance(i % 2 ? 1.0 / 60 : 2.0 / 60);
      // The seventh step reaches 95 + 602 = 697 and 505 - 7 = 498, the point where the finger
      // lifts, inside the board's 600 to 800 by 450 to 550.
      ev.touchMoved(0, {95.f + 86 * i, 505.f - i});
    }
    ev.touchEnded(0, {697, 498});
    director.advance(0.1);
    ev.keyPressed(KeyCode::Back);
    ev.keyReleased(KeyCode::Back);
    director.advance(3.5);
    // Stopped before the file is read back below.
    recorder.stop();
    for (const TimedEvent& e : log.events()) live += TraceLog::toJson(e) + "\n";
  }
  std::ifstream in(path);
  std::stringstream script;
  script << in.rdbuf();
  // The recorder writes the name of the touched node, not bare coordinates.
  EXPECT_NE(script.str().find("press @button"), std::string::npos) << script.str();
  std::string replayed;
  RunResult r = play(script.str() + "wait 0\n", &replayed);
  ASSERT_TRUE(r.ok) << r.message;
  // The live session ran 3.5 s after the last input; the replay stops at the last input.
  EXPECT_EQ(live.substr(0, replayed.size()), replayed);
  // An empty replay would match the start of any live trace, so this makes sure that the drag
  // really was replayed.
  EXPECT_NE(replayed.find("\"on\":\"board\""), std::string::npos) << replayed;
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine::harness
