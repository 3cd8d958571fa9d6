#include "assets/builders/Narrator.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/kit/Process.h"
#include "tools/assetgen/kit/Recipe.h"

namespace fs = std::filesystem;

namespace assets {
namespace {

constexpr const char* kFestivalVoice = "voice_cmu_us_slt_arctic_hts";
constexpr const char* kInstallHint =
    "spoken lines need Debian's festival, festvox-us-slt-hts and sox (run scripts/install-deps "
    "as root)";
constexpr size_t kLongestSentence = 200;

// Numbers for festival and sox, always with a dot and four decimals.
std::string decimal(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", v);
  return text;
}

[[noreturn]] void cannotSay(Character who, std::string_view sentence, const std::string& why) {
  throw assetgen::RecipeError("the " + std::string(voiceOf(who).name) + " cannot say \"" +
                              std::string(sentence) + "\": " + why);
}

void checkSentence(Character who, std::string_view sentence) {
  if (sentence.empty() || sentence.size() > kLongestSentence)
    cannotSay(who, sentence, "a line has 1 to 200 characters");
  for (char c : sentence) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
      cannotSay(who, sentence, "a line is plain printable ASCII on one line");
  }
}

// A Scheme string literal: the sentence and the paths are checked or ours, but a quote or a
// backslash must still not end the string.
std::string schemeString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// One utterance, the whole sentence, in the HTS voice at the given speaking rate.
std::string festivalScript(std::string_view sentence, double htsRate, const fs::path& wav) {
  return std::string("(") + kFestivalVoice + ")\n" +
         "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" " +
         decimal(htsRate) + "))))\n" + "(utt.save.wave (utt.synth (Utterance Text " +
         schemeString(sentence) + ")) " + schemeString(wav.string()) + " 'riff)\n";
}

// festival's HTS speaking rate and sox's speed factor that give a character's pitch and tempo:
// sox's speed raises pitch and rate together, the HTS rate takes back what is too fast.
struct VoiceShaping {
  double htsRate;
  double soxSpeed;
};

VoiceShaping shapingOf(Character who) {
  const CharacterVoice v = voiceOf(who);
  const double speed = std::pow(2.0, v.semitones / 12.0);
  return {v.tempo / speed, speed};
}

void run(Character who, std::string_view sentence, const std::vector<std::string>& argv,
         const fs::path& log, const fs::path& result) {
  assetgen::ProcessResult r = assetgen::runProgram(argv, log);
  // A Scheme error does not always end festival with a failure status; it is in the log.
  const bool failed = r.exitStatus != 0 || r.output.find("SIOD ERROR") != std::string::npos ||
                      !fs::exists(result) || fs::file_size(result) <= 44;
  if (!failed) {
    fs::remove(log);
    return;
  }
  std::string why = argv[0] == "env" ? argv[2] : argv[0];
  why +=
      r.exitStatus < 0 ? " did not run" : " failed (status " + std::to_string(r.exitStatus) + ")";
  if (!r.output.empty()) why += ": " + r.output;
  while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
  cannotSay(who, sentence, why + "; " + kInstallHint);
}

}  // namespace

// The grown-ups speak a little slower than festival reads, as one talks to small children.
CharacterVoice voiceOf(Character who) {
  switch (who) {
    case Character::Mother:
      return {"mother", 0.0, 0.92};
    case Character::Teacher:
      return {"teacher", -1.5, 0.9};  // lower and slower than the mother: a voice for a class
    case Character::Girl:
      return {"girl", 5.0, 1.0};
    case Character::Classmate:
      return {"classmate", 4.0, 1.06};  // a little lower and quicker than the heroine
    case Character::Boy:
      return {"boy", 3.0, 0.98};
  }
  return {"mother", 0.0, 0.92};
}

namespace sfx {

assetgen::Sound say(Character who, std::string_view sentence, const fs::path& scratch) {
  checkSentence(who, sentence);
  fs::create_directories(scratch);
  const VoiceShaping shape = shapingOf(who);
  // Unique within the recipe's scratch folder, which is all a name needs to be.
  const std::string tag = "line_" + std::string(voiceOf(who).name) + "_" +
                          std::to_string(std::hash<std::string_view>{}(sentence));
  const fs::path script = scratch / (tag + ".scm");
  const fs::path raw = scratch / (tag + ".festival.wav");
  const fs::path shaped = scratch / (tag + ".wav");
  {
    std::ofstream f(script, std::ios::trunc);
    f << festivalScript(sentence, shape.htsRate, raw);
    if (!f) cannotSay(who, sentence, "cannot write " + script.string());
  }
  // HOME points into the build tree so that no ~/.festivalrc changes the voice. The heap is
  // sized for one line: festival's default of ten million cells costs 0.1 s to clear.
  run(who, sentence,
      {"env", "HOME=" + scratch.string(), "festival", "--heap", "1000000", "-b", script.string()},
      scratch / (tag + ".festival.log"), raw);
  // Repeatable and undithered, so two runs give the same samples.
  run(who, sentence,
      {"sox", "-R", "-D", "-V1", raw.string(), "-b", "16", shaped.string(), "speed",
       decimal(shape.soxSpeed), "rate", "-v", "44100"},
      scratch / (tag + ".sox.log"), shaped);
  assetgen::Sound s = assetgen::readWav(shaped);
  for (const fs::path& p : {script, raw, shaped}) fs::remove(p);

  if (s.peak() >= 0.999) cannotSay(who, sentence, "festival's output clipped");
  s.trimSilence(0.01, 0.06);
  if (s.seconds() < 0.25 || s.rms() < 0.01) cannotSay(who, sentence, "festival said nothing");
  assetgen::highPass(s, 80);
  s.normalize(0.89);
  s.fadeIn(0.01);
  s.fadeOut(0.04);
  return s;
}

}  // namespace sfx
}  // namespace assets
