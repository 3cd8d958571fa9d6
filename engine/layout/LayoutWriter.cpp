/*
 * Serializes a LayoutDocument into fixed-size records and puts them on disk. Nodes, tracks, keys
 * and clips are each built in a buffer of their own, while one shared StringTable swaps their
 * strings for indices. writeLayout then joins the buffers behind a header, noting each section's
 * count and offset as it is appended. The strings go last because the table is complete only once
 * the other records are built. writeLayoutFile wraps this with the check, the size limit and the
 * replacement of the target file.
 */
#include "engine/layout/LayoutWriter.h"

#include <cstdio>
#include <fstream>
#include <string_view>
#include <unordered_map>

#include "engine/layout/LayoutFormat.h"

namespace engine {
namespace {

// Collects distinct strings in first-use order.
class StringTable {
 public:
  // The table's current size is the index a new string will get, so the map and the vector must
  // grow together. Adding "Root", "Girl", "Root" returns 0, 1, 0 and stores two strings.
  uint32_t index(const std::string& s) {
    auto [it, added] = indices_.try_emplace(s, static_cast<uint32_t>(strings_.size()));
    if (added) strings_.push_back(s);
    return it->second;
  }
  // An empty string here means "none" and takes no table entry. Names and track paths go through
  // index() instead, so an empty one is stored as a real string.
  uint32_t optionalIndex(const std::string& s) { return s.empty() ? csb::kNoString : index(s); }
  const std::vector<std::string>& strings() const { return strings_; }

