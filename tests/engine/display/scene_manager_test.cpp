/*
 * Checks how SceneManager moves between scenes: the order of events, the effects, the handling of
 * input and requests made from inside a handler. Three scenes named a, b and c write their events
 * into one shared log, so the expected strings show the order across scenes. The fixture starts on
 * a with an empty log. Time moves when a test calls advance, which lets it stop in the middle of
 * an effect.
 */
#include "engine/display/scene_manager.hpp"

#include <map>

#include "engine/display/shape.hpp"
#include "engine/widgets/button.hpp"
#include "support/device_test.hpp"

namespace engine {
namespace {

/// Reports each of its events, and each tap on an invisible zone that covers the screen.
class ReportingScene : public Scene {
public:
    ReportingScene(Scheduler& scheduler, std::function<void(std::string)> report)
        : Scene(scheduler), report_(std::move(report)) {}

    void create(const Group& view) override {
        // The box is centred on (160, 285) and so covers 320 by 570 from the origin. Being
        // invisible it would get no taps, hence the explicit hit testing.
        const Shape zone = Shape::rect(view, {160, 285, 320, 570});
        zone.setVisible(false);
        zone.setHitTestable(true);
        zone.onTap(*this, [this] { report_("tap"); });
        // Kept so that tests can look at the position and alpha the manager gives this view.
        group = view;
        report_("create");
    }
    void willShow(const std::any& params) override { report_("willShow" + textOf(params)); }
    void didShow(const std::any& params) override { report_("didShow" + textOf(params)); }
    void willHide() override { report_("willHide"); }
    void didHide() override { report_("didHide"); }

    Group group;

private:
    // Accepts no value or a const char*, which is how a string literal is stored in std::any.
    // Another type, even std::string, makes any_cast throw.
    static std::string textOf(const std::any& params) {
        return params.has_value() ? std::any_cast<const char*>(params) : "";
    }

    std::function<void(std::string)> report_;
};

class Scenes : public support::DeviceTest {
protected:
    Scenes() {
        for (const std::string name : {"a", "b", "c"}) {
            scenes.add(name, [this, name] {
                // By the time a scene is built, the manager must already name it as the current
                // one.
                EXPECT_EQ(scenes.currentName(), name);
                return std::make_unique<ReportingScene>(
                    scheduler(), [this, name](const std::string& event) { record(name + "." + event); });
            });
        }
        // Creates a and shows it, then the log is emptied, so a.create does not turn up in the
        // tests.
        scenes.gotoScene("a");
        log.clear();
    }

    // Also carries out a redirect when one is set for the event. It is extracted from the map
    // before gotoScene runs, so events caused by that call find no entry and the redirect happens
    // once.
    void record(const std::string& event) {
        log += event + " ";
        if (const auto redirect = redirects.extract(event)) scenes.gotoScene(redirect.mapped());
    }

    std::string takeLog() { return std::exchange(log, ""); }
    // The group is set in the scene's create, so the scene must have been shown at least once.
    Group view(const std::string& name) { return static_cast<ReportingScene*>(scenes.find(name))->group; }

