#pragma once
// The options of the `tumbleberry` executable. Parsing is bounded and never touches the file
// system; checking that files can be read is the caller's job.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tumbleberry {

struct Options {
  bool headless = false;
  bool autoplay = false;
  bool help = false;
  std::string dataDir;      // the writable folder; empty: the platform's default
  std::string script;       // a script to play
  std::string trace;        // where the trace goes
  std::string screenshots;  // a folder for the scripts' screenshots
  std::string record;       // where a windowed session is written as a script
  std::string promoUrl;     // the promotion server, e.g. http://127.0.0.1:8080; empty: the build's
  // --start-at SCENE: "map" or "photo" runs first instead of the policy screen (the launch
  // defaults are written all the same); empty: a launch as on the phone. For tests of scenes
  // that play cannot reach yet.
  std::string startAt;
  // --monkey SEED N: N random inputs from SEED, checked for dead ends (docs/harness.md).
  std::optional<uint64_t> monkeySeed;
  long monkeyInputs = 0;
  // The desktop stand-in for the app's Java part (ads).
  std::string ads = "fill";  // fill, nofill or silent (never answers)
  double adsDelay = 0.5;     // seconds before each answer, 0 to 60
  int bannerHeight = 60;     // pixels, 0 to 2000
};

struct CommandLineError {
  std::string message;
};

// argv[0] is skipped. At most 64 arguments of at most 4096 bytes each.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args,
                                        CommandLineError* error);

const char* usageText();

// Why a window cannot be opened, or "" when it can: without --headless the game needs a
// display (DISPLAY or WAYLAND_DISPLAY), unless SDL_VIDEODRIVER names a driver on purpose.
// `env` reads the environment (getenv; tests pass their own).
std::string missingDisplay(const Options& options, const char* (*env)(const char* name));

}  // namespace tumbleberry
