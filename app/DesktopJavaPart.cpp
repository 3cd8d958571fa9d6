/*
 * Plays the Java side of the bridge: onEnvelope parses a JSON message from the game and starts the
 * matching ad or photo action, and answer() posts a JSON reply back. Delayed steps run on the
 * director's scheduler with this object as their target. The card and the banner are nodes in one
 * overlay, which the constructor hands to the director. Messages arrive through the bridge once
 * install() has run.
 */
#include "app/DesktopJavaPart.h"

#include <cstdlib>
#include <filesystem>

#include <jansson.h>

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Bridge.h"
#include "engine/render/Label.h"

namespace tumbleberry {

using namespace engine;

namespace {
constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 640;
// Above everything the game registers.
constexpr int kCardTouchPriority = -100000;

void note(const char* what) {
  trace::emit("java-part", {{"event", what}});
}

Label* text(Node* parent, const std::string& s, float size, Vec2 at) {
  Label* l = Label::create(s, size);
  l->setPosition(at);
  parent->addChild(l);
  return l;
}
}  // namespace

JavaPartOptions::Mode parseJavaPartMode(const std::string& t, bool* ok) {
  *ok = true;
  if (t == "fill") return JavaPartOptions::Mode::Fill;
  if (t == "nofill") return JavaPartOptions::Mode::NoFill;
  if (t == "silent") return JavaPartOptions::Mode::Silent;
  *ok = false;
  return JavaPartOptions::Mode::Fill;
}

DesktopJavaPart::DesktopJavaPart(Director& director, JavaPartOptions options,
                                 std::function<float()> pointsPerPixelY)
    : director_(director), options_(options), pointsPerPixelY_(std::move(pointsPerPixelY)) {
  overlay_ = Node::create();
  overlay_->setContentSize({kDesignWidth, kDesignHeight});
  director_.setOverlay(overlay_.get());
}

// The bridge's callback, the timers and the card's listener hold a raw this, so they are removed
// before the members go. The overlay is cleared only if the director still has this one, which
// leaves a replacement in place.
DesktopJavaPart::~DesktopJavaPart() {
  bridge::setJavaSide(nullptr);
  director_.scheduler().unscheduleAllForTarget(this);
  if (cardListener_) director_.eventDispatcher().removeEventListener(cardListener_.get());
  if (director_.getOverlay() == overlay_.get()) director_.setOverlay(nullptr);
}

void DesktopJavaPart::install() {
  bridge::setJavaSide([this](const std::string& e) { onEnvelope(e); });
}

bool DesktopJavaPart::isInterstitialShown() const {
  return card_ != nullptr;
}
bool DesktopJavaPart::isBannerShown() const {
  return banner_ && banner_->isVisible();
}

// Repeat count 0 makes fn run once. The counter gives each timer its own key, so several can wait
// under the same target.
void DesktopJavaPart::later(double seconds, std::function<void()> fn) {
  director_.scheduler().schedule([fn = std::move(fn)](float) { fn(); }, this,
                                 static_cast<float>(seconds), 0, static_cast<float>(seconds), false,
                                 "answer" + std::to_string(nextTimer_++));
}

// Joins the text without escaping, so name must need none and paramsJson must already be valid
// JSON. Empty params leave the calling_method_params key out.
void DesktopJavaPart::answer(const std::string& name, const std::string& paramsJson) {
  std::string envelope = "{\"calling_method_name\":\"" + name + "\"";
  if (!paramsJson.empty()) envelope += ",\"calling_method_params\":" + paramsJson;
  envelope += "}";
  bridge::postFromJava(std::move(envelope));
}

void DesktopJavaPart::onEnvelope(const std::string& envelope) {
  if (options_.mode == JavaPartOptions::Mode::Silent) return;
  json_error_t error;
  std::unique_ptr<json_t, decltype(&json_decref)> root(
      json_loadb(envelope.data(), envelope.size(), 0, &error), &json_decref);
  // Jansson's getters return null for a null or wrongly typed value, so bad JSON, a root that is
  // no object and a name that is no string all end at the check below.
  const char* name =
      root ? json_string_value(json_object_get(root.get(), "calling_method_name")) : nullptr;
  if (!name) return;
  const std::string method = name;
  const double delay = options_.answerDelay;
  // Acknowledged in NoFill mode too; that mode refuses only the interstitial's load request.
  if (method == "requestAdMobInterstitial") {
    later(delay, [this] { answer("returnFromAD", ""); });
  } else if (method == "loadAdMobInterstitial") {
    if (options_.mode == JavaPartOptions::Mode::NoFill) {
      note("interstitial-no-fill");
      return;
    }
    later(delay, [this] { showInterstitial(); });
  } else if (method == "loadAdMobBanner") {
    later(delay, [this] { loadBanner(); });
  } else if (method == "showAd") {
    setBannerVisible(true);
  } else if (method == "hideAd") {
    setBannerVisible(false);
  } else if (method == "savePhoto") {
    savePhoto();
  }
}

// The phone would put the photo into the gallery; the desktop keeps a numbered copy in the
// user's pictures folder ($XDG_PICTURES_DIR, else ~/Pictures), under Tumbleberry/.
void DesktopJavaPart::savePhoto() {
  namespace fs = std::filesystem;
  const fs::path photo =
      fs::path(engine::FileUtils::instance().getWritablePath()) / "GalleryImageName.png";
  fs::path pictures;
  // Only an absolute path counts: a relative XDG_PICTURES_DIR falls back to HOME, and with neither
  // usable pictures stays empty.
  if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && xdg[0] == '/') {
    pictures = xdg;
  } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
    pictures = fs::path(home) / "Pictures";
  }
  std::error_code ec;
  if (pictures.empty() || !fs::is_regular_file(photo, ec)) {
    engine::log::warning("java part: no photo or no pictures folder; nothing saved");
    note("photo-not-saved");
    return;
  }
  const fs::path folder = pictures / "Tumbleberry";
  fs::create_directories(folder, ec);
  fs::path target;
  // Takes the first free number: with 1 and 2 present the copy becomes Tumbleberry-3.png. If all
  // up to 99999 are taken, target names an existing file and copy_file, which does not overwrite
  // by default, fails below.
  for (int n = 1; n < 100000; ++n) {
    target = folder / ("Tumbleberry-" + std::to_string(n) + ".png");
    if (!fs::exists(target, ec)) break;
  }
  if (ec || !fs::copy_file(photo, target, ec) || ec) {
    engine::log::warning("java part: the photo could not be saved to " + target.string() + ": " +
                         ec.message());
    note("photo-not-saved");
    return;
  }
  trace::emit("java-part", {{"event", "photo-saved"}, {"file", target.string()}});
}

