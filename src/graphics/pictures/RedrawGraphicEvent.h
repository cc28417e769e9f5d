#pragma once

#include "core/events/Event.h"

class CWnd;
class Graphic;

// Asks the view to repaint one graphic at once, over its row as drawn.
class RedrawGraphicEvent : public Event
{
public:
    RedrawGraphicEvent(CWnd* view, Graphic* graphic) : view_(view), graphic_(graphic) {}
    // The window of the view meant, as its GetWindow answers it.
    CWnd* GetView() const { return view_; }
    Graphic* GetGraphic() const { return graphic_; }

private:
    CWnd* view_; // not owned
    Graphic* graphic_;
};
