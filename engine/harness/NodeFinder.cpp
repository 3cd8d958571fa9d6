/*
 * Translates between nodes, points and the text paths that scripts use. findNode goes from path to
 * node, namedNodeAt from point to node, and pathFor builds a path by testing each candidate with
 * findNode, so the two agree by construction. Returned nodes are plain pointers into the scene
 * tree.
 */
#include "engine/harness/NodeFinder.h"

#include <cmath>
#include <deque>
#include <typeinfo>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"

namespace engine::harness {

namespace {
bool shownOnScreen(const Node* n) {
  for (; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}
// A plain group as big as the screen (a layout's root, an overlay's) holds every point, so it
// is never what a finger there means.
bool holdsTheWholeScreen(const Node* n) {
  const Director* director = Director::tryInstance();
  // The exact type is compared, so subclasses of Node can still be hit at any size.
  if (!director || typeid(*n) != typeid(Node)) return false;
  const Size screen = director->getWinSize();
  const Size s = n->getContentSize();
  // Only the node's own scale counts: on an 800x480 screen, a 400x240 group scaled by 2 is
  // skipped. The absolute value covers mirrored nodes.
  return s.width * std::abs(n->getScaleX()) >= screen.width &&
         s.height * std::abs(n->getScaleY()) >= screen.height;
}
}  // namespace

Node* findNode(Node* scene, std::string_view path) {
  if (!scene || path.empty()) return nullptr;
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  std::deque<Node*> queue(scene->getChildren().begin(), scene->getChildren().end());
  while (!queue.empty()) {
    Node* n = queue.front();
    queue.pop_front();
    if (n->getName() == first) {
      if (rest.empty()) return n;
      // If the rest of the path fails below this match, the search goes on to later nodes of the
      // same name.
      if (Node* found = n->getChildByPath(rest)) return found;
    }
    for (Node* c : n->getChildren()) queue.push_back(c);
  }
  return nullptr;
}

Vec2 worldCentre(const Node* node) {
  const Rect box = node->getBoundingBox();
  const Node* parent = node->getParent();
  const Vec2 c = box.center();
  // The box is in the parent's space, so the parent converts it; without a parent it is taken as
  // world space.
  return parent ? parent->convertToWorldSpace(c) : c;
}

Node* namedNodeAt(Node* scene, Vec2 worldPoint) {
  Node* hit = nullptr;
  scene->walkInDrawOrder([&](Node* n) {
    if (n == scene || n->getName().empty()) return;
    const Size s = n->getContentSize();
    if (s.width <= 0 || s.height <= 0 || !shownOnScreen(n) || holdsTheWholeScreen(n)) return;
    // Testing in the node's own space lets the plain, unscaled box serve for rotated and scaled
    // nodes.
    const Vec2 local = n->convertToNodeSpace(worldPoint);
    if (Rect(0, 0, s.width, s.height).containsPoint(local)) hit = n;  // later drawn wins
  });
  return hit;
}

std::string pathFor(Node* scene, Node* node) {
  if (!node) return {};
  std::string path = node->getName();
  for (Node* p = node->getParent(); p && p != scene; p = p->getParent()) {
    // Ancestors are added only until the path is unambiguous: if "ok" finds another node first,
    // "dialog/ok" is tried next. An unnamed ancestor ends the attempt, as a path can't name it.
    if (findNode(scene, path) == node) return path;
    if (p->getName().empty()) return {};
    path = p->getName() + "/" + path;
  }
  return findNode(scene, path) == node ? path : std::string();
}

}  // namespace engine::harness
