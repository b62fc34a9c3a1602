#pragma once

// What a chart's reference file holds: everything the aircraft data give about one chart
// (rows, slots, breakpoints, degrees, pieces written out, reference values and stated
// features). The format is described in charts/README.md; ParseReference reads it.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "charts/WeightSlots.h"

namespace rv5::chartgen {

// c0 + c1*T + c2*T^2 + c3*T^3 + c4*T^4
using Coefficients = std::array<double, 5>;

// Highest power with a coefficient other than 0 (0 for a constant, also for 0 itself).
int DegreeOf(const Coefficients& c);

// A temperature as the reference files write it: a number, or one of the row's own
// temperatures (standard atmosphere, hot limit, hot limit of the row 1000 ft below).
struct Temperature {
    enum class Kind { Number, Isa, Hot, HotBelow };
    Kind kind = Kind::Number;
    double valueC = 0;
    double Resolve(double rowFt) const;
    std::string Text() const;
};

double IsaTemperature(double rowFt);       // 15 - 0.00198 * row
double HotLimit(double rowFt);             // 55.3 - 0.00214285714285714 * row
double HotLimitOfRowBelow(double rowFt);   // the hot limit of row - 1000, at most 55

// One value the chart must give: at a slot (or at a working weight, through the weight
// interpolation), at T or just below T, to the precision the data print it.
struct ReferenceValue {
    double rowFt = 0;
    int slot = 0;           // 1-based; 0 when weightLb is used
    double weightLb = 0;
    Temperature temperature;
    bool justBelow = false; // the limit from below: the piece that ends at T
    double value = 0;
    double tolerance = 0;   // half a unit of the printed precision, or the stated one
    bool approximate = false;  // an "about" value: fitted as closely as possible, checked within tolerance
    int line = 0;
};

// A piece written out by the data. startC is -infinity for a curve's first piece.
struct GivenPiece {
    double startC = 0;
    Coefficients c{};
    int line = 0;
};

// Which pieces of a curve a degree rule speaks of.
struct PieceSelector {
    enum class Kind { All, First, Last, Inner, StartingIn };
    Kind kind = Kind::All;
    double fromC = 0, toC = 0;  // StartingIn: pieces starting at fromC <= start < toC
};

struct DegreeRule {
    std::vector<double> rows;
    std::vector<int> slots;
    PieceSelector pieces;
    int degree = 2;
    int line = 0;
};

struct SlopeRule {
    std::vector<double> rows;
    std::vector<int> slots;
    bool last = false;  // false: the first piece
    double minSlope = 0, maxSlope = 0;
    int line = 0;
};

// A stated step at a breakpoint: value of the piece that begins there minus the value the
// piece below reaches there.
struct StatedStep {
    double rowFt = 0;
    int slot = 0;
    double atC = 0;
    double size = 0;
    double tolerance = 0;
    int line = 0;
};

struct OrderRule {
    std::vector<double> rows;
    int direction = 0;  // +1: a heavier slot gives at least as much; -1: at most as much; 0: none
    double margin = 0;
    Temperature from{Temperature::Kind::Number, -35};
    Temperature to{Temperature::Kind::Hot, 0};
};

// A stated exception to the order: in these rows the pair may be out of order over [from, to].
struct OrderException {
    std::vector<double> rows;
    int heavierSlot = 0, lighterSlot = 0;
    double fromC = 0, toC = 1e9;
    int line = 0;
};

// One output table: the rows it holds and where its generated file goes (below charts/).
struct OutputTable {
    std::string name;
    double firstRowFt = 0, lastRowFt = 0;
    std::string directory;
};

struct Reference {
    std::string path;  // as given to the parser, for messages and the generated header
    std::string chartName;
    std::string quantity;
    std::string slotSetName;
    charts::WeightSlotSet slotSet = charts::WeightSlotSet::Takeoff12;
    int slotCount = 0;
    std::vector<double> rows;
    std::vector<OutputTable> tables;

    // Per row and slot (slot 1-based).
    std::map<std::pair<double, int>, std::vector<double>> breakpoints;
    std::map<std::pair<double, int>, std::vector<GivenPiece>> givenPieces;

    std::vector<DegreeRule> degreeRules;  // later rules override earlier ones
    std::vector<SlopeRule> slopeRules;
    std::vector<StatedStep> steps;
    std::vector<ReferenceValue> values;
    std::vector<OrderRule> orderRules;  // later rules override earlier ones for their rows
    std::vector<OrderException> orderExceptions;
    double continuityTolerance = 0;

    const std::vector<double>& Breakpoints(double rowFt, int slot) const;
    // The given piece starting at startC (-infinity for the first), if any.
    const GivenPiece* FindGivenPiece(double rowFt, int slot, double startC) const;
    int DegreeFor(double rowFt, int slot, std::size_t pieceIndex) const;
    std::optional<std::pair<double, double>> SlopeRangeFor(double rowFt, int slot, bool last) const;
    const OrderRule* OrderFor(double rowFt) const;
    const StatedStep* FindStep(double rowFt, int slot, double atC) const;
    bool OrderExempt(double rowFt, int heavierSlot, int lighterSlot, double temperatureC) const;
    const OutputTable* TableNamed(std::string_view name) const;
};

struct ParseResult {
    std::optional<Reference> reference;
    std::string error;  // "path:line: message" when the file cannot be read
};

ParseResult ParseReference(std::string_view text, const std::string& path);
ParseResult ReadReferenceFile(const std::string& path, const std::string& displayPath);

// Reads a polynomial as the charts write it: "0.2*T^2 + 17*T + 3580", "12·T + 3770",
// "111 - 0.2 T", "T^2", "4980". Returns nullopt on anything else.
std::optional<Coefficients> ParsePolynomial(std::string_view text);

}  // namespace rv5::chartgen
