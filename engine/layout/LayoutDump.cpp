/*
 * Builds the text form of a layout by appending to one growing string. The node tree comes first,
 * depth first with each parent above its children, then the timeline header, its tracks with their
 * keys, and last the clips. Names and paths go through quoted and numbers through append, so
 * escaping and number format are each decided in one place. The finished string is moved out at
 * the end, so a Printer serves for a single dump.
 */
#include "engine/layout/LayoutDump.h"

#include <charconv>
#include <string_view>

#include "engine/layout/LayoutNames.h"

namespace engine {
namespace {

class Printer {
 public:
  std::string take() { return std::move(out_); }

  void node(const LayoutNode& n, int depth) {
    indent(depth);
    out_ += layoutNodeTypeName(n.type);
    out_ += ' ';
    quoted(n.name);
    // A default-constructed node is the yardstick for what to leave out, so a changed default in
    // LayoutNode changes the dump without an edit here.
    const LayoutNode d;
    if (n.position != d.position) pair(" pos", n.position.x, n.position.y);
    if (n.anchor != d.anchor) pair(" anchor", n.anchor.x, n.anchor.y);
    if (n.contentSize != d.contentSize) pair(" size", n.contentSize.width, n.contentSize.height);
    // One differing axis prints both, so the pair reads the same way in each dump.
    if (n.scaleX != d.scaleX || n.scaleY != d.scaleY) pair(" scale", n.scaleX, n.scaleY);
    if (n.rotation != d.rotation) number(" rotation", n.rotation);
    if (n.opacity != d.opacity) number(" opacity", n.opacity);
    if (!n.visible) out_ += " hidden";
    if (n.color != d.color) color(" color", n.color);
    if (n.localZ != d.localZ) number(" z", n.localZ);
    if (n.globalZ != d.globalZ) number(" globalZ", n.globalZ);
    if (!n.textureFile.empty()) field(" texture", n.textureFile);
    // Presence decides here, not value: a rect of zeros is still printed.
    if (n.textureRect) {
      const Rect& r = *n.textureRect;
      out_ += " rect=(";
      append(r.origin.x), out_ += ',', append(r.origin.y), out_ += ',';
      append(r.size.width), out_ += ',', append(r.size.height), out_ += ')';
    }
    if (!n.particleFile.empty()) field(" particle", n.particleFile);
    if (n.flipX) out_ += " flipX";
    if (n.flipY) out_ += " flipY";
    out_ += '\n';
    for (const LayoutNode& child : n.children) node(child, depth + 1);
  }

  void timeline(const TimelineData& tl) {
    out_ += "timeline duration=";
    append(tl.duration);
    out_ += '\n';
    for (const TimelineTrack& t : tl.tracks) {
      out_ += "  track ";
      quoted(t.nodePath);
      out_ += ' ';
      out_ += trackPropertyName(t.property);
      out_ += '\n';
      for (const Keyframe& k : t.keys) key(k, t.property);
    }
    for (const TimelineClip& c : tl.clips) {
      out_ += "  clip ";
      quoted(c.name);
      out_ += ' ';
      append(c.first);
      out_ += "..";
      append(c.last);
      out_ += '\n';
    }
  }

 private:
  void key(const Keyframe& k, TrackProperty property) {
    out_ += "    key ";
    append(k.frame);
    // A keyframe has a slot for each kind of value; the track's property tells which slot counts.
    // Plain numbers such as rotation share the default branch.
    switch (property) {
      case TrackProperty::Position:
        pair(" ", k.position.x, k.position.y);
        break;
      case TrackProperty::Visible:
        out_ += k.visible ? " shown" : " hidden";
        break;
      case TrackProperty::Color:
        color(" ", k.color);
        break;
      case TrackProperty::Texture:
        out_ += ' ';
        quoted(k.texture);
        break;
      default:
        out_ += ' ';
        append(k.value);
        break;
    }
    if (k.ease != KeyEase::Linear) {
      out_ += ' ';
      out_ += keyEaseName(k.ease);
    }
    out_ += '\n';
  }

  void indent(int depth) { out_.append(static_cast<size_t>(depth) * 2, ' '); }
  template <class T>
  void append(T v) {
    char buf[32];
    // Without a precision, to_chars writes the shortest digits that read back to the same float,
    // and it ignores the locale.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // On failure the range is empty, so nothing is added.
    out_.append(buf, ec == std::errc() ? end : buf);
  }
  template <class T>
  void number(std::string_view name, T v) {
    out_ += name;
    out_ += '=';
    append(v);
  }
  void pair(std::string_view name, float a, float b) {
    out_ += name;
    // A lone space marks an unnamed value: " pos" with 10 and 5 gives " pos=(10,5)", while " "
    // gives " (10,5)".
    if (name != " ") out_ += '=';
    out_ += '(';
    append(a);
    out_ += ',';
    append(b);
    out_ += ')';
  }
  void color(std::string_view name, Color3B c) {
    out_ += name;
    if (name != " ") out_ += '=';
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '#';
    // Two digits per channel, high half first: 255, 128, 0 becomes #ff8000.
    for (uint8_t v : {c.r, c.g, c.b}) {
      out_ += kHex[v >> 4];
      out_ += kHex[v & 15];
    }
  }
  void field(std::string_view name, const std::string& text) {
    out_ += name;
    out_ += '=';
    quoted(text);
  }
  // Quotes and backslashes escaped, control bytes as \xNN, so every name prints on one line.
  void quoted(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (char ch : text) {
      // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
      // bytes in the test below. A newline comes out as \x0a.
      const auto u = static_cast<unsigned char>(ch);
      if (ch == '"' || ch == '\\') {
        out_ += '\\';
        out_ += ch;
      } else if (u < 0x20 || u == 0x7f) {
        out_ += "\\x";
        out_ += kHex[u >> 4];
        out_ += kHex[u & 15];
      } else {
        out_ += ch;
      }
    }
    out_ += '"';
  }

  std::string out_;
};

}  // namespace

std::string dumpLayout(const LayoutDocument& doc) {
  Printer p;
  p.node(doc.root, 0);
  p.timeline(doc.timeline);
  return p.take();
}

}  // namespace engine
