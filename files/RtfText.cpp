#include "files/RtfText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>

namespace rv5 {

namespace {

constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

// The state that '{' saves and '}' restores. The skip and inFontTable flags travel with the look
// of the text, so a group nested in a skipped destination is skipped too. Sizes are in half
// points: 24 is 12 pt.
struct CharacterFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;
    std::string fontName;      // empty: the document's default font
    bool skip = false;         // inside a destination whose text is not shown
    bool inFontTable = false;  // its text names fonts
};

// Splits the code point into six-bit groups behind a lead byte that tells the length: U+20AC
// becomes E2 82 AC. Surrogates are not filtered here, so callers must have paired or replaced
// them.
void AppendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// Windows-1252 bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
std::uint32_t FromWindows1252(unsigned byte) {
    // Indexed by byte - 0x80, so byte 0x80 gives U+20AC. U+FFFD stands at the bytes the code page
    // leaves unassigned.
    static constexpr std::array<std::uint16_t, 32> high{0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                                        0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    if (byte >= 0x80 && byte < 0xA0) return high[byte - 0x80];
    return byte;
}

// Gives -1 for anything but a hexadecimal digit, which is how the reader of \'hh notices that the
// digits have ended.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Destinations whose text must not reach the paragraphs. The caller asks only for the first word
// of a group, since the same word elsewhere opens no destination.
bool IsSkippedDestination(std::string_view word) {
    return word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" || word == "pict" ||
           word == "header" || word == "footer" || word == "listtable" || word == "listoverridetable";
}

// Good for one Read: the position, the font table and the paragraphs are not reset. It keeps only
// a view, so the RTF text must outlive the reader.
class RtfReader {
  public:
    explicit RtfReader(std::string_view rtf) : rtf_(rtf) {}

    std::vector<RtfParagraph> Read() {
        // One paragraph exists from the start, so AppendCodePoint can use back() and empty input
        // still gives one empty paragraph.
        paragraphs_.emplace_back();
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_++];
            if (c == '{') {
                // The pending half is written before the format is saved or restored, so its
                // U+FFFD takes the format in force where it stood.
                FlushLoneSurrogate();
                stack_.push_back(format_);
                groupStart_ = true;
                continue;
            }
            if (c == '}') {
                FlushLoneSurrogate();
                // A closing brace too many finds an empty stack and leaves the format as it is.
                // Restoring the format is also what ends a skipped destination or the font table.
                if (!stack_.empty()) {
                    format_ = stack_.back();
                    stack_.pop_back();
                }
                groupStart_ = false;
                continue;
            }
            // The flag holds only for what directly follows '{', so it is taken and cleared before
            // the character is handled.
            const bool wasGroupStart = groupStart_;
            groupStart_ = false;
            if (c == '\\') {
                ControlSymbol(wasGroupStart);
            } else if (c == '\r' || c == '\n') {
                // Line ends in the source carry no meaning.
            } else {
                // char may be signed, so the byte is made unsigned before it is compared and
                // looked up; otherwise 0xE4 could count as negative.
                AppendCodePoint(static_cast<unsigned char>(c) < 0x80 ? static_cast<unsigned char>(c)
                                                                     : FromWindows1252(static_cast<unsigned char>(c)));
            }
        }
        // This must come before the test for an empty last paragraph, because it can still add a
        // character to it.
        FlushLoneSurrogate();
        // \par opens the next paragraph at once, so a text ending in \par leaves an empty one
        // behind, which is dropped. "a\par" gives one paragraph, not two.
        if (paragraphs_.size() > 1 && paragraphs_.back().empty()) paragraphs_.pop_back();
        return paragraphs_;
    }

