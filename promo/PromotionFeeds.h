#pragma once
// The promotion server's two feeds, read by plain text search (they are not parsed as XML).
// Bounded: a feed fills at most its fixed places, text beyond them is dropped, and nothing
// is ever written past an array's end. What happens to text outside the formats is in
// docs/promotion.md.
//
// Exit feed:  [anything]<ids>ID0,ID1,ID2,ID3</ids><img>ADDRESS</img>[anything]
// Rules feed: nine pieces "name=value" joined by "|" (see Promotion.h for what each means).

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tumbleberry {

inline constexpr size_t kFeedPlaces = 9;
inline constexpr size_t kFeedAppIds = 4;
using FeedPieces = std::array<std::string, kFeedPlaces>;
using FeedAppIds = std::array<std::string, kFeedAppIds>;

// Cuts `text` at every `separator`: the text before each separator fills the next place from
// place 0, and the text after the last one goes into the place after those. Places beyond
// the pieces found keep what they held; pieces beyond the last place are dropped. Returns the
// number of pieces in the text, which may be more than the places.
size_t cutInto(std::string_view text, std::string_view separator, std::span<std::string> places);

// The exit feed into its pieces, the four store ids and the picture's address. Places that
// the text does not reach keep what they held, and without an "</img>" the address does too.
// Returns the number of pieces in the text (four in a feed of the format).
size_t parseExitFeed(std::string_view text, FeedPieces& pieces, FeedAppIds& ids,
                     std::string& imageUrl);

// A rules piece's value: the text after its last "=", or the whole piece without one.
std::string_view ruleValue(std::string_view piece);
// A decimal integer as the C library reads one (blanks skipped, an optional sign, digits up
// to the first other character). Nothing when no digit comes first or the number does not
// fit an int.
std::optional<int> ruleInteger(std::string_view value);
// Rules piece 5: the texts before the first three commas fill places 0, 1 and 2; the text
// after the last comma (the whole value without one) always goes into place 3. Places not
// reached keep what they held.
void cutAppIds(std::string_view value, FeedAppIds& ids);

}  // namespace tumbleberry
