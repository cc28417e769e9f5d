#pragma once

#include "graphics/Graphic.h"

#include <memory>

class PlanViewSelectionBehaviour;
class PopupMenuClient;
class PopupMenuCommand;
class Selection;
class SelectionOnDeleteAction;
struct DRAWITEMSTRUCT;

// A view's multi-selection: a rectangle of grid cells drawn inverted over the rows it covers. The
// Delete key deletes what it holds while it exists.
class SelectionGraphic : public Graphic
{
public:
    // Owns the selection and the behaviour; its delete action becomes current.
    SelectionGraphic(IPlanView* view, Selection* selection, PlanViewSelectionBehaviour* behaviour);
    ~SelectionGraphic() override;

    int Accept(Visitor* visitor) override;
    // In client points: inside the visible band of the selection.
    bool ContainsPoint(POINT client) override;
    bool IntersectsRect(const RECT&) override { return false; }
    RECT GetRect() override { return RECT{}; }
    int GetItemKey() override { return 0; }
    int GetCursorId(POINT point) override;
    void DrawSelf(CDC&) override {}
    Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;

    // Drops the selection and repaints where its band was.
    void Clear();
    void Invalidate();
    // Inverts the selected cells of one row.
    void DrawInRow(CDC& dc, const RECT& rowRect, int rowKey);
    void DeleteSelected();
    void AddMenuEntries(PopupMenuClient& menu);
    // The caller owns it.
    PopupMenuCommand* CreateDefaultMenuCommand();

    Selection* GetSelection() const { return selection_.get(); }
    // The client rectangle of the selection; false when it is out of view or there is none.
    bool GetBand(RECT& band) const;

private:
    IPlanView* view_; // not owned
    std::unique_ptr<Selection> selection_;
    std::unique_ptr<PlanViewSelectionBehaviour> behaviour_;
    std::unique_ptr<SelectionOnDeleteAction> deleteAction_;
};
