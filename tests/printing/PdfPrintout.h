#pragma once

#include "TempFolder.h"

#include <memory>
#include <string>
#include <vector>

class PrintJob;

// A print job printed the way the activity plan view prints it, to a PDF file, and read back.
struct PdfPrintout {
    struct Word {
        int page; // from 1
        double xMin;
        double xMax;
        std::string text;
    };

    // Prints the job through a view's print command, the print dialog answered with the file;
    // `orientation` is what the print dialog chose (the job's option replaces it).
    static PdfPrintout Print(std::unique_ptr<PrintJob> job, const std::string& file, short orientation = 1);
    // The texts of the file: page by page, and word by word with their places.
    static PdfPrintout Read(const std::string& file);

    // The page's text as pdftotext reads it, "" for a page that is not there.
    std::string PageText(int page) const;
    std::size_t PageCount() const { return pageSizes.size(); }

    std::string file;
    std::vector<std::string> pages;
    std::vector<std::pair<double, double>> pageSizes; // width and height in points
    std::vector<Word> words;
};
