/*
 * Turns a layout file's name into engine nodes or a timeline, both drawn from one decoded
 * document. loadLayoutDocument reads and decodes the file and keeps the result in a map;
 * loadLayout then builds the node tree from it recursively, while loadTimeline hands the same
 * document to Timeline::create. The map and the set of reported names are static state shared by
 * all loads and used without a lock, so loading has to stay on one thread.
 */
#include "engine/layout/Layout.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutFormat.h"
#include "engine/layout/LayoutReader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr size_t kMaxRepairsReported = 8;

std::unordered_map<std::string, std::shared_ptr<const LayoutDocument>>& cache() {
  static std::unordered_map<std::string, std::shared_ptr<const LayoutDocument>> documents;
  return documents;
}

// Names whose failure was logged: a scene loading a layout and its timeline from a missing
// file gets one line, not two. The disk is still tried again on the next load.
std::unordered_set<std::string>& reported() {
  static std::unordered_set<std::string> names;
  return names;
}

// Only the name counts, not the reason: a file that is missing at first and malformed on a later
// try logs just the first failure.
void reportOnce(const std::string& assetName, const std::string& reason) {
  if (reported().insert(assetName).second) log::assetError(assetName, reason);
}

Sprite* createSprite(const LayoutNode& n) {
  Sprite* sprite =
      n.textureRect ? Sprite::create(n.textureFile, *n.textureRect) : Sprite::create(n.textureFile);
  if (sprite) {
    sprite->setFlippedX(n.flipX);
    sprite->setFlippedY(n.flipY);
  }
  return sprite;
}

// May return null when a sprite cannot be created; build() then puts a plain node in its place.
Node* createNodeOfType(const LayoutNode& n) {
  switch (n.type) {
    case LayoutNodeType::Sprite:
    case LayoutNodeType::Button:
      return createSprite(n);
    case LayoutNodeType::Particle:
      return ParticleSystem::create(n.particleFile);
    case LayoutNodeType::Node:
      break;
  }
  return Node::create();
}

// Each child's subtree is finished before it is attached. The child's localZ goes in through
// addChild, so the localZ of the node passed in first is not applied: it has no parent yet.
Node* build(const LayoutNode& n) {
  Node* node = createNodeOfType(n);
  if (!node) node = Node::create();  // a sprite that failed: keep the name findable
  node->setName(n.name);
  node->setPosition(n.position);
  node->setAnchorPoint(n.anchor);
  // A sprite's size comes from its picture unless the layout gives one.
  const bool pictured = n.type == LayoutNodeType::Sprite || n.type == LayoutNodeType::Button;
  // A sprite with size {0, 0} keeps the size it got from its picture, and one with {100, 50} is
  // set to that. Groups and particle nodes take the layout's size even when it is {0, 0}.
  if (!pictured || n.contentSize != Size()) node->setContentSize(n.contentSize);
  node->setScale(n.scaleX, n.scaleY);
  node->setRotation(n.rotation);
  node->setOpacity(n.opacity);
  node->setVisible(n.visible);
  node->setColor(n.color);
  node->setGlobalZOrder(n.globalZ);
  for (const LayoutNode& child : n.children) node->addChild(build(child), child.localZ);
  return node;
}

}  // namespace

// Callers share ownership of the document, so one they still hold outlives a clearing of the
// cache.
std::shared_ptr<const LayoutDocument> loadLayoutDocument(const std::string& assetName) {
  auto& documents = cache();
  if (auto it = documents.find(assetName); it != documents.end()) return it->second;

  FileUtils& files = FileUtils::instance();
  const std::optional<std::vector<uint8_t>> bytes = files.getData(assetName, csb::kMaxFileSize);
  if (!bytes) {
    // getData gives no reason for failing, so a file that exists is reported as too large or
    // unreadable.
    reportOnce(assetName, files.isFileExist(assetName) ? "layout larger than 16 MiB or unreadable"
                                                       : "layout file not found");
    return nullptr;
  }
  std::string error;
  std::vector<std::string> repairs;
  std::optional<LayoutDocument> doc = readLayout(*bytes, &error, &repairs);
  if (!doc) {
    reportOnce(assetName, "bad layout: " + error);
    return nullptr;
  }
  // Once per file: the mended document is cached.
  for (size_t i = 0; i < repairs.size() && i < kMaxRepairsReported; ++i) {
    log::assetError(assetName, "layout value out of range: " + repairs[i]);
  }
  // With 11 repairs, the loop above logs 8 and this adds one line for the other 3.
  if (repairs.size() > kMaxRepairsReported) {
    log::assetError(assetName, std::to_string(repairs.size() - kMaxRepairsReported) +
                                   " more layout values out of range");
  }
  auto shared = std::make_shared<const LayoutDocument>(std::move(*doc));
  // Reached only on success. Failures are not cached, so a file put right on disk loads at the
  // next call.
  documents.emplace(assetName, shared);
  return shared;
}

Node* buildLayoutNodes(const LayoutDocument& doc) {
  return build(doc.root);
}

Node* loadLayout(const std::string& assetName) {
  std::shared_ptr<const LayoutDocument> doc = loadLayoutDocument(assetName);
  return doc ? buildLayoutNodes(*doc) : nullptr;
}

Timeline* loadTimeline(const std::string& assetName) {
  return Timeline::create(loadLayoutDocument(assetName), assetName);
}

void clearLayoutCache() {
  cache().clear();
}

}  // namespace engine
