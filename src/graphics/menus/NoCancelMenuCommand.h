#pragma once

#include "graphics/menus/CancelMenuCommand.h"

// The "Cancel" entry of an unavailable stretch's menu: the same entry as the selection menu's.
using NoCancelMenuCommand = CancelMenuCommand;
