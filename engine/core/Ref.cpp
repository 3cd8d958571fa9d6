/*
 * Counts references and deletes an object at zero; autorelease() only postpones one release()
 * until the pool drains.
 */
#include "engine/core/Ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

Ref::~Ref() = default;

void Ref::release() {
  assert(refCount_ > 0 && "release() of an object already freed");
  if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::shared().add(this);
  return this;
}

AutoreleasePool& AutoreleasePool::shared() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::drain() {
  // Releasing may free objects whose destructors autorelease others; loop until empty.
  while (!objects_.empty()) {
    std::vector<Ref*> batch;
    // Swapping first means a destructor's autorelease() appends to objects_, not to the vector
    // being iterated.
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
  }
}

// Linear search; references drain() has already moved into its batch are not found.
bool AutoreleasePool::contains(const Ref* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
