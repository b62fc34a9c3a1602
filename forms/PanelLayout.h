#pragma once

// Where every control of a performance panel stands, as plain values: control name (the
// widget's objectName, e.g. "Text2(3)", "Option3Flaps1") to its rectangle in twips in its
// container's client area. The font schemes (FontSchemes.h) hand five metrics to the
// landscape layout of the panel shown; the layout starts from the panel's last layout, so
// that what a scheme leaves unset keeps what the design or an earlier scheme gave it.
// Tests read these values without a window; PerformancePanel copies them onto the widgets.

#include <map>
#include <string>

namespace rv5 {

enum class PanelKind { Takeoff, Landing };

struct ControlBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    std::string container;  // the objectName of the control it stands in
    bool shown = true;      // false for controls the form keeps hidden

    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// The five layout metrics of a font scheme, in twips.
struct LayoutMetrics {
    int MyBoxHeight = 300;
    int MyTwidth = 1100;
    int MyLwidth = 2400;
    int Delta = 300;
    int Separation1 = 150;
};

struct PanelLayout {
    std::map<std::string, ControlBox> boxes;
    // Font sizes (points) the layout itself sets: the lists and captions of the
    // configuration and runway groups.
    std::map<std::string, double> fontSizes;

    ControlBox& operator[](const std::string& name) { return boxes.at(name); }
    const ControlBox& operator[](const std::string& name) const { return boxes.at(name); }
};

// The names a control has on panel 1, 2 or 3 (they follow no single rule).
struct PanelNames {
    PanelNames(PanelKind kind, int panel);

    std::string Label(int row) const;
    std::string Text(int row) const;
    std::string OptionCntam(int item) const;

    int panel;
    std::string Frame, CommandBack, CommandForward, LabelIdent, CommandClear;
    std::string FrameAirportInfo, FrameWX, FrameSID, FrameACconfig, FrameRWYcondition;
    std::string FrameFlaps, FrameEAI, OptionFlaps1, OptionFlaps2, OptionEAI1, OptionEAI2;
    std::string ComboASK, LabelASK, ComboAttn, LabelAttn, CheckSID, CheckObs;
    std::string Combo, TextDepth, LabelInches, TextInfo, CheckWeight, CommandGo;
    std::string CommandVref, CommandVref10, TextOutputA, TextOutputB, LabelWarning;
};

// The panel as the form design places it: every control, its container and whether it is
// shown, at the original landscape positions (font scheme 0).
PanelLayout DesignLayout(PanelKind kind, int panel);

// The landscape layout of one panel for font scheme `scheme`: the takeoff panels and the
// landing panels each by their own rules. `metrics.Delta` and `metrics.Separation1` are
// written as the scheme's row pitch and 200; the other three are only read. The frame's
// size is the panel frame's (the form's client area). `rowCount` rows (15) get the
// temporary and restored row font, and "Use" and "Go" line up with the last of them.
void LayOutLandscape(PanelKind kind, int panel, int scheme, LayoutMetrics& metrics, double frameWidth,
                     double frameHeight, int rowCount, PanelLayout& layout);

// The row pitch of a scheme: 300, 390 for the large schemes, 311 for the medium ones.
int RowPitch(int scheme);

}  // namespace rv5
