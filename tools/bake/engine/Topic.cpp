/*
 * Gathers the planners that Topic constants register when constructed, and runs them in the order
 * of their folder names.
 */
#include "bake/engine/Topic.h"

namespace bake {
namespace {

std::multimap<std::string, Topic::Planner>& planners()
{
    // Made on first use, since constants in other files may be constructed before this file's own.
    static std::multimap<std::string, Topic::Planner> byFolder;
    return byFolder;
}

} // namespace

Topic::Topic(const char* folder, Planner planner)
{
    planners().emplace(folder, planner);
}

void Topic::planAll(Plan& plan)
{
    for (const auto& [folder, planner] : planners()) {
        plan.beginTopic(folder);
        planner(plan);
    }
}

} // namespace bake
