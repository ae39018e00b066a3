/// A player of the earlier game screen, past its tutorial, who reads the board from what is shown.
#pragma once

#include <algorithm>

#include "engine/core/utf8.hpp"
#include "game/foundation/text_helpers.hpp"
#include "game/legacy/earlier_screens_test.hpp"

namespace game::legacy {

class Spelling : public EarlierScreensTest {
protected:
    static constexpr int tileCount = 12;
    static constexpr Color dark{0.25, 0.25, 0.125};
    static constexpr Color green{0, 0.6, 0.4};

    /// The first level, but with this answer and these twelve letters.
    void play(const std::string& answer = "Oh Susanna", std::string_view board = "OHSUSANNAXYZ",
              int coins = 1000) {
        skipTutorial();
        loadCatalogue();
        saved().credits = coins;
        saved().currentQ = answer;
        std::ranges::copy(utf8::characters(board), saved().letters.begin());
        enterGame();
    }

    Text letter(int tile) {
        const auto found = allNamed("letter_" + std::to_string(tile));
        return found.empty() ? Text() : Text::from(found.front());
    }

    /// Slots count from 1. Empty while the slot is.
    Text letterIn(int slot) {
        const Bounds place = findNamed("slot_" + std::to_string(slot)).bounds();
        for (int tile = 0; tile < tileCount; ++tile) {
            if (letter(tile) && place.contains(letter(tile).bounds().centre())) return letter(tile);
        }
        return {};
    }

    /// With "_" for an empty slot.
    std::string rackText() {
        std::string text;
        for (int slot = 1; showsNamed("slot_" + std::to_string(slot)); ++slot) {
            text += letterIn(slot) ? letterIn(slot).text() : "_";
        }
        return text;
    }

    std::vector<Text> boardLetters() {
        std::vector<Text> letters;
        const double top = findNamed("durationBtn").bounds().bottom;
        for (int tile = 0; tile < tileCount; ++tile) {
            if (letter(tile) && letter(tile).y() > top) letters.push_back(letter(tile));
        }
        return letters;
    }

    std::string boardText() {
        std::string text;
        for (const Text& shown : boardLetters()) text += shown.text();
        return text;
    }

    /// Waits for the last letter to land, but not for the verdict.
    void spell(std::string_view letters) {
        for (const std::string& wanted : utf8::characters(letters)) {
            const auto board = boardLetters();
            const auto found = std::ranges::find(board, wanted, &Text::text);
            ASSERT_NE(found, board.end()) << wanted << " is not in " << boardText();
            tap(*found);
            advance(150ms);
        }
    }

    /// Presses a button, and waits until all has settled and the next press will count.
    void push(std::string_view name) {
        tapNamed(name);
        advance(1s);
    }

    void reveal() {
        push("revealButton");
        push("use_reveal");
    }

    void removeLetters() {
        push("giftButton");
        push("use_remove");
    }

    void solve() {
        spell(spelling(saved().currentQ));
        ASSERT_TRUE(won());
    }

    bool won() {
        advance(400ms);
        return shows(text("congrats"));
    }

    int coins() { return saved().credits; }
    bool sent(const std::string& event) { return std::ranges::count(analyticsIds(), event) > 0; }
};

}  // namespace game::legacy
