#pragma once

// The order between the charts of one family: the wind bands of one quantity and
// configuration (a reference file says which family it belongs to and at what headwind, with
// `family NAME headwind KT less|greater`). Over every temperature a row admits, from -35 C to
// its hot limit or, where the upper row of an altitude interpolation is read beyond it, the hot
// limit of the row below (at most 55 C), on a 1 C grid:
// - bands: a band with more headwind gives at most (less) or at least (greater) what the band
//   with the next lower headwind gives, except where its file states `band-unordered`;
// - altitude: the next row gives at least (for a quantity that falls with headwind) or at
//   most as much, less any margin the file's row order states;
// - weight: a heavier slot gives at least (falls with headwind) or at most as much as the next
//   lighter one, except the stated exceptions of the slot order.
// A `bands-only` family (speeds) keeps only the order of its bands.

#include <string>
#include <vector>

#include "charts/ChartTable.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen {

struct FamilyMember {
    const Reference* reference = nullptr;
    std::vector<const charts::ChartTable*> tables;  // the tables it holds (one or two halves)
};

struct FamilyBreach {
    enum class Kind { Band, Altitude, Weight };
    Kind kind = Kind::Band;
    std::string family;
    std::string table;       // the band with more headwind, the upper row, the heavier slot
    std::string otherTable;  // what it is compared with
    double rowFt = 0, otherRowFt = 0;
    int slot = 0, otherSlot = 0;
    double temperatureC = 0;
    double value = 0, otherValue = 0;
    double Amount() const;  // how far out of order
    std::string Text() const;
};

// Whether the exceptions the files state free the points they name (the check), or are
// counted as breaches too (to report how far the stated exceptions reach).
enum class StatedExceptions { Honoured, Ignored };

// Every breach of the order between and within the members, members of one family named alike.
std::vector<FamilyBreach> CheckFamilies(const std::vector<FamilyMember>& members,
                                        StatedExceptions exceptions = StatedExceptions::Honoured);

// Per family, kind and table: how many points the stated exceptions free and the furthest out
// of order of them, one line each.
std::vector<std::string> SummariseExceptions(const std::vector<FamilyMember>& members);

// Per family and kind: how many breaches and the largest, one line each.
std::vector<std::string> SummariseBreaches(const std::vector<FamilyBreach>& breaches);

}  // namespace rv5::chartgen
