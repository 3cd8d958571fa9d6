#pragma once
// Store pages of apps: the game's own and those the promotion server names. An id from the
// server becomes an address only when it is a valid package name, so a feed can make the
// game open a store page and nothing else.

#include <cstddef>
#include <string>
#include <string_view>

namespace tumbleberry {

// The game's own page on the store ("rate us").
inline constexpr const char* kGameStoreId = "net.qorlin.Tumbleberry";
inline constexpr const char* kStoreDetailsPrefix = "market://details?id=";
// The store's limit for a package name.
inline constexpr size_t kMaxPackageNameBytes = 255;

// An Android package name: at least two segments joined by dots, each a letter followed by
// letters, digits and underscores ("net.qorlin.PuppyBath"), at most kMaxPackageNameBytes.
bool isPackageName(std::string_view id);

// "market://details?id=" + id.
std::string storePageAddress(std::string_view id);

// Opens the store page of `id` through the platform. An id that is not a package name opens
// nothing and leaves one log line naming it. True when the opener was started.
bool openStorePage(std::string_view id);

}  // namespace tumbleberry
