/*
 * An overlay in which the player searches and ticks friends, then invites them. The constructor
 * builds it hidden and asks for the friends straight away; a spinner stands in until the list
 * arrives and the table is made. FriendSelection holds the truth about who is listed and ticked,
 * and after each change the checkboxes and counter are rewritten from it. show and hide drive the
 * fades, report their start and end to the listener, and hold the shared slot from the start of
 * show until the hiding fade is over.
 */
#include "game/shop/kx_invite_friends.hpp"

#include "engine/display/shape.hpp"
#include "engine/widgets/button.hpp"
#include "game/toolkit/custom_text.hpp"
#include "game/toolkit/slice_image.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr const char* fontKey = "h";
constexpr Millis fadeTime = 100ms;
constexpr double hiddenScale = 0.8;
// The backdrop's own alpha is animated up to 1, so its final darkness comes from the 0.7 here.
constexpr Color backdropColor{0, 0, 0, 0.7};
constexpr int smallestText = 2;
constexpr int smallestButtonLabel = 3;
constexpr double buttonLabelMargin = 6;
constexpr Point closeOffset{8, -2};
constexpr Size closeSize{32, 33};
constexpr const char* unlinkedErrorCode = "190";
/// Only a tap ticks a row, so an unhurried one must still count.
constexpr Millis longestTap = 500ms;

}  // namespace

// If a popup already holds the slot, nothing is built and no friends are requested; group_ stays
// empty, which makes a later show do nothing. Otherwise the panel must be built before the
// spinner, which is placed inside popup_.
KXInviteFriends::KXInviteFriends(const Toolkit& kit, FBManager& fbPipe, Slot& slot, Listener listener)
    : Owner(kit.scheduler),
      kit_(kit),
      fbPipe_(fbPipe),
      slot_(slot),
      listener_(std::move(listener)),
      frame_(kit.layout.getFrame(KXName, "premium_popups")),
      rows_(kit, frame_.part("cell")) {
    if (slot_.onShow) return;
    group_ = Group::create(kit_.display.stage(), kit_.display.centre());
    group_.setName(std::string(popupName));
    buildBackdrop();
    buildPanel();
    startSpinner();
    fbPipe_.getInvitableFriends(*this, [this](const std::vector<SocialFriend>& friends) {
        stopSpinner();
        updateTableViewWithFriends(friends);
    });
}

// The slot is released only if this overlay holds it, so another popup's claim survives.
KXInviteFriends::~KXInviteFriends() {
    group_.remove();
    if (slot_.onShow == this) slot_.onShow = nullptr;
}

// Does nothing when the overlay was never built, is already open, or finds another popup in the
// slot. The slot may still hold this overlay while a hiding fade runs, and then it can be shown
// again.
void KXInviteFriends::show(InviteCallback callback) {
    if (!group_ || open_ || (slot_.onShow && slot_.onShow != this)) return;
    open_ = true;
    slot_.onShow = this;
    inviteCallback_ = std::move(callback);

    group_.toFront();
    popup_.setScale(hiddenScale);
    popup_.setTouchable(true);
    searchField_.setVisible(true);
    animate(bgAlpha_, {.alpha = 1}, fadeTime);
    // A hiding fade still under way must be cancelled, or its end would free the slot and report
    // EndHide while the overlay is open.
    fade_.cancel();
    fade_ = animate(popup_, {.alpha = 1, .scale = 1}, fadeTime, [this] { notify({Event::Name::EndShow}); });
    notify({Event::Name::StartShow});
}

// The exchange lets only the first call through, so a second press during the fade neither
// restarts it nor reports StartHide twice.
void KXInviteFriends::hide(Reason reason) {
    if (!std::exchange(open_, false)) return;
    kit_.display.releaseKeyboard();
    searchField_.setVisible(false);
    popup_.setTouchable(false);  // Or a double tap would invite everyone twice.
    animate(bgAlpha_, {.alpha = 0}, fadeTime);
    fade_.cancel();
    fade_ = animate(popup_, {.alpha = 0, .scale = hiddenScale}, fadeTime, [this, reason] {
        // Freed only once the fade is over, and before EndHide is reported, so a listener may open
        // another popup in answer to it.
        slot_.onShow = nullptr;
        notify({Event::Name::EndHide, reason});
    });
    notify({Event::Name::StartHide, reason});
}

// A new list starts a new selection, so earlier ticks are dropped along with the old table.
void KXInviteFriends::updateTableViewWithFriends(std::vector<SocialFriend> friends) {
    selection_ = FriendSelection(std::move(friends));
    tb_.remove();
    tb_ = TableView::create(
        popup_, {.box = frame_.part("tableView").box(), .scrollBar = false, .rowTouchDelay = longestTap});
    tb_.setName("tableView");
    // Both handlers are attached before insertRows, so no row can be drawn or touched without
    // them.
    tb_.onRowRender(*this, [this](const TableRow& row) { onRowRender(row); });
    tb_.onRowTouch(*this, [this](const TableRow& row, RowTouch touch) { onRowTouch(row, touch); });
    insertRows();
}

