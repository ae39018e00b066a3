#include "desktop/system/window_dialogs.hpp"

#include <utility>

#include "desktop/stand_ins/sheet_queue.hpp"
#include "desktop/system/mailto.hpp"

namespace desktop {

namespace {

SheetContent outsideSheet(const SheetWords& say, std::string_view title, std::string address) {
    return {.title = std::string(title),
            .message = std::move(address),
            .buttons = {std::string(say.backToGame)},
            .backKeyCloses = true};
}

}  // namespace

WindowDialogs::WindowDialogs(engine::Scheduler& scheduler, SheetQueue& sheets, Host host)
    : Owner(scheduler), sheets_(sheets), host_(std::move(host)), absence_(scheduler) {}

bool WindowDialogs::composeMail(const engine::Mail& mail) {
    if (!host_.open(mailtoAddress(mail))) return false;
    leave(outsideSheet(sheets_.words(), sheets_.words().openingMail, mail.to));
    return true;
}

bool WindowDialogs::openUrl(const std::string& url) {
    if (!isOutsideAddress(url)) return false;
    // The sheet is up either way: an opener can start and still fail, or never take the focus away.
    const SheetWords& say = sheets_.words();
    leave(outsideSheet(say, host_.open(url) ? say.openingInBrowser : say.openInBrowser, url));
    return true;
}

void WindowDialogs::showRateDialog(const engine::RateOptions& /*options*/) {
    const SheetWords& say = sheets_.words();
    leave({.tag = std::string(say.storeTag),
           .title = std::string(say.rateTitle),
           .message = std::string(say.rateMessage),
           .buttons = {std::string(say.notNow), std::string(say.rate)},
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
    if (alert.buttons.empty()) alert.buttons = {std::string(sheets_.words().ok)};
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
