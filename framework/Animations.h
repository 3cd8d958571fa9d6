#pragma once
// The second link of every scene's chain: the scene-touch flag, scene changes with a fade,
// and a toolbox of small animation and geometry helpers. All durations are in seconds and
// positions in design points; "forever" means a repeat-forever action on the node.

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "framework/Music.h"
#include "framework/loadBanner.h"

namespace engine {
class Node;
class Scene;
class ShaderState;
class Sprite;
}  // namespace engine

namespace tumbleberry {

class PixelCollision;

class Animations : public loadBanner {
 public:
  // Every new scene starts with touches enabled, whatever the last one left.
  Animations();
  ~Animations() override;

  // --- the scene-touch flag (kept in the settings store, so it is global)
  void enableSceneTouch();
  void disableSceneTouch();
  bool isSceneTouchEnable();

  // --- scene change: a 0.5 s fade
  void runScene(engine::Scene* scene);
  void runWithInterScene(engine::Scene* scene);

  // --- helpers
  void changeTexture(engine::Sprite* sprite, const std::string& path);
  void scaleUpDown(engine::Node* node, float d, float s1, float s2);
  void shakeNodeEase(engine::Node* node, float dx, float dy, float d);
  void shakeNode(engine::Node* node, float dx, float dy, float d);
  void shakeNodeRandom(engine::Node* node, float dx, float dy, float d);
  void reSetNode(engine::Node* node);
  void eyeBlink(engine::Node* node, float d);
  void removeNodeFromScreen(engine::Node* node, float d);
  bool checkCollosion(engine::Node* a, engine::Node* b);
  int getQuardent(engine::Vec2 p, engine::Vec2 q);
  void iMover(float speed, engine::Node* node, engine::Vec2 base, engine::Vec2 toward);
  float getAngle(engine::Vec2 point);
  engine::Rect getChildRect(engine::Node* parent, engine::Node* child);
  void randomSparkle(engine::Sprite* sprite);
  void playRandomExpression(engine::Node* layer);
  void playAnimation(engine::Node* node, int frames, const std::string& prefix, float delay,
                     unsigned times, bool reverse);
  void initGLProgram(engine::Node* node);
  void makeNodeBlur(engine::Node* node, float radius);

  // --- pixel tests (PixelCollision); points in the space of the sprite's parent
  bool isPixelTransparentAtLocation(engine::Vec2 point, engine::Sprite* sprite);
  // A random point on a visible pixel of the sprite: up to kRandomPointDraws random pixels of
  // its bounding box are tested one by one; when all are transparent, the whole box is read
  // once and one of its visible pixels chosen. A sprite with none gives its box's centre.
  engine::Vec2 randomPoint(engine::Sprite* sprite);
  static constexpr int kRandomPointDraws = 24;
  // randomSparkle, at random visible points of `sprite` instead of the whole screen.
  void randomSparkleOnSprite(engine::Sprite* sparkle, engine::Sprite* sprite);

  // Only playRandomExpression plays through this one.
  Music music;
  // The process's pixel-test object, fetched as the last step of construction.
  PixelCollision* pixelCollision = nullptr;

 protected:
  // The blur program installed on this layer by initGLProgram.
  engine::RefPtr<engine::ShaderState> blurState;
};

}  // namespace tumbleberry