void DesktopJavaPart::showInterstitial() {
  // A load that comes due while a card is up is dropped and gets no onCloseReturn of its own.
  if (card_) return;
  card_ = LayerColor::create({28, 32, 64, 240}, {kDesignWidth, kDesignHeight});
  overlay_->addChild(card_, 10);
  text(card_, "TEST ADVERTISEMENT", 54, {480, 380});
  text(card_, "This card stands in for a full-screen ad.", 26, {480, 300});
  text(card_, "Tap anywhere to close it.", 26, {480, 250});
  cardListener_ = TouchListener::create();
  cardListener_->setSwallowTouches(true);
  cardListener_->onTouchBegan = [](Touch*) { return true; };  // the ad covers the game
  cardListener_->onTouchEnded = [this](Touch*) { closeInterstitial(); };
  director_.eventDispatcher().addEventListenerWithFixedPriority(cardListener_.get(),
                                                                kCardTouchPriority);
  note("interstitial-shown");
  // The counter moves at showing and at closing. The first card gets 1, a tap makes it 2, the next
  // card gets 3, so the first card's timer still holds 1 and does nothing.
  const unsigned shown = ++cardShowing_;
  later(options_.interstitialSeconds, [this, shown] {
    if (shown == cardShowing_) closeInterstitial();
  });
}

// Reached by tap or by timer. The card_ check lets onCloseReturn go out once per card, and it is
// posted at once, without answerDelay.
void DesktopJavaPart::closeInterstitial() {
  if (!card_) return;
  card_->removeFromParent();
  card_ = nullptr;
  ++cardShowing_;
  director_.eventDispatcher().removeEventListener(cardListener_.get());
  cardListener_.reset();
  note("interstitial-closed");
  answer("onCloseReturn", "");
}

void DesktopJavaPart::loadBanner() {
  // Built at the first load and reused later, so the height keeps the scale of that moment. At 0.5
  // points per pixel, 60 pixels become 30 points, placed at y 610 so that the top edge meets 640.
  if (!banner_) {
    const float height = static_cast<float>(options_.bannerHeightPx) * pointsPerPixelY_();
    banner_ = LayerColor::create({250, 226, 120, 255}, {kDesignWidth, height});
    banner_->setPosition(0, kDesignHeight - height);
    overlay_->addChild(banner_, 5);
    Label* label = text(banner_, "TEST BANNER  -  an ad would show here",
                        std::max(10.0f, height * 0.45f), {480, height / 2});
    label->setColor({74, 44, 64});
    banner_->setVisible(bannerWanted_);
  }
  bannerLoaded_ = true;
  note("banner-loaded");
  answer("returnFromBanner", "{\"bundleid\":\"" + std::to_string(options_.bannerHeightPx) + "\"}");
}

void DesktopJavaPart::setBannerVisible(bool on) {
  // Stored before the check, so a wish made while no banner exists is kept until loadBanner
  // applies it. A repeated request adds no trace event.
  bannerWanted_ = on;
  if (!banner_ || banner_->isVisible() == on) return;
  banner_->setVisible(on);
  note(on ? "banner-shown" : "banner-hidden");
}

}  // namespace tumbleberry
