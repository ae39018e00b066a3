/// The earlier options screen: start a playlist over, switch the sound, write to support.
#pragma once

#include "engine/display/scene.hpp"
#include "engine/widgets/button.hpp"
#include "game/legacy/options/custom_switch.hpp"
#include "game/legacy/options/lang_list.hpp"

namespace game {
class Shop;
}

namespace game::legacy {

class CatalogueLoader;
class LevelReset;
struct LevelState;
struct Session;

class OptionsScene : public Scene {
public:
    struct Context {
        const Toolkit& kit;
        Shop& shop;
        Session& session;
        const LevelState& level;
        CatalogueLoader& loader;
        LevelReset& reset;
    };

    explicit OptionsScene(const Context& context);

    void create(const Group& view) override;
    void willShow(const std::any& params) override;

    /// The screen has no list of languages until this is called.
    LangList& CreateLangList();

private:
    const LayoutFrame& frame(std::string_view name) const;
    void createHeading() const;
    void createRows();
    Button createRow(int index, const char* label, const char* image, const char* pressedImage) const;
    void createSocialButton() const;

    /// Asks before the playlist is started over.
    void launchValidePopup();
    void sendEMail() const;
    /// Opens the maker's page on the social network.
    void GotoBriskoFb() const;
    void onLanguageChanged() const;

    const Context context_;
    const Toolkit& kit_;
    Group view_;
    CustomSwitch soundSwitch_;
    std::optional<LangList> langList_;
};

}  // namespace game::legacy
