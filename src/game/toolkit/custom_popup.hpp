/// The generic alert: a short message with an OK button and a close button.
#pragma once

#include <deque>
#include <string>

#include "game/toolkit/slot_popup.hpp"

namespace game {

struct Foundation;

class CustomPopup : public SlotPopup {
public:
    CustomPopup(const Foundation& kit, PopupSlot& slot);

    /// A message that comes while another is up waits its turn. `closed` runs once its message has gone.
    void pop(std::string text);
    void pop(const Owner& owner, std::string text, Callback closed);

    void appear();
    void disappear() override;

    void OKCustomPopup();
    void CloseCustomPopup();

    /// Only while the slot is empty: a message that the buttons cannot close.
    void popDisabled(const Owner& owner, std::string text, Callback action);
    /// These two act only while a popup holds the slot.
    void updateText(std::string text);
    void destroy();

private:
    struct Message {
        std::string text;
        Callback closed;
    };

    void enqueue(Message message);
    void showNext();
    void onClosed();
    void setButtons(bool enabled, double alpha);

    Text msg_;
    Button okBtn_;
    Button closeBtn_;
    Callback action_;
    Callback callback_;
    std::deque<Message> waiting_;
    bool busy_ = false;  ///< A message is up or still fading.
};

}  // namespace game
