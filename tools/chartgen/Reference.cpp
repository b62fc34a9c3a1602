/*
 * Reads the text of a chart reference file into a Reference and answers lookups on it.
 * ParseReference runs a Parser over the lines: Directive finds a line's first word in kKeywords
 * and calls the member listed there, which adds to ref_ or leaves a message in error_ and returns
 * false, and the first failure ends the parse. Rules are stored in file order, and most lookups
 * scan them to the end so that a later matching line overrides an earlier one. Lines with row or
 * slot selectors need the 'rows' and 'slots' lines before them. After the last line Finish copies
 * repeated rows and slots and checks the lines against one another, since they may refer to
 * breakpoints given further down.
 */
#include "tools/chartgen/Reference.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace rv5::chartgen {

// Searches from T^4 down, so zero leading coefficients do not count: {1, 2, 0, 0, 0} gives 1. A
// constant and the zero polynomial both give 0. The comparison with zero is exact, so a tiny
// leftover coefficient still raises the degree; MergedPieces relies on this result to cap the
// degree of a joined piece.
int DegreeOf(const Coefficients& c) {
    for (int d = 4; d > 0; --d) {
        if (c[d] != 0) return d;
    }
    return 0;
}

// Linear in the row: 10000 ft gives 15 - 19.8 = -4.8 C.
double IsaTemperature(double rowFt) { return 15 - 0.00198 * rowFt; }
// The hottest temperature falls with altitude: 55.3 C at row 0, and about 25.3 C at 14000 ft,
// where the product is 30.
double HotLimit(double rowFt) { return 55.3 - 0.00214285714285714 * rowFt; }
// Takes the row 1000 ft lower whatever the spacing of the chart's rows, and caps the result at 55.
// Rows 0 and 1000 both meet the cap (57.4 and 55.3 before it), while row 2000 gives about 53.16.
double HotLimitOfRowBelow(double rowFt) { return std::min(55.0, HotLimit(rowFt - 1000)); }

// A symbolic temperature has no value until a row is known, so one rule written for several rows
// covers a different span in each of them. Callers therefore keep the Temperature and resolve it
// row by row; rowFt has no effect on a plain number.
double Temperature::Resolve(double rowFt) const {
    switch (kind) {
        case Kind::Number:
            return valueC;
        case Kind::Isa:
            return IsaTemperature(rowFt);
        case Kind::Hot:
            return HotLimit(rowFt);
        case Kind::HotBelow:
            return HotLimitOfRowBelow(rowFt);
    }
    return valueC;
}

// Builds the depth of the reversal as a line through a few knots and interpolates in it; outside
// the stretch the depth is 0. For a stretch from 0 to 20 with depth 8, closed at the end and
// without atC, the knots are (0, 0), (1, 8), (19, 8) and (20, 0), so t = 0.5 gives 4 and t = 10
// gives 8.
double StatedReversal::DrawnDepthAt(double t) const {
    if (t < fromC || t > toC) return 0;
    std::vector<std::pair<double, double>> knots;
    // A stretch that begins at -35 or colder starts at full depth instead of ramping up from 0.
    // The small margin lets a start computed as -35 count as such.
    const bool fromCold = fromC <= -35 + 1e-9;
    knots.push_back({fromC, fromCold ? depth : 0.0});
    // Ramps are one degree wide, or a quarter of the stretch when that is shorter. A stretch from
    // 0 to 2 gets ramps of 0.5 and keeps a flat part from 0.5 to 1.5; with a fixed width of one
    // degree the two inner knots of a stretch shorter than 2 would change places.
    const double ramp = std::min(1.0, (toC - fromC) / 4);
    // With a stated deepest place that one knot replaces the flat part, so the depth runs straight
    // towards it and straight away from it.
    if (atC) {
        knots.push_back({*atC, depth});
    } else {
        if (!fromCold) knots.push_back({fromC + ramp, depth});
        if (!openEnd) knots.push_back({toC - ramp, depth});
    }
    // A closed stretch returns to 0. An open one keeps the full depth, unless its deepest place
    // lies more than 0.5 before the end: then it has eased to half. With depth 10 at 30 and an
    // open end at 50, the depth at 40 is 7.5.
    knots.push_back({toC, !openEnd ? 0.0 : (atC && *atC < toC - 0.5 ? depth / 2 : depth)});
    // The search below takes the first segment whose end is not below t, which needs the knots in
    // ascending temperature.
    std::stable_sort(knots.begin(), knots.end());
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const auto [t0, d0] = knots[i - 1];
        const auto [t1, d1] = knots[i];
        // Two knots may share a temperature, for instance when atC equals fromC. The later knot's
        // depth is then returned, which avoids dividing by a zero width.
        if (t <= t1) return t1 > t0 ? d0 + (t - t0) / (t1 - t0) * (d1 - d0) : d1;
    }
    return knots.back().second;
}

// Gives back the words that Parser::TemperatureToken reads, so a symbolic temperature survives the
// round trip. A number leaves the switch and is written with the stream's default six significant
// digits: 53.157143 becomes 53.1571.
std::string Temperature::Text() const {
    switch (kind) {
        case Kind::Isa:
            return "isa";
        case Kind::Hot:
            return "hot";
        case Kind::HotBelow:
            return "hotbelow";
        case Kind::Number:
            break;
    }
    std::ostringstream out;
    out << valueC;
    return out.str();
}

namespace {

// Stands for the start of a curve's first piece, which has no lower breakpoint. It serves as an
// ordinary startC value: it compares equal to itself, so FindGivenPiece can look the first piece
// up with it, and it lies below any finite breakpoint.
constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();

// Returns a view into the same characters, so the source text must outlive it. Dropping '\r' makes
// files with Windows line ends read like the others.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Words separated by blanks, and by commas too when commas is true (lists of numbers).
std::vector<std::string> Words(std::string_view s, bool commas = true) {
    // Runs of separators yield no empty words, so "1, 2" and "1 2" give the same list. With commas
    // false a selector such as "3-6,8" stays in one piece for RowSelector or SlotSelector to
    // split.
    std::vector<std::string> words;
    std::string current;
    for (char ch : s) {
        if (ch == ' ' || ch == '\t' || (commas && ch == ',') || ch == '\r') {
            // A moved-from string has an unspecified content, so the clear that follows is needed
            // before it collects the next word.
            if (!current.empty()) words.push_back(std::move(current));
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!current.empty()) words.push_back(std::move(current));
    return words;
}

// Unlike Words, this keeps empty parts: "a||b" gives three parts and an empty text gives one.
// ParseLastGrid counts on that to match cells with slots. The parts are views into s.
std::vector<std::string_view> Split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        // The loop runs one step past the last character so that the final part, which has no
        // separator after it, is closed by the same code.
        if (i == s.size() || s[i] == separator) {
            parts.push_back(Trim(s.substr(start, i - start)));
            start = i + 1;
        }
    }
    return parts;
}

// Accepts a token only when it is a number from end to end: "12ft" fails. std::from_chars takes no
// leading plus, so one is removed first, and it does read "inf" and "nan", which the last test
// turns down. On a false return out may already have been overwritten, so callers must not use it
// then.
bool ParseNumber(std::string_view text, double& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Decimals written after the point: the printed precision of a value.
int DecimalsOf(std::string_view text) {
    // Works on the text because the number itself no longer shows how it was printed: "3930.0" and
    // "3930" are equal values, but give 1 and 0 decimals.
    const auto point = text.find('.');
    if (point == std::string_view::npos) return 0;
    std::size_t n = 0;
    for (std::size_t i = point + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++n;
    return static_cast<int>(n);
}

// The largest error that rounding to this many decimals can hide: 0 decimals give 0.5, 1 gives
// 0.05, 2 gives 0.005. The parsers use it as the tolerance of a printed value.
double HalfUnit(int decimals) { return 0.5 * std::pow(10.0, -decimals); }

// Replaces the typographic forms of the chart texts by plain ones.
std::string Normalise(std::string_view text) {
    // The replacements work on whole byte sequences, so the parser after it can look at one plain
    // character at a time: "2·T²" becomes "2*T^2".
    std::string s(text);
    const std::pair<std::string_view, std::string_view> forms[] = {
        {"\u00b7", "*"}, {"\u00d7", "*"}, {"\u00b2", "^2"}, {"\u00b3", "^3"}, {"\u2074", "^4"}, {"\u2212", "-"},
    };
    for (const auto& [from, to] : forms) {
        // The search goes on behind the inserted text, so a replacement is not examined again and
        // the loop ends.
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
            s.replace(at, from.size(), to);
        }
    }
    return s;
}

}  // namespace

// Reads a sum of terms in T into coefficients indexed by power; "1200 - 3.5*T + 0.02T^2" gives
// {1200, -3.5, 0.02, 0, 0}. Terms may come in any order. Text without a term, or with anything the
// term grammar does not cover, gives no value rather than a partial polynomial.
std::optional<Coefficients> ParsePolynomial(std::string_view input) {
    const std::string text = Normalise(input);
    Coefficients c{};
    std::size_t i = 0;
    auto skipSpaces = [&] {
        while (i < text.size() && text[i] == ' ') ++i;
    };
    bool first = true;
    bool any = false;
    while (true) {
        skipSpaces();
        if (i >= text.size()) break;
        double sign = 1;
        if (text[i] == '+' || text[i] == '-') {
            sign = text[i] == '-' ? -1 : 1;
            ++i;
            skipSpaces();
        } else if (!first) {
            return std::nullopt;  // terms are joined by + or -
        }
        first = false;
        // Coefficient (optional when T follows).
        std::size_t numberStart = i;
        // A sign belongs to the number only straight after the exponent letter. So "1e-3*T" is
        // read as one coefficient, while in "5-3*T" the number stops before the minus, which then
        // starts the next term.
        while (
            i < text.size() &&
            (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.' || text[i] == 'e' || text[i] == 'E' ||
             ((text[i] == '-' || text[i] == '+') && i > numberStart && (text[i - 1] == 'e' || text[i - 1] == 'E')))) {
            ++i;
        }
        double coefficient = 1;
        const bool hasNumber = i > numberStart;
        // The scan above only collects likely characters; ParseNumber decides whether they form a
        // number, and so refuses "1.2.3" or an exponent without digits such as "1e".
        if (hasNumber && !ParseNumber(std::string_view(text).substr(numberStart, i - numberStart), coefficient)) {
            return std::nullopt;
        }
        skipSpaces();
        if (i < text.size() && text[i] == '*') {
            ++i;
            skipSpaces();
        }
        int power = 0;
        if (i < text.size() && text[i] == 'T') {
            ++i;
            power = 1;
            if (i < text.size() && text[i] == '^') {
                ++i;
                // Reads a single digit, so the power stays within the five coefficients. "T^12" is
                // also refused: the 2 is left over and the next round finds a term that no sign
                // joins.
                if (i >= text.size() || text[i] < '1' || text[i] > '4') return std::nullopt;
                power = text[i] - '0';
                ++i;
            }
        } else if (!hasNumber) {
            // A sign with neither a number nor T behind it, as at the end of "5 +", is an error
            // and not a zero term.
            return std::nullopt;
        }
        // Adding instead of assigning lets a power occur more than once: "T + 2*T" gives a
        // coefficient of 3 for T.
        c[power] += sign * coefficient;
        any = true;
    }
    if (!any) return std::nullopt;
    return c;
}

// A missing entry gives a shared empty list, so callers can hold the reference without a null
// check. Finish makes sure that each row and slot of a parsed chart has an entry, and an empty
// list there means a curve of one piece. The key is compared exactly, so rowFt must be one of the
// chart's own row values.
const std::vector<double>& Reference::Breakpoints(double rowFt, int slot) const {
    static const std::vector<double> kNone;
    const auto it = breakpoints.find({rowFt, slot});
    return it == breakpoints.end() ? kNone : it->second;
}

// Matches the start exactly; minus infinity asks for the first piece. Null means that this piece
// is not written out and is left open. The pointer goes into a vector in the map and does not
// survive a later change of that list.
const GivenPiece* Reference::FindGivenPiece(double rowFt, int slot, double startC) const {
    const auto it = givenPieces.find({rowFt, slot});
    if (it == givenPieces.end()) return nullptr;
    for (const GivenPiece& piece : it->second) {
        if (piece.startC == startC) return &piece;
    }
    return nullptr;
}

