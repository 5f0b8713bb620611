/*
 * Keeps one stack of idle armatures per name: returning pushes onto its end, and taking pops from
 * there.
 */
#include "lib/armature/ArmaturePool.h"

#include <map>
#include <vector>

namespace lib {
namespace {

auto& Stacks()
{
    static std::map<std::string, std::vector<std::shared_ptr<armature::Armature>>> stacks;
    return stacks;
}

} // namespace

std::shared_ptr<armature::Armature> ArmaturePool::GetFromPool(const std::string& name)
{
    // A name not seen before gets an empty stack here, and so yields null.
    auto& stack = Stacks()[name];
    if (stack.empty())
        return nullptr;
    auto taken = std::move(stack.back());
    stack.pop_back();
    return taken;
}

void ArmaturePool::ReturnToPool(const std::string& name, std::shared_ptr<armature::Armature> idle)
{
    Stacks()[name].push_back(std::move(idle));
}

void ArmaturePool::Clear()
{
    Stacks().clear();
}

} // namespace lib
