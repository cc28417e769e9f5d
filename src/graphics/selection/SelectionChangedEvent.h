#pragma once

#include "core/events/Event.h"

class CWnd;
class Graphic;

// A selection in the view ended or began: the graphic that was or now is selected.
class SelectionChangedEvent : public Event
{
public:
    SelectionChangedEvent(CWnd* view, Graphic* graphic) : view_(view), graphic_(graphic) {}
    // The window of the view meant, as its GetWindow answers it.
    CWnd* GetView() const { return view_; }
    Graphic* GetGraphic() const { return graphic_; }

private:
    CWnd* view_; // not owned
    Graphic* graphic_;
};
