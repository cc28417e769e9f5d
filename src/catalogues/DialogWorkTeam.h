#pragma once

class CWnd;
class TaskType;

// The modeless work-team editor: made on the first request and reused afterwards, switched to the
// work team it is shown for. Its window comes with the catalogue windows; until then it only keeps
// what it was asked to show.
class DialogWorkTeam
{
public:
    // The editor, made on first use, showing the team.
    static DialogWorkTeam& Show(CWnd* parent, TaskType* team);
    // Null before the first request.
    static DialogWorkTeam* GetOpen();

    TaskType* GetTaskType() const { return team_; }
    CWnd* GetParent() const { return parent_; }

private:
    CWnd* parent_ = nullptr;   // not owned
    TaskType* team_ = nullptr; // not owned
};
