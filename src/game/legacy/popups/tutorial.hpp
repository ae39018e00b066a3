/// The five overlays that lead a new player through the first level.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/owner.hpp"
#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

class MusicManager;
class TutoPopup;

enum class TutorialStep { Play, TapLetter, TakeBack, Reveal, Remove };

/// What the overlays point at.
class TutorialTargets {
public:
    virtual ~TutorialTargets() = default;

    /// What the step lifts above its backdrop, back to front. They are children of the screen's view.
    virtual std::vector<Object> targetsOf(TutorialStep step) const = 0;
    virtual Point firstSlot() const = 0;
};

class Tutorial : private Owner {
public:
    Tutorial(const Toolkit& kit, MusicManager& mManager, const TutorialTargets& targets, Group view);
    ~Tutorial() override;

    /// Builds the overlays and shows the first.
    void PrepareTutorial();
    /// The player has done what the step asks: its overlay closes and the next opens. After the last the
    /// tutorial is over. Outside the tutorial this does nothing.
    void complete(TutorialStep step);
    /// Closes the first overlay if it is up, and says whether it was.
    bool dismissFirst();

private:
    void build(TutorialStep step);
    void tutoPlay();
    void show(TutorialStep step);
    void hideAll() const;
    void DestroyTutoPopups();

    const Toolkit& kit_;
    MusicManager& mManager_;
    const TutorialTargets& targets_;
    Group view_;
    std::map<TutorialStep, std::unique_ptr<TutoPopup>> overlays_;
};

}  // namespace game::legacy
