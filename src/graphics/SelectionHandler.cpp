#include "graphics/SelectionHandler.h"

#include "core/EventBus.h"
#include "graphics/SelectionChangedEvent.h"

SelectionHandler& SelectionHandler::Instance()
{
    static SelectionHandler handler;
    return handler;
}

// The graphic is not held: nothing here follows a graphic that its tree deletes.
void SelectionHandler::Select(CWnd* view, Graphic* graphic)
{
    Deselect();
    view_ = view;
    if (graphic) PublishEvent(new SelectionChangedEvent(view, graphic));
}

void SelectionHandler::Deselect()
{
    view_ = nullptr;
}

void ClearSelection()
{
    SelectionHandler::Instance().Deselect();
}
