#pragma once

#include "platform/win/base/WinTypes.h"
#include "platform/win/windows/CursorResource.h"
#include "platform/win/windows/IconResource.h"

#include <QCursor>

#include <map>
#include <memory>

// The icons and cursors loaded so far, by number; each is loaded once.
class ResourceTable {
public:
    static ResourceTable& Instance();
    HICON Icon(int id);
    HCURSOR Cursor(int id);
    HCURSOR StandardCursor(int id);
    // A null cursor hides the pointer, as on Windows.
    static QCursor ToQCursor(HCURSOR cursor);

private:
    ResourceTable() = default;
    std::map<int, std::unique_ptr<IconResource>> icons_;
    std::map<int, std::unique_ptr<CursorResource>> cursors_;
    std::map<int, std::unique_ptr<CursorResource>> standard_;
};
