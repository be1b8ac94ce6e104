/*
 * Erases the type of a callable behind a static table of three functions: call, move and destroy.
 * The constructor picks the table for inside or heap storage, and everything later goes through
 * ops_, which also tells whether a callable is held. Moving hands over both the callable and the
 * table, so one object at a time is responsible for destroying it.
 */
#pragma once
// A callable with no arguments that keeps small captures (up to six pointers) inside itself, so
// queueing a delayed call does not allocate; larger ones go to the heap. Move-only.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

class DelayedCall {
 public:
  DelayedCall() = default;
  // DelayedCall itself is excluded, so moving one picks the move constructor instead of wrapping
  // it in another.
  template <class F, class D = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<D, DelayedCall> && std::is_invocable_v<D&>>>
  DelayedCall(F&& f) {  // NOLINT: converts from any callable, as std::function does
    if constexpr (fitsInside<D>()) {
      ::new (static_cast<void*>(inside_)) D(std::forward<F>(f));
      ops_ = insideOps<D>();
    } else {
      outside_ = new D(std::forward<F>(f));
      ops_ = outsideOps<D>();
    }
  }
  DelayedCall(DelayedCall&& other) noexcept { take(other); }
  DelayedCall& operator=(DelayedCall&& other) noexcept {
    if (this != &other) {
      // The old callable must be destroyed before its storage is overwritten.
      reset();
      take(other);
    }
    return *this;
  }
  DelayedCall(const DelayedCall&) = delete;
  DelayedCall& operator=(const DelayedCall&) = delete;
  ~DelayedCall() { reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  // Must not be called while empty, since ops_ is then null.
  void operator()() { ops_->call(*this); }
  void reset() {
    if (ops_) ops_->destroy(*this);
    ops_ = nullptr;
  }

 private:
  // With 8-byte pointers this is 48 bytes, so seven captured pointers go to the heap.
  static constexpr std::size_t kInside = 6 * sizeof(void*);
  template <class D>
  static constexpr bool fitsInside() {
    // A move that could throw is kept out because take is noexcept; heap callables move by
    // pointer.
    return sizeof(D) <= kInside && alignof(D) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<D>;
  }
  struct Ops {
    void (*call)(DelayedCall&);
    void (*move)(DelayedCall& to, DelayedCall& from);  // leaves `from` without a callable
    void (*destroy)(DelayedCall&);
  };
  template <class D>
  static D& insideOf(DelayedCall& c) {
    return *std::launder(reinterpret_cast<D*>(c.inside_));
  }
  template <class D>
  static void callInside(DelayedCall& c) {
    insideOf<D>(c)();
  }
  template <class D>
  static void moveInside(DelayedCall& to, DelayedCall& from) {
    ::new (static_cast<void*>(to.inside_)) D(std::move(insideOf<D>(from)));
    // The moved-from object still needs its destructor, as take clears ops_ and reset will then
    // skip it.
    insideOf<D>(from).~D();
  }
  template <class D>
  static void destroyInside(DelayedCall& c) {
    insideOf<D>(c).~D();
  }
  template <class D>
  static void callOutside(DelayedCall& c) {
    (*static_cast<D*>(c.outside_))();
  }
  static void moveOutside(DelayedCall& to, DelayedCall& from) { to.outside_ = from.outside_; }
  template <class D>
  static void destroyOutside(DelayedCall& c) {
    delete static_cast<D*>(c.outside_);
  }
  template <class D>
  static const Ops* insideOps() {
    static constexpr Ops ops{&callInside<D>, &moveInside<D>, &destroyInside<D>};
    return &ops;
  }
  template <class D>
  static const Ops* outsideOps() {
    static constexpr Ops ops{&callOutside<D>, &moveOutside, &destroyOutside<D>};
    return &ops;
  }

  // Expects this object to be empty: nothing held here is destroyed first.
  void take(DelayedCall& other) noexcept {
    if (!other.ops_) return;
    other.ops_->move(*this, other);
    ops_ = other.ops_;
    other.ops_ = nullptr;
  }

  const Ops* ops_ = nullptr;
  // ops_ decides which member is in use.
  union {
    alignas(std::max_align_t) unsigned char inside_[kInside];
    void* outside_;
  };
};

}  // namespace platform
