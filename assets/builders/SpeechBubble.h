#pragma once
// A speech bubble: the root group holds "Pop" (what scales) with the "Bubble" picture and two
// contents, "Text1" and "Text2" (pictures rather than words: the players are small); a scene
// that swaps the content's picture may give those two their own names. Clips:
//   "PopUpcome"  0..36    pops in (from scale 0) and rests open, Text1 showing
//   "PopUpOut"   48..72   shrinks away and rests hidden
//   "ChangeText" 84..114  Text1 gives way to Text2, and rests so
// Frame 0 is the hidden rest pose. Contents are drawn by the caller into `contentSize` boxes.

#include <string>

#include "assets/builders/Layouts.h"

namespace assets {

struct SpeechBubbleSpec {
  std::string rootName = "PopUp";
  std::string folder;             // where its pictures go, e.g. "scenes/FirstSchool/popup1"
  int width = 280, height = 190;  // the bubble without its tail
  bool tailLeft = true;           // the tail points down to the left (the speaker's side)
  assetgen::Rgba fill = assetgen::Rgba{1, 1, 1, 1};
  std::string bodyName = "Pop";       // the group that scales, with the bubble and contents
  std::string contentName = "Text1";  // the first content
};

LayoutDocument speechBubble(PictureStore& pictures, const SpeechBubbleSpec& spec,
                            assetgen::Image text1, assetgen::Image text2);

}  // namespace assets
