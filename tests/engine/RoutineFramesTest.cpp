/*
 * Checks the pool that keeps ended routine frames by size class for later use. The pool is static
 * and shared by the tests, so each one starts and ends with Reset, which drops whatever is kept.
 */
#include "engine/RoutineFrames.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

TEST(RoutineFrames, AnEndedFrameIsTakenAgainBySameSizedOnesAndLargeOnesAreNotKept) {
    RoutineFrames::Reset();
    void* first = RoutineFrames::Take(100);
    RoutineFrames::Give(first, 100);
    EXPECT_EQ(RoutineFrames::Kept(100), 1u);
    // A request for 120 bytes gets the very block given back as 100.
    EXPECT_EQ(RoutineFrames::Take(120), first);  // the same size class
    RoutineFrames::Give(first, 120);
    void* large = RoutineFrames::Take(5000);
    RoutineFrames::Give(large, 5000);
    EXPECT_EQ(RoutineFrames::Kept(5000), 0u);
    RoutineFrames::Reset();
    EXPECT_EQ(RoutineFrames::Kept(100), 0u);
}

TEST(RoutineFrames, WarmingMakesAFewOfEachSizeAndKeepsWhatEndedRoutinesLeft) {
    RoutineFrames::Reset();
    RoutineFrames::Warm();
    const size_t few = RoutineFrames::Kept(300);
    EXPECT_GT(few, 0u);
    EXPECT_EQ(RoutineFrames::Kept(64), few);
    std::vector<void*> running;
    // Taking three more than were warmed empties the class and forces new frames. All of them are
    // kept once given back, and a second Warm neither trims nor adds to them.
    for (size_t i = 0; i < few + 3; ++i) running.push_back(RoutineFrames::Take(300));
    EXPECT_EQ(RoutineFrames::Kept(300), 0u);
    for (void* frame : running) RoutineFrames::Give(frame, 300);
    RoutineFrames::Warm();
    EXPECT_EQ(RoutineFrames::Kept(300), few + 3);
    RoutineFrames::Reset();
}
