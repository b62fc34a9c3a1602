/*
 * Computes where the controls of one performance panel go, as named boxes in twips, without
 * touching a widget. DesignLayout gives the starting boxes, and LayOutLandscape then moves and
 * resizes them for a scheme code, each group placed from the edges of the groups before it.
 * Positions are relative to the box's container, so only boxes in the same container can be lined
 * up directly. Sizes that a scheme does not set stay as the layout already had them, so the
 * landscape step needs a filled layout. References to boxes are held across later lookups, which
 * therefore must not move them.
 */
#include "forms/PanelLayout.h"

#include <optional>

namespace rv5 {

namespace {

// Serves the controls whose names follow no single numbering pattern across the panels. Any panel
// other than 1 or 2 gets the third name, so the caller must keep to 1 to 3.
std::string Named(int panel, const char* first, const char* second, const char* third) {
    return panel == 1 ? first : panel == 2 ? second : third;
}

std::string Numbered(const char* before, int number, const char* after = "") {
    return before + std::to_string(number) + after;
}

// The five groups of scheme codes that the fixed sizes are keyed on.
enum class SchemeClass { LargeBold, Large, Medium, Small, Original };

// A code and the same code plus 10 share a class, except 3 and 13, which differ in some sizes. An
// unknown code gives no class; callers then skip the sizes keyed on it instead of guessing one.
std::optional<SchemeClass> ClassOf(int scheme) {
    switch (scheme) {
        case 13:
            return SchemeClass::LargeBold;
        case 3:
            return SchemeClass::Large;
        case 2:
        case 12:
            return SchemeClass::Medium;
        case 1:
        case 11:
            return SchemeClass::Small;
        case 0:
        case 10:
            return SchemeClass::Original;
        default:
            return std::nullopt;
    }
}

// One value per scheme class, in the order large bold, large, medium, small, original.
struct PerClass {
    // The tables below fill these by position, so the order of the members must not change.
    // PerClass{900, 900, 750, 680, 670} gives 750 for scheme 2 and 670 for scheme 0.
    double largeBold, large, medium, small, original;
    double operator()(SchemeClass c) const {
        switch (c) {
            case SchemeClass::LargeBold:
                return largeBold;
            case SchemeClass::Large:
                return large;
            case SchemeClass::Medium:
                return medium;
            case SchemeClass::Small:
                return small;
            case SchemeClass::Original:
                return original;
        }
        // Reached only by a value outside the enumeration; it makes sure the function returns
        // something on every path.
        return original;
    }
};

struct Size {
    PerClass width, height;
};

// The frames above the configuration group and the "Use" box, the same on both forms
// except for the obstacle frame's height (a 100-twip strip on the landing form).
const Size kAirportFrame{{5550, 5100, 4280, 3600, 3600}, {2610, 2620, 2120, 2050, 2050}};
const Size kWeatherFrame{{5600, 5100, 4320, 3600, 3600}, {1850, 1820, 1500, 1470, 1470}};
const Size kTakeoffObstacleFrame{{6350, 5900, 5100, 4400, 4400}, {1830, 1850, 1530, 1470, 1470}};
const Size kLandingObstacleFrame{{6350, 5900, 5100, 4400, 4400}, {100, 100, 100, 100, 100}};
const Size kWeightBox{{1100, 1100, 850, 700, 700}, {400, 400, 300, 230, 230}};

// Without a class the box keeps the size it came with, and edges computed from it later still rest
// on a real size.
void SetSize(ControlBox& box, const Size& size, std::optional<SchemeClass> c) {
    if (!c) return;
    box.width = size.width(*c);
    box.height = size.height(*c);
}

// Unlike ClassOf this has an answer for any code: an unknown scheme counts as not large.
bool IsLarge(int scheme) { return scheme == 3 || scheme == 13; }

// Rows 1 to 14 in their three frames: rows of the weather frame stand 20 right of their
// captions, the obstacle frame's captions are 800 wider.
void LayOutRows(const PanelNames& n, const LayoutMetrics& m, PanelLayout& layout) {
    // Each row hangs from the one above, so the rows must be placed in ascending order. With a
    // Delta of 300 the tops run 220, 520, 820 and so on to 1720 for row 6.
    for (int i = 1; i <= 6; ++i) {
        ControlBox& label = layout[n.Label(i)];
        ControlBox& text = layout[n.Text(i)];
        label.top = i == 1 ? 220 : layout[n.Label(i - 1)].top + m.Delta;
        label.left = 50;
        label.width = m.MyLwidth;
        label.height = m.MyBoxHeight;
        text.top = i == 1 ? 220 : layout[n.Text(i - 1)].top + m.Delta;
        // The right edge is only correct once the caption's left and width are set, so the text
        // box comes after its caption.
        text.left = label.right();
        text.width = m.MyTwidth;
        text.height = m.MyBoxHeight;
    }
    for (int i = 7; i <= 10; ++i) {
        ControlBox& label = layout[n.Label(i)];
        label.top = i == 7 ? 220 : layout[n.Label(i - 1)].top + m.Delta;
        label.left = 50;
        label.width = m.MyLwidth;
        label.height = m.MyBoxHeight;
    }
    for (int i = 7; i <= 10; ++i) {
        const ControlBox& label = layout[n.Label(i)];
        ControlBox& text = layout[n.Text(i)];
        text.top = label.top;
        text.left = label.right() + 20;
        text.width = m.MyTwidth;
        text.height = m.MyBoxHeight;
    }
    // The tops are set in a pass of their own; the next loop copies them to the text boxes.
    for (int i = 11; i <= 14; ++i) layout[n.Label(i)].top = i == 11 ? 220 : layout[n.Label(i - 1)].top + m.Delta;
    for (int i = 11; i <= 14; ++i) {
        ControlBox& label = layout[n.Label(i)];
        ControlBox& text = layout[n.Text(i)];
        // The cast stores the width as a whole number in a short, so the sum must stay below
        // 32768. A MyLwidth of 2400 gives 3200.
        label.width = static_cast<short>(m.MyLwidth + 800);
        label.left = 50;
        label.height = m.MyBoxHeight;
        text.top = label.top;
        text.left = label.right();
        text.width = m.MyTwidth;
        text.height = m.MyBoxHeight;
    }
}

// The airport frame must be sized before the weather frame is placed, and the weather frame before
// the obstacle frame, because each takes its position from the finished edges of the one before.
void LayOutUpperFrames(PanelKind kind, const PanelNames& n, std::optional<SchemeClass> c, PanelLayout& layout) {
    const ControlBox& back = layout[n.CommandBack];
    ControlBox& airport = layout[n.FrameAirportInfo];
    airport.top = back.bottom() + 40;
    airport.left = 0;
    SetSize(airport, kAirportFrame, c);
    ControlBox& weather = layout[n.FrameWX];
    weather.top = back.bottom() + 40;
    // The obstacle frame below starts 530 further left, which puts it 20 right of the airport
    // frame. In the small class the airport frame ends at 3600, the weather frame starts at 4150
    // and the obstacle frame at 3620.
    weather.left = airport.right() + 530 + 20;
    SetSize(weather, kWeatherFrame, c);
    ControlBox& obstacle = layout[n.FrameSID];
    obstacle.top = weather.bottom() + 50;
    obstacle.left = weather.left - 530;
    SetSize(obstacle, kind == PanelKind::Takeoff ? kTakeoffObstacleFrame : kLandingObstacleFrame, c);
}

// The configuration group of a takeoff panel: flaps frame above the anti-ice frame, the
// antiskid and attenuator lists to their right with their captions above them.
void LayOutTakeoffConfiguration(const PanelNames& n, int scheme, const LayoutMetrics& m, PanelLayout& layout) {
    ControlBox& config = layout[n.FrameACconfig];
    ControlBox& flaps = layout[n.FrameFlaps];
    ControlBox& eai = layout[n.FrameEAI];
    const ControlBox& airport = layout[n.FrameAirportInfo];
    config.top = airport.bottom() + 50;
    config.left = airport.left;
    flaps.left = 50;
    eai.left = 50;
    const std::optional<SchemeClass> c = ClassOf(scheme);
    // For an unknown scheme the group has been moved under the airport frame, but its sizes and
    // inner positions stay as they were.
    if (!c) return;
    const bool large = *c == SchemeClass::LargeBold || *c == SchemeClass::Large;
    const bool original = *c == SchemeClass::Original;
    config.height = PerClass{2200, 2200, 1900, 1630, 1670}(*c);
    flaps.height = eai.height = PerClass{900, 900, 750, 680, 670}(*c);
    // The group fills the space up to the obstacle frame less a gap of 100, so the upper frames
    // must be laid out first. Small class: 3620 - 0 - 100 = 3520, which leaves 3520 - 1600 = 1920
    // for the two inner frames.
    config.width = layout[n.FrameSID].left - config.left - 100;
    flaps.width = eai.width = config.width - PerClass{2400, 2000, 1900, 1600, 1610}(*c);
    flaps.top = original ? 240 : 250;
    // Taken from the flaps frame's final bottom, so its top and height must be set above. In the
    // original class this is 240 + 670 = 910, with the frames touching; the large classes leave 50
    // between them.
    eai.top = flaps.bottom() + (large ? 50 : 0);
    ControlBox& flaps1 = layout[n.OptionFlaps1];
    ControlBox& flaps2 = layout[n.OptionFlaps2];
    ControlBox& eai1 = layout[n.OptionEAI1];
    ControlBox& eai2 = layout[n.OptionEAI2];
    flaps1.top = eai1.top = large ? 150 : 120;
    // The second option stands a little closer than a full row pitch, to fit the low frame. With a
    // Delta of 300 it is 120 + 300 - 50 = 370; in the large classes, with 390, it is 150 + 390 -
    // 70 = 470.
    flaps2.top = flaps1.top + m.Delta - (large ? 70 : 50);
    eai2.top = eai1.top + m.Delta - (large ? 70 : 50);
    flaps1.width = flaps.width - 200;
    // Panel 1 of the original schemes keeps its last three options 50 narrower.
    flaps2.width = eai1.width = eai2.width = flaps1.width - (original && n.panel == 1 ? 50 : 0);
    for (ControlBox* option : {&flaps1, &flaps2, &eai1, &eai2}) {
        option->left = original ? 100 : 150;
        option->height = PerClass{350, 300, 300, 260, 260}(*c);
    }
    ControlBox& comboAsk = layout[n.ComboASK];
    ControlBox& comboAttn = layout[n.ComboAttn];
    ControlBox& labelAsk = layout[n.LabelASK];
    ControlBox& labelAttn = layout[n.LabelAttn];
    comboAsk.left = flaps.right() + PerClass{250, 250, 150, 50, 0}(*c);
    comboAttn.left = eai.right() + PerClass{200, 200, 150, 50, 0}(*c);
    labelAsk.width = labelAttn.width = PerClass{2000, 2000, 1700, 1500, 1500}(*c);
    // In the small and original classes the captions keep their present height, which the last two
    // lines of this function subtract.
    if (large || *c == SchemeClass::Medium) labelAsk.height = labelAttn.height = large ? 300 : 280;
    const double captionIndent = *c == SchemeClass::Large ? 0 : 100;
    labelAsk.left = comboAsk.left + captionIndent;
    labelAttn.left = comboAttn.left + captionIndent;
    if (*c == SchemeClass::Small) {
        comboAsk.top = 600;
        comboAttn.top = 1280;
    } else {
        // The lists are children of the configuration group like the two frames, so they can be
        // placed by the frames' tops. In the original class they land at 240 + 350 = 590 and 910 +
        // 350 = 1260.
        const double below = large ? 400 : 350;
        comboAsk.top = flaps.top + below;
        comboAttn.top = eai.top + below;
    }
    const double gap = PerClass{150, 150, 50, 50, 30}(*c);
    // Captions are placed upwards from their lists, so list tops and caption heights must be final
    // here. In the original class, with a caption height of 255, this gives 590 - 255 - 30 = 305.
    labelAsk.top = comboAsk.top - labelAsk.height - gap;
    labelAttn.top = comboAttn.top - labelAttn.height - gap;
}

// The configuration group of a landing panel: the (hidden) flaps frame and the anti-ice
// frame both near its top, the antiskid list beside the anti-ice frame.
void LayOutLandingConfiguration(const PanelNames& n, int scheme, const LayoutMetrics& m, PanelLayout& layout) {
    ControlBox& config = layout[n.FrameACconfig];
    ControlBox& flaps = layout[n.FrameFlaps];
    ControlBox& eai = layout[n.FrameEAI];
    ControlBox& comboAsk = layout[n.ComboASK];
    ControlBox& labelAsk = layout[n.LabelASK];
    const ControlBox& airport = layout[n.FrameAirportInfo];
    config.top = airport.bottom() + 50;
    config.left = airport.left;
    flaps.left = 200;
    eai.left = 50;
    // This place, based on the anti-ice frame's present width, stands only for an unknown scheme;
    // for a known one the list is placed again once that frame has its new width.
    comboAsk.left = eai.right() + 250;
    const std::optional<SchemeClass> c = ClassOf(scheme);
    if (!c) return;
    const bool large = *c == SchemeClass::LargeBold || *c == SchemeClass::Large;
    const bool original = *c == SchemeClass::Original;
    const bool first = n.panel == 1;
    config.height = PerClass{1540, 1540, 1330, 1141, 1141}(*c);
    flaps.height = eai.height = PerClass{900, 900, 750, 680, first ? 670.0 : 680.0}(*c);
    config.width = layout[n.FrameSID].left - config.left - 100;
    // The flaps frame stays hidden; its width differs between the panels but shows nowhere.
    const double mediumFlapsLess = n.panel == 2 ? 1900 : 800;
    flaps.width = config.width - (first ? PerClass{2400, 2000, 800, 800, 1610}(*c)
                                        : PerClass{2400, 2200, mediumFlapsLess, 800, 800}(*c));
    // The list and its caption hang on this width, not on that of the flaps frame. In the small
    // and original classes it is 3520 - 1660 = 1860.
    eai.width = config.width - PerClass{2400, 2200, 1900, 1660, 1660}(*c);
    flaps.top = 250;
    eai.top = 300;
    ControlBox& flaps1 = layout[n.OptionFlaps1];
    ControlBox& flaps2 = layout[n.OptionFlaps2];
    ControlBox& eai1 = layout[n.OptionEAI1];
    ControlBox& eai2 = layout[n.OptionEAI2];
    flaps1.top = eai1.top = large ? 150 : 120;
    flaps2.top = flaps1.top + m.Delta - (large ? 70 : 50);
    // Here only the large bold class takes off 70. With a Delta of 390, scheme 3 puts the second
    // anti-ice option at 150 + 390 - 50 = 490, while the second flaps option is at 470.
    eai2.top = eai1.top + m.Delta - (*c == SchemeClass::LargeBold ? 70 : 50);
    flaps1.width = flaps.width - (first && original ? 1000 : 200);
    flaps2.width = flaps1.width;
    eai1.width = eai2.width = PerClass{2200, 2200, 1960, 1700, 1700}(*c);
    flaps1.left = flaps2.left = 150;
    eai1.left = eai2.left = (*c == SchemeClass::Small || original) ? 50 : 150;
    for (ControlBox* option : {&flaps1, &flaps2, &eai1, &eai2}) option->height = PerClass{350, 300, 300, 260, 260}(*c);
    const double listFont = PerClass{12, 12, 10, 8, 8}(*c);
    // The font sizes go into the layout beside the boxes, under the same control names, so whoever
    // applies the layout has to apply both.
    layout.fontSizes[n.ComboASK] = listFont;
    layout.fontSizes[n.LabelASK] = listFont;
    comboAsk.width = PerClass{1900, 1900, 1600, 1500, 1500}(*c);
    comboAsk.left = eai.right() + PerClass{250, 100, 100, 50, 50}(*c);
    // Three cases: 250 + 400 = 650 in the large classes, 300 + 350 = 650 in the medium one, and a
    // fixed 600 in the small and original ones.
    comboAsk.top = large ? flaps.top + 400 : *c == SchemeClass::Medium ? eai.top + 350 : 600;
    if (large) {
        labelAsk.width = 2000;
        labelAsk.height = 300;
    } else if (*c == SchemeClass::Medium) {
        labelAsk.width = 1700;
        labelAsk.height = 280;
    } else if (*c == SchemeClass::Small || first) {
        labelAsk.width = 1500;  // panel 1's original caption as wide as the small one's
    }
    labelAsk.left = comboAsk.left + (*c == SchemeClass::Large ? 250 : 100);
    labelAsk.top = comboAsk.top - labelAsk.height - (original ? 30 : 50);
}

// Placed under the configuration group and as wide as it, so that group must be finished first.
// There is no early return for an unknown scheme: it gets the values of the schemes that are not
// large.
void LayOutRunwayGroup(PanelKind kind, const PanelNames& n, int scheme, PanelLayout& layout) {
    const ControlBox& config = layout[n.FrameACconfig];
    ControlBox& runway = layout[n.FrameRWYcondition];
    ControlBox& list = layout[n.Combo];
    ControlBox& depth = layout[n.TextDepth];
    ControlBox& inches = layout[n.LabelInches];
    // A takeoff panel has the two frames touching, for example 2455 + 1670 = 4125, while a landing
    // panel leaves 100 between them: 2455 + 1141 + 100 = 3696.
    runway.top = config.bottom() + (kind == PanelKind::Landing ? 100 : 0);
    runway.left = config.left;
    runway.width = config.width;
    list.width = 1900;
    list.top = 240;
    list.left = 100;
    depth.top = 240;
    depth.left = list.right() + 100;
    inches.top = 240;
    inches.left = depth.right() + 100;
    const bool large = IsLarge(scheme);
    layout.fontSizes[n.Combo] = large ? 10 : 8;
    layout.fontSizes[n.LabelInches] = large ? 10 : 8;
    list.width = large ? 2100 : 1900;
    list.top = large ? 260 : 240;
    depth.top = large ? 280 : 240;
    // Has to follow the final width of the list. In the large schemes the depth box starts at 100
    // + 2100 + 100 = 2300, otherwise at 2100, and the inches caption moves along with it.
    depth.left = list.right() + 100;
    inches.top = 300;
    inches.left = depth.right() + 100;
    runway.height = large ? 800 : 615;
}

}  // namespace

// The names are the keys of the layout's boxes and are the same for both kinds of panel, so the
// kind is not used. Numbering is not uniform: Frame and FrameWX count from 0, the other numbered
// names from 1, and the two arrow buttons share one series, so panel 2 has Frame1, Frame1WX,
// Frame2Flaps, Command3 and Command4.
PanelNames::PanelNames(PanelKind, int p) : panel(p) {
    Frame = Numbered("Frame", p - 1);
    CommandBack = Numbered("Command", 2 * p - 1);
    CommandForward = Numbered("Command", 2 * p);
    LabelIdent = Numbered("LabelIdent", p);
    CommandClear = Numbered("CommandClear", p);
    FrameAirportInfo = Named(p, "FrameAirportInfo", "FrameAirportInfo2", "FrameAirportInfo3");
    FrameWX = Numbered("Frame", p - 1, "WX");
    FrameSID = Named(p, "FrameSID", "FrameSID2", "FrameSID3");
    FrameACconfig = Named(p, "FrameACconfig", "FrameACconfig2", "FrameACconfig3");
    FrameRWYcondition = Named(p, "FrameRWYcondition", "FrameRWYcondition2", "FrameRWYcondition3");
    FrameFlaps = Numbered("Frame", p, "Flaps");
    FrameEAI = Numbered("Frame", p, "EAI");
    OptionFlaps1 = Named(p, "OptionFlaps1", "Option2Flaps1", "Option3Flaps1");
    OptionFlaps2 = Named(p, "OptionFlaps2", "Option2Flaps2", "Option3Flaps2");
    OptionEAI1 = Named(p, "OptionEAI1", "Option2EAI1", "Option3EAI1");
    OptionEAI2 = Named(p, "OptionEAI2", "Option2EAI2", "Option3EAI2");
    ComboASK = Numbered("ComboASK", p);
    LabelASK = Named(p, "LabelASK", "LabelASK2", "LabelASK3");
    ComboAttn = Numbered("ComboAttn", p);
    LabelAttn = Named(p, "LabelAttn", "LabelAttn2", "LabelAttn3");
    CheckSID = Numbered("CheckSID", p);
    CheckObs = Numbered("CheckObs", p);
    Combo = Numbered("Combo", p);
    TextDepth = Numbered("TextDepth", p);
    LabelInches = Numbered("LabelInches", p);
    TextInfo = Numbered("TextInfo(", p, ")");
    CheckWeight = Numbered("CheckWeight(", p, ")");
    CommandGo = Numbered("CommandGo", p);
    CommandVref = Numbered("Command", p, "Vref");
    CommandVref10 = Numbered("Command", p, "Vref10");
    TextOutputA = Named(p, "TextOutputA", "TextOutputA2", "TextOutputA3");
    TextOutputB = Named(p, "TextOutputB", "TextOutputB2", "TextOutputB3");
    LabelWarning = Named(p, "LabelWarning", "LabelWarning2", "LabelWarning3");
}

// Gives the panel number and then the row in brackets, so row 7 of panel 2 is "Label2(7)".
std::string PanelNames::Label(int row) const { return "Label" + std::to_string(panel) + Numbered("(", row, ")"); }
std::string PanelNames::Text(int row) const { return "Text" + std::to_string(panel) + Numbered("(", row, ")"); }
std::string PanelNames::OptionCntam(int item) const {
    return "OptionCntam" + std::to_string(panel) + Numbered("(", item, ")");
}

// The numbers agree with what LayOutLandscape computes for the original scheme at many places, so
// a changed gap there usually has a counterpart here. The two kinds do not get the same set of
// boxes: only takeoff has the attenuator list and its caption, only landing the two Vref buttons.
PanelLayout DesignLayout(PanelKind kind, int panel) {
    const PanelNames n(kind, panel);
    const bool takeoff = kind == PanelKind::Takeoff;
    PanelLayout layout;
    // Writes the whole box, so a second call with the same name would replace the first. Controls
    // are shown unless the last argument says otherwise.
    auto put = [&layout](const std::string& name, double left, double top, double width, double height,
                         const std::string& container, bool shown = true) {
        layout.boxes[name] = ControlBox{left, top, width, height, container, shown};
    };
    put(n.CommandBack, 0, 0, 435, 315, n.Frame);
    put(n.CommandForward, 435, 0, 435, 315, n.Frame);
    put(n.LabelIdent, 1000, 40, 4000, 255, n.Frame);
    put(n.CommandClear, 7200, 0, 800, 315, n.Frame);
    put(n.FrameAirportInfo, 0, 355, 3600, 2050, n.Frame);
    put(n.FrameWX, 4150, 355, 3600, 1470, n.Frame);
    put(n.FrameSID, 3620, 1875, 4400, takeoff ? 1470 : 100, n.Frame, takeoff);
    for (int row = 1; row <= 16; ++row) {
        // Rows 15 and 16 lie directly in the panel's frame, unlike rows 1 to 14, so their tops are
        // measured from a different origin.
        const std::string& container = row <= 6    ? n.FrameAirportInfo
                                       : row <= 10 ? n.FrameWX
                                       : row <= 14 ? n.FrameSID
                                                   : n.Frame;
        const int inFrame = row <= 6 ? row - 1 : row <= 10 ? row - 7 : row <= 14 ? row - 11 : 0;
        // Inside a frame the tops restart at 220: row 8 is the second row of its frame, so 220 +
        // 300 = 520. Row 16 of a landing panel is at 2075 + 300 = 2375.
        const double top = row <= 14 ? 220 + inFrame * 300 : (takeoff ? 3445 : 2075) + (row == 16 ? 300 : 0);
        const double captionWidth = row <= 10 || row == 16 ? 2400 : row == 15 ? 1440 : 3200;
        const double left = row <= 14 ? 50 : 3670;
        const double gap = (row >= 7 && row <= 10) || row >= 15 ? 20 : 0;
        // Row 16 is in the design on both forms but has no use yet.
        put(n.Label(row), left, top, captionWidth, 300, container, row != 16);
        put(n.Text(row), left + captionWidth + gap, top, 1100, 300, container, row != 16);
    }
    // The check boxes lie over the right end of the captions of rows 11 and 13: 50 + 3200 - 200 -
    // 25 = 3025 across, and 30 below the caption tops of 220 and 820.
    put(n.CheckSID, 3025, 250, 200, 240, n.FrameSID);
    put(n.CheckObs, 3025, 850, 200, 240, n.FrameSID);
    const double row15Top = takeoff ? 3445 : 2075;
    put(n.CheckWeight, 6280, row15Top, 700, 230, n.Frame, takeoff);
    put(n.CommandGo, 7080, row15Top, 700, 315, n.Frame);
    if (takeoff) {
        put(n.FrameACconfig, 0, 2455, 3520, 1670, n.Frame);
        put(n.FrameFlaps, 50, 240, 1910, 670, n.FrameACconfig);
        put(n.FrameEAI, 50, 910, 1910, 670, n.FrameACconfig);
        put(n.OptionFlaps1, 100, 120, 1710, 260, n.FrameFlaps);
        put(n.OptionFlaps2, 100, 370, 1660, 260, n.FrameFlaps);
        put(n.OptionEAI1, 100, 120, 1660, 260, n.FrameEAI);
        put(n.OptionEAI2, 100, 370, 1660, 260, n.FrameEAI);
        put(n.ComboASK, 1960, 590, 1500, 315, n.FrameACconfig);
        put(n.ComboAttn, 1960, 1260, 1500, 315, n.FrameACconfig);
        put(n.LabelASK, 2060, 305, 1035, 255, n.FrameACconfig);
        put(n.LabelAttn, 2060, 975, 1200, 255, n.FrameACconfig);
        put(n.FrameRWYcondition, 0, 4125, 3520, 615, n.Frame);
        put(n.LabelWarning, 3600, 4195, 4400, 545, n.Frame);
        put(n.TextInfo, 3600, 3838, 4400, 327, n.Frame);
        put(n.TextOutputA, 20, 4800, 4783, 2550, n.Frame);
        put(n.TextOutputB, 4823, 4800, 3307, 2550, n.Frame);
    } else {
        put(n.FrameACconfig, 0, 2455, 3520, 1141, n.Frame);
        put(n.FrameFlaps, 200, 250, 1910, 670, n.FrameACconfig, false);
        put(n.FrameEAI, 50, 300, 1860, 670, n.FrameACconfig);
        put(n.OptionFlaps1, 150, 120, 910, 260, n.FrameFlaps);
        put(n.OptionFlaps2, 150, 370, 910, 260, n.FrameFlaps);
        put(n.OptionEAI1, 50, 120, 1700, 260, n.FrameEAI);
        put(n.OptionEAI2, 50, 370, 1700, 260, n.FrameEAI);
        put(n.ComboASK, 1960, 600, 1500, 315, n.FrameACconfig);
        put(n.LabelASK, 2060, 315, 1035, 255, n.FrameACconfig);
        put(n.CommandVref, 4320, 2955, 1095, 315, n.Frame);
        put(n.CommandVref10, 5415, 2955, 1095, 315, n.Frame);
        put(n.FrameRWYcondition, 0, 3696, 3520, 615, n.Frame);
        put(n.LabelWarning, 3600, 3766, 4400, 545, n.Frame);
        put(n.TextInfo, 3600, 3409, 4400, 327, n.Frame);
        put(n.TextOutputA, 20, 4431, 5086, 2649, n.Frame);
        put(n.TextOutputB, 5126, 4431, 2924, 2649, n.Frame);
    }
    put(n.Combo, 100, 240, 1900, 315, n.FrameRWYcondition);
    put(n.TextDepth, 2100, 240, 900, 315, n.FrameRWYcondition);
    put(n.LabelInches, 3100, 300, 350, 255, n.FrameRWYcondition);
    // These two start hidden and overlap the list and the depth box, which occupy the same strip
    // of the frame.
    put(n.OptionCntam(1), 100, 240, 900, 255, n.FrameRWYcondition, false);
    put(n.OptionCntam(2), 1100, 240, 900, 255, n.FrameRWYcondition, false);
    return layout;
}

// The distance from one row's top to the next. Codes not named here, known or not, get 300.
int RowPitch(int scheme) {
    int delta = 300;
    if (scheme == 3 || scheme == 13) delta = 390;
    if (scheme == 2 || scheme == 12) delta = 311;
    return delta;
}

// The caller must have set MyLwidth, MyTwidth and MyBoxHeight in the metrics; Delta is set here.
// The layout must already hold this panel's boxes, since some sizes, such as the height of the
// back button, are read but not set. rowCount selects the row that the weight box and the "Go"
// button stand beside.
void LayOutLandscape(PanelKind kind, int panel, int scheme, LayoutMetrics& m, double frameWidth, double frameHeight,
                     int rowCount, PanelLayout& layout) {
    const PanelNames n(kind, panel);
    const bool takeoff = kind == PanelKind::Takeoff;
    const std::optional<SchemeClass> c = ClassOf(scheme);

    ControlBox& back = layout[n.CommandBack];
    ControlBox& forward = layout[n.CommandForward];
    back.top = 0;
    forward.top = 0;
    back.left = 0;
    forward.left = back.right();

    // Must come before the rows and the configuration group, which both space their controls by
    // it.
    m.Delta = RowPitch(scheme);
    m.Separation1 = 200;

    // The order of these steps matters: the configuration group needs the upper frames, and the
    // runway group needs the configuration group.
    LayOutRows(n, m, layout);
    LayOutUpperFrames(kind, n, c, layout);
    if (takeoff) {
        LayOutTakeoffConfiguration(n, scheme, m, layout);
    } else {
        LayOutLandingConfiguration(n, scheme, m, layout);
        ControlBox& config = layout[n.FrameACconfig];
        ControlBox& vref = layout[n.CommandVref];
        ControlBox& vref10 = layout[n.CommandVref10];
        // Measured from the finished configuration group. In the small class the buttons start at
        // 2455 + 500 = 2955 down and 3520 + 800 = 4320 across.
        vref.top = config.top + 500;
        vref.left = config.right() + 800;
        vref10.top = vref.top;
        vref10.left = vref.right();
    }
    LayOutRunwayGroup(kind, n, scheme, layout);

    const ControlBox& obstacle = layout[n.FrameSID];
    ControlBox& label15 = layout[n.Label(15)];
    ControlBox& label16 = layout[n.Label(16)];
    ControlBox& text15 = layout[n.Text(15)];
    ControlBox& text16 = layout[n.Text(16)];
    label15.left = obstacle.left + 50;
    label15.top = obstacle.bottom() + 100;
    // Row 15 has a shorter caption, which leaves room for the weight box and the button to the
    // right of its text box: 0.6 * 2400 = 1440.
    label15.width = 0.6 * m.MyLwidth;
    label15.height = m.MyBoxHeight;
    label16.left = label15.left;
    // Row 16 follows directly under row 15 by the box height, not by Delta as the rows in the
    // frames do.
    label16.top = label15.bottom();
    label16.width = m.MyLwidth;
    label16.height = m.MyBoxHeight;
    text15.left = label15.right() + 20;
    text16.left = label16.right() + 20;
    text15.top = label15.top;
    text16.top = label16.top;
    text15.width = text16.width = m.MyTwidth;
    text15.height = text16.height = m.MyBoxHeight;

    const ControlBox& runway = layout[n.FrameRWYcondition];
    ControlBox& outA = layout[n.TextOutputA];
    ControlBox& outB = layout[n.TextOutputB];
    outA.left = 20;
    outA.top = runway.bottom() + (takeoff ? 60 : 120);
    // With a frame width of 8500 a takeoff panel gets 8500 / 1.7 - 70 = 4930 here; the second box
    // then starts at 4970 and is 8500 - 4930 - 160 = 3410 wide, ending 120 short of the frame's
    // edge. On a landing panel that margin is 160.
    outA.width = takeoff ? frameWidth / 1.7 - 70 : frameWidth / 1.6 - 70;
    // Takes the height left under the runway group, so the frame must reach more than 450
    // (takeoff) or 720 (landing) below this top.
    outA.height = frameHeight - outA.top - (takeoff ? 450 : 720);
    outB.left = outA.right() + 20;
    outB.top = outA.top;
    outB.width = frameWidth - outA.width - (takeoff ? 160 : 200);
    outB.height = outA.height;

    ControlBox& warning = layout[n.LabelWarning];
    warning.left = runway.right() + 80;
    warning.top = runway.top + 70;
    warning.height = runway.height - 70;
    if (scheme == 1 || scheme == 2 || scheme == 11 || scheme == 12) {
        // Whatever comes off the height is added to the top, so the warning still ends level with
        // the bottom of the runway frame.
        warning.height = runway.height - 100;
        warning.top = runway.top + 100;
    }
    warning.width = obstacle.width;

    ControlBox& info = layout[n.TextInfo];
    info.left = warning.left;
    info.width = warning.width;
    // The info line is placed upwards from the warning, so the warning's top and height must be
    // final and this height set before the top. A warning at 4195 with height 545 gives 327 and
    // 4195 - 327 - 30 = 3838.
    info.height = 0.6 * warning.height;
    info.top = warning.top - info.height - 30;

    ControlBox& weight = layout[n.CheckWeight];
    SetSize(weight, kWeightBox, c);
    // The weight box and the button lie in the panel's frame, so they line up with the row only if
    // rowCount is 15 or 16, the rows that share this container.
    const ControlBox& lastRow = layout[n.Text(rowCount)];
    weight.top = lastRow.top;
    weight.left = lastRow.right() + 50;
    ControlBox& go = layout[n.CommandGo];
    go.left = weight.right() + 100;
    go.top = lastRow.top;

    if (takeoff) {
        const ControlBox& caption11 = layout[n.Label(11)];
        const ControlBox& caption13 = layout[n.Label(13)];
        ControlBox& sid = layout[n.CheckSID];
        ControlBox& obs = layout[n.CheckObs];
        // Each check box is centred on its caption, 30 in from top and bottom, and keeps its own
        // width. On a landing panel both stay where the layout had them.
        sid.top = caption11.top + 30;
        sid.left = caption11.right() - sid.width - 25;
        sid.height = caption11.height - 60;
        obs.top = caption13.top + 30;
        obs.left = caption13.right() - obs.width - 25;
        obs.height = caption13.height - 60;
    }
}

}  // namespace rv5
