#include "tools/chartgen/Families.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace rv5::chartgen {
namespace {

std::string Num(double v) {
    std::ostringstream out;
    out.precision(8);
    out << v;
    return out.str();
}

const charts::ChartTable* Holding(const FamilyMember& m, double rowFt) {
    for (const charts::ChartTable* t : m.tables) {
        if (charts::FindRow(*t, rowFt) != nullptr) return t;
    }
    return nullptr;
}

// The hottest temperature at which a row is read: its hot limit, or the row 1000 ft below's
// when an altitude interpolation reads this row as its upper one there (at most 55 C).
double HotEnd(double rowFt) { return std::max(HotLimit(rowFt), HotLimitOfRowBelow(rowFt)); }

// The hottest temperature at which the family reads a row: the row's hot end, or the family's
// own limit when it states a lower one.
double ReadEnd(const FamilyMembership& family, double rowFt) {
    return family.readToC ? std::min(*family.readToC, HotEnd(rowFt)) : HotEnd(rowFt);
}

// The temperatures a family reads a row at, on the check's grid: every whole degree from the
// family's coldest, and the end itself.
std::vector<double> Temperatures(const FamilyMembership& family, double rowFt) {
    const double end = ReadEnd(family, rowFt);
    std::vector<double> grid;
    for (double t = family.readFromC; t < end; t += 1) grid.push_back(t);
    grid.push_back(end);
    return grid;
}

std::vector<double> Slots(const charts::ChartTable& table, double rowFt, double t) {
    std::vector<double> values(charts::SlotWeights(table.slotSet).size());
    charts::FillChartSlots(table, rowFt, t, values);
    return values;
}

// Values in order when `greater` gives at least `lesser`, less an allowance.
bool InOrder(double greater, double lesser, double allowance) { return greater >= lesser - allowance - 1e-9; }

void CheckWithin(const FamilyMember& m, bool honour, std::vector<FamilyBreach>& out) {
    const Reference& ref = *m.reference;
    if (ref.family.bandsOnly) return;
    const int rising = -ref.family.direction;  // +1: distances grow with altitude and weight
    for (std::size_t r = 0; r < ref.rows.size(); ++r) {
        const double row = ref.rows[r];
        const charts::ChartTable* table = Holding(m, row);
        if (table == nullptr) continue;
        const OrderRule* order = ref.OrderFor(row);
        const bool weightOrdered = order != nullptr && order->direction != 0;
        const auto upper = ref.NextRow(row);
        const charts::ChartTable* upperTable = upper ? Holding(m, *upper) : nullptr;
        // A stated negative margin lets the next row go that far the other way.
        auto altitudeAllowance = [&](int slot, double t) {
            const RowOrderRule* rowOrder = ref.RowOrderFor(row, slot, t);
            if (rowOrder == nullptr) rowOrder = ref.RowOrderFor(row, slot);
            return honour && rowOrder && rowOrder->margin < 0 ? -rowOrder->margin : 0.0;
        };
        // A stated bowl (a negative order margin: light slots the data leave up to that much
        // above a heavier neighbour) lets the pair go that far the other way.
        auto weightAllowance = [&](int heavier) {
            const double margin = ref.OrderMargin(row, heavier);
            return honour && margin < 0 ? -margin : 0.0;
        };
        for (double t : Temperatures(ref.family, row)) {
            const std::vector<double> here = Slots(*table, row, t);
            for (std::size_t k = 0; weightOrdered && k + 1 < here.size(); ++k) {
                const int heavier = static_cast<int>(k) + 1;
                if (honour && ref.OrderExempt(row, heavier, heavier + 1, t)) continue;
                if (InOrder(rising * here[k], rising * here[k + 1], weightAllowance(heavier))) continue;
                out.push_back({FamilyBreach::Kind::Weight, ref.family.name, std::string(table->name),
                               std::string(table->name), row, row, heavier, heavier + 1, t, here[k], here[k + 1]});
            }
            if (upperTable == nullptr || t > ReadEnd(ref.family, *upper)) continue;
            const std::vector<double> above = Slots(*upperTable, *upper, t);
            for (std::size_t k = 0; k < here.size(); ++k) {
                const int slot = static_cast<int>(k) + 1;
                if (honour && ref.RowOrderExempt(row, slot, t)) continue;
                if (InOrder(rising * above[k], rising * here[k], altitudeAllowance(slot, t))) continue;
                out.push_back({FamilyBreach::Kind::Altitude, ref.family.name, std::string(upperTable->name),
                               std::string(table->name), *upper, row, slot, slot, t, above[k], here[k]});
            }
        }
    }
}

void CheckBands(const FamilyMember& more, const FamilyMember& less, bool honour, std::vector<FamilyBreach>& out) {
    const Reference& ref = *more.reference;
    // A tailwind band stated on the headwind bands' side of calm turns the order of its pair.
    const bool turned = less.reference->family.tailwindSameSide && less.reference->family.headwindKt < 0;
    const int direction = turned ? -ref.family.direction : ref.family.direction;
    // A stated exception frees the pair in the file of either band that is held against the
    // other (a tailwind band states its own against calm).
    const Reference& calmer = *less.reference;
    const bool calmerHeldAgainstThis =
        std::any_of(calmer.bandNeighbours.begin(), calmer.bandNeighbours.end(),
                    [&ref](const BandNeighbour& b) { return b.headwindKt == ref.family.headwindKt; });
    const auto exempt = [&](double row, int slot, double t) {
        return honour && (ref.BandExempt(row, slot, t) || (calmerHeldAgainstThis && calmer.BandExempt(row, slot, t)));
    };
    for (double row : ref.rows) {
        const charts::ChartTable* table = Holding(more, row);
        const charts::ChartTable* other = Holding(less, row);
        if (table == nullptr || other == nullptr || table->slotSet != other->slotSet) continue;
        for (double t : Temperatures(ref.family, row)) {
            const std::vector<double> windier = Slots(*table, row, t);
            const std::vector<double> calmerSlots = Slots(*other, row, t);
            for (std::size_t k = 0; k < windier.size(); ++k) {
                const int slot = static_cast<int>(k) + 1;
                if (InOrder(direction * windier[k], direction * calmerSlots[k], 0) || exempt(row, slot, t)) continue;
                out.push_back({FamilyBreach::Kind::Band, ref.family.name, std::string(table->name),
                               std::string(other->name), row, row, slot, slot, t, windier[k], calmerSlots[k]});
            }
        }
    }
}

const char* KindName(FamilyBreach::Kind kind) {
    switch (kind) {
        case FamilyBreach::Kind::Band:
            return "wind bands";
        case FamilyBreach::Kind::Altitude:
            return "altitude";
        case FamilyBreach::Kind::Weight:
            return "weight";
    }
    return "";
}

}  // namespace

