#pragma once
// A particle effect from a `.plist` particle file (docs/particles.md), as a node.
//
//   ParticleSystem* sparkle = ParticleSystem::create("particles/tinyExp.plist");
//   layer->addChild(sparkle, 6);
//   sparkle->setPosition(touchPoint);
//   sparkle->resetSystem();  // emit again from the start
//   sparkle->stopSystem();   // no new particles; the living ones finish
//
// A system emits as soon as it is created and updates while it is in the running scene. It is
// never removed by itself unless setAutoRemoveOnFinish(true) is asked for. A missing or bad
// file is logged as an asset error and gives a system that emits nothing, so a scene that
// moves, restarts and stops it keeps working. All particles of one system are drawn as one
// batch of quads.

#include <string>
#include <vector>

#include "engine/core/DrawList.h"
#include "engine/core/Node.h"
#include "engine/particles/ParticleConfig.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Texture.h"

namespace engine {

class Texture;

class ParticleSystem : public Node {
 public:
  ParticleSystem();
  static ParticleSystem* create(const std::string& plistAssetName);
  // From values instead of a file (tools, tests); a null texture draws nothing.
  static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture* texture);
  using Node::init;
  bool init(const std::string& plistAssetName);
  bool init(const ParticleConfig& config, Texture* texture);

  void resetSystem();
  void stopSystem();
  bool isActive() const { return emitter_.isActive(); }
  size_t getParticleCount() const { return emitter_.count(); }
  int getTotalParticles() const { return emitter_.totalParticles(); }
  void setTotalParticles(int n) { emitter_.setTotalParticles(n); }
  // When on, the system leaves its parent once it has stopped and its last particle died.
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
  bool isAutoRemoveOnFinish() const { return autoRemove_; }
  PositionType getPositionType() const { return positionType_; }
  void setPositionType(PositionType type) { positionType_ = type; }

  Texture* getTexture() const { return texture_.get(); }
  void setTexture(Texture* texture) { texture_ = texture; }
  // As the file names it; drawn premultiplied (a source factor of SRC_ALPHA becomes ONE).
  BlendFunc getBlendFunc() const { return blend_; }
  void setBlendFunc(BlendFunc blend) { blend_ = blend; }
  const std::string& getFile() const { return file_; }
  const ParticleEmitter& emitter() const { return emitter_; }

  void update(float dt) override;
  void draw(DrawList& list, const VisitState& state) override;

 protected:
  ~ParticleSystem() override;

 private:
  // Where new particles start, in the space the position type keeps them.
  Vec2 emissionOrigin() const;
  // The map from that space to this node's own.
  Affine originToNode(const VisitState& state) const;
  void loadTexture(const std::string& plistAssetName, const std::string& textureFile);

  ParticleEmitter emitter_;
  RefPtr<Texture> texture_;
  BlendFunc blend_;
  PositionType positionType_ = PositionType::Free;
  std::string file_;
  bool autoRemove_ = false;
  std::vector<Vertex> scratch_;  // quads of the last draw, reused
};

}  // namespace engine
