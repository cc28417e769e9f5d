#pragma once

#include "core/catalogues/ResourceRequirement.h"
#include "core/catalogues/Vacance.h"
#include "core/framework/PtrMap.h"
#include "core/framework/SimpleString.h"
#include "core/framework/UseCounted.h"

class WorkHourProfile;

// An employee of the employee catalogue (a resource type in the database), listed by id. Its
// competences are the accepted competences of its one "Standard" requirement, in rank order.
class Person : public UseCounted
{
public:
    using VacancyMap = ptrmap<int, Vacance>;

    Person(int id, const char* name, const char* shortName, int hidden);
    // Only for lookup keys: no names and no requirement.
    explicit Person(int id);

    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    const char* GetName() const { return name_.Chars(); }
    const char* GetShortName() const { return shortName_.Chars(); }
    const SimpleString& GetNameString() const { return name_; }
    const SimpleString& GetShortNameString() const { return shortName_; }
    void SetName(const char* name) { name_.AssignChars(name); }
    void SetShortName(const char* shortName) { shortName_.AssignChars(shortName); }
    int IsHidden() const { return hidden_; }
    // The catalogue hides an employee instead of deleting it.
    void SetHidden(int hidden) { hidden_ = hidden; }
    WorkHourProfile* GetWorkHourProfile() const { return workHourProfile_; }
    // Stores the pointer only; the caller takes the reference.
    void SetWorkHourProfile(WorkHourProfile* profile) { workHourProfile_ = profile; }

    VacancyMap& GetVacancies() { return vacancies_; }
    const VacancyMap& GetVacancies() const { return vacancies_; }
    ResourceRequirementList& GetRequirements() { return requirements_; }
    const ResourceRequirementList& GetRequirements() const { return requirements_; }

private:
    VacancyMap vacancies_;
    int id_;
    SimpleString name_;
    SimpleString shortName_;
    int hidden_;
    ResourceRequirementList requirements_;
    WorkHourProfile* workHourProfile_ = nullptr;
};