namespace {

// Exact comparison is enough here because RowSelector stores the chart's own row values, or
// numbers it has found equal to one of them.
bool Contains(const std::vector<double>& rows, double row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}
bool Contains(const std::vector<int>& slots, int slot) {
    return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

}  // namespace

// Piece i starts at breakpoint i - 1, and a curve has one piece more than it has breakpoints: with
// {-10, 20}, index 0 starts at minus infinity, index 1 at -10, and index 2 at 20 is the last.
// pieceIndex must not exceed the number of breakpoints. Without a matching rule the degree is 2.
int Reference::DegreeFor(double rowFt, int slot, std::size_t pieceIndex) const {
    const auto& bps = Breakpoints(rowFt, slot);
    const std::size_t pieceCount = bps.size() + 1;
    const double start = pieceIndex == 0 ? kMinusInfinity : bps[pieceIndex - 1];
    int degree = 2;
    for (const DegreeRule& rule : degreeRules) {
        if (!Contains(rule.rows, rowFt) || !Contains(rule.slots, slot)) continue;
        bool applies = false;
        switch (rule.pieces.kind) {
            case PieceSelector::Kind::All:
                applies = true;
                break;
            case PieceSelector::Kind::First:
                applies = pieceIndex == 0;
                break;
            case PieceSelector::Kind::Last:
                applies = pieceIndex + 1 == pieceCount;
                break;
            case PieceSelector::Kind::Inner:
                // In a curve of one piece that piece is both first and last, so rules for either
                // end apply to it and an inner rule does not.
                applies = pieceIndex != 0 && pieceIndex + 1 != pieceCount;
                break;
            case PieceSelector::Kind::StartingIn:
                // The range takes in its lower end and leaves out its upper: "20..40" covers a
                // piece starting at 20 but not one starting at 40, so adjoining ranges never claim
                // the same piece. The first piece has no starting temperature and is left to the
                // other selectors.
                applies = pieceIndex != 0 && start >= rule.pieces.fromC && start < rule.pieces.toC;
                break;
        }
        // No early exit: a general line can be followed by exceptions, as in 'all' with degree 2
        // and then 'last' with degree 1.
        if (applies) degree = rule.degree;
    }
    return degree;
}

// The flag last chooses between the 'last-slope' and 'first-slope' lines, which share one list. A
// later match replaces the whole range; ranges are not intersected. No value means that the slope
// is unrestricted by the file.
std::optional<std::pair<double, double>> Reference::SlopeRangeFor(double rowFt, int slot, bool last) const {
    std::optional<std::pair<double, double>> range;
    for (const SlopeRule& rule : slopeRules) {
        if (rule.last == last && Contains(rule.rows, rowFt) && Contains(rule.slots, slot)) {
            range = std::pair{rule.minSlope, rule.maxSlope};
        }
    }
    return range;
}

// Rows that no 'continuity' line names get a tolerance of 0.
double Reference::ContinuityTolerance(double rowFt) const {
    double tolerance = 0;
    for (const auto& [rows, value] : continuityRules) {
        if (Contains(rows, rowFt)) tolerance = value;
    }
    return tolerance;
}

// A line 'order ROWS none' is stored as a rule too, so it comes back here as a non-null pointer
// that hides the earlier rule for its rows. Null means that no 'order' line names the row.
const OrderRule* Reference::OrderFor(double rowFt) const {
    const OrderRule* found = nullptr;
    for (const OrderRule& rule : orderRules) {
        if (Contains(rule.rows, rowFt)) found = &rule;
    }
    return found;
}

// The margin of the row's order rule is the starting point, and 'order-margin' lines override it
// wherever they stand in the file. With an order margin of 10 and a line giving slot 3 a margin of
// 5, the pairs whose heavier slot is 3 use 5 and the others 10.
double Reference::OrderMargin(double rowFt, int heavierSlot) const {
    const OrderRule* order = OrderFor(rowFt);
    double margin = order ? order->margin : 0;
    for (const OrderMarginRule& rule : orderMarginRules) {
        if (Contains(rule.rows, rowFt) &&
            std::find(rule.slots.begin(), rule.slots.end(), heavierSlot) != rule.slots.end()) {
            margin = rule.margin;
        }
    }
    return margin;
}

// Ignores the temperature span of the rules, so it tells which rule was written last for the row
// and slot, not whether it holds at some temperature. A rule without slots covers them all.
const RowOrderRule* Reference::RowOrderFor(double lowerRowFt, int slot) const {
    const RowOrderRule* found = nullptr;
    for (const RowOrderRule& rule : rowOrderRules) {
        const bool forSlot = rule.slots.empty() || std::find(rule.slots.begin(), rule.slots.end(), slot) != rule.slots.end();
        if (Contains(rule.rows, lowerRowFt) && forSlot) found = &rule;
    }
    return found;
}

// Rules that do not reach temperatureC are passed over, so a later line for a narrow span
// overrides an earlier one only inside that span. Symbolic ends are resolved at the lower row of
// the pair.
const RowOrderRule* Reference::RowOrderFor(double lowerRowFt, int slot, double temperatureC) const {
    const RowOrderRule* found = nullptr;
    for (const RowOrderRule& rule : rowOrderRules) {
        const bool forSlot = rule.slots.empty() || std::find(rule.slots.begin(), rule.slots.end(), slot) != rule.slots.end();
        if (!Contains(rule.rows, lowerRowFt) || !forSlot) continue;
        // The ends belong to the span, with a small margin so that a temperature computed to lie
        // on an end is not lost to rounding.
        if (temperatureC < rule.from.Resolve(lowerRowFt) - 1e-9 || temperatureC > rule.to.Resolve(lowerRowFt) + 1e-9) continue;
        found = &rule;
    }
    return found;
}

// Gives the span from the coldest start to the hottest end of the matching rules, gaps included:
// rules over -35 to 0 and 20 to 40 give -35 to 40. At a temperature such as 10 there is then no
// rule, which the RowOrderFor that takes a temperature shows.
std::optional<std::pair<double, double>> Reference::RowOrderSpan(double lowerRowFt, int slot) const {
    std::optional<std::pair<double, double>> span;
    for (const RowOrderRule& rule : rowOrderRules) {
        const bool forSlot = rule.slots.empty() || std::find(rule.slots.begin(), rule.slots.end(), slot) != rule.slots.end();
        if (!Contains(rule.rows, lowerRowFt) || !forSlot) continue;
        const double from = rule.from.Resolve(lowerRowFt), to = rule.to.Resolve(lowerRowFt);
        if (!span) span = std::make_pair(from, to);
        span->first = std::min(span->first, from);
        span->second = std::max(span->second, to);
    }
    return span;
}

// The binary search needs ascending rows, which ParseRows enforces. The result is strictly above
// rowFt, so the top row has none, and rowFt itself need not be a row of the chart.
std::optional<double> Reference::NextRow(double rowFt) const {
    const auto it = std::upper_bound(rows.begin(), rows.end(), rowFt);
    if (it == rows.end()) return std::nullopt;
    return *it;
}

// Compares the breakpoint exactly, so atC must be the value held in the breakpoint list and not
// one recomputed nearby. Null means that no step is stated there.
const StatedStep* Reference::FindStep(double rowFt, int slot, double atC) const {
    for (const StatedStep& step : steps) {
        if (step.rowFt == rowFt && step.slot == slot && step.atC == atC) return &step;
    }
    return nullptr;
}

bool Reference::OrderExempt(double rowFt, int heavierSlot, int lighterSlot, double temperatureC) const {
    if (heavierSlot >= lighterSlot) return false;
    // A stated pair frees the pairs it spans (the slots in between may lie on either side), and
    // lets each of its two slots pass the slots beyond the other one too: a lighter slot that
    // falls below the next heavier one may fall below the heavier ones after it. Pairs that
    // chain (4 below 5, 5 below 6) free the pair at the ends of the chain.
    auto direct = [&](int h, int l) {
        for (const OrderException& e : orderExceptions) {
            if (!Contains(e.rows, rowFt) || temperatureC < e.fromC || temperatureC > e.toC) continue;
            const bool spanned = h >= e.heavierSlot && l <= e.lighterSlot;
            const bool lighterPasses = l == e.lighterSlot && h <= e.heavierSlot;
            const bool heavierPasses = h == e.heavierSlot && l >= e.lighterSlot;
            if (spanned || lighterPasses || heavierPasses) return true;
        }
        return false;
    };
    // reached[k] says that a chain of freed pairs leads from heavierSlot to k. Take stated pairs
    // (3, 4) and (4, 7) and ask for 2 and 6: neither frees that pair directly, but 2 to 4 is free
    // by the first and 4 to 6 lies within the second, so reached[4] and then reached[6] become
    // true.
    std::vector<bool> reached(static_cast<std::size_t>(lighterSlot) + 1, false);
    reached[heavierSlot] = true;
    // Going upward settles each slot before it is used as a link, so one pass is enough. The inner
    // loop stops at the first link found.
    for (int to = heavierSlot + 1; to <= lighterSlot; ++to) {
        for (int from = heavierSlot; from < to && !reached[to]; ++from) reached[to] = reached[from] && direct(from, to);
    }
    return reached[lighterSlot];
}

bool Reference::SamePolynomialAt(double rowFt, int slot, double atC) const {
    return std::any_of(samePolynomials.begin(), samePolynomials.end(),
                       [&](const SamePolynomial& s) { return s.rowFt == rowFt && s.slot == slot && s.atC == atC; });
}

// Returns 1 when this chart's values lie above the neighbour's, -1 when below and 0 when the
// family sets no order between them. In a family where more headwind gives less, a chart at 20 kt
// gets -1 against the band at 10 kt and 1 against the band at 30 kt.
int Reference::BandSide(const BandNeighbour& band) const {
    if (family.direction == 0 || band.headwindKt == family.headwindKt) return 0;
    const int side = family.direction * (family.headwindKt > band.headwindKt ? 1 : -1);
    // A tailwind band on the headwind bands' side of calm lies the other way round of the
    // bands nearer calm.
    if (family.tailwindSameSide && band.headwindKt > family.headwindKt) return -side;
    return side;
}

namespace {

// Whether a stated exception (band-, gap- or row-unordered) frees the row and slot at T.
bool Frees(const BandException& e, double rowFt, int slot, double temperatureC) {
    // Both ends of the temperature span belong to the exception.
    return Contains(e.rows, rowFt) && Contains(e.slots, slot) && temperatureC >= e.fromC && temperatureC <= e.toC;
}

bool Frees(const std::vector<BandException>& exceptions, double rowFt, int slot, double temperatureC) {
    return std::any_of(exceptions.begin(), exceptions.end(),
                       [&](const BandException& e) { return Frees(e, rowFt, slot, temperatureC); });
}

}  // namespace

bool Reference::BandExempt(double rowFt, int slot, double temperatureC) const {
    return Frees(bandExceptions, rowFt, slot, temperatureC);
}

bool Reference::GapExempt(double rowFt, int slot, double temperatureC,
                          const std::vector<std::string>& gapTables) const {
    // An exception without tables frees the row and slot from the stated gaps in general. One with
    // tables applies as soon as a single one of them is among the tables of the gap in question.
    return std::any_of(gapExceptions.begin(), gapExceptions.end(), [&](const BandException& e) {
        if (!Frees(e, rowFt, slot, temperatureC)) return false;
        return e.againstTables.empty() ||
               std::any_of(e.againstTables.begin(), e.againstTables.end(), [&](const std::string& name) {
                   return std::find(gapTables.begin(), gapTables.end(), name) != gapTables.end();
               });
    });
}

bool Reference::RowOrderExempt(double lowerRowFt, int slot, double temperatureC) const {
    return Frees(rowExceptions, lowerRowFt, slot, temperatureC);
}

bool Reference::ReadsOffChart(const ReferenceValue& v) const {
    // Most of the work below is one interpolation per slot, so a chart without off-chart slots
    // leaves first.
    if (offChart.empty()) return false;
    if (v.slot != 0) return IsOffChart(v.rowFt, v.slot);
    // The interpolation is linear in the slot values: a slot is read when it has a share.
    std::vector<double> unit(static_cast<std::size_t>(slotCount), 0.0);
    for (int s = 1; s <= slotCount; ++s) {
        // Setting one slot to 1 and the others to 0 makes the interpolated result equal to that
        // slot's share at the weight. The slot goes back to 0 before the test so that the next
        // round again measures one slot alone.
        unit[s - 1] = 1;
        const double share = charts::InterpolateSlotSet(slotSet, unit, v.weightLb);
        unit[s - 1] = 0;
        if (share != 0 && IsOffChart(v.rowFt, s)) return true;
    }
    return false;
}

// Slots are numbered from 1, so 0 is free to mean that the slot has a curve of its own.
int Reference::SameAs(double rowFt, int slot) const {
    int source = 0;
    for (const SameRule& rule : sameRules) {
        if (Contains(rule.rows, rowFt) && std::find(rule.slots.begin(), rule.slots.end(), slot) != rule.slots.end()) {
            source = rule.sourceSlot;
        }
    }
    return source;
}

// Also used while parsing to refuse a second table of the same name. The pointer goes into the
// table list and is good only until another table is added.
const OutputTable* Reference::TableNamed(std::string_view name) const {
    for (const OutputTable& table : tables) {
        if (table.name == name) return &table;
    }
    return nullptr;
}

namespace {

// Good for one run: Run moves ref_ into its result. The text is held as a view, so the caller's
// characters must stay in place until Run returns.
class Parser {
  public:
    Parser(std::string_view text, const std::string& path) : text_(text) { ref_.path = path; }

    ParseResult Run() {
        std::vector<std::string_view> lines = Split(text_, '\n');
        for (std::size_t n = 0; n < lines.size(); ++n) {
            line_ = static_cast<int>(n) + 1;
            std::string_view raw = lines[n];
            // A '#' starts a comment wherever it stands, even inside the text of a quantity, so
            // none of the keyword parsers ever sees one.
            const auto hash = raw.find('#');
            if (hash != std::string_view::npos) raw = raw.substr(0, hash);
            const std::string_view content = Trim(raw);
            if (content.empty()) continue;
            // Inside a values block the lines are data and keywords are not looked up. 'end' must
            // stand alone on its line to close the block.
            if (block_) {
                if (content == "end") {
                    block_.reset();
                } else if (!BlockLine(content)) {
                    return Failure();
                }
                continue;
            }
            if (!Directive(content)) return Failure();
        }
        if (block_) {
            // The end of the text is no help in finding an unclosed block, so the message points
            // back to its 'values' line.
            line_ = block_->line;
            error_ = "values block has no 'end'";
            return Failure();
        }
        // Failure leaves out the line number when line_ is 0. Finish checks the file as a whole
        // and sets line_ again where a stored rule knows the line it came from.
        line_ = 0;
        if (!Finish()) return Failure();
        return {std::move(ref_), {}};
    }

  private:
    // One column of a values block. Slot 0 means that the values belong to the working weight in
    // weightLb. A temperature here replaces that of the line, and skip marks a column whose cells
    // are passed over.
    struct Column {
        bool skip = false;
        int slot = 0;
        double weightLb = 0;
        std::optional<Temperature> temperature;
        bool justBelow = false;
    };
    // What a 'values' header fixes for the lines below it. A row or temperature that is set here
    // is not repeated on the lines; one that is unset is read from the start of each line. The
    // line number is kept for a missing 'end'.
    struct Block {
        std::optional<double> row;
        std::optional<Temperature> temperature;
        bool justBelow = false;
        std::vector<Column> columns;
        int line = 0;
    };

    ParseResult Failure() const {
        std::ostringstream out;
        out << ref_.path;
        if (line_ > 0) out << ":" << line_;
        out << ": " << error_;
        return {std::nullopt, out.str()};
    }

    // Returns false so that a parser can leave with 'return Fail(...)'. Since parsing stops at the
    // first failure, error_ is empty until then, and callers use that to tell a helper that has
    // already explained itself from a line with the wrong shape, for which they answer with Usage.
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    bool Number(std::string_view token, double& out, std::string_view what) {
        if (ParseNumber(token, out)) return true;
        return Fail("expected " + std::string(what) + ", found '" + std::string(token) + "'");
    }

