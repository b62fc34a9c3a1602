/*
 * Tests the conversion between RTF and paragraphs of formatted runs in both directions, plus the
 * plain text and HTML made from RTF. Most tests walk a table of inputs whose last field says what
 * the case covers and is printed on failure. Text is compared as UTF-8 bytes. Malformed input has
 * an expected result too: it gives the readable text or U+FFFD, never an error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/RtfText.h"

namespace rv5 {
namespace {

TEST(RtfTextTest, PlainTextOfTheSubset) {
    // The RTF is in raw strings so its backslashes reach the reader unchanged. One space after a
    // control word ends the word and is not text, so "\tab e" gives a tab directly followed by
    // "e".
    const struct {
        const char* rtf;
        const char* text;
        const char* covers;
    } cases[] = {
        {R"({\rtf1\ansi Hello\par World})", "Hello\nWorld", "paragraphs"},
        {R"({\rtf1{\fonttbl{\f0 Verdana;}}{\colortbl;\red0\green0\blue0;}Text})", "Text",
         "font and colour tables skipped"},
        {R"({\rtf1{\*\generator Some writer;}Kept})", "Kept", "an ignorable destination skipped"},
        {R"({\rtf1 a\\b \{c\} d\tab e\line f})", "a\\b {c} d\te\nf", "escapes, tab and line break"},
        {R"({\rtf1 caf\'e9 \'93q\'94})", "caf\xc3\xa9 \xe2\x80\x9cq\xe2\x80\x9d",
         "Windows-1252 hexadecimal characters"},
        {R"({\rtf1 \u8364?5})",
         "\xe2\x82\xac"
         "5",
         "Unicode character with its fallback skipped"},
        {R"({\rtf1 \unknownword12 x})", "x", "unknown control words ignored"},
        {R"({\rtf1 {unclosed)", "unclosed", "unbalanced braces"},
        {R"({\rtf1 cut\)", "cut", "a cut-off escape"},
        {R"({\rtf1 cut\'4)", "cut", "a cut-off hexadecimal character"},
        {"", "", "empty input"},
    };
    for (const auto& c : cases) EXPECT_EQ(RtfToPlainText(c.rtf), c.text) << c.covers;
}

TEST(RtfTextTest, CharacterFormatsMakeRuns) {
    const std::vector<RtfParagraph> paragraphs =
        ReadRtf(R"({\rtf1\fs28\b Title\b0\fs20\par plain {\i slanted} \ul under\ulnone})");
    // The sizes are asserted, not just expected, because the lines below index into the vectors.
    ASSERT_EQ(paragraphs.size(), 2u);
    ASSERT_EQ(paragraphs[0].size(), 1u);
    // The fields are text, bold, italic, underline and size. \fs counts half-points, so 28 is 14
    // pt, and the run keeps that number unconverted.
    EXPECT_EQ(paragraphs[0][0], (RtfRun{"Title", true, false, false, 28}));
    ASSERT_EQ(paragraphs[1].size(), 4u);
    EXPECT_EQ(paragraphs[1][0], (RtfRun{"plain ", false, false, false, 20}));
    EXPECT_EQ(paragraphs[1][1], (RtfRun{"slanted", false, true, false, 20}));
    EXPECT_EQ(paragraphs[1][2], (RtfRun{" ", false, false, false, 20}));
    EXPECT_EQ(paragraphs[1][3], (RtfRun{"under", false, false, true, 20}));
}

TEST(RtfTextTest, HtmlEscapesTheText) {
    const std::string html = RtfToHtml(R"({\rtf1\b <script>&\b0})");
    EXPECT_NE(html.find("<b>&lt;script&gt;&amp;</b>"), std::string::npos);
    // The check above finds the escaped form once; this one makes sure the raw tag does not also
    // appear elsewhere in the page.
    EXPECT_EQ(html.find("<script>"), std::string::npos);
}

TEST(RtfTextTest, WrittenDocumentsReadBackUnchanged) {
    // Neighbouring runs in these paragraphs differ in format, since the comparison is run by run.
    // The empty document is one paragraph without runs, not an empty vector.
    const struct {
        std::vector<RtfParagraph> paragraphs;
        const char* covers;
    } cases[] = {
        {{{RtfRun{"Title", true, false, false, 28}},
          {RtfRun{"plain ", false, false, false, 20}, RtfRun{"slanted", false, true, false, 20},
           RtfRun{" under", false, false, true, 20}, RtfRun{"all", true, true, true, 17}}},
         "formats and sizes, one run each"},
        {{{RtfRun{"a\\b {c} d\te\nf", false, false, false, 24}}}, "escapes, tab and line break"},
        {{{RtfRun{" 5 leading blank and digit", true, false, false, 24}}},
         "text that could join the control word before it"},
        {{{RtfRun{"caf\xc3\xa9 \xe2\x82\xac \xe6\x97\xa5\xe6\x9c\xac \xef\xbf\xbf", false, false, false, 24}}},
         "characters beyond ASCII up to U+FFFF"},
        {{{RtfRun{"\xf0\x9f\x98\x80 \xf0\x90\x80\x80 \xf4\x8f\xbf\xbf", false, true, false, 24}}},
         "characters beyond U+FFFF: U+1F600, U+10000, U+10FFFF"},
        {{{RtfRun{"cr\rsoh\x01", false, false, false, 24}}}, "control characters"},
        {{{RtfRun{"one", false, false, false, 24}}, {}, {RtfRun{"three", false, false, false, 24}}},
         "an empty paragraph between two"},
        {{{}}, "an empty document"},
        {{{RtfRun{"report", false, false, false, 20, "Courier New"}, RtfRun{" note", true, false, false, 20, ""},
           RtfRun{" more", false, false, false, 20, "Arial"}},
          {RtfRun{"verdana", false, false, false, 24, "Verdana"}}},
         "font faces, the default one and the table's first named explicitly"},
        {{{RtfRun{"x", false, false, false, 24, "Caf\xc3\xa9 Sans"}}}, "a font name beyond ASCII"},
    };
    for (const auto& c : cases) {
        const std::string rtf = WriteRtf(c.paragraphs);
        EXPECT_EQ(ReadRtf(rtf), c.paragraphs) << c.covers << "\n" << rtf;
        // Without the cast, a byte above 0x7F would be negative where char is signed and would
        // pass the comparison.
        for (char byte : rtf) ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << c.covers << ": the text is ASCII";
    }
}

TEST(RtfTextTest, WriterUsesUnicodeWordsAndSurrogatePairs) {
    const struct {
        const char* text;
        const char* words;
        const char* covers;
    } cases[] = {
        {"\xc3\xa9", "\\u233?", "a Latin-1 character"},
        {"\xef\xbf\xbd", "\\u-3?", "a character above U+7FFF as a negative number"},
        {"\xf0\x9f\x98\x80", "\\u-10179?\\u-8704?", "U+1F600 as a surrogate pair"},
        {"a\xff"
         "b",
         "a\\u-3?b", "a byte that is not UTF-8 as U+FFFD"},
        {"\xe2\x82", "\\u-3?\\u-3?", "a cut-off sequence"},
        {"\xed\xa0\xbd", "\\u-3?\\u-3?\\u-3?", "an encoded surrogate is not a character"},
    };
    for (const auto& c : cases) {
        const std::string rtf = WriteRtf({{RtfRun{c.text, false, false, false, 24}}});
        // Searching from \fs24 to the closing brace pins the whole run: one delimiting space after
        // the last control word, then exactly the expected words with nothing before or after
        // them.
        EXPECT_NE(rtf.find(std::string("\\fs24 ") + c.words + "}"), std::string::npos) << c.covers << "\n" << rtf;
    }
}

TEST(RtfTextTest, SurrogatePairsJoinAndLoneSurrogatesAreReplaced) {
    const struct {
        const char* rtf;
        const char* text;
        const char* covers;
    } cases[] = {
        {R"({\rtf1 \u-10179?\u-8704?!})", "\xf0\x9f\x98\x80!", "a pair as negative numbers"},
        {R"({\rtf1 \u55357?\u56832?})", "\xf0\x9f\x98\x80", "a pair as positive numbers"},
        {R"({\rtf1 \u56319\u57343 })", "\xf4\x8f\xbf\xbf", "the last character, without fallbacks"},
        {R"({\rtf1 \u-10179?x})", "\xef\xbf\xbdx", "a first half followed by text"},
        {R"({\rtf1 \u-8704?x})", "\xef\xbf\xbdx", "a second half alone"},
        {R"({\rtf1 \u-10179?\u-10179?\u-8704?})", "\xef\xbf\xbd\xf0\x9f\x98\x80", "two first halves, then a second"},
        {R"({\rtf1 \u-10179?\u233?})", "\xef\xbf\xbd\xc3\xa9", "a first half followed by another character"},
        {R"({\rtf1 a\u-10179?\par b})", "a\xef\xbf\xbd\nb", "a first half at the end of a paragraph"},
        {R"({\rtf1 a\u-10179?)", "a\xef\xbf\xbd", "a first half at the end of the text"},
    };
    for (const auto& c : cases) EXPECT_EQ(RtfToPlainText(c.rtf), c.text) << c.covers;
}

}  // namespace
TEST(RtfTextTest, ReadsFontFacesFromTheFontTable) {
    const struct {
        const char* rtf;
        // One name per run, so the list also fixes how many runs the font changes make. An empty
        // name stands for the default font: \plain gives it even though \deff0 points at Courier
        // New in the table, and so does a number missing from the table.
        std::vector<std::string> fonts;  // of the runs of the first paragraph
        const char* covers;
    } cases[] = {
        {R"({\rtf1\deff0{\fonttbl{\f0\fmodern Courier New;}{\f1\fswiss Arial;}}\f1 a\f0 b\plain c})",
         {"Arial", "Courier New", ""},
         "\\fN picks the table's name; \\plain returns to the default"},
        {R"({\rtf1{\fonttbl{\f0 Times{\*\falt Roman} New;}}\f0 a})", {"Times New"}, "an alternative name is not part"},
        {R"({\rtf1{\fonttbl{\f0 Arial;}}\f7 a})", {""}, "a font the table does not hold"},
        {R"({\rtf1{\fonttbl\f0 Arial;\f1 Symbol;}\f1 a})", {"Symbol"}, "a table without a group per font"},
    };
    for (const auto& c : cases) {
        const std::vector<RtfParagraph> paragraphs = ReadRtf(c.rtf);
        // paragraphs[0] is read next, so an empty result has to stop the test here.
        ASSERT_FALSE(paragraphs.empty()) << c.covers;
        std::vector<std::string> fonts;
        for (const RtfRun& run : paragraphs[0]) fonts.push_back(run.fontName);
        EXPECT_EQ(fonts, c.fonts) << c.covers;
    }
}

}  // namespace rv5
