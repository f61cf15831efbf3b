/*
 * Maps a PatternId to the matching per-group array of Tkyokaku. textSlot and holds first check the
 * member against groupSize and then switch on the group. Every array keeps an unused element 0, so
 * member k sits at index k. Texts are written only through assignTexts, which walks the slots
 * through patternAt, and makeList reads the flags as the board calculators last set them.
 */
#include "kyokaku.h"

#include "errors.h"

namespace hoshi {

std::string& Tkyokaku::textSlot(PatternId id) {
    checkRange(id.member, 1, groupSize(id.group), Field::patternMember);
    const auto k = static_cast<std::size_t>(id.member);
    switch (id.group) {
    case PatternGroup::single:
        return kakuText[k];
    case PatternGroup::board:
        return banText[k];
    case PatternGroup::nenkaku:
        return nenkakuText[k];
    case PatternGroup::hikan:
        return hikanText[k];
    case PatternGroup::fukugin:
        return fukuginText[k];
    case PatternGroup::fukuginSei:
        return fukuginSeiText[k];
    case PatternGroup::hangin:
        return hanginText[k];
    case PatternGroup::hanginSei:
        return hanginSeiText[k];
    }
    // A group value outside PatternGroup's enumerators falls through the switch and ends here.
    throw std::logic_error("unknown pattern group");
}

const std::string& Tkyokaku::text(int slot) const {
    return text(patternAt(slot));
}

const std::string& Tkyokaku::text(PatternId id) const {
    // textSlot only returns a reference, and this overload hands it out read-only.
    return const_cast<Tkyokaku*>(this)->textSlot(id);
}

void Tkyokaku::assignTexts(std::span<const std::string_view, textCount> texts) {
    // Slot s takes texts[s − 1]. Slot 1 is single member 1, and slot 15 is board member 1, because
    // the single group has 14 members.
    for (int slot = 1; slot <= textCount; ++slot) textSlot(patternAt(slot)) = texts[slot - 1];
}

bool Tkyokaku::holds(PatternId id, PalaceNo p) const {
    checkRange(p, 1, 9, Field::palace);
    checkRange(id.member, 1, groupSize(id.group), Field::patternMember);
    const auto k = static_cast<std::size_t>(id.member);
    const auto q = static_cast<std::size_t>(p);
    switch (id.group) {
    case PatternGroup::single:
        // The layouts differ: single flags are [member][palace], board flags ignore p, and the
        // other groups are [palace][member].
        return kakuFlag[k][q] != 0;
    case PatternGroup::board:
        return banFlag[k] != 0;
    case PatternGroup::nenkaku:
        return nenkakuFlag[q][k] != 0;
    case PatternGroup::hikan:
        return hikanFlag[q][k] != 0;
    case PatternGroup::fukugin:
        return fukuginFlag[q][k] != 0;
    case PatternGroup::fukuginSei:
        return fukuginSeiFlag[q][k] != 0;
    case PatternGroup::hangin:
        return hanginFlag[q][k] != 0;
    case PatternGroup::hanginSei:
        return hanginSeiFlag[q][k] != 0;
    }
    return false;
}

void Tkyokaku::makeList(int p) {
    checkRange(p, 1, 9, Field::palace);
    // Cleared first so that no text from the previous palace lingers past the new kakuCount.
    for (auto& line : kakuList) line.clear();
    int n = 0;
    for (const auto& group : patterns::groups)
        for (int member = 1; member <= group.size; ++member) {
            const PatternId id{group.group, member};
            if (!holds(id, p)) continue;
            // The rules set at most 21 lines for a palace; flags set by hand
            // beyond the list's 30 lines are an error, not an overflow.
            checkRange(n + 1, 1, listSize, Field::patternListLine);
            // Pre-increment, so the first line lands at index 1 and index 0 stays unused.
            kakuList[static_cast<std::size_t>(++n)] = text(id);
        }
    kakuCount = n;
}

} // namespace hoshi
