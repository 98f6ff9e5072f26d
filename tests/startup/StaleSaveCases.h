#pragma once
// The shape of the stale-save tables: a window loaded at this workstation, the other
// workstation's save of the same rows, and this workstation's save after it, which is refused
// naming what changed there; the window then shows the rows as stored, and the other save stands.
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVector>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace stale_save {

using ui::Prompt;

inline void typeOver(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

inline void clickCell(QTableWidget *grid, int row, int column)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
}

inline int rowWith(const QTableWidget *grid, int column, const QString &text)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, column) && grid->item(r, column)->text().trimmed() == text)
            return r;
    return -1;
}

inline int columnHeaded(const QTableWidget *grid, const QString &heading)
{
    for (int c = 0; c < grid->columnCount(); ++c)
        if (grid->horizontalHeaderItem(c) && grid->horizontalHeaderItem(c)->text().trimmed() == heading)
            return c;
    return -1;
}

inline QString scalar(db::Connection &c, const QString &sql, const QVariantList &params = {}) { return db::valueText(c.scalar(sql, params)).trimmed(); }

// The answers of the case being run (a window that asks before it writes is answered Yes).
inline ui::ScriptedPrompt *gPrompt = nullptr;
inline void answerYes()
{
    if (gPrompt)
        gPrompt->answer(Prompt::Answer::Yes);
}

// A window open at one workstation on the rows it saves over, with the two changes a clerk saves
// in it: the one the other workstation saves first, and this workstation's own after it.
struct Opened {
    std::shared_ptr<void> keep;           // the window and what it works with
    std::function<void()> saveTheirChange;
    std::function<void()> saveOwnChange;
    std::function<QString()> shown;       // what the window shows of the other workstation's change
    std::function<QString()> statusLine;  // a window that tells a refusal on its status line
    std::function<void()> saveUnchanged = {}; // the window's save with no edit
};
using Opener = std::function<Opened(db::Connection &)>;

struct Case {
    const char *window;
    Opener here;                                     // the window loaded at this workstation
    Opener there;                                    // the window the other workstation saves in
    QString named;                                   // what the refusal names
    QString savedThere;                              // as shown, and as stored, after that save
    std::function<QString(db::Connection &)> stored; // as stored
    QString shownAgain = {};                          // shown again, where the window shows other than what is stored
    // Where set, a save there with no edit first: this workstation's save after it goes through
    // and changes what this reads.
    std::function<QString(db::Connection &)> ownStored = {};
    // A question the window asks before it saves, which a save refused as stale never asks: the
    // refusal comes first.
    QString neverAsked = {};
};

template <class W>
std::shared_ptr<W> windowOf(const Opened &o)
{
    return std::static_pointer_cast<W>(o.keep);
}

// Every refusal of a save over rows saved elsewhere says so in these words.
inline const QString kShownElsewhere = QStringLiteral("after this window showed it, so your changes were not saved");

// Runs each case: `here` loads, the other workstation's window saves its change, `here` saves its
// own; the refusal names `named`, the window shows and the database holds `savedThere`. A case
// with `ownStored` first meets a save there that changed nothing, which leaves its save going
// through.
inline void runStaleSaveCases(const QVector<Case> &cases, db::Connection &conn, const std::function<std::unique_ptr<db::Connection>()> &otherWorkstation)
{
    for (const Case &k : cases) {
        SCOPED_TRACE(k.window);
        ui::ScriptedPrompt prompt;
        gPrompt = &prompt;
        if (k.ownStored) {
            SCOPED_TRACE("saved unchanged there");
            Opened here = k.here(conn);
            {
                auto other = otherWorkstation();
                Opened there = k.there(*other);
                there.saveUnchanged();
            }
            prompt.clear();
            const QString before = k.ownStored(conn);
            here.saveOwnChange();
            const QString told = prompt.texts().join(QLatin1Char('|'));
            EXPECT_FALSE(told.contains(kShownElsewhere)) << told.toStdString();
            EXPECT_NE(k.ownStored(conn), before) << "this workstation's save not stored: " << told.toStdString();
        }
        Opened here = k.here(conn);
        {
            auto other = otherWorkstation();
            Opened there = k.there(*other);
            there.saveTheirChange();
        }
        prompt.clear();
        const QString before = k.ownStored ? k.ownStored(conn) : QString();
        here.saveOwnChange();
        if (k.ownStored)
            EXPECT_EQ(k.ownStored(conn), before) << "nothing of this save stored";
        const QString refusal = here.statusLine ? here.statusLine() : prompt.texts().join(QLatin1Char('|'));
        EXPECT_TRUE(refusal.contains(k.named)) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(kShownElsewhere)) << refusal.toStdString();
        if (!k.neverAsked.isEmpty())
            EXPECT_FALSE(prompt.texts().join(QLatin1Char('|')).contains(k.neverAsked)) << "asked before the refusal: " << prompt.texts().join(QLatin1Char('|')).toStdString();
        if (here.shown)
            EXPECT_EQ(here.shown(), k.shownAgain.isEmpty() ? k.savedThere : k.shownAgain) << "shown again as stored";
        if (k.stored)
            EXPECT_EQ(k.stored(conn), k.savedThere) << "the other workstation's save stands";
        gPrompt = nullptr;
    }
}

} // namespace stale_save
