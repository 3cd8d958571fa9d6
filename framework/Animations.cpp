/*
 * A toolbox for scenes: the scene-touch flag, scene changes, looping node movements, small
 * geometry helpers, frame animations, sparkles and pixel tests. The loops are started on the node
 * passed in and run until that node's actions are stopped, for instance by reSetNode(). The
 * sparkles instead repeat by calling themselves at the end of each round. The touch flag lives
 * under a settings key rather than in the object, so all scenes share it. The pixel tests go
 * through the PixelCollision instance fetched in the constructor.
 */
#include "framework/Animations.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

#include "app/keys/SettingsKeys.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/Ease.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Animate.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "framework/PixelCollision.h"

namespace tumbleberry {

using namespace engine;

namespace {
constexpr float kSceneFade = 0.5f;
}

Animations::Animations() {
  // Clears a false left behind by an earlier scene's disableSceneTouch(). As the key is shared,
  // constructing any such object turns touches on for the others too.
  write(keys::touchState, true);
  pixelCollision = PixelCollision::getInstance();
}

Animations::~Animations() = default;

void Animations::enableSceneTouch() {
  write(keys::touchState, true);
}
void Animations::disableSceneTouch() {
  write(keys::touchState, false);
}
bool Animations::isSceneTouchEnable() {
  return read(keys::touchState);
}

void Animations::runScene(Scene* scene) {
  Director::instance().replaceSceneWithFade(scene, kSceneFade);
}

void Animations::runWithInterScene(Scene* scene) {
  runScene(scene);
}

void Animations::changeTexture(Sprite* sprite, const std::string& path) {
  if (sprite) sprite->setTexture(path);
}

// One round lasts four times d: wait, scale to s1, wait, scale to s2; with d = 0.5 that is 2
// seconds. The easing wraps the whole sequence, so it bends the waits as well as the scaling.
void Animations::scaleUpDown(Node* node, float d, float s1, float s2) {
  node->runAction(RepeatForever::create(
      EaseBounceInOut(Sequence::create({DelayTime::create(d), ScaleTo::create(d, s1),
                                        DelayTime::create(d), ScaleTo::create(d, s2)}))));
}

// The two moves cancel out, so each round ends where it began. Eased as a whole, the round is slow
// at both ends and fastest around the turning point.
void Animations::shakeNodeEase(Node* node, float dx, float dy, float d) {
  node->runAction(RepeatForever::create(EaseExponentialInOut(
      Sequence::create({MoveBy::create(d, {dx, dy}), MoveBy::create(d, {-dx, -dy})}))));
}

void Animations::shakeNode(Node* node, float dx, float dy, float d) {
  node->runAction(RepeatForever::create(
      Sequence::create({MoveBy::create(d, {dx, dy}), MoveBy::create(d, {-dx, -dy})})));
}

void Animations::shakeNodeRandom(Node* node, float dx, float dy, float d) {
  node->runAction(RepeatForever::create(Sequence::create(
      {MoveBy::create(d, {dx, dy}), MoveBy::create(d, {-dx, -dy}), DelayTime::create(3)})));
}

// Stopping the actions first keeps a running loop from undoing the reset. Only tint and scale are
// restored; a node stopped in the middle of a shake keeps its shifted position.
void Animations::reSetNode(Node* node) {
  node->stopAllActions();
  node->runAction(TintTo::create(0, 255, 255, 255));
  node->setScale(1);
}

// The node shows for d seconds and is then gone for 5. With d = 0.2 a round takes 5.3 seconds,
// both fades included.
void Animations::eyeBlink(Node* node, float d) {
  node->runAction(RepeatForever::create(Sequence::create(
      {FadeIn::create(0.05), DelayTime::create(d), FadeOut::create(0.05), DelayTime::create(5)})));
}

// The node stays in the tree: after d seconds it slides 500 to the right while fading out, and is
// then parked at (-1000, 960), still faded.
void Animations::removeNodeFromScreen(Node* node, float d) {
  node->stopAllActions();
  node->runAction(Sequence::create(
      {DelayTime::create(d), Spawn::create({MoveBy::create(0.5, {500, 0}), FadeOut::create(0.5)}),
       Place::create({-1000, 960})}));
}

// Each box is in the space of its node's own parent, so the two nodes need parents that share one
// space for the answer to mean anything.
bool Animations::checkCollosion(Node* a, Node* b) {
  return a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// Tells where q lies as seen from p: 1 right and above, 2 left and above, 3 left and below, 4
// right and below, 0 when they share an x or a y. From (0, 0), the point (5, -5) gives 4.
int Animations::getQuardent(Vec2 p, Vec2 q) {
  if (p.x == q.x || p.y == q.y) return 0;
  if (p.x < q.x && p.y < q.y) return 1;
  if (p.x > q.x && p.y < q.y) return 2;
  if (p.x > q.x && p.y > q.y) return 3;
  return 4;
}

void Animations::iMover(float speed, Node* node, Vec2 base, Vec2 toward) {
  node->stopAllActions();
  // The node's position is converted as if it were a point inside the node.
  const Vec2 w = node->convertToWorldSpace(node->getPosition());
  const int q = getQuardent(w, toward);
  log::debug("quadrant " + std::to_string(q));
  if (q == 0) {
    node->setPosition(w);
    return;
  }
  // The step is the share of the way to 960 or 640 that the target covers, times speed. With w
  // (480, 320), toward (720, 480), speed 10 and base (100, 100), both shares are one half and the
  // node lands on (105, 105).
  node->setPosition(base.x + speed * (toward.x - w.x) / (960 - w.x),
                    base.y + speed * (toward.y - w.y) / (640 - w.y));
}

// Degrees counted anticlockwise from straight up, but not brought into 0 to 360. In a 960 by 640
// window, a lies at 135 for points 100 off the centre both ways: upper right gives 315, upper left
// 405, lower left 135 and lower right -135. A point level with the centre on either axis gives 0.
float Animations::getAngle(Vec2 point) {
  const Size win = Director::instance().getWinSize();
  const Vec2 c{std::trunc(win.width / 2), std::trunc(win.height / 2)};
  if (point.x == c.x || point.y == c.y) return 0;
  const double a =
      std::fabs(std::atan((point.y - c.y) / (point.x - c.x))) * 180.0 / std::numbers::pi + 90;
  if (point.x > c.x && point.y > c.y) return static_cast<float>(a + 180);
  if (point.x < c.x && point.y > c.y) return static_cast<float>(540 - a);
  if (point.x < c.x && point.y < c.y) return static_cast<float>(a);
  return static_cast<float>(-a);
}

Rect Animations::getChildRect(Node* parent, Node* child) {
  const Rect box = child->getBoundingBox();
  // Only the corner goes through the parent's transform; the size stays in the parent's own units.
  return {parent->nodeToParentTransform().apply(box.origin), box.size};
}

void Animations::randomSparkle(Sprite* sprite) {
  const Size win = Director::instance().getWinSize();
  const long w = static_cast<long>(win.width), h = static_cast<long>(win.height);
  const long r1 = lrand48();
  const long r2 = lrand48();
  // In a 960 by 640 window x falls in 50 to 909 and y in 75 to 614. Both sides must exceed 100, or
  // the remainder has no valid divisor.
  sprite->setPosition(static_cast<float>(r1 % (w - 100) + 50),
                      static_cast<float>(r2 % (h - 100) + 75));
  // A round takes 0.6 seconds and then starts the next at a new place. The callback holds this
  // object and the sprite, so both must outlive the loop or the sprite's actions must be stopped.
  sprite->runAction(
      Sequence::create({Spawn::create({ScaleTo::create(0.2, 1.1f), RotateBy::create(0.2, 180)}),
                        ScaleTo::create(0.2, 0), DelayTime::create(0.2),
                        CallFunc::create([this, sprite] { randomSparkle(sprite); })}));
}

// Waits 0 or 1 second, then plays one of ex_0 to ex_3 with a chance of one in three.
void Animations::playRandomExpression(Node* layer) {
  const long wait = lrand48() % 2;
  layer->runAction(
      Sequence::create({DelayTime::create(static_cast<double>(wait)), CallFunc::create([this] {
                          const long n = lrand48() % 4;
                          if (lrand48() % 3 == 0) {
                            music.playEffect("sounds/ex_" + std::to_string(n) + ".mp3", false);
                          }
                        })}));
}

void Animations::playAnimation(Node* node, int frames, const std::string& prefix, float delay,
                               unsigned times, bool reverse) {
  // The number of frames is an upper bound that is not itself used: with 4, forward shows pictures
  // 1, 2, 3 and reverse shows 3, 2, 1, 0.
  std::vector<std::string> files;
  if (!reverse) {
    for (int i = 1; i < frames; ++i) files.push_back(prefix + std::to_string(i) + ".png");
  } else {
    for (int i = frames - 1; i >= 0; --i) files.push_back(prefix + std::to_string(i) + ".png");
  }
  Animation* animation = Animation::create(std::move(files), delay);
  // When it ends (or is stopped) the node shows its own picture again.
  animation->setRestoreOriginalFrame(true);
  node->runAction(Repeat::create(Animate::create(animation), times));
}

void Animations::initGLProgram(Node* node) {
  ShaderProgram* program = ShaderProgram::createWithFragmentFile("Shaders/Blur.fsh");
  if (!program) return;
  blurState = ShaderState::create(program);
  const Size s = node->getContentSize();
  blurState->setUniformVec2("resolution", {s.width, s.height});
  blurState->setUniformFloat("blurRadius", 1.0f);
  blurState->setUniformFloat("sampleNum", 7.0f);
}

void Animations::makeNodeBlur(Node* node, float) {
  initGLProgram(node);
  if (blurState) blurState->setUniformFloat("blurRadius", 10.0f);
}

bool Animations::isPixelTransparentAtLocation(Vec2 point, Sprite* sprite) {
  return !pixelCollision->collidesWithPoint(sprite, point);
}

// Draws points in the box until one hits a visible pixel, which is quick for mostly solid
// pictures. The result is in the space of the sprite's parent on every path.
Vec2 Animations::randomPoint(Sprite* sprite) {
  const Rect box = sprite->getBoundingBox();
  // Whole points of the box (the sprite's own scale and rotation included), tested at centres.
  const long w = std::max(1L, static_cast<long>(box.size.width));
  // At least 1, so that a box thinner than a point does not make the remainder below divide by
  // zero.
  const long h = std::max(1L, static_cast<long>(box.size.height));
  for (int draw = 0; draw < kRandomPointDraws; ++draw) {
    const long r1 = lrand48();
    const long r2 = lrand48();
    const Vec2 p{box.minX() + static_cast<float>(r1 % w) + 0.5f,
                 box.minY() + static_cast<float>(r2 % h) + 0.5f};
    if (!isPixelTransparentAtLocation(p, sprite)) return p;
  }
  // Mostly transparent (or transparent everywhere): read the whole box once.
  if (const auto world = pixelCollision->pickVisiblePixel(sprite, lrand48())) {
    // The picked pixel is in world space, while the draws above are in the parent's, so it is
    // converted to match.
    const Node* parent = sprite->getParent();
    return parent ? parent->convertToNodeSpace(*world) : *world;
  }
  log::warning("randomPoint: '" + sprite->getName() + "' shows no pixel; using its centre");
  return box.center();
}

void Animations::randomSparkleOnSprite(Sprite* sparkle, Sprite* sprite) {
  // The point is in the space of the sprite's parent, so the sparkle should share that parent to
  // land on the picture.
  sparkle->setPosition(randomPoint(sprite));
  sparkle->runAction(Sequence::create(
      {Spawn::create({ScaleTo::create(0.2, 1.1f), RotateBy::create(0.2, 180)}),
       ScaleTo::create(0.2, 0), DelayTime::create(0.2),
       CallFunc::create([this, sparkle, sprite] { randomSparkleOnSprite(sparkle, sprite); })}));
}

}  // namespace tumbleberry
