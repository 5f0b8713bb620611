#pragma once

#include "bake/engine/Plan.h"

namespace bake {

/// Makes a folder of tools/bake known to the program. Each folder defines one constant of this type, with the folder's
/// name and the function that adds its jobs and sheets to the plan.
class Topic final {
public:
    using Planner = void (*)(Plan&);

    Topic(const char* folder, Planner planner);

    static void planAll(Plan& plan);
};

} // namespace bake