// A touch on the backdrop puts the keyboard away and goes no further; it does not close the
// overlay. The group sits at the display's centre, so a rectangle at 0, 0 covers the screen.
void KXInviteFriends::buildBackdrop() {
    bgAlpha_ = Shape::rect(group_, {0, 0, kit_.display.width(), kit_.display.height()}, backdropColor);
    bgAlpha_.setAlpha(0);
    bgAlpha_.onTouch(*this, [this](const Touch&) {
        kit_.display.releaseKeyboard();
        return true;
    });
    bgAlpha_.swallowInput();
}

// Starts fully transparent; show fades it in.
void KXInviteFriends::buildPanel() {
    popup_ = Group::create(group_, frame_.part("popup").position());
    popup_.setAlpha(0);

    const LayoutFrame bg = frame_.part("bg");
    sliceImage::newImage(popup_, {.imageName = "images/popup/bg2.png",
                                  .defaultSize = bg.part("size").size(),
                                  .insets = sliceImage::Slices::insetsOf(bg),
                                  .newSize = bg.part("newSize").size()})
        .moveTo(bg.position());
    addText(kit_.words.getText("fb_invite"), frame_.part("title"), Align::Centre);
    Image::create(popup_, "images/popup/invite_friends/friends_list_bg.png", frame_.part("bg_list").box());
    num_ = addText("", frame_.part("num_selected"), Align::Right);
    buildSearchField();
    buildSelectAll();
    buildButtons();
}

void KXInviteFriends::buildSearchField() {
    Image::create(popup_, "images/popup/invite_friends/search_field.png", frame_.part("search_bg").box());
    const LayoutFrame field = frame_.part("textField");
    searchField_ = TextField::create(popup_, {.box = field.box(),
                                              .placeholder = kit_.words.getText("SEARCH"),
                                              .font = kit_.fd.getFont(fontKey),
                                              .fontSize = field.number("fontSize"),
                                              .color = field.color()});
    searchField_.setName("textField");
    searchField_.onEdit(*this, [this](Editing phase) { onSearch(phase); });
}

void KXInviteFriends::buildSelectAll() {
    cbSelectAll_ = createInviteCheckbox(popup_, frame_.part("sw_select_all").box(), false);
    cbSelectAll_.setName("sw_select_all");
    cbSelectAll_.onChange(*this, [this](bool on) { selectAll(on); });
    // A tap on the label passes the opposite of the box's present state, and selectAll then
    // redraws the box itself.
    addText(kit_.words.getText("fb_select_all"), frame_.part("lb_select_all"), Align::Left)
        .onTap(*this, [this] { selectAll(!cbSelectAll_.isOn()); });
}

void KXInviteFriends::buildButtons() {
    const LayoutFrame bt = frame_.part("bt");
    const std::string label = kit_.words.getText("fb_invite_btn");
    // The margin is taken off the width before fitting: a button 120 wide leaves 114 for its
    // label.
    const int labelSize = fittedSize(label, bt, bt.w - buttonLabelMargin, smallestButtonLabel);
    Button::create(popup_, {.box = bt.box(),
                            .defaultFile = "images/popup/bt_green.png",
                            .label = label,
                            .font = kit_.fd.getFont(fontKey),
                            .fontSize = static_cast<double>(labelSize),
                            .labelOffset = {0, bt.number("labelYOffset")}})
        .onRelease(*this, [this] { send(); });

    // The offset moves the layout's position right by 8 and up by 2: 100, 20 becomes 108, 18.
    const Point corner = frame_.part("bt_close").position() + closeOffset;
    Button::create(
        popup_, {.box = {corner.x, corner.y, closeSize.w, closeSize.h}, .defaultFile = "images/close_bt.png"})
        .onRelease(*this, [this] { hide(Reason::Close); });
}

// The frame's fontSize is cut to a whole number, so 17.5 counts as 17. The width is a separate
// argument because the invite button fits its label to less than its frame.
int KXInviteFriends::fittedSize(const std::string& text, const LayoutFrame& frame, double width,
                                int smallest) const {
    return customText::fontSize(kit_.display, text, kit_.fd.getFont(fontKey), width,
                                static_cast<int>(frame.number("fontSize")), smallest);
}

Text KXInviteFriends::addText(const std::string& text, const LayoutFrame& frame, Align align) const {
    return Text::create(popup_,
                        {.text = text,
                         .x = frame.x,
                         .y = frame.y,
                         .w = frame.w,
                         .font = kit_.fd.getFont(fontKey),
                         .fontSize = static_cast<double>(fittedSize(text, frame, frame.w, smallestText)),
                         .align = align,
                         .color = frame.color()});
}

