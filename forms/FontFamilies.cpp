/*
 * Turns a family name used by the forms into an installed one through kFontStandIns and builds
 * fonts from the result.
 */
#include "forms/FontFamilies.h"

namespace rv5 {

QString InstalledFamily(std::string_view named) {
    for (const FontStandIn& standIn : kFontStandIns) {
        // The match is exact and case-sensitive: "Arial" gives "Liberation Sans", while "arial"
        // falls through and is used as named.
        if (standIn.named == named) return QString::fromLatin1(standIn.installed.data(), standIn.installed.size());
    }
    return QString::fromLatin1(named.data(), static_cast<qsizetype>(named.size()));
}

QFont FormFont(std::string_view named, double pointSize, bool bold) {
    QFont font(InstalledFamily(named));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Monospaced stand-ins must stay monospaced if the family were ever missing.
    if (named == "Fixedsys" || named == "Courier" || named == "Courier New" || named == "Lucida Console") {
        font.setStyleHint(QFont::TypeWriter);
    }
    return font;
}

}  // namespace rv5
