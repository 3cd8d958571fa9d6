#pragma once
// The invisible first scene: it writes the launch defaults and, 0.4 s after it has appeared,
// fades to the splash.

#include "framework/loadAd.h"

namespace engine {
class Scene;
}

namespace tumbleberry {

class Policy : public loadAd {
 public:
  static engine::Scene* createScene();
  static Policy* create();
  bool init() override;
  void onEnterTransitionDidFinish() override;
};

}  // namespace tumbleberry
