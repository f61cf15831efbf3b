/*
 * Checked lookups into the palace and solar-term tables, one-step walks round the eight outer
 * palaces, and arithmetic on stem–branch pairs of the sixty-cycle.
 */
#include "vocabulary.h"

#include <string>

namespace hoshi {

int loshu(PalaceNo p) {
    // p < 1 becomes −1, so the unused entry 0 is rejected by at like any negative index.
    return at(loshuTable, p < 1 ? -1 : p, Field::palace);
}

PalaceNo loshuPalace(int n) {
    return at(loshuPalaceTable, n < 1 ? -1 : n, Field::loshuNumber);
}

int homeMon(PalaceNo p) {
    return at(homeMonTable, p < 1 ? -1 : p, Field::palace);
}

int sekkiPalace(int sekkiNo) {
    return at(sekkiPalaceTable, sekkiNo, Field::solarTerm);
}

int riti2ring(PalaceNo p) {
    // The ring lookups return −1 instead of throwing, and the centre's own table entry is −1, so
    // riti2ring(5) is −1 too.
    return p >= 1 && p <= 9 ? clockwiseRingPos[p] : -1;
}

PalaceNo ring2riti(int r) {
    return r >= 1 && r <= 8 ? clockwiseRing[r] : -1;
}

int riti2ord(PalaceNo p) {
    return p >= 1 && p <= 9 ? counterRingPos[p] : -1;
}

PalaceNo ord2riti(int r) {
    return r >= 1 && r <= 8 ? counterRing[r] : -1;
}

void requireOuterPalace(PalaceNo p, Field field) {
    if (riti2ring(p) < 0)
        throw OutOfRangeError(fieldName(field) + "「" + std::to_string(p) + "」は八方位の宮ではありません。");
}

PalaceNo ringNext(PalaceNo p, bool clockwise) {
    requireOuterPalace(p, Field::palace);
    const int r = clockwise ? riti2ring(p) : riti2ord(p);
    // r % 8 + 1 wraps position 8 back to 1; for example, palace 4 sits at clockwise position 8, so
    // the next palace clockwise is palace 1.
    return clockwise ? ring2riti(r % 8 + 1) : ord2riti(r % 8 + 1);
}

bool isKansi(StemNo kan, BranchNo si) {
    return kan >= 1 && kan <= 10 && si >= 1 && si <= 12 && (kan - si) % 2 == 0;
}

void requireKansi(StemNo kan, BranchNo si) {
    checkRange(kan, 1, 10, Field::stem);
    checkRange(si, 1, 12, Field::branch);
    if (!isKansi(kan, si))
        throw OutOfRangeError(
            fieldName(Field::kansi) + "「" + std::string(kanName[static_cast<std::size_t>(kan)]) +
            std::string(siName[static_cast<std::size_t>(si)]) +
            "」は六十干支にない組み合わせです（陽の干は陽の支と、陰の干は陰の支と組みます）。");
}

int sexagenary(StemNo kan, BranchNo si) {
    requireKansi(kan, si);
    // The n with n ≡ kan (mod 10) and n ≡ si (mod 12), as walking the cycle finds it.
    return floorMod(6 * (kan - 1) - 5 * (si - 1), 60) + 1;
}

std::pair<StemNo, BranchNo> kansiOf(int n) {
    checkRange(n, 1, 60, Field::sexagenaryNumber);
    return {(n - 1) % 10 + 1, (n - 1) % 12 + 1};
}

StemNo junsyu(StemNo kan, BranchNo si) {
    requireKansi(kan, si);
    int m = floorMod(kan - si, 12);
    // Stem and branch share parity, so m is even (0..10) and m / 2 picks one of six stems 5..10;
    // for example, 甲戌 gives m = 2, so the result is 6 (己).
    return 5 + m / 2;
}

} // namespace hoshi
