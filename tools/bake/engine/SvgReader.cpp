/*
 * Parses an SVG file and cuts it into pictures that each stand alone. The ids of the file are
 * gathered as text along with the shared ones, and finish then copies in those that a picture
 * refers to and checks its size. A file is either one picture or a family of nested svg elements,
 * which parse tells by the first nested one.
 */
#include "bake/engine/SvgReader.h"

#include "bake/engine/Storage.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <sstream>

namespace bake {
namespace {

using Definitions = std::map<std::string, std::string>;

[[noreturn]] void fail(const core::Path& file, const std::string& reason)
{
    throw std::runtime_error(file.string() + ": " + reason);
}

pugi::xml_document parseXml(const std::string& text, const core::Path& file)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        fail(file, fmt::format("line {}: {}", line, result.description()));
    }
    if (document.select_node("//feDropShadow"))
        fail(file, "librsvg 2.54 draws nothing for feDropShadow; blur and offset as the shared softShadow does");
    return document;
}

std::string textOf(pugi::xml_node node)
{
    // pugixml prints attributes in double quotes whatever the file used, and missingId relies on
    // that when it searches the text.
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

Definitions definitionsIn(pugi::xml_node root)
{
    Definitions definitions;
    // An element nested in another with an id is listed by itself as well as inside it. Of two
    // with the same id, the first is kept.
    for (const pugi::xpath_node& found : root.select_nodes(".//*[@id]"))
        definitions.emplace(found.node().attribute("id").value(), textOf(found.node()));
    return definitions;
}

/// The first id that the picture refers to but does not hold, or the empty text.
std::string missingId(pugi::xml_node picture)
{
    const std::string text = textOf(picture);
    // The second form also finds xlink:href, which ends the same way.
    for (const std::string_view opening : {"url(#", "href=\"#"}) {
        for (std::size_t at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
            at += opening.size();
            // In url(#glow) the id runs from behind the # to the bracket, which gives glow; in an
            // href it ends at the quote.
            std::string id = text.substr(at, text.find_first_of(")\"", at) - at);
            if (text.find(" id=\"" + id + '"') == text.npos)
                return id;
        }
    }
    return {};
}

void addDefinitions(pugi::xml_node picture, const Definitions& definitions, const core::Path& file)
{
    pugi::xml_node defs = picture.prepend_child("defs");
    // A definition may refer to others, so the search starts over after each one. If the picture
    // uses a, and a uses b, the rounds add a, then b, and the third finds nothing missing.
    for (std::string id = missingId(picture); !id.empty(); id = missingId(picture)) {
        const auto found = definitions.find(id);
        if (found == definitions.end())
            fail(file, "nothing has the id " + id);
        defs.append_buffer(found->second.data(), found->second.size());
    }
}

void addAttribute(pugi::xml_node node, const char* name, const char* value)
{
    // What the node already has wins, so a member of a family can override the root.
    if (!node.attribute(name))
        node.append_attribute(name) = value;
}

Svg finish(pugi::xml_node picture, const std::string& name, const Definitions& definitions, const core::Path& file)
{
    const auto units = [&](const char* side) {
        const int size = picture.attribute(side).as_int();
        // as_int stops at the first character that is not a digit, so comparing the number with
        // the text turns down 12px and 12.5.
        if (size <= 0 || std::to_string(size) != picture.attribute(side).value())
            fail(file, fmt::format("the {} of {} must be a whole number", side, name));
        return size;
    };
    addAttribute(picture, "xmlns", "http://www.w3.org/2000/svg");
    addAttribute(picture, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    addDefinitions(picture, definitions, file);
    return {name, textOf(picture), units("width"), units("height")};
}

} // namespace

SvgReader::SvgReader(const core::Path& art)
{
    for (const core::Path& file : filesUnder(art / "defs")) {
        Definitions definitions = definitionsIn(parseXml(core::readFile(file), file));
        // merge leaves behind the entries whose ids are already taken, so whatever remains is a
        // clash between two files.
        _shared.merge(definitions);
        if (!definitions.empty())
            fail(file, "another shared definition has the id " + definitions.begin()->first);
    }
}

std::vector<Svg> SvgReader::read(const core::Path& file) const
{
    return parse(core::readFile(file), file);
}

std::vector<Svg> SvgReader::parse(const std::string& text, const core::Path& file) const
{
    const pugi::xml_document document = parseXml(text, file);
    const pugi::xml_node root = document.child("svg");
    Definitions definitions = definitionsIn(root);
    // insert does not replace, so the file's own definition beats a shared one with the same id.
    definitions.insert(_shared.begin(), _shared.end());
    if (!root.child("svg").attribute("id"))
        return {finish(root, file.stem(), definitions, file)};

    std::vector<Svg> family;
    for (const pugi::xml_node member : root.children("svg")) {
        const std::string name = member.attribute("id").value();
        if (name.empty())
            fail(file, "a picture of the family has no id");
        pugi::xml_document own;
        // The member is copied into a document of its own, so that what finish adds does not show
        // up in the root.
        pugi::xml_node picture = own.append_copy(member);
        for (const pugi::xml_attribute attribute : root.attributes())
            addAttribute(picture, attribute.name(), attribute.value());
        // Styles apply through selectors, not through a reference that missingId could see, so
        // each member gets them regardless.
        for (const pugi::xml_node style : root.children("style"))
            picture.prepend_copy(style);
        family.push_back(finish(picture, name, definitions, file));
    }
    return family;
}

} // namespace bake
