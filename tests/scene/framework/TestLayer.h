#pragma once
// A bare scene of the chain, for testing what the chain itself does.

#include "framework/loadAd.h"

namespace tumbleberry::testing {

class TestLayer : public loadAd {
 public:
  static TestLayer* create() { return engine::createAutoreleased<TestLayer>(); }
  bool init() override { return Layer::init(); }
};

}  // namespace tumbleberry::testing
