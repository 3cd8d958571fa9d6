#include "tools/assetgen/pack/PictureGroups.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "tools/assetgen/kit/Recipe.h"

namespace assetgen {

namespace {

std::vector<std::string> parts(const std::string& path) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    out.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The folder a picture belongs to: the scene or character name below "scenes/" and
// "Armatures/", else the top folder.
struct Unit {
  std::string name;
  bool inScenesOrArmatures = false;  // a folder of scene pictures, "scenes/<name>/..."
};

Unit unitOf(const std::string& path) {
  const std::vector<std::string> p = parts(path);
  if (p.size() >= 3 && (p[0] == "scenes" || p[0] == "Armatures")) return {p[1], true};
  return {p.size() > 1 ? p[0] : std::string("root"), false};
}

// The pictures a layout names, in the order the game draws them: a node's children below
// zero, the node, the other children; a node's timeline pictures right after its own.
class DrawOrder {
 public:
  DrawOrder(const engine::LayoutDocument& doc, const std::unordered_set<std::string>& known)
      : known_(known) {
    for (const auto& track : doc.timeline.tracks) {
      if (track.property != engine::TrackProperty::Texture) continue;
      for (const auto& k : track.keys) keyed_[track.nodePath].push_back(k.texture);
    }
    walk(doc.root, "");
  }
  const std::vector<std::string>& pictures() const { return pictures_; }

 private:
  void add(const std::string& name) {
    std::string path = resolve(name);
    if (!path.empty() && seen_.insert(path).second) pictures_.push_back(std::move(path));
  }
  // Layouts name pictures from the root; a shorter name is taken when one picture ends so.
  std::string resolve(const std::string& name) const {
    if (name.empty()) return {};
    if (known_.count(name)) return name;
    std::string found;
    for (const std::string& k : known_) {
      if (k.size() > name.size() && k.ends_with("/" + name)) {
        if (!found.empty()) return {};  // more than one: leave it to the name order
        found = k;
      }
    }
    return found;
  }
  void walk(const engine::LayoutNode& n, const std::string& path) {
    std::vector<const engine::LayoutNode*> kids;
    for (const auto& c : n.children) kids.push_back(&c);
    std::stable_sort(kids.begin(), kids.end(),
                     [](const auto* a, const auto* b) { return a->localZ < b->localZ; });
    auto childPath = [&](const engine::LayoutNode* c) {
      return path.empty() ? c->name : path + "/" + c->name;
    };
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZ < 0; ++i) walk(*kids[i], childPath(kids[i]));
    add(n.textureFile);
    if (auto it = keyed_.find(path); it != keyed_.end() && !path.empty()) {
      for (const std::string& t : it->second) add(t);
    }
    for (; i < kids.size(); ++i) walk(*kids[i], childPath(kids[i]));
  }

  const std::unordered_set<std::string>& known_;
  std::unordered_map<std::string, std::vector<std::string>> keyed_;
  std::unordered_set<std::string> seen_;
  std::vector<std::string> pictures_;
};

}  // namespace

