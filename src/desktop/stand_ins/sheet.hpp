/// The card with buttons on which the system shows everything: alerts, the store, ads, sign-in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/owner.hpp"
#include "engine/display/group.hpp"

namespace desktop {

struct SheetContent {
    std::string tag;  ///< A small label on the card's top edge that says who is speaking.
    std::string title;
    std::string message;
    std::string address;  ///< Under the message, broken only where an address can be read on.
    std::vector<std::string> buttons;
    std::optional<int> mainButton;         ///< The one that stands out; with none, all look alike.
    std::optional<int> destructiveButton;  ///< Stands out as one that destroys something.
    std::optional<int> cancelButton;       ///< The way back: last where the buttons are stacked.
    bool fullScreen = false;               ///< Hides the app instead of dimming it.
    bool backKeyCloses = false;
    std::optional<engine::Millis> playTime;  ///< Fills a progress bar in this time, and then closes.
};

/// Buttons need no timer, so a sheet also works while the app is suspended.
class Sheet : engine::Owner {
public:
    /// Gets the index of the button that was pressed, or none when the sheet closed in another way.
    using Closed = std::function<void(std::optional<int>)>;

    /// The sheet stays until it is destroyed, which `closed` may do.
    Sheet(engine::Display& display, const SheetContent& content, Closed closed);
    ~Sheet() override;

private:
    // Each adds its part to the card at `top` and answers where the next one starts.
    double addText(const std::string& text, const std::string& font, double fontSize, engine::Color color,
                   double top, double maxHeight);
    double addRecord(double top);
    double addProgressBar(engine::Millis time, double top);
    double addButtons(const SheetContent& content, double top);

    void addButton(const SheetContent& content, int index, engine::Box box);
    void addTag(const std::string& tag);
    void close(std::optional<int> button) const;

    engine::Display& display_;
    Closed closed_;
    engine::Group root_;
    engine::Group card_;
};

}  // namespace desktop
