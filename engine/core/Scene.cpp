/*
 * Gives scenes and layers the size of the design area and draws a colour layer as a single quad.
 * The colour and alpha set at init come back through the VisitState passed to draw(), already
 * combined with the ancestors' look.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace engine {

namespace {
void fillDesignArea(Node& node) {
  node.setIgnoreAnchorPointForPosition(true);
  node.setAnchorPoint({0.5f, 0.5f});
  const Director* d = Director::tryInstance();
  // With no director yet, the size falls back to 960 by 640.
  node.setContentSize(d ? d->getWinSize() : Size{960, 640});
}
}  // namespace

bool Scene::init() {
  fillDesignArea(*this);
  return true;
}

Scene* Scene::createWithPhysics() {
  Scene* scene = create();
  if (scene) scene->physics_ = std::make_unique<PhysicsWorld>();
  return scene;
}

bool Layer::init() {
  fillDesignArea(*this);
  return true;
}

LayerColor* LayerColor::create(Color4B color) {
  return createAutoreleased<LayerColor>(color);
}

LayerColor* LayerColor::create(Color4B color, Size size) {
  return createAutoreleased<LayerColor>(color, size);
}

bool LayerColor::init(Color4B color) {
  if (!Layer::init()) return false;
  // The colour is the fill, not a tint for what lies on the layer.
  setCascadeColorEnabled(false);
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  return true;
}

bool LayerColor::init(Color4B color, Size size) {
  if (!init(color)) return false;
  // Has to follow init(color), which sets the design-area size that this replaces.
  setContentSize(size);
  return true;
}

void LayerColor::draw(DrawList& list, const VisitState& state) {
  const Size s = getContentSize();
  const uint8_t a = state.opacity;
  // Scales a channel by opacity for the premultiplied blend: 200 at opacity 128 becomes 200 * 128
  // / 255 = 100, rounded down.
  auto premul = [a](uint8_t c) { return static_cast<uint8_t>(c * a / 255); };
  const Color4B c{premul(state.color.r), premul(state.color.g), premul(state.color.b), a};
  Vertex v[4];
  // Bottom left, bottom right, top left, top right.
  const Vec2 corners[4] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = state.world.apply(corners[i]);
    v[i] = {p.x, p.y, c, 0, 0};
  }
  list.addQuad(getGlobalZOrder(), nullptr, nullptr, BlendFunc::premultiplied(), v);
}

}  // namespace engine
