/*
 * Changes the coin count held in the first-launch data, logs it before and after, and then emits
 * `changed`, which happens even for an amount of 0.
 */
#include "game/legacy/coins.hpp"

#include "game/foundation/foundation.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/legacy/state.hpp"

namespace game::legacy {

int Coins::credits() const {
    return kit_.firstLaunch.credits;
}

void Coins::AddCredits(int amount, CoinSound sound) {
    kit_.log.print(fmt::format("Credits before = {}", credits()));
    kit_.firstLaunch.credits = saturatingAdd(credits(), amount);
    kit_.log.print(fmt::format("Credits after = {}", credits()));
    if (sound == CoinSound::Play && session_.IsSoundActive) kit_.audio.play(kit_.sounds.coin);
    changed.emit();
}

}  // namespace game::legacy
