/*
 * Words the reset question and the support mail from the foundation's texts, profile and device
 * details, and hands them to the device's dialogs. The functions keep no state: what must wait, an
 * answer or a delay, is carried in a callback.
 */
#include "game/screens/options/support_dialogs.hpp"

#include "game/foundation/foundation.hpp"

namespace game {
namespace {

constexpr Millis mailFormPatience = 1250ms;
constexpr int cancelButton = 0;
constexpr int confirmButton = 1;

}  // namespace

void confirmReset(const Owner& owner, const Foundation& kit, Callback confirmed) {
    const Dictionary& words = kit.words;
    Alert question{words.getText("valide_reset_title"),
                   words.getText("valide_reset_descri"),
                   {words.getText("valide_reset_cancel"), words.getText("valide_reset_ok")},
                   cancelButton,
                   confirmButton};
    // The index follows the order of the labels above: 0 is cancel and 1 is OK. An answer other
    // than 1 leaves everything as it was.
    kit.dialogs.showAlert(owner, std::move(question), [confirmed = std::move(confirmed)](int button) {
        if (button == confirmButton) confirmed();
    });
}

Mail feedbackMail(const Foundation& kit) {
    const DeviceInfo& device = kit.device;
    // A profile with language "pt" and country "br" gives "[pt-BR]" as the second part.
    std::string subject = fmt::format("[{}] [{}-{}] [{}] [{}]", kit.config.appName, kit.profile.lang,
                                      upperCase(kit.profile.country),
                                      kit.config.android ? "Android" : "Apple", device.appVersion);
    std::string body = fmt::format(
        "<html><body><h1>{} Feedback</h1><br /><br /><br /><br />"
        "_______________<br/>Please don't erase this:<br/>"
        "{}<br /><b>Architecture: {}</b><br /><b>{}</b><br /><b>{}</b><br /></body></html>",
        kit.config.appName, subject, device.architecture, device.deviceId, device.model);
    // The body quotes the subject, so the subject may be moved away only after the body has been
    // formatted.
    return {kit.config.settings.supportAddress, std::move(subject), std::move(body), true};
}

void openMailForm(const Owner& owner, const Foundation& kit, const Mail& mail) {
    if (kit.dialogs.composeMail(mail)) return;
    // The lambda holds a reference to the dialogs, not a copy, so they must still exist 1.25
    // seconds later.
    owner.after(mailFormPatience, [&dialogs = kit.dialogs] {
        dialogs.showAlert({"Error", "Please link an Email account", {"Ok"}});
    });
}

}  // namespace game
