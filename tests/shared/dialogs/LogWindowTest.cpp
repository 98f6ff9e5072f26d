/*
 * Checks that the log window's text box stays 20 pixels narrower and 40 pixels shorter than the
 * window, and stops at zero.
 */
#include "shared/dialogs/frmLog.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

TEST(LogWindow, BoxFollowsTheWindowSize)
{
    frmLog w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "Log");
    w.resize(400, 300);
    EXPECT_EQ(w.txtOutput->size(), QSize(380, 260));
    w.resize(10, 10); // smaller than the margins
    EXPECT_EQ(w.txtOutput->width(), 0);
    EXPECT_EQ(w.txtOutput->height(), 0);
    EXPECT_EQ(w.txtOutput->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}
