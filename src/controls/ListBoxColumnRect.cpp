/*
 * Carries a dialog control's left and right edges over to a list box's client coordinates by way
 * of the screen.
 */
#include "controls/ListBoxColumnRect.h"

#include "platform/win/windows/Window.h"

bool ListBoxColumnRect(HWND owner, HWND list, int controlId, RECT* extent)
{
    HWND control = owner ? GetDlgItem(owner, controlId) : nullptr;
    RECT screen{};
    if (!control || !list || !GetWindowRect(control, &screen)) return false;
    POINT left{screen.left, screen.top};
    POINT right{screen.right, screen.bottom};
    ScreenToClient(list, &left);
    ScreenToClient(list, &right);
    // Top and bottom stay as the caller set them.
    extent->left = left.x;
    extent->right = right.x;
    return true;
}
