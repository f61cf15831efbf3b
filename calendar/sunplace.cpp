#include "sunplace.h"

#include <cmath>
#include <erfa.h>
#include <erfam.h>

namespace hoshi {

SunPlace apparentSun(double ttJd) {
    double pvh[2][3], pvb[2][3];
    eraEpv00(ttJd, 0.0, pvh, pvb);

    // Earth to Sun (au), with the Sun moved back along its barycentric
    // motion by the light time.
    SunPlace s;
    double sunVel[3];
    for (int i = 0; i < 3; ++i) {
        sunVel[i] = pvb[1][i] - pvh[1][i];
        s.toSun[i] = -pvh[0][i];
        s.motion[i] = -pvh[1][i];
    }
    const double lightDays = eraPm(s.toSun.data()) * ERFA_AULT / ERFA_DAYSEC;
    for (int i = 0; i < 3; ++i) s.toSun[i] -= lightDays * sunVel[i];

    // Annual aberration: Earth's barycentric velocity in units of c.
    double dist, dir[3], v[3];
    eraPn(s.toSun.data(), &dist, dir);
    for (int i = 0; i < 3; ++i) v[i] = pvb[1][i] * ERFA_AULT / ERFA_DAYSEC;
    eraAb(dir, v, dist, std::sqrt(1.0 - eraPdp(v, v)), s.apparent.data());
    return s;
}

} // namespace hoshi
