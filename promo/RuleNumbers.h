#pragma once
// The start rules' three numbers (pieces 2, 3 and 4: the interstitial's use case, loading
// time and delay), as the fetcher and the promotion panel both store them.

#include "promo/PromotionFeeds.h"

namespace tumbleberry {

// Writes each number of `pieces` to its member and to "useCase", "load" or "show". A value
// that is not a whole number fitting an int changes neither, with one log line.
void storeRuleNumbers(const FeedPieces& pieces, int& useCase, int& load, int& show);

}  // namespace tumbleberry
