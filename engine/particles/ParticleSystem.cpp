/*
 * Connects the particle simulation to the scene graph. Initialisation builds an emitter from a
 * file or from given values and schedules updates. Each update passes the emitter an origin in the
 * space chosen by the position type, and each draw maps those stored origins back into the node's
 * space and builds one quad per particle. The two mappings must agree, or particles appear in the
 * wrong place.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/particles/Plist.h"
#include "engine/render/Quad.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace engine {

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& plistAssetName) {
  return createAutoreleased<ParticleSystem>(plistAssetName);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture* texture) {
  return createAutoreleased<ParticleSystem>(config, texture);
}

bool ParticleSystem::init(const ParticleConfig& config, Texture* texture) {
  // Assigning a new emitter drops the living particles and restarts the random sequence.
  emitter_ = ParticleEmitter(config);
  texture_ = texture;
  blend_ = config.blend;
  positionType_ = config.positionType;
  scheduleUpdate();
  return true;
}

// Returns true even when the file cannot be read or parsed. The config then keeps its defaults,
// whose pool of 0 emits nothing, and the caller still gets a working node.
bool ParticleSystem::init(const std::string& plistAssetName) {
  file_ = plistAssetName;
  ParticleConfig config;
  std::string error;
  const std::optional<std::string> text =
      FileUtils::instance().getString(plistAssetName, kMaxPlistBytes);
  if (!text) {
    log::assetError(plistAssetName, FileUtils::instance().isFileExist(plistAssetName)
                                        ? "particle file larger than 4 MiB or unreadable"
                                        : "particle file not found");
  } else if (std::optional<PlistDict> dict = parsePlist(*text, &error)) {
    config = particleConfigFromPlist(*dict);
  } else {
    log::assetError(plistAssetName, "bad particle file: " + error);
  }
  // This call sets the texture to null, so the texture has to be loaded after it.
  init(config, nullptr);
  setPosition(config.sourcePosition);
  // With an empty pool there is nothing to draw, so no texture is loaded. It also keeps a failed
  // file from logging a second error about its missing texture name.
  if (config.maxParticles > 0) loadTexture(plistAssetName, config.textureFile);
  return true;
}

void ParticleSystem::loadTexture(const std::string& plistAssetName,
                                 const std::string& textureFile) {
  if (textureFile.empty()) {
    log::assetError(plistAssetName, "particle file names no textureFileName");
    return;
  }
  // Editors write the picture's name relative to the particle file.
  const size_t slash = plistAssetName.rfind('/');
  // For "particles/fire.plist" naming "star.png", "particles/star.png" is tried first and plain
  // "star.png" is used if that image does not exist. A name starting with a slash is used as
  // written.
  std::string name = textureFile;
  if (slash != std::string::npos && textureFile.front() != '/') {
    std::string beside = plistAssetName.substr(0, slash + 1) + textureFile;
    if (TextureCache::instance().hasImage(beside)) name = std::move(beside);
  }
  texture_ = TextureCache::instance().addImage(name);
}

void ParticleSystem::resetSystem() {
  emitter_.reset();
}
void ParticleSystem::stopSystem() {
  emitter_.stop();
}

// The result is stored in each new particle and not updated afterwards. Free keeps a world
// position and Relative a position in the parent's space, so later movement of the node does not
// shift them. Grouped uses the node's own zero point and so follows the node.
Vec2 ParticleSystem::emissionOrigin() const {
  switch (positionType_) {
    case PositionType::Free:
      return convertToWorldSpace({0, 0});
    case PositionType::Relative:
      return nodeToParentTransform().apply(Vec2{0, 0});
    case PositionType::Grouped:
      break;
  }
  return {0, 0};
}

Affine ParticleSystem::originToNode(const VisitState& state) const {
  switch (positionType_) {
    case PositionType::Free:
      // Drawing multiplies by state.world again, which cancels this inverse for the origin. The
      // particle's offset is added after the inverse, so it still takes the node's rotation and
      // scale.
      return state.world.inverse();
    case PositionType::Relative:
      return parentToNodeTransform();
    case PositionType::Grouped:
      break;
  }
  return Affine::identity();
}

void ParticleSystem::update(float dt) {
  emitter_.update(dt, emissionOrigin());
  // Being stopped is not enough: the living particles must finish first. The emitter is updated
  // before this test, so the node can leave in the same update in which its last particle dies.
  if (autoRemove_ && !emitter_.isActive() && emitter_.count() == 0 && getParent()) {
    RefPtr<ParticleSystem> keep(this);  // the parent may hold the last reference
    removeFromParent();
  }
}

void ParticleSystem::draw(DrawList& list, const VisitState& state) {
  const auto& particles = emitter_.particles();
  if (!texture_ || particles.empty()) return;
  const Affine toNode = originToNode(state);
  // A particle is its whole picture on a square of its size (less the picture's transparent
  // border, for a picture packed without it).
  const Rect whole(0, 0, float(texture_->width()), float(texture_->height()));
  Rect unit;
  TexCoords uv;
  // The mapping is done once on a unit square centred on zero, and the result is scaled by each
  // particle's size below.
  if (!mapTexture(texture_.get(), whole, Rect(-0.5f, -0.5f, 1, 1), false, false, unit, uv)) return;
  // The node's displayed tint and opacity fade the whole effect.
  const Color4F tint{state.color.r / 255.0f, state.color.g / 255.0f, state.color.b / 255.0f,
                     state.opacity / 255.0f};
  // Each particle takes four vertices. The vector keeps its capacity between draws, so a steady
  // effect stops allocating.
  scratch_.resize(particles.size() * 4);
  Vertex* out = scratch_.data();
  for (const Particle& p : particles) {
    const Vec2 centre = toNode.apply(p.origin) + p.pos;
    const float half = p.size / 2;
    float c = 1, s = 0;
    if (p.rotation != 0) {
      const float radians = -p.rotation * std::numbers::pi_v<float> / 180;  // clockwise
      c = std::cos(radians);
      s = std::sin(radians);
    }
    const Affine local{c, s, -s, c, centre.x, centre.y};
    // The emitter adds colour steps without a limit, so a channel may drift slightly outside 0-1
    // and is clamped before tinting.
    const Color4F color{
        std::clamp(p.color.r, 0.0f, 1.0f) * tint.r, std::clamp(p.color.g, 0.0f, 1.0f) * tint.g,
        std::clamp(p.color.b, 0.0f, 1.0f) * tint.b, std::clamp(p.color.a, 0.0f, 1.0f) * tint.a};
    Vertex quad[4];
    // With the whole picture, size 16 gives a square from -8 to 8. For a unit rectangle starting
    // at -0.25 and 0.5 wide, the same size gives a start of -4 and a width of 8.
    const Rect square = unit == Rect(-0.5f, -0.5f, 1, 1)
                            ? Rect(-half, -half, p.size, p.size)
                            : Rect(unit.minX() * p.size, unit.minY() * p.size,
                                   unit.size.width * p.size, unit.size.height * p.size);
    makeQuad(quad, state.world * local, square, uv, premultipliedColor(color));
    out = std::copy(std::begin(quad), std::end(quad), out);
  }
  // The factor is changed on a copy, so getBlendFunc still reports what was set. Left as source
  // alpha, the premultiplied colour would be multiplied by alpha twice: at alpha 0.5 it would
  // count for 0.25.
  BlendFunc blend = blend_;
  if (blend.src == 0x302) blend.src = 1;  // GL_SRC_ALPHA over premultiplied colours
  list.addQuads(getGlobalZOrder(), texture_.get(), nullptr, blend, scratch_);
}

}  // namespace engine
