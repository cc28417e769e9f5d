#pragma once

#include <memory>
#include <string>

// One text setting of the profile file: a buffer of size - 1 characters (UTF-8, cut only between
// characters) that is read on Load and written back when the object ends.
class ProfileString
{
public:
    ProfileString(const char* section, const char* key, int size);
    ProfileString(const char* section, const char* key, const char* defaultText, int size);
    ProfileString(const ProfileString&) = delete;
    ProfileString& operator=(const ProfileString&) = delete;
    ~ProfileString() { SaveAndFree(); }

    // Reads the stored text, or keeps the current text when the key is absent.
    void Load();
    const char* Text() const { return text_.get(); }
    // Replaces the text, cut to the buffer.
    void SetText(const char* text);
    int Size() const { return size_; }

private:
    void SaveAndFree();

    std::unique_ptr<char[]> text_;
    int size_;
    std::string section_;
    std::string key_;
};