    // Selectors are checked against the chart's rows and slot count as they are read. Without
    // those two, 'all' would name nothing and each number would be refused, so the missing line is
    // reported instead.
    bool NeedRowsAndSlots() {
        if (ref_.rows.empty()) return Fail("'rows' must come before this line");
        if (ref_.slotCount == 0) return Fail("'slots' must come before this line");
        return true;
    }

    // The row must equal one of the chart's rows exactly. Later lookups use it as a map key, so a
    // row between two others would be stored but never found.
    bool Row(std::string_view token, double& row) {
        if (!Number(token, row, "a row in ft")) return false;
        if (!Contains(ref_.rows, row)) return Fail("row " + std::string(token) + " is not among the chart's rows");
        return true;
    }

    bool Slot(std::string_view token, int& slot) {
        double v = 0;
        if (!Number(token, v, "a slot number")) return false;
        // The number is read as a double, which lets 2.5 be noticed and refused. The range is
        // tested before the conversion to int, so a huge number cannot overflow it.
        if (v != std::floor(v) || v < 1 || v > ref_.slotCount) {
            return Fail("slot " + std::string(token) + " is not between 1 and " + std::to_string(ref_.slotCount));
        }
        slot = static_cast<int>(v);
        return true;
    }

    // "a..b/step" or a single number; step defaults to defaultStep.
    bool Range(std::string_view token, double defaultStep, std::vector<double>& out, std::string_view what) {
        const auto dots = token.find("..");
        if (dots == std::string_view::npos) {
            double v = 0;
            if (!Number(token, v, what)) return false;
            out.push_back(v);
            return true;
        }
        std::string_view tail = token.substr(dots + 2);
        double step = defaultStep;
        const auto slash = tail.find('/');
        if (slash != std::string_view::npos) {
            if (!Number(tail.substr(slash + 1), step, "a step")) return false;
            tail = tail.substr(0, slash);
        }
        double from = 0, to = 0;
        if (!Number(token.substr(0, dots), from, what) || !Number(tail, to, what)) return false;
        // Both tests guard the loop below: a step of 0 would repeat the same value for ever, and
        // an end below the start would silently add nothing.
        if (step <= 0 || to < from) return Fail("range '" + std::string(token) + "' is empty or has no step");
        for (int k = 0;; ++k) {
            // Multiplying rather than adding the step each time keeps rounding errors from piling
            // up. The small margin keeps an end that is met up to rounding, while "0..2500/1000"
            // stops at 2000.
            const double v = from + k * step;
            if (v > to + 1e-9) break;
            out.push_back(v);
        }
        return true;
    }

    // "all", a row, a list, or a range "A..B" (also "A-B"): the chart's rows from A to B (on
    // the step when one is written, "A..B/2000"). A single row must be one of the chart's.
    bool RowSelector(std::string_view token, std::vector<double>& rows) {
        if (token == "all") {
            rows = ref_.rows;
            return true;
        }
        for (std::string_view part : Split(token, ',')) {
            std::string text(part);
            // The search starts at the second character, so a leading minus is a sign and not a
            // range: "-1000" is one row, while "0-4000" is rewritten as "0..4000".
            const auto dash = part.find('-', 1);
            if (dash != std::string_view::npos && part.find("..") == std::string_view::npos) {
                text = std::string(part.substr(0, dash)) + ".." + std::string(part.substr(dash + 1));
            }
            const auto dots = text.find("..");
            if (dots == std::string::npos) {
                double r = 0;
                if (!Row(text, r)) return false;
                rows.push_back(r);
                continue;
            }
            std::string_view tail = std::string_view(text).substr(dots + 2);
            double from = 0, to = 0, step = 0;
            const auto slash = tail.find('/');
            if (slash != std::string_view::npos) {
                if (!Number(tail.substr(slash + 1), step, "a step") || step <= 0) return false;
                tail = tail.substr(0, slash);
            }
            if (!Number(std::string_view(text).substr(0, dots), from, "a row") || !Number(tail, to, "a row"))
                return false;
            const std::size_t before = rows.size();
            for (double r : ref_.rows) {
                // A range picks from the chart's rows and does not create any. Steps are counted
                // from the start of the range: on a chart with rows each 1000 ft,
                // "1000..7000/2000" takes 1000, 3000, 5000 and 7000. A step of 0 means that none
                // was written.
                if (r >= from && r <= to && (step == 0 || std::fmod(r - from, step) == 0)) rows.push_back(r);
            }
            // A rule that matched no row would be stored and have no effect, so a range that
            // misses the chart is reported at once.
            if (rows.size() == before) return Fail("rows " + std::string(part) + " name none of the chart's rows");
        }
        return true;
    }

    // Appends the slots in the order they are written: "3-6,8" gives 3, 4, 5, 6 and 8. Both "3-6"
    // and "3..6" are understood, and because slots are positive a dash can only mean a range.
    bool SlotSelector(std::string_view token, std::vector<int>& slots) {
        if (token == "all") {
            for (int k = 1; k <= ref_.slotCount; ++k) slots.push_back(k);
            return true;
        }
        for (std::string_view part : Split(token, ',')) {
            std::string range(part);
            const auto dash = part.find('-');
            if (dash != std::string_view::npos && part.find("..") == std::string_view::npos) {
                range = std::string(part.substr(0, dash)) + ".." + std::string(part.substr(dash + 1));
            }
            std::vector<double> values;
            if (!Range(range, 1, values, "slots")) return false;
            for (double v : values) {
                int slot = 0;
                // The conversion to int would turn 2.5 into 2 and let it pass, so the original
                // value is tested as well. The message names the whole selector in place of the
                // one Slot left.
                if (!Slot(std::to_string(static_cast<int>(v)), slot) || v != std::floor(v)) {
                    return Fail("slot selector '" + std::string(token) + "' names a slot outside 1 to " +
                                std::to_string(ref_.slotCount));
                }
                slots.push_back(slot);
            }
        }
        return true;
    }

    bool TemperatureToken(std::string_view token, Temperature& t, bool& justBelow) {
        justBelow = false;
        // A trailing minus asks for the value just below the temperature: "20-" is just below 20
        // and "-20-" just below -20. The length test leaves a lone "-" alone, which then fails as
        // a number.
        if (token.size() > 1 && token.back() == '-') {
            justBelow = true;
            token.remove_suffix(1);
        }
        if (token == "isa")
            t = {Temperature::Kind::Isa, 0};
        else if (token == "hot")
            t = {Temperature::Kind::Hot, 0};
        else if (token == "hotbelow")
            t = {Temperature::Kind::HotBelow, 0};
        else {
            double v = 0;
            if (!Number(token, v, "a temperature (number, isa, hot or hotbelow)")) return false;
            t = {Temperature::Kind::Number, v};
        }
        return true;
    }

    // "3930.0" (to its printed precision) or "14251~50" (an about-value with its tolerance).
    bool ValueToken(std::string_view token, ReferenceValue& v) {
        // The tolerance is either stated or taken from the printing: "14251~50" gives 50, "3930.0"
        // gives 0.05 and "3930" gives 0.5. Only the first form marks the value as approximate.
        const auto tilde = token.find('~');
        if (tilde != std::string_view::npos) {
            if (!Number(token.substr(0, tilde), v.value, "a value") ||
                !Number(token.substr(tilde + 1), v.tolerance, "a tolerance")) {
                return false;
            }
            v.approximate = true;
            return true;
        }
        if (!Number(token, v.value, "a value")) return false;
        v.tolerance = HalfUnit(DecimalsOf(token));
        return true;
    }

    // Breakpoint list: numbers and ranges "a..b/step", or "none".
    bool BreakpointList(std::string_view text, std::vector<double>& out) {
        // 'none' succeeds and leaves the list empty, which stands for a curve of one piece, while
        // an empty text is an error so that a forgotten list is not taken for that. Ranges step by
        // 10 unless told otherwise: "-30..0" gives -30, -20, -10 and 0.
        const auto words = Words(text);
        if (words.size() == 1 && words[0] == "none") return true;
        if (words.empty()) return Fail("breakpoint list is empty (write 'none' for a single-piece curve)");
        for (const std::string& w : words) {
            if (!Range(w, 10, out, "a breakpoint")) return false;
        }
        return true;
    }

    // Splits "head: tail" at the first colon.
    bool Colon(std::string_view content, std::string_view& head, std::string_view& tail) {
        const auto colon = content.find(':');
        if (colon == std::string_view::npos) return Fail("expected ':' in this line");
        head = Trim(content.substr(0, colon));
        tail = Trim(content.substr(colon + 1));
        return true;
    }

    // Shared by 'piece' and 'curve' lines. The line number is stored with the piece because
    // whether its start is a breakpoint is only known in Finish, which then reports that line. Two
    // pieces of one curve may not have the same start.
    bool AddPiece(double row, int slot, double start, std::string_view polyText) {
        const auto c = ParsePolynomial(polyText);
        if (!c) return Fail("cannot read the polynomial '" + std::string(polyText) + "'");
        auto& list = ref_.givenPieces[{row, slot}];
        for (const GivenPiece& p : list) {
            if (p.startC == start) return Fail("this piece is already given");
        }
        list.push_back({start, *c, line_});
        return true;
    }

    // One line of a reference file as its keyword's parser sees it: the words (selectors such
    // as "3-6,8" stay one word, the keyword first) and the text after the keyword.
    struct Line {
        std::vector<std::string> words;
        std::string_view rest;
    };

    // The format's keywords: each with what follows it and the member that reads it.
    struct Keyword {
        std::string_view name;
        std::string_view usage;
        // A pointer to a member function, so Directive can call the parser on the object that
        // holds the state of the run.
        bool (Parser::*parse)(const Line&);
    };
    // Declared here without a size and defined below the class, where the parser members it points
    // to are known.
    static const Keyword kKeywords[];

    bool Directive(std::string_view content);

    // The usage of the keyword being read, as the message of a line that does not follow it.
    bool Usage() { return Fail("usage: " + std::string(keyword_->name) + " " + std::string(keyword_->usage)); }

    // "same" and "row-order" each have two forms, told apart by their words.
    bool ParseSame(const Line& line) {
        // The two forms differ in length and in the word 'as': "same 0 3-4 as 2" makes slots
        // repeat a slot, "same 0 3 20" joins the polynomials at breakpoint 20. Lines that fit
        // neither go to the second form, which answers with the usage of both.
        const bool slots = line.words.size() == 5 && line.words[3] == "as";
        return slots ? ParseSameSlots(line) : ParseSamePolynomial(line);
    }
    bool ParseRowOrderLine(const Line& line) {
        const bool rebuild = line.words.size() >= 2 && line.words.size() <= 5 && line.words[1] == "rebuild";
        return rebuild ? ParseRowOrderRebuild(line) : ParseRowOrder(line);
    }

    bool ParseChart(const Line& line) {
        const std::vector<std::string>& words = line.words;
        if (words.size() != 2) return Usage();
        ref_.chartName = words[1];
        return true;
    }

    bool ParseQuantity(const Line& line) {
        // Uses the text behind the keyword instead of the words, so the spacing inside the
        // quantity is kept.
        const std::string_view rest = line.rest;
        if (rest.empty()) return Usage();
        if (rest.find_first_of("\"\\") != std::string_view::npos) return Fail("quantity text holds no '\"' or '\\'");
        ref_.quantity = std::string(rest);
        return true;
    }

    // Fixes the slot count, without which the slot selectors of later lines cannot be checked. The
    // count comes from the weights of the named set and so always agrees with them.
    bool ParseSlots(const Line& line) {
        const std::vector<std::string>& words = line.words;
        if (words.size() != 2) return Usage();
        const auto set = charts::WeightSlotSetFromName(words[1]);
        if (!set) return Fail("unknown slot set '" + words[1] + "'");
        ref_.slotSet = *set;
        ref_.slotSetName = words[1];
        ref_.slotCount = static_cast<int>(charts::SlotWeights(*set).size());
        return true;
    }

    // The ascending order is a promise to the rest of the class: NextRow searches the rows by
    // halving. Ranges step by 1000 unless a step is written, so "0..14000" gives 15 rows.
    bool ParseRows(const Line& line) {
        const std::string_view rest = line.rest;
        std::vector<double> rows;
        for (const std::string& w : Words(rest)) {
            if (!Range(w, 1000, rows, "a row")) return false;
        }
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (!(rows[i] > rows[i - 1])) return Fail("rows must ascend with no two alike");
        }
        if (rows.empty()) return Usage();
        ref_.rows = rows;
        return true;
    }

    // The rows are only read as numbers here and compared with the chart's rows in Finish, so a
    // 'table' line may stand before the 'rows' line.
    bool ParseTable(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // table NAME rows A..B dir PATH
        if (words.size() != 6 || words[2] != "rows" || words[4] != "dir") {
            return Usage();
        }
        const auto dots = words[3].find("..");
        OutputTable t;
        t.name = words[1];
        if (dots == std::string::npos || !Number(std::string_view(words[3]).substr(0, dots), t.firstRowFt, "a row") ||
            !Number(std::string_view(words[3]).substr(dots + 2), t.lastRowFt, "a row")) {
            return Fail("table rows must be written A..B");
        }
        t.directory = words[5];
        // The name becomes a C++ name and a file name, the folder a place below charts/.
        const bool identifier = !t.name.empty() && !std::isdigit(static_cast<unsigned char>(t.name[0])) &&
                                std::all_of(t.name.begin(), t.name.end(), [](char ch) {
                                    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
                                });
        if (!identifier) return Fail("table name '" + t.name + "' must be letters, digits and '_'");
        // With a slash added at both ends, one search finds ".." as the first, a middle or the
        // last folder of the path, and does not trip over a name such as "a..b".
        if (t.directory.front() == '/' || ("/" + t.directory + "/").find("/../") != std::string::npos ||
            t.directory.find('\\') != std::string::npos) {
            return Fail("table folder '" + t.directory + "' must lie below charts/");
        }
        if (ref_.TableNamed(t.name)) return Fail("table " + t.name + " is named twice");
        ref_.tables.push_back(t);
        return true;
    }

    bool ParseProportions(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // proportions ROW: a row written out whole sets the proportions of the slots.
        if (!NeedRowsAndSlots()) return false;
        double row = 0;
        if (words.size() != 2 || !Row(words[1], row)) {
            // Row has left its own message when it refused the number; a wrong count of words
            // leaves none and gets the usage. The same test appears in several parsers below.
            return error_.empty() ? Usage() : false;
        }
        ref_.proportionRowFt = row;
        // Whether the row is written out whole is checked in Finish, when the curves are known,
        // and the message then needs this line.
        proportionLine_ = line_;
        return true;
    }

