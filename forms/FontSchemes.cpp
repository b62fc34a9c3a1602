/*
 * Works out the values behind the performance forms' font schemes without touching a widget: the
 * fonts and metrics of a code, the form's size limits, and the list of which control gets which
 * font. A found scheme carries the preset and panel font in the types that MakeForms and
 * FontApplication take. MakeForms is the one that changes shared data, the minimum size in the
 * display scheme.
 */
#include "forms/FontSchemes.h"

#include <cmath>

#include "engine/ProgramState.h"

namespace rv5 {

std::optional<FontScheme> FindFontScheme(PanelKind kind, int code) {
    const bool takeoff = kind == PanelKind::Takeoff;
    FontScheme s;
    s.code = code;
    const bool bold = code >= 10;
    // Bold and regular codes share a case up to 12; 3 and 13 stand apart because their panel
    // family and metrics differ, not just the weight.
    switch (code) {
        case 0:
        case 10:
            s.panelFont = {"Verdana", 9, bold};
            // The takeoff form's original bold scheme has narrower boxes and wider captions.
            s.metrics =
                takeoff && bold ? LayoutMetrics{300, 1000, 2500, 300, 150} : LayoutMetrics{300, 1100, 2400, 300, 150};
            s.preset = SizePreset::Small;
            // The output font stays regular for code 10 although the panel font turns bold; from
            // code 12 on the output font follows the weight.
            s.outputFont = {"Fixedsys", 10, false};
            break;
        case 1:
        case 11:
            s.panelFont = {"Verdana", 8, bold};
            s.metrics = {300, 1100, 2400, 300, 150};
            s.preset = SizePreset::Small;
            s.outputFont = {"Fixedsys", 9, false};
            break;
        case 2:
        case 12:
            s.panelFont = {"Verdana", 10, bold};
            s.metrics = {320, 1200, 3000, 311, 170};
            s.preset = SizePreset::Medium;
            s.outputFont = {"Courier", 12, bold};
            break;
        case 3:
            s.panelFont = {"Verdana", 14, false};
            s.metrics = {380, 1200, 3800, 390, 200};
            s.preset = SizePreset::Large;
            s.outputFont = {"Lucida Console", 15, false};
            s.layOutBeforeFonts = true;
            break;
        case 13:
            s.panelFont = {"MS Sans Serif", 14, true};
            s.metrics = {410, 1260, 4200, 390, 200};
            s.preset = SizePreset::Large;
            s.outputFont = {"Lucida Console", 15, true};
            s.layOutBeforeFonts = true;
            break;
        default:
            return std::nullopt;
    }
    // Written after the switch, so the pitch from RowPitch replaces whatever the case's list gave
    // Delta.
    s.metrics.Delta = RowPitch(code);
    return s;
}

// Small and Medium write the minimum size whatever the orientation, but change `form` only in
// landscape for their own codes; Large writes nothing at all unless both conditions hold. A true
// result therefore means "not maximised", not "something changed".
bool MakeForms(PanelKind kind, SizePreset preset, DisplayScheme& scheme, bool maximised, FormSize& form) {
    if (maximised) return false;
    const bool takeoff = kind == PanelKind::Takeoff;
    const int code = scheme.FontScheme;
    const bool landscape = scheme.Orientation == kLandscape;
    // The resize handling keeps the form at least as large as the minimum written so far.
    auto setWidth = [&](double width) { form.width = std::max(width, scheme.MinFormWidth); };
    auto setHeight = [&](double height) { form.height = std::max(height, scheme.MinFormHeight); };
    switch (preset) {
        case SizePreset::Small: {
            const double height = takeoff ? 8000 : 7800;
            // The minimum has to be written before setWidth and setHeight run, as they read it at
            // that moment. Coming from code 13, the old minimum width of 12200 would otherwise
            // keep the form at 12200 instead of 8250.
            scheme.MinFormWidth = 8250;
            scheme.MinFormHeight = height;
            if (landscape && (code == 1 || code == 11 || code == 0 || code == 10)) {
                setWidth(8250);
                scheme.MinFormWidth = 8250;
                setHeight(height);
            }
            break;
        }
        case SizePreset::Medium: {
            const double height = takeoff ? 8500 : 8300;
            scheme.MinFormWidth = 9600 + 50;
            scheme.MinFormHeight = height;
            if (landscape && (code == 2 || code == 12)) {
                setWidth(9600 + 50);
                if (!takeoff && code == 12) scheme.MinFormWidth = std::round(form.width);
                setHeight(height);
            }
            break;
        }
        case SizePreset::Large:
            if (landscape && (code == 3 || code == 13)) {
                const double width = code == 13 ? 12150 + 50 : 11200 + 50;
                const double height = code == 13 ? 10500 : takeoff ? 10700 : 9500;
                scheme.MinFormWidth = width;
                scheme.MinFormHeight = height;
                setWidth(width);
                setHeight(height);
            }
            break;
    }
    return true;
}

// The list holds nine entries for each panel's fixed controls and two for each row of each panel.
// With three panels and 15 rows that is 27 + 90 = 117 entries; a rowCount of 0 leaves the 27.
std::vector<std::pair<std::string, FontSpec>> FontApplication(PanelKind kind, int code, const FontSpec& font,
                                                              int rowCount) {
    std::vector<std::pair<std::string, FontSpec>> fonts;
    const bool takeoff = kind == PanelKind::Takeoff;
    // The takeoff verdicts stand out in a font of their own, larger in the larger schemes.
    const double verdictSize = (code == 3 || code == 13) ? 18 : (code == 2 || code == 12) ? 16 : 14;
    // The landing verdict keeps its designed bold weight in the scheme's family and size.
    const FontSpec verdictFont =
        takeoff ? FontSpec{"MS Sans Serif", verdictSize, font.bold} : FontSpec{font.family, font.size, true};
    auto panelControls = [&](int p) {
        const PanelNames n(kind, p);
        for (const std::string* name : {&n.OptionFlaps1, &n.OptionFlaps2, &n.OptionEAI1, &n.OptionEAI2}) {
            fonts.emplace_back(*name, font);
        }
        if (takeoff) {
            // Panel 3's captions take the scheme's font like those of panels 1 and 2.
            fonts.emplace_back(n.LabelASK, font);
            fonts.emplace_back(n.LabelAttn, font);
        } else {
            fonts.emplace_back(n.OptionCntam(1), font);
            fonts.emplace_back(n.OptionCntam(2), font);
        }
        fonts.emplace_back(n.LabelWarning, verdictFont);
        fonts.emplace_back(n.TextInfo, font);
        fonts.emplace_back(n.CheckWeight, font);
    };
    // The rows of all panels come between panel 1's fixed controls and those of panels 2 and 3;
    // keep this sequence, since the order of the list is part of the result.
    panelControls(1);
    for (int row = 1; row <= rowCount; ++row) {
        for (int p = 1; p <= kPanelCount; ++p) {
            const PanelNames n(kind, p);
            fonts.emplace_back(n.Label(row), font);
            fonts.emplace_back(n.Text(row), font);
        }
    }
    panelControls(2);
    panelControls(3);
    return fonts;
}

}  // namespace rv5
