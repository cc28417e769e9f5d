/*
 * Lists competences in two text columns and passes user actions on to the catalogue window. A drag
 * starts a session with the Qualification pointer itself as payload, while double-click and the
 * menu commands end in the window's Edit and Delete. The list box changes no competence itself.
 */
#include "catalogues/competences/CompetenceListBox.h"

#include "catalogues/competences/DeleteCompetenceMenuCommand.h"
#include "catalogues/competences/DialogCompetenceCataloque.h"
#include "catalogues/competences/EditCompetenceMenuCommand.h"
#include "controls/ObjectListBoxColumn.h"
#include "dragdrop/DragSession.h"
#include "platform/win/gdi/GdiConstants.h"

#include <cstdio>

namespace
{
constexpr UINT leftText = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;

void WriteText(Qualification* competence, char* buffer, int size)
{
    // A text longer than the buffer is cut and still terminated.
    std::snprintf(buffer, static_cast<size_t>(size), "%s", competence->GetText());
}

void WriteAbbreviation(Qualification* competence, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<size_t>(size), "%s", competence->GetInitials());
}
} // namespace

CompetenceListBox::CompetenceListBox(DialogCompetenceCataloque* window)
    : ObjectListBox<Qualification>(window, ControlId), window_(window), registry_(this)
{
    AppendColumn(new ObjectListBoxColumn<Qualification>(TextHeaderId,
                                                        Representation<Qualification>(&WriteText), leftText));
    AppendColumn(new ObjectListBoxColumn<Qualification>(
        AbbreviationHeaderId, Representation<Qualification>(&WriteAbbreviation), leftText));
    SetRegistry(&registry_);
    PopupMenuClient::Add(new EditCompetenceMenuCommand(window));
    PopupMenuClient::Add(new DeleteCompetenceMenuCommand(window));
}

int CompetenceListBox::DragObject(Qualification* competence)
{
    if (!competence) return 0;
    // The session can live on the stack because the drag loop is modal: it returns only when the
    // drag is over.
    DragSession session(this);
    session.SetKindAndPayload(DragKind, competence);
    return session.RunDragLoop();
}

void CompetenceListBox::ContextMenu(int x, int y)
{
    // Makes the selected row the window's current one before the menu opens, so that Edit acts on
    // it; an edit not yet submitted is dropped by this.
    if (window_) window_->CompetenceSelected();
    Show(POINT{x, y});
}

void CompetenceListBox::OnMenuCommand(UINT id)
{
    registry_.RunCommand(id);
}

int CompetenceListBox::OnDoubleClickObject(Qualification*)
{
    if (window_) window_->Edit();
    return 1;
}
