/*
 * Shows the app's alerts as sheets in a shared queue, and keeps a sheet up while the player is
 * outside the game. Mail, web and rating requests go through `leave`, which shows a sheet and then
 * suspends the app; `comeBack` or `stopWaiting` resumes it, and `away_` keeps the two calls
 * paired. An address handed to a program is also watched: repeated calls of `checkHandovers` find
 * out that it was given up, change the sheet's text and let the app go on.
 */
#include "desktop/system/window_dialogs.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include "desktop/stand_ins/sheet_queue.hpp"
#include "desktop/system/mailto.hpp"

namespace desktop {

namespace {

SheetContent outsideSheet(const SheetWords& say, std::string_view title, std::string address) {
    return {.title = std::string(title),
            .address = std::move(address),
            .buttons = {std::string(say.backToGame)},
            .backKeyCloses = true};
}

/// An index that names no button names none.
std::optional<int> buttonOf(const engine::Alert& alert, std::optional<int> index) {
    // With two buttons, 0 and 1 are kept, while -1 and 2 become no index.
    return index && *index >= 0 && *index < std::ssize(alert.buttons) ? index : std::nullopt;
}

}  // namespace

WindowDialogs::WindowDialogs(engine::Scheduler& scheduler, SheetQueue& sheets, Host host)
    : Owner(scheduler), sheets_(sheets), host_(std::move(host)), absence_(scheduler) {}

// A failure that is known at once goes back to the app, and no sheet appears. Otherwise the sheet
// shows the plain recipient, not the mailto address that was opened.
bool WindowDialogs::composeMail(const engine::Mail& mail) {
    const Handover handover = host_.open(mailtoAddress(mail));
    if (handover.failed()) return false;
    const SheetWords& say = sheets_.words();
    handOver(handover, outsideSheet(say, say.openingMail, mail.to),
             outsideSheet(say, say.mailNotOpened, mail.to));
    return true;
}

bool WindowDialogs::openUrl(const std::string& url) {
    if (!isOutsideAddress(url)) return false;
    // The sheet is up either way: an opener can start and still fail, or never take the focus away.
    const Handover handover = host_.open(url);
    // The sheet shows the handover's address, which can differ from `url`: `withLocalPages` puts
    // in the real one.
    const SheetWords& say = sheets_.words();
    handOver(handover, outsideSheet(say, say.openingInBrowser, handover.address),
             outsideSheet(say, say.pageNotOpened, handover.address));
    return true;
}

// Both buttons end in `comeBack`, since `leave` ignores the index it is given.
void WindowDialogs::showRateDialog(const engine::RateOptions& /*options*/) {
    const SheetWords& say = sheets_.words();
    leave({.tag = std::string(say.storeTag),
           .title = std::string(say.rateTitle),
           .message = std::string(say.rateMessage),
           .buttons = {std::string(say.notNow), std::string(say.rate)},
           .mainButton = 1,
           .cancelButton = 0,
           .backKeyCloses = true});
}

// Only the sheets of `absence_` are withdrawn, so alerts shown for this object stay. The app
// resumes last, when the old watches are gone too.
void WindowDialogs::comeBack() {
    sheets_.withdraw(absence_);
    watches_.clear();
    stopWaiting();
}

// The flag falls before the call, so pressing the sheet's button after a failed handover does not
// resume a second time.
void WindowDialogs::stopWaiting() {
    if (std::exchange(away_, false)) host_.resume();
}

void WindowDialogs::checkHandovers() {
    // Telling the player changes the list.
    std::vector<Watch> givenUp;
    std::erase_if(watches_, [&](Watch& watch) {
        if (!watch.taken.valid()) return true;
        // A wait of zero only asks for the state, so a program that is still running does not hold
        // up the frame.
        if (watch.taken.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        if (!watch.taken.get()) givenUp.push_back(std::move(watch));
        return true;
    });
    for (const Watch& watch : givenUp) watch.givenUp();
}

void WindowDialogs::present(engine::Alert alert, std::function<void(int)> pressed) {
    // Only a button closes an alert, so there must be one.
    if (alert.buttons.empty()) alert.buttons = {std::string(sheets_.words().ok)};
    // Both indices are checked after the default button is added and before the buttons are moved
    // away. Index 0 of an alert without buttons thus names the default one.
    const auto cancel = buttonOf(alert, alert.cancelButton);
    const auto destructive = buttonOf(alert, alert.destructiveButton);
    sheets_.show(*this,
                 {.title = std::move(alert.title),
                  .message = std::move(alert.message),
                  .buttons = std::move(alert.buttons),
                  .destructiveButton = destructive,
                  .cancelButton = cancel},
                 [pressed = std::move(pressed)](std::optional<int> button) {
                     // A sheet that closes without a button tells the app nothing.
                     if (pressed && button) pressed(*button);
                 });
}

void WindowDialogs::leave(SheetContent content, std::function<void(std::uint64_t)> shown) {
    // Put off through the scheduler even without a delay, because `suspend` must not come inside a
    // call of the app's.
    after({}, [this, content = std::move(content), shown = std::move(shown)] {
        const auto ticket = sheets_.show(absence_, content, [this](std::optional<int>) { comeBack(); });
        if (!std::exchange(away_, true)) host_.suspend();
        if (shown) shown(ticket);
    });
}

void WindowDialogs::handOver(const Handover& handover, SheetContent opening, SheetContent failed) {
    leave(std::move(opening),
          [this, taken = handover.taken, failed = std::move(failed)](std::uint64_t sheet) {
              // The player never left, and can read the address to copy it.
              watches_.push_back({taken, [this, sheet, failed] {
                                      sheets_.replace(sheet, failed);
                                      stopWaiting();
                                  }});
              // The program may have failed before the sheet was up, so its state is looked at
              // right away.
              checkHandovers();
          });
}

}  // namespace desktop
