#include "engine/Numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rv5 {
namespace {

bool IsIgnoredBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct LeadingNumber {
    double value = 0;
    bool wholeText = false;  // the number used every character that is not a blank
};

LeadingNumber ParseLeading(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (!IsIgnoredBlank(c)) compact.push_back(c);
    }

    std::string number;
    std::size_t i = 0;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) {
        if (compact[i] == '-') number.push_back('-');
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < compact.size(); ++i) {
        const char c = compact[i];
        if (IsDigit(c)) {
            digits = true;
            number.push_back(c);
        } else if (c == '.' && !point) {
            point = true;
            number.push_back(c);
        } else {
            break;
        }
    }
    LeadingNumber result;
    if (!digits) return result;

    // An exponent counts only when at least one digit follows its letter and sign.
    if (i < compact.size() && (compact[i] == 'E' || compact[i] == 'e' || compact[i] == 'D' || compact[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < compact.size() && (compact[j] == '+' || compact[j] == '-')) exponent.push_back(compact[j++]);
        const std::size_t firstDigit = j;
        while (j < compact.size() && IsDigit(compact[j])) exponent.push_back(compact[j++]);
        if (j > firstDigit) {
            number += exponent;
            i = j;
        }
    }
    // strtod with the "C" conventions: the text holds only digits, '.', 'e' and signs.
    result.value = std::strtod(number.c_str(), nullptr);
    if (result.value == 0) result.value = 0;  // no negative zero
    result.wholeText = (i == compact.size());
    return result;
}

}  // namespace

double ReadLeadingNumber(std::string_view text) { return ParseLeading(text).value; }

std::optional<double> ReadWholeNumber(std::string_view text) {
    const LeadingNumber n = ParseLeading(text);
    if (!n.wholeText || !std::isfinite(n.value)) return std::nullopt;
    return n.value;
}

std::string FormatGeneral(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (value == 0) return "0";

    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);  // 15 significant digits
    const double rounded = std::strtod(buffer, nullptr);
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(rounded))));

    std::string text;
    if (exponent >= 15 || exponent < -15) {
        // Mantissa with trailing zeros removed, then "E+nn" / "E-nn".
        std::string s = buffer;
        const auto e = s.find('e');
        std::string mantissa = s.substr(0, e);
        int exp = std::atoi(s.c_str() + e + 1);
        if (mantissa.find('.') != std::string::npos) {
            while (mantissa.back() == '0') mantissa.pop_back();
            if (mantissa.back() == '.') mantissa.pop_back();
        }
        char expText[16];
        std::snprintf(expText, sizeof expText, "E%c%d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        text = mantissa + expText;
    } else {
        const int decimals = exponent >= 14 ? 0 : 14 - exponent;
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
        text = buffer;
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0') text.pop_back();
            if (text.back() == '.') text.pop_back();
        }
        if (text == "-0") text = "0";
    }
    return text;
}

}  // namespace rv5
