#include "game/legacy/common/offline_alert.hpp"

#include "game/foundation/foundation.hpp"

namespace game::legacy {
namespace {

Alert offlineAlert(const Dictionary& words, std::string button) {
    return {words.getText("error"), words.getText("internet_failure"), {std::move(button)}};
}

}  // namespace

void tellOffline(const Foundation& kit) {
    kit.dialogs.showAlert(offlineAlert(kit.words, kit.words.getText("ok")));
}

void OfflineAlert::show(const Owner& owner, Callback closed) {
    if (std::exchange(NativePopUpDrawn, true)) return;
    kit_.dialogs.showAlert(owner, offlineAlert(kit_.words, "Ok"), [this, closed = std::move(closed)](int) {
        NativePopUpDrawn = false;
        if (closed) closed();
    });
}

}  // namespace game::legacy