    bool ParseContinuity(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // continuity [ROWS] TOLERANCE
        if (words.size() != 2 && words.size() != 3) return Usage();
        std::vector<double> rows;
        if (words.size() == 3) {
            if (!NeedRowsAndSlots() || !RowSelector(words[1], rows)) return false;
        } else {
            if (ref_.rows.empty()) return Fail("'rows' must come before this line");
            // Without a row selector the tolerance applies to the rows of the chart. Later lines
            // with rows can still override it, as ContinuityTolerance takes the last match.
            rows = ref_.rows;
        }
        double tolerance = 0;
        if (!Number(words.back(), tolerance, "a tolerance")) return false;
        ref_.continuityRules.emplace_back(rows, tolerance);
        return true;
    }

    bool ParseOrderMargin(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // order-margin ROWS SLOTS MARGIN: the pairs whose heavier slot is one of SLOTS
        if (!NeedRowsAndSlots()) return false;
        if (words.size() != 4) return Usage();
        OrderMarginRule rule;
        if (!RowSelector(words[1], rule.rows) || !SlotSelector(words[2], rule.slots) ||
            !Number(words[3], rule.margin, "a margin")) {
            return false;
        }
        ref_.orderMarginRules.push_back(rule);
        return true;
    }

    bool ParseOrder(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // order ROWS heavier-greater|heavier-less|none [MARGIN] [from T] [to T] [within TOL] [neighbours]
        if (!NeedRowsAndSlots()) return false;
        OrderRule rule;
        if (words.size() < 3 || !RowSelector(words[1], rule.rows)) {
            return error_.empty() ? Usage() : false;
        }
        if (words[2] == "none") {
            // Stored with its rows and nothing else, so that OrderFor finds it after any earlier
            // 'order' line for these rows and that earlier line no longer counts.
            ref_.orderRules.push_back(rule);
            return true;
        }
        if (words.size() < 4 || (words[2] != "heavier-greater" && words[2] != "heavier-less")) {
            return Usage();
        }
        // 1 means that the heavier slot of a pair has the greater value, -1 that it has the
        // smaller one.
        rule.direction = words[2] == "heavier-greater" ? 1 : -1;
        if (!Number(words[3], rule.margin, "a margin")) return false;
        std::size_t end = words.size();
        // This word stands alone while the other options come in pairs, so it is taken off the end
        // before the loop steps through the rest two words at a time.
        if (words.back() == "neighbours") {
            rule.neighboursOnly = true;
            --end;
        }
        for (std::size_t i = 4; i < end; i += 2) {
            if (words[i] == "within") {
                if (i + 1 >= end) return Fail("expected a tolerance after 'within'");
                if (!Number(words[i + 1], rule.tolerance, "a tolerance")) return false;
                if (rule.tolerance < 0) return Fail("an order tolerance cannot be negative");
                continue;
            }
            bool below = false;
            Temperature t;
            if (i + 1 >= end || !TemperatureToken(words[i + 1], t, below)) {
                // TemperatureToken may already have explained what it could not read, and that
                // message is kept; only a missing word needs a new one.
                return Fail(error_.empty() ? "expected a temperature after '" + words[i] + "'" : error_);
            }
            if (!SetFromOrTo(words[i], t, rule.from, rule.to)) return false;
        }
        ref_.orderRules.push_back(rule);
        return true;
    }

    // Sets the start or the end of a rule's temperature span by its keyword.
    bool SetFromOrTo(const std::string& keyword, const Temperature& t, Temperature& from, Temperature& to) {
        if (keyword == "from")
            from = t;
        else if (keyword == "to")
            to = t;
        else
            return Fail("expected 'from' or 'to'");
        return true;
    }

    bool ParseFamily(const Line& line) {
        const std::vector<std::string>& words = line.words;
        if (words.size() < 5 || words[2] != "headwind" || (words[4] != "less" && words[4] != "greater")) {
            return Usage();
        }
        ref_.family.name = words[1];
        ref_.family.line = line_;
        ref_.family.direction = words[4] == "less" ? -1 : 1;
        // The options are reset first, so a second 'family' line starts afresh and inherits none
        // from the line before it.
        ref_.family.bandsOnly = false;
        ref_.family.tailwindSameSide = false;
        ref_.family.readFromC = -35;
        ref_.family.readToC.reset();
        std::size_t end = words.size();
        // The span is taken off the end of the line, where it fills exactly four words, as in
        // "read -20 to hot". The nine words are the five fixed ones and these four. For 'hot'
        // readToC stays unset, which stands for the hot end of each row.
        if (end >= 9 && words[end - 4] == "read" && words[end - 2] == "to") {
            if (!Number(words[end - 3], ref_.family.readFromC, "the coldest temperature read, in C")) return false;
            if (words[end - 1] != "hot") {
                double to = 0;
                if (!Number(words[end - 1], to, "the hottest temperature read, in C, or 'hot'")) return false;
                ref_.family.readToC = to;
            }
            end -= 4;
        }
        // Two optional flags are left at most, after the five fixed words.
        if (end > 7) return Usage();
        for (std::size_t k = 5; k < end; ++k) {
            // The reference is chosen before the word is checked: whatever is not 'bands-only'
            // points to the second flag. The next line turns down unknown words, and a flag that
            // is already set, so neither can be given twice.
            bool& flag = words[k] == "bands-only" ? ref_.family.bandsOnly : ref_.family.tailwindSameSide;
            if ((words[k] != "bands-only" && words[k] != "tailwind-same-side") || flag) return Usage();
            flag = true;
        }
        if (!Number(words[3], ref_.family.headwindKt, "a headwind in kt (a tailwind negative)")) return false;
        // Tested last because the headwind is only read just above.
        if (ref_.family.tailwindSameSide && ref_.family.headwindKt >= 0) {
            return Fail("tailwind-same-side is for a tailwind band (a negative headwind)");
        }
        return true;
    }

    bool ParseBandAgainst(const Line& line) {
        const std::vector<std::string>& words = line.words;
        if (words.size() < 3) return Usage();
        BandNeighbour n;
        n.line = line_;
        if (!Number(words[1], n.headwindKt, "the headwind of the band in kt")) return false;
        // The word 'shape' moves the start of the table list on by one. A line that ends right
        // after it therefore has no tables and gets the usage.
        std::size_t first = 2;
        if (words[2] == "shape") {
            n.shape = true;
            ++first;
        }
        n.tables.assign(words.begin() + static_cast<std::ptrdiff_t>(first), words.end());
        if (n.tables.empty()) return Usage();
        if (ref_.family.name.empty()) return Fail("'family' must come before 'band-against'");
        ref_.bandNeighbours.push_back(n);
        return true;
    }

    // band-unordered|gap-unordered ROWS SLOTS from T [to T]: these rows and slots may lie on the
    // wrong side of the next band of the family (of the charts of the stated gaps) over the span;
    // gap-unordered ... against TABLE...: of the stated gaps against those tables only.
    bool ParseBandUnordered(const Line& line) {
        // Works on a copy because the part from 'against' on is cut off. What remains has the same
        // shape for the three keywords that share this parser, so one count of words serves them
        // all.
        std::vector<std::string> words = line.words;
        std::vector<std::string> against;
        if (words[0] == "gap-unordered") {
            const auto at = std::find(words.begin(), words.end(), "against");
            if (at != words.end()) {
                against.assign(at + 1, words.end());
                if (against.empty()) return Usage();
                words.erase(at, words.end());
            }
        }
        if (!NeedRowsAndSlots()) return false;
        if ((words.size() != 5 && words.size() != 7) || words[3] != "from") return Usage();
        BandException e;
        e.line = line_;
        if (!RowSelector(words[1], e.rows) || !SlotSelector(words[2], e.slots) ||
            !Number(words[4], e.fromC, "a temperature")) {
            return false;
        }
        if (words.size() == 7 && (words[5] != "to" || !Number(words[6], e.toC, "a temperature"))) return Usage();
        // The keyword alone decides which list takes the exception. The three lists have the same
        // form but are asked by BandExempt, GapExempt and RowOrderExempt separately, so freeing a
        // slot from one order leaves the other two in force.
        e.againstTables = against;
        (words[0] == "gap-unordered"   ? ref_.gapExceptions
         : words[0] == "row-unordered" ? ref_.rowExceptions
                                       : ref_.bandExceptions)
            .push_back(e);
        return true;
    }

    bool ParseOffChart(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // off-chart ROWS SLOTS
        if (!NeedRowsAndSlots()) return false;
        if (words.size() != 3) return Usage();
        std::vector<double> rows;
        std::vector<int> slots;
        if (!RowSelector(words[1], rows) || !SlotSelector(words[2], slots)) return false;
        for (double r : rows) {
            for (int s : slots) ref_.offChart.insert({r, s});
        }
        return true;
    }

    bool ParseUnordered(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // unordered ROWS HEAVIER LIGHTER from T [to T]
        if (!NeedRowsAndSlots()) return false;
        if (words.size() != 6 && words.size() != 8) return Usage();
        OrderException e;
        e.line = line_;
        if (!RowSelector(words[1], e.rows) || !Slot(words[2], e.heavierSlot) || !Slot(words[3], e.lighterSlot)) {
            return false;
        }
        // Slots are numbered from the heaviest down, so the first of the two must be the smaller
        // number. OrderExempt answers false for a pair the other way round, and such a line would
        // have no effect.
        if (e.heavierSlot >= e.lighterSlot) return Fail("the heavier slot has the lower number");
        if (words[4] != "from" || !Number(words[5], e.fromC, "a temperature")) return Fail("expected 'from T'");
        if (words.size() == 8 && (words[6] != "to" || !Number(words[7], e.toC, "a temperature"))) {
            return Fail("expected 'to T'");
        }
        ref_.orderExceptions.push_back(e);
        return true;
    }

    bool ParseSameSlots(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // same ROWS SLOTS as SLOT: these slots hold the source slot's piece list
        if (!NeedRowsAndSlots()) return false;
        SameRule rule;
        rule.line = line_;
        if (!RowSelector(words[1], rule.rows) || !SlotSelector(words[2], rule.slots) ||
            !Slot(words[4], rule.sourceSlot)) {
            return false;
        }
        // A slot in its own list, as in "same 0 3-5 as 4", would have no curve to take. Chains
        // over several lines are found in Finish, when the last matching rule for each slot is
        // known.
        if (std::find(rule.slots.begin(), rule.slots.end(), rule.sourceSlot) != rule.slots.end()) {
            return Fail("a slot cannot repeat itself");
        }
        ref_.sameRules.push_back(rule);
        return true;
    }

    // Only records the request; ApplyChartSlotCopies carries it out from Finish, before the
    // breakpoints are checked.
    bool ParseSameAsChart(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // same-as-chart ROWS SLOT TABLE SOURCESLOT: the slot repeats that slot of another chart
        if (words.size() != 5) return Usage();
        if (!NeedRowsAndSlots()) return false;
        ChartSlotCopy copy;
        copy.line = line_;
        copy.table = words[3];
        if (!RowSelector(words[1], copy.rows) || !Slot(words[2], copy.slot) || !Slot(words[4], copy.sourceSlot)) {
            return false;
        }
        ref_.chartSlotCopies.push_back(copy);
        return true;
    }

    bool ParseGap(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // gap-below|gap-above MIN from T to T TABLE...: every slot at least MIN below (above)
        // that chart at its row and weight.
        if (words.size() < 7 || words[2] != "from" || words[4] != "to") return Usage();
        ChartGap gap;
        gap.line = line_;
        // 1 asks for this chart to lie above the named one and -1 below it; minGap is a distance
        // in that direction.
        gap.side = words[0] == "gap-above" ? 1 : -1;
        if (!Number(words[1], gap.minGap, "a gap") || !Number(words[3], gap.fromC, "a temperature") ||
            !Number(words[5], gap.toC, "a temperature")) {
            return false;
        }
        gap.tables.assign(words.begin() + 6, words.end());
        ref_.chartGaps.push_back(gap);
        return true;
    }

    bool ParsePieceCount(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // pieces TABLE N: the number of pieces the data give for a table (a check on the breakpoints)
        double n = 0;
        if (words.size() != 3 || !Number(words[2], n, "a number of pieces") || n < 1 || n != std::floor(n)) {
            return error_.empty() ? Usage() : false;
        }
        // Stored by table name, and a later line for the same table replaces the count. Finish
        // checks that the table exists.
        ref_.pieceCounts[words[1]] = static_cast<int>(n);
        return true;
    }

    bool ParseRange(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // range ROWS MIN MAX [from T] [to T|last] [reached]
        if (!NeedRowsAndSlots()) return false;
        RangeRule rule;
        rule.line = line_;
        if (words.size() < 4 || !RowSelector(words[1], rule.rows) ||
            !Number(words[2], rule.minValue, "the lowest value") ||
            !Number(words[3], rule.maxValue, "the highest value")) {
            return error_.empty() ? Usage() : false;
        }
        // The limits are taken to be rounded as printed: "range 0 120 135.5" allows 0.5 at the low
        // end and 0.05 at the high end.
        rule.minTolerance = HalfUnit(DecimalsOf(words[2]));
        rule.maxTolerance = HalfUnit(DecimalsOf(words[3]));
        for (std::size_t i = 4; i < words.size(); i += 2) {
            if (words[i] == "reached") {
                if (rule.reached) return Fail("'reached' given twice");
                rule.reached = true;
                // 'reached' is one word in a loop that moves by two, so stepping back here makes
                // the net move one word and keeps the next pair aligned.
                --i;
                continue;
            }
            if (i + 1 >= words.size()) return Fail("expected a temperature after '" + words[i] + "'");
            // Tested before TemperatureToken, which does not know the word 'last'.
            if (words[i] == "to" && words[i + 1] == "last") {
                rule.toLast = true;
                continue;
            }
            bool below = false;
            Temperature t;
            if (!TemperatureToken(words[i + 1], t, below)) return false;
            if (!SetFromOrTo(words[i], t, rule.from, rule.to)) return false;
        }
        ref_.ranges.push_back(rule);
        return true;
    }

