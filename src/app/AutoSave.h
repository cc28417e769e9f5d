#pragma once

#include "core/framework/CommandSubscriber.h"

// The document's observer of commands for automatic saving. The settings about it are kept, but
// nothing acts on them: every notification is left empty, so it never saves.
class AutoSave : public CommandSubscriber
{
};
