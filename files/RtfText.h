#pragma once

// A reader and a writer for the small subset of rich text (RTF) that the program's documents
// use: paragraphs (\par), line breaks (\line), tabs (\tab), bold (\b, \b0), italic (\i, \i0),
// underline (\ul, \ulnone), font size in half points (\fsN), font faces (\fN, named by the font
// table), \plain, hexadecimal characters (\'hh, Windows-1252), \uN Unicode characters (a UTF-16
// surrogate pair of them beyond U+FFFF; a lone surrogate reads as U+FFFD) and the escapes
// \\ \{ \}. Colour tables, style sheets, document information and every "\*" group are
// skipped; any other control word is ignored. Reading never fails: malformed input (unbalanced braces, a cut-off escape)
// gives what could be read.

#include <string>
#include <string_view>
#include <vector>

namespace rv5 {

struct RtfRun {
    std::string text;  // UTF-8
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;  // font size in half points (24 = 12 pt)
    std::string fontName{};  // font face from the font table (\fN); empty for the document's default
    friend bool operator==(const RtfRun&, const RtfRun&) = default;
};

// A paragraph is a list of runs; a run's text holds "\n" for a line break and "\t" for a tab.
using RtfParagraph = std::vector<RtfRun>;

std::vector<RtfParagraph> ReadRtf(std::string_view rtf);

// The rich text of `paragraphs`, which ReadRtf reads back unchanged: each run a group with
// its bold, italic, underline, size and font face, "\n" and "\t" as \line and \tab, every character
// beyond ASCII as a \uN word (a surrogate pair of them beyond U+FFFF). Text that is not
// valid UTF-8 is written as U+FFFD. As in any reading, neighbouring runs of one format come
// back as one run, an empty run vanishes, and a last empty paragraph is not kept.
std::string WriteRtf(const std::vector<RtfParagraph>& paragraphs);

// The document as HTML for a rich-text viewer: one <p> per paragraph, <b>, <i>, <u> and a
// font size in points per run, every text character escaped.
std::string RtfToHtml(std::string_view rtf);

// The document's plain text, paragraphs separated by "\n".
std::string RtfToPlainText(std::string_view rtf);

}  // namespace rv5
