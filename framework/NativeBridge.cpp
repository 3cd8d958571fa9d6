/*
 * Translates between BridgeValue and JSON text with jansson and routes messages by name. Outgoing
 * ones are traced, wrapped in an envelope and handed to the Java side. Incoming ones are
 * size-checked, parsed, traced and matched against entries_; the match leads either to bannerSize
 * or to a call-back queued as an action on the entry's target. Entries hold references to their
 * targets, and dropForgottenTargets releases stale ones whenever a call-back is added or a named
 * message arrives.
 */
#include "framework/NativeBridge.h"

#include <jansson.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/keys/SettingsKeys.h"
#include "engine/action/InstantActions.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Trace.h"
#include "engine/platform/Bridge.h"

namespace tumbleberry {

namespace {

constexpr size_t kMaxEnvelopeBytes = 64 * 1024;
constexpr int kMaxDepth = 32;
constexpr const char* kName = "calling_method_name";
constexpr const char* kParams = "calling_method_params";

using JsonPtr = std::unique_ptr<json_t, decltype(&json_decref)>;

// Returns a new reference that the caller owns; the _new calls below hand it on to the container.
// Jansson makes no value for NaN, infinity or invalid UTF-8, and the append or set then fails,
// leaving that element or member out.
json_t* toJson(const BridgeValue& value) {
  struct Visitor {
    json_t* operator()(std::nullptr_t) const { return json_null(); }
    json_t* operator()(bool b) const { return json_boolean(b); }
    json_t* operator()(double d) const { return json_real(d); }
    json_t* operator()(const std::string& s) const { return json_stringn(s.data(), s.size()); }
    json_t* operator()(const BridgeArray& a) const {
      json_t* out = json_array();
      for (const BridgeValue& v : a) json_array_append_new(out, toJson(v));
      return out;
    }
    json_t* operator()(const BridgeObject& o) const {
      json_t* out = json_object();
      for (const auto& [k, v] : o) json_object_set_new(out, k.c_str(), toJson(v));
      return out;
    }
  };
  return std::visit(Visitor{}, value.v);
}

BridgeValue fromJson(const json_t* j, int depth) {
  // A message without parameters comes in as a null pointer and becomes a null value. The depth
  // limit bounds the recursion: the parameters are depth 0, values at depth 32 are still
  // converted, and those at 33 become null.
  if (!j || depth > kMaxDepth) return {};
  switch (json_typeof(j)) {
    case JSON_STRING:
      return BridgeValue(std::string(json_string_value(j), json_string_length(j)));
    case JSON_INTEGER:
      // A double holds integers exactly up to 2^53 in magnitude; larger ones may be rounded.
      return BridgeValue(static_cast<double>(json_integer_value(j)));
    case JSON_REAL:
      return BridgeValue(json_real_value(j));
    case JSON_TRUE:
      return BridgeValue(true);
    case JSON_FALSE:
      return BridgeValue(false);
    case JSON_ARRAY: {
      BridgeArray a;
      size_t i;
      const json_t* v;
      json_array_foreach(j, i, v) a.push_back(fromJson(v, depth + 1));
      return BridgeValue(std::move(a));
    }
    case JSON_OBJECT: {
      BridgeObject o;
      const char* k;
      const json_t* v;
      json_object_foreach(const_cast<json_t*>(j), k, v) o[k] = fromJson(v, depth + 1);
      return BridgeValue(std::move(o));
    }
    case JSON_NULL:
      break;
  }
  return {};
}

std::string compact(const json_t* j) {
  if (!j) return "";
  // json_dumps returns a malloc'd string, hence free as the deleter. Without JSON_ENCODE_ANY it
  // accepts only an array or object as root, so parameters that are a bare string or number are
  // traced as empty text.
  std::unique_ptr<char, decltype(&free)> text(json_dumps(j, JSON_COMPACT | JSON_ENSURE_ASCII),
                                              &free);
  return text ? std::string(text.get()) : std::string();
}

void traceMessage(const char* direction, const std::string& name, const json_t* params) {
  engine::trace::emit("bridge", {{"direction", direction},
                                 {"name", name},
                                 {"params", params ? compact(params) : std::string()}});
}

// A banner height is a decimal count of pixels; anything else is not a height.
bool parseHeight(const std::string& s, int maxPx, int& out) {
  // At most nine digits, so v cannot exceed 999999999 and never overflows an int. With maxPx 640,
  // "640" is accepted, while "641", "-5" and "12px" are refused and leave out untouched.
  if (s.empty() || s.size() > 9) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > maxPx) return false;
  out = v;
  return true;
}

}  // namespace

