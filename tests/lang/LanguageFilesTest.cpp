/*
 * Checks the language files against the ids that the sources and the game data ask for, and the
 * fonts against the characters those files contain. Some helpers gather ids, from quoted strings
 * and from names built out of the JSON data; others read a language's texts and lay them out with
 * Pango. The first two tests run over the supported languages, the third over its own table of
 * language tags. The paths are relative, so the working directory must hold lang, data and src.
 */
#include "lib/locale/Loc.h"
#include "platform/core/Json.h"
#include "platform/host/Fonts.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <regex>
#include <set>

namespace {

using lib::Loc;
using Names = std::set<std::string>;

std::map<std::string, std::string> textsOf(std::string_view language)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(fmt::format("lang/Tovan_{}.xml", language).c_str())) << language;
    std::map<std::string, std::string> texts;
    for (const pugi::xml_node unit : document.document_element().child("file").child("body").children("trans-unit")) {
        const std::string id = unit.attribute("resname").value();
        // A repeated id keeps its first text and emplace returns false, so the duplicate fails
        // here instead of vanishing in the map.
        EXPECT_TRUE(texts.emplace(id, unit.child_value("source")).second) << language << " repeats " << id;
    }
    return texts;
}

/// Every whole id in quotes. One that ends in "_" is the stem of ids made from the data.
Names idsWrittenIn(const core::Path& folder)
{
    Names ids;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string text = file.is_regular_file() ? core::readFile(file.path()) : "";
        for (std::size_t at = 0; (at = text.find("\"IDS_", at)) != text.npos;) {
            // The ++at steps past the opening quote, which marks the start of the id and also lets
            // the next search begin beyond this match.
            const std::size_t end = text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_", ++at);
            if (text[end] == '"' && text[end - 1] != '_')
                ids.insert(text.substr(at, end - at));
        }
    }
    return ids;
}

Names idsMadeFromData()
{
    Names ids;
    const core::Value shop = core::parseJson(core::readFile("data/ItemData.json"));
    // Items that are not live add no id, so their labels may be absent from the language files.
    for (const core::Value& item : shop["items"].items())
        if (item["live"].toText() == "1")
            ids.insert("IDS_ITEM_LABEL_" + item["id"].toText());
    for (const core::Value& slot : shop["pearls_17"].items()) {
        for (const core::Value& offer : slot.items()) {
            const std::string id = "IDS_PEARLS_DESCRIPTION_" + offer["index"].toText();
            // Without a descTitle both entries are the same and the set keeps one. With it, an
            // offer of index 6 needs both IDS_PEARLS_DESCRIPTION_6 and
            // IDS_PEARLS_DESCRIPTION_6_TITLE.
            ids.insert({id, offer["descTitle"].isNull() ? id : id + "_TITLE"});
        }
    }
    const core::Value services = core::parseJson(core::readFile("data/GameServicesData.json"));
    // Awards are numbered by their position in the list, from 0, so reordering the data changes
    // which texts belong to which award.
    for (std::size_t award = 0; award < services["achievements"].items().size(); ++award)
        ids.insert({fmt::format("IDS_ACHIEVEMENT_NAME_{}", award), fmt::format("IDS_ACHIEVEMENT_DESC_{}", award)});
    return ids;
}

/// Without their hints, which are the translator's. A brace that begins no placeholder counts as one of its own.
Names placeholdersOf(const std::string& text)
{
    // "{0:count} of {" gives "0" for the placeholder and an empty string for the lone brace, where
    // the group matched nothing. As a set, the result ignores order and repeats, so a translation
    // may move its placeholders.
    static const std::regex pattern(R"(\{(?:(\d+):[^}]*\})?)");
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

host::fonts::Layout setIn(std::string_view language, const std::string& text)
{
    host::fonts::setLanguage(language);
    auto layout = host::fonts::makeLayout();
    PangoAttrList* attributes = pango_attr_list_new();
    host::fonts::applyFormat(attributes, {}, 0, text.size());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    pango_layout_set_attributes(layout.get(), attributes);
    // The layout took its own reference to the list, so the one from pango_attr_list_new has to be
    // released here.
    pango_attr_list_unref(attributes);
    return layout;
}

TEST(LanguageFilesTest, EveryLanguageHasEveryIdWithTheEnglishPlaceholders)
{
    Names ids = idsMadeFromData();
    for (const char* folder : {"src", "data"})
        ids.merge(idsWrittenIn(folder));
    // One or more ids from each source must be present; otherwise a scan that found nothing would
    // let the loops below pass without checking anything.
    ASSERT_THAT(ids, testing::IsSupersetOf({"IDS_OK", "IDS_BANNER_LABEL_FREE", "IDS_PEARLS_DESCRIPTION_6_TITLE",
                                            "IDS_ITEM_LABEL_XSP", "IDS_ACHIEVEMENT_DESC_0"}));

    auto english = textsOf("en");
    for (const std::string_view language : Loc::SupportedLanguages()) {
        auto texts = textsOf(language);
        for (const std::string& id : ids) {
            // Indexing adds an empty text for an unknown id, so this one check catches both a
            // missing and an empty text. It is also why neither map can be const.
            EXPECT_NE(texts[id], "") << language << " lacks " << id;
            EXPECT_EQ(placeholdersOf(texts[id]), placeholdersOf(english[id])) << language << " " << id;
        }
    }
}

TEST(LanguageFilesTest, TheFontsHaveEveryCharacterOfTheTextsAndTheNews)
{
    for (const std::string_view language : Loc::SupportedLanguages()) {
        std::string all = core::readFile(fmt::format("data/news/News_{}.html", language));
        for (const auto& [id, text] : textsOf(language))
            all += text + "\n";
        // The news goes in as raw HTML, tags included. The temporary layout lives until the count
        // has been taken.
        EXPECT_EQ(pango_layout_get_unknown_glyphs_count(setIn(language, all).get()), 0) << language;
    }
}

TEST(LanguageFilesTest, ChineseJapaneseAndKoreanHaveTheirOwnGlyphForms)
{
    const std::pair<const char*, const char*> regions[] = {{"zh-CN", "SC"},   {"zh-Hans", "SC"}, {"zh-TW", "TC"},
                                                           {"zh-Hant", "TC"}, {"ja-JP", "JP"},   {"ko", "KR"}};
    for (const auto& [language, region] : regions) {
        // This character has one code point but regional shapes, so counting unknown glyphs would
        // not notice a font of the wrong region.
        const auto layout = setIn(language, "骨");
        // The line and its runs belong to the layout, which must stay alive while run is in use. A
        // single character makes a single run, so the first one names the font.
        const auto* run = static_cast<PangoGlyphItem*>(pango_layout_get_line_readonly(layout.get(), 0)->runs->data);
        PangoFontFamily* family = pango_font_face_get_family(pango_font_get_face(run->item->analysis.font));
        EXPECT_THAT(pango_font_family_get_name(family), testing::EndsWith(region)) << language;
    }
}

} // namespace
