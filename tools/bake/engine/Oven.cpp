/*
 * Runs the plan's outdated jobs on several threads, then packs atlases out of the pictures that
 * the ledger lists. The order is fixed: planAtlases takes its sources and their fingerprints from
 * the ledger, so it has to follow the jobs that record them. Both rounds go through runOutdated,
 * which invalidates the jobs, runs them and records what they wrote. drawSheets uses the same
 * threading and name filter but leaves the ledger alone.
 */
#include "bake/engine/Oven.h"

#include "bake/engine/Ledger.h"
#include "platform/core/Json.h"

#include <atomic>
#include <thread>

namespace bake {
namespace {

constexpr std::string_view ATLAS_JOB_PREFIX = "atlas ";

/// Does the work for every item, and then throws if any failed, naming those that did.
template <class Item, class Work>
void forEachInParallel(const std::vector<Item>& items, unsigned threadCount, Work work)
{
    // Each item has a slot of its own, so the threads need no lock, and the report follows the
    // order of the items, whichever thread finishes first.
    std::vector<std::string> failures(items.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> threads(std::max(threadCount, 1U));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            // The counter hands each index to one thread only. With 3 items and 2 threads it ends
            // at 5, as each thread draws one index past the end before it stops.
            for (std::size_t index = next++; index < items.size(); index = next++) {
                try {
                    work(items[index]);
                } catch (const std::exception& error) {
                    // An exception that left the thread's function would end the program, so it
                    // becomes text here and the thread goes on to the next item.
                    failures[index] = "\n  " + items[index].name + ": " + error.what();
                }
            }
        });
    }
    // Destroying a jthread joins it, and the failures may be read only after that.
    threads.clear();

    std::string report;
    for (const std::string& failure : failures)
        report += failure;
    if (!report.empty())
        throw std::runtime_error("these failed:" + report);
}

void packAtlas(const std::string& atlas, int scale, const Pictures& pictures, Output& output)
{
    const Packing packing = pack(pictures, scale);
    const core::Path folder = Destination::folder("textures").folderAt(scale);
    output.file(folder / (atlas + ".png"), packing.image.toPng());
    output.file(folder / (atlas + ".atlas"),
                core::toJson(core::Value::Map{{"imagePath", atlas + ".png"}, {"SubTexture", packing.regions}}));
}

/// A job for each atlas at each scale, out of the pictures that the ledger knows.
std::vector<Plan::Job> planAtlases(const Ledger& ledger, const core::Path& assets)
{
    std::map<std::string, std::map<std::string, std::string>> sourcesByAtlas;
    for (const auto& [file, fingerprint] : ledger.fingerprintsByFile()) {
        // The first folder below ATLAS_SOURCES names the atlas, so koi/fin.png there belongs to
        // the atlas koi.
        if (file.starts_with(Destination::ATLAS_SOURCES))
            sourcesByAtlas[*core::Path(file.substr(Destination::ATLAS_SOURCES.size())).begin()][file] = fingerprint;
    }

    std::vector<Plan::Job> jobs;
    for (const auto& [atlas, sources] : sourcesByAtlas) {
        // The inputs take in the atlas's files at all scales, so a change at one scale reruns its
        // jobs at the others too. The maps are sorted, which keeps the hash the same from run to
        // run.
        std::string inputs;
        for (const auto& [file, fingerprint] : sources)
            inputs += file + fingerprint;
        for (const int scale : SCALES) {
            const auto run = [assets, scale, atlas = atlas, sources = sources](Output& output) {
                // Joining an empty name ends the path with a slash, so that the folder koi does
                // not match koi2 as well.
                const std::string prefix = Destination::atlas(atlas).folderAt(scale) / "";
                Pictures pictures;
                for (const auto& [file, fingerprint] : sources) {
                    if (file.starts_with(prefix))
                        pictures[core::Path(file.substr(prefix.size())).replace_extension()] =
                            Image::load(assets / file);
                }
                packAtlas(atlas, scale, pictures, output);
            };
            jobs.push_back(
                {std::string(ATLAS_JOB_PREFIX) + atlas + " " + std::to_string(scale) + "x", hashOf(inputs), run});
        }
    }
    return jobs;
}

void forgetAllBut(const std::vector<Plan::Job>& jobs, bool amongAtlases, Ledger& ledger)
{
    ledger.forget([&](const std::string& name) {
        // The first test keeps the two rounds apart: while the plan's own jobs are checked, the
        // atlas jobs, which are not planned yet, must not be forgotten.
        return name.starts_with(ATLAS_JOB_PREFIX) == amongAtlases &&
               std::ranges::find(jobs, name, &Plan::Job::name) == jobs.end();
    });
}

} // namespace

std::size_t Oven::bake(const Plan& plan) const
{
    Ledger ledger(_options.assets);
    try {
        std::vector<Plan::Job> jobs = plan.jobs();
        // This comes before the filter below, or a run limited to a few names would forget all the
        // other jobs.
        forgetAllBut(jobs, false, ledger);
        std::erase_if(jobs, [this](const Plan::Job& job) { return !isWanted(job.name); });
        std::size_t count = runOutdated(std::move(jobs), ledger);

        std::vector<Plan::Job> atlases = planAtlases(ledger, _options.assets);
        forgetAllBut(atlases, true, ledger);
        count += runOutdated(std::move(atlases), ledger);
        ledger.save();
        return count;
    } catch (...) {
        // Jobs that succeeded before the failure stay recorded, so the next run need not repeat
        // them.
        ledger.save();
        throw;
    }
}

std::vector<core::Path> Oven::drawSheets(const Plan& plan, const core::Path& folder) const
{
    std::vector<Plan::Sheet> sheets = plan.sheets();
    std::erase_if(sheets, [this](const Plan::Sheet& sheet) { return !isWanted(sheet.name); });
    const auto fileOf = [&](Plan::Sheet sheet) {
        // The sheet is a copy because its name is changed: koi/dragon becomes koi-dragon.png, and
        // all the sheets land in one folder.
        std::ranges::replace(sheet.name, '/', '-');
        return folder / (sheet.name + ".png");
    };
    forEachInParallel(sheets, _options.threads,
                      [&](const Plan::Sheet& sheet) { writeFile(fileOf(sheet), sheet.draw(_options.assets).toPng()); });

    std::vector<core::Path> files(sheets.size());
    std::ranges::transform(sheets, files.begin(), fileOf);
    return files;
}

bool Oven::isWanted(const std::string& name) const
{
    return _options.only.empty() ||
           std::ranges::any_of(_options.only, [&](const std::string& text) { return name.find(text) != name.npos; });
}

std::size_t Oven::runOutdated(std::vector<Plan::Job> jobs, Ledger& ledger) const
{
    std::erase_if(jobs, [&](const Plan::Job& job) { return ledger.isCurrent(job); });
    // Stopped half-way, a job must not pass for done should its sources go back to what they were.
    for (const Plan::Job& job : jobs)
        ledger.invalidate(job.name);
    // The invalidation has to be on the disk before the first job starts, or it would be lost if
    // the program were stopped.
    ledger.save();

    forEachInParallel(jobs, _options.threads, [&](const Plan::Job& job) {
        Output output(_options.assets);
        try {
            job.run(output);
        } catch (...) {
            // What it wrote before failing is listed all the same, so that it can be removed later.
            ledger.record(job.name, "", output.files());
            throw;
        }
        // This runs on the worker threads, so record must cope with several calls at once.
        ledger.record(job.name, job.fingerprint, output.files());
    });
    return jobs.size();
}

} // namespace bake
