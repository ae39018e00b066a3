/*
 * Moves time forward and runs what has come due. `advance` adds the elapsed time, then runs
 * timers, transitions and frame listeners in that order from copies of the lists, and sweeps out
 * finished work last. Callbacks may add or cancel work meanwhile: cancelling only sets a flag,
 * which is tested before an entry runs, and entries leave the lists in the sweep.
 */
#include "engine/core/scheduler.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "engine/core/agenda.hpp"

namespace engine {
namespace {

/// Frame times do not add up exactly: without this, sixty frames could fall just short of a second.
constexpr Millis roundingSlack{1e-4};

template <typename Work>
Task append(std::vector<std::shared_ptr<Work>>& list, Work work) {
    list.push_back(std::make_shared<Work>(std::move(work)));
    return Task(list.back());
}

template <typename Work>
void dropFinished(std::vector<std::shared_ptr<Work>>& list) {
    // Releasing a closure can run a destructor that starts new work, so the list must be whole by then.
    std::vector<std::shared_ptr<Work>> finished;
    std::ranges::copy_if(list, std::back_inserter(finished),
                         [](const auto& work) { return !work->pending(); });
    std::erase_if(list, [](const auto& work) { return !work->pending(); });
}

}  // namespace

Task Scheduler::Agenda::add(Timer timer) {
    return append(timers, std::move(timer));
}

Task Scheduler::Agenda::add(FrameListener listener) {
    return append(frameListeners, std::move(listener));
}

Task Scheduler::Agenda::add(Transition transition) {
    transition.start = now + transition.motion.delay;
    Task task = append(transitions, std::move(transition));

    Transition& added = *transitions.back();
    // Applies the values inside the call. The tracks are emptied so that the next frame, which
    // still runs `done`, does not set these values again over newer ones.
    if (added.object && added.motion.time <= 0ms && added.motion.delay <= 0ms) {
        takeOverProperties(added);
        for (const Track& track : std::exchange(added.tracks, {}))
            added.object->set(track.property, track.to);
    }
    return task;
}

bool Scheduler::Agenda::reached(Millis moment) const {
    return moment <= now + roundingSlack;
}

// A late timer fires once, however many beats passed: with period 100, due 100 and now 350, the
// next due is 400. A period of 0 leaves `due` behind, so the timer fires every frame.
void Scheduler::Agenda::run(Timer& timer) const {
    if (!timer.pending()) return;
    if (timer.runsLeft > 0 && --timer.runsLeft == 0) {
        timer.over = true;
    } else if (timer.period > 0ms) {
        // Stays on its beat; the beats that a stall swallowed are skipped.
        timer.due += timer.period * (std::floor((now + roundingSlack - timer.due) / timer.period) + 1);
    }
    if (timer.action) timer.action();
}

void Scheduler::Agenda::run(Transition& transition) const {
    if (!transition.running() || !reached(transition.start)) return;
    const Motion& motion = transition.motion;

    // Start values are read when the transition begins, not when it is created, so the movement
    // continues from wherever the object is by then.
    if (!std::exchange(transition.begun, true)) {
        if (motion.onStart) motion.onStart();
        // `onStart` may have cancelled this or removed the object.
        if (!transition.running()) return;
        takeOverProperties(transition);
        for (Track& track : transition.tracks) track.from = transition.object->get(track.property);
    }

    // Testing the time first also keeps 0 out of the division below.
    const bool finished = motion.time <= 0ms || reached(transition.start + motion.time);
    const double progress = ease(motion.easing, finished ? 1 : (now - transition.start) / motion.time);
    for (const Track& track : transition.tracks) {
        transition.object->set(track.property, std::lerp(track.from, track.to, progress));
    }
    if (transition.step) transition.step(progress);

    if (!finished || !transition.running()) return;
    transition.over = true;
    if (transition.done) transition.done();
}

// Strips the winner's properties from transitions that start earlier, or at the same moment but
// were created earlier. One that starts later keeps its tracks and takes over when it begins:
// created first with start 500, it survives a winner starting at 100.
void Scheduler::Agenda::takeOverProperties(const Transition& winner) const {
    if (winner.tracks.empty()) return;
    bool older = true;
    for (const auto& other : transitions) {
        if (other.get() == &winner) older = false;
        const bool startsFirst = older ? other->start <= winner.start : other->start < winner.start;
        if (other->object != winner.object || !startsFirst) continue;
        for (const Track& taken : winner.tracks) {
            std::erase_if(other->tracks,
                          [&](const Track& track) { return track.property == taken.property; });
        }
    }
}

void Scheduler::Agenda::sweep() {
    // `pending` ignores the object, so a removed one is turned into the flag that `dropFinished`
    // goes by.
    for (const auto& transition : transitions) transition->over = !transition->running();
    dropFinished(timers);
    dropFinished(transitions);
    dropFinished(frameListeners);
}

Scheduler::Scheduler(std::function<WallTime()> calendar) : agenda_(std::make_unique<Agenda>()) {
    agenda_->calendar = std::move(calendar);
}

Scheduler::~Scheduler() = default;

Millis Scheduler::now() const {
    return agenda_->now;
}

WallTime Scheduler::wallTime() const {
    return agenda_->calendar();
}

void Scheduler::advance(Millis elapsed) {
    Agenda& agenda = *agenda_;
    agenda.now += elapsed;
    {
        // Copies, so that what the callbacks start waits for the next frame.
        auto timers = agenda.timers;
        const auto transitions = agenda.transitions;
        const auto frameListeners = agenda.frameListeners;

        std::erase_if(timers, [&](const auto& timer) { return !agenda.reached(timer->due); });
        // Timers run by due time; rounding makes nearly equal times equal, so that the stable sort
        // leaves those in creation order.
        std::ranges::stable_sort(timers, {},
                                 [](const auto& timer) { return std::round(timer->due / roundingSlack); });

        for (const auto& timer : timers) agenda.run(*timer);
        for (const auto& transition : transitions) agenda.run(*transition);
        for (const auto& listener : frameListeners) {
            if (listener->pending()) listener->action(elapsed);
        }
    }
    agenda.sweep();
}

// Leaves the object as it is at that moment, and `done` does not run.
void Scheduler::cancelTransitions(const std::shared_ptr<Animatable>& object) {
    if (!object) return;
    for (const auto& transition : agenda_->transitions) {
        if (transition->object == object) transition->over = true;
    }
}

void Scheduler::cancelTagged(std::string_view tag) {
    // An empty tag would match every transition that has none.
    if (tag.empty()) return;
    for (const auto& transition : agenda_->transitions) {
        if (transition->motion.tag == tag) transition->over = true;
    }
}

// Uses `running`, so a transition whose object was removed is not counted even before the sweep.
std::size_t Scheduler::pendingCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(agenda_->timers, &Task::State::pending) +
        std::ranges::count_if(agenda_->transitions, &Agenda::Transition::running) +
        std::ranges::count_if(agenda_->frameListeners, &Task::State::pending));
}

}  // namespace engine
