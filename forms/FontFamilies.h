#pragma once

// The font families the forms name, and the family that stands in for each on every machine.
// The forms were drawn for families that a Debian machine does not have; each is mapped here,
// once, to a family from a Debian package that scripts/setup installs, metric-compatible
// where such a family exists, so that text takes the same room on every fresh machine:
//
// | Family named      | Stands in                | Debian package     | Why                                  |
// |-------------------|--------------------------|--------------------|--------------------------------------|
// | "MS Sans Serif"   | Liberation Sans          | fonts-liberation   | metric-compatible with its successor |
// | "Arial"           | Liberation Sans          | fonts-liberation   | metric-compatible                    |
// | "Courier New"     | Liberation Mono          | fonts-liberation   | metric-compatible                    |
// | "Courier"         | Liberation Mono          | fonts-liberation   | same cell width as "Courier New"     |
// | "Verdana"         | DejaVu Sans              | fonts-dejavu-core  | a wide screen sans of like widths    |
// | "Lucida Console"  | DejaVu Sans Mono         | fonts-dejavu-core  | a screen monospace of like build     |
// | "Fixedsys"        | DejaVu Sans Mono         | fonts-dejavu-core  | bitmap original; nearest screen mono |
//
// A family not in the table is used as named.

#include <QFont>
#include <array>
#include <string_view>

namespace rv5 {

struct FontStandIn {
    std::string_view named;
    std::string_view installed;
    std::string_view debianPackage;
};

inline constexpr std::array<FontStandIn, 7> kFontStandIns{{
    {"MS Sans Serif", "Liberation Sans", "fonts-liberation"},
    {"Arial", "Liberation Sans", "fonts-liberation"},
    {"Courier New", "Liberation Mono", "fonts-liberation"},
    {"Courier", "Liberation Mono", "fonts-liberation"},
    {"Verdana", "DejaVu Sans", "fonts-dejavu-core"},
    {"Lucida Console", "DejaVu Sans Mono", "fonts-dejavu-core"},
    {"Fixedsys", "DejaVu Sans Mono", "fonts-dejavu-core"},
}};

// The installed family that shows `named`.
QString InstalledFamily(std::string_view named);

// A font of the named family (mapped), size in points and weight.
QFont FormFont(std::string_view named, double pointSize, bool bold);

}  // namespace rv5
