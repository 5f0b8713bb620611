/*
 * Chooses a language from a device tag, loads a small translation file from a temporary folder and
 * checks lookup, placeholders and fallbacks. A Loc is created first, Loc::Load() then reads its
 * file, and the static calls use the result.
 */
#include "lib/locale/Loc.h"

#include "lib/utils/Texts.h"

#include <gtest/gtest.h>

namespace lib {
namespace {

// In a raw string \n stays a backslash and an n, which Loc has to turn into a line break.
constexpr std::string_view FRENCH = R"(<xliff version="1.0"><file><header/><body>
    <trans-unit resname="IDS_PEARLS"><source> {0:quantity} perles\nà {1:name} {0} {2:none} </source></trans-unit>
    <trans-unit resname="IDS_Q_N_A"><source>Aide</source></trans-unit>
</body></file></xliff>)";

struct LocTest : testing::Test {
    void LoadFrench(std::string_view file)
    {
        core::makePrivateFolder(folder.path() / "lang");
        core::replaceFile(folder.path() / "lang/Tovan_fr.xml", file);
        loc.emplace("fr-CA", folder.path() / "Tovan");
        Loc::Load();
    }

    core::TemporaryFolder folder;
    std::optional<Loc> loc;
};

TEST_F(LocTest, ChoosesTheLanguageFromTheDevice)
{
    const std::pair<const char*, const char*> cases[] = {
        {"zh-CN", "zh-Hans"}, {"zh-Hans-SG", "zh-Hans"}, {"zh-TW", "zh-Hant"}, {"zh", "zh-Hant"},
        {"pt-PT", "pt-BR"},   {"fr-CA", "fr"},           {"ru-RU", "en"},      {"", "en"}};
    for (const auto& [tag, language] : cases) {
        loc.emplace(tag, "Tovan");
        EXPECT_EQ(Loc::Language(), language) << tag;
    }
}

TEST_F(LocTest, TranslatesAndFillsPlaceholdersOnlyOutsideEnglish)
{
    EXPECT_EQ(Loc::T("{0:quantity} pearls", "IDS_PEARLS", {20}), "{0:quantity} pearls");

    LoadFrench(FRENCH);
    EXPECT_EQ(Loc::T("", "IDS_PEARLS", {20, "{0:again}"}), "20 perles\nà {0:again} {0} {2:none}");
    // The blanks around the source text are trimmed before filling, so the one in front of the
    // empty third value stays at the end. {0} has no name and is left as it stands.
    EXPECT_EQ(Loc::TU("", "IDS_PEARLS", {1, "é", ""}), "1 PERLES\nÀ É {0} ");
    EXPECT_EQ(Loc::T("Q. & A."), "Aide");
    EXPECT_EQ(Loc::T("Missing", "IDS_MISSING"), "?????");
}

TEST_F(LocTest, AFileWithoutTextsGivesEnglishButKeepsTheLanguage)
{
    // Cutting 30 characters ends the file inside its last closing trans-unit tag, and the complete
    // text before it is given up too.
    const std::string_view damaged = FRENCH.substr(0, FRENCH.size() - 30);
    const std::string_view empty = R"(<xliff version="1.0"><file><header/><body/></file></xliff>)";
    for (const std::string_view file : {damaged, empty}) {
        LoadFrench(file);
        EXPECT_FALSE(Loc::Loaded());
        EXPECT_EQ(Loc::Language(), "fr") << file;
        EXPECT_EQ(Common::AddOrdinalSuffix(2), "2e");
        EXPECT_EQ(Loc::T("Pearls", "IDS_PEARLS"), "Pearls");
        EXPECT_EQ(Loc::TU("Missing", "IDS_MISSING"), "MISSING");
    }
}

} // namespace
} // namespace lib
