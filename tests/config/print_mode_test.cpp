/*
 * Checks when a requested print mode matches a configured one on a given printer. The tests fill a
 * request and a configured mode, call Matches with a set of capabilities and compare the answer.
 * Media is decided by id, unique id, the generic flag or the word "any", and the last of these is
 * also reported through the global g_AnyMediaTypeMatched. Some capabilities excuse a setting that
 * differs, but not for a request that takes any media.
 */
#include "config/capabilities/capability.h"
#include "config/model/print_mode.h"

#include <gtest/gtest.h>

namespace quorel::test {
namespace {

// Starts from a zeroed printer, so capabilities not listed stay off. Each listed one is set both
// as slot and as flag, so the result does not depend on which of the two a check reads.
_TCapabilities printerWith(std::initializer_list<Capability> capabilities)
{
    _TCapabilities printer{};
    for (const Capability capability : capabilities) {
        rowOf(capability).setSlot(printer);
        rowOf(capability).setFlag(printer);
    }
    return printer;
}

TEST(PrintMode, MediaMatchesByIdUniqueIdGenericOrAny)
{
    CPrintModeStandard configured;
    configured.mediaTypeId = "Bond";
    configured.mediaTypeUniqueId = "17";
    configured.printerResolution = 600;

    // Ids compare with case, so "bond" misses "Bond", while the word "any" is recognised in any
    // case. "Film" matches once through the unique id 17 and once through the generic flag.
    const struct {
        const char* id;
        const char* uniqueId;
        bool generic;
        bool matches;
        bool any;
    } cases[] = {
        {"Bond", "", false, true, false},   {"aNy", "", false, true, true},  {"bond", "", false, false, false},
        {"Film", "17", false, true, false}, {"Film", "", true, true, false},
    };
    for (const auto& wanted : cases) {
        CPrintModeStandard request;
        request.mediaTypeId = wanted.id;
        request.mediaTypeUniqueId = wanted.uniqueId;
        request.genericMedia = wanted.generic;
        EXPECT_EQ(request.Matches(configured, {}), wanted.matches) << wanted.id;
        // The row after "aNy" expects false, so Matches has to clear the flag as well as set it,
        // even when the match fails.
        EXPECT_EQ(g_AnyMediaTypeMatched, wanted.any) << wanted.id;

        // A quality the configured mode lacks refuses the request however well the media fits.
        request.qualityId = "Best";
        EXPECT_FALSE(request.Matches(configured, {})) << wanted.id;
    }
}

TEST(PrintMode, KindsNeverMatchEachOtherAndLeaveTheAnyMediaFlag)
{
    // Set by hand to show that a mismatch of kind returns without touching the flag.
    g_AnyMediaTypeMatched = true;
    EXPECT_FALSE(CPrintModeStandard().Matches(CPrintModeContone(), {}));
    EXPECT_TRUE(g_AnyMediaTypeMatched);
}

// The request matches only on the excusing printer, and not even there once it takes any media.
void expectExcusedOnlyBy(const _TCapabilities& excusing, CPrintMode& request, const CPrintMode& configured)
{
    // Proves that the setting really differs, so that the match on the next line is owed to the
    // capability.
    EXPECT_FALSE(request.Matches(configured, {}));
    EXPECT_TRUE(request.Matches(configured, excusing));
    // Changes the caller's object, so a request cannot be used for a second check afterwards. The
    // media itself would match, which leaves the setting as the reason for the refusal.
    request.mediaTypeId = "any";
    EXPECT_FALSE(request.Matches(configured, excusing));
}

TEST(PrintMode, CapabilitiesExcuseSettingsForNamedMediaOnly)
{
    CPrintModeContone grey;
    grey.color = TColor::Grayscale;
    // Efficiency mode alone does not excuse greyscale; together with ink density, below, it does.
    EXPECT_FALSE(grey.Matches(CPrintModeContone(), printerWith({Capability::HasEfficiencyMode})));
    expectExcusedOnlyBy(printerWith({Capability::HasEfficiencyMode, Capability::HasInkdensity}), grey,
                        CPrintModeContone());

    CPrintModeContone economical;
    economical.econoMode = TSwitch::On;
    expectExcusedOnlyBy(printerWith({Capability::HasNoContoneEconoModeCheckRequire}), economical, CPrintModeContone());

    CPrintModeHalftone fast;
    fast.speed = "40";
    expectExcusedOnlyBy(printerWith({Capability::NoSpeedInHalftonePrintModeSupport}), fast, CPrintModeHalftone());
}

} // namespace
} // namespace quorel::test
