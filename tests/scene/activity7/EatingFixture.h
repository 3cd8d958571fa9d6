#pragma once
// Activity 7 built headless on virtual time: helpers to play it stage by stage, as a child
// would: to the counter, a spoon carried to a tray, each girl served, the table, the bites.

#include <array>
#include <string>
#include <vector>

#include "activities/GamePlaySceneEating.h"
#include "assets/manifest/Eating.h"
#include "tests/scene/ActivityFixture.h"

namespace tumbleberry::testing {

namespace eating = assets::manifest::eating;

class EatingFixture : public ActivityFixture<GamePlaySceneEating> {
 protected:
  static engine::harness::EventPattern requestEvent(const std::string& event, int request) {
    return {"control",
            {{"name", "requests"}, {"event", event}, {"index", std::to_string(request)}}};
  }
  static int spoonOf(int request) { return eating::kRequests[request].spoon; }
  static int girlOf(int request) { return eating::kRequests[request].girl; }
  static int slotOf(int request) { return eating::kRequests[request].slot; }
  engine::Node* spoon(int request) const { return a->servingSpoons[spoonOf(request)]; }
  engine::Node* trayOf(int request) const { return a->trayNodes[girlOf(request)]; }

  // Waits until girl g's requests are open (the last of her three is armed).
  void toGirl(int girl) {
    for (int g = 0; g <= girl; ++g) {
      if (!a->requestReady[g * 3 + 2]) runUntil(requestEvent("armed", g * 3 + 2), 17);
      if (g < girl) serveGirl(g, {0, 1, 2});
    }
  }
  // Carries the request's spoon onto its girl's tray; returns the time of the drop.
  double serve(int request) {
    mark();
    drag(at(spoon(request)), at(trayOf(request)));
    const std::vector<double> drops = since(requestEvent("drop", request));
    EXPECT_EQ(drops.size(), 1u) << "request " << request << " was not served";
    return drops.empty() ? -1 : drops.front();
  }
  // Serves girl g's requests in the order given (0 to 2), each after the landing before it.
  double serveGirl(int girl, std::array<int, 3> order) {
    double last = -1;
    for (int i = 0; i < 3; ++i) {
      const int r = girl * 3 + order[i];
      if (!a->requestReady[r]) runUntil(requestEvent("armed", r), 1);
      last = serve(r);
    }
    return last;
  }
  // All three served and sitting at the table, the first bite waiting.
  void toTable() {
    toGirl(2);
    serveGirl(2, {0, 1, 2});
    runUntil({"clip", {{"clip", "EatAni0"}, {"loop", "true"}}}, 11);
  }
  void eatUpTo(int bite) {
    for (int i = 0; i < bite; ++i) {
      tapNode(a->tableFoods[i]);
      runUntil({"clip", {{"clip", eating::clip::EatAni[i + 1]}, {"loop", "true"}}}, 2);
    }
  }
};

}  // namespace tumbleberry::testing
