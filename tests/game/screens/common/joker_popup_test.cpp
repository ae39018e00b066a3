/*
 * Checks the question a joker asks before it is used: its content, its single answer and what
 * happens when requests overlap. Each request carries a label that its callback joins to yes or
 * no, so the answers list shows which request was answered, how and in what order. Answers arrive
 * only after the popup has faded, so the cases advance time before they read the list.
 */
#include "game/screens/common/joker_popup.hpp"

#include <gmock/gmock.h>

#include "support/playing.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct JokerQuestion : support::Playing {
    JokerQuestion() {
        startPastTutorial();
        popup.emplace(app().kit(), stage());
    }

    void ask(const std::string& request, JokerKind kind = JokerKind::Reveal) {
        // The request is captured by value because the callback runs after this call has returned.
        popup->show(kind, [this, request](bool use) { answers.push_back(request + (use ? " yes" : " no")); });
        advance(250ms);
    }

    std::optional<JokerPopup> popup;
    std::vector<std::string> answers;
};

TEST_F(JokerQuestion, ShowsThePriceAndOnlyTheIconOfTheJokerAskedFor) {
    ask("first", JokerKind::Remove);
    EXPECT_TRUE(showsPart("wrong letters for 90\u00a0coins"));
    EXPECT_TRUE(showsImage("icn_remove_popup.png"));

    ask("second", JokerKind::Duration);
    EXPECT_TRUE(showsPart("the song for 80\u00a0coins"));
    EXPECT_TRUE(shows("30\u00a0sec"));
    EXPECT_FALSE(showsImage("icn_remove_popup.png"));
}

TEST_F(JokerQuestion, OnlyTheFirstAnswerCountsAndItComesAfterTheFade) {
    const Callback use = [&] { tapNamed("btn_use_joker"); };
    const Callback close = [&] { tapNamed("btn_close"); };
    const Callback back = [&] { pressBack(); };
    for (const auto& [first, expected] : {std::pair{use, "a yes"}, {close, "a no"}, {back, "a no"}}) {
        answers.clear();
        ask("a");
        // All the presses land within one fade, so the later ones must neither change nor repeat
        // the first answer.
        for (const Callback& press : {first, back, use, close}) press();
        EXPECT_THAT(answers, IsEmpty());
        advance(1s);
        EXPECT_THAT(answers, ElementsAre(expected));
        EXPECT_FALSE(showsNamed("btn_use_joker"));
        EXPECT_FALSE(showsNamed("btn_yes")) << "The back key went on to the screen";
    }
}

TEST_F(JokerQuestion, ARequestThatOverlapsAnotherLeavesNeitherUnanswered) {
    ask("a");
    ask("b");
    tapNamed("btn_use_joker");
    // Asked while the answer to b is still fading out; b keeps its yes and c gets a popup of its
    // own.
    ask("c");
    ASSERT_TRUE(popup->active());
    tapNamed("btn_use_joker");
    advance(1s);
    EXPECT_THAT(answers, ElementsAre("a no", "b yes", "c yes"));
}

}  // namespace
}  // namespace game
