/*
 * Keeps the current GameServices in a file-level pointer that construction sets and destruction
 * puts back, so nested instances have to be destroyed in reverse order of creation.
 */
#include "framework/GameServices.h"

#include <cstdio>
#include <cstdlib>

namespace tumbleberry {

namespace {
GameServices* g_current = nullptr;
}

GameServices::GameServices() : previous_(g_current) {
  g_current = this;
}

GameServices::~GameServices() {
  if (g_current == this) g_current = previous_;
}

GameServices& GameServices::current() {
  if (!g_current) {
    std::fprintf(stderr,
                 "tumbleberry: no GameServices: the app (or the test fixture) must create one "
                 "before any scene is built\n");
    std::abort();
  }
  return *g_current;
}

}  // namespace tumbleberry
