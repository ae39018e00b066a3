/*
 * Keeps at most one sheet up, the one for the entry at the front of entries_, while later entries
 * wait behind it. Whatever takes that sheet down, be it close, replace or withdraw, ends in
 * showFirst, which does nothing while a sheet is up or the queue is empty.
 */
#include "desktop/stand_ins/sheet_queue.hpp"

#include <algorithm>
#include <utility>

namespace desktop {

SheetQueue::Ticket SheetQueue::show(const engine::Owner& owner, SheetContent content, Sheet::Closed closed) {
    entries_.push_back({++lastTicket_, &owner, std::move(content), owner.guard(std::move(closed))});
    showFirst();
    return lastTicket_;
}

void SheetQueue::replace(Ticket ticket, SheetContent content) {
    const auto entry = std::ranges::find(entries_, ticket, &Entry::ticket);
    if (entry == entries_.end()) return;
    entry->content = std::move(content);
    if (sheet_ && entry == entries_.begin()) {
        sheet_.reset();
        showFirst();
    }
}

void SheetQueue::withdraw(const engine::Owner& owner) {
    if (sheet_ && entries_.front().owner == &owner) sheet_.reset();
    std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == &owner; });
    showFirst();
}

const SheetContent* SheetQueue::current() const {
    return sheet_ ? &entries_.front().content : nullptr;
}

bool SheetQueue::backKey() {
    if (!sheet_) return false;
    if (current()->backKeyCloses) close(std::nullopt);
    return true;
}

void SheetQueue::showFirst() {
    if (sheet_ || entries_.empty()) return;
    sheet_ = std::make_unique<Sheet>(display_, entries_.front().content,
                                     [this](std::optional<int> button) { close(button); });
}

void SheetQueue::close(std::optional<int> button) {
    // The callback leaves its entry before the entry goes, and runs last, when the next sheet is
    // already up, so a sheet that it asks for joins the back of the queue.
    const Sheet::Closed closed = std::move(entries_.front().closed);
    entries_.pop_front();
    sheet_.reset();
    showFirst();
    closed(button);
}

}  // namespace desktop
