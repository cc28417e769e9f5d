#pragma once

class DragSession;
class PlanViewDropTarget;
class IPlanView;
class IPlanViewDropTargetImpl;

// The drop strategy an activity view gives a drag, by its kind: a plan project activity (12), a
// project template (13), a plan project (14), or the kinds a single row takes (1 to 5, 7, 8, 10,
// 11). Null for every other kind and for a project drag without its record. Owned by the caller.
IPlanViewDropTargetImpl* CreateActivityDropTargetImpl(IPlanView* view, DragSession* session,
                                                      PlanViewDropTarget* target);
