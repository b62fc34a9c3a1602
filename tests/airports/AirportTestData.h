#pragma once

// Builds stored airport and runway files from plain record texts, for the tests.

#include <initializer_list>
#include <string>

#include "airports/AirportFiles.h"

namespace rv5::testing {

// Shifts each character of `plainLines` (lines joined by CR LF, as the files hold them).
inline std::string Stored(std::initializer_list<std::string> plainLines) {
    std::string stored;
    for (const std::string& line : plainLines) {
        for (const char c : line) stored.push_back(static_cast<char>(static_cast<unsigned char>(c) + DataFileShift));
        stored += "\r\n";
    }
    return stored;
}

// An airport line of 23 fields with the fields that matter given; the rest empty.
inline std::string AirportLine(const std::string& key, const std::string& id, const std::string& name,
                               const std::string& elevationFt, const std::string& variation,
                               const std::string& notam = "") {
    return "x," + key + "," + id + ",2026-01,CO,,Aspen," + name + ",39-13-23.5N,141203.5N,106-52-08.4W,384728.4W," +
           elevationFt + "," + variation + ",2025,8820," + (notam.empty() ? "" : "DEN") + "," + notam +
           ",100LLA,,,122.95,122.8,";
}

// A runway line of 26 fields.
inline std::string RunwayLine(const std::string& key, const std::string& lengthFt, const std::string& baseId,
                              const std::string& baseTrue, const std::string& baseElevation, const std::string& recipId,
                              const std::string& recipTrue, const std::string& recipElevation) {
    return key + "," + lengthFt + ",100,ASPH-G," + baseId + "," + baseTrue + "," + baseElevation + ",,,,," + recipId +
           "," + recipTrue + "," + recipElevation + ",,,,,,8006,8006,8006,,,,,";
}

}  // namespace rv5::testing
