/*
 * Checks when and in what order the scheduler runs timers, transitions and frame listeners, and
 * that work ends with its owner. Tests start work through an Owner, move time by hand with
 * advance, and compare the marks that callbacks append to a shared log. A puppet takes the place
 * of the objects that transitions move.
 */
#include "engine/core/scheduler.hpp"

#include <gmock/gmock.h>

#include <map>

#include "engine/core/signal.hpp"

namespace engine {
namespace {

using testing::ElementsAre;

struct Puppet : Animatable {
    // A property that was never set reads as 0, which is where the first transition of a test
    // starts from.
    double get(Property property) const override {
        return values.contains(property) ? values.at(property) : 0;
    }
    void set(Property property, double value) override { values[property] = value; }
    bool removed() const override { return gone; }

    std::map<Property, double> values;
    bool gone = false;
};

class Scheduling : public testing::Test {
protected:
    Callback note(char mark) {
        return [this, mark] { log += mark; };
    }

    void frames(int count) {
        for (int frame = 0; frame < count; ++frame) scheduler.advance(frameTime);
    }

    double x() const { return puppet->get(Property::X); }

    Scheduler scheduler{[] { return WallTime(); }};
    Owner owner{scheduler};
    std::shared_ptr<Puppet> puppet = std::make_shared<Puppet>();
    std::string log;
};

TEST_F(Scheduling, WorkEndsInTheFirstFrameThatReachesItsTime) {
    // Sixty frames make a second, so one frame is just under 17 ms and 17 ms needs a second one.
    // Zero still waits for a frame, and 1000 ms must take exactly 60, with no rounding error
    // piling up.
    for (const auto& [time, expectedFrames] : {std::pair(0ms, 1), {17ms, 2}, {100ms, 6}, {1000ms, 60}}) {
        log.clear();
        owner.after(time, note('t'));
        owner.animate(puppet, {.x = 1}, time, note('a'));
        frames(expectedFrames - 1);
        EXPECT_EQ(log, "") << time.count();
        frames(1);
        EXPECT_EQ(log, "ta") << time.count();
    }
}

TEST_F(Scheduling, AFrameRunsTimersByDueTimeThenTransitionsThenListeners) {
    owner.everyFrame([&](Millis) { log += 'f'; });
    owner.animate(puppet, {.x = 1}, 1ms, note('a'));
    owner.after(9ms, note('2'));
    owner.after(9ms, note('3'));
    owner.after(5ms, [&] {
        log += '1';
        owner.after(0ms, note('4'));
        owner.animate(puppet, {.y = 1}, 0ms, note('b'));
    });
    // In the first frame the 5 ms timer goes first although it was added last, and the two at 9 ms
    // keep their order; then come the transition and the listener. What the first timer started
    // waits for the second frame, which adds "4bf".
    frames(2);
    EXPECT_EQ(log, "123af4bf");
}

TEST_F(Scheduling, RepeatingTimersKeepTheirBeatAndSkipWhatAStallSwallowed) {
    int runs = 0;
    owner.every(40ms, [&] { ++runs; });
    const Task thrice = owner.every(40ms, note('x'), 3);
    frames(600);
    // 600 frames are 10 s, and 10 s / 40 ms = 250.
    EXPECT_EQ(runs, 250);
    EXPECT_EQ(log, "xxx");
    EXPECT_FALSE(thrice.pending());

    // The stall spans 250 beats but brings a single run. The two frames after it last about 33 ms,
    // too short for the next beat.
    scheduler.advance(10s);
    frames(2);
    EXPECT_EQ(runs, 251);
}

TEST_F(Scheduling, CallbacksAndTheirClosuresEndWithTheirOwner) {
    const auto captured = std::make_shared<int>();
    const Callback action = [this, captured] { log += '!'; };
    // Counted after the action took its own copy, so any closure left behind later shows up as a
    // higher number.
    const long usesBefore = captured.use_count();
    Signal<> signal;
    auto doomed = std::make_unique<Owner>(scheduler);
    doomed->after(1h, action);
    doomed->every(1ms, action);
    doomed->everyFrame([action](Millis) { action(); });
    doomed->animate(puppet, {.x = 1}, 1ms, action);
    signal.connect(*doomed, action);
    auto guarded = doomed->guard(note('!'));

    doomed.reset();
    frames(1);
    signal.emit();
    // The guarded function outlives its owner and may still be called, but must do nothing.
    guarded();

    EXPECT_EQ(log, "");
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(captured.use_count(), usesBefore);
    EXPECT_EQ(scheduler.pendingCount(), 0U);
}

TEST_F(Scheduling, ACallbackMayDestroyItsOwner) {
    // Five ways for a callback to run: a repeating timer, a frame listener, the end and the start
    // of a transition, and a step of an interpolation. The '!' marks a follow-up that must not
    // come once the owner is gone.
    const std::vector<std::function<void(Owner&, Callback)>> starters = {
        [](Owner& o, Callback action) { o.every(1ms, action); },
        [](Owner& o, Callback action) { o.everyFrame([action](Millis) { action(); }); },
        [&](Owner& o, Callback action) { o.animate(puppet, {.x = 1}, 1ms, action); },
        [&](Owner& o, Callback action) { o.animate(puppet, {.x = 1}, {.onStart = action}, note('!')); },
        [&](Owner& o, Callback action) {
            o.interpolate(
                {}, [action](double) { action(); }, note('!'));
        },
    };
    for (const auto& start : starters) {
        log.clear();
        auto doomed = std::make_unique<Owner>(scheduler);
        // The closure destroys the owner it was given to and then reads its own capture. That
        // works only if the running callback is kept alive until it returns.
        start(*doomed, [&, farewell = std::string("still readable after the end")] {
            doomed.reset();
            log += farewell;
        });
        // A second piece of work of the same owner, due in the same frames, has to be dropped.
        start(*doomed, note('!'));
        frames(2);
        EXPECT_EQ(log, "still readable after the end");
    }
}

TEST_F(Scheduling, CancellingReachesOnlyWhatItNames) {
    const auto other = std::make_shared<Puppet>();
    const auto leaving = std::make_shared<Puppet>();
    owner.after(1ms, note('!'));
    // Ends what was started so far but leaves the owner usable for the work below.
    owner.cancelAll();
    owner.after(1ms, note('!')).cancel();
    owner.animate(other, {.x = 1}, 1ms, note('!'));
    owner.animate(leaving, {.x = 1}, 1ms, note('!'));
    owner.animate(puppet, {.x = 1}, {.time = 1ms, .tag = "pulse"}, note('!'));
    owner.animate(puppet, {.y = 1}, {.time = 1ms, .tag = "slide"}, note('k'));

    scheduler.cancelTransitions(other);
    scheduler.cancelTagged("pulse");
    leaving->gone = true;
    frames(1);
    EXPECT_EQ(log, "k");
}

TEST_F(Scheduling, TheLaterTransitionTakesASharedPropertyForGood) {
    owner.animate(puppet, {.x = 100, .y = 100}, 1000ms, note('1'));
    scheduler.advance(500ms);
    // Takes X over at 500 ms and ends at 600 ms. When the first transition ends at 1000 ms it may
    // finish only Y, so X stays at -20 and the log reads "21".
    owner.animate(puppet, {.x = -20}, 100ms, note('2'));
    scheduler.advance(100ms);
    scheduler.advance(400ms);
    EXPECT_EQ(x(), -20);
    EXPECT_EQ(puppet->get(Property::Y), 100);
    EXPECT_EQ(log, "21");

    owner.animate(puppet, {.x = 100}, 100ms);
    // A transition of no length sets its value at once, without a frame, and the one before it
    // must not drag X on to 100.
    owner.animate(puppet, {.x = 7}, 0ms);
    EXPECT_EQ(x(), 7);
    scheduler.advance(100ms);
    EXPECT_EQ(x(), 7);
}

TEST_F(Scheduling, ADelayedTransitionStartsFromWhereTheObjectThenIs) {
    owner.animate(puppet, {.x = 0}, {.time = 200ms, .delay = 200ms, .onStart = note('s')});
    owner.animate(puppet, {.x = 80}, 100ms);
    std::vector<double> path;
    for (int step = 0; step < 4; ++step) {
        scheduler.advance(100ms);
        path.push_back(x());
    }
    // X reaches 80 at 100 ms and rests there until the delayed transition starts at 200 ms, which
    // then passes 40 on its way to 0. Had it noted its start when it was created, it would have
    // begun from 0.
    EXPECT_THAT(path, ElementsAre(80, 80, 40, 0));
    EXPECT_EQ(log, "s");
}

TEST(Easings, EndExactlyOnTheirMarksAndMoveWithoutJumps) {
    // Walks the curves by number, so ThereAndBack has to stay the last entry or later ones go
    // untested.
    for (int curve = 0; curve <= static_cast<int>(Easing::ThereAndBack); ++curve) {
        const auto easing = static_cast<Easing>(curve);
        EXPECT_EQ(ease(easing, 0), 0) << curve;
        EXPECT_EQ(ease(easing, 1), easing == Easing::ThereAndBack ? 0 : 1) << curve;
        for (double t = 0; t < 1; t += 0.001)
            ASSERT_NEAR(ease(easing, t), ease(easing, t + 0.001), 0.05) << curve;
    }
    // This curve overshoots its end by about a tenth before it settles.
    EXPECT_NEAR(ease(Easing::OutBack, 0.58), 1.1, 0.001);
}

}  // namespace
}  // namespace engine
