/*
 * Puts counting versions of malloc, calloc and realloc in front of glibc's own; each counts while
 * `counting` is set, then passes the request on. free stays glibc's, as the blocks still come from
 * its heap.
 */
#include "tests/support/allocation_counter.hpp"

#include <cstddef>

namespace test_support::allocation_counter {

bool counting = false;
long allocations = 0;

}  // namespace test_support::allocation_counter

// A place to stop a debugger at a counted allocation.
extern "C" __attribute__((noinline)) void countedAllocation() {
  ++test_support::allocation_counter::allocations;
  asm volatile("");
}

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
// glibc's own entry points. Calling malloc inside the replacement would recurse without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* malloc(std::size_t size) {
  if (test_support::allocation_counter::counting) countedAllocation();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  if (test_support::allocation_counter::counting) countedAllocation();
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  if (test_support::allocation_counter::counting) countedAllocation();
  return __libc_realloc(p, size);
}
}
#endif
