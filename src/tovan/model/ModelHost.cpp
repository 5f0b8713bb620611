#include "tovan/model/ModelHost.h"

#include "tovan/model/Fields.h"

namespace tovan {

int ModelHost::ServerTimeAt(int millisecondsSinceGameStart) const
{
    return Saturated(static_cast<double>(ServerTimeAtGameStart()) + millisecondsSinceGameStart / 1000);
}

} // namespace tovan
