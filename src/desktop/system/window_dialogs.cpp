#include "desktop/system/window_dialogs.hpp"

#include <utility>

#include "desktop/stand_ins/sheet_queue.hpp"
#include "desktop/system/mailto.hpp"

namespace desktop {

namespace {

SheetContent outsideSheet(std::string title, std::string address) {
    return {.title = std::move(title),
            .message = std::move(address),
            .buttons = {"Back to the game"},
            .backKeyCloses = true};
}

}  // namespace

WindowDialogs::WindowDialogs(engine::Scheduler& scheduler, SheetQueue& sheets, Host host)
    : Owner(scheduler), sheets_(sheets), host_(std::move(host)), absence_(scheduler) {}

bool WindowDialogs::composeMail(const engine::Mail& mail) {
    if (!host_.open(mailtoAddress(mail))) return false;
    leave(outsideSheet("Opening your e-mail", mail.to));
    return true;
}

bool WindowDialogs::openUrl(const std::string& url) {
    if (!isOutsideAddress(url)) return false;
    // The sheet is up either way: an opener can start and still fail, or never take the focus away.
    leave(outsideSheet(host_.open(url) ? "Opening in your browser" : "Open this address\nin a browser", url));
    return true;
}

void WindowDialogs::showRateDialog(const engine::RateOptions& /*options*/) {
    leave({.tag = "SAMPLE STORE",
           .title = "Enjoying the game?",
           .message = "On a phone, the store’s rating page would open here. Nothing is sent.",
           .buttons = {"Not now", "Rate"},
           .mainButton = 1,
           .backKeyCloses = true});
}

void WindowDialogs::comeBack() {
    sheets_.withdraw(absence_);
    stopWaiting();
}

void WindowDialogs::stopWaiting() {
    if (std::exchange(away_, false)) host_.resume();
}

void WindowDialogs::present(engine::Alert alert, std::function<void(int)> pressed) {
    // Only a button closes an alert, so there must be one.
    if (alert.buttons.empty()) alert.buttons = {"OK"};
    sheets_.show(*this,
                 {.title = std::move(alert.title),
                  .message = std::move(alert.message),
                  .buttons = std::move(alert.buttons)},
                 [pressed = std::move(pressed)](std::optional<int> button) {
                     if (pressed && button) pressed(*button);
                 });
}

void WindowDialogs::leave(SheetContent content) {
    after({}, [this, content = std::move(content)] {
        sheets_.show(absence_, content, [this](std::optional<int>) { comeBack(); });
        if (!std::exchange(away_, true)) host_.suspend();
    });
}

}  // namespace desktop
