/*
 * Collects jobs and sheets, and gives each job a fingerprint made of its inputs and the code that
 * bakes it. beginTopic sets the code's hash for the add calls that follow, so it has to come
 * before them.
 */
#include "bake/engine/Plan.h"

#include "platform/core/Json.h"

#include <pugixml.hpp>

namespace bake {
namespace {

void checkSyntax(const core::Path& file, const std::string& content)
{
    if (file.extension() == ".json") {
        core::parseJson(content);
    } else if (file.extension() == ".xml" || file.extension() == ".pex") {
        if (const pugi::xml_parse_result result = pugi::xml_document().load_string(content.c_str()); !result)
            throw std::runtime_error(result.description());
    }
}

} // namespace

void Plan::beginTopic(const std::string& topic)
{
    _codeHash = hashOfFolder(_root / "tools/bake/engine") + hashOfFolder(_root / "tools/bake" / topic);
}

void Plan::add(std::string name, std::string_view inputs, std::function<void(Output&)> run)
{
    // The ledger tells jobs apart by name, so two of one name would overwrite each other's record.
    if (std::ranges::count(_jobs, name, &Job::name) > 0)
        throw std::runtime_error("two jobs are named " + name);
    _jobs.push_back({std::move(name), hashOf(_codeHash + hashOf(inputs)), std::move(run)});
}

void Plan::addCopy(const core::Path& source, const core::Path& target)
{
    const std::string content = core::readFile(source);
    // The target counts as an input, so a new target path runs the copy again. Syntax is checked
    // only when the job runs, which makes a malformed file that job's failure and not the plan's.
    add(source.lexically_relative(_root), target.string() + content, [=](Output& output) {
        checkSyntax(source, content);
        output.file(target, content);
    });
}

void Plan::addSheet(std::string name, std::function<Image(const core::Path&)> draw)
{
    _sheets.push_back({std::move(name), std::move(draw)});
}

} // namespace bake
