/*
 * Builds employees, either complete with their one requirement or as bare, visible keys with an
 * id.
 */
#include "core/catalogues/Person.h"

#include <memory>

Person::Person(int id, const char* name, const char* shortName, int hidden)
    : id_(id), name_(name), shortName_(shortName), hidden_(hidden)
{
    requirements_.push_back(std::make_unique<ResourceRequirement>(1, "Standard"));
}

Person::Person(int id) : id_(id), hidden_(0) {}