// The result points into this value, so it is good only while the value lives unchanged. Anything
// other than an object has no members and gives null.
const BridgeValue* BridgeValue::find(const std::string& key) const {
  const BridgeObject* o = object();
  if (!o) return nullptr;
  auto it = o->find(key);
  return it == o->end() ? nullptr : &it->second;
}

std::string NativeBridge::envelope(const std::string& name, const BridgeValue* params) {
  JsonPtr root(json_object(), &json_decref);
  json_object_set_new(root.get(), kName, json_stringn(name.data(), name.size()));
  if (params) json_object_set_new(root.get(), kParams, toJson(*params));
  return compact(root.get());
}

void NativeBridge::send(const std::string& name) {
  if (name.empty()) return;
  traceMessage("out", name, nullptr);
  engine::bridge::sendToJava(envelope(name, nullptr));
}

void NativeBridge::send(const std::string& name, const BridgeValue& params) {
  if (name.empty()) return;
  JsonPtr p(toJson(params), &json_decref);
  traceMessage("out", name, p.get());
  engine::bridge::sendToJava(envelope(name, &params));
}

void NativeBridge::receive(const std::string& text) {
  if (text.size() > kMaxEnvelopeBytes) {
    engine::log::warning("bridge: a message of " + std::to_string(text.size()) +
                         " bytes was dropped");
    return;
  }
  json_error_t error;
  // The length is passed explicitly, so the text is not cut at a zero byte. The unique_ptr
  // releases the whole tree on every return below; nameJson and paramsJson are borrowed from it.
  JsonPtr root(json_loadb(text.data(), text.size(), 0, &error), &json_decref);
  if (!root) {
    std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
    return;
  }
  const json_t* nameJson = json_object_get(root.get(), kName);
  // A root that is an array also ends here, since json_object_get gives null for it.
  if (!json_is_string(nameJson)) return;
  const std::string name(json_string_value(nameJson), json_string_length(nameJson));
  const json_t* paramsJson = json_object_get(root.get(), kParams);
  traceMessage("in", name, paramsJson);

  // Has to come before the search: erasing entries afterwards would invalidate the iterator.
  dropForgottenTargets();
  // The first entry registered under a name wins, so a later one with the same name is not reached
  // until the earlier is removed.
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.name == name; });
  // Comes before the banner test, so a size report is handled only when its message name has an
  // entry.
  if (it == entries_.end()) return;
  const BridgeValue params = fromJson(paramsJson, 0);
  if (const BridgeValue* bundleid = params.find("bundleid")) {
    bannerSize(*bundleid);
    return;
  }
  engine::Node* target = it->target.get();
  if (!target || !target->isRunning()) return;
  // The action may run after the entry has been removed, so it carries its own copies of the
  // call-back and parameters.
  Callback callback = it->callback;
  target->runAction(
      engine::CallFunc::create([callback, target, params] { callback(target, params); }));
}

// Stores the reported height, then sets scaleY and sends "hideAd" even when the report is
// unusable. On a 640-pixel screen the string "100" stores 100, while "700" or the JSON number 100
// stores 0.
void NativeBridge::bannerSize(const BridgeValue& bundleid) {
  int height = 0;
  const int screenPx = screenHeightPx_();
  const std::string* s = bundleid.string();
  if (!s || !parseHeight(*s, screenPx, height)) {
    engine::log::warning("bridge: banner height '" + (s ? *s : std::string("?")) +
                         "' is not a pixel count from 0 to " + std::to_string(screenPx) +
                         "; stored as 0");
    height = 0;
  }
  write(keys::adData, height);
  write(keys::scaleY, true);
  send("hideAd");
}

void NativeBridge::addCallback(std::string name, std::string group, Callback callback,
                               engine::Node* target) {
  dropForgottenTargets();
  entries_.push_back({std::move(name), std::move(group), std::move(callback), target});
}

// A target that only this registry still holds has left the game (its scene is gone): it can
// never be called again, and holding it would keep its scene, pictures and all, alive.
void NativeBridge::dropForgottenTargets() {
  // A count of 1 is the entry's own reference. Entries without a target stay, and can still let a
  // banner report of their name through.
  std::erase_if(entries_,
                [](const Entry& e) { return e.target && e.target->referenceCount() == 1; });
}

void NativeBridge::clear() {
  entries_.clear();
}

void NativeBridge::removeGroup(const std::string& group) {
  std::erase_if(entries_, [&](const Entry& e) { return e.group == group; });
}

}  // namespace tumbleberry
