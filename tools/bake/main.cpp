/*
 * Reads the command line, lets the topics fill one plan, bakes that plan and, if asked, draws
 * contact sheets from the result. An exception from any of these steps ends the program with a
 * message on stderr and exit code 1.
 */
#include "bake/engine/Oven.h"
#include "bake/engine/Topic.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <thread>

int main(int argc, char** argv)
{
    core::Path source = ".";
    bool wantsSheets = false;
    bake::Oven::Options options{.assets = "build/release/assets", .threads = std::thread::hardware_concurrency()};

    CLI::App app("Bakes Vessa's pictures and sounds from their sources.");
    app.add_option("--source", source, "The project's root folder")->capture_default_str();
    app.add_option("--assets", options.assets, "Where the assets go")->capture_default_str();
    app.add_option("--threads", options.threads, "How many jobs run at once")->envname("VESSA_BAKE_THREADS");
    app.add_option("--only", options.only, "Only the jobs and sheets whose names hold one of these texts");
    app.add_flag("--sheets", wantsSheets, "Also draw contact sheets, into sheets/ beside the assets");
    // Returns from main on a bad option or a call for help, before anything is planned.
    CLI11_PARSE(app, argc, argv);

    try {
        bake::Plan plan(source);
        bake::Topic::planAll(plan);
        const bake::Oven oven(options);
        const std::size_t baked = oven.bake(plan);
        fmt::print("Baked {} jobs; the rest were up to date or left out\n", baked);
        // Has to follow the bake, since sheets load the baked pictures. The default folder comes
        // out as build/release/sheets.
        if (wantsSheets) {
            for (const core::Path& sheet : oven.drawSheets(plan, (options.assets / "../sheets").lexically_normal()))
                fmt::print("{}\n", sheet.string());
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
