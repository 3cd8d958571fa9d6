#pragma once
// The screen's height in pixels, which banner heights are measured against. The application
// sets it from its view; without a view (scene tests) it is the design height.

namespace tumbleberry {

int screenHeightPx();
void setScreenHeightPx(int px);

}  // namespace tumbleberry
