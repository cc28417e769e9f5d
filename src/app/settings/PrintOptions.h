/*
 * Keeps the printout choices in memory, with one shared record behind GetPrintOptions. Getters
 * read plain fields, and setters also write the profile. There is no locking, so calls from
 * several threads need their own.
 */
#pragma once

// The choice and layout of the printouts (section PrintOptions of the profile file).
class PrintOptions
{
public:
    PrintOptions() = default;
    // Setters on a copy would change the profile but not the shared record.
    PrintOptions(const PrintOptions&) = delete;
    PrintOptions& operator=(const PrintOptions&) = delete;

    int GetPrintKind() const { return print_; }
    int GetProjectRows() const { return projectRows_; }
    int GetProjectCols() const { return projectCols_; }
    int GetProjectToolTips() const { return projectToolTips_; }
    int GetPgLandscape() const { return pgLandscape_; }
    int GetResourceRows() const { return resourceRows_; }
    int GetResourceCols() const { return resourceCols_; }
    int GetResourceToolTips() const { return resourceToolTips_; }
    int GetRgLandscape() const { return rgLandscape_; }
    int GetPnLandscape() const { return pnLandscape_; }
    int GetRnLandscape() const { return rnLandscape_; }

    void SetPrintKind(int value);
    // Row and column counts are limited to 1 to 50.
    void SetProjectRows(int value);
    void SetProjectCols(int value);
    void SetProjectToolTips(int value);
    void SetPgLandscape(int value);
    void SetResourceRows(int value);
    void SetResourceCols(int value);
    void SetResourceToolTips(int value);
    void SetRgLandscape(int value);
    void SetPnLandscape(int value);
    void SetRnLandscape(int value);

private:
    // Fills the fields directly, as its reads have already stored the normalised values.
    friend void ReadPrintOptions(PrintOptions& options);

    // Must match the defaults in ReadPrintOptions, which replace these.
    int print_ = 0;
    int projectRows_ = 1;
    int projectCols_ = 1;
    int projectToolTips_ = 0;
    int pgLandscape_ = 0;
    int resourceRows_ = 1;
    int resourceCols_ = 1;
    int resourceToolTips_ = 0;
    int rgLandscape_ = 0;
    int pnLandscape_ = 0;
    int rnLandscape_ = 0;
};

void ReadPrintOptions(PrintOptions& options);

// The first call reads the profile.
PrintOptions& GetPrintOptions();
