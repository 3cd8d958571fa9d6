#pragma once
// A fixture for code that opens links: the opener in dry run (checked, paced and traced, no
// browser started), its pacing reset, and every address opened collected from the trace.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/platform/UrlOpener.h"

namespace tumbleberry::testing {

class OpenedUrlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::setUrlOpenerDryRun(true);
    engine::resetUrlPacing();
    previous = engine::trace::setSink([this](const engine::trace::Event& e) {
      if (e.kind == "url") urls.push_back(std::get<std::string>(*e.find("address")));
    });
  }
  void TearDown() override {
    engine::trace::setSink(previous);
    engine::setUrlOpenerDryRun(false);
    engine::resetUrlPacing();
  }
  std::vector<std::string> urls;
  engine::trace::Sink previous;
};

}  // namespace tumbleberry::testing
