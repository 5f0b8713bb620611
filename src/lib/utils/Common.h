#pragma once

// `lib::Common` is the library's toolbox. This header brings in all of it.

#include "lib/utils/Amounts.h"
#include "lib/utils/Arrays.h"
#include "lib/utils/Log.h"
#include "lib/utils/Maths.h"
#include "lib/utils/Texts.h"
#include "lib/utils/Times.h"
