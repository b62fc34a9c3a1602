// chartgen: builds chart tables from chart reference files.
//
//   chartgen --root DIR FILE.ref...   writes DIR/charts/<dir>/<Name>.chart.cpp for every table
//                                     of every file (FILE relative to DIR, as the header names it),
//                                     each with the largest change against the table of that name
//                                     the program held when chartgen was built
//   chartgen --names FILE.ref...      prints the names of the tables the files define
//   chartgen --families FILE.ref...   prints, per family, the points out of the order of the wind
//                                     bands, the rows and the slots in the tables it was built with
//   chartgen --report FILE.ref...     prints, per family, the points its stated exceptions free (how
//                                     many, the largest), and per table the pieces it holds against
//                                     the count the data state
//   chartgen --inspect DIR FILE.ref...  like --root, but writes the tables even when a check fails
//                                     (to look at them; such tables are never to be checked in)
//
// Exits with 1 and a message naming file, line, table, row, slot and piece when a file
// cannot be read or a table cannot meet its data.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "charts/ChartRegistry.h"
#include "tools/chartgen/ChartWriter.h"
#include "tools/chartgen/Families.h"
#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"
#include "tools/chartgen/TableChange.h"

namespace {

int Usage() {
    std::cerr << "usage: chartgen --root REPOSITORY FILE.ref...\n"
                 "       chartgen --inspect REPOSITORY FILE.ref...\n"
                 "       chartgen --names FILE.ref...\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace rv5::chartgen;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) return Usage();
    if (args[0] == "--families" || args[0] == "--report") {
        // The order within and between the charts of each family, as the program holds them.
        std::vector<Reference> references;
        for (std::size_t i = 1; i < args.size(); ++i) {
            const auto parsed = ReadReferenceFile(args[i], args[i]);
            if (!parsed.reference) {
                std::cerr << parsed.error << "\n";
                return 1;
            }
            references.push_back(*parsed.reference);
        }
        std::vector<FamilyMember> members;
        for (const Reference& ref : references) {
            FamilyMember m{&ref, {}};
            for (const OutputTable& t : ref.tables) {
                if (const auto* table = rv5::FindChartTable(t.name)) m.tables.push_back(table);
            }
            members.push_back(m);
        }
        if (args[0] == "--report") {
            for (const std::string& line : SummariseExceptions(members)) std::cout << line << "\n";
            for (const Reference& ref : references) {
                for (const OutputTable& t : ref.tables) {
                    const auto* table = rv5::FindChartTable(t.name);
                    const auto stated = ref.pieceCounts.find(t.name);
                    std::cout << t.name << ": "
                              << (table ? std::to_string(table->pieces.size()) + " pieces" : std::string("not held"))
                              << (stated != ref.pieceCounts.end() ? ", the data state " + std::to_string(stated->second)
                                                                  : std::string(", no count stated"))
                              << "\n";
                }
            }
            return 0;
        }
        const auto breaches = CheckFamilies(members);
        for (const std::string& line : SummariseBreaches(breaches)) std::cout << line << "\n";
        if (std::getenv("RV5_FAMILIES_ALL") != nullptr) {
            for (const FamilyBreach& b : breaches) std::cout << "  " << b.Text() << "\n";
        }
        return breaches.empty() ? 0 : 1;
    }
    if (args[0] == "--names") {
        for (std::size_t i = 1; i < args.size(); ++i) {
            const auto parsed = ReadReferenceFile(args[i], args[i]);
            if (!parsed.reference) {
                std::cerr << parsed.error << "\n";
                return 1;
            }
            for (const OutputTable& t : parsed.reference->tables) std::cout << t.name << "\n";
        }
        return 0;
    }
    const bool inspect = args[0] == "--inspect";
    if ((args[0] != "--root" && !inspect) || args.size() < 3) return Usage();
    const fs::path root = args[1];
    int status = 0;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string display = fs::path(args[i]).lexically_normal().generic_string();
        const auto parsed = ReadReferenceFile((root / args[i]).string(), display);
        if (!parsed.reference) {
            std::cerr << parsed.error << "\n";
            status = 1;
            continue;
        }
        const GenerateResult result = Generate(*parsed.reference);
        if (!result.errors.empty()) {
            std::cerr << display << ": cannot build its tables:\n";
            for (const std::string& e : result.errors) std::cerr << "  " << e << "\n";
            status = 1;
            if (!inspect) continue;
        }
        for (const BuiltTable& table : result.tables) {
            const fs::path dir = root / "charts" / table.directory;
            fs::create_directories(dir);
            const fs::path file = dir / (table.name + ".chart.cpp");
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << WriteChartSource(table, display);
            if (!out) {
                std::cerr << file.string() << ": cannot write\n";
                return 1;
            }
            // The program's table of that name is the one checked in when chartgen was built.
            const rv5::charts::ChartTable* before = rv5::FindChartTable(table.name);
            std::cout << "wrote " << fs::relative(file, root).generic_string() << ": "
                      << (before ? DescribeChange(CompareTables(*before, table.View())) : "a new table") << "\n";
        }
    }
    return status;
}
