/*
 * Keeps a process-wide table of tool bar templates by number; it stores only pointers, so a
 * registered template must outlive its use.
 */
#include "platform/mfc/ToolBarTemplate.h"

#include <map>

namespace
{
std::map<int, const ToolBarTemplate*>& Templates()
{
    // Built on first call, so registration also works during static initialisation.
    static std::map<int, const ToolBarTemplate*> templates;
    return templates;
}
} // namespace

void RegisterToolBarTemplate(int id, const ToolBarTemplate* toolBarTemplate)
{
    Templates()[id] = toolBarTemplate;
}

const ToolBarTemplate* FindToolBarTemplate(int id)
{
    auto it = Templates().find(id);
    return it == Templates().end() ? nullptr : it->second;
}
