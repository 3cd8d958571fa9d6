#pragma once
// Intrusive reference counting.
//
// An object starts with a count of 1, owned by whoever called `new`. Factories (`create`)
// hand that reference to the autorelease pool, which drops it at the end of the frame: an
// object nobody retained by then is freed. Parents retain their children and the action
// manager retains running actions; long-lived owners hold a RefPtr.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain() { ++refCount_; }
  void release();
  // Gives the caller's reference to the pool; the object lives at least to the frame's end.
  Ref* autorelease();
  uint32_t referenceCount() const { return refCount_; }

 protected:
  Ref() = default;
  virtual ~Ref();

 private:
  uint32_t refCount_ = 1;
};

// Holds the references given by autorelease() until drain(), which the director calls at the
// end of every frame. Single-threaded: only the main thread creates engine objects.
class AutoreleasePool {
 public:
  static AutoreleasePool& shared();
  void add(Ref* object) { objects_.push_back(object); }
  void drain();
  bool contains(const Ref* object) const;
  size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
};

// An owning handle: retains on copy, releases on destruction.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* p) : p_(p) {
    if (p_) p_->retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
  ~RefPtr() { reset(); }

  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  // Takes over a reference the caller already owns (a fresh `new`), without retaining.
  static RefPtr adopt(T* p) {
    RefPtr r;
    r.p_ = p;
    return r;
  }

  void reset() {
    if (p_) std::exchange(p_, nullptr)->release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const RefPtr& o) const { return p_ == o.p_; }
  bool operator==(const T* o) const { return p_ == o; }

 private:
  T* p_ = nullptr;
};

// Two-phase creation: construct, then init(args...); false from init destroys the object and
// gives null. On success the object is autoreleased.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
  T* object = new T();
  if (!object->init(std::forward<Args>(args)...)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
