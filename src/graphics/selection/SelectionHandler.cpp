/*
 * Keeps the application's single selected graphic by wrapping it in a Selector, and publishes an
 * event when a selection ends or begins. Select first runs Deselect, then lets two visitors
 * decide: one may refuse the graphic, the other picks the target to wrap. The handler's pointer
 * does not own the Selector, so one destroyed elsewhere has to report through SelectorGone.
 */
#include "graphics/selection/SelectionHandler.h"

#include "core/events/EventBus.h"
#include "graphics/selection/NotSelectable.h"
#include "graphics/selection/SelectionChangedEvent.h"
#include "graphics/selection/SelectionPolicy.h"
#include "graphics/selection/Selector.h"
#include "graphics/selection/SelectorOnDeleteAction.h"

SelectionHandler& SelectionHandler::Instance()
{
    static SelectionHandler handler;
    return handler;
}

SelectionHandler::SelectionHandler() : deleteAction_(std::make_unique<SelectorOnDeleteAction>(this)) {}

SelectionHandler::~SelectionHandler() = default;

void SelectionHandler::Select(CWnd* view, Graphic* graphic)
{
    Deselect();
    if (!graphic) return;
    NotSelectable refuse;
    if (graphic->Accept(&refuse)) return;
    SelectionPolicy policy(graphic);
    graphic->Accept(&policy);
    selector_ = new Selector(view, policy.GetTarget());
    PublishEvent(new SelectionChangedEvent(view, selector_));
}

void SelectionHandler::Deselect()
{
    if (!selector_) return;
    Selector* selector = selector_;
    // View and inner graphic are read before the delete, since the event sent afterwards still
    // needs them.
    CWnd* view = selector->GetView();
    Graphic* graphic = selector->GetInner();
    // Without this the selector would take the graphic with it when deleted.
    selector->Unwrap();
    delete selector;
    selector_ = nullptr;
    PublishEvent(new SelectionChangedEvent(view, graphic));
}

Graphic* SelectionHandler::GetSelectedGraphic() const
{
    return selector_ ? selector_->GetInner() : nullptr;
}

CWnd* SelectionHandler::GetSelectionView() const
{
    return selector_ ? selector_->GetView() : nullptr;
}

OnDeleteAction* SelectionHandler::GetDeleteAction() const
{
    return deleteAction_.get();
}

void SelectionHandler::SelectorGone(Selector* selector)
{
    // The comparison keeps an old selector that dies late from clearing a newer one.
    if (selector_ == selector) selector_ = nullptr;
}

void SelectionHandler::Cleanup()
{
    // From here on GetDeleteAction answers null, which Selector's constructor and destructor both
    // allow for.
    deleteAction_.reset();
}

void ClearSelection()
{
    SelectionHandler::Instance().Deselect();
}