    bool ParseReversed(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // reversed ROW HEAVIER LIGHTER from T [to T] by SIZE[~TOL] [at T]: the pair is out of
        // weight order over the stretch, by SIZE at the most (at T).
        if (!NeedRowsAndSlots()) return false;
        if (words.size() < 8 || words[4] != "from") return Usage();
        StatedReversal r;
        r.line = line_;
        if (!Row(words[1], r.rowFt) || !Slot(words[2], r.heavierSlot) || !Slot(words[3], r.lighterSlot)) return false;
        if (r.heavierSlot + 1 != r.lighterSlot) return Fail("a stretch out of order names two neighbouring slots");
        // Resolves at once, since the line names a single row, and refuses a just-below
        // temperature because the stretch is described by plain numbers.
        auto temperature = [this, &r](const std::string& token, double& at) {
            Temperature t;
            bool below = false;
            if (!TemperatureToken(token, t, below) || below) return below ? Fail("no just-below temperature here") : false;
            at = t.Resolve(r.rowFt);
            return true;
        };
        if (!temperature(words[5], r.fromC)) return false;
        std::size_t i = 6;
        // Without 'to' the stretch runs on to the hot limit of the row below and counts as open,
        // so DrawnDepthAt does not bring the depth back to 0 at its end.
        r.openEnd = true;
        r.toC = HotLimitOfRowBelow(r.rowFt);
        if (words[i] == "to") {
            if (i + 1 >= words.size() || !temperature(words[i + 1], r.toC)) return Usage();
            // Up to the hot end of the row, or to 55 C, the warmest any chart is read at.
            r.openEnd = words[i + 1] == "hot" || words[i + 1] == "hotbelow" || r.toC >= 55;
            i += 2;
        }
        if (i + 1 >= words.size() || words[i] != "by") return Fail("expected 'by SIZE'");
        ReferenceValue size;
        if (!ValueToken(words[i + 1], size)) return false;
        r.depth = size.value;
        // The tolerance is set only for a size written with '~'; a plain size keeps the one
        // StatedReversal starts with, not half a printed unit.
        if (size.approximate) r.tolerance = size.tolerance;
        i += 2;
        if (i < words.size()) {
            double at = 0;
            if (words[i] != "at" || i + 2 != words.size() || !temperature(words[i + 1], at)) return Usage();
            r.atC = at;
        }
        if (!(r.toC > r.fromC) || !(r.depth > 0)) return Fail("an empty stretch or no depth");
        if (r.atC && (*r.atC < r.fromC || *r.atC > r.toC)) return Fail("the deepest place lies outside the stretch");
        // A reversal is stored twice: as a stated feature with its depth, and as an exception that
        // makes OrderExempt free the pair over the stretch.
        OrderException e;
        e.line = line_;
        e.rows = {r.rowFt};
        e.heavierSlot = r.heavierSlot;
        e.lighterSlot = r.lighterSlot;
        // Either order within a degree of a stated end: the pair crosses there.
        e.fromC = r.fromC - StatedReversal::kReversalEndSlackC;
        // An open end gets a limit far above any chart temperature, so the exception has no upper
        // end in practice.
        e.toC = r.openEnd ? 1e9 : r.toC + StatedReversal::kReversalEndSlackC;
        ref_.reversals.push_back(r);
        ref_.orderExceptions.push_back(e);
        return true;
    }

    bool ParseCrossing(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // crossing ROW HEAVIER LIGHTER at T [from T2]: the curves meet at T; the pair may be
        // out of order from T2 (default T - 1) upward.
        if (!NeedRowsAndSlots()) return false;
        if ((words.size() != 6 && words.size() != 8) || words[4] != "at") {
            return Usage();
        }
        StatedCrossing c;
        c.line = line_;
        if (!Row(words[1], c.rowFt) || !Slot(words[2], c.heavierSlot) || !Slot(words[3], c.lighterSlot) ||
            !Number(words[5], c.atC, "a temperature")) {
            return false;
        }
        if (c.heavierSlot >= c.lighterSlot) return Fail("the heavier slot has the lower number");
        // Curves that meet at a point change order there, so the crossing also frees the pair. For
        // a crossing at 20 the exception begins at 19 unless 'from' names another start.
        OrderException e;
        e.line = line_;
        e.rows = {c.rowFt};
        e.heavierSlot = c.heavierSlot;
        e.lighterSlot = c.lighterSlot;
        e.fromC = c.atC - 1;
        if (words.size() == 8 && (words[6] != "from" || !Number(words[7], e.fromC, "a temperature"))) {
            return Fail("expected 'from T'");
        }
        ref_.crossings.push_back(c);
        ref_.orderExceptions.push_back(e);
        return true;
    }

    bool ParseGrid(const Line& line) {
        const std::vector<std::string>& words = line.words;
        if (words.size() != 3 || !Number(words[1], gridStart_, "a grid start") ||
            !Number(words[2], gridStep_, "a grid step") || gridStep_ <= 0) {
            return Usage();
        }
        // The grid stays in force for the 'lastgrid' lines that follow, until another 'grid' line
        // replaces it.
        haveGrid_ = true;
        return true;
    }

    bool ParseBreakpoints(const Line& line) {
        const std::string_view rest = line.rest;
        const std::string& key = line.words[0];
        if (!NeedRowsAndSlots()) return false;
        std::string_view head, tail;
        if (!Colon(rest, head, tail)) return false;
        // Commas are kept inside the words here because the head holds two selectors, and "0,2000
        // 3-6,8" must give two words and not four.
        const auto sel = Words(head, false);
        if (sel.size() != 2) return Usage();
        std::vector<double> rows;
        std::vector<int> slots;
        std::vector<double> list;
        if (!RowSelector(sel[0], rows) || !SlotSelector(sel[1], slots) || !BreakpointList(tail, list)) return false;
        for (double r : rows) {
            for (int s : slots) {
                auto& bps = ref_.breakpoints[{r, s}];
                // 'breakpoints' replaces the list and 'breakpoints+' adds to its end. Nothing is
                // sorted, so added breakpoints must lie above those already there, or Finish
                // refuses the curve: "-30..10" followed by "25" is in order, followed by "5" it is
                // not.
                if (key == "breakpoints")
                    bps = list;
                else
                    bps.insert(bps.end(), list.begin(), list.end());
            }
        }
        return true;
    }

    bool ParseLastGrid(const Line& line) {
        const std::string_view rest = line.rest;
        // lastgrid ROW: CELL | CELL | ... with CELL = "G", "G; f1, f2" or "none"
        if (!NeedRowsAndSlots()) return false;
        if (!haveGrid_) return Fail("'grid START STEP' must come before 'lastgrid'");
        std::string_view head, tail;
        if (!Colon(rest, head, tail)) return false;
        double row = 0;
        if (!Row(head, row)) return false;
        const auto cells = Split(tail, '|');
        // Cells belong to slots by position, so a missing one would shift the rest by a slot.
        // Split keeps empty cells, and these fail below for lack of a grid point.
        if (static_cast<int>(cells.size()) != ref_.slotCount) {
            return Fail("lastgrid needs one cell per slot (" + std::to_string(ref_.slotCount) + "), found " +
                        std::to_string(cells.size()));
        }
        for (int s = 1; s <= ref_.slotCount; ++s) {
            std::string_view cell = cells[s - 1];
            std::vector<double> bps;
            if (cell != "none") {
                const auto semi = cell.find(';');
                double last = 0;
                // Without a semicolon the position is npos, and substr then takes the whole cell.
                if (!Number(Trim(cell.substr(0, semi)), last, "the last grid point")) return false;
                for (int k = 0;; ++k) {
                    // Counts up from the start of the grid to the last point named in the cell.
                    // With 'grid -30 10' the cell "20; 35" gives -30, -20, -10, 0, 10, 20 and then
                    // 35.
                    const double v = gridStart_ + k * gridStep_;
                    if (v > last + 1e-9) break;
                    bps.push_back(v);
                }
                if (semi != std::string_view::npos) {
                    for (const std::string& w : Words(cell.substr(semi + 1))) {
                        double v = 0;
                        if (!Number(w, v, "a further breakpoint")) return false;
                        bps.push_back(v);
                    }
                }
            }
            ref_.breakpoints[{row, s}] = bps;
        }
        return true;
    }

    bool ParseDegree(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // degree ROWS SLOTS PIECES D
        if (!NeedRowsAndSlots()) return false;
        if (words.size() != 5) return Usage();
        DegreeRule rule;
        rule.line = line_;
        if (!RowSelector(words[1], rule.rows) || !SlotSelector(words[2], rule.slots)) return false;
        const std::string& p = words[3];
        if (p == "all")
            rule.pieces.kind = PieceSelector::Kind::All;
        else if (p == "first")
            rule.pieces.kind = PieceSelector::Kind::First;
        else if (p == "last")
            rule.pieces.kind = PieceSelector::Kind::Last;
        else if (p == "inner")
            rule.pieces.kind = PieceSelector::Kind::Inner;
        else {
            // Anything but the four words must be a temperature range. It selects pieces by where
            // they start, not by the temperatures they cover; DegreeFor makes the comparison.
            const auto dots = p.find("..");
            if (dots == std::string::npos ||
                !Number(std::string_view(p).substr(0, dots), rule.pieces.fromC, "a temperature") ||
                !Number(std::string_view(p).substr(dots + 2), rule.pieces.toC, "a temperature")) {
                return Fail("pieces are all, first, last, inner or A..B (pieces starting at A up to below B)");
            }
            rule.pieces.kind = PieceSelector::Kind::StartingIn;
        }
        double d = 0;
        if (!Number(words[4], d, "a degree") || d < 0 || d > 4 || d != std::floor(d)) {
            return Fail("degree must be 0 to 4");
        }
        rule.degree = static_cast<int>(d);
        ref_.degreeRules.push_back(rule);
        return true;
    }

    bool ParseSlope(const Line& line) {
        const std::vector<std::string>& words = line.words;
        const std::string& key = line.words[0];
        if (!NeedRowsAndSlots()) return false;
        if (words.size() != 5) return Usage();
        SlopeRule rule;
        rule.line = line_;
        // Both slope keywords come here and go into one list; this flag is what SlopeRangeFor
        // tells them apart by.
        rule.last = key == "last-slope";
        if (!RowSelector(words[1], rule.rows) || !SlotSelector(words[2], rule.slots) ||
            !Number(words[3], rule.minSlope, "a slope") || !Number(words[4], rule.maxSlope, "a slope")) {
            return false;
        }
        ref_.slopeRules.push_back(rule);
        return true;
    }

    bool ParsePiece(const Line& line) {
        const std::string_view rest = line.rest;
        // piece ROW SLOT below B: POLY | from B: POLY | all: POLY
        if (!NeedRowsAndSlots()) return false;
        std::string_view head, tail;
        if (!Colon(rest, head, tail)) return false;
        const auto h = Words(head, false);
        double row = 0;
        int slot = 0;
        if (h.size() < 3 || !Row(h[0], row) || !Slot(h[1], slot)) {
            return error_.empty() ? Usage() : false;
        }
        // Stays at minus infinity for both 'below' and 'all', which describe the first piece of a
        // curve.
        double start = kMinusInfinity;
        if (h[2] == "from" && h.size() == 4) {
            if (!Number(h[3], start, "a breakpoint")) return false;
        } else if (!((h[2] == "below" && h.size() == 4) || (h[2] == "all" && h.size() == 3))) {
            return Usage();
        }
        if (h[2] == "below") {
            double b = 0;
            if (!Number(h[3], b, "a breakpoint")) return false;
            // A first piece is stored without its upper end, so B would be lost. It is kept here
            // and compared in Finish with the first breakpoint, which may be given on a later
            // line.
            belowStarts_[{row, slot}] = b;
        }
        return AddPiece(row, slot, start, tail);
    }

    bool ParseCurve(const Line& line) {
        const std::string_view rest = line.rest;
        // curve ROWS SLOTS: SEGMENT; SEGMENT; ...  (a later curve line for a curve replaces it)
        if (!NeedRowsAndSlots()) return false;
        std::string_view head, tail;
        if (!Colon(rest, head, tail)) return false;
        const auto h = Words(head, false);
        std::vector<double> rows;
        std::vector<int> slots;
        if (h.size() != 2 || !RowSelector(h[0], rows) || !SlotSelector(h[1], slots)) {
            return error_.empty() ? Usage() : false;
        }
        std::vector<std::pair<double, std::string_view>> segments;  // start (-infinity first), polynomial
        double firstBreakpoint = kMinusInfinity;                    // B of "below B"
        for (std::string_view seg : Split(tail, ';')) {
            if (seg.empty()) continue;
            std::string_view poly;
            std::string_view where;
            // A segment may name its place before the polynomial, as in "from 20: 5 + T", or
            // behind it, as in "5 + T from 20". The first form needs a colon to show where the
            // polynomial begins.
            if (seg.starts_with("below ") || seg.starts_with("from ") || seg.starts_with("all:")) {
                const auto colon = seg.find(':');
                if (colon == std::string_view::npos) return Fail("segment '" + std::string(seg) + "' lacks ':'");
                where = Trim(seg.substr(0, colon));
                poly = Trim(seg.substr(colon + 1));
            } else {
                // Searches from the end, since in this form the place is the last thing in the
                // segment.
                auto at = seg.rfind(" below ");
                if (at == std::string_view::npos) at = seg.rfind(" from ");
                if (at == std::string_view::npos) {
                    return Fail("segment '" + std::string(seg) + "' says neither 'below B' nor 'from B'");
                }
                poly = Trim(seg.substr(0, at));
                where = Trim(seg.substr(at));
            }
            const auto w = Words(where);
            double start = kMinusInfinity;
            if (w.size() == 2 && w[0] == "from") {
                if (!Number(w[1], start, "a breakpoint")) return false;
            } else if (w.size() == 2 && w[0] == "below") {
                if (!Number(w[1], firstBreakpoint, "a breakpoint")) return false;
            } else if (!(w.size() == 1 && w[0] == "all")) {
                return Fail("segment '" + std::string(seg) + "': expected 'below B', 'from B' or 'all'");
            }
            // The first segment must have no start and the later ones must have one, and this one
            // comparison covers both mistakes: a curve opening with 'from', and a second 'below'
            // further on.
            if ((start == kMinusInfinity) != segments.empty()) {
                return Fail("a curve starts with one 'below' (or 'all') piece followed by 'from' pieces");
            }
            segments.emplace_back(start, poly);
        }
        if (segments.empty()) return Fail("the curve has no pieces");
        // The upper end of the first piece is written twice, once as 'below B' and once as the
        // start of the second segment. They must agree exactly: "below 20" followed by "from 25"
        // would leave a gap.
        if (firstBreakpoint != kMinusInfinity && (segments.size() < 2 || segments[1].first != firstBreakpoint)) {
            return Fail("'below " + FormatNumber(firstBreakpoint) + "' must be followed by 'from " +
                        FormatNumber(firstBreakpoint) + "'");
        }
        std::vector<double> bps;
        for (std::size_t i = 1; i < segments.size(); ++i) bps.push_back(segments[i].first);
        for (double row : rows) {
            for (int slot : slots) {
                // A 'curve' line may replace an earlier 'curve' line, but not pieces given by
                // 'piece' lines. Both end up in givenPieces, so an entry there without one in
                // givenCurves_ shows that the pieces came singly.
                if (ref_.givenPieces.count({row, slot}) && !givenCurves_.count({row, slot})) {
                    return Fail("row " + FormatNumber(row) + " slot " + std::to_string(slot) +
                                ": pieces of this curve are already given by 'piece' lines");
                }
                // The old pieces have to go first, because AddPiece refuses a start that is
                // already there and a replacing curve often keeps some of its breakpoints.
                ref_.givenPieces.erase({row, slot});
                for (const auto& [startC, poly] : segments) {
                    if (!AddPiece(row, slot, startC, poly)) return false;
                }
                // Kept apart from ref_.breakpoints until Finish, so that the curve's own
                // breakpoints win over a 'breakpoints' line wherever that line stands.
                givenCurves_[{row, slot}] = bps;
            }
        }
        return true;
    }

