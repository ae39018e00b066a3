#include "desktop/stand_ins/sheet_queue.hpp"

#include <utility>

namespace desktop {

void SheetQueue::show(const engine::Owner& owner, SheetContent content, Sheet::Closed closed) {
    entries_.push_back({&owner, std::move(content), owner.guard(std::move(closed))});
    showFirst();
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
    const Sheet::Closed closed = std::move(entries_.front().closed);
    entries_.pop_front();
    sheet_.reset();
    showFirst();
    closed(button);
}

}  // namespace desktop
