/*
 * Plans the art folders, and then a copy of each file under data and lang to the same relative
 * path.
 */
#include "bake/engine/ArtFolders.h"
#include "bake/engine/Topic.h"

namespace bake {
namespace {

void planFiles(Plan& plan)
{
    planArtFolders(plan);
    for (const char* folder : {"data", "lang"}) {
        for (const core::Path& file : filesUnder(plan.root() / folder))
            plan.addCopy(file, file.lexically_relative(plan.root()));
    }
}

const Topic FILES("files", planFiles);

} // namespace
} // namespace bake
