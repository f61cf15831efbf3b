#pragma once
// The Sun's apparent geocentric place, the one computation under both the
// solar terms (its ecliptic longitude) and the equation of time (its right
// ascension):
//   1. Earth's heliocentric and barycentric position and velocity, eraEpv00
//      (TDB taken as TT: they differ by under 2 ms);
//   2. the Sun where it was when the light left it (light time ≈ 8.3 min);
//   3. annual aberration with Earth's barycentric velocity, eraAb.
// The result is referred to the GCRS axes; the caller turns it to the
// ecliptic or the equator of date. Source: the routines of ERFA (liberfa),
// derived from the IAU SOFA library; IERS Conventions (2010), chapter 5.

#include <array>

namespace hoshi {

using Vector3 = std::array<double, 3>;

struct SunPlace {
    Vector3 apparent; // unit vector towards the Sun as seen, light time and aberration applied
    Vector3 toSun;    // Earth to the Sun at the light-time corrected position, au
    Vector3 motion;   // the Sun's geometric motion relative to Earth, au per day
};

// The Sun's place at the TT instant ttJd (Julian Date).
SunPlace apparentSun(double ttJd);

} // namespace hoshi
