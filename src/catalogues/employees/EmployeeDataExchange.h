#pragma once

class CPropertyPage;
class Person;

// What the employee editor asks of each of its pages: show an employee, put the page's part into
// the employee before it is written (0 refuses, and nothing is written), and hear that the write
// succeeded.
class EmployeeDataExchange
{
public:
    virtual ~EmployeeDataExchange() = default;
    virtual void SetEmployee(Person* person) = 0;
    virtual int Store() = 0;
    virtual CPropertyPage* GetPage() = 0;
    // After the database took what Store put into the employee.
    virtual void Stored() {}
};
