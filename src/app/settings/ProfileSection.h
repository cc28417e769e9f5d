#pragma once

#include "app/settings/RegistryValue.h"
#include "platform/win/base/ColorRef.h"

// The numeric keys of one section of the profile file. A read writes the value back normalised; a
// store writes a setter's value through and keeps it in memory.
class ProfileSection
{
public:
    explicit constexpr ProfileSection(const char* name) : name_(name) {}

    const char* Name() const { return name_; }

    // A value that would hang or break the program is brought to the sound one, which is then stored.
    int ReadInt(const char* key, int defaultValue, int (*sound)(int) = nullptr) const
    {
        RegistryValue<int> setting(name_, key, defaultValue);
        if (sound) setting.Value() = sound(setting.Value());
        return setting.Value();
    }

    // A colour is 0x00BBGGRR: bits above are not a colour's.
    COLORREF ReadColor(const char* key, COLORREF defaultValue) const
    {
        RegistryValue<unsigned long> setting(name_, key, defaultValue);
        if (setting.Value() > 0xFFFFFFUL) setting.Value() = defaultValue;
        return setting.Value();
    }

    template <class Field> void StoreInt(const char* key, Field& field, int value) const
    {
        WriteSetting<int>(name_, key, value);
        field = value;
    }

    template <class Field> void StoreColor(const char* key, Field& field, COLORREF value) const
    {
        WriteSetting<unsigned long>(name_, key, value);
        field = value;
    }

private:
    const char* name_;
};
