/*
 * Ties the life of an image list to an object. Whoever attaches a list gives up its ownership, and
 * whoever detaches it must destroy it.
 */
#pragma once

#include "platform/mfc/CObject.h"
#include "platform/win/gdi/ImageList.h"

class CBitmap;
class CDC;
class CWnd;

// An image list object: owns its list and destroys it with itself.
class CImageList : public CObject
{
public:
    CImageList() = default;
    // A copy would hold the same handle, and both destructors would destroy it.
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;
    ~CImageList() override;

    HIMAGELIST m_hImageList = nullptr;
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    // Lends the handle to library calls; the object still owns it.
    operator HIMAGELIST() const { return m_hImageList; }
    BOOL Create(int width, int height, UINT flags, int initial, int grow);
    BOOL DeleteImageList();
    BOOL Attach(HIMAGELIST list);
    HIMAGELIST Detach();
    int Add(CBitmap* image, CBitmap* mask);
    int Add(CBitmap* image, COLORREF mask);
    int GetImageCount() const;
    COLORREF SetBkColor(COLORREF color);
    BOOL Draw(CDC* dc, int index, POINT at, UINT style);
    BOOL BeginDrag(int index, POINT hotSpot);
    // Static because a drag is not tied to one object: BeginDrag starts it from a list, EndDrag
    // finishes it.
    static BOOL DragEnter(CWnd* lock, POINT at);
    static BOOL DragMove(POINT at);
    static BOOL DragShowNolock(BOOL show);
    static BOOL DragLeave(CWnd* lock);
    static void EndDrag();
};
