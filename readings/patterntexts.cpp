/*
 * Builds the explanation line of every inauspicious pattern once and gives the detector views of
 * them. Per-group arrays hold the explanations in member order. line() joins "■", the label from
 * patternLabel, a colon and the explanation. Lines builds all textCount lines on the first call to
 * lines() and keeps the strings and their views side by side in a function-local static.
 * patternTexts returns those views and assignPatternTexts passes them to the detector, so what it
 * stores points into storage that lives for the rest of the program.
 */
#include "patterntexts.h"

#include <string>

namespace hoshi {

namespace {

// The explanation of each pattern, by group and member as patterns.h lists
// them; the label in front of each comes from the pattern's rule.
// The single patterns, by SinglePattern.
constexpr std::array<std::string_view, groupSize(PatternGroup::single)> singleExplanations = {
    "上下関係の乱れが起こりやすい。",
    "天に網を張られたように身動きが取れず、物事が思うように進みません。",
    "地に網を張られたように足元をすくわれ、トラブルから抜け出せなくなります。",
    "怠け者になる。色情で失敗。",
    "争いごとや衝突が起こり、けがや事故にも注意が必要です。",
    "移動や連絡に支障が出やすく、遠出での迷いや連絡の行き違いから計画が途中で止まってしまいます。",
    "大きな障害が立ちはだかり、交通事故や財の損失が起こりやすくなります。",
    "目下や部下に足をすくわれ、立場や地位が危うくなります。",
    "自分から無理に動いて失敗し、住まいや職場を失うことがあります。",
    "財産や協力者が離れていき、家族や仲間との縁も薄くなります。",
    "乱暴な出来事や争いに巻き込まれ、身近な人との間に亀裂が入ります。旅行や移動中の災難にも注意が必要です。",
    "盗難や詐欺に遭いやすく、財を失います。",
    "文書や言葉が災いを招き、訴訟や口論で損をします。",
    "急激な災難があり、他人に誤解され、困難な事態になります。",
};

// The board patterns, by BoardPattern.
constexpr std::array<std::string_view, groupSize(PatternGroup::board)> boardExplanations = {
    "凶の作用は弱い。休息して英気を養うという良さが、怠けて動かないという悪作用になります。",
    "凶の作用は弱い。開放的という良さがだらしないという悪作用になります。",
    "凶の作用は弱い。生気がみなぎるという良さが、気まぐれで落ち着かないという悪作用になります。",
    "凶の作用は弱い。情熱的という良さが、見栄を張るという悪作用になります。",
    "凶の作用は弱い。口が災いして信用を落とすような事件が起こります。",
    "凶の作用は弱い。身内の財産や相続をめぐるもめごとが、調停や裁判にまで持ち込まれやすくなります。",
    "凶の作用は弱い。強引なやり方がとがめられ、規則違反や処分の問題になりやすくなります。",
    "凶の作用は弱い。細かな約束ごとの食い違いから、契約違反を問われるような面倒が起こります。",
    "凶の作用は弱い。調子に乗って行き過ぎ、交通違反や規則破りでとがめを受けやすくなります。",
    "凶の作用は弱い。隠しごとが表に出て、信頼を損なうような出来事が起こります。",
    "凶の作用は弱い。安定、穏健といった良さがなくなりごたごたが発生します。",
    "凶の作用は弱い。積極性や明るさといった良さが失われ、財運が下がります。",
    "凶の作用は弱い。判断力や知恵といった良さが鈍り、物事を見誤ります。",
    "安定しすぎて成長や発展がまったくありません。",
    "明るさや勢いが封じ込められ、何をしても評価されません。",
    "信用や蓄えが動かなくなり、資金繰りに苦しみます。",
    "才能や技術が埋もれてしまい、活かす機会がありません。",
    "行動力が封じられ、計画が進まずに停滞します。",
    "大凶で方位を使う日・時間などが良くありません。",
};

// 年格, by own stem 甲..癸.
constexpr std::array<std::string_view, groupSize(PatternGroup::nenkaku)> nenkakuExplanations = {
    "大凶で命の危険があります。",
    "外からの横やりで安定を失い、家庭や財産に大きな損害が出ます。",
    "名誉や地位を失い、争いごとで大きな損をします。",
    "判断を誤って大きな失敗をし、文書の災いも起こります。",
    "取引先の破綻や裏切りに巻き込まれ、事業や財産が崩れていきます。",
    "周りの人のもめごとに巻き込まれ、身内や家庭に災いが起こります。",
    "他人の起こした争いや事故に巻き込まれ、けがや病気に注意が必要です。",
    "築いてきたものを失い、立場が危うくなります。",
    "行動が裏目に出て、旅行中の事故や損失が起こります。",
    "隠れた敵に足元をすくわれ、病気や心労が重なります。",
};

// 飛干格, by own stem 甲..癸.
constexpr std::array<std::string_view, groupSize(PatternGroup::hikan)> hikanExplanations = {
    "大凶で命の危険があります。これまでの成果が崩壊します。",
    "自分から無理に動いて足場を崩し、住まいや蓄えを手放すことになります。",
    "強引に攻めて反撃を受け、名誉を失います。",
    "焦って判断を誤り、契約や書類で大きな損をします。",
    "無理な投資や拡大で信用と財を失います。",
    "情に流されて深入りし、身内ともめごとになります。",
    "争いを自分から仕掛けて大けがをするおそれがあります。",
    "意地を張って対立し、これまでの評価を失います。",
    "勢いに任せて動き、取り返しのつかない失敗をします。",
    "自分のついた小さなうそがふくらんで、取り返しのつかない誤解を招きます。",
};

// 伏吟, by stem 甲..癸.
constexpr std::array<std::string_view, groupSize(PatternGroup::fukugin)> fukuginExplanations = {
    "発展し、勢いがあります。",
    "凶の作用は弱い。物事が足踏みし、安定はしても伸びがありません。",
    "凶の作用は弱い。強引さが目立ち、空回りしやすくなります。",
    "善悪の判断が正しくおこなえ、知恵があります。",
    "凶の作用は弱い。頑固になって融通がきかず、話がまとまりません。",
    "凶の作用は弱い。優柔不断になり、ぐずぐずと物事が停滞します。",
    "心身ともに健康で、力強く物事を進めることができます。",
    "凶の作用は弱い。こだわりが強くなり、細かいことで行き詰まります。",
    "凶の作用は弱い。気持ちが落ち着かず、あれこれ手を出して散漫になります。",
    "凶の作用は弱い。停滞が長引き、物事が中断しやすくなります。",
};

// 伏吟, by the rows of the star-and-gate table.
constexpr std::array<std::string_view, groupSize(PatternGroup::fukuginSei)> fukuginSeiExplanations = {
    "凶の作用は弱い。休みが長引き、気がゆるんで機会を逃します。",
    "凶の作用は弱い。成長が停止し、活動が止まってしまいます。",
    "凶の作用は弱い。慎重になりすぎて、せっかくの好機を生かせません。",
    "凶の作用は弱い。せっかちになり、小さなけがや口論が起こりやすくなります。",
    "凶の作用は弱い。迷いが多く、なかなか決断できません。",
    "凶の作用は弱い。見栄を張りすぎて出費がかさみます。",
    "凶の作用は弱い。無理強いが反発を招き、思わぬ騒ぎになります。",
    "凶の作用は弱い。気前が良すぎて、財がなかなかたまりません。",
};

// 反吟, by the rows of the stem-pair table.
constexpr std::array<std::string_view, groupSize(PatternGroup::hangin)> hanginExplanations = {
    "凶の作用は弱い。要領が悪くなり、信用を失います。",
    "凶の作用は弱い。気持ちが揺れ動き、情に流されて損をします。",
    "凶の作用は弱い。強引に進めて行き詰まり、やり直しになります。",
    "凶の作用は弱い。目上の言うことに素直に従えず、引き立てを失います。",
    "凶の作用は弱い。物事が行ったり来たりして、なかなか定まりません。",
    "凶の作用は弱い。停滞していたことが急に動き出し、振り回されます。",
};

// 反吟, by the rows of the star-and-gate table.
constexpr std::array<std::string_view, groupSize(PatternGroup::hanginSei)> hanginSeiExplanations = {
    "凶の作用は弱い。安定するという良さが出ません。",
    "凶の作用は弱い。伸びようとする勢いが疑い深さにそがれます。",
    "凶の作用は弱い。正義感が空回りし、争いを大きくしてしまいます。",
    "凶の作用は弱い。決断力という良さが出ず、迷いが生じます。",
    "凶の作用は弱い。人を助ける余裕がなくなり、援助も得られません。",
    "凶の作用は弱い。気が散って軽はずみな行動が目立ちます。",
    "凶の作用は弱い。勤勉さが空回りし、驚くような出来事に振り回されます。",
    "凶の作用は弱い。落ち着きという良さが出ず、学びごとが身につきません。",
};
// The explanations of a group, member 1 at index 0.
std::span<const std::string_view> explanations(PatternGroup g) {
    // Each array's length is groupSize of its group, so the span returned for a group has exactly
    // as many entries as the group has members.
    switch (g) {
    case PatternGroup::single:
        return singleExplanations;
    case PatternGroup::board:
        return boardExplanations;
    case PatternGroup::nenkaku:
        return nenkakuExplanations;
    case PatternGroup::hikan:
        return hikanExplanations;
    case PatternGroup::fukugin:
        return fukuginExplanations;
    case PatternGroup::fukuginSei:
        return fukuginSeiExplanations;
    case PatternGroup::hangin:
        return hanginExplanations;
    case PatternGroup::hanginSei:
        return hanginSeiExplanations;
    }
    // Reached only for a value that is none of the listed enumerators; the result is an empty
    // span.
    return {};
}

// "■" + label + colon + explanation; the 年格 lines keep the method's
// half-width colon.
std::string line(PatternId id) {
    const std::string_view colon = id.group == PatternGroup::nenkaku ? ":" : "：";
    // Members count from 1, so member 1 reads index 0. For example, fukugin member 4 yields "■" +
    // its label + "：" + the fourth fukugin explanation.
    return "■" + patternLabel(id) + std::string(colon) +
           std::string(explanations(id.group)[static_cast<std::size_t>(id.member - 1)]);
}

// Holds the built strings and the views into them in parallel arrays. Because each view points
// into this object's own text, a copy of a Lines would hold views into the source's strings.
struct Lines {
    std::array<std::string, Tkyokaku::textCount> text;
    std::array<std::string_view, Tkyokaku::textCount> view;
    Lines() {
        // Slots run 1..textCount and patternAt decides which group and member fills each one. The
        // output therefore follows the detector's slot order, not the order of the arrays above.
        for (int slot = 1; slot <= Tkyokaku::textCount; ++slot) {
            const auto i = static_cast<std::size_t>(slot - 1);
            text[i] = line(patternAt(slot));
            // The view is taken after text[i] gets its final value, and text is not changed again,
            // so the view stays on that string.
            view[i] = text[i];
        }
    }
};

const Lines& lines() {
    // A function-local static is built on first use, and C++ makes that initialisation
    // thread-safe. Every later call returns the same object.
    static const Lines built;
    return built;
}

} // namespace

// Returns a reference to the static array, so callers may keep it. Only the first call pays the
// cost of building all the lines.
const std::array<std::string_view, Tkyokaku::textCount>& patternTexts() {
    return lines().view;
}

void assignPatternTexts(Tkyokaku& kyokaku) {
    // The detector receives views into the static strings, not copies made here.
    kyokaku.assignTexts(patternTexts());
}

} // namespace hoshi
