#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Decorator.h"

template <class TimeT> class ProjectGraphic;

// Gives a project bar of the PERT project a handle at its right end, from which a relative
// constraint to another activity is drawn; elsewhere the bar reacts as usual.
template <class TimeT> class ConstraintDecorator : public Decorator
{
public:
    explicit ConstraintDecorator(ProjectGraphic<TimeT>* bar);

    // Its own visit (which lets the bar accept too), then the bar's walk: the bar is met twice and
    // its children once.
    int AcceptAll(Visitor* visitor) override;
    void Draw(CDC& dc) override;
    // The bar's places, then the handle's.
    void Locate(CDC& dc) override;
    // The decorator stands for its bar, so the bar itself is never the one found.
    Graphic* FindAt(POINT point) override;
    // Points in client coordinates, as the handle is kept.
    int GetCursorId(POINT point) override;
    Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press) override;

    ProjectActivity<TimeT>* GetActivity() const { return activity_; }
    // The handle as last drawn, in device units; empty until drawn or on a bar too low for one.
    const RECT& GetHandle() const { return handle_; }

private:
    bool InHandle(POINT point) const;
    // The handle at the bar's right end in device units; false, with no handle, on too low a bar.
    bool LayOutHandle(CDC& dc);

    ProjectActivity<TimeT>* activity_; // not owned
    RECT handle_{};
};

extern template class ConstraintDecorator<Time>;
extern template class ConstraintDecorator<TimeSpan>;
