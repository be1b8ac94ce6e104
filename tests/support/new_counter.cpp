#include "tests/support/new_counter.hpp"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace test_support::new_counter {

bool counting = false;
long allocations = 0;

}  // namespace test_support::new_counter

#if !defined(__SANITIZE_ADDRESS__)
// The replacements pair malloc with free on purpose, which the compiler cannot see across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (test_support::new_counter::counting) ++test_support::new_counter::allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
