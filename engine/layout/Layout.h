#pragma once
// Layout files as node trees and timelines.
//
//   Node* root = loadLayout("SpaScene.csb");          // the node tree
//   Timeline* timeline = loadTimeline("SpaScene.csb"); // a new timeline of the same file
//   root->runAction(timeline);
//
// A file is read and checked once and its document cached by asset name, so loading a
// layout and its timeline, or one timeline twice (two independent timelines for one node),
// touches the disk once.

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/Timeline.h"

namespace engine {

// The node tree, or null when the file is missing or bad (an asset error naming the file and
// the reason, once per file name).
Node* loadLayout(const std::string& assetName);

// A new timeline action of the file. A missing or bad file gives an empty timeline (no
// tracks, no clips) after the asset error, so the scene that runs and pauses it goes on.
Timeline* loadTimeline(const std::string& assetName);

// The checked document of a file, cached; null on failure (asset error logged).
std::shared_ptr<const LayoutDocument> loadLayoutDocument(const std::string& assetName);

// Engine nodes for a document: plain nodes, sprites (buttons are sprites) and particle
// systems, each with its name, transform, look and z-orders.
Node* buildLayoutNodes(const LayoutDocument& doc);

// Forgets the cached documents and the failures already logged (tests; a tool that rewrites
// layouts while running).
void clearLayoutCache();

}  // namespace engine
