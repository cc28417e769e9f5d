#pragma once

#include "controls/ObjectListBox.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuRegistry.h"
#include "core/catalogues/Qualification.h"

class DialogCompetenceCataloque;

// The competence catalogue's list: text and abbreviation of every competence, in catalogue order.
// A competence dragged out of it travels as drag kind 7 with the Qualification as payload, to the
// lists that hold competences; it stays in this list. The context menu edits or deletes the row.
class CompetenceListBox : public ObjectListBox<Qualification>, public PopupMenuClient
{
public:
    static constexpr int ControlId = 1005;
    static constexpr int DragKind = 7;
    // The statics whose extents the two columns take.
    static constexpr int TextHeaderId = 1376;
    static constexpr int AbbreviationHeaderId = 1663;

    explicit CompetenceListBox(DialogCompetenceCataloque* window);

    void ContextMenu(int x, int y) override;
    void OnMenuCommand(UINT id) override;

protected:
    // Runs the modal drag loop; its answer is the drop target's.
    int DragObject(Qualification* competence) override;
    int OnDoubleClickObject(Qualification* competence) override;

private:
    DialogCompetenceCataloque* window_; // not owned
    PopupMenuRegistry registry_;
};
