#pragma once

// Shows the wait cursor while it lives. Without a window system it does nothing; the window layer
// installs the functions that show and restore the cursor.
class CWaitCursor
{
public:
    CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    ~CWaitCursor();
    // Shows the wait cursor again, after a message box or dialog replaced it.
    void Restore();

    using Hook = void (*)();
    static void InstallHooks(Hook begin, Hook end, Hook restore);
};
