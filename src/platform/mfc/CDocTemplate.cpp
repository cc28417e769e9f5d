/*
 * Builds the document, frame and view set from runtime classes and ties each document back to its
 * template. OpenDocumentFile on the single-document template either refills the existing document
 * or creates the document, then its frame with the view, then the title and contents, and updates
 * the frame last. AddDocument and RemoveDocument keep the two-way link, and the document's
 * destructor calls RemoveDocument, so deleting a document is enough to unregister it.
 */
#include "platform/mfc/CDocTemplate.h"

#include "platform/mfc/CCreateContext.h"
#include "platform/mfc/CDocument.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/windows/StringTable.h"
#include "platform/win/windows/WinStyles.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                           const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(documentClass), m_pFrameClass(frameClass),
      m_pViewClass(viewClass), m_strDocStrings(LoadStringText(resourceId))
{
}

// Skips index separators, then takes the text up to the next one or the end. With
// "App\nNote\nFile", index 1 gives start 4 and end 8, so "Note"; a missing or empty part gives
// FALSE.
BOOL CDocTemplate::GetDocString(std::string& text, DocStringIndex index) const
{
    text.clear();
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        start = m_strDocStrings.find('\n', start);
        if (start == std::string::npos) return FALSE;
        ++start;
    }
    const size_t end = m_strDocStrings.find('\n', start);
    text = m_strDocStrings.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return !text.empty();
}

CDocument* CDocTemplate::CreateNewDocument()
{
    CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* document = dynamic_cast<CDocument*>(object);
    // A null class, a failed creation and an object of another type all end here; deleting null
    // does nothing.
    if (!document) {
        delete object;
        return nullptr;
    }
    AddDocument(document);
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document, CFrameWnd* other)
{
    CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    // The context lives on this stack frame: windows may read it during LoadFrame but must not
    // keep its address.
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    context.m_pCurrentFrame = other;
    // A frame whose creation fails has deleted itself.
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context))
        return nullptr;
    return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible)
{
    frame->InitialUpdateFrame(document, makeVisible);
}

void CDocTemplate::AddDocument(CDocument* document)
{
    document->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* document)
{
    if (document->m_pDocTemplate == this) document->m_pDocTemplate = nullptr;
}

void CDocTemplate::SetDefaultTitle(CDocument* document)
{
    std::string title;
    if (!GetDocString(title, docName) || title.empty()) title = "Untitled";
    document->SetTitle(title.c_str());
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // The document's destructor calls RemoveDocument, which clears m_pOnlyDoc while this object is
    // still a CSingleDocTemplate.
    delete m_pOnlyDoc;
}

void CSingleDocTemplate::AddDocument(CDocument* document)
{
    CDocTemplate::AddDocument(document);
    m_pOnlyDoc = document;
}

void CSingleDocTemplate::RemoveDocument(CDocument* document)
{
    CDocTemplate::RemoveDocument(document);
    if (m_pOnlyDoc == document) m_pOnlyDoc = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(LPCSTR, BOOL makeVisible)
{
    if (m_pOnlyDoc) {
        // The one document is reused for the new contents.
        if (!m_pOnlyDoc->SaveModified()) return nullptr;
        // The title comes before OnNewDocument, so an override can still replace it.
        SetDefaultTitle(m_pOnlyDoc);
        if (!m_pOnlyDoc->OnNewDocument()) return nullptr;
        return m_pOnlyDoc;
    }
    CDocument* document = CreateNewDocument();
    if (!document) return nullptr;
    CFrameWnd* frame = CreateNewFrame(document, nullptr);
    if (!frame) {
        // This also resets m_pOnlyDoc, so the next call starts from scratch instead of reusing a
        // dead document.
        delete document;
        return nullptr;
    }
    SetDefaultTitle(document);
    if (!document->OnNewDocument()) {
        frame->DestroyWindow();
        delete document;
        return nullptr;
    }
    InitialUpdateFrame(frame, document, makeVisible);
    return document;
}
