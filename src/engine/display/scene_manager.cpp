/*
 * Changes scenes one at a time, from a queue. `gotoScene` adds a request and `serveRequests` works
 * through them: `begin` runs the "will" handlers and leaves a passage open, `finish` closes it
 * with the "did" handlers. An effect keeps the passage open over several frames, and its end or
 * the next request calls `serveRequests` again. Scenes are built on first use and stay until
 * `clear`.
 */
#include "engine/display/scene_manager.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/display/display.hpp"

namespace engine {
namespace {

/// Poses both views for the moment when `progress` (0 to 1) of the effect has passed.
void pose(SceneEffect effect, double progress, const Group& leaving, const Group& arriving, Size screen) {
    // Only the slides use the eased value; the fade works on plain progress.
    const double gone = ease(Easing::InOutQuad, progress);
    const double toGo = 1 - gone;
    switch (effect) {
        case SceneEffect::None:
            break;
        case SceneEffect::Fade:
            // The views fade one after the other: at 0.25 the old one is at 0.5 and the new one at
            // 0, at 0.75 it is the reverse.
            leaving.setAlpha(std::max(0.0, 1 - 2 * progress));
            arriving.setAlpha(std::max(0.0, 2 * progress - 1));
            break;
        case SceneEffect::SlideLeft:
            // Both shares add up to 1, so the views stay exactly one screen apart. Halfway on a
            // screen 320 wide they stand at -160 and 160.
            leaving.setX(-screen.w * gone);
            arriving.setX(screen.w * toGo);
            break;
        case SceneEffect::SlideRight:
            leaving.setX(screen.w * gone);
            arriving.setX(-screen.w * toGo);
            break;
        case SceneEffect::FromRight:
            // Only the new view moves; `begin` has put it in front, so it slides over the old one.
            arriving.setX(screen.w * toGo);
            break;
        case SceneEffect::FromBottom:
            arriving.setY(screen.h * toGo);
            break;
    }
}

// Undoes whatever `pose` did, however far the effect got. Being invisible would not keep input
// from hit-testable objects, so touch is switched off as well.
void putInPlace(const Group& view, bool onShow) {
    view.moveTo({});
    view.setAlpha(1);
    view.setVisible(onShow);
    view.setTouchable(onShow);
}

}  // namespace

struct SceneManager::State {
    struct Entry {
        Factory factory;
        std::unique_ptr<Scene> scene;
        Group view;
    };

    struct Request {
        std::string name;
        SceneChange change;
    };

    /// A change whose "will" handlers have run and whose "did" handlers have not.
    struct Passage {
        // Null for the first scene, and for a scene that follows itself.
        Entry* from = nullptr;
        Entry* to = nullptr;
        std::any params;
    };

    explicit State(Display& target) : display(target), effect(target.scheduler()) {}

    void serveRequests();
    void begin(Request request);
    void build(Entry& entry, const std::string& name);
    void play(const SceneChange& change);
    void finish();