  private:
    // Called with pos_ just past the backslash. Escaped characters and symbols are dealt with
    // here; a word of letters is split from its number and goes to ControlWord.
    void ControlSymbol(bool atGroupStart) {
        if (pos_ >= rtf_.size()) return;
        const char c = rtf_[pos_];
        if (c == '\\' || c == '{' || c == '}') {
            ++pos_;
            AppendCodePoint(static_cast<unsigned char>(c));
            return;
        }
        if (c == '\'') {
            ++pos_;
            // Two hexadecimal digits; a character cut short by the end of the text is dropped.
            int value = 0;
            int digits = 0;
            while (digits < 2 && pos_ < rtf_.size() && HexValue(rtf_[pos_]) >= 0) {
                value = value * 16 + HexValue(rtf_[pos_++]);
                ++digits;
            }
            // \'e4 gives 14 * 16 + 4 = 228, U+00E4; \'80 goes through the table to U+20AC.
            if (digits == 2) AppendCodePoint(FromWindows1252(static_cast<unsigned>(value)));
            return;
        }
        if (c == '*') {
            ++pos_;
            // The whole group is hidden, whichever word follows, until its closing brace restores
            // the format.
            format_.skip = true;
            format_.inFontTable = false;  // a font's alternative names and the like
            return;
        }
        if (c == '~') {
            ++pos_;
            AppendCodePoint(0xA0);
            return;
        }
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;  // other control symbols (\-, \_, \|, ...) are ignored
            return;
        }
        const std::size_t wordStart = pos_;
        while (pos_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[pos_]))) ++pos_;
        const std::string_view word = rtf_.substr(wordStart, pos_ - wordStart);
        bool hasParameter = false;
        bool negative = false;
        long parameter = 0;
        if (pos_ < rtf_.size() && rtf_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        while (pos_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[pos_]))) {
            // Digits beyond the ninth significant one are read but not counted, so the value stays
            // at or below 999999999 and fits a 32-bit long.
            if (parameter < 100000000) parameter = parameter * 10 + (rtf_[pos_] - '0');
            hasParameter = true;
            ++pos_;
        }
        if (negative) parameter = -parameter;
        // Exactly one blank is taken: in "\b  x" the second blank is text.
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;  // the delimiting blank belongs to the word
        ControlWord(word, hasParameter, parameter, atGroupStart);
    }

    // A character beyond U+FFFF comes as two \u words, a UTF-16 surrogate pair: the first
    // waits for the second. A surrogate without its partner is not a character (and has no
    // UTF-8 form), so it becomes U+FFFD.
    void UnicodeWord(std::uint32_t codeUnit) {
        // For U+1F600 the halves are D83D and DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
        // waiting half is cleared before appending, or AppendCodePoint would write it as a lone
        // one first.
        if (codeUnit >= 0xDC00 && codeUnit <= 0xDFFF && highSurrogate_ != 0) {
            const std::uint32_t codePoint = 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (codeUnit - 0xDC00);
            highSurrogate_ = 0;
            AppendCodePoint(codePoint);
        } else if (codeUnit >= 0xD800 && codeUnit <= 0xDBFF) {
            // Two first halves in a row: the earlier one has lost its partner and becomes U+FFFD
            // before the new one takes its place.
            FlushLoneSurrogate();
            highSurrogate_ = codeUnit;
        } else if (codeUnit >= 0xDC00 && codeUnit <= 0xDFFF) {
            AppendCodePoint(kReplacementCharacter);
        } else {
            AppendCodePoint(codeUnit);
        }
    }

    void FlushLoneSurrogate() {
        if (highSurrogate_ == 0) return;
        // Cleared before the append, because AppendCodePoint calls back into this method; the
        // other order would recurse without end.
        highSurrogate_ = 0;
        AppendCodePoint(kReplacementCharacter);
    }

    void ControlWord(std::string_view word, bool hasParameter, long parameter, bool atGroupStart) {
        if (word != "u") FlushLoneSurrogate();
        const bool on = !hasParameter || parameter != 0;
        // Tested before the general list, which also contains "fonttbl" and would clear
        // inFontTable, so that no font name would be collected.
        if (atGroupStart && word == "fonttbl") {
            format_.skip = true;
            format_.inFontTable = true;
        } else if (atGroupStart && IsSkippedDestination(word)) {
            format_.skip = true;
            format_.inFontTable = false;
        } else if (word == "f" && hasParameter) {
            // Inside the font table \fN names the entry being defined; elsewhere it selects one. A
            // number not defined so far gives the empty name, the default font, so the table has
            // to precede the text that uses it.
            if (format_.inFontTable) {
                fontNumber_ = parameter;
                fontNameSoFar_.clear();
            } else {
                const auto font = fontTable_.find(parameter);
                format_.fontName = font == fontTable_.end() ? std::string() : font->second;
            }
        } else if (word == "par") {
            // A \par within a header or another skipped group must not split the visible text.
            // \line and \tab need no such test, because AppendCodePoint drops them there.
            if (!format_.skip) paragraphs_.emplace_back();
        } else if (word == "line") {
            AppendCodePoint('\n');
        } else if (word == "tab") {
            AppendCodePoint('\t');
        } else if (word == "b") {
            format_.bold = on;
        } else if (word == "i") {
            format_.italic = on;
        } else if (word == "ul") {
            format_.underline = on;
        } else if (word == "ulnone") {
            format_.underline = false;
        } else if (word == "fs") {
            // A missing size, or one outside 1 to 400 half points, leaves the current size in
            // force.
            if (hasParameter && parameter > 0 && parameter <= 400) format_.halfPoints = static_cast<int>(parameter);
        } else if (word == "plain") {
            // \plain resets the look of the text but not where it stands; losing these two flags
            // would make the rest of a skipped destination visible.
            const bool skip = format_.skip;
            const bool inFontTable = format_.inFontTable;
            format_ = CharacterFormat{};
            format_.skip = skip;
            format_.inFontTable = inFontTable;
        } else if (word == "u" && hasParameter) {
            // The number is a signed 16-bit value: -10179 + 65536 = 55357, which is 0xD83D.
            const long codeUnit = parameter < 0 ? parameter + 65536 : parameter;
            if (codeUnit > 0 && codeUnit < 0x110000) UnicodeWord(static_cast<std::uint32_t>(codeUnit));
            // The one-character fallback that follows \uN is for readers without Unicode.
            if (pos_ < rtf_.size() && rtf_[pos_] != '\\' && rtf_[pos_] != '{' && rtf_[pos_] != '}') ++pos_;
        }
    }

    // Every character passes through here and goes to one of three places: the font name being
    // collected, nowhere when skipped, or the last paragraph. A waiting surrogate is written first
    // to keep the order.
    void AppendCodePoint(std::uint32_t codePoint) {
        FlushLoneSurrogate();
        if (format_.inFontTable) {
            // "{\f1 Courier New;}": the name runs up to its semicolon.
            if (codePoint == ';') {
                fontTable_[fontNumber_] = fontNameSoFar_;
                fontNameSoFar_.clear();
            } else {
                AppendUtf8(fontNameSoFar_, codePoint);
            }
            return;
        }
        if (format_.skip) return;
        RtfParagraph& paragraph = paragraphs_.back();
        // A new run starts only when the look differs from the last run's, so {\b a}{\b b} gives a
        // single bold run "ab". Flags for skipping are not compared, since skipped text has
        // already returned.
        if (paragraph.empty() || paragraph.back().bold != format_.bold || paragraph.back().italic != format_.italic ||
            paragraph.back().underline != format_.underline || paragraph.back().halfPoints != format_.halfPoints ||
            paragraph.back().fontName != format_.fontName) {
            paragraph.push_back(
                RtfRun{"", format_.bold, format_.italic, format_.underline, format_.halfPoints, format_.fontName});
        }
        AppendUtf8(paragraph.back().text, codePoint);
    }

    std::string_view rtf_;
    std::size_t pos_ = 0;
    CharacterFormat format_;
    std::vector<CharacterFormat> stack_;
    bool groupStart_ = false;
    std::uint32_t highSurrogate_ = 0;  // the first half of a pair, waiting for the second
    std::vector<RtfParagraph> paragraphs_;
    // Number to name, filled as each entry's semicolon is met.
    std::map<long, std::string> fontTable_;
    long fontNumber_ = 0;
    std::string fontNameSoFar_;
};