void KXInviteFriends::startSpinner() {
    spinner_ = Spinner::create(popup_, {});
    spinner_.setName("spinner");
}

void KXInviteFriends::stopSpinner() {
    spinner_.remove();
}

// One row per friend now listed, all of equal height. The list must be final before this runs,
// since rows find their friend by index.
void KXInviteFriends::insertRows() {
    const double rowHeight = frame_.part("tableView").number("rowHeight");
    for (std::size_t i = 0; i < selection_.editableFriends().size(); ++i) tb_.insertRow(rowHeight);
    updateCheckboxes();
}

// Entries whose checkbox handle has become empty are dropped first, so setOn is called only on the
// remaining ones. Rows drawn later read their state from selection_ in onRowRender.
void KXInviteFriends::updateCheckboxes() {
    std::erase_if(checkboxes_, [](const auto& entry) { return !entry.second; });
    for (const auto& [id, checkbox] : checkboxes_) checkbox.setOn(selection_.isSelected(id));
    cbSelectAll_.setOn(selection_.allSelected());
    updateLabelNumberSelected();
}

// With 3 ids selected and 12 friends listed, the label reads 3/12.
void KXInviteFriends::updateLabelNumberSelected() {
    num_.setText(fmt::format("{}/{}", selection_.selectedIds().size(), selection_.editableFriends().size()));
}

// The reference points into selection_, so it must not be kept across a search or a new list. An
// index outside the list throws.
const SocialFriend& KXInviteFriends::friendAt(const TableRow& row) const {
    return selection_.editableFriends().at(static_cast<std::size_t>(row.index));
}

void KXInviteFriends::onRowRender(const TableRow& row) {
    const SocialFriend& person = friendAt(row);
    const Checkbox checkbox = rows_.draw(row.group, person, selection_.isSelected(person.id));
    // The id is captured by value because `person` belongs to a list that a search can change
    // while the checkbox still exists.
    checkbox.onChange(*this, [this, id = person.id](bool on) { select(id, on); });
    // Keyed by id and not by row, so a friend drawn again replaces the old handle.
    checkboxes_[person.id] = checkbox;
}

// Gestures other than a tap leave the tick as it was.
void KXInviteFriends::onRowTouch(const TableRow& row, RowTouch touch) {
    if (touch != RowTouch::Tap) return;
    const std::string& id = friendAt(row).id;
    select(id, !selection_.isSelected(id));
}

void KXInviteFriends::onSearch(Editing phase) {
    // The keyboard has already gone when editing ends; letting go then would take it from whoever has it.
    if (phase == Editing::Submitted) kit_.display.releaseKeyboard();
    // Typing can begin before the friends have arrived; with no table yet there is nothing to
    // filter.
    if (phase != Editing::Changed || !tb_) return;
    // The rows go before the list changes, so none is left whose index refers to the old list.
    tb_.deleteAllRows();
    selection_.search(searchField_.text());
    insertRows();
}

void KXInviteFriends::select(const std::string& id, bool selected) {
    selection_.select(id, selected);
    updateCheckboxes();
}

void KXInviteFriends::selectAll(bool selected) {
    selection_.selectAll(selected);
    updateCheckboxes();
}

// The JSON array is built only for the log; the request takes the ids directly. The overlay starts
// to hide at once, and the answer is handled whenever it comes. An empty reply is ignored, so
// inviteCallback_ does not run for it.
void KXInviteFriends::send() {
    Json ids = Json::array();
    for (const std::string& id : selection_.selectedIds()) ids.push(id);
    kit_.log.print("table " + ids.dump());

    fbPipe_.inviteFriends(*this, selection_.selectedIds(), [this](const auto& reply, const auto& batch) {
        if (reply) onInvited(*reply, batch);
    });
    hide(Reason::SendInviteFriends);
}

void KXInviteFriends::onInvited(const SocialEvent& reply, const FBManager::FriendIds& batch) const {
    kit_.log("FB", fmt::format("Invite callback {}", batch.size()));
    if (FBManager::parseParams(reply.response)["error_code"] == unlinkedErrorCode) {
        kit_.log.print("logout cause the user is no more linked to the app with facebook");
    }
    // Run through a copy, so the function stays alive even if it calls show and replaces
    // inviteCallback_. It receives the ids of this batch, not the whole selection.
    if (const InviteCallback callback = inviteCallback_) callback(batch);
}

/// Always the last thing done, and through a copy, because the listener may destroy the overlay.
void KXInviteFriends::notify(const Event& event) const {
    if (const Listener listener = listener_) listener(event);
}

}  // namespace game
