#pragma once
// Paper dolls: characters drawn as separate parts in a bone hierarchy with the names the
// scenes look up, pivots at the joints, so timelines can breathe, blink, talk and wave.
//
//   <root>                      the doll; its origin is the point between the feet
//     Main                      (names.main)
//       leftLegBoneTop > leftLegTop, leftLegBoneCenter > leftLegCenter,
//                                leftLegBoneDown > legleftShoes
//       RightLegBoneTop > RightLegTop, RightLegBoneCenter > RightLegCenter,
//                                RightLegBoneDown > legRightShoes
//       BodyBone                (names.body), at the waist
//         DressDownBone1 > DressDown          skirt or shorts
//         DressDownBone2 > DressUpper2        top or bodice
//         leftArmBone1 > leftArmTop, leftArmBone2 > leftArmCenter, leftArmBone3 > leftArmDown
//         RightArmBone1 > RightArmTop, RightArmBone2 > RightArmCenter, RightArmBone3 > RightArmDown
//         CardBone                            hidden until a card is given (empty otherwise)
//         faceBone              (names.face), at the neck
//           HairBack, Face, Blush, Eyes, Mouth
//           HairBone > Hair [, HairlutBone1 > tail, HairlutBone2 > Tail]
//
// "left" is the viewer's left. Activities attach their own parts with Doll::attach.

#include <functional>
#include <string>
#include <vector>

#include "assets/builders/Layouts.h"

namespace assets {

using assetgen::Rgba;

// A picture drawn in part space (points, y up, the pivot at the origin) and placed as a
// sprite whose anchor is that pivot, like the dolls' own parts: so it can take a part's place.
struct PartPicture {
  assetgen::Image image;
  double pivotX, pivotY;  // in pixels from the top-left corner

  // Room for left..right and bottom..top around the pivot, and 4 pixels more on every side.
  PartPicture(double left, double right, double bottom, double top);
  // `width` x `height` pixels, the pivot at `anchor` (fractions of the size, y up).
  PartPicture(int width, int height, Vec2 anchor);
  // Pictures are not copied: a copy is a blank picture of the same size and pivot, to draw
  // another of the same kind on.
  PartPicture(const PartPicture& other);
  PartPicture(PartPicture&&) = default;

  // Turns `pen` (on `image`) to part space.
  void toPartSpace(assetgen::Pen& pen) const;
  void draw(const std::function<void(assetgen::Pen&)>& fn);
  Vec2 anchor() const;
};

enum class HairStyle { Pigtails, Long, Bun, Short, Bob };
enum class BottomKind { Skirt, Shorts };

struct DollStyle {
  Rgba skin;
  Rgba hair;
  HairStyle hairStyle = HairStyle::Pigtails;
  Rgba top;      // shirt or dress bodice
  Rgba topTrim;  // collar, hem trim
  Rgba bottom;   // skirt or shorts
  BottomKind bottomKind = BottomKind::Skirt;
  Rgba socks;
  Rgba shoes;
  Rgba bow;            // hair ribbons
  bool adult = false;  // longer limbs, smaller head
  bool longSleeves = false;
  bool lashes = true;
  bool glasses = false;
  bool barefoot = false;  // no socks or shoes: bare legs and feet (the bath, the beach)
};

// The bone names that differ between characters (the mother's are "MainBone", "FaceBone").
struct DollNames {
  std::string main = "Main";
  std::string body = "BodyBone";
  std::string face = "faceBone";
};

// Ready-made characters of the game (activities may make their own styles).
DollStyle schoolGirlStyle();  // the heroine: berry pigtails ribbons, pink dress
DollStyle motherStyle();
DollStyle teacherStyle();
DollStyle classmateStyle(int n);  // n = 1, 2, 3
DollStyle boyStyle();

class Doll {
 public:
  // Draws every part into `folder` ("Armatures/Girl") and builds the node tree, named `name`.
  Doll(PictureStore& pictures, const std::string& folder, std::string name, const DollStyle& style,
       DollNames names = {});

  LayoutNode& root() { return root_; }
  const LayoutNode& root() const { return root_; }

