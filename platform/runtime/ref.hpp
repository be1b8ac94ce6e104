#pragma once
// Handles to scene objects and components that read as missing once their target is destroyed.
// Every object and component owns a small life token; a Ref keeps the token (not the target) alive,
// so a stale Ref is safe to test and never dangles.
#include <memory>

namespace platform {

struct LifeToken {
  bool alive = true;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null Ref
  Ref(T* target, std::shared_ptr<LifeToken> token) : target_(target), token_(std::move(token)) {}
  // A Ref to a derived type converts to a Ref to its base.
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : target_(other.rawPointer()), token_(other.token()) {}  // NOLINT

  T* get() const { return (target_ && token_ && token_->alive) ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() { target_ = nullptr; token_.reset(); }

  // For conversions; prefer get().
  T* rawPointer() const { return target_; }
  const std::shared_ptr<LifeToken>& token() const { return token_; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace platform
