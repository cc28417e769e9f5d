/*
 * Builds competences; the shorter forms leave the texts default, and the id-only form sets
 * sequence 0.
 */
#include "core/catalogues/Qualification.h"

Qualification::Qualification(int id, int sequence, const char* text, const char* initials)
    : id_(id), sequence_(sequence), text_(text), initials_(initials)
{
}

Qualification::Qualification(int id, int sequence) : id_(id), sequence_(sequence) {}

Qualification::Qualification(int id) : id_(id), sequence_(0) {}
