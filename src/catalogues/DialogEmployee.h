#pragma once

class CWnd;
class Person;

// The modeless employee editor: made on the first request and reused afterwards, switched to the
// employee it is shown for. Its window comes with the catalogue windows; until then it only keeps
// what it was asked to show.
class DialogEmployee
{
public:
    // The editor, made on first use, showing the employee.
    static DialogEmployee& Show(CWnd* parent, Person* person);
    // Null before the first request.
    static DialogEmployee* GetOpen();

    Person* GetPerson() const { return person_; }
    CWnd* GetParent() const { return parent_; }

private:
    CWnd* parent_ = nullptr;   // not owned
    Person* person_ = nullptr; // not owned
};