    Display& display;
    Group root;
    std::map<std::string, Entry> entries;
    // In order of creation. The pointers stay good because a map does not move its entries when
    // others are added.
    std::vector<Entry*> built;
    std::string currentName;
    std::deque<Request> requests;
    std::optional<Passage> passage;
    bool serving = false;
    // Owns both the animation and the hold on input, so one `cancelAll` ends the two together.
    Owner effect;
};

void SceneManager::State::serveRequests() {
    // A handler that calls `gotoScene` lands here while the loop runs; its request stays queued
    // and the outer loop picks it up.
    if (std::exchange(serving, true)) return;
    while (passage || !requests.empty()) {
        // An open passage is closed before the next request starts. If C is asked for while A
        // still fades into B, the fade is cut short, A gets `didHide` and B `didShow`, and only
        // then does B get `willHide`.
        if (passage) {
            finish();
            continue;
        }
        Request request = std::move(requests.front());
        requests.pop_front();
        // Worked out before `begin`, which takes the request away and changes `currentName`.
        const SceneChange timing{request.change.effect, request.change.time};
        const bool animated =
            timing.effect != SceneEffect::None && timing.time > 0ms && request.name != currentName;
        begin(std::move(request));
        // If a handler has already asked for another scene, the effect is skipped and the loop
        // goes on. Otherwise the passage stays open until the effect is over.
        if (animated && requests.empty()) {
            play(timing);
            break;
        }
    }
    serving = false;
}

void SceneManager::State::begin(Request request) {
    Entry* from = currentName.empty() ? nullptr : &entries.at(currentName);
    Entry& to = entries.at(request.name);

    if (from) from->scene->willHide();
    // A scene that follows itself must be done leaving, or `didHide` would undo its `willShow`.
    if (from == &to) std::exchange(from, nullptr)->scene->didHide();

    // Set before the new scene's handlers run, so they already see the new name.
    currentName = request.name;
    if (!to.scene) build(to, request.name);
    to.view.toFront();
    putInPlace(to.view, true);
    to.scene->willShow(request.change.params);
    passage = Passage{from, &to, std::move(request.change.params)};
}

void SceneManager::State::build(Entry& entry, const std::string& name) {
    // Made with the first scene and sent to the back, so that whatever else lies on the stage
    // stays above all scenes.
    if (!root) {
        root = Group::create(display.stage());
        root.toBack();
    }
    entry.view = Group::create(root);
    entry.view.setName(name);
    entry.scene = entry.factory();
    // Noted before `create` runs, so the list follows the order in which scenes began to exist.
    built.push_back(&entry);
    entry.scene->create(entry.view);
}

void SceneManager::State::play(const SceneChange& change) {
    const auto step = [kind = change.effect, leaving = passage->from ? passage->from->view : Group(),
                       arriving = passage->to->view, screen = Size{display.width(), display.height()}](
                          double progress) { pose(kind, progress, leaving, arriving, screen); };
    // Poses the views at once, so that the new one is not seen in its final place before the first
    // step.
    step(0);
    effect.interpolate({.time = change.time}, step, [this] { serveRequests(); });
    display.holdInput(effect);
}

void SceneManager::State::finish() {
    // Taken out before any handler runs, so the passage cannot be finished twice.
    const Passage ended = *std::exchange(passage, std::nullopt);
    effect.cancelAll();
    putInPlace(ended.to->view, true);
    if (ended.from) {
        putInPlace(ended.from->view, false);
        ended.from->scene->didHide();
    }
    ended.to->scene->didShow(ended.params);
}

SceneManager::SceneManager(Display& display) : state_(std::make_unique<State>(display)) {}

SceneManager::~SceneManager() {
    clear();
}

void SceneManager::add(std::string name, Factory factory) {
    // For a name already built, the new factory is stored but the existing scene stays in use.
    state_->entries[std::move(name)].factory = std::move(factory);
}

void SceneManager::gotoScene(const std::string& name, SceneChange change) {
    if (!state_->entries.contains(name)) return;
    state_->requests.push_back({name, std::move(change)});
    state_->serveRequests();
}

const std::string& SceneManager::currentName() const {
    return state_->currentName;
}

Scene* SceneManager::find(const std::string& name) const {
    const auto found = state_->entries.find(name);
    // Null also for a scene that was added but never shown.
    return found == state_->entries.end() ? nullptr : found->second.scene.get();
}

// Destroys scenes from the newest to the oldest while their views still exist, and removes the
// views last. Moving the map leaves its entries where they are, so the pointers in `built` still
// hold.
void SceneManager::clear() {
    State& state = *state_;
    state.effect.cancelAll();
    state.passage.reset();
    state.requests.clear();
    state.currentName.clear();
    // Taken out first, so that a scene's destructor finds no scene to change to.
    const auto entries = std::exchange(state.entries, {});
    // A later scene may refer to an earlier one.
    for (; !state.built.empty(); state.built.pop_back()) state.built.back()->scene.reset();
    state.root.remove();
}

}  // namespace engine