double FamilyBreach::Amount() const { return std::abs(value - otherValue); }

std::string FamilyBreach::Text() const {
    std::ostringstream out;
    out << table << " row " << Num(rowFt) << " slot " << slot << " at " << Num(temperatureC) << " C gives "
        << Num(value) << ", " << otherTable << " row " << Num(otherRowFt) << " slot " << otherSlot << " gives "
        << Num(otherValue) << ": out of the " << KindName(kind) << " order of family " << family << " by "
        << Num(Amount());
    return out.str();
}

std::vector<FamilyBreach> CheckFamilies(const std::vector<FamilyMember>& members, StatedExceptions exceptions) {
    const bool honour = exceptions == StatedExceptions::Honoured;
    std::vector<FamilyBreach> breaches;
    std::map<std::string, std::vector<const FamilyMember*>> families;
    for (const FamilyMember& m : members) {
        if (m.reference == nullptr || m.reference->family.name.empty()) continue;
        families[m.reference->family.name].push_back(&m);
        CheckWithin(m, honour, breaches);
    }
    for (auto& [name, bands] : families) {
        std::stable_sort(bands.begin(), bands.end(), [](const FamilyMember* a, const FamilyMember* b) {
            return a->reference->family.headwindKt < b->reference->family.headwindKt;
        });
        for (std::size_t i = 1; i < bands.size(); ++i) CheckBands(*bands[i], *bands[i - 1], honour, breaches);
    }
    return breaches;
}

std::vector<std::string> SummariseExceptions(const std::vector<FamilyMember>& members) {
    using Point = std::tuple<FamilyBreach::Kind, std::string, double, int, double>;
    const auto pointOf = [](const FamilyBreach& b) { return Point{b.kind, b.table, b.rowFt, b.slot, b.temperatureC}; };
    std::set<Point> unexcused;
    for (const FamilyBreach& b : CheckFamilies(members)) unexcused.insert(pointOf(b));
    std::vector<FamilyBreach> freed;
    for (FamilyBreach& b : CheckFamilies(members, StatedExceptions::Ignored)) {
        if (!unexcused.contains(pointOf(b))) freed.push_back(std::move(b));
    }
    std::vector<std::string> lines = SummariseBreaches(freed);
    for (std::string& line : lines) line.replace(line.find(" points, "), 9, " points freed by stated exceptions, ");
    return lines;
}

std::vector<std::string> SummariseBreaches(const std::vector<FamilyBreach>& breaches) {
    std::map<std::pair<std::string, std::string>, std::pair<int, const FamilyBreach*>> summary;
    for (const FamilyBreach& b : breaches) {
        auto& [count, largest] = summary[{b.family, std::string(KindName(b.kind)) + " " + b.table}];
        ++count;
        if (largest == nullptr || b.Amount() > largest->Amount()) largest = &b;
    }
    std::vector<std::string> lines;
    for (const auto& [key, entry] : summary) {
        lines.push_back(key.first + ", " + key.second + ": " + std::to_string(entry.first) + " points, largest " +
                        entry.second->Text());
    }
    return lines;
}

}  // namespace rv5::chartgen
