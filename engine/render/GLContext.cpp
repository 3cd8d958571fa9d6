/*
 * The counter keeps running when a context is destroyed, so the context after number 1 gets 2.
 */
#include "engine/render/GLContext.h"

namespace engine::gl {

namespace {
uint32_t g_lastGeneration = 0;
uint32_t g_current = 0;
}  // namespace

uint32_t currentGeneration() {
  return g_current;
}
bool hasContext() {
  return g_current != 0;
}
void contextCreated() {
  g_current = ++g_lastGeneration;
}
void contextDestroyed() {
  g_current = 0;
}

}  // namespace engine::gl