 private:
  std::unordered_map<std::string, uint32_t> indices_;
  std::vector<std::string> strings_;
};

void putColor(uint8_t* p, Color3B c) {
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
}

// Nodes in pre-order, so every parent comes before its children.
void writeNode(const LayoutNode& n, int32_t parent, StringTable& strings,
               std::vector<uint8_t>& out) {
  // Records have one size, so the bytes already written give this node's index. It must be taken
  // before the insert below: the root finds an empty buffer and gets 0, its first child finds one
  // record and gets 1.
  const auto self = static_cast<int32_t>(out.size() / csb::kNodeSize);
  // Zeroed so that a byte no field covers has the same value in every run.
  uint8_t r[csb::kNodeSize] = {};
  using namespace csb::node;
  r[kType] = static_cast<uint8_t>(n.type);
  r[kFlags] = static_cast<uint8_t>(
      (n.visible ? csb::kNodeVisible : 0) | (n.textureRect ? csb::kNodeHasRect : 0) |
      (n.flipX ? csb::kNodeFlipX : 0) | (n.flipY ? csb::kNodeFlipY : 0));
  r[kOpacity] = n.opacity;
  putColor(r + kColor, n.color);
  csb::storeI32(r + kParent, parent);
  csb::storeU32(r + kName, strings.index(n.name));
  csb::storeF32(r + kPosition, n.position.x);
  csb::storeF32(r + kPosition + 4, n.position.y);
  csb::storeF32(r + kAnchor, n.anchor.x);
  csb::storeF32(r + kAnchor + 4, n.anchor.y);
  csb::storeF32(r + kSize, n.contentSize.width);
  csb::storeF32(r + kSize + 4, n.contentSize.height);
  csb::storeF32(r + kScale, n.scaleX);
  csb::storeF32(r + kScale + 4, n.scaleY);
  csb::storeF32(r + kRotation, n.rotation);
  csb::storeI32(r + kLocalZ, n.localZ);
  csb::storeF32(r + kGlobalZ, n.globalZ);
  csb::storeU32(r + kTexture, strings.optionalIndex(n.textureFile));
  // A missing rectangle is written as a default Rect; the kNodeHasRect flag above is what tells it
  // from a real one.
  const Rect rect = n.textureRect.value_or(Rect());
  csb::storeF32(r + kRect, rect.origin.x);
  csb::storeF32(r + kRect + 4, rect.origin.y);
  csb::storeF32(r + kRect + 8, rect.size.width);
  csb::storeF32(r + kRect + 12, rect.size.height);
  csb::storeU32(r + kParticle, strings.optionalIndex(n.particleFile));
  // Appended before the children are visited; otherwise self would name some other record and a
  // child could precede its parent.
  out.insert(out.end(), r, r + csb::kNodeSize);
  for (const LayoutNode& child : n.children) writeNode(child, self, strings, out);
}

void writeKey(const Keyframe& k, StringTable& strings, std::vector<uint8_t>& out) {
  uint8_t r[csb::kKeySize] = {};
  using namespace csb::key;
  // Every field is stored whatever property the track animates, so all keys share one record
  // layout.
  csb::storeI32(r + kFrame, k.frame);
  r[kEase] = static_cast<uint8_t>(k.ease);
  r[kVisible] = k.visible ? 1 : 0;
  putColor(r + kColor, k.color);
  csb::storeF32(r + kPosition, k.position.x);
  csb::storeF32(r + kPosition + 4, k.position.y);
  csb::storeF32(r + kValue, k.value);
  csb::storeU32(r + kTexture, strings.optionalIndex(k.texture));
  out.insert(out.end(), r, r + csb::kKeySize);
}

void writeTimeline(const TimelineData& tl, StringTable& strings, std::vector<uint8_t>& tracks,
                   std::vector<uint8_t>& keys, std::vector<uint8_t>& clips) {
  for (const TimelineTrack& t : tl.tracks) {
    uint8_t r[csb::kTrackSize] = {};
    csb::storeU32(r + csb::track::kPath, strings.index(t.nodePath));
    r[csb::track::kProperty] = static_cast<uint8_t>(t.property);
    // Keys of all tracks lie in one run, and a track points to its part by first index and count.
    // Tracks of 3 and 2 keys get first 0, count 3 and first 3, count 2. The index must be read
    // before this track's own keys are appended.
    csb::storeU32(r + csb::track::kFirstKey, static_cast<uint32_t>(keys.size() / csb::kKeySize));
    csb::storeU32(r + csb::track::kKeyCount, static_cast<uint32_t>(t.keys.size()));
    tracks.insert(tracks.end(), r, r + csb::kTrackSize);
    for (const Keyframe& k : t.keys) writeKey(k, strings, keys);
  }
  for (const TimelineClip& c : tl.clips) {
    uint8_t r[csb::kClipSize] = {};
    csb::storeU32(r + csb::clip::kName, strings.index(c.name));
    csb::storeI32(r + csb::clip::kFirst, c.first);
    csb::storeI32(r + csb::clip::kLast, c.last);
    clips.insert(clips.end(), r, r + csb::kClipSize);
  }
}

void putSection(std::vector<uint8_t>& out, size_t countField, size_t offsetField, size_t count,
                const std::vector<uint8_t>& bytes) {
  csb::storeU32(out.data() + countField, static_cast<uint32_t>(count));
  // The section starts where the output ends now, so the offset is stored before the bytes are
  // appended. The header is addressed through out.data() anew on each call because the insert may
  // move the buffer.
  csb::storeU32(out.data() + offsetField, static_cast<uint32_t>(out.size()));
  out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

std::vector<uint8_t> writeLayout(const LayoutDocument& doc) {
  StringTable strings;
  std::vector<uint8_t> nodes, tracks, keys, clips;
  writeNode(doc.root, csb::kNoParent, strings, nodes);
  writeTimeline(doc.timeline, strings, tracks, keys, clips);

  // The header's space is reserved first, so that out.size() is a true file offset for every
  // section that follows.
  std::vector<uint8_t> out(csb::kHeaderSize, 0);
  std::copy(std::begin(csb::kMagic), std::end(csb::kMagic), out.begin());
  csb::storeU16(out.data() + csb::header::kVersion, csb::kVersion);
  csb::storeU16(out.data() + csb::header::kHeaderSize, csb::kHeaderSize);
  csb::storeI32(out.data() + csb::header::kDuration, doc.timeline.duration);

  using namespace csb::header;
  putSection(out, kNodeCount, kNodesOffset, nodes.size() / csb::kNodeSize, nodes);
  putSection(out, kTrackCount, kTracksOffset, tracks.size() / csb::kTrackSize, tracks);
  putSection(out, kKeyCount, kKeysOffset, keys.size() / csb::kKeySize, keys);
  putSection(out, kClipCount, kClipsOffset, clips.size() / csb::kClipSize, clips);

  // String entries, then their bytes.
  const auto& all = strings.strings();
  std::vector<uint8_t> entries(all.size() * csb::kStringEntrySize);
  // The text starts right behind the entry table, which is not yet in out. If it starts at T and
  // the first two strings have 4 and 6 bytes, their entries hold T, 4 and T + 4, 6. Nothing may be
  // appended between here and the text except the entries.
  size_t textAt = out.size() + entries.size();
  for (size_t i = 0; i < all.size(); ++i) {
    csb::storeU32(entries.data() + i * csb::kStringEntrySize, static_cast<uint32_t>(textAt));
    csb::storeU32(entries.data() + i * csb::kStringEntrySize + 4,
                  static_cast<uint32_t>(all[i].size()));
    textAt += all[i].size();
  }
  putSection(out, kStringCount, kStringsOffset, all.size(), entries);
  // The bytes go in without terminators; a string's end is known only from the length in its
  // entry.
  for (const std::string& s : all) out.insert(out.end(), s.begin(), s.end());

  // Stored last, when the size is final.
  csb::storeU32(out.data() + kFileSize, static_cast<uint32_t>(out.size()));
  return out;
}

bool writeLayoutFile(const LayoutDocument& doc, const std::string& path, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = path + ": " + why;
    return false;
  };
  // The check and the size limit both come before any file is opened, so a refused document leaves
  // the disk untouched.
  if (std::string problem = checkLayout(doc); !problem.empty()) return fail(problem);
  const std::vector<uint8_t> bytes = writeLayout(doc);
  if (bytes.size() > csb::kMaxFileSize) return fail("larger than the 16 MiB a reader accepts");

  // Placed beside the target so that the rename stays within one directory.
  const std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out so that a late write error shows in the stream state tested next.
    // A failed open is caught there as well, since writing to an unopened stream sets its error
    // state.
    out.flush();
    if (!out) {
      std::remove(temporary.c_str());
      return fail("cannot write " + temporary);
    }
  }
  // The block above has closed the stream by now. Until this call succeeds, the file at path has
  // not been touched.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return fail("cannot rename " + temporary);
  }
  return true;
}

}  // namespace engine
