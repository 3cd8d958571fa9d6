#pragma once
// Rest poses: what every node of a tree looks like now, and which nodes look different in a
// second snapshot. A scene that replays a clip or pauses a timeline at a frame poses the whole
// timeline there; if that frame is a true rest pose, the press moves nothing.

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace tumbleberry::testing {

struct Look {
  engine::Vec2 position;
  float scaleX, scaleY, rotation;
  bool visible;
  int opacity;
  bool shown;           // it and every node above it (up to the root walked) are visible
  std::string picture;  // a sprite's texture
};

// Every node below `root` by its path of names.
inline std::map<std::string, Look> poseOf(engine::Node* root) {
  std::map<std::string, Look> out;
  std::function<void(engine::Node*, const std::string&, bool)> walk =
      [&](engine::Node* n, const std::string& path, bool parentShown) {
        const bool shown = parentShown && n->isVisible();
        const auto* sprite = dynamic_cast<const engine::Sprite*>(n);
        out[path] = {n->getPosition(),
                     n->getScaleX(),
                     n->getScaleY(),
                     n->getRotation(),
                     n->isVisible(),
                     n->getOpacity(),
                     shown,
                     sprite && sprite->getTexture() ? sprite->getTexture()->path() : ""};
        for (engine::Node* c : n->getChildren()) walk(c, path + "/" + c->getName(), shown);
      };
  walk(root, root->getName(), true);
  return out;
}

// What counts as looking different besides place, scale, turn, visibility and opacity.
struct PoseRules {
  // A node hidden in both poses cannot be seen to move; a test may hold it still all the same.
  bool countHidden = false;
  // A sprite showing another picture (a talking mouth loops through its shapes).
  bool comparePictures = false;
};

// The paths that differ between two poses, leaving out the nodes named in `skip` (and what
// lies below them): a loop the press itself stops, or a node the scene's code changes then.
inline std::vector<std::string> poseDifferences(const std::map<std::string, Look>& before,
                                                const std::map<std::string, Look>& after,
                                                const std::vector<std::string>& skip,
                                                PoseRules rules = {}) {
  std::vector<std::string> out;
  for (const auto& entry : before) {
    const std::string& path = entry.first;
    const Look& b = entry.second;
    const bool skipped = std::any_of(skip.begin(), skip.end(), [&](const std::string& s) {
      return path.find("/" + s) != std::string::npos;
    });
    if (skipped) continue;
    const auto found = after.find(path);
    if (found == after.end()) {
      out.push_back(path);
      continue;
    }
    const Look& c = found->second;
    if (!rules.countHidden && !b.shown && !c.shown) continue;
    const bool same = b.position.distance(c.position) < 0.01f && b.visible == c.visible &&
                      b.opacity == c.opacity && std::abs(b.rotation - c.rotation) < 0.01f &&
                      std::abs(b.scaleX - c.scaleX) < 1e-3f &&
                      std::abs(b.scaleY - c.scaleY) < 1e-3f &&
                      (!rules.comparePictures || b.picture == c.picture);
    if (!same) out.push_back(path);
  }
  return out;
}

}  // namespace tumbleberry::testing