// All characters replaced are ASCII, so the bytes of longer UTF-8 sequences pass through
// unchanged.
void AppendEscapedHtml(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\n':
                out += "<br>";
                break;
            case '\t':
                out += "&nbsp;&nbsp;&nbsp;&nbsp;";
                break;
            default:
                out += c;
        }
    }
}

// The next character of UTF-8 `text` at `pos`, moving `pos` past it; a byte that does not
// start a valid sequence gives U+FFFD and is skipped alone.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    // Precondition: pos is less than text.size(), since the lead byte is read without a check.
    // Each path moves pos by at least one, which ends the caller's loop.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(pos);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    std::uint32_t smallest = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        ++pos;
        return kReplacementCharacter;
    }
    // Only the lead byte of a sequence cut off by the end is skipped; the bytes left over are
    // looked at again and give U+FFFD one by one.
    if (pos + length > text.size()) {
        ++pos;
        return kReplacementCharacter;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned continuation = byte(pos + i);
        if ((continuation & 0xC0) != 0x80) {
            ++pos;
            return kReplacementCharacter;
        }
        codePoint = (codePoint << 6) | (continuation & 0x3F);
    }
    // Rejects values written in more bytes than they need (E0 80 80 would be 0, below 0x800),
    // surrogates, and values past the Unicode range such as F4 90 80 80.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        ++pos;
        return kReplacementCharacter;
    }
    pos += length;
    return codePoint;
}

// \uN takes a signed 16-bit number; "?" is the fallback for readers without Unicode.
void AppendUnicodeWord(std::string& out, std::uint32_t codeUnit) {
    const long value = codeUnit > 0x7FFF ? static_cast<long>(codeUnit) - 0x10000 : static_cast<long>(codeUnit);
    out += "\\u" + std::to_string(value) + "?";
}

