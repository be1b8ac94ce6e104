#pragma once
// Counts every operator new of the process while `counting` is set: the game's and the engine's
// own allocations, not the C allocations of libraries beneath them (Box2D's buffers go through
// malloc and grow on their own to the largest a fight has needed). A program that links it counts
// for all its code, so each counting test is a program of its own. Under the address sanitizer,
// which replaces operator new itself, nothing is counted and kCounts is false.

namespace test_support::new_counter {

extern bool counting;     // count while set
extern long allocations;  // allocations counted so far

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCounts = false;
#else
inline constexpr bool kCounts = true;
#endif

}  // namespace test_support::new_counter
