/*
 * Feeds script text to the parser and checks both what comes out and what is refused. A good
 * script yields a list of commands, each with its op, source line and arguments; a bad one yields
 * no script and a message in the error object. The last test turns targets into text and parses
 * them again, so the formatter and the parser must keep agreeing on the syntax.
 */
#include <gtest/gtest.h>

#include "engine/harness/Script.h"

namespace engine::harness {
namespace {

TEST(ScriptParse, EveryCommandParses) {
  const char* text =
      "# a comment line\n"
      "wait 0.5   # trailing comment\n"
      "tap 100 200\n"
      "tap @Play\n"
      "press @root/button3 4 -2.5\n"
      "move 10 10\n"
      "release @Play\n"
      "drag @chalk @board 1.5\n"
      "drag 10,20 30,40 1\n"
      "rub @soap @face 2 4\n"
      "key back\n"
      "key backspace\n"
      "until scene MainMenu 8\n"
      "until effect path=sounds/welcome.mp3 loop=false 3\n"
      "screenshot menu-1\n"
      "expect setting HandPointerPosition 1\n"
      "expect trace clip clip=\"Girl Wake\" within 2\n"
      "expect no trace effect for 1\n"
      "expect trace setting key=touchState\n"
      "mark\n";
  ParseError err;
  auto script = parseScript(text, "t.script", &err);
  ASSERT_TRUE(script) << err.message;
  using Op = Command::Op;
  std::vector<Op> ops;
  for (const Command& c : script->commands) ops.push_back(c.op);
  EXPECT_EQ(ops, (std::vector<Op>{Op::Wait, Op::Tap, Op::Tap, Op::Press, Op::Move, Op::Release,
                                  Op::Drag, Op::Drag, Op::Rub, Op::Key, Op::Key, Op::UntilScene,
                                  Op::UntilEvent, Op::Screenshot, Op::ExpectSetting,
                                  Op::ExpectTrace, Op::ExpectNoTrace, Op::ExpectTrace, Op::Mark}));
  const auto& c = script->commands;
  EXPECT_EQ(c[0].line, 2);
  EXPECT_DOUBLE_EQ(c[0].seconds, 0.5);
  EXPECT_EQ(c[1].from.point, Vec2(100, 200));
  EXPECT_EQ(c[3].from.nodePath, "root/button3");
  // Numbers after a node path land in the same point field that holds the plain coordinates of a
  // target without a path.
  EXPECT_EQ(c[3].from.point, Vec2(4, -2.5f));
  EXPECT_EQ(c[7].to.point, Vec2(30, 40));
  EXPECT_EQ(c[8].count, 4);
  EXPECT_EQ(c[12].pattern.fields.size(), 2u);
  EXPECT_EQ(c[15].pattern.fields[0].second, "Girl Wake");
  EXPECT_DOUBLE_EQ(c[15].seconds, 2);
  EXPECT_DOUBLE_EQ(c[16].seconds, 1);
  // The same field holds the 2 of "within 2" and the 1 of "for 1" above; with neither written it
  // is 0.
  EXPECT_DOUBLE_EQ(c[17].seconds, 0);
}

TEST(ScriptParse, BadLinesNameTheLineAndTheFault) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"jump 1", "t:1: unknown command 'jump'"},
      {"\nwait", "t:2: usage: wait SECONDS"},
      {"wait -1", "t:1: '-1' is not a time in seconds (0 to 86400)"},
      {"wait nan", "t:1: 'nan' is not a time in seconds (0 to 86400)"},
      {"wait 1e9", "t:1: '1e9' is not a time in seconds (0 to 86400)"},
      {"tap 10", "t:1: '10' is not a place (@node/path or X Y)"},
      {"tap @a b", "t:1: unexpected 'b'"},
      {"tap", "t:1: a place is missing (@node/path or X Y)"},
      {"rub @a @b 1 0", "t:1: the number of strokes must be a whole number from 1 to 1000"},
      {"rub @a @b 1 2.5", "t:1: the number of strokes must be a whole number from 1 to 1000"},
      {"drag @a 1 2", "t:1: '1' is not a place (@node/path or X,Y)"},
      {"drag @a @b", "t:1: usage: drag FROM TO SECONDS"},
      {"key home", "t:1: unknown key 'home' (back, backspace)"},
      {"until scene X", "t:1: 'X' is not a time in seconds (0 to 86400)"},
      {"until clip name 3", "t:1: 'name' is not a field=value"},
      {"screenshot ../../etc/x",
       "t:1: a screenshot name may hold letters, digits, '-', '_' and '.' only"},
      {"expect something",
       "t:1: usage: expect setting KEY VALUE | expect trace EVENT [within S] | expect no trace "
       "EVENT [for S]"},
      {"expect trace a=b", "t:1: 'a=b' is not an event kind"},
      {"tap \"unterminated", "t:1: unterminated quote"},
  };
  for (const Case& k : cases) {
    ParseError err;
    EXPECT_FALSE(parseScript(k.text, "t", &err)) << k.text;
    EXPECT_EQ(err.message, k.message) << k.text;
  }
}

TEST(ScriptParse, FormattedTargetsParseBack) {
  // Every coordinate here, such as 12.5 or -3.25, is exact in a float, so plain equality can hold
  // after the trip through text.
  const Target targets[] = {{"", {12.5f, 300}}, {"a/b", {0, 0}}, {"Play", {-3.25f, 7}}};
  for (const Target& t : targets) {
    auto script = parseScript("press " + formatTarget(t), "t", nullptr);
    ASSERT_TRUE(script) << formatTarget(t);
    EXPECT_EQ(script->commands[0].from.nodePath, t.nodePath);
    EXPECT_EQ(script->commands[0].from.point, t.point);
  }
}

}  // namespace
}  // namespace engine::harness
