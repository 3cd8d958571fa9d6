#pragma once
// The atlas index: which pictures the asset pipeline packed onto which atlas page, and where.
// A text file, one record a line (docs/rendering.md has the format):
//
//   atlas 1
//   page atlases/FirstSchool-1 2048 1302 256
//   picture scenes/FirstSchool/bedroom.png 1 1 960 640 0 0 960 640 opaque
//   picture scenes/FirstSchool/zzz.png 963 1 58 61 3 2 64 64
//
// A page line gives the page's name, its size, and the height of its strips: the page's
// pixels are stored as strips of that many rows from the top (the last one shorter), each a
// PNG of its own named after the page and the strip's number from 0
// ("atlases/FirstSchool-1.0.png" ...), so that a page decodes on several threads and goes up
// to GL strip by strip. Pages named "<group>-<number>" belong to one group (one scene's): the
// engine loads them together. A picture line gives the box its pixels take on the page (x y width
// height), where that box sits in the original picture (x y), the original picture's size, and
// "opaque" when every pixel has alpha 255. The box is the picture less its fully transparent
// border. Pages hold premultiplied pixels. Paths are relative to the asset root.
//
// The reader checks every field and refuses the whole file on the first bad line, naming it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AtlasPicture {
  std::string path;                       // as the asset would be named on its own, from the root
  int x = 0, y = 0;                       // the box on the page, top-left, pixels
  int width = 0, height = 0;              // the box's size
  int offsetX = 0, offsetY = 0;           // the box's top-left in the original picture
  int sourceWidth = 0, sourceHeight = 0;  // the original picture's size
  bool opaque = false;                    // every pixel of the picture has alpha 255
  bool operator==(const AtlasPicture&) const = default;
};

struct AtlasPage {
  std::string name;  // from the root; the strips are name + ".<k>.png"
  int width = 0, height = 0;
  int stripHeight = 0;  // rows in each strip file but the last
  std::vector<AtlasPicture> pictures;
  bool operator==(const AtlasPage&) const = default;
};

struct AtlasIndex {
  std::vector<AtlasPage> pages;
  bool operator==(const AtlasIndex&) const = default;
};

inline constexpr std::string_view kAtlasIndexFile = "atlases/index.atlas";

// The number of strips of a page and the file of strip k.
int stripCount(const AtlasPage& page);
std::string stripFile(const AtlasPage& page, int k);
// The group a page belongs to: its name less a "-<number>" ending ("atlases/FirstSchool").
std::string pageGroup(const AtlasPage& page);

// Null with `error` set ("line 7: picture box leaves the page") for anything malformed.
std::optional<AtlasIndex> parseAtlasIndex(std::string_view text, std::string* error = nullptr);
std::string writeAtlasIndex(const AtlasIndex& index);

}  // namespace engine