  // Paths below the doll's root.
  std::string mainPath() const;
  std::string bodyPath() const;
  std::string facePath() const;
  std::string eyesPath() const;
  std::string mouthPath() const;
  std::string armPath(bool left,
                      int segment) const;  // segment 1..3: bone at shoulder, elbow, wrist
  std::string hairPath() const;

  // Adds a part below the bone at `path` (e.g. facePath() for glasses).
  void attach(const std::string& path, LayoutNode part);
  // The part or bone at `path` below the root, to change; a recipe error if there is none.
  LayoutNode& part(const std::string& path);
  // The pictures both arms show, shoulder to hand, left arm first.
  std::vector<std::string> armPictures() const;
  // Where the bone at `path` lies below the root at rest: the positions on the way added up
  // (no bone of the doll is turned or scaled at rest).
  Vec2 restPoint(const std::string& path) const;

  // Pictures for texture keys: "eyes", "eyesClosed", "eyesHappy", "mouth", "mouthOpen",
  // "mouthTalk", "mouthO".
  std::string picture(const std::string& part) const { return folder_ + "/" + part + ".png"; }

  // --- clips: every helper keys only its own tracks and ends in the rest pose.
  // All tracks the helpers use, at rest, at `frame` (frame 0 of every doll layout).
  void rest(TimelineBuilder& tl, int frame) const;
  // The body swells and the head sways; a loop. Keys body scale and head rotation only.
  void breath(TimelineBuilder& tl, int first, int last) const;
  // The breath as every doll layout has it: the clip "Breath" on frames 1 to 121, frame 0
  // left to the rest pose.
  void breathLoop(TimelineBuilder& tl) const;
  // Eyes open, the small smile and both arms down at `frame`: the calm face a face clip
  // starts or ends with, keying nothing the breath moves.
  void calmFace(TimelineBuilder& tl, int frame) const;
  void blink(TimelineBuilder& tl, int frame) const;
  // The mouth opens and closes; ends smiling.
  void talk(TimelineBuilder& tl, int first, int last) const;
  // One arm up, waving its forearm, then down again.
  void wave(TimelineBuilder& tl, bool left, int first, int last) const;
  // A hop with both arms up and happy eyes.
  void hop(TimelineBuilder& tl, int first, int last) const;
  // Hand to the mouth, then thrown out with a heart flying off (adds the "KissHeart" part).
  void blowKiss(TimelineBuilder& tl, int first, int last);
  // Walking on the spot (the caller moves the doll along): legs and arms swing in turn,
  // knees bend, the body bobs; `steps` steps between the frames, then back at rest. Keys the
  // legs' top and centre bones, the upper arms and the main bone's position.
  void walk(TimelineBuilder& tl, int first, int last, int steps) const;
  // Surprised face (eyes wide, mouth "o"), held from `frame` until `until`.
  void surprised(TimelineBuilder& tl, int frame, int until) const;
  // Looks happy: happy eyes and an open smile between the frames.
  void happyFace(TimelineBuilder& tl, int first, int last) const;

  float armRest(bool left) const { return left ? 8.f : -8.f; }
  // Height of the doll in points at scale 1 (feet to the top of the hair).
  float height() const { return height_; }

 private:
  PictureStore& pictures_;
  std::string folder_;
  DollNames names_;
  DollStyle style_;
  LayoutNode root_;
  float height_ = 0;
  bool hasKissHeart_ = false;
};

// A doll's layout file: its tree, and the timeline of its clips.
LayoutDocument dollLayout(const Doll& doll, const TimelineBuilder& tl);

// A recipe error unless the bone at `path`, moved by `offset`, lies within `tolerance`
// points of `expected` at rest: where a scene puts things on the doll.
void checkRestPoint(const Doll& doll, const std::string& path, Vec2 offset, Vec2 expected,
                    float tolerance);

// A blank picture of the size and pivot of the doll's part at `path` (below its root), whose
// picture `pics` made or can read: drawn on, it fits the bone in the part's place. A recipe
// error if there is no such part.
PartPicture partLike(const Doll& doll, const std::string& path, PictureStore& pics);

}  // namespace assets
