#pragma once

#include <memory>
#include <string>

namespace armature {
class Armature;
}

namespace lib {

/// The process's idle armatures, by name. Prey come and go all the time, so theirs are reused and not built again.
class ArmaturePool final {
public:
    ArmaturePool() = delete;

    /// Takes out the one most recently returned; null when the name has none.
    static std::shared_ptr<armature::Armature> GetFromPool(const std::string& name);
    static void ReturnToPool(const std::string& name, std::shared_ptr<armature::Armature> idle);
    /// Lets go of all of them, and so of their textures.
    static void Clear();
};

} // namespace lib
