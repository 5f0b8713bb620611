/*
 * Remembers from one bake to the next which files each job made and from which fingerprint. The
 * constructor loads the stored record, the calls during a bake change it in memory, and save
 * writes it back after deleting leftovers. Every method holds the lock while it works on the
 * entries.
 */
#include "bake/engine/Ledger.h"

#include "platform/core/Json.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr const char* LEDGER_FILE = ".bake/ledger.json";

} // namespace

Ledger::Ledger(core::Path assets) : _assets(std::move(assets))
{
    // A missing ledger is read as empty text, and text that does not parse becomes a null value
    // instead of an error.
    const core::Value stored =
        core::tryParseJson(core::tryReadFile(_assets / LEDGER_FILE).value_or("")).value_or(nullptr);
    for (const auto& [job, fields] : stored.entries()) {
        Entry& entry = _entries[job];
        entry.fingerprint = fields["fingerprint"].toText();
        // Kept apart from the entries, which record and forget change, so that save can still tell
        // what earlier bakes made.
        for (const core::Value& file : fields["files"].items())
            _earlierFiles.push_back(entry.files.emplace_back(file.toText()));
    }
}

bool Ledger::isCurrent(const Plan::Job& job) const
{
    const std::lock_guard lock(_mutex);
    const auto entry = _entries.find(job.name);
    // A matching fingerprint is not enough: if one of the files was deleted, the job has to run
    // again.
    return entry != _entries.end() && entry->second.fingerprint == job.fingerprint &&
           std::ranges::all_of(entry->second.files, [this](const std::string& file) { return exists(_assets / file); });
}

void Ledger::record(const std::string& job, std::string fingerprint, std::vector<std::string> files)
{
    const std::lock_guard lock(_mutex);
    _entries[job] = {std::move(fingerprint), std::move(files)};
}

void Ledger::invalidate(const std::string& job)
{
    const std::lock_guard lock(_mutex);
    // The file list stays, so save does not delete those files as leftovers.
    _entries[job].fingerprint.clear();
}

void Ledger::forget(const std::function<bool(const std::string&)>& isGone)
{
    const std::lock_guard lock(_mutex);
    std::erase_if(_entries, [&](const auto& entry) { return isGone(entry.first); });
}

std::map<std::string, std::string> Ledger::fingerprintsByFile() const
{
    const std::lock_guard lock(_mutex);
    std::map<std::string, std::string> makers;
    std::map<std::string, std::string> fingerprints;
    for (const auto& [job, entry] : _entries) {
        for (const std::string& file : entry.files) {
            // makers keeps the first job to claim a file, for the message.
            if (!makers.emplace(file, job).second)
                throw std::runtime_error(fmt::format("{} and {} both make {}", makers[file], job, file));
            fingerprints[file] = entry.fingerprint;
        }
    }
    return fingerprints;
}

void Ledger::save() const
{
    const std::lock_guard lock(_mutex);
    std::map<std::string, int> makerCounts;
    for (const auto& [job, entry] : _entries) {
        for (const std::string& file : entry.files)
            ++makerCounts[file];
    }
    // The files of a forgotten job go here too, unless another job lists them.
    for (const std::string& file : _earlierFiles) {
        if (!makerCounts.contains(file))
            remove(_assets / file);
    }

    core::Value::Map stored;
    for (const auto& [job, entry] : _entries) {
        // A file with two makers may hold the work of either, so neither counts as done.
        const bool clashes = std::ranges::any_of(entry.files, [&](const auto& file) { return makerCounts[file] > 1; });
        stored.emplace_back(job,
                            core::Value::Map{{"fingerprint", clashes ? "" : entry.fingerprint},
                                             {"files", core::Value::List(entry.files.begin(), entry.files.end())}});
    }
    writeFile(_assets / LEDGER_FILE, core::toJson(stored));
}

} // namespace bake
