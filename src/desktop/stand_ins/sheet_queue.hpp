/// Shows sheets one at a time, in the order they were asked for.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "desktop/stand_ins/sheet.hpp"
#include "desktop/stand_ins/sheet_words.hpp"

namespace desktop {

class SheetQueue {
public:
    /// The sheets speak `language`, or English when they cannot.
    SheetQueue(engine::Display& display, std::string_view language)
        : display_(display), words_(SheetWords::of(language)) {}

    const SheetWords& words() const { return words_; }

    using Ticket = std::uint64_t;

    /// `closed` runs once the sheet is gone, and not at all after `owner` has ended.
    Ticket show(const engine::Owner& owner, SheetContent content, Sheet::Closed closed);

    /// The sheet says something else, in its place in the queue; one that is gone stays gone.
    void replace(Ticket ticket, SheetContent content);

    /// Takes away the owner's sheets, shown or waiting, without an answer.
    void withdraw(const engine::Owner& owner);

    /// Null when no sheet is up.
    const SheetContent* current() const;

    /// Answers whether a sheet is up, in which case the key is not for the app.
    bool backKey();

private:
    struct Entry {
        Ticket ticket;
        const engine::Owner* owner;
        SheetContent content;
        Sheet::Closed closed;
    };

    void showFirst();
    void close(std::optional<int> button);

    engine::Display& display_;
    const SheetWords& words_;
    std::deque<Entry> entries_;
    Ticket lastTicket_ = 0;
    std::unique_ptr<Sheet> sheet_;
};

}  // namespace desktop
