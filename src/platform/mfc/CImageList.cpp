/*
 * Forwards each operation to the image list library with the held handle. A list enters through
 * Attach, also when Create makes it, and leaves through Detach or DeleteImageList. The drag calls
 * after BeginDrag pass no list, since the library itself keeps the running drag.
 */
#include "platform/mfc/CImageList.h"

#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"

#include <utility>

CImageList::~CImageList()
{
    DeleteImageList();
}

BOOL CImageList::Create(int width, int height, UINT flags, int initial, int grow)
{
    return Attach(ImageList_Create(width, height, flags, initial, grow));
}

// Detaches before destroying, so the member is already null and the destructor can follow an
// explicit call.
BOOL CImageList::DeleteImageList()
{
    HIMAGELIST list = Detach();
    return list ? ImageList_Destroy(list) : FALSE;
}

// Refuses null, which is how a failed Create becomes FALSE, and refuses a second list so that the
// held one is not lost.
BOOL CImageList::Attach(HIMAGELIST list)
{
    if (!list || m_hImageList) return FALSE;
    m_hImageList = list;
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    return std::exchange(m_hImageList, nullptr);
}

int CImageList::Add(CBitmap* image, CBitmap* mask)
{
    return ImageList_Add(m_hImageList, image ? static_cast<HBITMAP>(*image) : nullptr,
                         mask ? static_cast<HBITMAP>(*mask) : nullptr);
}

// Pixels of the mask colour become transparent, so no separate mask bitmap is needed.
int CImageList::Add(CBitmap* image, COLORREF mask)
{
    return ImageList_AddMasked(m_hImageList, image ? static_cast<HBITMAP>(*image) : nullptr, mask);
}

int CImageList::GetImageCount() const
{
    return ImageList_GetImageCount(m_hImageList);
}

COLORREF CImageList::SetBkColor(COLORREF color)
{
    return ImageList_SetBkColor(m_hImageList, color);
}

BOOL CImageList::Draw(CDC* dc, int index, POINT at, UINT style)
{
    return dc && ImageList_Draw(m_hImageList, index, *dc, at.x, at.y, style);
}

BOOL CImageList::BeginDrag(int index, POINT hotSpot)
{
    return ImageList_BeginDrag(m_hImageList, index, hotSpot.x, hotSpot.y);
}

// A null window reaches the library as a null handle, which stands for the whole screen.
BOOL CImageList::DragEnter(CWnd* lock, POINT at)
{
    return ImageList_DragEnter(lock ? lock->GetSafeHwnd() : nullptr, at.x, at.y);
}

BOOL CImageList::DragMove(POINT at)
{
    return ImageList_DragMove(at.x, at.y);
}

BOOL CImageList::DragShowNolock(BOOL show)
{
    return ImageList_DragShowNolock(show);
}

BOOL CImageList::DragLeave(CWnd* lock)
{
    return ImageList_DragLeave(lock ? lock->GetSafeHwnd() : nullptr);
}

void CImageList::EndDrag()
{
    ImageList_EndDrag();
}
