// The claim follow-up windows are registered with the main window's target registry.
#include "startup/Targets.h"

#include <gtest/gtest.h>

TEST(FollowUpTargets, EveryFollowUpWindowHasItsOpener)
{
    startup::Targets::restoreDefaults();
    for (const char *target : {"frmPHICReceived", "frmViewTransmittal", "frmCancellation", "frmDeferredClaims", "frmBatchUpdateDeniedClaims",
                               "frmNearlyElapsedClaims", "frmRTHList"})
        EXPECT_TRUE(startup::Targets::available(QString::fromLatin1(target))) << target;
}
