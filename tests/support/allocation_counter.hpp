#pragma once
// Counts every malloc, calloc and realloc of the process while `counting` is set. A program that
// links it counts for all its code (gtest's own included), so each counting test is a program of
// its own and switches counting on only around the steps it checks. Under the address sanitizer,
// which owns malloc, nothing is counted and kCounts is false.
//
//   allocations = 0;
//   counting = true;
//   w.steps(300);
//   counting = false;
//   EXPECT_EQ(allocations, 0);
//
// To see where a counted allocation comes from, break on countedAllocation in a debugger.

namespace test_support::allocation_counter {

extern bool counting;     // count while set
extern long allocations;  // allocations counted so far

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kCounts = false;
#else
inline constexpr bool kCounts = true;
#endif

}  // namespace test_support::allocation_counter

extern "C" void countedAllocation();
