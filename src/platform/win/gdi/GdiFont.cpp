/*
 * Caches what text drawing needs from a font, namely laid-out runs by their text and the font's
 * measures, each worked out on first request.
 */
#include "platform/win/gdi/GdiObject.h"

namespace
{
// Enough for every label of a screen; beyond it the runs are laid out afresh.
constexpr std::size_t keptRuns = 4096;
} // namespace

const GdiFont::Run& GdiFont::Layout(const QString& text) const
{
    auto it = runs_.find(text);
    if (it != runs_.end()) return it->second;
    // Clearing destroys the kept runs, so a reference from an earlier Layout call must not be held
    // across another.
    if (runs_.size() >= keptRuns) runs_.clear();
    Run run;
    run.text = QStaticText(text);
    run.text.setTextFormat(Qt::PlainText);
    run.text.setPerformanceHint(QStaticText::AggressiveCaching);
    run.text.prepare(QTransform(), font);
    run.width = Metrics().horizontalAdvance(text);
    return runs_.emplace(text, std::move(run)).first->second;
}

const QFontMetrics& GdiFont::Metrics() const
{
    return Measured().metrics;
}

const GdiFont::Measures& GdiFont::Measured() const
{
    // Measured just once, so the font must be set before the first request; a later change would
    // not show.
    if (!measures_) {
        const QFontMetrics metrics(font);
        measures_.emplace(Measures{metrics, metrics.ascent(), metrics.height()});
    }
    return *measures_;
}
