#pragma once

#include "platform/ui/LayoutGroup.h"

namespace tovan {

class GemProgressDataClass;

/// How far a koi has come on its way to a dragon: a bar and the eight portal symbols, lit as far as it has opened them.
/// Part of the koi details.
class PathToAscension final : public ui::LayoutGroup {
public:
    explicit PathToAscension(const GemProgressDataClass& gems);

private:
    void CreateIndicator(int opened);
    void CreatePortalSymbols(int opened);
};

} // namespace tovan
