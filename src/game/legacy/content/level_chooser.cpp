/*
 * Turns the state of the playlist last played into a level: LoadContent makes sure there is
 * something to play, ChooseContent proposes a song, takeSong copies it into the profile, and the
 * member dealLetters lays out its board. That order matters, because the letters are dealt from
 * the `currentQ` that takeSong has just set. Songs that cannot be taken are handed to the
 * downloader, and a playlist without a song for the current level sends the player back to the
 * menu.
 */
#include "game/legacy/content/level_chooser.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/utf8.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/legacy/common/loader_popup.hpp"
#include "game/legacy/content/downloader.hpp"
#include "game/legacy/state.hpp"
#include "game/screens/game/puzzle_rules.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

/// Ids that stand for "no song in particular".
bool isPlaceholder(std::string_view musicId) {
    return musicId == "1" || musicId == "0" || musicId == "-1";
}

// Both sides are sorted because std::includes requires it. Repeated letters count, so an answer
// with two Ls needs two on the board. The board is a copy, and the caller's order survives.
bool canSpell(BoardLetters board, std::string_view answer) {
    std::vector<std::string> needed = utf8::characters(spelling(answer));
    std::sort(board.begin(), board.end());
    std::sort(needed.begin(), needed.end());
    return std::includes(board.begin(), board.end(), needed.begin(), needed.end());
}

}  // namespace

BoardLetters GenerateKeyboard(Random& random, std::string_view answer, bool tutorial) {
    BoardLetters board;
    // At least as many letters as the board has places must come back, since copy_n reads that
    // many without checking.
    std::vector<std::string> letters = dealLetters(answer, static_cast<int>(board.size()), random);
    if (!tutorial) shuffle(letters, random);
    std::copy_n(letters.begin(), board.size(), board.begin());
    return board;
}

LevelChooser::LevelChooser(const Toolkit& kit, const Session& session, LevelState& level, Library& library,
                           Downloader& downloader, LoaderPopup& loadingPopup)
    : kit_(kit),
      session_(session),
      level_(level),
      library_(library),
      downloader_(downloader),
      loadingPopup_(loadingPopup) {}

bool LevelChooser::LoadContent(LevelRequest request) {
    FirstLaunchProfile& saved = kit_.firstLaunch;
    const int position = saved.LAST_CATEGORY_PLAYED;
    // The count also starts a download when it finds nothing, so a refused call may succeed later.
    if (downloader_.CountUsableContents(position) == 0 && !request.continuing) return false;

    DlBegan = false;
    level_.NO_LEVEL_PLAYABLE = false;
    if (saved.TUTORIAL_FLAG) saved.level[position] = 1;

    const auto chosen = ChooseContent();
    // The song at the player's level decides whether the playlist goes on, even if ChooseContent
    // found another. Otherwise it only serves when there was no choice or the choice is a
    // placeholder id.
    const Song* inOrder = library_.songAt(position, library_.levelAt(position));
    if (inOrder == nullptr) {
        leavePlaylist();
        return false;
    }
    takeSong(chosen && !isPlaceholder(*chosen) ? *chosen : inOrder->musicId);
    dealLetters(request.keepSavedBoard);
    return true;
}

void LevelChooser::loadFirstContent(int position) {
    if (kit_.firstLaunch.currentQ != "default" || level_.GAME_HAVE_TO_INIT) return;
    // LoadContent works on LAST_CATEGORY_PLAYED, whatever `position` was counted here.
    if (downloader_.CountUsableContents(position) > 0) LoadContent();
}

std::optional<std::string> LevelChooser::ChooseContent() {
    FirstLaunchProfile& saved = kit_.firstLaunch;
    saved.currentPack = 1;
    const LevelDatabase* records = library_.recordsAt(saved.LAST_CATEGORY_PLAYED);
    if (records == nullptr) return std::nullopt;

    std::vector<const Fiche*> easiest;
    for (const auto& [musicId, record] : records->fiche) {
        if (record.used) continue;
        // A lower score restarts the list, an equal one joins it: scores 5, 3, 3, 7 leave the two
        // songs with 3. The tutorial takes the first of them instead of a random one.
        if (!easiest.empty() && record.score < easiest.front()->score) easiest.clear();
        if (easiest.empty() || record.score == easiest.front()->score) easiest.push_back(&record);
    }
    if (easiest.empty()) return std::nullopt;
    return (saved.TUTORIAL_FLAG ? easiest.front() : kit_.random.pick(easiest))->musicId;
}

void LevelChooser::leavePlaylist() {
    playlistOver.emit();
    if (SlotPopup* popup = kit_.currentPopUp.current()) popup->disappear();
    kit_.utils.switchScene("menu");
}

// When the song has no record or is already played, the profile keeps its former question. A
// download is then started, except on the game screen, with the panel opened first so that
// loadOneContent can close it if nothing is left to fetch.
void LevelChooser::takeSong(const std::string& musicId) {
    FirstLaunchProfile& saved = kit_.firstLaunch;
    if (const Fiche* record = library_.ficheAt(saved.LAST_CATEGORY_PLAYED, musicId);
        record != nullptr && !record->used) {
        saved.currentQ = record->answer;
        saved.currentT = record->type;
        saved.currentId = record->musicId;
    } else if (session_.currentSceneName != ScreenTag::Game) {
        loadingPopup_.appear();
        downloader_.loadOneContent(saved.LAST_CATEGORY_PLAYED);
    }
}

void LevelChooser::dealLetters(bool keepSavedBoard) {
    FirstLaunchProfile& saved = kit_.firstLaunch;
    const int position = saved.LAST_CATEGORY_PLAYED;
    // A saved board is reused only if it can still spell the current answer; a cleared one cannot
    // spell any letters and leads to a new deal.
    if (const BoardLetters board = lookup(saved.SaveTouchboards, position);
        keepSavedBoard && canSpell(board, saved.currentQ)) {
        saved.letters = board;
        return;
    }
    saved.letters = GenerateKeyboard(kit_.random, saved.currentQ, saved.TUTORIAL_FLAG);
    // A placement means something only on the board that it was saved from.
    saved.SaveTouchboards[position] = {};
    saved.aCryp[position].clear();
}

}  // namespace game::legacy
