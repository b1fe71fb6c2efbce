/*
 * Lists the substitutes for three font families in static arrays, so the spans it hands out stay
 * valid for as long as the program runs.
 */
#include "rules/stand_in_fonts.h"

namespace corvell::layout {
namespace {

constexpr const char* kForSansSerif[] = {"Liberation Sans", "Arimo", "DejaVu Sans"};
constexpr const char* kForVerdana[] = {"DejaVu Sans", "Bitstream Vera Sans"};
constexpr const char* kForCalibri[] = {"Carlito"};

constexpr StandIn kStandIns[] = {
    {"MS Sans Serif", kForSansSerif},
    {"Verdana", kForVerdana},
    {"Calibri", kForCalibri},
};

} // namespace

std::span<const StandIn> standIns() {
    return kStandIns;
}

} // namespace corvell::layout
