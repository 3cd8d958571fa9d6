/*
 * Reads and writes the text form of the atlas index: a header line, then page records, each
 * followed by the records of its pictures. parseAtlasIndex goes line by line, splits a line into
 * words and checks the values before keeping them; a picture belongs to the last page read, so the
 * order of records matters. One bad line rejects the whole index, and repeated paths are looked
 * for once all records are in. The small functions at the end derive strip counts, strip file
 * names and group names from a page.
 */
#include "engine/render/AtlasIndex.h"

#include <algorithm>
#include <charconv>
#include <unordered_set>

#include "engine/render/Image.h"

namespace engine {

namespace {

constexpr size_t kMaxLine = 1024;
constexpr size_t kMaxPages = 10000;
constexpr size_t kMaxPictures = 200000;
constexpr std::string_view kHeader = "atlas 1";

// Splits at each single space, so doubled or trailing spaces give empty words, which then upset
// the field counts or checks. Even an empty line gives one empty word, so w[0] exists for the
// caller.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start <= line.size()) {
    size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    out.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Printable ASCII without spaces, relative, no empty, "." or ".." part.
bool isSafePath(std::string_view p) {
  if (p.empty() || p.size() > 512 || p.front() == '/' || p.back() == '/') return false;
  for (char c : p) {
    // Bytes from 0x80 up are refused whether char is signed (negative, so below ' ') or not (above
    // '~').
    if (c <= ' ' || c > '~' || c == '\\') return false;
  }
  size_t start = 0;
  while (start <= p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string_view::npos) end = p.size();
    const std::string_view part = p.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

// At most five characters keeps values below 100000, so the sums in pictureProblem cannot overflow
// an int. The end test refuses trailing text such as "12x". `out` may be changed even when the
// result is false.
bool number(std::string_view s, int lo, int hi, int& out) {
  if (s.empty() || s.size() > 5) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && out >= lo && out <= hi;
}

// Why the picture does not fit its page or its own size, or null.
const char* pictureProblem(const AtlasPicture& p, const AtlasPage& page) {
  if (p.x + p.width > page.width || p.y + p.height > page.height) return "box leaves the page";
  if (p.offsetX + p.width > p.sourceWidth || p.offsetY + p.height > p.sourceHeight) {
    return "box larger than the picture";
  }
  if (p.opaque && (p.width != p.sourceWidth || p.height != p.sourceHeight)) {
    return "an opaque picture has no transparent border to leave out";
  }
  return nullptr;
}

}  // namespace

std::optional<AtlasIndex> parseAtlasIndex(std::string_view text, std::string* error) {
  AtlasIndex index;
  std::unordered_set<std::string_view> seen;
  size_t pictures = 0;
  int lineNumber = 0;
  auto fail = [&](const std::string& why) -> std::optional<AtlasIndex> {
    if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
    return std::nullopt;
  };
  size_t pos = 0;
  while (pos < text.size()) {
    ++lineNumber;
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    if (line.size() > kMaxLine) return fail("line too long");
    if (lineNumber == 1) {
      if (line != kHeader) return fail("not an atlas index (expected \"atlas 1\")");
      continue;
    }
    if (line.empty()) continue;
    const std::vector<std::string_view> w = words(line);
    if (w[0] == "page") {
      AtlasPage page;
      if (w.size() != 5) return fail("a page has a name, a width, a height and a strip height");
      if (!isSafePath(w[1]) || w[1].size() > 400) return fail("bad page name");
      if (!number(w[2], 1, kMaxImageSide, page.width) ||
          !number(w[3], 1, kMaxImageSide, page.height) ||
          int64_t{page.width} * page.height > kMaxImagePixels) {
        return fail("bad page size");
      }
      // The page height is the upper limit here, so it must have been read before.
      if (!number(w[4], 1, page.height, page.stripHeight)) return fail("bad strip height");
      if (index.pages.size() >= kMaxPages) return fail("too many pages");
      page.name = std::string(w[1]);
      index.pages.push_back(std::move(page));
    } else if (w[0] == "picture") {
      if (index.pages.empty()) return fail("a picture before any page");
      // The word "picture" and nine fields make ten words; an eleventh is the flag.
      if (w.size() != 10 && w.size() != 11) return fail("a picture has nine fields");
      AtlasPicture p;
      if (!isSafePath(w[1])) return fail("bad picture path");
      const int side = kMaxImageSide;
      if (!number(w[2], 0, side, p.x) || !number(w[3], 0, side, p.y) ||
          !number(w[4], 1, side, p.width) || !number(w[5], 1, side, p.height) ||
          !number(w[6], 0, side, p.offsetX) || !number(w[7], 0, side, p.offsetY) ||
          !number(w[8], 1, side, p.sourceWidth) || !number(w[9], 1, side, p.sourceHeight)) {
        return fail("bad picture numbers");
      }
      if (w.size() == 11 && w[10] != "opaque") return fail("unknown picture flag");
      p.opaque = w.size() == 11;
      p.path = std::string(w[1]);
      if (const char* why = pictureProblem(p, index.pages.back())) return fail(why);
      if (++pictures > kMaxPictures) return fail("too many pictures");
      index.pages.back().pictures.push_back(std::move(p));
    } else {
      return fail("unknown record '" + std::string(w[0].substr(0, 20)) + "'");
    }
  }
  if (lineNumber == 0) return fail("empty file");
  for (const AtlasPage& page : index.pages) {
    for (const AtlasPicture& p : page.pictures) {
      // The set holds views of the stored paths, so this waits until the index has stopped
      // growing: a vector that reallocates moves its strings, and views of short ones would
      // dangle.
      if (!seen.insert(p.path).second) {
        if (error) *error = "picture listed twice: " + p.path;
        return std::nullopt;
      }
    }
  }
  return index;
}

// Rounds up, as the last strip may be shorter: height 1000 in strips of 256 gives 1255 / 256 = 4.
// A strip height of 0 gives no strips instead of a division by zero.
int stripCount(const AtlasPage& page) {
  return page.stripHeight > 0 ? (page.height + page.stripHeight - 1) / page.stripHeight : 0;
}

std::string stripFile(const AtlasPage& page, int k) {
  return page.name + "." + std::to_string(k) + ".png";
}

// Cuts a numeric ending after the last dash: "ui-12" gives "ui", while "ui-" and "ui-a" stay
// whole.
std::string pageGroup(const AtlasPage& page) {
  const size_t dash = page.name.rfind('-');
  if (dash == std::string::npos || dash + 1 == page.name.size()) return page.name;
  const bool numbered = std::all_of(page.name.begin() + static_cast<std::ptrdiff_t>(dash) + 1,
                                    page.name.end(), [](char c) { return c >= '0' && c <= '9'; });
  return numbered ? page.name.substr(0, dash) : page.name;
}

// Keeps the word order parseAtlasIndex expects. Names and paths must be free of spaces, which
// separate the fields.
std::string writeAtlasIndex(const AtlasIndex& index) {
  std::string out = std::string(kHeader) + "\n";
  for (const AtlasPage& page : index.pages) {
    out += "page " + page.name + " " + std::to_string(page.width) + " " +
           std::to_string(page.height) + " " + std::to_string(page.stripHeight) + "\n";
    for (const AtlasPicture& p : page.pictures) {
      out += "picture " + p.path;
      for (int v :
           {p.x, p.y, p.width, p.height, p.offsetX, p.offsetY, p.sourceWidth, p.sourceHeight}) {
        out += " " + std::to_string(v);
      }
      out += p.opaque ? " opaque\n" : "\n";
    }
  }
  return out;
}

}  // namespace engine
