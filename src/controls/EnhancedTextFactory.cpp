/*
 * Hands over a new DrawEnhancedText that the caller must delete.
 */
#include "controls/EnhancedTextFactory.h"

#include "controls/DrawEnhancedText.h"

ToolTip* EnhancedTextFactory::Create(const char* text)
{
    return new DrawEnhancedText(text);
}
