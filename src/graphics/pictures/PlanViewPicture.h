#pragma once

#include "core/events/EventSubscriber.h"
#include "graphics/Graphic.h"
#include "graphics/pictures/GridDecoratorList.h"

#include <memory>

class ClearSelectionEvent;
class DBObjectChangedEvent;
class IPlanView;
class PlanViewPictureBehaviour;
class SelectionGraphic;
class SelectPlanItemEvent;
class SelectRowColEvent;
class SelectRowEvent;
class SetSelectionEvent;
struct DRAWITEMSTRUCT;

// The root of a plan view's graphics: one child per grid row (the row's PlanItemPicture) and at most
// one multi-selection of grid cells. It answers the view's hit tests, draws the rows for the grid and
// keeps the multi-selection in step with the selecting events; outside changes of stored activities
// reach their bars through it.
class PlanViewPicture : public Graphic, public EventSubscriber
{
public:
    explicit PlanViewPicture(IPlanView* view);
    ~PlanViewPicture() override;

    int Accept(Visitor* visitor) override;
    bool ContainsPoint(POINT) override { return true; }
    bool IntersectsRect(const RECT&) override { return false; }
    RECT GetRect() override { return RECT{}; }
    int GetItemKey() override { return 0; }
    Graphic* FindAt(POINT client) override { return FindGraphicAt(client); }
    // A rubber band, where the picture behaviour allows one.
    Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;

    // The picture owns the behaviour, replacing the one it had.
    void SetPictureBehaviour(PlanViewPictureBehaviour* behaviour);
    PlanViewPictureBehaviour* GetPictureBehaviour() const { return behaviour_.get(); }

    // The deepest graphic under a client point; the picture itself when nothing else is there.
    Graphic* FindGraphicAt(POINT client);
    // The grid's drawing of one row: the row's graphics in the row's logical units.
    void DrawRow(const DRAWITEMSTRUCT& item);
    // The grid-wide graphics' passes under and over the rows.
    void DrawBackground(const DRAWITEMSTRUCT& item);
    void DrawOverlay(const DRAWITEMSTRUCT& item);
    // The graphics that span the whole grid (constraint lines); they register here.
    GridDecoratorList& GetGridDecorators() { return gridDecorators_; }
    // Removes and deletes the multi-selection, if there is one.
    void ClearSelectionGraphic();
    // Null when there is no multi-selection.
    SelectionGraphic* GetSelectionGraphic() const { return selection_.get(); }

    IPlanView* GetView() const { return view_; }

private:
    void OnSelectRow(SelectRowEvent* event);
    void OnSelectRowCol(SelectRowColEvent* event);
    void OnSelectPlanItem(SelectPlanItemEvent* event);
    void OnClearSelection(ClearSelectionEvent* event);
    void OnSetSelection(SetSelectionEvent* event);
    // An outside change of a stored object: the bar of the project activity with that id is
    // brought up to date.
    void OnDBObjectChanged(DBObjectChangedEvent* event);
    // Replaces the multi-selection by one of the cells.
    void MakeSelection(const RECT& range);

    IPlanView* view_; // not owned
    std::unique_ptr<PlanViewPictureBehaviour> behaviour_;
    std::unique_ptr<SelectionGraphic> selection_;
    GridDecoratorList gridDecorators_;
};
