#pragma once
// Every key the game keeps in the settings store, with its type and the value its readers
// assume when it was never written. No other key exists; code reads and writes settings only
// through these constants, so a misspelt key cannot compile.

#include <array>
#include <string>
#include <string_view>

namespace tumbleberry {

enum class KeyType { Bool, Int, String };

template <class T>
struct SettingKey {
  const char* name;
  T fallback;  // what a reader gets when the key was never written
};

using BoolKey = SettingKey<bool>;
using IntKey = SettingKey<int>;
using StringKey = SettingKey<const char*>;

namespace keys {
// Banner and ads.
inline constexpr BoolKey scaleY{"scaleY", false};  // a banner is loaded, "adData" holds its height
inline constexpr IntKey adData{"adData", 0};       // banner height in screen pixels
inline constexpr BoolKey bannerAllowed{"bannerAllowed", false};  // the main menu was shown once
inline constexpr IntKey useCase{"useCase", 2};  // 1, 2: interstitial after a bar; 3: at once
inline constexpr IntKey load{"load", 5};        // seconds the loading bar takes to fill
inline constexpr IntKey show{"show", 1};        // the interstitial is asked for show + 1 s in
inline constexpr BoolKey isAdLoaded{"isAdLoaded", false};
inline constexpr BoolKey isOnLoading{"isOnLoading", false};  // the loading overlay is up
inline constexpr BoolKey isAdShowing{"isAdShowing", false};  // the promotion covers the menu
inline constexpr BoolKey isOnMain{"isOnMain", false};        // the main menu is running
// Sound and touch.
inline constexpr BoolKey soundState{"soundState", false};  // background music audible
inline constexpr BoolKey effectState{"effectState", false};
inline constexpr BoolKey firstStart{"firstStart", false};
inline constexpr BoolKey touchState{"touchState", true};  // the scene-touch flag
// Navigation and dressing.
inline constexpr IntKey handPointerPosition{"HandPointerPosition", 0};  // 0..9
inline constexpr IntKey dressSelect{"DressSelect", 0};  // activity 9's dress, from 0
inline constexpr IntKey capSelect{"CapSelect", 0};      // activity 9's cap, from 1
inline constexpr BoolKey capSelectCheck{"CapSelectCheck", false};
// Promotion ("NULL": nothing received).
inline constexpr StringKey rulesMetaResponce{"rulesMetaResponce", ""};
inline constexpr StringKey rulesExitMetaResponce{"rulesExitMetaResponce", ""};
inline constexpr StringKey exitImagePath{"exitImagePath", ""};
inline constexpr StringKey adImagePath{"adImagePath", ""};
inline constexpr StringKey newImagePath{"newImagePath", ""};
inline constexpr BoolKey laodingImages{"laodingImages", false};
inline constexpr BoolKey downloadAdImageComplete{"downloadAdImageComplete", false};
inline constexpr BoolKey downloadExitImageComplete{"downloadExitImageComplete", false};
inline constexpr BoolKey downloadThumbImageComplete{"downloadThumbImageComplete", false};
}  // namespace keys

struct KeyInfo {
  std::string_view name;
  KeyType type;
};

// The whole table, for checks and documentation.
inline constexpr std::array<KeyInfo, 27> kAllKeys = {{
    {keys::scaleY.name, KeyType::Bool},
    {keys::adData.name, KeyType::Int},
    {keys::bannerAllowed.name, KeyType::Bool},
    {keys::soundState.name, KeyType::Bool},
    {keys::effectState.name, KeyType::Bool},
    {keys::firstStart.name, KeyType::Bool},
    {keys::touchState.name, KeyType::Bool},
    {keys::useCase.name, KeyType::Int},
    {keys::load.name, KeyType::Int},
    {keys::show.name, KeyType::Int},
    {keys::isAdLoaded.name, KeyType::Bool},
    {keys::isOnLoading.name, KeyType::Bool},
    {keys::isAdShowing.name, KeyType::Bool},
    {keys::isOnMain.name, KeyType::Bool},
    {keys::handPointerPosition.name, KeyType::Int},
    {keys::dressSelect.name, KeyType::Int},
    {keys::capSelect.name, KeyType::Int},
    {keys::capSelectCheck.name, KeyType::Bool},
    {keys::rulesMetaResponce.name, KeyType::String},
    {keys::rulesExitMetaResponce.name, KeyType::String},
    {keys::exitImagePath.name, KeyType::String},
    {keys::adImagePath.name, KeyType::String},
    {keys::newImagePath.name, KeyType::String},
    {keys::laodingImages.name, KeyType::Bool},
    {keys::downloadAdImageComplete.name, KeyType::Bool},
    {keys::downloadExitImageComplete.name, KeyType::Bool},
    {keys::downloadThumbImageComplete.name, KeyType::Bool},
}};

// Typed access to the store through the table.
bool read(const BoolKey& k);
int read(const IntKey& k);
std::string read(const StringKey& k);
void write(const BoolKey& k, bool v);
void write(const IntKey& k, int v);
void write(const StringKey& k, const std::string& v);

}  // namespace tumbleberry
