#pragma once

// The eight font schemes of the performance forms (codes 0 to 3 original, small, medium,
// large; 10 to 13 the same in bold) and the three size presets, as plain values: the font of
// the panels' text controls, the five layout metrics, the size preset, the output boxes' font,
// and which control gets which font. PerformanceForm applies them; tests read them directly.

#include <optional>
#include <string>
#include <vector>

#include "forms/PanelLayout.h"

namespace rv5 {

struct DisplayScheme;

struct FontSpec {
    std::string family;  // as the scheme names it; FontFamilies.h maps it to an installed one
    double size = 9;     // points
    bool bold = false;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

enum class SizePreset { Small, Medium, Large };

struct FontScheme {
    int code = 0;
    FontSpec panelFont;  // MyFontName, MyFontSize, MyFontBold
    LayoutMetrics metrics;
    SizePreset preset = SizePreset::Small;
    FontSpec outputFont;             // the six output boxes
    bool layOutBeforeFonts = false;  // the large schemes lay out first
};

// The scheme of `code` on the takeoff or landing form, or nothing for a code that is not one
// of the eight (then no scheme runs and the form keeps what it has).
std::optional<FontScheme> FindFontScheme(PanelKind kind, int code);

inline constexpr int kLandscape = 1;

// The form's size and the window state a size preset works on, in twips.
struct FormSize {
    double width = 0;
    double height = 0;
};

// A size preset: unless the form is maximised, the minimum size (written to the display
// scheme) and, in landscape for the codes the preset serves, the form's size. The panel
// frames then take the form's size. Returns false when the form was maximised and nothing
// changed.
bool MakeForms(PanelKind kind, SizePreset preset, DisplayScheme& scheme, bool maximised, FormSize& form);

// The fonts the font application gives, in the order it gives them: the option buttons,
// labels, airport name boxes, "Use" boxes and rows 1 to `rowCount` of all three panels
// (row 16 keeps its font). The takeoff form's verdict labels take "MS Sans Serif" in a size
// by scheme; the landing form's the scheme's family and size, in bold.
std::vector<std::pair<std::string, FontSpec>> FontApplication(PanelKind kind, int code, const FontSpec& font,
                                                              int rowCount);

}  // namespace rv5
