#pragma once

#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"

#include <memory>

class CPrintInfo;
class CView;

// The print preview of a view: a window over the view's frame that draws the page it shows through the
// view's print protocol, on a context that measures as the printer does, every time it paints. Its
// buttons print, page forwards and back, zoom and close; the run ends (OnEndPrinting) when it closes.
class CPrintPreview : public CWnd
{
public:
    // The button ids.
    static constexpr UINT idPrint = 0xE304;
    static constexpr UINT idNext = 0xE302;
    static constexpr UINT idPrevious = 0xE303;
    static constexpr UINT idZoomIn = 0xE305;
    static constexpr UINT idZoomOut = 0xE306;
    static constexpr UINT idClose = 0xE300;

    CPrintPreview(CView* view, std::unique_ptr<CPrintInfo> info);
    ~CPrintPreview() override;
    // Makes the window and begins the run; FALSE (and the object deleted) when that fails.
    BOOL Open();
    void BringToTop();
    UINT GetCurrentPage() const;
    void GoToPage(UINT page);
    // 0 shows the whole page; each step in doubles the size, up to 2.
    int GetZoom() const { return m_zoom; }
    void SetZoom(int zoom);
    CDC* GetPreviewDC() { return &m_dc; }
    // How often the current page was drawn since the preview opened.
    int GetPagesDrawn() const { return m_pagesDrawn; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

private:
    void Paint();
    void Layout();
    void UpdateButtons();
    void End();
    // Image pixels per printer pixel at the current zoom.
    double Scale() const;

    CView* m_pView;
    HWND m_hViewWnd;
    std::unique_ptr<CPrintInfo> m_pInfo;
    CDC m_dc;
    int m_zoom = 0;
    int m_pagesDrawn = 0;
    bool m_ended = false;
};
