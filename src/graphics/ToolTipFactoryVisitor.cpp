#include "graphics/ToolTipFactoryVisitor.h"

#include "controls/ToolTipFactory.h"
#include "graphics/Graphic.h"

#include <utility>

ToolTipFactoryVisitor::~ToolTipFactoryVisitor()
{
    delete factory_;
}

ToolTipFactory* ToolTipFactoryVisitor::TakeFactory()
{
    return std::exchange(factory_, nullptr);
}

ToolTipFactory* GetToolTipFactory(Graphic* graphic)
{
    if (!graphic) return nullptr;
    ToolTipFactoryVisitor visitor;
    graphic->Accept(&visitor);
    return visitor.TakeFactory();
}
