// Opening an address from a web page: a new tab, the game's page staying where it is. The
// address was checked and paced by openUrl already; browsers open tabs only shortly after the
// player's touch, which is when the game asks. The opener program "true", as scripted runs
// name it, opens nothing and succeeds, as that program would.
#include <emscripten.h>

#include "engine/platform/UrlLaunch.h"

namespace engine {

namespace {

// 1: opened; 0: the browser refused (a pop-up blocker).
EM_JS(int, tb_page_open_tab, (const char* address), {
  var tab = window.open(UTF8ToString(address), '_blank');
  if (!tab) return 0;
  tab.opener = null;  // the store's page gets no handle on the game's
  return 1;
});

}  // namespace

bool launchOpener(const std::string& program, const std::string& address, std::string* error) {
  if (program == "true") return true;
  if (tb_page_open_tab(address.c_str())) return true;
  *error = "the browser did not open a new tab (a pop-up blocker?)";
  return false;
}

void reapOpeners() {}

void waitForOpeners() {}

}  // namespace engine
