#pragma once

#include "graphics/Visitor.h"

class PopupMenuCommand;

// Takes the default entry of the visited graphic's kind, runs it and frees it. Of the kinds drawn
// so far only the multi-selection has one; bars and unavailable stretches have none.
class DoRunDefaultPopupMenuCmd : public Visitor
{
public:
    DoRunDefaultPopupMenuCmd() = default;

    int VisitSelectionGraphic(SelectionGraphic* graphic) override;

protected:
    // Runs and frees the entry; 1 when there was one.
    static int Run(PopupMenuCommand* command);
};
