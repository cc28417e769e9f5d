#pragma once

#include "core/framework/SimpleString.h"
#include "core/framework/UseCounted.h"

// A competence of the competence catalogue, listed by sequence and then id.
class Qualification : public UseCounted
{
public:
    Qualification(int id, int sequence, const char* text, const char* initials);
    // Only for lookup keys.
    Qualification(int id, int sequence);
    // Only for a lookup by id.
    explicit Qualification(int id);

    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    int GetSequence() const { return sequence_; }
    void SetSequence(int sequence) { sequence_ = sequence; }
    const char* GetText() const { return text_.Chars(); }
    const char* GetInitials() const { return initials_.Chars(); }
    const SimpleString& GetTextString() const { return text_; }
    const SimpleString& GetInitialsString() const { return initials_; }
    void SetText(const char* text) { text_.AssignChars(text); }
    void SetInitials(const char* initials) { initials_.AssignChars(initials); }

private:
    int id_;
    int sequence_;
    SimpleString text_;
    SimpleString initials_;
};
