#pragma once

#include "graphics/Visitor.h"

class PopupMenuCommand;

// Takes the default entry of the visited graphic's kind, runs it and frees it. The kinds drawn so
// far (bars, unavailable stretches) have none, so it visits none yet.
class DoRunDefaultPopupMenuCmd : public Visitor
{
public:
    DoRunDefaultPopupMenuCmd() = default;

protected:
    // Runs and frees the entry; 1 when there was one.
    static int Run(PopupMenuCommand* command);
};
