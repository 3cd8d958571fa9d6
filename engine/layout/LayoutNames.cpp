/*
 * Maps the format's enumerations to names and back through constant tables indexed by the enum's
 * number, finds nodes by path, and turns an ease into a progress value. Both directions of a name
 * lookup share one table, so they cannot drift apart. Nothing here keeps state.
 */
#include "engine/layout/LayoutNames.h"

#include <array>

#include "engine/action/Ease.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> kTypeNames = {"node", "sprite", "particle", "button"};
// Order matters: a name's position is the enum's numeric value, which is also the byte stored in
// the file. The last index, 8, matches csb::kLastProperty, so a new property needs both changed.
// The type and ease tables are tied to kLastNodeType and kLastEase in the same way.
constexpr std::array<std::string_view, 9> kPropertyNames = {
    "position", "scaleX", "scaleY", "rotation", "opacity", "visible", "color", "texture", "localZ"};
constexpr std::array<std::string_view, 17> kEaseNames = {
    "linear",     "quadIn",   "quadOut",   "quadInOut",   "cubicIn", "cubicOut",
    "cubicInOut", "sineIn",   "sineOut",   "sineInOut",   "expoIn",  "expoOut",
    "expoInOut",  "bounceIn", "bounceOut", "bounceInOut", "hold"};

template <size_t N>
std::string_view nameAt(const std::array<std::string_view, N>& names, uint8_t value) {
  // The views refer to string literals, so callers may keep them. A value past the table gives
  // "unknown", which no table contains and which therefore does not parse back.
  return value < N ? names[value] : std::string_view("unknown");
}

template <size_t N>
std::optional<uint8_t> indexOf(const std::array<std::string_view, N>& names,
                               std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    // Exact, case-sensitive match; the largest table has 17 entries, so the index fits a byte.
    if (names[i] == name) return static_cast<uint8_t>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view layoutNodeTypeName(LayoutNodeType type) {
  return nameAt(kTypeNames, static_cast<uint8_t>(type));
}
std::string_view trackPropertyName(TrackProperty property) {
  return nameAt(kPropertyNames, static_cast<uint8_t>(property));
}
std::string_view keyEaseName(KeyEase ease) {
  return nameAt(kEaseNames, static_cast<uint8_t>(ease));
}

std::optional<TrackProperty> trackPropertyFromName(std::string_view name) {
  auto i = indexOf(kPropertyNames, name);
  return i ? std::optional(static_cast<TrackProperty>(*i)) : std::nullopt;
}
std::optional<KeyEase> keyEaseFromName(std::string_view name) {
  auto i = indexOf(kEaseNames, name);
  return i ? std::optional(static_cast<KeyEase>(*i)) : std::nullopt;
}

const LayoutNode* findLayoutNode(const LayoutNode& root, std::string_view path) {
  const LayoutNode* node = &root;
  while (node && !path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    // For "panel//icon" the steps are "panel", an empty one that is skipped, then "icon". The last
    // step leaves the path empty, which ends the loop.
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (step.empty()) continue;  // "a//b" and "a/" as the scene graph reads them
    const LayoutNode* next = nullptr;
    // There is no backtracking: if the first child named "a" has no "b", "a/b" fails even when a
    // later "a" has one.
    for (const LayoutNode& child : node->children) {
      if (child.name == step) {
        next = &child;
        break;
      }
    }
    node = next;
  }
  return node;
}

double keyEaseProgress(KeyEase ease, double t) {
  switch (ease) {
    case KeyEase::Linear:
      return t;
    case KeyEase::QuadIn:
      return applyEase(EaseCurve::QuadIn, t);
    case KeyEase::QuadOut:
      return applyEase(EaseCurve::QuadOut, t);
    case KeyEase::QuadInOut:
      return applyEase(EaseCurve::QuadInOut, t);
    case KeyEase::CubicIn:
      return applyEase(EaseCurve::CubicIn, t);
    case KeyEase::CubicOut:
      return applyEase(EaseCurve::CubicOut, t);
    case KeyEase::CubicInOut:
      return applyEase(EaseCurve::CubicInOut, t);
    case KeyEase::SineIn:
      return applyEase(EaseCurve::SineIn, t);
    case KeyEase::SineOut:
      return applyEase(EaseCurve::SineOut, t);
    case KeyEase::SineInOut:
      return applyEase(EaseCurve::SineInOut, t);
    case KeyEase::ExponentialIn:
      return applyEase(EaseCurve::ExponentialIn, t);
    case KeyEase::ExponentialOut:
      return applyEase(EaseCurve::ExponentialOut, t);
    case KeyEase::ExponentialInOut:
      return applyEase(EaseCurve::ExponentialInOut, t);
    case KeyEase::BounceIn:
      return applyEase(EaseCurve::BounceIn, t);
    case KeyEase::BounceOut:
      return applyEase(EaseCurve::BounceOut, t);
    case KeyEase::BounceInOut:
      return applyEase(EaseCurve::BounceInOut, t);
    case KeyEase::Hold:
      // Holds for t = 1 too; the jump to the next value comes from moving on to the next key.
      return 0;
  }
  // Reached for a value outside the enumerators, which is treated as linear.
  return t;
}

}  // namespace engine
