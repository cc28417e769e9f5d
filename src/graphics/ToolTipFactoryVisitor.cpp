/*
 * Asks a graphic for its tooltip factory by visiting it once; the visitor owns the factory until
 * it is taken.
 */
#include "graphics/ToolTipFactoryVisitor.h"

#include "controls/EnhancedTextFactory.h"
#include "controls/ToolTipFactory.h"
#include "graphics/Graphic.h"

#include <utility>

ToolTipFactoryVisitor::~ToolTipFactoryVisitor()
{
    delete factory_;
}

int ToolTipFactoryVisitor::VisitProjectTextGraphic(ProjectTextGraphic*)
{
    // A second visit replaces the factory, so the earlier one is freed first.
    delete factory_;
    factory_ = new EnhancedTextFactory;
    return 1;
}

ToolTipFactory* ToolTipFactoryVisitor::TakeFactory()
{
    // Emptying the member keeps the destructor from deleting what the caller now owns.
    return std::exchange(factory_, nullptr);
}

ToolTipFactory* GetToolTipFactory(Graphic* graphic)
{
    if (!graphic) return nullptr;
    ToolTipFactoryVisitor visitor;
    graphic->Accept(&visitor);
    return visitor.TakeFactory();
}
