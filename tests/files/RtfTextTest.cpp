#include <gtest/gtest.h>

#include "files/RtfText.h"

namespace rv5 {
namespace {

TEST(RtfTextTest, PlainTextOfTheSubset) {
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
    ASSERT_EQ(paragraphs.size(), 2u);
    ASSERT_EQ(paragraphs[0].size(), 1u);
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
    EXPECT_EQ(html.find("<script>"), std::string::npos);
}

}  // namespace
}  // namespace rv5
