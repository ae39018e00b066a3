/*
 * Looks up what is on screen for a test: texts, images, named objects and the words of an alert.
 * The lookups share one walk over the display's objects, which keeps those that a pick function
 * accepts and that lie on screen, and puts the topmost first. Lists come back empty when nothing
 * matches, while the single finders throw. Answering an alert uses the same walk within the system
 * layer and runs frames while it waits.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "support/harness.hpp"

namespace support {

using engine::Display;
using engine::Image;
using engine::Object;
using engine::Text;

namespace {

// The strict comparisons leave out what only touches an edge: with a display 320 wide, an object
// whose left is 320 or whose right is 0 is off screen.
bool onScreen(const Object& object, const Display& display) {
    if (!object.shown()) return false;
    const engine::Bounds bounds = object.bounds();
    return bounds.right > 0 && bounds.bottom > 0 && bounds.left < display.width() &&
           bounds.top < display.height();
}

/// `pick` gives the handle that is wanted, or an empty one.
template <typename Pick>
auto shownObjects(const Display& display, Pick pick) {
    // The element type follows from what `pick` returns, so passing `Text::from` gives a vector of
    // Text.
    std::vector<decltype(pick(Object()))> found;
    for (const Object& object : display.objects()) {
        const auto picked = pick(object);
        if (picked && onScreen(picked, display)) found.push_back(picked);
    }
    // The display lists objects in drawing order, the last on top. `topmost` relies on this
    // reversal when it takes the front.
    std::ranges::reverse(found);
    return found;
}

// The group counts as within itself. Climbing past the root leaves an empty handle, which means
// no.
bool isWithin(Object object, const Object& group) {
    while (object && !(object == group)) object = object.parent();
    return static_cast<bool>(object);
}

std::vector<Text> systemTextObjects(const Display& display) {
    return shownObjects(display, [&](const Object& object) {
        return isWithin(object, display.systemLayer()) ? Text::from(object) : Text();
    });
}

std::vector<std::string> wordsOf(const std::vector<Text>& texts) {
    std::vector<std::string> words;
    for (const Text& text : texts) {
        if (!text.text().empty()) words.push_back(text.text());
    }
    return words;
}

template <typename Handle>
Handle topmost(const std::vector<Handle>& found, Harness& harness, std::string_view kind,
               std::string_view name) {
    if (!found.empty()) return found.front();
    throw std::runtime_error(
        fmt::format("No {} \"{}\" is shown. The texts on screen: {}", kind, name, harness.texts()));
}

}  // namespace

std::vector<std::string> Harness::texts() {
    return wordsOf(shownObjects(display(), Text::from));
}

bool Harness::showsPart(std::string_view partOfText) {
    return std::ranges::any_of(texts(),
                               [&](const auto& text) { return text.find(partOfText) != std::string::npos; });
}

std::vector<Text> Harness::allTexts(std::string_view text) {
    return shownObjects(display(), [&](const Object& object) {
        const Text candidate = Text::from(object);
        return candidate.text() == text ? candidate : Text();
    });
}

std::vector<Image> Harness::allImages(std::string_view file) {
    // The slash put before both names makes a match begin at a whole path part: "coin.png" finds
    // "images/coin.png" but not "images/bigcoin.png".
    const std::string ending = fmt::format("/{}", file);
    return shownObjects(display(), [&](const Object& object) {
        const Image candidate = Image::from(object);
        return ("/" + candidate.file().name).ends_with(ending) ? candidate : Image();
    });
}

std::vector<Object> Harness::allNamed(std::string_view name) {
    return shownObjects(display(),
                        [&](const Object& object) { return object.name() == name ? object : Object(); });
}

Text Harness::findText(std::string_view text) {
    return topmost(allTexts(text), *this, "text", text);
}

Image Harness::findImage(std::string_view file) {
    return topmost(allImages(file), *this, "image", file);
}

Object Harness::findNamed(std::string_view name) {
    return topmost(allNamed(name), *this, "object named", name);
}

std::vector<std::string> Harness::systemTexts() {
    return wordsOf(systemTextObjects(display()));
}

void Harness::answerAlert(std::string_view button) {
    std::vector<Text> labels;
    // The result can be ignored: if time runs out, `labels` is empty and `topmost` throws with the
    // texts on screen.
    advanceUntil(
        [&] {
            labels = systemTextObjects(display());
            std::erase_if(labels, [&](const Text& label) { return label.text() != button; });
            return !labels.empty();
        },
        1s);
    const Text label = topmost(labels, *this, "alert button", button);
    tap(label);
    // The handle turns empty once its object is gone, which is how the alert's end is noticed.
    if (!advanceUntil([&] { return !label; }, 1s)) {
        throw std::runtime_error(fmt::format("The alert stayed after a tap on \"{}\"", button));
    }
}

}  // namespace support
