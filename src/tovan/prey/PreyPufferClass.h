#pragma once

#include "tovan/prey/PreyBaseClass.h"

namespace tovan {

/// Blows itself up when it panics, and cannot be eaten until it has calmed down and shrunk again. It only ever changes
/// shape at the end of a stroke, which is the koi's chance.
class PreyPufferClass final : public PreyBaseClass {
public:
    using PreyBaseClass::PreyBaseClass;

private:
    void initialize() override;
    void OnAnimationComplete(const std::string& name);
};

} // namespace tovan
