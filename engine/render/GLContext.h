#pragma once
// Which GL context is current. GL objects (textures, programs, buffers) belong to one context;
// the window reports when it makes one and when it destroys it, and objects made under an older
// context are made again instead of being used or deleted.

#include <cstdint>

namespace engine::gl {

// 0 while no context is current; a new number for every context made.
uint32_t currentGeneration();
bool hasContext();
// Called by the window.
void contextCreated();
void contextDestroyed();

}  // namespace engine::gl
