/*
 * Maps a case's flaps and anti-ice settings, with the caller's choice of wet data, to one of eight
 * configurations, and converts wet configurations to their counterparts without wet data.
 */
#include "engine/TakeoffConfiguration.h"

namespace rv5 {

Configuration ConfigurationOf(const PerformanceCase& performanceCase, bool wetData) {
    const bool flaps15 = performanceCase.FlapsSetting != 0;
    const bool antiIce = performanceCase.AntiIceOn != 0;
    if (flaps15) {
        if (wetData) return antiIce ? Configuration::Flaps15WetAntiIce : Configuration::Flaps15Wet;
        return antiIce ? Configuration::Flaps15AntiIce : Configuration::Flaps15;
    }
    if (wetData) return antiIce ? Configuration::Flaps0WetAntiIce : Configuration::Flaps0Wet;
    return antiIce ? Configuration::Flaps0AntiIce : Configuration::Flaps0;
}

// Configurations without wet data come back unchanged. IsWetData relies on this, so a new wet
// enumerator needs its own case here or it would count as not wet.
Configuration WithoutWetData(Configuration configuration) {
    switch (configuration) {
        case Configuration::Flaps0Wet:
            return Configuration::Flaps0;
        case Configuration::Flaps0WetAntiIce:
            return Configuration::Flaps0AntiIce;
        case Configuration::Flaps15Wet:
            return Configuration::Flaps15;
        case Configuration::Flaps15WetAntiIce:
            return Configuration::Flaps15AntiIce;
        default:
            return configuration;
    }
}

// Flaps15Wet maps to Flaps15, which differs, so the answer is true; Flaps15 maps to itself, giving
// false.
bool IsWetData(Configuration configuration) { return WithoutWetData(configuration) != configuration; }

}  // namespace rv5
