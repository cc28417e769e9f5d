#include "catalogues/DialogWorkTeam.h"

#include <memory>

namespace
{
std::unique_ptr<DialogWorkTeam>& Editor()
{
    static std::unique_ptr<DialogWorkTeam> editor;
    return editor;
}
} // namespace

DialogWorkTeam& DialogWorkTeam::Show(CWnd* parent, TaskType* team)
{
    if (!Editor()) {
        Editor() = std::make_unique<DialogWorkTeam>();
        Editor()->parent_ = parent;
    }
    Editor()->team_ = team;
    return *Editor();
}

DialogWorkTeam* DialogWorkTeam::GetOpen()
{
    return Editor().get();
}