void AppendRtfText(std::string& out, std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::uint32_t codePoint = NextCodePoint(text, pos);
        if (codePoint == '\\' || codePoint == '{' || codePoint == '}') {
            out += '\\';
            out += static_cast<char>(codePoint);
        } else if (codePoint == '\n') {
            out += "\\line ";
        } else if (codePoint == '\t') {
            out += "\\tab ";
        } else if (codePoint >= 0x20 && codePoint < 0x7F) {
            out += static_cast<char>(codePoint);
        } else if (codePoint > 0xFFFF) {
            // U+1F600 has the offset 0xF600: the upper ten bits, 0x3D, give D83D and the lower
            // ten, 0x200, give DE00.
            const std::uint32_t offset = codePoint - 0x10000;
            AppendUnicodeWord(out, 0xD800 + (offset >> 10));
            AppendUnicodeWord(out, 0xDC00 + (offset & 0x3FF));
        } else if (codePoint != 0) {
            // Control characters too: a raw CR or LF would be taken for a line end of the source.
            AppendUnicodeWord(out, codePoint);
        }
    }
}

}  // namespace

namespace {

// A font name as the font table can hold it: no semicolon ends it early, no brace or
// backslash opens anything.
std::string FontTableName(std::string_view name) {
    std::string kept;
    for (const char c : name) {
        if (c != ';' && c != '{' && c != '}' && c != '\\') kept += c;
    }
    return kept;
}

}  // namespace

std::string WriteRtf(const std::vector<RtfParagraph>& paragraphs) {
    // Font 0 is the default; every named font of a run gets its own number after it.
    std::vector<std::string> fonts{"Verdana"};
    // The first pass collects the names because the font table must stand before the text. Names
    // are compared as cleaned, and one left empty by the cleaning counts as the default font.
    for (const RtfParagraph& paragraph : paragraphs) {
        for (const RtfRun& run : paragraph) {
            const std::string name = FontTableName(run.fontName);
            if (!name.empty() && std::find(fonts.begin(), fonts.end(), name) == fonts.end()) fonts.push_back(name);
        }
    }
    std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (std::size_t f = 0; f < fonts.size(); ++f) {
        out += "{\\f" + std::to_string(f) + ' ';
        AppendRtfText(out, fonts[f]);
        out += ";}";
    }
    out += "}\\plain\\fs24\n";
    bool first = true;
    for (const RtfParagraph& paragraph : paragraphs) {
        // \par separates paragraphs and does not end them, so none follows the last one.
        if (!first) out += "\\par\n";
        first = false;
        for (const RtfRun& run : paragraph) {
            // A group for each run lets its closing brace undo the formatting, so no \b0 or \i0 is
            // needed.
            out += '{';
            if (run.bold) out += "\\b";
            if (run.italic) out += "\\i";
            if (run.underline) out += "\\ul";
            const std::string name = FontTableName(run.fontName);
            if (!name.empty()) {
                // The name is cleaned just as in the first pass, so the search finds it and its
                // index is the number in the font table.
                out += "\\f" + std::to_string(std::find(fonts.begin(), fonts.end(), name) - fonts.begin());
            }
            // The blank keeps the text apart from the number: without it the text "12" after \fs24
            // would read as \fs2412.
            out += "\\fs" + std::to_string(run.halfPoints) + ' ';
            AppendRtfText(out, run.text);
            out += '}';
        }
    }
    return out + "}\n";
}

std::vector<RtfParagraph> ReadRtf(std::string_view rtf) { return RtfReader(rtf).Read(); }

// Builds one p element per paragraph and one span per run, closing the tags in reverse order. Font
// names are not carried over.
std::string RtfToHtml(std::string_view rtf) {
    std::string html = "<html><body>";
    for (const RtfParagraph& paragraph : ReadRtf(rtf)) {
        html += "<p>";
        for (const RtfRun& run : paragraph) {
            // Half points become points without floating point: 25 gives "12" and ".5", so 12.5pt.
            html += "<span style=\"font-size:" + std::to_string(run.halfPoints / 2) +
                    (run.halfPoints % 2 != 0 ? ".5" : "") + "pt\">";
            if (run.bold) html += "<b>";
            if (run.italic) html += "<i>";
            if (run.underline) html += "<u>";
            AppendEscapedHtml(html, run.text);
            if (run.underline) html += "</u>";
            if (run.italic) html += "</i>";
            if (run.bold) html += "</b>";
            html += "</span>";
        }
        html += "</p>";
    }
    return html + "</body></html>";
}

// Drops the formatting and puts a line feed between paragraphs. A \line inside a paragraph is a
// line feed too, so the two cannot be told apart in the result.
std::string RtfToPlainText(std::string_view rtf) {
    std::string text;
    bool first = true;
    for (const RtfParagraph& paragraph : ReadRtf(rtf)) {
        if (!first) text += '\n';
        first = false;
        for (const RtfRun& run : paragraph) text += run.text;
    }
    return text;
}

}  // namespace rv5