    bool ParseSamePolynomial(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // same ROWS SLOTS B: the same polynomial on both sides of breakpoint B
        if (!NeedRowsAndSlots()) return false;
        double at = 0;
        std::vector<double> rows;
        std::vector<int> slots;
        if (words.size() != 4) return Usage();
        if (!RowSelector(words[1], rows) || !SlotSelector(words[2], slots) || !Number(words[3], at, "a breakpoint")) {
            return false;
        }
        for (double r : rows) {
            // Spread out to one entry per row and slot, so that SamePolynomialAt can compare
            // single values and Finish can name the curve that lacks the breakpoint.
            for (int s : slots) ref_.samePolynomials.push_back({r, s, at, line_});
        }
        return true;
    }

    bool ParseShapes(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // shapes reversing: the chart's curves change direction as a rule
        // shapes falling: the fitted curves never rise with the temperature
        // shapes on-chord: a shape that turns between two known values follows their chord
        if (words.size() == 2 && words[1] == "falling") {
            ref_.curvesFall = true;
            return true;
        }
        if (words.size() == 2 && words[1] == "on-chord") {
            ref_.chordWhereTurning = true;
            return true;
        }
        // shapes last-line: a value on a curve's last line moves that line alone
        if (words.size() == 2 && words[1] == "last-line") {
            ref_.lastLineAlone = true;
            return true;
        }
        if (words.size() != 2 || words[1] != "reversing") return Usage();
        ref_.keepReversals = true;
        return true;
    }

    bool ParseGapThroughOrder(const Line& line) {
        // gap-through-order: the holds of the stated gaps carry through the weight order
        if (line.words.size() != 1) return Usage();
        ref_.gapThroughOrder = true;
        return true;
    }

    bool ParseReadTo(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // read-to T: the hottest temperature at which the chart is read
        if (words.size() != 2) return Usage();
        return Number(words[1], ref_.readToC, "a temperature");
    }

    bool ParseBandHold(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // band-hold H: how far inside a band or stated gap a held curve is drawn
        if (words.size() != 2) return Usage();
        if (!Number(words[1], ref_.bandHold, "a distance")) return false;
        if (ref_.bandHold < 0) return Fail("band-hold: the distance cannot be negative");
        return true;
    }

    bool ParsePinnedLast(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // pinned-last anchored: a pinned last piece starts where the shape is
        if (words.size() != 2 || words[1] != "anchored") return Usage();
        ref_.anchorPinnedLast = true;
        return true;
    }

    bool ParseShapeFrom(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // shape-from TABLE... [blended|between-slots]: borrow the shapes of another chart's generated table (or
        // of its halves, each row from the first that holds it)
        std::size_t end = words.size();
        // shape-from TABLE... blended by-slot: a slot's proportion comes from its own values.
        ref_.shapeBlendedBySlot = end > 3 && words[end - 2] == "blended" && words[end - 1] == "by-slot";
        // The options are peeled off the end one word at a time, and what is left between the
        // keyword and end is the table list. For "shape-from A B blended by-slot" end goes from 5
        // to 4 here and to 3 below, which leaves A and B.
        if (ref_.shapeBlendedBySlot) --end;
        // At least one table must remain in front, so in "shape-from blended" the word is taken as
        // the name of a table.
        ref_.shapeBlended = end > 2 && words[end - 1] == "blended";
        ref_.shapeBetweenSlots = end > 2 && words[end - 1] == "between-slots";
        if (ref_.shapeBlended || ref_.shapeBetweenSlots) --end;
        if (end < 2) return Usage();
        ref_.shapeTables.assign(words.begin() + 1, words.begin() + static_cast<std::ptrdiff_t>(end));
        return true;
    }

    bool ParseWeightProportional(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // weight-proportional no: the values do not scale with the slot weights
        if (words.size() != 2 || words[1] != "no") return Usage();
        ref_.notProportional = true;
        return true;
    }

    bool ParseRowOrderRebuild(const Line& line) {
        // row-order rebuild [after bands] [upward|downward]: curves out of the order by
        // altitude are built again (after bands: also after the band and gap rebuilds, until
        // neither moves a curve; upward: each held against the row below it only; downward:
        // against the row above it only)
        std::vector<std::string> rest(line.words.begin() + 2, line.words.end());
        // The direction comes off the end first; what remains must be nothing or exactly 'after
        // bands'. ParseRowOrderLine has made sure that there are two words to skip.
        if (!rest.empty() && (rest.back() == "upward" || rest.back() == "downward")) {
            (rest.back() == "upward" ? ref_.rowOrderUpward : ref_.rowOrderDownward) = true;
            rest.pop_back();
        }
        if (rest.size() == 2) {
            if (rest[0] != "after" || rest[1] != "bands") return Usage();
            ref_.rebuildForRowOrderAfterBands = true;
        } else if (!rest.empty()) {
            return Usage();
        }
        ref_.rebuildForRowOrder = true;
        return true;
    }

    bool ParseFit(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // fit monotone [whole-knots] [every-piece]: shape-preserving curves between the
        // breakpoints; every-piece: also curves with constant and straight inner pieces
        if (words.size() < 2 || words.size() > 4 || words[1] != "monotone") return Usage();
        for (std::size_t i = 2; i < words.size(); ++i) {
            // The options have a fixed order: 'whole-knots' directly behind 'monotone' and
            // 'every-piece' at the end. This also keeps either from being given twice.
            if (words[i] == "whole-knots" && i == 2) {
                ref_.fitWholeKnots = true;
            } else if (words[i] == "every-piece" && i + 1 == words.size()) {
                ref_.fitEveryPiece = true;
            } else {
                return Usage();
            }
        }
        ref_.fitMonotone = true;
        return true;
    }

    bool ParseMergePieces(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // merge-pieces TOLERANCE [between-knots LOOSE]
        if (words.size() != 2 && !(words.size() == 4 && words[2] == "between-knots")) return Usage();
        double tolerance = 0;
        if (!Number(words[1], tolerance, "a tolerance")) return false;
        if (!(tolerance > 0)) return Fail("the tolerance must be above 0");
        // Stays 0 without 'between-knots'. MergedPieces treats a value not above the first
        // tolerance as no looser limit, so the one tolerance then holds at the knots and between
        // them, which is also why a looser limit must be the greater one.
        double loose = 0;
        if (words.size() == 4) {
            if (!Number(words[3], loose, "a tolerance between the knots")) return false;
            if (!(loose > tolerance)) return Fail("the tolerance between the knots must be above the one at them");
        }
        ref_.mergeTolerance = tolerance;
        ref_.mergeBetweenKnots = loose;
        return true;
    }

    bool ParseLowest(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // lowest ROWS SLOT VALUE: the curve dips to VALUE and no lower
        if (!NeedRowsAndSlots()) return false;
        if (words.size() != 4) return Usage();
        Reference::StatedLowest lowest;
        lowest.line = line_;
        if (!RowSelector(words[1], lowest.rows) || !Slot(words[2], lowest.slot) ||
            !Number(words[3], lowest.value, "the lowest value")) {
            return error_.empty() ? Usage() : false;
        }
        lowest.tolerance = HalfUnit(DecimalsOf(words[3]));
        ref_.lowests.push_back(lowest);
        return true;
    }

    bool ParseShortest(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // shortest ROWS SLOT [never | within MAX] from T to T
        if (!NeedRowsAndSlots()) return false;
        Reference::StatedShortest shortest;
        shortest.line = line_;
        // Index of the word 'from', which moves with the optional part: 3 without it, 4 after
        // 'never' and 5 after 'within MAX'. The count of words and the positions of the
        // temperatures are derived from it.
        std::size_t at = 3;
        if (words.size() > 3 && words[3] == "never") {
            shortest.kind = Reference::StatedShortest::Kind::Never;
            at = 4;
        } else if (words.size() > 4 && words[3] == "within") {
            shortest.kind = Reference::StatedShortest::Kind::Within;
            if (!Number(words[4], shortest.within, "a distance")) return false;
            at = 5;
        }
        if (words.size() != at + 4 || words[at] != "from" || words[at + 2] != "to") return Usage();
        std::vector<int> slots;
        if (!RowSelector(words[1], shortest.rows) || !SlotSelector(words[2], slots)) {
            return error_.empty() ? Usage() : false;
        }
        if (slots.size() != 1) return Fail("the shortest slot is stated for one slot at a time");
        shortest.slot = slots.front();
        if (!Number(words[at + 1], shortest.fromC, "a temperature") ||
            !Number(words[at + 3], shortest.toC, "a temperature")) {
            return false;
        }
        if (shortest.toC < shortest.fromC) return Fail("the span runs from a lower to a higher temperature");
        ref_.shortests.push_back(shortest);
        return true;
    }

    bool ParseHighest(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // highest ROWS SLOTS at T: the row's highest value at T is in these slots (a tie when
        // several), every other slot below it
        if (!NeedRowsAndSlots()) return false;
        if (words.size() != 5 || words[3] != "at") return Usage();
        Reference::StatedHighest highest;
        highest.line = line_;
        if (!RowSelector(words[1], highest.rows) || !SlotSelector(words[2], highest.slots)) {
            return error_.empty() ? Usage() : false;
        }
        bool below = false;
        if (!TemperatureToken(words[4], highest.at, below)) return false;
        if (below) return Fail("the highest slot is stated at a temperature, not just below it");
        ref_.highests.push_back(highest);
        return true;
    }

    bool ParseWeightValues(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // weight-values fitted [shifting|pairs]: values at a working weight off the slot weights
        // are fitted (and, shifting, guide the other curves of their row too; pairs, only the
        // two slots whose weights they lie between)
        if (words.size() < 2 || words.size() > 3 || words[1] != "fitted") return Usage();
        if (words.size() == 3 && words[2] != "shifting" && words[2] != "pairs") return Usage();
        ref_.fitWeightValues = true;
        // Both optional words turn the shifting on; 'pairs' additionally narrows it to two slots.
        // So shiftPairsOnly is never set without this flag.
        ref_.shiftByWeightValues = words.size() == 3;
        ref_.shiftPairsOnly = words.size() == 3 && words[2] == "pairs";
        return true;
    }

    bool ParseSameRow(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // same-row ROW FROM: every curve of ROW is that of row FROM
        if (!NeedRowsAndSlots()) return false;
        double row = 0, from = 0;
        if (words.size() != 3) return Usage();
        if (!Row(words[1], row) || !Row(words[2], from)) return false;
        if (row == from) return Fail("a row cannot repeat itself");
        // Only the link is recorded. Finish copies the breakpoints, when the source row has been
        // read completely, and refuses a copy of a copy.
        ref_.rowCopies[row] = from;
        return true;
    }

    bool ParseStep(const Line& line) {
        const std::vector<std::string>& words = line.words;
        if (!NeedRowsAndSlots()) return false;
        if (words.size() != 5) return Usage();
        StatedStep step;
        step.line = line_;
        if (!Row(words[1], step.rowFt) || !Slot(words[2], step.slot) || !Number(words[3], step.atC, "a breakpoint") ||
            !Number(words[4], step.size, "a step size")) {
            return false;
        }
        // The size is compared as printed: a step of 12.5 is met to within 0.05.
        step.tolerance = HalfUnit(DecimalsOf(words[4]));
        ref_.steps.push_back(step);
        return true;
    }

    bool ParseRowOrder(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // row-order ROWS higher-greater|higher-less MARGIN [from T] [to T] [slots SLOTS]: each
        // slot of the next row gives at least MARGIN more (or less) than the same slot of each
        // of these rows, over the temperatures from T to T of the lower row (with `slots`, only
        // those slots). A later line overrides an earlier one only for its rows, slots and
        // temperatures.
        if (!NeedRowsAndSlots()) return false;
        RowOrderRule rule;
        rule.line = line_;
        // Set before the word has been checked, with anything but 'higher-less' counting as
        // higher-greater. The condition below then refuses other words, so a wrong direction is
        // not stored.
        if (words.size() >= 3) rule.direction = words[2] == "higher-less" ? -1 : 1;
        if (words.size() < 4 || !RowSelector(words[1], rule.rows) ||
            (words[2] != "higher-greater" && words[2] != "higher-less") || !Number(words[3], rule.margin, "a margin")) {
            return error_.empty() ? Usage() : false;
        }
        // The options are pairs in any order. 'slots' takes a selector and is handled first,
        // because the other two take a temperature. Without it the slot list stays empty, which
        // the lookups read as all slots.
        for (std::size_t i = 4; i < words.size(); i += 2) {
            if (words[i] == "slots") {
                if (i + 1 >= words.size() || !SlotSelector(words[i + 1], rule.slots)) {
                    return Fail(error_.empty() ? "expected slots after 'slots'" : error_);
                }
                continue;
            }
            bool below = false;
            Temperature t;
            if (i + 1 >= words.size() || !TemperatureToken(words[i + 1], t, below)) {
                return Fail(error_.empty() ? "expected a temperature after '" + words[i] + "'" : error_);
            }
            if (!SetFromOrTo(words[i], t, rule.from, rule.to)) return false;
        }
        ref_.rowOrderRules.push_back(rule);
        return true;
    }

