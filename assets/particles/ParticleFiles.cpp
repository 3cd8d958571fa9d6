// Every particle file of the opening scenes, the menus and the activity skeleton, with the
// small white textures they tint.

#include "assets/builders/Particles.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets {
namespace {

using assetgen::AssetTree;

// Colours are red, green, blue and opacity from 0 to 1. The gold and the pink are shared, so a
// change to either recolours several effects.
constexpr ParticleColor kGold{1.0, 0.85, 0.25, 1};
constexpr ParticleColor kPinkish{1.0, 0.55, 0.75, 1};
// White at zero opacity, not black, so stars that fade to it grow paler as they vanish.
constexpr ParticleColor kClear{1, 1, 1, 0};

// The specs below name these pictures without the folder ("star.png" for "particles/star.png"), so
// a rename here must be repeated in them.
TB_RECIPE("particles/textures", 1, [](AssetTree& out) {
  writePng(out, "particles/dot.png", particleDot(32));
  writePng(out, "particles/star.png", particleStar(48));
  writePng(out, "particles/sparkle.png", particleSparkle(48));
  writePng(out, "particles/heart.png", particleHeart(48));
  writePng(out, "particles/candy.png", particleCandy(48));
  writePng(out, "particles/note.png", particleNote(40));
});

// The logo's podium: golden stars rising and falling back, one burst.
ParticleSpec onPodium() {
  ParticleSpec s;
  s.texture = "star.png";
  s.maxParticles = 70;
  s.duration = 0.5;
  // 90 is straight up, so with the variance the stars leave between 35 and 145 degrees and none
  // starts downwards.
  s.angle = 90;
  s.angleVariance = 55;
  s.speed = 380;
  s.speedVariance = 120;
  // A star thrown straight up at 380 slows to a stop after 380 / 520 = 0.73 s, about 139 points
  // up, and is back at its starting height after 1.46 s, just within the mean life of 1.6 s.
  s.gravityY = -520;
  s.sourceVarianceX = 90;
  s.life = 1.6;
  s.lifeVariance = 0.4;
  s.startSize = 30;
  s.startSizeVariance = 12;
  s.finishSize = 12;
  s.rotationEnd = 360;
  s.rotationEndVariance = 180;
  s.startColor = kGold;
  // Varies green from 0.7 to 1 and blue from 0.05 to 0.45; red stays at 1, so every star remains a
  // warm yellow.
  s.startColorVariance = {0.0, 0.15, 0.2, 0};
  s.finishColor = {1, 0.6, 0.8, 0};
  return s;
}

// Sweets thrown up from the logo.
ParticleSpec candy() {
  ParticleSpec s;
  s.texture = "candy.png";
  s.maxParticles = 36;
  s.duration = 0.35;
  s.angle = 90;
  s.angleVariance = 70;
  s.speed = 460;
  s.speedVariance = 120;
  s.gravityY = -760;
  s.life = 1.8;
  s.lifeVariance = 0.3;
  s.startSize = 34;
  s.startSizeVariance = 8;
  s.finishSize = 30;
  s.rotationStartVariance = 180;
  s.rotationEnd = 540;
  s.rotationEndVariance = 360;
  // Full white leaves the sweet's own picture untinted.
  s.startColor = {1, 1, 1, 1};
  s.finishColor = {1, 1, 1, 0.2};
  return s;
}

// The finger's sparkle: small twinkles while the finger is down.
ParticleSpec tinyExp() {
  ParticleSpec s;
  s.texture = "sparkle.png";
  s.maxParticles = 40;
  // A duration of -1 never runs out: the emitter goes on until it is stopped, unlike the timed
  // bursts.
  s.duration = -1;
  // 180 to either side covers the full circle, so the base angle does not matter.
  s.angleVariance = 180;
  s.speed = 70;
  s.speedVariance = 30;
  s.sourceVarianceX = 6;
  s.sourceVarianceY = 6;
  s.life = 0.5;
  s.lifeVariance = 0.15;
  s.startSize = 22;
  s.startSizeVariance = 8;
  s.finishSize = 4;
  s.rotationEnd = 180;
  s.startColor = {1, 0.95, 0.6, 1};
  s.startColorVariance = {0, 0.05, 0.4, 0};
  s.finishColor = {1, 0.6, 0.9, 0};
  s.additive = true;
  return s;
}

// A round burst of stars.
ParticleSpec starsExplosion() {
  ParticleSpec s;
  s.texture = "star.png";
  s.maxParticles = 50;
  s.duration = 0.25;
  s.angleVariance = 180;
  s.speed = 260;
  s.speedVariance = 80;
  s.life = 0.9;
  s.lifeVariance = 0.2;
  s.startSize = 28;
  s.startSizeVariance = 10;
  s.finishSize = 8;
  s.rotationEnd = 270;
  s.startColor = kGold;
  s.startColorVariance = {0, 0.15, 0.5, 0};
  s.finishColor = kClear;
  return s;
}

// Notes drifting up from the sound button.
ParticleSpec tinySound() {
  ParticleSpec s;
  s.texture = "note.png";
  s.maxParticles = 6;
  // Emits until stopped, with at most six notes alive at once.
  s.duration = -1;
  s.angle = 90;
  s.angleVariance = 25;
  s.speed = 40;
  s.speedVariance = 10;
  s.sourceVarianceX = 22;
  s.sourceVarianceY = 10;
  s.life = 1.4;
  s.lifeVariance = 0.3;
  s.startSize = 18;
  s.startSizeVariance = 4;
  s.finishSize = 10;
  s.rotationStartVariance = 20;
  s.startColor = {1, 1, 1, 0.9};
  s.finishColor = {1, 0.8, 1, 0};
  return s;
}

// Something put on the girl: hearts and sparkles around her.
ParticleSpec dressExp() {
  ParticleSpec s;
  s.texture = "heart.png";
  s.maxParticles = 40;
  s.duration = 0.45;
  // levelUpHearts() starts from a copy of this spec, so changes to the spread, colours, rotation
  // or finish size here reach it too.
  s.angleVariance = 180;
  s.speed = 170;
  s.speedVariance = 60;
  // Positive gravity pulls upwards, so the hearts float up instead of falling.
  s.gravityY = 60;
  s.sourceVarianceX = 50;
  s.sourceVarianceY = 80;
  s.life = 1.0;
  s.lifeVariance = 0.3;
  s.startSize = 26;
  s.startSizeVariance = 10;
  s.finishSize = 10;
  s.startColor = kPinkish;
  s.startColorVariance = {0, 0.3, 0.25, 0};
  s.finishColor = {1, 0.9, 1, 0};
  return s;
}

// Something moved into place: a ring of sparkles.
ParticleSpec moveParticle() {
  ParticleSpec s;
  s.texture = "sparkle.png";
  s.maxParticles = 44;
  s.duration = 0.35;
  s.angleVariance = 180;
  s.speed = 210;
  s.speedVariance = 40;
  // A negative radial acceleration pulls back towards the emitter: over 0.8 s it takes 96 off the
  // speed of 210, so the ring slows as it widens but does not turn back.
  s.radialAccel = -120;
  s.life = 0.8;
  s.lifeVariance = 0.2;
  s.startSize = 30;
  s.startSizeVariance = 10;
  s.finishSize = 6;
  s.rotationEnd = 200;
  s.startColor = {0.7, 0.95, 1, 1};
  s.startColorVariance = {0.3, 0.05, 0, 0};
  s.finishColor = {1, 1, 0.7, 0};
  s.additive = true;
  return s;
}

// A stage is done: twinkling stars all over the screen for a moment.
ParticleSpec endScene() {
  ParticleSpec s;
  s.texture = "star.png";
  s.maxParticles = 90;
  s.duration = 1.4;
  s.angle = 90;
  s.angleVariance = 180;
  s.speed = 30;
  s.speedVariance = 20;
  // These are half extents: 470 and 310 around the centre of a 960 x 640 screen leave a margin of
  // 10 points, so the emitter has to stand in the middle.
  s.sourceVarianceX = 470;
  s.sourceVarianceY = 310;
  s.life = 1.1;
  s.lifeVariance = 0.4;
  s.startSize = 34;
  s.startSizeVariance = 16;
  s.finishSize = 0;
  s.rotationEnd = 180;
  s.rotationEndVariance = 90;
  s.startColor = kGold;
  s.startColorVariance = {0, 0.2, 0.6, 0};
  s.finishColor = {1, 1, 1, 0};
  return s;
}

// The eating scene's ending: hearts and stars drifting down from the top.
ParticleSpec endSceneNew4() {
  ParticleSpec s;
  s.texture = "heart.png";
  s.maxParticles = 80;
  s.duration = 1.6;
  // 270 is straight down. In a mean life of 3 s a heart falls 140 * 3 + 40 * 9 / 2 = 600 points,
  // nearly the 640 of the design height.
  s.angle = 270;
  s.angleVariance = 20;
  s.speed = 140;
  s.speedVariance = 50;
  s.gravityY = -40;
  s.sourceVarianceX = 480;
  s.sourceVarianceY = 40;
  s.life = 3.0;
  s.lifeVariance = 0.6;
  s.startSize = 30;
  s.startSizeVariance = 12;
  s.finishSize = 22;
  s.rotationStartVariance = 30;
  s.rotationEndVariance = 60;
  s.startColor = {1, 0.5, 0.7, 1};
  s.startColorVariance = {0, 0.4, 0.3, 0};
  s.finishColor = {1, 0.8, 0.9, 0};
  return s;
}

// The level-complete overlay's two heart bursts.
ParticleSpec levelUpHearts() {
  // The copy comes first, and the lines after it replace only what differs; the heart picture,
  // pink colours and full-circle spread stay.
  ParticleSpec s = dressExp();
  s.maxParticles = 60;
  s.duration = 0.5;
  s.speed = 300;
  s.speedVariance = 90;
  s.gravityY = -200;
  s.sourceVarianceX = 20;
  s.sourceVarianceY = 20;
  s.life = 1.3;
  s.startSize = 34;
  return s;
}

// One of the five completion stars: a big golden fountain.
ParticleSpec completionStar() {
  // Keeps the star picture, the gold fading to clear white and the spin of the round burst.
  ParticleSpec s = starsExplosion();
  s.maxParticles = 70;
  s.duration = 0.6;
  // Both angle fields must be replaced, because the copied variance of 180 would throw stars
  // downwards too; now they leave between 30 and 150 degrees.
  s.angle = 90;
  s.angleVariance = 60;
  s.speed = 330;
  s.gravityY = -300;
  s.life = 1.4;
  s.startSize = 40;
  s.startSizeVariance = 14;
  s.finishSize = 12;
  return s;
}

// The first nine paths must match kParticles in ShellAssets.h letter for letter, capitals
// included; the last two are not in that table.
TB_RECIPE("particles/files", 1, [](AssetTree& out) {
  writeParticle(out, "particles/onPodium.plist", onPodium());
  writeParticle(out, "particles/candy_0.plist", candy());
  writeParticle(out, "particles/tinyExp.plist", tinyExp());
  writeParticle(out, "particles/starsExplosion.plist", starsExplosion());
  writeParticle(out, "particles/tinySound.plist", tinySound());
  writeParticle(out, "particles/dressExp.plist", dressExp());
  writeParticle(out, "particles/moveParticle.plist", moveParticle());
  writeParticle(out, "particles/endScene.plist", endScene());
  writeParticle(out, "particles/EndSceneNew4.plist", endSceneNew4());
  writeParticle(out, "particles/levelUpHearts.plist", levelUpHearts());
  writeParticle(out, "particles/completionStar.plist", completionStar());
});

}  // namespace
}  // namespace assets
