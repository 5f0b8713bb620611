/*
 * Turns time since the game start into server Unix seconds, adding in double so that the sum
 * cannot overflow an int before Saturated narrows it.
 */
#include "tovan/model/ModelHost.h"

#include "tovan/model/Fields.h"

namespace tovan {

int ModelHost::ServerTimeAt(int millisecondsSinceGameStart) const
{
    // The division drops the rest: 1999 ms count as 1 second.
    const int wholeSeconds = millisecondsSinceGameStart / 1000;
    return Saturated(static_cast<double>(ServerTimeAtGameStart()) + wholeSeconds);
}

} // namespace tovan