bool naturalLess(const std::string& a, const std::string& b) {
  size_t i = 0, j = 0;
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  while (i < a.size() && j < b.size()) {
    if (digit(a[i]) && digit(b[j])) {
      size_t ei = i, ej = j;
      while (ei < a.size() && digit(a[ei])) ++ei;
      while (ej < b.size() && digit(b[ej])) ++ej;
      // Without leading zeros a longer run is a larger number.
      std::string_view na(a.data() + i, ei - i), nb(b.data() + j, ej - j);
      while (na.size() > 1 && na.front() == '0') na.remove_prefix(1);
      while (nb.size() > 1 && nb.front() == '0') nb.remove_prefix(1);
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = ei;
      j = ej;
      continue;
    }
    if (a[i] != b[j]) return a[i] < b[j];
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j || (a.size() - i == b.size() - j && a < b);
}

std::vector<PictureGroup> groupPictures(const std::vector<std::string>& pictures,
                                        const std::vector<NamedLayout>& layouts,
                                        const std::vector<AlsoShown>& alsoShown) {
  const std::unordered_set<std::string> known(pictures.begin(), pictures.end());
  // Folders that may be scenes: the ones below "scenes/".
  std::set<std::string> sceneFolders;
  for (const std::string& p : pictures) {
    if (p.starts_with("scenes/") && parts(p).size() >= 3) sceneFolders.insert(unitOf(p).name);
  }

  // Each layout's pictures in drawing order, and the scene it belongs to: the folder most of
  // its pictures come from. A scene is a folder some layout belongs to.
  std::vector<std::vector<std::string>> shown(layouts.size());
  std::vector<std::string> sceneOfLayout(layouts.size());
  std::set<std::string> scenes;
  for (size_t i = 0; i < layouts.size(); ++i) {
    shown[i] = DrawOrder(layouts[i].second, known).pictures();
    std::map<std::string, size_t> count;
    for (const std::string& p : shown[i]) {
      if (sceneFolders.count(unitOf(p).name)) ++count[unitOf(p).name];
    }
    size_t best = 0;
    for (const auto& [scene, n] : count) {
      if (n > best) best = n, sceneOfLayout[i] = scene;
    }
    if (best) scenes.insert(sceneOfLayout[i]);
  }
  // The scenes whose layouts show each picture, and each folder that is not a scene.
  std::unordered_map<std::string, std::set<std::string>> shownIn;
  std::map<std::string, std::set<std::string>> folderShownIn;
  for (size_t i = 0; i < layouts.size(); ++i) {
    if (sceneOfLayout[i].empty()) continue;
    for (const std::string& p : shown[i]) {
      shownIn[p].insert(sceneOfLayout[i]);
      const Unit u = unitOf(p);
      if (u.inScenesOrArmatures && !scenes.count(u.name)) {
        folderShownIn[u.name].insert(sceneOfLayout[i]);
      }
    }
  }
  // Numbered pictures a scene picks by code, and what it draws between them, count as shown
  // there.
  for (const auto& [prefix, scene] : alsoShown) {
    bool named = false;
    for (const std::string& p : pictures) {
      if (!p.starts_with(prefix)) continue;
      named = true;
      shownIn[p].insert(scene);
      const Unit u = unitOf(p);
      if (u.inScenesOrArmatures && !scenes.count(u.name)) folderShownIn[u.name].insert(scene);
    }
    // A declaration that names no picture (a folder renamed) would quietly pin pages again.
    if (!named) {
      throw RecipeError("atlas: no picture under '" + prefix + "', declared shown in " + scene);
    }
  }
  auto groupOf = [&](const std::string& path) {
    const Unit u = unitOf(path);
    std::string home = u.name;
    // A folder of scene pictures that is not a scene of its own (a character, an activity's
    // dress-up items) joins the one scene that shows it.
    if (u.inScenesOrArmatures && !scenes.count(u.name)) {
      const auto it = folderShownIn.find(u.name);
      if (it == folderShownIn.end() || it->second.size() != 1) return home;
      home = *it->second.begin();
    }
    if (!scenes.count(home)) return home;
    // A scene's picture that other scenes show too goes on pages of those scenes together,
    // so that one scene does not keep another's pages alive for a few of its pictures.
    std::set<std::string> with = shownIn[path];
    with.insert(home);
    if (with.size() == 1) return home;
    std::string name;
    for (const std::string& scene : with) name += (name.empty() ? "" : "+") + scene;
    return name;
  };

  std::map<std::string, std::vector<std::string>> members;
  for (const std::string& p : pictures) members[groupOf(p)].push_back(p);

  std::vector<PictureGroup> groups;
  for (auto& [name, list] : members) {
    const std::unordered_set<std::string> mine(list.begin(), list.end());
    // Layouts showing the most of the group first, then by name.
    std::vector<std::pair<size_t, size_t>> byUse;  // (pictures of the group shown, layout)
    for (size_t i = 0; i < layouts.size(); ++i) {
      const size_t n = std::count_if(shown[i].begin(), shown[i].end(),
                                     [&](const std::string& p) { return mine.count(p) > 0; });
      if (n > 0) byUse.push_back({n, i});
    }
    std::stable_sort(byUse.begin(), byUse.end(), [&](const auto& a, const auto& b) {
      if (a.first != b.first) return a.first > b.first;
      return layouts[a.second].first < layouts[b.second].first;
    });
    PictureGroup g{name, {}};
    std::unordered_set<std::string> placed;
    for (const auto& [n, i] : byUse) {
      for (const std::string& p : shown[i]) {
        if (mine.count(p) && placed.insert(p).second) g.pictures.push_back(p);
      }
    }
    std::vector<std::string> rest;
    for (const std::string& p : list) {
      if (!placed.count(p)) rest.push_back(p);
    }
    std::sort(rest.begin(), rest.end(), naturalLess);
    g.pictures.insert(g.pictures.end(), rest.begin(), rest.end());
    groups.push_back(std::move(g));
  }
  return groups;
}

}  // namespace assetgen
