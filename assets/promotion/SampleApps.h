#pragma once
// The made-up apps of the maker, Qorlin, that the sample promotion server (tools/promo-server)
// advertises: store ids, names, colours and emoji. The recipe draws their pictures from this
// table and the server names the same ids in its feeds, so a tile and its link always agree.

namespace assets::promotion {

struct SampleApp {
  const char* storeId;  // a valid package name
  const char* name;     // as printed on its icon
  const char* colour;   // "#rrggbb"
  char32_t emoji;
};

// The exit sheet's icons, 200 x 200 each, in feed order: the top row, then the bottom row.
inline constexpr SampleApp kExitApps[4] = {
    {"net.qorlin.PuppyBath", "Puppy Bath", "#4aa8f0", U'\U0001F436'},
    {"net.qorlin.BakeryFun", "Bakery Fun", "#ff8fbf", U'\U0001F9C1'},
    {"net.qorlin.PandaDoctor", "Panda Doctor", "#35c4b0", U'\U0001F43C'},
    {"net.qorlin.FairyGarden", "Fairy Garden", "#9a6ae0", U'\U0001F9DA'},
};

// The new-apps sheet's tiles, 150 x 150 each, in tile order (the same order as the exit's).
inline constexpr SampleApp kNewApps[4] = {
    {"net.qorlin.TrainRide", "Train Ride", "#f2545b", U'\U0001F682'},
    {"net.qorlin.OceanFriends", "Ocean Friends", "#2fa8e0", U'\U0001F420'},
    {"net.qorlin.PizzaParty", "Pizza Party", "#ff9a2e", U'\U0001F355'},
    {"net.qorlin.DinoCare", "Dino Care", "#7fcf4a", U'\U0001F995'},
};

// The full-screen promotion.
inline constexpr SampleApp kPromotedApp = {"net.qorlin.PrincessSalon", "Princess Salon", "#e6407e",
                                           U'\U0001F451'};

// Where the recipe writes the pictures, below the asset root; the server serves this folder.
inline constexpr const char* kPictureFolder = "promotion/sample-server";
inline constexpr const char* kExitSheetFile = "exitApps.png";    // 400 x 400
inline constexpr const char* kNewAppsSheetFile = "newApps.png";  // 300 x 300
inline constexpr const char* kPromotionFile = "promotion.png";   // 960 x 640

}  // namespace assets::promotion