    bool ParseFall(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // fall ROW SLOT FROM TO SIZE: the curve falls by SIZE from FROM to TO (TO may end
        // in '-' for just below a breakpoint).
        if (!NeedRowsAndSlots()) return false;
        if (words.size() != 6) return Usage();
        StatedFall fall;
        fall.line = line_;
        bool fromBelow = false;
        Temperature from, to;
        if (!Row(words[1], fall.rowFt) || !Slot(words[2], fall.slot) || !TemperatureToken(words[3], from, fromBelow) ||
            !TemperatureToken(words[4], to, fall.toJustBelow) || !Number(words[5], fall.size, "the size of the fall")) {
            return false;
        }
        // The size belongs to fixed temperatures, so symbolic ones are refused. Just below makes
        // sense only for the end, where the curve may step at a breakpoint and the fall has to
        // stop short of it.
        if (fromBelow || from.kind != Temperature::Kind::Number || to.kind != Temperature::Kind::Number) {
            return Fail("a fall runs between two temperatures written as numbers, FROM without '-'");
        }
        fall.fromC = from.valueC;
        fall.toC = to.valueC;
        if (!(fall.toC > fall.fromC)) return Fail("a fall runs from a lower to a higher temperature");
        fall.tolerance = HalfUnit(DecimalsOf(words[5]));
        ref_.falls.push_back(fall);
        return true;
    }

    bool ParseRising(const Line& line) { return ParseMonotoneSpan(line, 1); }
    bool ParseFalling(const Line& line) { return ParseMonotoneSpan(line, -1); }

    // Serves both keywords: sense 1 forbids falling over the span and -1 forbids rising. The rules
    // share one list and are told apart by that sign.
    bool ParseMonotoneSpan(const Line& line, int sense) {
        const std::vector<std::string>& words = line.words;
        // rising ROWS SLOTS from T to T: the curve never falls over the span (falling: never rises)
        if (!NeedRowsAndSlots()) return false;
        if (words.size() != 7 || words[3] != "from" || words[5] != "to") return Usage();
        RiseRule rule;
        rule.line = line_;
        if (!RowSelector(words[1], rule.rows) || !SlotSelector(words[2], rule.slots) ||
            !Number(words[4], rule.fromC, "a temperature") || !Number(words[6], rule.toC, "a temperature")) {
            return false;
        }
        if (!(rule.toC > rule.fromC)) return Fail("a span runs from a lower to a higher temperature");
        rule.sense = sense;
        ref_.riseRules.push_back(rule);
        return true;
    }

    bool ParseMaxRise(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // max-rise ROWS SLOTS RATE from T to T: the curve rises no faster than RATE per degree
        if (!NeedRowsAndSlots()) return false;
        if (words.size() != 8 || words[4] != "from" || words[6] != "to") return Usage();
        MaxRiseRule rule;
        rule.line = line_;
        if (!RowSelector(words[1], rule.rows) || !SlotSelector(words[2], rule.slots) ||
            !Number(words[3], rule.perDegree, "a rate") || !Number(words[5], rule.fromC, "a temperature") ||
            !Number(words[7], rule.toC, "a temperature")) {
            return false;
        }
        if (!(rule.toC > rule.fromC)) return Fail("a rise runs from a lower to a higher temperature");
        ref_.maxRiseRules.push_back(rule);
        return true;
    }

    bool ParseValue(const Line& line) {
        const std::vector<std::string>& words = line.words;
        // value ROW SLOT|wWEIGHT T VALUE, or node ... (the same, not data)
        if (!NeedRowsAndSlots()) return false;
        if (words.size() != 5) return Usage();
        ReferenceValue v;
        v.line = line_;
        // A 'node' is read and stored like a 'value'; this flag is the only mark that it does not
        // come from the data.
        v.shaping = words[0] == "node";
        if (!Row(words[1], v.rowFt) || !SlotOrWeight(words[2], v) ||
            !TemperatureToken(words[3], v.temperature, v.justBelow) || !ValueToken(words[4], v)) {
            return false;
        }
        ref_.values.push_back(v);
        return true;
    }

    bool ParseValues(const Line& line) {
        const std::vector<std::string>& words = line.words;
        if (!NeedRowsAndSlots()) return false;
        // Filled locally and moved into block_ at the end, so that a faulty header never puts Run
        // into block mode.
        Block b;
        b.line = line_;
        for (std::size_t i = 1; i < words.size(); ++i) {
            const auto eq = words[i].find('=');
            if (eq == std::string::npos) return Fail("values header words are row=R, T=T and cols=COLUMN,...");
            const std::string k = words[i].substr(0, eq);
            const std::string val = words[i].substr(eq + 1);
            if (k == "row") {
                double r = 0;
                if (!Row(val, r)) return false;
                b.row = r;
            } else if (k == "T") {
                Temperature t;
                if (!TemperatureToken(val, t, b.justBelow)) return false;
                b.temperature = t;
            } else if (k == "cols") {
                // cols= takes the rest of the words (commas split them).
                std::string all = val;
                // Columns may be separated by blanks as well as commas, so this swallows the
                // remaining words of the line. 'row=' and 'T=' must therefore stand before
                // 'cols='.
                for (std::size_t j = i + 1; j < words.size(); ++j) all += " " + words[j];
                const std::vector<std::string> columnTexts = Words(all);
                i = words.size();
                for (const std::string& column : columnTexts) {
                    if (column.empty()) continue;
                    Column c;
                    if (column == "_") {
                        c.skip = true;
                    } else if (column.find('@') == std::string::npos && column.front() != 'w' &&
                               (column.find('-') != std::string::npos || column.find("..") != std::string::npos)) {
                        std::vector<int> range;  // "1-12": one column per slot
                        if (!SlotSelector(column, range)) return false;
                        for (int slot : range) {
                            c.slot = slot;
                            b.columns.push_back(c);
                        }
                        continue;
                    } else {
                        const auto atSign = column.find('@');
                        // SlotOrWeight fills a ReferenceValue, so a throwaway one is used to read
                        // the column's key. A header "cols=1-3, w150000@isa, _" makes five
                        // columns: three slots, one weight with its own temperature, and one that
                        // is skipped.
                        ReferenceValue probe;
                        if (!SlotOrWeight(column.substr(0, atSign), probe)) return false;
                        c.slot = probe.slot;
                        c.weightLb = probe.weightLb;
                        if (atSign != std::string::npos) {
                            Temperature t;
                            if (!TemperatureToken(column.substr(atSign + 1), t, c.justBelow)) return false;
                            c.temperature = t;
                        }
                    }
                    b.columns.push_back(c);
                }
            } else {
                return Fail("values header words are row=R, T=T and cols=COLUMN,...");
            }
        }
        if (b.columns.empty()) return Fail("values block needs cols=COLUMN,... (slot, slot@T, wWEIGHT or _)");
        block_ = b;
        return true;
    }

    bool SlotOrWeight(std::string_view token, ReferenceValue& v) {
        if (!token.empty() && token.front() == 'w') {
            // A weight that is not a slot weight leaves slot at 0, and weightLb then says where
            // the value belongs. The comparison below is exact, so a weight even slightly off a
            // slot weight stays a working weight.
            if (!Number(token.substr(1), v.weightLb, "a weight in lb")) return false;
            v.slot = 0;
            // A weight on a slot weight is that slot: the chart must hold it exactly there.
            const auto weights = charts::SlotWeights(ref_.slotSet);
            for (std::size_t k = 0; k < weights.size(); ++k) {
                if (weights[k] == v.weightLb) v.slot = static_cast<int>(k) + 1;
            }
            return true;
        }
        return Slot(token, v.slot);
    }

    // Reads one data line: the keys that the header left open, row first and then temperature,
    // followed by one cell per column. A line with cells missing or to spare is refused as a
    // whole, since cells are matched by position.
    bool BlockLine(std::string_view content) {
        const Block& b = *block_;
        auto words = Words(content);
        std::size_t i = 0;
        double row = 0;
        if (b.row) {
            row = *b.row;
        } else {
            if (i >= words.size() || !Row(words[i], row)) return Fail(error_.empty() ? "expected the row" : error_);
            ++i;
        }
        // The line carries a temperature only when some column would use it. With
        // "cols=1@isa,2@hot" none is expected, and a number written there would be counted as a
        // cell.
        bool needT = !b.temperature;
        if (needT) {
            needT = false;
            for (const Column& c : b.columns) {
                if (!c.skip && !c.temperature) needT = true;
            }
        }
        Temperature lineT;
        bool lineBelow = false;
        if (b.temperature) {
            lineT = *b.temperature;
            lineBelow = b.justBelow;
        }
        if (needT) {
            if (i >= words.size() || !TemperatureToken(words[i], lineT, lineBelow)) return false;
            ++i;
        }
        if (words.size() - i != b.columns.size()) {
            return Fail("expected " + std::to_string(b.columns.size()) + " values after the keys, found " +
                        std::to_string(words.size() - i));
        }
        for (const Column& c : b.columns) {
            const std::string& token = words[i++];
            // A '-' marks a cell without a value. The cell still has to be present, so that the
            // columns behind it keep their places.
            if (c.skip || token == "-") continue;
            ReferenceValue v;
            v.line = line_;
            v.rowFt = row;
            v.slot = c.slot;
            v.weightLb = c.weightLb;
            // A column's own temperature goes before that of the line, and the just-below mark is
            // taken from the same source so that the two stay together.
            v.temperature = c.temperature ? *c.temperature : lineT;
            v.justBelow = c.temperature ? c.justBelow : lineBelow;
            if (!ValueToken(token, v)) return false;
            ref_.values.push_back(v);
        }
        return true;
    }

