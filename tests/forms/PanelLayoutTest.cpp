/*
 * Pins down where the controls of the takeoff and landing panels stand in landscape layout, in
 * twips, and which sizes and fonts each scheme brings. Layouts are plain maps from control name to
 * box, so no window is needed. LaidOut starts from the design layout and applies one scheme, and
 * ExpectPlaces compares chosen edges with fixed numbers. Further tests cover form presets and
 * fonts. The last one drops fixed numbers and checks, for every scheme and panel, that shown
 * controls fit their containers and do not collide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/ProgramState.h"
#include "forms/FontSchemes.h"
#include "forms/PanelLayout.h"

namespace rv5 {
namespace {

// The last digit picks the size, from 0 for the original to 3 for large, and 10 more means bold.
// The order matters in the last test, where each scheme is laid out over the result of the one
// before.
constexpr std::array<int, 8> kSchemes{0, 10, 1, 11, 2, 12, 3, 13};

// One control's expected place; a negative value is not checked.
struct Expected {
    const char* name;
    // Places are relative to the control's container, which is why rows in different frames share
    // the top 220.
    double left, top, width, height;
    const char* covers;
};

// The scheme must be a known code, because the lookup result is used without a test. The metrics
// are a copy that the layout may write to. The default form size is the small takeoff preset.
PanelLayout LaidOut(PanelKind kind, int panel, int scheme, double frameWidth = 8250, double frameHeight = 8000) {
    PanelLayout layout = DesignLayout(kind, panel);
    LayoutMetrics metrics = FindFontScheme(kind, scheme)->metrics;
    // Were this value used, row 6 would stand at 220 + 5 * 1234 = 6390 instead of 1720.
    metrics.Delta = 1234;  // the layout writes its own pitch
    LayOutLandscape(kind, panel, scheme, metrics, frameWidth, frameHeight, 15, layout);
    return layout;
}

// A missing control ends this list only, since the assertion returns from the helper and the test
// goes on. Edges are compared with a few rounding steps of tolerance, which the output boxes need
// because their width comes from a division by 1.7 or 1.6.
void ExpectPlaces(const PanelLayout& layout, const std::vector<Expected>& expected, const char* where) {
    for (const Expected& e : expected) {
        ASSERT_TRUE(layout.boxes.count(e.name)) << where << ": " << e.name;
        const ControlBox& box = layout[e.name];
        if (e.left >= 0) {
            EXPECT_DOUBLE_EQ(box.left, e.left) << where << ", " << e.name << " left: " << e.covers;
        }
        if (e.top >= 0) {
            EXPECT_DOUBLE_EQ(box.top, e.top) << where << ", " << e.name << " top: " << e.covers;
        }
        if (e.width >= 0) {
            EXPECT_DOUBLE_EQ(box.width, e.width) << where << ", " << e.name << " width: " << e.covers;
        }
        if (e.height >= 0) {
            EXPECT_DOUBLE_EQ(box.height, e.height) << where << ", " << e.name << " height: " << e.covers;
        }
    }
}

// The frames form a chain, so one changed height moves what lies below. The airport frame ends at
// 355 + 2050 = 2405 and the configuration frame starts 50 lower at 2455; that one ends at 2455 +
// 1670 = 4125, where the runway frame begins, and the output boxes follow 60 below its end at
// 4800.
TEST(PanelLayoutTest, TakeoffPanelOneInTheOriginalScheme) {
    // Row n of a frame stands at 220 + (n - 1) * 300, counted afresh in each frame. The weight row
    // runs from left to right: caption at 3670, 1440 wide, a gap of 20 to the box at 5130, 50 more
    // to the Use box at 6280, and 100 more to Go at 7080.
    const std::vector<Expected> expected = {
        {"Command2", 435, 0, -1, -1, "forward button right of the back button"},
        {"Label1(1)", 50, 220, 2400, 300, "first row of the airport frame"},
        {"Label1(6)", 50, 1720, 2400, 300, "rows 300 apart"},
        {"Text1(1)", 2450, 220, 1100, 300, "airport boxes touch their captions"},
        {"Text1(6)", 2450, 1720, -1, -1, "last airport row"},
        {"Label1(7)", 50, 220, 2400, 300, "weather rows start again at 220"},
        {"Text1(7)", 2470, 220, 1100, 300, "weather boxes 20 right of their captions"},
        {"Text1(10)", 2470, 1120, -1, -1, "last weather row"},
        {"Label1(11)", 50, 220, 3200, 300, "obstacle captions 800 wider"},
        {"Text1(14)", 3250, 1120, 1100, 300, "obstacle boxes touch their captions"},
        {"FrameAirportInfo", 0, 355, 3600, 2050, "airport frame below the buttons"},
        {"Frame0WX", 4150, 355, 3600, 1470, "weather frame right of the airport frame"},
        {"FrameSID", 3620, 1875, 4400, 1470, "obstacle frame under the weather frame"},
        {"FrameACconfig", 0, 2455, 3520, 1670, "configuration frame to 100 short of the obstacle frame"},
        {"Frame1Flaps", 50, 240, 1910, 670, "flaps frame"},
        {"Frame1EAI", 50, 910, 1910, 670, "anti-ice frame under the flaps frame"},
        {"OptionFlaps1", 100, 120, 1710, 260, "first flaps option"},
        {"OptionFlaps2", 100, 370, 1660, -1, "second flaps option 50 narrower"},
        {"OptionEAI1", 100, 120, 1660, 260, "anti-ice option 50 narrower"},
        {"ComboASK1", 1960, 590, -1, -1, "antiskid list right of the flaps frame"},
        {"ComboAttn1", 1960, 1260, -1, -1, "attenuator list right of the anti-ice frame"},
        {"LabelASK", 2060, 305, 1500, 255, "antiskid caption above its list, design height"},
        {"LabelAttn", 2060, 975, 1500, 255, "attenuator caption above its list"},
        {"FrameRWYcondition", 0, 4125, 3520, 615, "runway frame touching the configuration frame"},
        {"Combo1", 100, 240, 1900, -1, "runway condition list"},
        {"TextDepth1", 2100, 240, -1, -1, "depth box right of the list"},
        {"LabelInches1", 3100, 300, -1, -1, "inch label ends at top 300"},
        {"Label1(15)", 3670, 3445, 1440, 300, "weight caption 0.6 of the caption width"},
        {"Text1(15)", 5130, 3445, 1100, 300, "weight box"},
        {"Label1(16)", 3670, 3745, 2400, 300, "row 16 at the caption height below"},
        {"Text1(16)", 6090, 3745, -1, -1, "row 16's box further right"},
        {"TextOutputA", 20, 4800, 8250 / 1.7 - 70, 8000 - 4800 - 450, "output box A"},
        {"TextOutputB", 20 + 8250 / 1.7 - 70 + 20, 4800, 8250 - (8250 / 1.7 - 70) - 160, -1, "output box B"},
        {"LabelWarning", 3600, 4195, 4400, 545, "warning label right of the runway frame"},
        {"TextInfo(1)", 3600, 3838, 4400, 327, "airport name box above the warning label"},
        {"CheckWeight(1)", 6280, 3445, 700, 230, "Use box beside row 15"},
        {"CommandGo1", 7080, 3445, -1, -1, "Go right of the Use box"},
        {"CheckSID1", 3025, 250, 200, 240, "SID box at the end of caption 11"},
        {"CheckObs1", 3025, 850, 200, 240, "obstacle box at the end of caption 13"},
    };
    ExpectPlaces(LaidOut(PanelKind::Takeoff, 1, 0), expected, "takeoff panel 1, scheme 0");
}

// The obstacle frame is hidden here but still anchors others: its strip starts at 1875, and the
// weight row stands 200 below that, at 2075. The configuration frame ends at 2455 + 1141 = 3596,
// the runway frame follows at 3696 and the output boxes at 3696 + 615 + 120 = 4431.
TEST(PanelLayoutTest, LandingPanelOneInTheOriginalScheme) {
    const std::vector<Expected> expected = {
        {"Text1(6)", 2450, 1720, 1100, 300, "rows as on the takeoff panel"},
        {"Text1(14)", 3250, 1120, -1, -1, "obstacle rows as on the takeoff panel"},
        {"FrameAirportInfo", 0, 355, 3600, 2050, "airport frame"},
        {"Frame0WX", 4150, 355, 3600, 1470, "weather frame"},
        {"FrameSID", 3620, 1875, 4400, 100, "the hidden obstacle frame a 100-twip strip"},
        {"FrameACconfig", 0, 2455, 3520, 1141, "configuration frame"},
        {"Frame1Flaps", 200, 250, 1910, 670, "hidden flaps frame"},
        {"Frame1EAI", 50, 300, 1860, 670, "anti-ice frame near the top"},
        {"OptionFlaps1", 150, 120, 910, 260, "flaps option 1000 narrower than its frame"},
        {"OptionFlaps2", 150, 370, 910, 260, "second flaps option"},
        {"OptionEAI1", 50, 120, 1700, 260, "anti-ice option"},
        {"OptionEAI2", 50, 370, 1700, 260, "second anti-ice option"},
        {"ComboASK1", 1960, 600, 1500, -1, "antiskid list beside the anti-ice frame"},
        {"LabelASK", 2060, 315, -1, 255, "antiskid caption 30 above its list"},
        {"Command1Vref", 4320, 2955, 1095, 315, "Vref right of the configuration frame"},
        {"Command1Vref10", 5415, 2955, 1095, 315, "Vref + 10 beside it"},
        {"FrameRWYcondition", 0, 3696, 3520, 615, "runway frame 100 below the configuration frame"},
        {"Label1(15)", 3670, 2075, 1440, -1, "weight row 200 below the strip's top"},
        {"Text1(15)", 5130, 2075, -1, -1, "weight box"},
        {"Label1(16)", 3670, 2375, -1, -1, "row 16"},
        {"Text1(16)", 6090, 2375, -1, -1, "row 16's box"},
        {"TextOutputA", 20, 4431, 8250 / 1.6 - 70, 7800 - 4431 - 720, "output box A"},
        {"TextOutputB", -1, 4431, 8250 - (8250 / 1.6 - 70) - 200, -1, "output box B"},
        {"LabelWarning", 3600, 3766, 4400, 545, "warning label as wide as the hidden strip"},
        {"TextInfo(1)", 3600, 3409, 4400, 327, "airport name box"},
        {"CheckWeight(1)", 6280, 2075, 700, 230, "hidden Use box anchoring Go"},
        {"CommandGo1", 7080, 2075, -1, -1, "Go beside row 15"},
    };
    // The small landing form is 200 lower than LaidOut's default, and output box A takes its
    // height from the form: 7800 - 4431 - 720 = 2649.
    ExpectPlaces(LaidOut(PanelKind::Landing, 1, 0, 8250, 7800), expected, "landing panel 1, scheme 0");
}

// Lists mainly what differs from panel 1. Control names carry the panel number, but the weather
// frames count from 0, so panel 2 has Frame1WX and panel 3 has Frame2WX.
TEST(PanelLayoutTest, PanelsTwoAndThree) {
    const struct {
        PanelKind kind;
        int panel;
        int scheme;
        std::vector<Expected> expected;
    } cases[] = {
        {PanelKind::Takeoff,
         2,
         0,
         {{"Option2Flaps1", 100, 120, 1710, 260, "as on panel 1"},
          {"Option2Flaps2", 100, 370, 1710, -1, "as wide as the first option, unlike panel 1"},
          {"Option2EAI1", 100, 120, 1710, -1, "anti-ice options as wide too"},
          {"Option2EAI2", -1, -1, 1710, -1, "second anti-ice option"},
          {"FrameSID2", 3620, 1875, 4400, 1470, "obstacle frame as on panel 1"},
          {"Text2(15)", 5130, 3445, -1, -1, "weight row as on panel 1"},
          {"CommandGo2", 7080, 3445, -1, -1, "Go as on panel 1"}}},
        {PanelKind::Takeoff,
         3,
         2,
         {{"Label3(2)", 50, 531, 3000, 320, "medium rows 311 apart"},
          {"LabelASK3", -1, -1, 1700, 280, "medium captions sized as on panel 1"},
          {"Option3Flaps2", 150, 120 + 311 - 50, -1, 300, "second option a pitch less 50 below"},
          {"LabelWarning3", -1, -1, -1, 515, "medium warning label 100 lower"},
          {"CheckWeight(3)", -1, -1, 850, 300, "medium Use box"}}},
        {PanelKind::Landing,
         2,
         0,
         {{"Frame1WX", 4150, 355, 3600, 1470, "weather frame"},
          {"FrameSID2", 3620, 1875, 4400, 100, "the hidden strip"},
          {"FrameACconfig2", 0, 2455, 3520, 1141, "configuration frame"},
          {"Frame2Flaps", 200, 250, 2720, 680, "flaps frame less 800 and 680 high on panels 2 and 3"},
          {"Frame2EAI", 50, 300, 1860, 680, "anti-ice frame"},
          {"Option2Flaps1", 150, 120, 2520, 260, "flaps option 200 narrower than its frame"},
          {"Option2EAI1", 50, 120, 1700, 260, "anti-ice option"},
          {"ComboASK2", 1960, 600, 1500, -1, "antiskid list"},
          {"Command2Vref", 4320, 2955, -1, -1, "Vref"},
          {"TextOutputA2", 20, 4431, -1, -1, "output box A 120 below the runway frame"}}},
        {PanelKind::Landing,
         3,
         13,
         {{"Label3(6)", 50, 220 + 5 * 390, 4200, 410, "large rows 390 apart"},
          {"FrameAirportInfo3", 0, 355, 5550, 2610, "large bold airport frame"},
          {"Frame2WX", 6100, 355, 5600, 1850, "large bold weather frame"},
          {"FrameSID3", 5570, 2255, 6350, 100, "large bold strip"},
          {"FrameACconfig3", 0, 3015, 5470, 1540, "large configuration frame"},
          {"Frame3EAI", 50, 300, 3070, 900, "anti-ice frame less 2400"},
          {"Option3EAI2", 150, 150 + 390 - 70, 2200, 350, "large bold second anti-ice option"},
          {"ComboASK3", 3370, 650, 1900, -1, "antiskid list 250 right of the anti-ice frame"},
          {"LabelASK3", 3470, 300, 2000, 300, "antiskid caption"},
          {"FrameRWYcondition3", 0, 4655, 5470, 800, "large runway frame"},
          {"Combo3", 100, 260, 2100, -1, "large runway list"},
          {"TextDepth3", 2300, 280, -1, -1, "large depth box"},
          {"LabelInches3", 3300, 300, -1, -1, "inch label at 300"},
          {"CheckWeight(3)", -1, -1, 1100, 400, "large Use box"}}},
    };
    for (const auto& c : cases) {
        const std::string where = std::string(c.kind == PanelKind::Takeoff ? "takeoff" : "landing") + " panel " +
                                  std::to_string(c.panel) + ", scheme " + std::to_string(c.scheme);
        // All cases use the large bold form size. The output boxes take their width and height
        // from the form, so here the one listed is checked for its place only.
        ExpectPlaces(LaidOut(c.kind, c.panel, c.scheme, 12200, 10500), c.expected, where.c_str());
    }
}

// The two large schemes share the row pitch of 390 but not their frames. Regular: the
// configuration frame is 5120 - 100 = 5020 wide and the flaps frame 2000 less, 3020. Bold: 5570 -
// 100 = 5470, and 2400 less is 3070. In both, the antiskid list stands 250 right of the flaps
// frame, at 3320 and 3370.
TEST(PanelLayoutTest, LargeSchemesThreeAndThirteen) {
    const struct {
        int scheme;
        std::vector<Expected> expected;
    } cases[] = {
        {3,
         {{"Label1(2)", 50, 610, 3800, 380, "rows 390 apart, large regular captions"},
          {"Text1(2)", 3850, 610, 1200, 380, "large regular boxes"},
          {"FrameAirportInfo", 0, 355, 5100, 2620, "large regular airport frame"},
          {"Frame0WX", 5650, 355, 5100, 1820, "large regular weather frame"},
          {"FrameSID", 5120, 2225, 5900, 1850, "large regular obstacle frame"},
          {"FrameACconfig", 0, 3025, 5020, 2200, "configuration frame"},
          {"Frame1Flaps", 50, 250, 3020, 900, "flaps frame less 2000"},
          {"Frame1EAI", 50, 1200, 3020, 900, "anti-ice frame 50 below the flaps frame"},
          {"OptionFlaps1", 150, 150, 2820, 300, "option 300 high"},
          {"OptionFlaps2", 150, 470, 2820, 300, "second option a pitch less 70 below"},
          {"ComboASK1", 3320, 650, -1, -1, "antiskid list 250 right"},
          {"LabelASK", 3320, 200, 2000, 300, "caption at the list's own left"},
          {"FrameRWYcondition", 0, 5225, 5020, 800, "runway frame 800 high"},
          {"CheckWeight(1)", -1, -1, 1100, 400, "largest Use box"}}},
        {13,
         {{"Label1(2)", 50, 610, 4200, 410, "large bold captions"},
          {"Text1(2)", 4250, 610, 1260, 410, "large bold boxes"},
          {"FrameAirportInfo", 0, 355, 5550, 2610, "large bold airport frame"},
          {"Frame0WX", 6100, 355, 5600, 1850, "large bold weather frame"},
          {"FrameSID", 5570, 2255, 6350, 1830, "large bold obstacle frame"},
          {"FrameACconfig", 0, 3015, 5470, 2200, "configuration frame"},
          {"Frame1Flaps", 50, 250, 3070, 900, "flaps frame less 2400"},
          {"OptionFlaps1", 150, 150, 2870, 350, "option 350 high"},
          {"ComboASK1", 3370, 650, -1, -1, "antiskid list"},
          {"LabelASK", 3470, 200, 2000, 300, "caption 100 right of its list"},
          {"Label1(15)", 5620, 4185, 2520, 410, "weight caption"},
          {"CheckWeight(1)", -1, 4185, 1100, 400, "largest Use box"}}},
    };
    for (const auto& c : cases) {
        ExpectPlaces(LaidOut(PanelKind::Takeoff, 1, c.scheme, 12200, 10500), c.expected,
                     ("takeoff panel 1, scheme " + std::to_string(c.scheme)).c_str());
    }
}

// The pair 10 and 0 holds for the landing form only: on the takeoff form scheme 10 has box and
// caption widths of its own, 1000 and 2500.
TEST(PanelLayoutTest, EqualSchemesLayOutAlikeAndTheMetricsComeBack) {
    const struct {
        int scheme, same;
        const char* covers;
    } pairs[] = {
        {12, 2, "medium bold as medium"},
        {11, 1, "small bold as small"},
        {10, 0, "original bold as original on the landing form"},
    };
    for (const auto& p : pairs) {
        for (int panel = 1; panel <= kPanelCount; ++panel) {
            const PanelLayout a = LaidOut(PanelKind::Landing, panel, p.scheme);
            const PanelLayout b = LaidOut(PanelKind::Landing, panel, p.same);
            // Both layouts start from the same design, so going through the names of one covers
            // the other as well. Heights are not compared.
            for (const auto& [name, box] : a.boxes) {
                EXPECT_EQ(box.left, b[name].left) << p.covers << ", " << name;
                EXPECT_EQ(box.top, b[name].top) << p.covers << ", " << name;
                EXPECT_EQ(box.width, b[name].width) << p.covers << ", " << name;
            }
        }
    }
    for (int scheme : kSchemes) {
        // The last two values, 320 and 7, are the pitch and the separation, and match no expected
        // result. The layout must replace them and leave the caption width of 2400 alone.
        LayoutMetrics metrics{300, 1100, 2400, 320, 7};
        PanelLayout layout = DesignLayout(PanelKind::Takeoff, 2);
        LayOutLandscape(PanelKind::Takeoff, 2, scheme, metrics, 8250, 8000, 15, layout);
        // The remainder drops the bold part of the code: 13 gives 3 and a pitch of 390, 12 gives 2
        // and 311, and the others give 300.
        const int pitch = scheme % 10 == 3 ? 390 : scheme % 10 == 2 ? 311 : 300;
        EXPECT_EQ(metrics.Delta, pitch) << "scheme " << scheme;
        EXPECT_EQ(metrics.Separation1, 200) << "scheme " << scheme;
        EXPECT_EQ(metrics.MyLwidth, 2400) << "scheme " << scheme;
    }
}

// In landscape the preset sets both the form size and its minimum. In portrait the form keeps its
// size: the medium preset still sets the minimum, the large one does not. A maximised form changes
// nothing.
TEST(SizePresetTest, PresetsSizeTheFormAndKeepItsMinimum) {
    const struct {
        PanelKind kind;
        int code;
        int orientation;
        bool maximised;
        FormSize expectedForm;
        double minWidth, minHeight;
        const char* covers;
    } cases[] = {
        {PanelKind::Takeoff, 0, 1, false, {8250, 8000}, 8250, 8000, "small preset, original scheme"},
        {PanelKind::Takeoff, 11, 1, false, {8250, 8000}, 8250, 8000, "small preset, small bold"},
        {PanelKind::Landing, 1, 1, false, {8250, 7800}, 8250, 7800, "landing small preset is lower"},
        {PanelKind::Takeoff, 2, 1, false, {9650, 8500}, 9650, 8500, "medium preset"},
        {PanelKind::Landing, 12, 1, false, {9650, 8300}, 9650, 8300, "landing medium preset"},
        {PanelKind::Takeoff, 3, 1, false, {11250, 10700}, 11250, 10700, "large regular"},
        {PanelKind::Takeoff, 13, 1, false, {12200, 10500}, 12200, 10500, "large bold wider, lower"},
        {PanelKind::Landing, 3, 1, false, {11250, 9500}, 11250, 9500, "landing large regular"},
        {PanelKind::Landing, 13, 1, false, {12200, 10500}, 12200, 10500, "landing large bold"},
        {PanelKind::Takeoff, 2, 0, false, {7000, 6000}, 9650, 8500, "portrait: minimum only"},
        {PanelKind::Takeoff, 3, 0, false, {7000, 6000}, 1, 2, "portrait large: minimum kept"},
        {PanelKind::Landing, 0, 1, true, {7000, 6000}, 1, 2, "maximised: nothing changes"},
    };
    for (const auto& c : cases) {
        DisplayScheme scheme;
        scheme.FontScheme = c.code;
        scheme.Orientation = c.orientation;
        // The minimum of 1 by 2 and the form of 7000 by 6000 match no preset, so a value left
        // alone can be told from one that was set.
        scheme.MinFormWidth = 1;
        scheme.MinFormHeight = 2;
        FormSize form{7000, 6000};
        const SizePreset preset = FindFontScheme(c.kind, c.code)->preset;
        // The result is false only for a maximised form. Large in portrait returns true although
        // neither size changes.
        EXPECT_EQ(MakeForms(c.kind, preset, scheme, c.maximised, form), !c.maximised) << c.covers;
        EXPECT_EQ(form.width, c.expectedForm.width) << c.covers;
        EXPECT_EQ(form.height, c.expectedForm.height) << c.covers;
        EXPECT_EQ(scheme.MinFormWidth, c.minWidth) << c.covers;
        EXPECT_EQ(scheme.MinFormHeight, c.minHeight) << c.covers;
    }
}

// Bold captions do not imply bold output: schemes 10 and 11 keep a regular output font, while 12
// and 13 have a bold one. Takeoff scheme 10 also trades 100 of box width for 100 more of caption
// width.
TEST(FontSchemeTest, SchemesGiveTheirFontsAndMetrics) {
    const struct {
        PanelKind kind;
        int code;
        FontSpec panel;
        FontSpec output;
        LayoutMetrics metrics;
        const char* covers;
    } cases[] = {
        {PanelKind::Takeoff,
         0,
         {"Verdana", 9, false},
         {"Fixedsys", 10, false},
         {300, 1100, 2400, 300, 150},
         "original"},
        {PanelKind::Takeoff,
         10,
         {"Verdana", 9, true},
         {"Fixedsys", 10, false},
         {300, 1000, 2500, 300, 150},
         "original bold: narrower boxes, regular output"},
        {PanelKind::Landing,
         10,
         {"Verdana", 9, true},
         {"Fixedsys", 10, false},
         {300, 1100, 2400, 300, 150},
         "landing original bold keeps the regular metrics"},
        {PanelKind::Takeoff,
         11,
         {"Verdana", 8, true},
         {"Fixedsys", 9, false},
         {300, 1100, 2400, 300, 150},
         "small bold, regular output"},
        {PanelKind::Takeoff,
         12,
         {"Verdana", 10, true},
         {"Courier", 12, true},
         {320, 1200, 3000, 311, 170},
         "medium bold, bold output"},
        {PanelKind::Landing,
         3,
         {"Verdana", 14, false},
         {"Lucida Console", 15, false},
         {380, 1200, 3800, 390, 200},
         "large regular"},
        {PanelKind::Takeoff,
         13,
         {"MS Sans Serif", 14, true},
         {"Lucida Console", 15, true},
         {410, 1260, 4200, 390, 200},
         "large bold, the only MS Sans Serif scheme"},
    };
    for (const auto& c : cases) {
        const std::optional<FontScheme> scheme = FindFontScheme(c.kind, c.code);
        // Must stop the test, as the lines below read through the result.
        ASSERT_TRUE(scheme) << c.covers;
        EXPECT_EQ(scheme->panelFont, c.panel) << c.covers;
        EXPECT_EQ(scheme->outputFont, c.output) << c.covers;
        EXPECT_EQ(scheme->metrics.MyBoxHeight, c.metrics.MyBoxHeight) << c.covers;
        EXPECT_EQ(scheme->metrics.MyTwidth, c.metrics.MyTwidth) << c.covers;
        EXPECT_EQ(scheme->metrics.MyLwidth, c.metrics.MyLwidth) << c.covers;
        EXPECT_EQ(scheme->metrics.Delta, c.metrics.Delta) << c.covers;
        EXPECT_EQ(scheme->metrics.Separation1, c.metrics.Separation1) << c.covers;
        // Only the large schemes, with codes ending in 3, are laid out before their fonts are set.
        EXPECT_EQ(scheme->layOutBeforeFonts, c.code % 10 == 3) << c.covers;
    }
    // An unknown code gives an empty result and no fallback scheme, so a caller must test it
    // before use.
    for (int unknown : {4, 9, 14, -1}) EXPECT_FALSE(FindFontScheme(PanelKind::Takeoff, unknown)) << unknown;
}

// A case with no font expects the control to be absent from the list, which leaves it as it was.
// On the takeoff form the verdict label ignores the given font and takes MS Sans Serif at 14, 16
// or 18 by scheme size; on the landing form it takes the given one.
TEST(FontSchemeTest, FontApplicationReachesRowsOneToFifteenAndTheVerdictsTakeTheirSize) {
    const struct {
        PanelKind kind;
        int code;
        const char* name;
        std::optional<FontSpec> font;
        const char* covers;
    } cases[] = {
        {PanelKind::Takeoff, 12, "Text3(15)", FontSpec{"Verdana", 10, true}, "last counted row of panel 3"},
        {PanelKind::Takeoff, 12, "LabelWarning2", FontSpec{"MS Sans Serif", 16, true}, "medium verdict 16"},
        {PanelKind::Takeoff, 3, "LabelWarning", FontSpec{"MS Sans Serif", 18, true}, "large verdict 18"},
        {PanelKind::Takeoff, 0, "LabelWarning3", FontSpec{"MS Sans Serif", 14, true}, "original verdict 14"},
        {PanelKind::Takeoff, 12, "LabelAttn3", FontSpec{"Verdana", 10, true}, "panel 3 captions too"},
        {PanelKind::Takeoff, 12, "Text1(16)", std::nullopt, "row 16 keeps its font"},
        {PanelKind::Takeoff, 12, "TextOutputA", std::nullopt, "output boxes are the scheme's own"},
        {PanelKind::Landing, 12, "OptionCntam2(1)", FontSpec{"Verdana", 10, true}, "landing contamination pair"},
        {PanelKind::Landing, 12, "LabelWarning", FontSpec{"Verdana", 10, true}, "landing verdict in bold"},
        {PanelKind::Landing, 12, "LabelASK", std::nullopt, "landing captions set by the layout"},
    };
    for (const auto& c : cases) {
        // The font handed in belongs to the test, not to the scheme: it is bold even for codes 0
        // and 3, whose own panel fonts are regular.
        const FontSpec given = c.kind == PanelKind::Takeoff && c.code == 3 ? FontSpec{"Verdana", 14, true}
                               : c.code == 0                               ? FontSpec{"Verdana", 9, true}
                                                                           : FontSpec{"Verdana", 10, true};
        const auto fonts = FontApplication(c.kind, c.code, given, 15);
        std::optional<FontSpec> found;
        for (const auto& [name, font] : fonts) {
            // Keeps the last match, so if a name came twice, the later font would count.
            if (name == c.name) found = font;
        }
        EXPECT_EQ(found, c.font) << c.covers;
    }
}

// With a start of 0 the backward search can match at the front only, so it does not run through
// the whole name.
bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool IsOption(const std::string& name) { return StartsWith(name, "Option"); }
// The bracketed index sets a numbered caption such as Label1(15) apart from LabelASK or
// LabelWarning.
bool IsRow(const std::string& name) { return StartsWith(name, "Label") && name.find('(') != std::string::npos; }
// TextDepth1 and the output boxes have no index and drop out, but TextInfo(1) passes too, so the
// airport name box is held to the same limit as the rows.
bool IsRowBox(const std::string& name) { return StartsWith(name, "Text") && name.find('(') != std::string::npos; }

// Every shown control lies inside its container and no two shown controls of one container
// overlap, in every scheme, on every panel of both forms, at the form size of the scheme.
// Three placings are meant and are held to what makes them sound instead:
// - stacked rows share their border line: they may overlap by 20 twips at most;
// - option buttons draw their one line centred in their box: the two options of a group may
//   share margin, but their centres stand at least 200 twips (a text line) apart;
// - the SID and obstacle boxes sit inside the right end of their row captions.
// The "Antiskid" and "Attenuators" captions may reach past their frame's edge, since their
// word is far shorter than the box; the window test checks that the word itself fits.
TEST(PanelLayoutTest, NothingIsCutOffOrOverlapsInAnyScheme) {
    for (PanelKind kind : {PanelKind::Takeoff, PanelKind::Landing}) {
        for (int panel = 1; panel <= kPanelCount; ++panel) {
            PanelLayout layout = DesignLayout(kind, panel);
            // One form life: each scheme starts from what the last one left.
            for (int scheme : kSchemes) {
                DisplayScheme display;
                display.FontScheme = scheme;
                FormSize form{8250, 7800};
                MakeForms(kind, FindFontScheme(kind, scheme)->preset, display, false, form);
                // Fetched anew for each scheme, because the layout writes its pitch and separation
                // into it.
                LayoutMetrics metrics = FindFontScheme(kind, scheme)->metrics;
                LayOutLandscape(kind, panel, scheme, metrics, form.width, form.height, 15, layout);
                const PanelNames names(kind, panel);
                const std::string where = std::string(kind == PanelKind::Takeoff ? "takeoff" : "landing") + " panel " +
                                          std::to_string(panel) + ", scheme " + std::to_string(scheme);
                // A control counts as shown only if it and each container above it are shown. The
                // walk climbs from container to container and ends at the first name that has no
                // box in the layout.
                auto shown = [&layout](const std::string& name) {
                    for (std::string n = name; layout.boxes.count(n) != 0; n = layout[n].container) {
                        if (!layout[n].shown) return false;
                    }
                    return true;
                };
                for (const auto& [name, box] : layout.boxes) {
                    if (!shown(name)) continue;
                    // Controls that stand directly on the panel are measured against the form, the
                    // others against their own container, since places are relative to it.
                    const bool onFrame = box.container == names.Frame;
                    const double width = onFrame ? form.width : layout[box.container].width;
                    const double height = onFrame ? form.height : layout[box.container].height;
                    EXPECT_GE(box.left, 0) << where << ": " << name;
                    EXPECT_GE(box.top, 0) << where << ": " << name;
                    if (name == names.LabelASK || name == names.LabelAttn) {
                        // Only the space from the caption's left edge is tested: at least 1000
                        // must remain for the word.
                        EXPECT_LE(box.left, width - 1000) << where << ": " << name << " has no room for its word";
                    } else {
                        EXPECT_LE(box.right(), width) << where << ": " << name << " cut off on the right";
                    }
                    EXPECT_LE(box.bottom(), height) << where << ": " << name << " cut off at the bottom";
                    for (const auto& [other, otherBox] : layout.boxes) {
                        // Taking only names that sort later visits each pair once and never
                        // compares a box with itself. It also fixes the order: CheckSID1 sorts
                        // before Label1(11), so the branch for these boxes below can look for them
                        // in the first name alone.
                        if (other <= name || otherBox.container != box.container || !shown(other)) continue;
                        const double overlapX =
                            std::min(box.right(), otherBox.right()) - std::max(box.left, otherBox.left);
                        const double overlapY =
                            std::min(box.bottom(), otherBox.bottom()) - std::max(box.top, otherBox.top);
                        // Zero or less means the boxes merely touch or stand apart. In scheme 0
                        // caption 1 ends at 50 + 2400 = 2450, just where its box begins, which is
                        // no overlap.
                        if (overlapX <= 0 || overlapY <= 0) continue;
                        const bool rows = (IsRow(name) || IsRowBox(name)) && (IsRow(other) || IsRowBox(other));
                        if (rows) {
                            // The smaller overlap is the one that matters, as stacked rows share
                            // their full width. Medium rows are 320 high and 311 apart, which
                            // gives 9; large bold rows are 410 high and 390 apart, which gives
                            // exactly the 20 allowed.
                            EXPECT_LE(std::min(overlapX, overlapY), 20)
                                << where << ": " << name << " overlaps " << other;
                        } else if (IsOption(name) && IsOption(other)) {
                            const double centres =
                                std::abs((box.top + box.height / 2) - (otherBox.top + otherBox.height / 2));
                            // In scheme 0 the flaps options stand at 120 and 370 and are 260 high,
                            // so they share 10 twips while their centres are 250 apart.
                            EXPECT_GE(centres, 200) << where << ": " << name << " crowds " << other;
                        } else if (StartsWith(name, "CheckSID") || StartsWith(name, "CheckObs")) {
                            const ControlBox& caption = layout[other];
                            // The box must lie wholly within one row caption. In scheme 0
                            // CheckSID1 spans 3025 to 3225 and 250 to 490, inside caption 11 with
                            // 50 to 3250 and 220 to 520.
                            EXPECT_TRUE(IsRow(other) && box.left >= caption.left && box.right() <= caption.right() &&
                                        box.top >= caption.top && box.bottom() <= caption.bottom())
                                << where << ": " << name << " overlaps " << other;
                        } else {
                            // Other pairs may not overlap at all, so a control that is meant to
                            // lie over another needs a branch of its own here.
                            ADD_FAILURE() << where << ": " << name << " overlaps " << other;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace rv5
