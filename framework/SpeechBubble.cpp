/*
 * Builds lists of stage commands for a talking character; nothing plays until a stage executes
 * them. popUp() joins the three pieces into timed rows.
 */
#include "framework/SpeechBubble.h"

#include "assets/manifest/Common.h"

namespace tumbleberry {

namespace clip = assets::manifest::clip;
namespace sounds = assets::manifest::sound;

Commands operator+(Commands a, const Commands& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Commands bubbleComesIn(const SpeechBubble& b) {
  return {play(b.bubble, clip::PopUpcome), play(b.face, clip::PopUpeye)};
}

Commands bubbleSpeaks(const SpeechBubble& b, const std::string& line) {
  Commands c{loop(b.face, clip::lipAni)};
  if (!line.empty()) c.push_back(sound(line));
  return c;
}

Commands bubbleGoesOut(const SpeechBubble& b) {
  return {stop(b.face), play(b.bubble, clip::PopUpOut), play(b.face, clip::RemovePopUpexpression)};
}

std::vector<CueRow> popUp(const SpeechBubble& b, const std::string& line, PopUpTiming timing) {
  Commands in = bubbleComesIn(b);
  // The chime goes in front, so it is the first command of its row. With lead 1 and the default
  // timings, the rows fall at 1, 1.6666 and 4.6666 seconds.
  if (timing.showSound) in = Commands{sound(sounds::popUpShow)} + in;
  return {
      {timing.lead, in}, {timing.lips, bubbleSpeaks(b, line)}, {timing.speech, bubbleGoesOut(b)}};
}

}  // namespace tumbleberry
