/*
 * Keeps one process-wide height; zero or a negative value becomes 640.
 */
#include "framework/Screen.h"

namespace tumbleberry {

namespace {
int g_heightPx = 640;
}

int screenHeightPx() {
  return g_heightPx;
}
void setScreenHeightPx(int px) {
  g_heightPx = px > 0 ? px : 640;
}

}  // namespace tumbleberry
