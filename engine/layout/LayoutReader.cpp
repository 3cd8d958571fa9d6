/*
 * Decodes the binary layout format into a document that owns its data. A file is loaded into
 * memory and handed to a Decoder, which checks the header and table bounds, copies the strings,
 * then builds the node tree and timeline, and finally mends values and checks the whole. The order
 * is fixed: records are located through the sections set by the header, and their names are looked
 * up in the strings read before them. The first failure stops the work and its reason is what the
 * caller gets.
 */
#include "engine/layout/LayoutReader.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/layout/LayoutFormat.h"
#include "engine/layout/LayoutRepair.h"
#include "engine/layout/LayoutWriter.h"

namespace engine {
namespace {

// A table whose bounds have been checked. The pointer looks into the caller's bytes and is null
// when the count is 0, so it must not be followed without a valid index.
struct Section {
  uint32_t count = 0;
  const uint8_t* data = nullptr;
};

class Decoder {
 public:
  // The bytes are borrowed, so they must outlive the decoder.
  explicit Decoder(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  std::optional<LayoutDocument> run() {
    if (!readHeader() || !readStrings()) return std::nullopt;
    LayoutDocument doc;
    if (!readNodes(doc.root) || !readTimeline(doc.timeline)) return std::nullopt;
    // Mending comes before the check, so a value that could be repaired does not cost the whole
    // document.
    repairs_ = repairLayoutValues(doc);
    // An empty string from checkLayout means no problem was found.
    if (std::string problem = checkLayout(doc); !problem.empty()) return fail(problem);
    return doc;
  }
  const std::string& error() const { return error_; }
  std::vector<std::string>& repairs() { return repairs_; }

 private:
  std::nullopt_t fail(std::string why) {
    // The first reason wins; a later call cannot overwrite it.
    if (error_.empty()) error_ = std::move(why);
    return std::nullopt;
  }
  // The same as fail for the steps that return bool, so a check can record its reason and leave in
  // one statement.
  bool reject(std::string why) {
    fail(std::move(why));
    return false;
  }
  // Does no bounds check of its own; readHeader calls it, directly or through section, after
  // making sure that 64 bytes are there.
  uint32_t u32At(size_t offset) const { return csb::loadU32(bytes_.data() + offset); }

  bool readHeader() {
    if (bytes_.size() > csb::kMaxFileSize) return reject("larger than 16 MiB");
    if (bytes_.size() < csb::kHeaderSize)
      return reject("truncated header (" + std::to_string(bytes_.size()) + " bytes)");
    if (!std::equal(std::begin(csb::kMagic), std::end(csb::kMagic), bytes_.begin()))
      return reject("bad magic (not a layout file)");
    const uint16_t version = csb::loadU16(bytes_.data() + csb::header::kVersion);
    if (version != csb::kVersion) return reject("unsupported version " + std::to_string(version));
    if (csb::loadU16(bytes_.data() + csb::header::kHeaderSize) != csb::kHeaderSize)
      return reject("bad header size");
    const uint32_t declared = u32At(csb::header::kFileSize);
    // The sizes must agree exactly, so even one extra byte at the end is refused.
    if (declared != bytes_.size())
      return reject("file size " + std::to_string(bytes_.size()) + " but header says " +
                    std::to_string(declared) + " (truncated or padded)");
    // Kept for readTimeline, which checks its range.
    duration_ = csb::loadI32(bytes_.data() + csb::header::kDuration);
    using namespace csb::header;
    // Stops at the first bad table, so the error names that one.
    return section("string table", kStringCount, kStringsOffset, csb::kStringEntrySize, strings_) &&
           section("node table", kNodeCount, kNodesOffset, csb::kNodeSize, nodes_) &&
           section("track table", kTrackCount, kTracksOffset, csb::kTrackSize, tracks_) &&
           section("key table", kKeyCount, kKeysOffset, csb::kKeySize, keys_) &&
           section("clip table", kClipCount, kClipsOffset, csb::kClipSize, clips_);
  }

  bool section(const char* what, size_t countField, size_t offsetField, size_t recordSize,
               Section& out) {
    // Widened to 64 bits so that the sum below cannot wrap. Two nodes at offset 64 need 64 + 2 *
    // 88 = 240 bytes.
    const uint64_t count = u32At(countField);
    const uint64_t offset = u32At(offsetField);
    // The offset of an empty table is ignored, whatever it holds.
    if (count == 0) {
      out = {};
      return true;
    }
    // An offset below 64 would read the header itself as records.
    if (offset < csb::kHeaderSize || offset + count * recordSize > bytes_.size())
      return reject(std::string(what) + " (" + std::to_string(count) + " records at " +
                    std::to_string(offset) + ") runs outside the file");
    out = {static_cast<uint32_t>(count), bytes_.data() + offset};
    return true;
  }

  bool readStrings() {
    texts_.reserve(strings_.count);
    for (uint32_t i = 0; i < strings_.count; ++i) {
      const uint8_t* e = strings_.data + size_t{i} * csb::kStringEntrySize;
      // Also 64 bits wide: an offset near the 32-bit limit plus a length must not wrap to a small
      // sum.
      const uint64_t offset = csb::loadU32(e);
      const uint64_t length = csb::loadU32(e + 4);
      if (length > csb::kMaxStringLength)
        return reject("string " + std::to_string(i) + " longer than 4096 bytes");
      if (offset + length > bytes_.size())
        return reject("string " + std::to_string(i) + " runs outside the file");
      // Copied by length, so zero bytes inside a string survive and the result does not depend on
      // the input buffer.
      texts_.emplace_back(reinterpret_cast<const char*>(bytes_.data() + offset),
                          static_cast<size_t>(length));
    }
    return true;
  }

  // A string by index; kNoString gives "" where `optional`. The error names the record and
  // the field, built only on failure (this runs for every record of a good file).
  bool text(uint32_t index, bool optional, const std::string& where, const char* field,
            std::string& out) {
    if (optional && index == csb::kNoString) {
      out.clear();
      return true;
    }
    // A required field holding kNoString ends up here as well, since that index is larger than any
    // table that fits in the file.
    if (index >= texts_.size())
      return reject(where + " " + field + ": string index " + std::to_string(index) +
                    " out of range (" + std::to_string(texts_.size()) + " strings)");
    // A copy, not a move, because several records may share one index.
    out = texts_[index];
    return true;
  }

  bool decodeNode(uint32_t i, LayoutNode& n, int32_t& parent) {
    const uint8_t* r = nodes_.data + size_t{i} * csb::kNodeSize;
    const std::string where = "node " + std::to_string(i);
    using namespace csb::node;
    if (r[kType] > csb::kLastNodeType)
      return reject(where + ": unknown type " + std::to_string(r[kType]));
    // Flags 5 (visible and flipX) pass; 19 is refused because bit 16 is not a known flag.
    if (r[kFlags] & ~csb::kNodeKnownFlags) return reject(where + ": unknown flags");
    // The cast relies on the type check above.
    n.type = static_cast<LayoutNodeType>(r[kType]);
    n.visible = (r[kFlags] & csb::kNodeVisible) != 0;
    n.flipX = (r[kFlags] & csb::kNodeFlipX) != 0;
    n.flipY = (r[kFlags] & csb::kNodeFlipY) != 0;
    n.opacity = r[kOpacity];
    n.color = {r[kColor], r[kColor + 1], r[kColor + 2]};
    // Handed back as stored; readNodes decides whether it is valid.
    parent = csb::loadI32(r + kParent);
    n.position = {csb::loadF32(r + kPosition), csb::loadF32(r + kPosition + 4)};
    n.anchor = {csb::loadF32(r + kAnchor), csb::loadF32(r + kAnchor + 4)};
    n.contentSize = {csb::loadF32(r + kSize), csb::loadF32(r + kSize + 4)};
    n.scaleX = csb::loadF32(r + kScale);
    n.scaleY = csb::loadF32(r + kScale + 4);
    n.rotation = csb::loadF32(r + kRotation);
    n.localZ = csb::loadI32(r + kLocalZ);
    n.globalZ = csb::loadF32(r + kGlobalZ);
    // Without the flag the rect bytes are not looked at and textureRect stays empty.
    if (r[kFlags] & csb::kNodeHasRect)
      n.textureRect = Rect(csb::loadF32(r + kRect), csb::loadF32(r + kRect + 4),
                           csb::loadF32(r + kRect + 8), csb::loadF32(r + kRect + 12));
    return text(csb::loadU32(r + kName), false, where, "name", n.name) &&
           text(csb::loadU32(r + kTexture), true, where, "texture", n.textureFile) &&
           text(csb::loadU32(r + kParticle), true, where, "particle file", n.particleFile);
  }

  // Nodes come flat with parent indices; each parent must come before its children, which
  // rules out cycles. The nested tree is built once all are decoded.
  bool readNodes(LayoutNode& root) {
    if (nodes_.count == 0) return reject("no nodes");
    std::vector<LayoutNode> flat(nodes_.count);
    std::vector<std::vector<uint32_t>> children(nodes_.count);
    std::vector<int> depth(nodes_.count, 0);
    for (uint32_t i = 0; i < nodes_.count; ++i) {
      int32_t parent = 0;
      if (!decodeNode(i, flat[i], parent)) return false;
      // A lambda, so the text is built when an error needs it. It uses the node's name and so must
      // follow decodeNode.
      auto where = [&] { return "node " + std::to_string(i) + " ('" + flat[i].name + "')"; };
      if (i == 0 && parent != csb::kNoParent) return reject(where() + ": the root has a parent");
      if (i == 0) continue;
      // The sign is tested first, so the cast sees no negative number. This also refuses a second
      // root, whose parent would be -1.
      if (parent < 0 || static_cast<uint32_t>(parent) >= i)
        return reject(where() + ": parent " + std::to_string(parent) + " is not before it");
      // The parent has a smaller index, so its depth is already final. The root is 0, depth 64
      // passes and 65 is refused, which also bounds recursive walks such as the dump's.
      depth[i] = depth[static_cast<size_t>(parent)] + 1;
      if (depth[i] > csb::kMaxDepth) return reject(where() + ": deeper than 64 levels");
      children[static_cast<size_t>(parent)].push_back(i);
    }
    // Children before parents: indices descend, so every child is complete when moved.
    for (uint32_t i = nodes_.count; i-- > 0;) {
      flat[i].children.reserve(children[i].size());
      // Indices were added in ascending order, so siblings keep their file order. With parents -1,
      // 0, 1, node 2 moves into 1, then 1 into 0.
      for (uint32_t c : children[i]) flat[i].children.push_back(std::move(flat[c]));
    }
    root = std::move(flat[0]);
    return true;
  }

  bool readTimeline(TimelineData& tl) {
    tl.duration = duration_;
    // Both ends are allowed: 0 and 36000 frames pass.
    if (duration_ < 0 || duration_ > csb::kMaxDuration)
      return reject("timeline duration " + std::to_string(duration_) + " out of range");
    tl.tracks.resize(tracks_.count);
    for (uint32_t i = 0; i < tracks_.count; ++i) {
      if (!readTrack(i, tl.tracks[i])) return false;
    }
    tl.clips.resize(clips_.count);
    for (uint32_t i = 0; i < clips_.count; ++i) {
      const uint8_t* r = clips_.data + size_t{i} * csb::kClipSize;
      TimelineClip& c = tl.clips[i];
      // The frames are taken as stored; their range is left to the mending and checking in run.
      c.first = csb::loadI32(r + csb::clip::kFirst);
      c.last = csb::loadI32(r + csb::clip::kLast);
      if (!text(csb::loadU32(r + csb::clip::kName), false, "clip " + std::to_string(i), "name",
                c.name))
        return false;
    }
    return true;
  }

  bool readTrack(uint32_t i, TimelineTrack& t) {
    const uint8_t* r = tracks_.data + size_t{i} * csb::kTrackSize;
    const std::string where = "track " + std::to_string(i);
    if (!text(csb::loadU32(r + csb::track::kPath), false, where, "path", t.nodePath)) return false;
    if (r[csb::track::kProperty] > csb::kLastProperty)
      return reject(where + ": unknown property " + std::to_string(r[csb::track::kProperty]));
    t.property = static_cast<TrackProperty>(r[csb::track::kProperty]);
    const uint64_t first = csb::loadU32(r + csb::track::kFirstKey);
    const uint64_t count = csb::loadU32(r + csb::track::kKeyCount);
    // With 10 keys in the table, first 8 and count 3 make 11 and are refused, while first 10 and
    // count 0 pass as an empty track. Testing before the resize keeps a wild count from allocating
    // memory.
    if (first + count > keys_.count)
      return reject(where + ": keys " + std::to_string(first) + "+" + std::to_string(count) +
                    " outside the key table (" + std::to_string(keys_.count) + " keys)");
    t.keys.resize(static_cast<size_t>(count));
    for (size_t k = 0; k < count; ++k) {
      // The index passed on counts from the start of the key table, not of the track, and errors
      // report it that way.
      if (!readKey(static_cast<size_t>(first) + k, where, t.keys[k])) return false;
    }
    return true;
  }

  // Decodes all value slots whatever the track animates, so a bad texture index is refused even on
  // a rotation track.
  bool readKey(size_t index, const std::string& where, Keyframe& k) {
    const uint8_t* r = keys_.data + index * csb::kKeySize;
    using namespace csb::key;
    if (r[kEase] > csb::kLastEase)
      return reject(where + ": key " + std::to_string(index) + " has unknown ease " +
                    std::to_string(r[kEase]));
    // Only 0 and 1 are accepted, so the stored byte has one meaning for each state.
    if (r[kVisible] > 1) return reject(where + ": key " + std::to_string(index) + " bad flag");
    k.frame = csb::loadI32(r + kFrame);
    k.ease = static_cast<KeyEase>(r[kEase]);
    k.visible = r[kVisible] == 1;
    k.color = {r[kColor], r[kColor + 1], r[kColor + 2]};
    k.position = {csb::loadF32(r + kPosition), csb::loadF32(r + kPosition + 4)};
    k.value = csb::loadF32(r + kValue);
    return text(csb::loadU32(r + kTexture), true, where, "key texture", k.texture);
  }

  std::span<const uint8_t> bytes_;
  std::string error_;
  std::vector<std::string> repairs_;
  int32_t duration_ = 0;
  Section strings_, nodes_, tracks_, keys_, clips_;
  std::vector<std::string> texts_;
};

}  // namespace

std::optional<LayoutDocument> readLayout(std::span<const uint8_t> bytes, std::string* error,
                                         std::vector<std::string>* repairs) {
  Decoder decoder(bytes);
  std::optional<LayoutDocument> doc = decoder.run();
  // On success *error is left as it was, so callers should test the returned document, not the
  // string.
  if (!doc && error) *error = decoder.error();
  // Replaces the caller's list, leaving it empty if nothing was mended; on failure it is not
  // touched.
  if (doc && repairs) *repairs = std::move(decoder.repairs());
  return doc;
}

std::optional<LayoutDocument> readLayoutFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot open";
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  char buffer[65536];
  // The last read usually falls short and fails, yet its bytes count. For 70000 bytes, the first
  // read gives 65536, the second fails with 4464, and the third has 0 and ends the loop.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.insert(bytes.end(), buffer, buffer + in.gcount());
    // Stopping here keeps memory to about one buffer above the limit, however long the file is.
    if (bytes.size() > csb::kMaxFileSize) break;  // the decoder reports it
  }
  std::string reason;
  // No list is passed, so repairs are made but not reported to callers of this function.
  std::optional<LayoutDocument> doc = readLayout(bytes, &reason);
  if (!doc && error) *error = path + ": " + reason;
  return doc;
}

}  // namespace engine
