/*
 * The words of the system sheets are checked in every language they have, first by themselves and
 * then on the purchase sheet of the sample store. English is the measure for completeness: each
 * other language needs the same number of texts with the same blanks. The store tests switch the
 * device to a locale, ask for a purchase and read the texts that appear.
 */
#include "desktop/stand_ins/sheet_words.hpp"

#include <gmock/gmock.h>

#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/stand_in_store.hpp"
#include "support/device_test.hpp"

namespace {

using desktop::SheetWords;

std::ptrdiff_t blanksIn(std::string_view text) {
    std::ptrdiff_t count = 0;
    // The search goes on two characters after each find, past the whole pair, so "{}{}" counts as
    // 2.
    for (auto at = text.find("{}"); at != std::string_view::npos; at = text.find("{}", at + 2)) ++count;
    return count;
}

TEST(SheetWords, EveryLanguageSaysEverythingWithTheBlanksOfEnglish) {
    const auto english = SheetWords::of("en").all();
    for (const char* language : {"en", "fr", "de", "ru"}) {
        const SheetWords* words = SheetWords::spoken(language);
        ASSERT_NE(words, nullptr) << language;
        const auto texts = words->all();
        // The loop uses one index for both lists, so differing lengths have to stop the test here.
        ASSERT_EQ(texts.size(), english.size());
        for (std::size_t index = 0; index < texts.size(); ++index) {
            EXPECT_FALSE(texts[index].empty()) << language << " lacks \"" << english[index] << '"';
            EXPECT_EQ(blanksIn(texts[index]), blanksIn(english[index])) << language << ": " << texts[index];
        }
    }
    // A language without words gives null here, whereas the next call falls back to English. A
    // caller that needs to know whether a language is covered has to use the first.
    EXPECT_EQ(SheetWords::spoken("it"), nullptr);
    EXPECT_EQ(SheetWords::of("it").language, "en");
}

TEST(SheetWords, WriteAndDeclineCountsAsEachLanguageDoes) {
    // The Russian form follows the last digits and not the size: 21 takes the singular like 1, but
    // 11 takes the form of 2000. Thousands are parted by a comma in English, a full stop in German
    // and a no-break space in French and Russian, so 10000 becomes "10,000" or "10 000".
    const struct {
        const char* language;
        int count;
        const char* coins;
    } cases[]{
        {"en", 1, "1\u00a0coin"},
        {"en", 2000, "2,000\u00a0coins"},
        {"en", 10000, "10,000\u00a0coins"},
        {"fr", 1, "1\u00a0pièce"},
        {"fr", 10000, "10\u00a0000\u00a0pièces"},
        {"de", 4200, "4.200\u00a0Münzen"},
        {"de", 350, "350\u00a0Münzen"},
        {"ru", 1, "1\u00a0монета"},
        {"ru", 3, "3\u00a0монеты"},
        {"ru", 11, "11\u00a0монет"},
        {"ru", 21, "21\u00a0монета"},
        {"ru", 2000, "2\u00a0000\u00a0монет"},
    };
    for (const auto& [language, count, coins] : cases) {
        EXPECT_EQ(SheetWords::of(language).coins(count), coins) << language << " " << count;
    }
    EXPECT_EQ(SheetWords::of("en").invite(1), "Invite 1\u00a0friend");
    EXPECT_EQ(SheetWords::of("de").invite(120), "120\u00a0Freunde einladen");
}

class StoreSheet : public support::DeviceTest {
protected:
    std::vector<std::string> sheetFor(const std::string& locale, const std::string& product) {
        // The device goes off before the locale changes, so that the store and the words belong to
        // a device started with the new one.
        switchOff();
        setup().locale = locale;
        machine().store().start(owner(), "google", [](const auto&) {});
        machine().store().purchase(product);
        nextFrame();
        auto texts = systemTexts();
        // The texts are read before this, since cancelling takes the sheet away. Cancelling leaves
        // no purchase behind for the next case, and the label has to be looked up in the language
        // of the device.
        answerAlert(SheetWords::of(platform().device.language).cancel);
        return texts;
    }
};

TEST_F(StoreSheet, NamesTheProductAsThePlayerKnowsIt) {
    using testing::Contains;
    using testing::HasSubstr;
    // Only the language part of a locale counts, so de_AT reads German, and it_IT falls back to
    // English. A product that the words do not know is named by its bare identifier, as "mystery"
    // shows.
    const struct {
        const char* locale;
        const char* product;
        const char* title;
        const char* named;
    } cases[]{
        {"en_GB", "cred2000", "Confirm your purchase", "2,000\u00a0coins"},
        {"fr_FR", "creds720", "Confirmez votre achat", "720\u00a0pièces"},
        {"de_AT", "nextlevel", "Kauf bestätigen", "Diesen Song überspringen"},
        {"ru_RU", "premium", "Подтвердите покупку", "Премиум: без рекламы и 500\u00a0монет"},
        {"de_DE", "premium", "Kauf bestätigen", "Premium: keine Werbung mehr und 500\u00a0Münzen"},
        {"fr_FR", "premium", "Confirmez votre achat", "Premium\u00a0: plus de publicité et 500\u00a0pièces"},
        {"it_IT", "premiumPL", "Confirm your purchase", "Premium: no more ads and 500\u00a0coins"},
        {"fr_FR", "mystery", "Confirmez votre achat", "mystery"},
    };
    for (const auto& [locale, product, title, named] : cases) {
        const auto texts = sheetFor(locale, product);
        EXPECT_THAT(texts, Contains(title)) << locale;
        // The blank line after the name marks its end, so a longer name that merely begins the
        // same would not match.
        EXPECT_THAT(texts, Contains(HasSubstr(std::string(named) + "\n\n"))) << locale << " " << product;
    }
}

}  // namespace
