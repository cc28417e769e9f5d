/*
 * Connects the acquire and release events to the handlers that set and clear the armed flag. Both
 * entries are added in the constructor, so the flag follows events only from the first call of
 * Instance on; an acquire sent before that would leave it at 0.
 */
#include "catalogues/DragDropTargetSelector.h"

#include "catalogues/employees/AcquireEmployeeCataloqueEvent.h"
#include "catalogues/employees/ReleaseEmployeeCataloqueEvent.h"
#include "core/events/TypedOnEventEntry.h"

namespace
{
// Taken at start-up, so it hears the editors that open before the catalogue does.
[[maybe_unused]] const DragDropTargetSelector& startUp = DragDropTargetSelector::Instance();
} // namespace

DragDropTargetSelector& DragDropTargetSelector::Instance()
{
    static DragDropTargetSelector selector;
    return selector;
}

DragDropTargetSelector::DragDropTargetSelector()
{
    AddEntry(new TypedOnEventEntry<DragDropTargetSelector, AcquireEmployeeCataloqueEvent>(
        this, &DragDropTargetSelector::OnAcquire));
    AddEntry(new TypedOnEventEntry<DragDropTargetSelector, ReleaseEmployeeCataloqueEvent>(
        this, &DragDropTargetSelector::OnRelease));
}
