/// What the system shows or does on the app's behalf.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/owner.hpp"

namespace engine {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// The system marks these apart: the way back, and a button that destroys something.
    std::optional<int> cancelButton = {};
    std::optional<int> destructiveButton = {};
};

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
    bool isHtml = false;
};

struct RateOptions {
    std::string appStoreId;
    std::vector<std::string> androidStores;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// Lies over the app, which goes on running; alerts take turns. Only a button closes one, and
    /// `pressed` gets that button's index, from 0.
    void showAlert(Alert alert) { present(std::move(alert), {}); }
    void showAlert(const Owner& owner, Alert alert, std::function<void(int)> pressed) {
        present(std::move(alert), owner.guard(std::move(pressed)));
    }

    /// False when the form could not open.
    virtual bool composeMail(const Mail& mail) = 0;

    /// Leaves for an outside address: the app is suspended, and resumed when the player comes back.
    /// False for an address that is refused, such as one that names a local file.
    virtual bool openUrl(const std::string& url) = 0;

    /// Suspends the app while it is up.
    virtual void showRateDialog(const RateOptions& options) = 0;

    /// The app gets its exit event and ends after this frame.
    virtual void requestExit() = 0;

protected:
    virtual void present(Alert alert, std::function<void(int)> pressed) = 0;
};

}  // namespace engine
