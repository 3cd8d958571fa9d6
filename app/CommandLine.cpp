/*
 * Turns the argument strings into one Options value, or into a message for the first problem
 * found. A single pass over the arguments collects flags and values; the checks on most values and
 * on options that exclude each other wait until it ends, so they hold in whatever order the
 * options were typed. A separate check tells, before a window is needed, whether the environment
 * names a display for it.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "engine/net/Address.h"

namespace tumbleberry {

namespace {
constexpr size_t kMaxArgs = 64;
constexpr size_t kMaxArgBytes = 4096;
constexpr double kMaxMonkeyInputs = 1e9;

// The whole string has to be the number: "5s" stops before its end and an empty string fails at
// once. The range test is written as a negation so that "nan", which from_chars accepts, is
// refused too. On failure out keeps its old value.
bool number(const std::string& s, double lo, double hi, double& out) {
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !(v >= lo && v <= hi)) return false;
  out = v;
  return true;
}
}  // namespace

const char* usageText() {
  return "usage: tumbleberry [options]\n"
         "  --headless          run without a window (Mesa's offscreen surface)\n"
         "  --data-dir DIR      keep settings and photos in DIR\n"
         "  --script FILE       play the script FILE (see docs/harness.md)\n"
         "  --trace FILE        write what the game does to FILE (JSON lines)\n"
         "  --screenshots DIR   write the scripts' screenshots into DIR\n"
         "  --record FILE       write this windowed session as a script to FILE\n"
         "  --autoplay          play the whole game from the built-in scripts\n"
         "  --promo-url URL     the promotion server (http:// or https://)\n"
         "  --monkey SEED N     play N random inputs from SEED, checking for dead ends\n"
         "  --ads MODE          the test ads: fill (default), nofill, or silent (no answers)\n"
         "  --ads-delay S       seconds the test ads take to answer (default 0.5)\n"
         "  --banner-height PX  the test banner's height in pixels (default 60)\n"
         "  --start-at SCENE    begin at the map or the photo scene (tests): map, photo\n"
         "  --help              show this text\n";
}

std::optional<Options> parseCommandLine(const std::vector<std::string>& args,
                                        CommandLineError* error) {
  auto fail = [error](std::string message) -> std::optional<Options> {
    if (error) error->message = std::move(message);
    return std::nullopt;
  };
  if (args.size() > kMaxArgs) return fail("too many arguments");
  Options o;
  // Pairs an option's name with the Options member it fills, so one loop serves all the plain
  // string options.
  struct Valued {
    const char* name;
    std::string Options::*field;
  };
  const Valued valued[] = {
      {"--data-dir", &Options::dataDir}, {"--script", &Options::script},
      {"--trace", &Options::trace},      {"--screenshots", &Options::screenshots},
      {"--record", &Options::record},    {"--promo-url", &Options::promoUrl},
      {"--ads", &Options::ads},          {"--start-at", &Options::startAt}};
  std::string adsDelay, bannerHeight;
  // Element 0 is the program's name; it still counts towards kMaxArgs.
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.size() > kMaxArgBytes) return fail("argument " + std::to_string(i) + " is too long");
    if (a == "--headless") {
      o.headless = true;
      continue;
    }
    if (a == "--autoplay") {
      o.autoplay = true;
      continue;
    }
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option beside --help still fails.
      o.help = true;
      continue;
    }
    if (a == "--monkey") {
      if (i + 2 >= args.size()) return fail("--monkey needs SEED and N, the number of inputs");
      uint64_t randomSeed = 0;
      const std::string& s = args[i + 1];
      const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), randomSeed);
      double n = 0;
      // The range test runs first, which keeps the cast to long within bounds; the comparison then
      // refuses fractions, as 2.5 becomes 2. "1e3" passes as 1000.
      if (ec != std::errc() || end != s.data() + s.size() ||
          !number(args[i + 2], 1, kMaxMonkeyInputs, n) || n != static_cast<long>(n)) {
        return fail("--monkey needs SEED (a whole number) and N from 1 to 1000000000");
      }
      o.monkeySeed = randomSeed;
      o.monkeyInputs = static_cast<long>(n);
      i += 2;
      continue;
    }
    if (a == "--ads-delay" || a == "--banner-height") {
      // Empty values are refused here because an empty string later means the option was not
      // given.
      if (i + 1 >= args.size() || args[i + 1].empty()) return fail(a + " needs a value");
      (a == "--ads-delay" ? adsDelay : bannerHeight) = args[++i];
      continue;
    }
    bool known = false;
    for (const Valued& v : valued) {
      if (a != v.name) continue;
      known = true;
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        return fail(std::string(v.name) + " needs a value");
      }
      // Stepping i past the value keeps it from being read as an option; when an option is
      // repeated, the last value wins.
      o.*(v.field) = args[++i];
    }
    if (!known) return fail("unknown option '" + a + "'");
  }
  if (!o.startAt.empty() && o.startAt != "map" && o.startAt != "photo") {
    return fail("--start-at must be map or photo");
  }
  // Unlike startAt, ads has no empty case, so its default in Options must be one of these three.
  if (o.ads != "fill" && o.ads != "nofill" && o.ads != "silent") {
    return fail("--ads must be fill, nofill or silent");
  }
  // The number goes straight into the options, so without --ads-delay the default there stays.
  if (!adsDelay.empty() && !number(adsDelay, 0, 60, o.adsDelay)) {
    return fail("--ads-delay must be a number of seconds from 0 to 60");
  }
  double height = 0;
  if (!bannerHeight.empty()) {
    // 60.5 is in range but casts to 60, differs and is refused.
    if (!number(bannerHeight, 0, 2000, height) || height != static_cast<int>(height)) {
      return fail("--banner-height must be a whole number of pixels from 0 to 2000");
    }
    o.bannerHeight = static_cast<int>(height);
  }
  if (!o.script.empty() && o.autoplay) return fail("--script and --autoplay exclude each other");
  if (o.monkeySeed && (!o.script.empty() || o.autoplay || !o.record.empty())) {
    return fail("--monkey plays by itself: not with --script, --autoplay or --record");
  }
  if (!o.record.empty() && o.headless) {
    return fail("--record records a person playing in a window; it cannot be headless");
  }
  if (!o.promoUrl.empty() && !engine::net::isFetchableAddress(o.promoUrl)) {
    return fail("--promo-url must be an http:// or https:// address");
  }
  return o;
}

// An empty result means a window can be tried. The lookup is passed in, so the caller decides
// where the variables come from.
std::string missingDisplay(const Options& o, const char* (*env)(const char* name)) {
  if (o.headless) return {};
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = env(name);
    // One variable with a non-empty value is enough.
    if (value && *value) return {};
  }
  // Else SDL would fall back to its offscreen driver: a game nobody sees.
  return "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); to play "
         "without a window use --headless with --script FILE or --autoplay";
}

}  // namespace tumbleberry
