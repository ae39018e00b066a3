/// The system's dialogs, drawn in the window, and the way out to the browser and the mail program.
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "desktop/system/opener.hpp"
#include "engine/device/dialogs.hpp"

namespace desktop {

class SheetQueue;
struct SheetContent;

class WindowDialogs : public engine::Dialogs, engine::Owner {
public:
    /// What the machine does for the dialogs. `suspend` and `resume` come in pairs, never inside a call
    /// of the app's; `exit` comes inside `requestExit`.
    struct Host {
        engine::Callback suspend;
        engine::Callback resume;
        engine::Callback exit;
        Opener open = programOpener();
    };

    WindowDialogs(engine::Scheduler& scheduler, SheetQueue& sheets, Host host);

    bool composeMail(const engine::Mail& mail) override;
    bool openUrl(const std::string& url) override;
    void showRateDialog(const engine::RateOptions& options) override;
    void requestExit() override { host_.exit(); }

    /// Whether the player has left for an outside address or the rate sheet. A sheet is up meanwhile, so
    /// the window must go on drawing and taking touches.
    bool away() const { return away_; }

    /// The player is back, as when the window regains the focus. The sheet's button does the same.
    void comeBack();
    /// The player never left: the app resumes, and the sheet stays so that its address can still be read.
    void stopWaiting();

    /// Each frame, also while the app is suspended: a program that has given up an address is told.
    void checkHandovers();

protected:
    void present(engine::Alert alert, std::function<void(int)> pressed) override;

private:
    /// An address on its way, and what the player is told if it is given up.
    struct Watch {
        std::shared_future<bool> taken;
        std::function<void()> givenUp;
    };

    /// `shown` gets the ticket of the sheet once it is in the queue.
    void leave(SheetContent content, std::function<void(std::uint64_t)> shown = {});
    /// The sheet says `opening` until the program gives the address up, and then `failed`.
    void handOver(const Handover& handover, SheetContent opening, SheetContent failed);

    SheetQueue& sheets_;
    Host host_;
    engine::Owner absence_;  ///< Owns the sheets that are up while the player is away.
    std::vector<Watch> watches_;
    bool away_ = false;
};

}  // namespace desktop
