#pragma once

// What the generator tests share: a reference text built into tables, and whether the
// generator's complaints name a text.

#include <gtest/gtest.h>

#include <string>

#include "tools/chartgen/Generator.h"
#include "tools/chartgen/Reference.h"

namespace rv5::chartgen::testing {

inline GenerateResult BuildText(const std::string& text, const std::string& fileName) {
    const auto parsed = ParseReference(text, fileName);
    EXPECT_TRUE(parsed.reference.has_value()) << parsed.error;
    if (!parsed.reference) return {};
    return Generate(*parsed.reference);
}

inline bool ErrorsName(const GenerateResult& result, const std::string& text) {
    for (const std::string& e : result.errors) {
        if (e.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace rv5::chartgen::testing
