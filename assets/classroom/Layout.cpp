// "ClassRoomScene.csb", the main layout of activity 5, with every sub-layout the scene runs a
// timeline of, and the activity's two particle files.
//
// The main timeline is the room's story in the order it is played: the task buttons' hints,
// the microphone set down, the classmates walking in and sitting down, the band panel coming
// and the band handed over, the colour panel coming and going, the timetable coming. Every
// clip keys only its own tracks, and each frame at which the scene pauses the timeline or
// replays a clip (70, 530, 890, 1060, 1260) shows the room as it is at that moment.

#include "assets/builders/ItemGrid.h"
#include "assets/builders/Palette.h"
#include "assets/builders/Particles.h"
#include "assets/classroom/ClassRoom.h"
#include "tools/assetgen/kit/AssetTree.h"
#include "tools/assetgen/kit/Recipe.h"

namespace assets::classroom {
namespace {

// --- the main timeline's clips, in frames
constexpr int kBtnAni[5][2] = {{1, 61}, {484, 524}, {840, 880}, {1025, 1055}, {1200, 1250}};
constexpr int kMicPlace[2] = {m::frame::micPicked, 110};
constexpr int kGirlCome[3] = {112, 236, 360};  // each 120 frames
constexpr int kSitting[3] = {540, 640, 740};   // each 90 frames
constexpr int kBandShow[2] = {m::frame::bandShow, 945};
constexpr int kBandToGirl[2] = {960, 1020};
constexpr int kGridCome[2] = {m::frame::tableGridCome, 1100};
constexpr int kGridRemove[2] = {1110, 1150};
constexpr int kTimetableShow[2] = {m::frame::timetableShow, 1315};

void pulse(TimelineBuilder& tl, const std::string& node, int first, int last) {
  tl.scale(node, first, 1.f);
  tl.scale(node, (first + last) / 2, 1.16f);
  tl.scale(node, last, 1.f);
}

void taskButtonHints(TimelineBuilder& tl) {
  for (int b = 0; b < 5; ++b) {
    const std::string name = m::node::taskButtons[b];
    pulse(tl, name, kBtnAni[b][0], kBtnAni[b][1]);
    tl.clip(m::clip::btnAni[b], kBtnAni[b][0], kBtnAni[b][1]);
    // The tasks still to come wait, pale, until their button's turn.
    if (b > 0) {
      tl.opacity(name, 0, 120, KeyEase::Hold);
      tl.opacity(name, kBtnAni[b][0], 255);
    }
  }
}

void micPlace(TimelineBuilder& tl) {
  const int f = kMicPlace[0];
  tl.opacity(m::node::mike, f, 90, KeyEase::Hold);
  tl.opacity(m::node::mike, f + 1, 255);
  tl.position(m::node::mike, f, kMike, KeyEase::Hold);
  tl.position(m::node::mike, f + 1, kMike + Vec2{0, 60}, KeyEase::QuadIn);
  tl.position(m::node::mike, f + 16, kMike, KeyEase::QuadOut);
  tl.position(m::node::mike, f + 26, kMike + Vec2{0, 10}, KeyEase::QuadIn);
  tl.position(m::node::mike, kMicPlace[1], kMike);
  tl.clip(m::clip::MicPlace, kMicPlace[0], kMicPlace[1]);
}

// A classmate walks in from the left to her place behind the desks, and later sits down: she
// hops and sinks behind her desk, which hides her legs.
void classmates(TimelineBuilder& tl, const std::vector<Classmate>& girls) {
  for (int g = 0; g < 3; ++g) {
    const std::string name = m::node::girls[g];
    const Vec2 door{kGirlsEnterX, kStandingY}, place{kGirlSeatsX[g], kStandingY};
    const int come = kGirlCome[g];
    tl.position(name, come, door, KeyEase::Linear);
    tl.position(name, come + 110, place);
    TimelineBuilder legs = tl.scoped(name);
    girls[g].doll.walk(legs, come, come + 110, 6);
    tl.clip(m::clip::GirlCome[g], come, come + 120);

    const int sit = kSitting[g];
    const Vec2 seat{kGirlSeatsX[g], kSittingY};
    tl.position(name, sit, place, KeyEase::QuadOut);
    tl.position(name, sit + 20, place + Vec2{0, 16}, KeyEase::QuadIn);
    tl.position(name, sit + 60, seat, KeyEase::QuadOut);
    tl.position(name, sit + 72, seat + Vec2{0, 6}, KeyEase::QuadIn);
    tl.position(name, sit + 90, seat);
    tl.clip(m::clip::SittingGirl[g], sit, sit + 90);
  }
}

// A panel pops up over the room: hidden before, full size at the clip's end.
void panelComes(TimelineBuilder& tl, const std::string& name, int first, int last) {
  // At rest (hidden) the panel lies exactly on the scene, so its space is the scene's.
  tl.scale(name, 0, 1.f, KeyEase::Hold);
  tl.opacity(name, 0, 255, KeyEase::Hold);
  tl.shown(name, 0, false);
  tl.shown(name, first, true);
  tl.scale(name, first, 0.3f, KeyEase::QuadOut);
  tl.scale(name, first + (last - first) * 2 / 3, 1.04f);
  tl.scale(name, last, 1.f);
  tl.opacity(name, first, 0);
  tl.opacity(name, first + (last - first) / 2, 255);
}

// The band leaves the desk for the third classmate's hand, which she holds up to show it.
void bandToGirl(TimelineBuilder& tl, const Classmate& girl) {
  const int f = kBandToGirl[0], last = kBandToGirl[1];
  tl.shown(m::node::bandBg, f, false);
  tl.position(m::node::band, f, kBandOnDesk, KeyEase::QuadOut);
  tl.position(m::node::band, f + 26, (kBandOnDesk + kBandOnWrist) * 0.5f + Vec2{0, 90},
              KeyEase::QuadIn);
  tl.position(m::node::band, f + 52, kBandOnWrist);
  tl.scale(m::node::band, f, 1.f);
  tl.scale(m::node::band, f + 52, 0.75f);
  const std::string arm = std::string(m::node::girls[2]) + "/" + girl.doll.armPath(false, 1);
  tl.rotation(arm, f, girl.doll.armRest(false), KeyEase::QuadOut);
  tl.rotation(arm, f + 24, -125);
  tl.rotation(arm, last, -125);
  tl.clip(m::clip::BandMoveTogirl, f, last);
}

void colourPanel(TimelineBuilder& tl) {
  const char* grid = m::node::tableGrid;
  tl.position(grid, kGridCome[0], kGridAway, KeyEase::QuadOut);
  tl.position(grid, kGridCome[1] - 8, kGridIn + Vec2{0, -12});
  tl.position(grid, kGridCome[1], kGridIn);
  tl.clip(m::clip::TableGridCome, kGridCome[0], kGridCome[1]);
  tl.position(grid, kGridRemove[0], kGridIn, KeyEase::QuadIn);
  tl.position(grid, kGridRemove[1], kGridAway);
  tl.clip(m::clip::TableGridRemove, kGridRemove[0], kGridRemove[1]);
}

TimelineData mainTimeline(const std::vector<Classmate>& girls) {
  TimelineBuilder tl;
  taskButtonHints(tl);
  micPlace(tl);
  classmates(tl, girls);
  panelComes(tl, m::node::bandBg, kBandShow[0], kBandShow[1]);
  tl.clip(m::clip::BandBgShow, kBandShow[0], kBandShow[1]);
  bandToGirl(tl, girls[2]);
  colourPanel(tl);
  panelComes(tl, m::node::timetable, kTimetableShow[0], kTimetableShow[1]);
  tl.clip(m::clip::TimeTableBgShow, kTimetableShow[0], kTimetableShow[1]);
  return tl.build();
}

ParticleSpec shineStar() {
  // Golden twinkles bursting around one thing: the microphone, the band, the timetable.
  ParticleSpec s;
  s.texture = "sparkle.png";
  s.maxParticles = 40;
  s.duration = 0.8;
  s.angleVariance = 180;
  s.speed = 90;
  s.speedVariance = 40;
  s.sourceVarianceX = 40;
  s.sourceVarianceY = 40;
  s.life = 0.9;
  s.lifeVariance = 0.3;
  s.startSize = 34;
  s.startSizeVariance = 12;
  s.finishSize = 4;
  s.rotationEnd = 180;
  s.startColor = {1.0, 0.9, 0.35, 1.0};
  s.startColorVariance = {0.0, 0.1, 0.3, 0.0};
  s.finishColor = {1.0, 1.0, 1.0, 0.0};
  s.additive = true;
  return s;
}

ParticleSpec complation() {
  // Hearts and stars showering over the room as a classmate arrives and at the end.
  ParticleSpec s;
  s.texture = "heart.png";
  s.maxParticles = 150;
  s.duration = 1.2;
  s.angle = 90;
  s.angleVariance = 35;
  s.speed = 400;
  s.speedVariance = 120;
  s.gravityY = -360;
  s.sourceVarianceX = 400;
  s.sourceVarianceY = 10;
  s.life = 2.3;
  s.lifeVariance = 0.5;
  s.startSize = 28;
  s.startSizeVariance = 10;
  s.finishSize = 14;
  s.rotationEnd = 220;
  s.rotationEndVariance = 140;
  s.startColor = {1.0, 0.5, 0.7, 1.0};
  s.startColorVariance = {0.0, 0.4, 0.3, 0.0};
  s.finishColor = {1.0, 1.0, 1.0, 0.2};
  return s;
}

TB_RECIPE("classroom/particles", 1, [](assetgen::AssetTree& out) {
  writeParticle(out, "particles/classRoomShine.plist", shineStar());
  writeParticle(out, "particles/classRoomComplation.plist", complation());
});

TB_RECIPE("classroom/layouts", 4, [](assetgen::AssetTree& out) {
  PictureStore pics(out);
  const LayoutDocument teacher = teacherLayout(pics);
  std::vector<Classmate> girls;
  for (int n = 1; n <= 3; ++n) girls.push_back(makeClassmate(pics, n));
  const LayoutDocument band = bandLayout(pics);
  const LayoutDocument timetable = timetableLayout(pics);
  const LayoutDocument teacherPop = teacherPopLayout(pics);
  const LayoutDocument girlPop = girlPopLayout(pics);
  const LayoutDocument hand = handLayout(pics);
  const LayoutDocument mikeHand = mikeHandLayout(pics);
  writeSceneLayout(out, m::file::teacher, teacher);
  for (int g = 0; g < 3; ++g) writeSceneLayout(out, m::file::girls[g], girls[g].layout);
  writeSceneLayout(out, m::file::band, band);
  writeSceneLayout(out, m::file::timetable, timetable);
  writeSceneLayout(out, m::file::teacherPop, teacherPop);
  writeSceneLayout(out, m::file::girlPop, girlPop);
  writeSceneLayout(out, m::file::hand, hand);
  writeSceneLayout(out, m::file::mikeHand, mikeHand);
  writeDeskColours(pics);

  LayoutDocument doc;
  doc.root = sceneRoot("ClassRoomScene");
  addChild(doc.root, spriteOf("Room", roomPicture(pics), {0, 0}, {0, 0}), 0);
  const std::vector<Picture> pictures = wallPictures(pics);
  for (int k = 0; k < 3; ++k) {
    // A picture's place shows it pale while it is carried there, and in full once hung.
    LayoutNode spot = buttonOf(m::node::pictureSpots[k], pictures[k], kPictureSpots[k]);
    spot.visible = false;
    spot.opacity = 110;
    addChild(doc.root, spot, 0);
  }
  LayoutNode wall = spriteOf(m::node::wallTimetable, wallTimetablePicture(pics), kNoticeBoard);
  wall.visible = false;
  addChild(doc.root, wall, 0);
  LayoutNode teacherNode = embed(teacher, m::node::teacher, kTeacherFeet);
  teacherNode.scaleX = teacherNode.scaleY = kTeacherScale;
  addChild(doc.root, teacherNode, 0);
  addChild(doc.root, spriteOf("TeacherDesk", teacherDeskPicture(pics), kTeacherDesk), 0);
  LayoutNode mike = buttonOf(m::node::mike, microphonePicture(pics), kMike);
  mike.opacity = 90;  // where the microphone goes, until it is there
  addChild(doc.root, mike, 0);
  for (int g = 0; g < 3; ++g) {
    LayoutNode girl = embed(girls[g].layout, m::node::girls[g], {kGirlsEnterX, kStandingY});
    girl.scaleX = girl.scaleY = kGirlScale;
    addChild(doc.root, girl, 0);
  }
  for (int d = 0; d < 2; ++d)
    addChild(doc.root, spriteOf(m::node::tables[d], woodenDesk(pics, d), kDesks[d]), 0);
  LayoutNode bracelet = spriteOf(m::node::band, bandOnDeskPicture(pics), kBandOnDesk);
  bracelet.visible = false;
  addChild(doc.root, bracelet, 1);
  LayoutNode shine = LayoutNode::particle(m::node::shineStar, "particles/classRoomShine.plist");
  shine.position = kMike;
  addChild(doc.root, shine, 4);
  for (int b = 0; b < 5; ++b) addChild(doc.root, taskButton(pics, b, pictures[0]), 2);
  addChild(doc.root, embed(teacherPop, m::node::teacherPop, kTeacherMouth), 3);
  addChild(doc.root, embed(girlPop, m::node::girlPopUp, kGirlMouth), 3);
  addChild(doc.root, embed(band, m::node::bandBg, {480, 320}), 5);
  ItemGridSpec gridSpec{m::node::tableGrid, m::node::swatch, kScenes + "/colourGrid",
                        palette::kTeal};
  LayoutNode grid = itemGrid(pics, gridSpec, swatchPictures());
  grid.position = kGridAway;
  addChild(doc.root, grid, 5);
  addChild(doc.root, embed(timetable, m::node::timetable, {480, 320}), 5);
  addChild(doc.root, embed(hand, m::node::hand, {0, 0}), 7);
  addChild(doc.root, embed(mikeHand, m::node::mikeHand, kMikeFingertip), 7);
  LayoutNode stars =
      LayoutNode::particle(m::node::completion, "particles/classRoomComplation.plist");
  stars.position = {480, 200};
  addChild(doc.root, stars, 8);
  doc.timeline = mainTimeline(girls);
  writeSceneLayout(out, m::file::main, doc);
});

}  // namespace
}  // namespace assets::classroom