    // Runs once after the last line, in an order that matters: breakpoints are completed first,
    // from curves, copied rows and copied slots, and only then compared with the pieces, steps and
    // values that refer to them. Checking earlier would report breakpoints missing that a copy was
    // about to supply.
    bool Finish() {
        if (ref_.chartName.empty()) return Fail("missing 'chart NAME'");
        if (ref_.quantity.empty()) return Fail("missing 'quantity TEXT'");
        if (ref_.slotCount == 0) return Fail("missing 'slots SETNAME'");
        if (ref_.rows.empty()) return Fail("missing 'rows LIST'");
        if (ref_.tables.empty()) return Fail("missing 'table NAME rows A..B dir PATH'");
        for (const OutputTable& t : ref_.tables) {
            if (!Contains(ref_.rows, t.firstRowFt) || !Contains(ref_.rows, t.lastRowFt) || t.lastRowFt < t.firstRowFt) {
                return Fail("table " + t.name + ": its rows must run between two of the chart's rows");
            }
        }
        if (const std::string copyError = ApplyChartSlotCopies(ref_, givenCurves_); !copyError.empty()) {
            error_ = copyError;
            return false;
        }
        // A curve written out whole fixes its own breakpoints; "below B" fixes the first one.
        for (const auto& [key, bps] : givenCurves_) ref_.breakpoints[key] = bps;
        // A repeated row takes its source row's breakpoints and stated features; anything
        // written for it alone would contradict the repetition.
        for (const auto& [row, from] : ref_.rowCopies) {
            // Copies go one level deep. The map is walked in its own order, so a chain could
            // otherwise copy a source that has not been filled yet.
            if (ref_.rowCopies.count(from))
                return Fail("row " + FormatNumber(row) + " repeats a row that repeats another");
            for (int s = 1; s <= ref_.slotCount; ++s) {
                if (ref_.givenPieces.count({row, s})) {
                    return Fail("row " + FormatNumber(row) + " repeats row " + FormatNumber(from) +
                                "; write its pieces for row " + FormatNumber(from));
                }
                const auto source = ref_.breakpoints.find({from, s});
                if (source != ref_.breakpoints.end()) ref_.breakpoints[{row, s}] = source->second;
            }
            // Collected in a separate list because adding to samePolynomials while walking through
            // it could move its elements. The line number goes along, so a later message points to
            // the line that stated it.
            std::vector<SamePolynomial> copied;
            for (const SamePolynomial& same : ref_.samePolynomials) {
                if (same.rowFt == from) copied.push_back({row, same.slot, same.atC, same.line});
            }
            ref_.samePolynomials.insert(ref_.samePolynomials.end(), copied.begin(), copied.end());
        }
        // A repeated slot takes its source's breakpoints and is given nothing of its own.
        for (double row : ref_.rows) {
            for (int s = 1; s <= ref_.slotCount; ++s) {
                const int source = ref_.SameAs(row, s);
                if (source == 0) continue;
                const std::string where = "row " + FormatNumber(row) + " slot " + std::to_string(s);
                if (ref_.SameAs(row, source) != 0) return Fail(where + ": repeats a slot that repeats another");
                if (ref_.givenPieces.count({row, s}))
                    return Fail(where + ": repeats slot " + std::to_string(source) + " but has pieces of its own");
                const auto it = ref_.breakpoints.find({row, source});
                // A source without breakpoints is left to the next loop, which reports any curve
                // that lacks them.
                if (it == ref_.breakpoints.end()) continue;
                const auto own = ref_.breakpoints.find({row, s});
                // Stating breakpoints for a repeated slot is allowed when they equal the source's,
                // so a 'breakpoints' line for several slots may include it.
                if (own != ref_.breakpoints.end() && own->second != it->second) {
                    return Fail(where + ": repeats slot " + std::to_string(source) + " but has other breakpoints");
                }
                ref_.breakpoints[{row, s}] = it->second;
            }
        }
        for (double row : ref_.rows) {
            for (int s = 1; s <= ref_.slotCount; ++s) {
                const std::string where = "row " + FormatNumber(row) + " slot " + std::to_string(s);
                const auto it = ref_.breakpoints.find({row, s});
                // A missing entry and an empty list are different things: the first means that the
                // file forgot the curve, the second that it was declared as one piece with 'none'.
                if (it == ref_.breakpoints.end()) {
                    return Fail(where + ": no breakpoints given (write 'breakpoints ROW SLOT: none' for one piece)");
                }
                for (std::size_t i = 1; i < it->second.size(); ++i) {
                    // Equal neighbours are refused too, since they would make a piece of no width,
                    // and a start would then no longer identify one piece.
                    if (!(it->second[i] > it->second[i - 1])) return Fail(where + ": breakpoints must strictly ascend");
                }
                const auto below = belowStarts_.find({row, s});
                if (below != belowStarts_.end() && (it->second.empty() || it->second.front() != below->second)) {
                    return Fail(where + ": 'below " + FormatNumber(below->second) + "' is not the first breakpoint");
                }
                const auto pieces = ref_.givenPieces.find({row, s});
                if (pieces == ref_.givenPieces.end()) continue;
                for (const GivenPiece& p : pieces->second) {
                    // The first piece has no start to check. The others must match a breakpoint
                    // exactly, because FindGivenPiece looks them up by that value and would never
                    // find one that is slightly off.
                    if (p.startC != kMinusInfinity &&
                        std::find(it->second.begin(), it->second.end(), p.startC) == it->second.end()) {
                        line_ = p.line;
                        return Fail(where + ": the piece from " + FormatNumber(p.startC) +
                                    " does not start at one of the curve's breakpoints");
                    }
                }
            }
        }
        if (ref_.proportionRowFt) {
            for (int s = 1; s <= ref_.slotCount; ++s) {
                const double row = *ref_.proportionRowFt;
                bool whole = ref_.FindGivenPiece(row, s, kMinusInfinity) != nullptr;
                // Whole means a piece from minus infinity and one from each breakpoint: with
                // breakpoints {-10, 20} three given pieces are needed in each slot.
                for (double b : ref_.Breakpoints(row, s)) whole = whole && ref_.FindGivenPiece(row, s, b) != nullptr;
                if (!whole) {
                    line_ = proportionLine_;
                    return Fail("proportions: row " + FormatNumber(row) + " slot " + std::to_string(s) +
                                " is not written out whole");
                }
            }
        }
        for (const SamePolynomial& same : ref_.samePolynomials) {
            const auto& bps = ref_.Breakpoints(same.rowFt, same.slot);
            if (std::find(bps.begin(), bps.end(), same.atC) == bps.end()) {
                line_ = same.line;
                return Fail("'same' at " + FormatNumber(same.atC) + " is not at a breakpoint of row " +
                            FormatNumber(same.rowFt) + " slot " + std::to_string(same.slot));
            }
        }
        for (const auto& [name, count] : ref_.pieceCounts) {
            // Counts are stored without their line, so this message names the table and gives no
            // line number.
            if (!ref_.TableNamed(name)) return Fail("'pieces " + name + "': no table of that name");
        }
        for (const StatedStep& step : ref_.steps) {
            const auto& bps = ref_.Breakpoints(step.rowFt, step.slot);
            if (std::find(bps.begin(), bps.end(), step.atC) == bps.end()) {
                line_ = step.line;
                return Fail("step at " + FormatNumber(step.atC) + " is not at a breakpoint of row " +
                            FormatNumber(step.rowFt) + " slot " + std::to_string(step.slot));
            }
        }
        for (const ReferenceValue& v : ref_.values) {
            // A curve can only step at a breakpoint, so just below has a meaning only there. A
            // value at a working weight is interpolated between slots and has no breakpoints of
            // its own to check.
            if (!v.justBelow || v.slot == 0) continue;
            const double t = v.temperature.Resolve(v.rowFt);
            const auto& bps = ref_.Breakpoints(v.rowFt, v.slot);
            if (std::find(bps.begin(), bps.end(), t) == bps.end()) {
                line_ = v.line;
                return Fail("a just-below value must sit on a breakpoint; " + FormatNumber(t) + " is not one of row " +
                            FormatNumber(v.rowFt) + " slot " + std::to_string(v.slot));
            }
        }
        return true;
    }

    // The stream's default format prints 14000 as "14000", where std::to_string would add six
    // decimals. Used for messages only, as it rounds to six significant digits.
    static std::string FormatNumber(double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }

    std::string_view text_;
    Reference ref_;
    int line_ = 0;
    // Empty as long as nothing has failed; see Fail for how the parsers use that.
    std::string error_;
    std::optional<Block> block_;
    int proportionLine_ = 0;
    const Keyword* keyword_ = nullptr;  // of the line being read
    // The step starts at 0, with which the loop in ParseLastGrid would not end. haveGrid_ keeps
    // that parser from running before a 'grid' line has set a positive one.
    double gridStart_ = 0, gridStep_ = 0;
    bool haveGrid_ = false;
    // Breakpoints of the curves written out by 'curve' lines, by row and slot. They override the
    // breakpoint lists in Finish and tell ParseCurve which given pieces it may replace.
    std::map<std::pair<double, int>, std::vector<double>> givenCurves_;
    // B of each 'piece ... below B' line, held until the breakpoints are final.
    std::map<std::pair<double, int>, double> belowStarts_;
};

// A keyword is known to the parser by its entry here, and its usage text is what Usage prints.
// Several keywords share a member that looks at the first word to tell them apart, such as
// 'breakpoints+' or 'gap-above', so renaming one means changing that member too. 'shape-curve' and
// 'shape-piece' are read exactly as 'curve' and 'piece'.
const Parser::Keyword Parser::kKeywords[] = {
    // What the chart is and which tables it makes.
    {"chart", "NAME", &Parser::ParseChart},
    {"quantity", "TEXT, e.g. 'quantity takeoff field length, ft'", &Parser::ParseQuantity},
    {"slots", "SETNAME (Takeoff12, Takeoff10, Takeoff8, ...)", &Parser::ParseSlots},
    {"rows", "LIST, e.g. 'rows 0..14000/1000'", &Parser::ParseRows},
    {"table", "NAME rows A..B dir PATH (PATH below charts/)", &Parser::ParseTable},
    // Breakpoints, degrees and pieces.
    {"breakpoints", "ROWS SLOTS: LIST", &Parser::ParseBreakpoints},
    {"breakpoints+", "ROWS SLOTS: LIST", &Parser::ParseBreakpoints},
    {"grid", "START STEP, e.g. 'grid -30 10'", &Parser::ParseGrid},
    {"lastgrid", "ROW: CELL | CELL | ... (CELL: G, 'G; f1, f2' or none)", &Parser::ParseLastGrid},
    {"degree", "ROWS SLOTS all|first|last|inner|A..B D", &Parser::ParseDegree},
    {"piece", "ROW SLOT below B|from B|all: POLYNOMIAL", &Parser::ParsePiece},
    {"curve", "ROWS SLOTS: below B: POLY; from B: POLY; ...", &Parser::ParseCurve},
    {"same", "ROWS SLOTS B, or same ROWS SLOTS as SLOT", &Parser::ParseSame},
    {"same-row", "ROW FROM", &Parser::ParseSameRow},
    {"same-as-chart", "ROWS SLOT TABLE SOURCESLOT (that slot of another chart's table, piece for piece)",
     &Parser::ParseSameAsChart},
    // Reference values.
    {"value", "ROW SLOT|wWEIGHT T VALUE (T may end in '-' for just below)", &Parser::ParseValue},
    {"values", "[row=R] [T=T] cols=COLUMN,... then one line per row and 'end'", &Parser::ParseValues},
    // Stated features.
    {"continuity", "[ROWS] TOLERANCE", &Parser::ParseContinuity},
    {"step", "ROW SLOT AT SIZE", &Parser::ParseStep},
    {"fall", "ROW SLOT FROM TO SIZE", &Parser::ParseFall},
    {"rising", "ROWS SLOTS from T to T (the curve never falls over the span)", &Parser::ParseRising},
    {"falling", "ROWS SLOTS from T to T (the curve never rises over the span)", &Parser::ParseFalling},
    {"max-rise", "ROWS SLOTS RATE from T to T (the curve rises no faster than RATE per degree over the span)",
     &Parser::ParseMaxRise},
    {"first-slope", "ROWS SLOTS MIN MAX", &Parser::ParseSlope},
    {"last-slope", "ROWS SLOTS MIN MAX", &Parser::ParseSlope},
    {"order-margin", "ROWS SLOTS MARGIN (the pairs whose heavier slot is one of SLOTS take this margin)",
     &Parser::ParseOrderMargin},
    {"order", "ROWS heavier-greater|heavier-less MARGIN [from T] [to T] [within TOL] [neighbours], or order ROWS none",
     &Parser::ParseOrder},
    {"unordered", "ROWS HEAVIER LIGHTER from T [to T]", &Parser::ParseUnordered},
    {"crossing", "ROW HEAVIER LIGHTER at T [from T]", &Parser::ParseCrossing},
    {"reversed", "ROW HEAVIER LIGHTER from T [to T] by SIZE[~TOL] [at T] (out of weight order over the stretch)",
     &Parser::ParseReversed},
    {"row-order", "ROWS higher-greater|higher-less MARGIN [from T] [to T] [slots SLOTS], or row-order rebuild [after bands] [upward|downward]",
     &Parser::ParseRowOrderLine},
    {"family",
     "NAME headwind KT less|greater [bands-only] [tailwind-same-side] [read T to T|hot] (more headwind gives "
     "less or more; a tailwind negative; bands-only: no altitude or weight order, as for speeds; "
     "tailwind-same-side: this tailwind band lies on the headwind bands' side of calm; read: the temperatures "
     "the program reads the family at, -35 C to each row's hot end unless stated)",
     &Parser::ParseFamily},
    {"band-against", "KT [shape] TABLE... (the built band of the family at KT headwind, its tables)",
     &Parser::ParseBandAgainst},
    {"band-unordered", "ROWS SLOTS from T [to T]", &Parser::ParseBandUnordered},
    {"row-unordered", "ROWS SLOTS from T [to T] (against the row above, out of the stated row order)",
     &Parser::ParseBandUnordered},
    {"gap-unordered",
     "ROWS SLOTS from T [to T] [against TABLE...] (on the wrong side of a stated gap, as the data give it; "
     "with against, of the gaps stated against those tables only)",
     &Parser::ParseBandUnordered},
    {"off-chart", "ROWS SLOTS (curves written out whole that encode off the chart)", &Parser::ParseOffChart},
    {"gap-below", "MIN from T to T TABLE... (at least MIN below that chart at the same row and weight)",
     &Parser::ParseGap},
    {"gap-above", "MIN from T to T TABLE... (at least MIN above that chart at the same row and weight)",
     &Parser::ParseGap},
    {"gap-through-order", "(the fit holds a slot to a gap also where the weight order carries its neighbour's hold)",
     &Parser::ParseGapThroughOrder},
    {"range", "ROWS MIN MAX [from T] [to T|last]", &Parser::ParseRange},
    {"pieces", "TABLE N", &Parser::ParsePieceCount},
    // Shaping: how the generator fills what the data leave open.
    {"proportions", "ROW (a row written out whole)", &Parser::ParseProportions},
    {"shapes", "reversing|falling|on-chord|last-line", &Parser::ParseShapes},
    {"band-hold", "H (a curve held to a band or stated gap is drawn H inside it)", &Parser::ParseBandHold},
    {"read-to", "T (the chart is never read above T: its curves are fitted up to T)", &Parser::ParseReadTo},
    {"pinned-last", "anchored", &Parser::ParsePinnedLast},
    {"shape-from", "TABLE... [blended [by-slot]|between-slots]", &Parser::ParseShapeFrom},
    {"weight-proportional", "no", &Parser::ParseWeightProportional},
    {"weight-values", "fitted [shifting|pairs]", &Parser::ParseWeightValues},
    {"fit", "monotone [whole-knots] [every-piece]", &Parser::ParseFit},
    {"merge-pieces",
     "TOLERANCE [between-knots LOOSE] (neighbouring fitted pieces one polynomial reproduces that closely become one)",
     &Parser::ParseMergePieces},
    {"shape-curve", "ROWS SLOTS: SEGMENT; ... (as 'curve', not data: a reconstructed curve held as written)",
     &Parser::ParseCurve},
    {"shape-piece", "ROW SLOT from B: POLY (as 'piece', not data: a reconstructed piece held as written)",
     &Parser::ParsePiece},
    {"node", "ROW SLOT|wWEIGHT T VALUE (a value the reconstruction passes, not data: held as a value)",
     &Parser::ParseValue},
    {"lowest", "ROWS SLOT VALUE (the curve's lowest value over -35 to 55 C)", &Parser::ParseLowest},
    {"shortest", "ROWS SLOT [never | within MAX] from T to T (the slot is, is never, or lies at most MAX above the row's shortest value)",
     &Parser::ParseShortest},
    {"highest", "ROWS SLOTS at T (the row's highest value at T is in these slots, every other below)",
     &Parser::ParseHighest},
};

bool Parser::Directive(std::string_view content) {
    // The line is neither empty nor led by blanks, as Run has trimmed it, so there is a first word
    // and the rest begins right behind it. Commas stay inside the words to keep selectors whole.
    Line line{Words(content, false), {}};
    line.rest = Trim(content.substr(line.words[0].size()));
    const auto keyword = std::find_if(std::begin(kKeywords), std::end(kKeywords),
                                      [&](const Keyword& k) { return k.name == line.words[0]; });
    if (keyword == std::end(kKeywords)) return Fail("unknown directive '" + line.words[0] + "'");
    // Set before the call because Usage reads it to name the keyword and its form.
    keyword_ = &*keyword;
    return (this->*keyword->parse)(line);
}

}  // namespace

ParseResult ParseReference(std::string_view text, const std::string& path) { return Parser(text, path).Run(); }

// Opens path but puts displayPath into the messages, so the two may differ. The file is read as
// bytes; carriage returns that this lets through are trimmed with the lines.
ParseResult ReadReferenceFile(const std::string& path, const std::string& displayPath) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {std::nullopt, displayPath + ": cannot open the file"};
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // The temporary string lives until the call has returned, which the Parser's view into it
    // depends on.
    return ParseReference(buffer.str(), displayPath);
}

}  // namespace rv5::chartgen
