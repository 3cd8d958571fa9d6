#pragma once
// The speech-bubble pop-up, the pattern every activity's characters talk with: the bubble
// pops in while the speaker's face lights up; a moment later the lips move and the line is
// heard; after the speech the face calms down and the bubble goes. The pieces are commands
// for a stage's rows, so an activity can split them where its story does (a girl who starts
// talking in one stage and stops in another); popUp() is the whole pattern as rows.

#include <string>
#include <vector>

#include "framework/Stage.h"

namespace tumbleberry {

using Commands = std::vector<Command>;
Commands operator+(Commands a, const Commands& b);

struct SpeechBubble {
  engine::Timeline* bubble = nullptr;  // the bubble's own timeline
  engine::Timeline* face = nullptr;    // the speaker's face timeline
};

// The bubble pops in; the face lights up.
Commands bubbleComesIn(const SpeechBubble& b);
// The lips move (looped) and the line is heard; an empty line only moves the lips.
Commands bubbleSpeaks(const SpeechBubble& b, const std::string& line);
// The face stops and calms down; the bubble goes.
Commands bubbleGoesOut(const SpeechBubble& b);

struct PopUpTiming {
  double lead = 0;         // from the row before to the bubble coming in
  double lips = 0.6666;    // from the bubble coming in to the speech
  double speech = 3;       // from the speech to the bubble going out
  bool showSound = false;  // the pop-up chime as the bubble comes in
};

// The whole pop-up as three rows.
std::vector<CueRow> popUp(const SpeechBubble& b, const std::string& line, PopUpTiming timing);

}  // namespace tumbleberry
