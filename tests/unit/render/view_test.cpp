// The view's event pump: SDL input becomes touches in design points, keys, and life-cycle
// hooks.

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include "GlFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace engine::testing {
namespace {

// Feeds hand-made SDL events to the view and checks what comes out the other side: touches, key
// codes, life-cycle hooks and the end of the run loop. The helpers call handleEvent directly, so
// an event takes effect before the helper returns and no SDL queue is involved. Listeners
// registered in SetUp append to two shared logs, which the input tests compare whole, so an extra,
// lost or reordered event fails them. Other tests check the surface's bit depths and the
// statistics display.
class ViewTest : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    auto* touches = TouchListener::create();
    // log returns nothing, so the comma expression makes true the callback's answer.
    touches->onTouchBegan = [this](Touch* t) { return log("began", t), true; };
    touches->onTouchMoved = [this](Touch* t) { log("moved", t); };
    touches->onTouchEnded = [this](Touch* t) { log("ended", t); };
    touches->onTouchCancelled = [this](Touch* t) { log("cancelled", t); };
    director->eventDispatcher().addEventListenerWithFixedPriority(touches, -1);
    auto* keys = KeyboardListener::create();
    keys->onKeyPressed = [this](KeyCode k) { pressed.push_back(k); };
    director->eventDispatcher().addEventListenerWithFixedPriority(keys, -1);
  }
  // Entries look like "began 0 100,600": phase, touch id, then the location with its fractions cut
  // off.
  void log(const char* what, Touch* t) {
    seen.push_back(std::string(what) + " " + std::to_string(t->getId()) + " " +
                   std::to_string(int(t->getLocation().x)) + "," +
                   std::to_string(int(t->getLocation().y)));
  }
  void mouse(uint32_t type, int x, int y, uint8_t button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      // The mask says the left button is held even for a motion sent before any press, so a test
      // that expects silence there needs the view to go by the presses it has seen.
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    view->handleEvent(e);
  }
  void key(SDL_Keycode sym, uint32_t type = SDL_KEYDOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    view->handleEvent(e);
  }
  void windowEvent(uint8_t what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    view->handleEvent(e);
  }
  std::vector<std::string> seen;
  std::vector<KeyCode> pressed;
};

TEST_F(ViewTest, SurfaceHasEightBitChannelsDepthAndStencil) {
  const struct {
    GLenum what;
    int bits;
  } asked[] = {{GL_RED_BITS, 8},   {GL_GREEN_BITS, 8},  {GL_BLUE_BITS, 8},
               {GL_ALPHA_BITS, 8}, {GL_DEPTH_BITS, 24}, {GL_STENCIL_BITS, 8}};
  for (const auto& a : asked) {
    // A query that fails leaves this zero in place, which matches none of the expected sizes.
    GLint bits = 0;
    glGetIntegerv(a.what, &bits);
    EXPECT_EQ(bits, a.bits) << a.what;
  }
}

TEST_F(ViewTest, LeftMouseButtonIsOneFingerInDesignPoints) {
  mouse(SDL_MOUSEMOTION, 10, 10);  // no button down: nothing
  // SDL's y runs down and design y runs up over 640 points: 640 - 40 = 600 here, then 580 and 0
  // below.
  mouse(SDL_MOUSEBUTTONDOWN, 100, 40);
  mouse(SDL_MOUSEMOTION, 120, 60);
  mouse(SDL_MOUSEBUTTONUP, 130, 640);
  mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);  // other buttons are no finger
  EXPECT_EQ(seen,
            (std::vector<std::string>{"began 0 100,600", "moved 0 120,580", "ended 0 130,0"}));
}

TEST_F(ViewTest, KeysMapToTheGamesKeyCodes) {
  key(SDLK_ESCAPE);
  key(SDLK_BACKSPACE);
  key(SDLK_a);  // not a key the game knows
  EXPECT_EQ(pressed, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Backspace}));
}

TEST_F(ViewTest, MinimiseAndRestoreCallTheLifeCycleHooksOnceEach) {
  std::vector<std::string> calls;
  view->onBackground = [&] { calls.push_back("background"); };
  view->onForeground = [&] { calls.push_back("foreground"); };
  mouse(SDL_MOUSEBUTTONDOWN, 100, 40);  // a finger down when the app leaves is cancelled
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  // Minimising and hiding both mean leaving, so the second of the pair must add no call; the same
  // holds for restored and shown.
  windowEvent(SDL_WINDOWEVENT_HIDDEN);
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  windowEvent(SDL_WINDOWEVENT_SHOWN);
  EXPECT_EQ(calls, (std::vector<std::string>{"background", "foreground"}));
  ASSERT_EQ(seen.size(), 2u);
  // Finding the text at position 0 is a prefix test, so the cancelled touch's coordinates stay
  // unchecked.
  EXPECT_EQ(seen[1].rfind("cancelled 0", 0), 0u);
}

TEST_F(ViewTest, ClosingTheWindowEndsTheDirectorAndTheRunLoop) {
  windowEvent(SDL_WINDOWEVENT_CLOSE);
  EXPECT_TRUE(director->isEnded());
  EXPECT_FALSE(view->pumpEvents());
  EXPECT_EQ(view->runLoop(), 0);
}

TEST_F(ViewTest, RunLoopPacesFramesAndStopsWhenTheDirectorEnds) {
  Node* n = Node::create();
  scene->addChild(n);
  int updates = 0;
  n->schedule(
      [&](float) {
        // Ending inside the fifth update must prevent a sixth, hence the exact count after the
        // loop returns.
        if (++updates == 5) director->end();
      },
      0, "count");
  EXPECT_EQ(view->runLoop(), 0);
  EXPECT_EQ(updates, 5);
  EXPECT_GE(renderer().getFramesDrawn(), 1u);
}

TEST_F(ViewTest, FrameStatisticsAreOffByDefaultAndDrawAboveTheScene) {
  EXPECT_FALSE(view->isDisplayStats());
  // On a black background a dark box could leave the pixel unchanged; grey lets the shading show.
  renderer().setClearColor({0.5f, 0.5f, 0.5f, 1});
  frame();
  const Color4B corner = pixel(8, 8);
  view->setDisplayStats(true);
  frame();
  EXPECT_NE(pixel(8, 8), corner);            // the shaded box
  EXPECT_EQ(renderer().getDrawCalls(), 0u);  // the scene's count leaves the display out
  view->setDisplayStats(false);
  frame();
  EXPECT_EQ(pixel(8, 8), corner);
}

}  // namespace
}  // namespace engine::testing
