/*
 * Cuts the feeds' text by searching for separators and tags, and writes the results into strings
 * the caller owns. parseExitFeed splits on commas through cutInto, then trims the tags off the
 * outer pieces. ruleValue, ruleInteger and cutAppIds each work on one rules piece that is already
 * cut. ruleValue returns a view, valid only while the piece it was given lives unchanged.
 */
#include "promo/PromotionFeeds.h"

#include <climits>
#include <cstdint>

namespace tumbleberry {

namespace {

// The text after the last `marker`; all of it when there is none.
std::string_view afterLast(std::string_view text, std::string_view marker) {
  const size_t at = text.rfind(marker);
  return at == std::string_view::npos ? text : text.substr(at + marker.size());
}

}  // namespace

size_t cutInto(std::string_view text, std::string_view separator, std::span<std::string> places) {
  size_t pieces = 0;
  size_t from = 0;
  for (;;) {
    // An empty separator would be found at `from` forever without advancing, so it counts as
    // absent and the whole text is one piece.
    const size_t at = separator.empty() ? std::string_view::npos : text.find(separator, from);
    const std::string_view piece =
        text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
    if (pieces < places.size()) places[pieces] = std::string(piece);
    ++pieces;
    if (at == std::string_view::npos) return pieces;
    from = at + separator.size();
  }
}

size_t parseExitFeed(std::string_view text, FeedPieces& pieces, FeedAppIds& ids,
                     std::string& imageUrl) {
  const size_t count = cutInto(text, ",", pieces);
  ids[0] = std::string(afterLast(pieces[0], "<ids>"));
  ids[1] = pieces[1];
  ids[2] = pieces[2];
  const std::string_view last = pieces[3];
  const size_t idsEnd = last.find("</ids>");
  // Without its closing tag this id is emptied, whereas an id whose piece is missing keeps its old
  // text.
  ids[3] = idsEnd == std::string_view::npos ? std::string() : std::string(last.substr(0, idsEnd));
  const std::string_view picture = afterLast(afterLast(last, "</ids>"), "<img>");
  const size_t imgEnd = picture.rfind("</img>");
  if (imgEnd != std::string_view::npos) imageUrl = std::string(picture.substr(0, imgEnd));
  return count;
}

std::string_view ruleValue(std::string_view piece) {
  return afterLast(piece, "=");
}

std::optional<int> ruleInteger(std::string_view value) {
  size_t i = 0;
  auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (i < value.size() && blank(value[i])) ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) negative = value[i++] == '-';
  if (i >= value.size() || value[i] < '0' || value[i] > '9') return std::nullopt;
  // The negative limit is one larger: "-2147483648" fits, "2147483648" does not. The 64-bit total
  // is checked after each digit, so it cannot overflow however long the text is.
  const int64_t limit = negative ? -static_cast<int64_t>(INT_MIN) : INT_MAX;
  int64_t n = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
    n = n * 10 + (value[i] - '0');
    if (n > limit) return std::nullopt;
  }
  return static_cast<int>(negative ? -n : n);
}

// "a,b" fills places 0 and 3 and leaves 1 and 2 alone; "a,b,c,d,e" gives a, b, c and e.
void cutAppIds(std::string_view value, FeedAppIds& ids) {
  size_t from = 0;
  for (size_t place = 0; place < 3; ++place) {
    const size_t comma = value.find(',', from);
    if (comma == std::string_view::npos) break;
    ids[place] = std::string(value.substr(from, comma - from));
    from = comma + 1;
  }
  ids[3] = std::string(afterLast(value, ","));
}

}  // namespace tumbleberry
