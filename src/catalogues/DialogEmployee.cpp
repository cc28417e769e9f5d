#include "catalogues/DialogEmployee.h"

#include <memory>

namespace
{
std::unique_ptr<DialogEmployee>& Editor()
{
    static std::unique_ptr<DialogEmployee> editor;
    return editor;
}
} // namespace

DialogEmployee& DialogEmployee::Show(CWnd* parent, Person* person)
{
    if (!Editor()) {
        Editor() = std::make_unique<DialogEmployee>();
        Editor()->parent_ = parent;
    }
    Editor()->person_ = person;
    return *Editor();
}

DialogEmployee* DialogEmployee::GetOpen()
{
    return Editor().get();
}