    SceneManager scenes{display()};
    std::map<std::string, std::string> redirects;
    std::string log;
};

TEST_F(Scenes, TheEffectRunsBetweenWillAndDidAndTakesNoInput) {
    scenes.gotoScene("b", {SceneEffect::SlideLeft, 400ms, "(7)"});
    EXPECT_EQ(takeLog(), "a.willHide b.create b.willShow(7) ");

    advance(200ms);
    // Half of 400 ms has passed, so both views are half of the 320 unit width from rest: a moving
    // out to the left, b coming in from the right.
    EXPECT_NEAR(view("a").x(), -160, 1);
    EXPECT_NEAR(view("b").x(), 160, 1);
    tap({300, 100});
    EXPECT_EQ(takeLog(), "");

    advance(200ms);
    tap({300, 100});
    // The did events wait for the end of the effect, and the same parameter reaches both willShow
    // and didShow. The tap during the slide is dropped, not delivered late.
    EXPECT_EQ(takeLog(), "a.didHide b.didShow(7) b.tap ");
}

TEST_F(Scenes, AHiddenSceneTakesNoTouchesAndComesBackAsItWas) {
    using enum SceneEffect;
    for (const SceneEffect effect : {Fade, SlideLeft, SlideRight, FromRight, FromBottom}) {
        scenes.gotoScene("b", {effect, 100ms});
        advance(100ms);
        EXPECT_FALSE(view("a").shown());
        EXPECT_EQ(view("b").position(), Point());
        // Returning without an effect must undo whatever the last one left on a, such as an offset
        // from a slide or a low alpha from a fade.
        scenes.gotoScene("a");
        EXPECT_EQ(view("a").position(), Point());
        EXPECT_EQ(view("a").alpha(), 1);
    }
    // Takes away the tap zone of the visible scene. Any tap now heard could come only from the
    // hidden b, whose zone covers the same area.
    view("a").removeChildren();
    log.clear();
    tap({100, 100});
    EXPECT_EQ(log, "");
}

TEST_F(Scenes, AButtonHeldWhileItsSceneGoesIsNotReleased) {
    Button::create(view("a"), {.box = {100, 100, 50, 50}}).onRelease(owner(), [&] { record("release"); });
    press({100, 100});
    scenes.gotoScene("b");
    log.clear();
    release();
    EXPECT_EQ(log, "");
}

TEST_F(Scenes, AnyHandlerMayChangeSceneAndEventsStayPaired) {
    // Visiting b and c first gets their create events out of the way, so the log in the loop is
    // the same for each handler.
    scenes.gotoScene("b");
    scenes.gotoScene("c");
    for (const char* handler : {"a.willHide", "b.willShow", "a.didHide", "b.didShow"}) {
        scenes.gotoScene("a");
        log.clear();
        redirects[handler] = "c";
        scenes.gotoScene("b", {SceneEffect::Fade, 100ms});
        advance(100ms);
        // Whichever handler asks for c, the change to b runs through to b.didShow before the one
        // to c starts. Acting on the request at once would leave a will event without its did
        // event.
        EXPECT_EQ(log, "a.willHide b.willShow a.didHide b.didShow b.willHide c.willShow b.didHide c.didShow ")
            << handler;
        EXPECT_EQ(scenes.currentName(), "c");
    }
}

TEST_F(Scenes, AChangeDuringAnEffectEndsThatEffectFirst) {
    scenes.gotoScene("b", {SceneEffect::SlideLeft, 400ms});
    advance(100ms);
    log.clear();
    scenes.gotoScene("a");
    // The new change had no effect, so a takes input at once. The second that follows shows that
    // nothing of the abandoned slide is still running.
    tap({100, 100});
    advance(1s);
    EXPECT_EQ(log, "a.didHide b.didShow b.willHide a.willShow b.didHide a.didShow a.tap ");
    EXPECT_EQ(view("a").position(), Point());
}

TEST_F(Scenes, TheCurrentSceneIsShownAfreshAndAnUnknownOneNotAtAll) {
    scenes.gotoScene("nowhere");
    scenes.gotoScene("a", {SceneEffect::SlideRight, 400ms});
    // The unknown name leaves no event. Showing the current scene again hides it completely before
    // it is shown, unlike a change between two scenes, and skips the requested slide: didShow is
    // there without any time passing.
    EXPECT_EQ(log, "a.willHide a.didHide a.willShow a.didShow ");
    EXPECT_TRUE(view("a").shown());
}

TEST_F(Scenes, WhatLiesOnTheStageStaysAboveLaterScenes) {
    // Assigning to the log discards the events of the scene change. Had the tap also gone on to b,
    // its b.tap would follow the word.
    Shape::rect(stage(), {100, 100, 50, 50}).onTap(owner(), [&] { log = "popup"; });
    scenes.gotoScene("b");
    tap({100, 100});
    EXPECT_EQ(log, "popup");
}

}  // namespace
}  // namespace engine
