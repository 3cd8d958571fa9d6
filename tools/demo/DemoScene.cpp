/*
 * Builds the scene as a tree of nodes that animate themselves: each helper creates its nodes, adds
 * them to the scene and starts endless actions, so nothing here runs per frame. Picture names are
 * relative to the asset root, which the caller must set before createDemoScene(). Draw order comes
 * from the second argument of addChild, from the floor at 0 up to the click bursts at 6.
 */
#include "DemoScene.h"

#include <string>

#include "engine/action/CompositeActions.h"
#include "engine/action/Ease.h"
#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/core/Log.h"
#include "engine/input/Menu.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/MenuItemImage.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"

namespace demo {

using namespace engine;

namespace {

void addBalls(Scene* scene) {
  Sprite* red = Sprite::create("ball-red.png");
  red->setPosition(160, 420);
  scene->addChild(red, 2);
  // The two moves are relative and cancel out: x goes 160 to 800 and back in 2.4 s. Unequal
  // offsets would make the ball drift further at each repeat.
  red->runAction(RepeatForever::create(Sequence::create(
      {EaseAction::create(EaseCurve::CubicInOut, MoveBy::create(1.2, {640, 0})),
       EaseAction::create(EaseCurve::CubicInOut, MoveBy::create(1.2, {-640, 0}))})));

  Sprite* green = Sprite::create("ball-green.png");
  green->setPosition(300, 260);
  scene->addChild(green, 2);
  green->runAction(RepeatForever::create(
      Sequence::create({EaseAction::create(EaseCurve::BounceOut, MoveBy::create(0.8, {0, -80})),
                        MoveBy::create(0.6, {0, 80})})));

  Sprite* star = Sprite::create("star.png");
  star->setPosition(700, 250);
  scene->addChild(star, 3);
  // Turning and pulsing are two separate actions, so they run side by side; in one Sequence they
  // would take turns.
  star->runAction(RepeatForever::create(RotateBy::create(2.0, 360)));
  star->runAction(RepeatForever::create(
      Sequence::create({ScaleTo::create(0.5, 1.3f), ScaleTo::create(0.5, 1.0f)})));

  // Half transparent, above the red ball: the blending shows.
  Sprite* ghost = Sprite::create("star.png");
  ghost->setPosition(480, 420);
  ghost->setScale(1.6f);
  ghost->setOpacity(110);
  ghost->setColor({120, 160, 255});
  scene->addChild(ghost, 4);
}

void addBar(Scene* scene) {
  ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));
  bar->setMidpoint({0, 0.5f});
  bar->setBarChangeRate({1, 0});
  bar->setPosition(480, 560);
  scene->addChild(bar, 2);
  bar->runAction(RepeatForever::create(
      Sequence::create({ProgressFromTo::create(2.0, 0, 100), DelayTime::create(0.4)})));

  DrawNode* frame = DrawNode::create();
  // The box is centred on the bar's position: (278 + 682) / 2 = 480 and (546 + 574) / 2 = 560.
  // Move both together.
  const Vec2 box[4] = {{278, 546}, {682, 546}, {682, 574}, {278, 574}};
  frame->drawPolygon(box, 4, {1, 1, 1, 0.4f}, 2, {0.2f, 0.3f, 0.6f, 1});
  scene->addChild(frame, 1);
}

void addButton(Scene* scene) {
  Label* caption = Label::create("clicks: 0", 26);
  caption->setColor({40, 50, 90});
  caption->setPosition(480, 160);
  scene->addChild(caption, 5);

  // The count must outlive this function, so the callback shares ownership of it. The caption and
  // scene are plain pointers and have to live as long as the button does.
  auto clicks = std::make_shared<int>(0);
  MenuItemImage* button =
      MenuItemImage::create("button.png", "button-pressed.png", [caption, clicks, scene](Ref*) {
        ++*clicks;
        caption->setString("clicks: " + std::to_string(*clicks));
        log::info("demo: button clicked");
        Sprite* burst = Sprite::create("star.png");
        burst->setPosition(kButtonX, kButtonY + 40);
        burst->setScale(0.3f);
        scene->addChild(burst, 6);
        // RemoveSelf comes last, after the 0.8 s of rising and fading, so that finished bursts
        // don't pile up in the scene.
        burst->runAction(
            Sequence::create({Spawn::create({MoveBy::create(0.8, {0, 180}), FadeOut::create(0.8),
                                             RotateBy::create(0.8, 180)}),
                              RemoveSelf::create()}));
      });
  button->setPosition(kButtonX, kButtonY);
  Label* text = Label::create("Press me", 28);
  text->setPosition(80, 36);
  button->addChild(text, 1);
  Menu* menu = Menu::create({button});
  // With the menu at the origin, the button's position is also its scene position, which the
  // headless click at kButtonX, kButtonY relies on.
  menu->setPosition(0, 0);
  scene->addChild(menu, 5);
}

}  // namespace

Scene* createDemoScene() {
  Scene* scene = Scene::create();
  Sprite* floor = Sprite::create("floor.png");
  floor->setAnchorPoint({0, 0});
  scene->addChild(floor, 0);
  Label* title = Label::create("engine demo", 36);
  title->setColor({60, 70, 120});
  title->setPosition(480, 610);
  scene->addChild(title, 5);
  addBalls(scene);
  addBar(scene);
  addButton(scene);
  return scene;
}

}  // namespace demo
