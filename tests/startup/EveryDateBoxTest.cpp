// Every date box of the program takes one table of keys, typed after a click as a clerk types:
// a whole date after a click on any part gives that date, four digits after a click on the year
// edit the year, and keys that make no date (February 30, month 13, November 31, a year of two
// digits) are refused naming the box, which keeps its date. A text pasted by Ctrl+V, Shift+Insert
// or the context menu, or dropped, is read by the same rule: a whole date is taken, anything else
// is refused naming the box; a date in the digits of another script (fullwidth), typed or pasted,
// is that date. Every refusal has one wording (a part typed into an empty box, a date
// after the last the box takes). Each window is opened on the sample
// database, its claim handed over where it works on one, and each page of it shown in turn. (The
// report catalogue's dialogs and the mandatory report's windows take the table in their own tests.)
#include "admin/buildfiles/frmBuildFileLogs.h"
#include "admin/buildfiles/frmBuildFilePHICDoc.h"
#include "admin/hospital/frmHospInfo.h"
#include "admin/hospital/frmPurging.h"
#include "claims/entry/caserate/frmEntry.h"
#include "claims/entry/direct/frmDirect.h"
#include "claims/entry/frmEntryACR.h"
#include "claims/entry/frmForm1Entry.h"
#include "claims/entry/legacy/frmOldEntry.h"
#include "claims/entry/maternity/frmMaternity.h"
#include "claims/transmittal/frmDeferredClaims.h"
#include "claims/transmittal/frmDenied.h"
#include "claims/transmittal/frmForTransmittal.h"
#include "claims/transmittal/frmGenerateQO.h"
#include "claims/transmittal/frmPHICReceived.h"
#include "claims/transmittal/frmTransmittalByBatch.h"
#include "claims/transmittal/frmTransmittalReport.h"
#include "claims/transmittal/frmTransmittalTBDots.h"
#include "claims/transmittal/frmViewTransmittal.h"
#include "payments/PaymentSiteRules.h"
#include "payments/frmDoctorListPatient.h"
#include "payments/frmMedPaymentByPatient.h"
#include "payments/frmORList.h"
#include "payments/frmPayment.h"
#include "payments/frmPaymentBatchEntry.h"
#include "payments/frmPaymentList.h"
#include "payments/frmPettyCash.h"
#include "payments/frmSearchOR.h"
#include "platform/suite/Suite.h"
#include "platform/ui/Prompt.h"
#include "reports/catalogue/frmMonthlySummary.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"
#include "shared/dialogs/AccountWindows.h"
#include "shared/dialogs/frmListPatients.h"
#include "support/DateBoxCheck.h"
#include "SampleFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QRegularExpression>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QHash>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

class EveryDateBoxTest : public testing_support::SampleTest {};

struct Window {
    const char *name;
    std::function<std::unique_ptr<QWidget>()> open;
    QStringList reveal = {}; // the buttons the clerk clicks before the boxes take typing
    bool opened = true;      // false: the boxes wait for a row or a receipt the clerk picks, and are opened here
    const char *panel = nullptr; // a panel the window shows on the clerk's way there, shown here
};

// What the windows are opened with: the connection, the payment windows' site and clerk, and the
// transmittal window a picker of claims works for.
struct Opening {
    db::Connection &c;
    payments::PaymentSiteRules site = payments::paymentSiteRules(shared::hospital().ClientName);
    QString clerk = QStringLiteral("CLERK01");
    std::unique_ptr<claims::transmittal::frmTransmittalReport> transmittal;
};

// An entry screen shown on a sample claim of its era.
template <class Screen>
std::unique_ptr<QWidget> entry(Screen *screen, const char *id)
{
    screen->setIdNum(QString::fromLatin1(id));
    return std::unique_ptr<QWidget>(screen);
}

// Every window of the program that has a box the clerk types a date or a line of text into, on
// the sample database (the windows open on `o`, which outlives them).
std::vector<Window> everyWindow(Opening &o)
{
    db::Connection &c = o.c;
    const payments::PaymentSiteRules &site = o.site;
    const QString &clerk = o.clerk;
    std::unique_ptr<claims::transmittal::frmTransmittalReport> &transmittal = o.transmittal;
    namespace tr = claims::transmittal;
    return {
        {"current entry", [&] { return entry(new frmEntryACR, "2400302"); }},
        {"case-rate entry", [&] { return entry(new frmEntry, "1103001"); }},
        {"legacy entry", [&] { return entry(new frmOldEntry, "0908001"); }},
        {"direct filing", [&] { return entry(new frmDirect, "2400501D"); }},
        {"maternity", [&] { return entry(new frmMaternity, "1102001"); }},
        {"claim form 1",
         [&] {
             shared::session().Form1IdNum = shared::session().Form1HospNum = QStringLiteral("2400302");
             return std::unique_ptr<QWidget>(new frmForm1Entry(nullptr, &c));
         }},
        {"transmittal report", [&] { return std::unique_ptr<QWidget>(new tr::frmTransmittalReport); }},
        {"claims for transmittal",
         [&] {
             transmittal = std::make_unique<tr::frmTransmittalReport>();
             return std::unique_ptr<QWidget>(new tr::frmForTransmittal(tr::PickerRequest{}, transmittal->logic()));
         }},
        {"transmittal by batch",
         [&] {
             tr::BatchRequest batch;
             batch.TransDate = c.serverToday();
             batch.BatchType = QStringLiteral("O");
             return std::unique_ptr<QWidget>(new tr::frmTransmittalByBatch(batch));
         }},
        {"TB-DOTS transmittal", [&] { return std::unique_ptr<QWidget>(new tr::frmTransmittalTBDots); }},
        {"view transmittal", [&] { return std::unique_ptr<QWidget>(new frmViewTransmittal(c)); }},
        {"received by PhilHealth", [&] { return std::unique_ptr<QWidget>(new frmPHICReceived(c)); }},
        {"denied claim's details",
         [&] {
             auto *w = new frmDenied(c);
             w->IdNum = QStringLiteral("7005");
             return std::unique_ptr<QWidget>(w);
         }},
        {"deferred claims", [&] { return std::unique_ptr<QWidget>(new frmDeferredClaims(c)); }},
        {"quality objective", [&] { return std::unique_ptr<QWidget>(new frmGenerateQO(c)); }},
        {"petty cash voucher", [&] { return std::unique_ptr<QWidget>(new frmPettyCash(c)); }},
        {"payment", [&] { return std::unique_ptr<QWidget>(new frmPayment(c, site, clerk)); }},
        {"payments in a batch", [&] { return std::unique_ptr<QWidget>(new frmPaymentBatchEntry(c, site, clerk)); }},
        {"payment list", [&] { return std::unique_ptr<QWidget>(new frmPaymentList(c, site, clerk)); }, {}, false},
        {"official receipts", [&] { return std::unique_ptr<QWidget>(new frmORList(c, site)); }, {"OptByDate"}, false},
        {"search official receipt", [&] { return std::unique_ptr<QWidget>(new frmSearchOR(c, site)); }},
        {"payments by patient", [&] { return std::unique_ptr<QWidget>(new frmMedPaymentByPatient(c, clerk)); }},
        {"doctors' patients", [&] { return std::unique_ptr<QWidget>(new frmDoctorListPatient(c, site, clerk)); }, {}, false},
        {"build file logs", [&] { return std::unique_ptr<QWidget>(new frmBuildFileLogs(c)); },
         {"chkDate_0", "chkDate_1", "chkDate_2", "chkDate_3", "chkDate_4", "chkDate_5", "chkDate_6", "chkDate_7", "chkDate_8", "chkDate_9", "chkDate_10"}},
        {"doctors' accreditation", [&] { return std::unique_ptr<QWidget>(new frmBuildFilePHICDoc(c)); }},
        {"hospital information", [&] { return std::unique_ptr<QWidget>(new admin::frmHospInfo(c, suite::ClaimLib().Hospital, shared::hospital())); }},
        {"purging", [&] { return std::unique_ptr<QWidget>(new admin::frmPurging(c, clerk, c.serverToday())); }},
        {"list of patients", [&] { return std::unique_ptr<QWidget>(new frmListPatients); }},
        {"patient's account", [&] { return std::unique_ptr<QWidget>(new frmPatientAccount); }},
        {"monthly summary", [&] { return std::unique_ptr<QWidget>(new reports::catalogue::frmMonthlySummary(c, shared::hospital().ClientName, c.serverToday())); }},
        {"returned to hospital",
         [&] {
             auto *w = new frmDeferredClaims(c);
             w->setIdNum(QStringLiteral("7005"));
             return std::unique_ptr<QWidget>(w);
         }},
        // The refund's panel, which a refund of an over-paid claim opens.
        {"payment list (refund)",
         [&] {
             auto *w = new frmPaymentList(c, site, clerk);
             w->IdNum = QStringLiteral("7005");
             return std::unique_ptr<QWidget>(w);
         },
         {}, false, "fraRefundPanel"},
    };
}

// Shows `w` as the clerk has it: opened, its revealing buttons clicked, and (where the boxes wait
// for a pick) the boxes of `Kind` opened.
template <class Kind>
std::unique_ptr<QWidget> showWindow(const Window &w)
{
    std::unique_ptr<QWidget> window = w.open();
    window->show();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    for (const QString &button : w.reveal) {
        auto *b = window->findChild<QAbstractButton *>(button);
        EXPECT_TRUE(b) << button.toStdString();
        if (b)
            b->click();
    }
    if (w.panel)
        if (auto *panel = window->findChild<QWidget *>(QLatin1String(w.panel)))
            panel->show();
    if (!w.opened)
        for (Kind *box : window->findChildren<Kind *>())
            for (QWidget *p = box; p && p != window.get(); p = p->parentWidget())
                p->setEnabled(true);
    return window;
}

// Runs `take` on the window as shown, then on each page of each of its tabs in turn, and hides it.
void onEveryPage(QWidget *window, const std::function<void()> &take)
{
    take();
    for (QTabWidget *pages : window->findChildren<QTabWidget *>())
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QApplication::processEvents();
            take();
        }
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->hide();
}

TEST_P(EveryDateBoxTest, EveryDateBoxTakesTheTableOfKeys)
{
    ui::ScriptedPrompt prompt;
    Opening opening{conn()};
    int boxes = 0;
    for (const Window &w : everyWindow(opening)) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window = showWindow<QDateTimeEdit>(w);
        const int shown = testing_support::expectEveryDateBoxTakesTheTable(window.get(), prompt);
        EXPECT_GT(shown, 0) << "no date box shown";
        boxes += shown;
        // Closed as the clerk leaves it, without a question.
        if (auto *dialog = qobject_cast<QDialog *>(window.get()))
            dialog->hide();
        prompt.clear();
    }
    EXPECT_GT(boxes, 40);
}

// The one-line text boxes of a window the clerk can type in (shown, enabled, not read-only): every
// QLineEdit that is no date box, no spin box's, no password and reads no paste of its own (an
// amount box, a grid's number cell).
QVector<QLineEdit *> oneLineBoxes(QWidget *window)
{
    QVector<QLineEdit *> out;
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly() || box->echoMode() != QLineEdit::Normal || ui::isDateBox(box) ||
            !box->inputMask().isEmpty() || qobject_cast<QAbstractSpinBox *>(box->parentWidget()) ||
            box->findChild<QObject *>(QStringLiteral("PasteGuard"), Qt::FindDirectChildrenOnly))
            continue;
        out << box;
    }
    return out;
}

// Every one-line text box of every window, on each page of its tabs, takes one line: a line
// break pasted by each road (an input method's commit among them) is a space there, as the box
// shows it, and a control character (a NUL, a tab) or a mark that does not show (a right-to-left
// mark, a format character of any plane, a lone surrogate) is refused naming the box, which keeps
// its text. The boxes the clerk's rows are stored from are among them. No two boxes of a window in
// different frames go by one name in a refusal: the legacy screen's two Street boxes are the
// patient's and the member's.
TEST_P(EveryDateBoxTest, EveryOneLineBoxTakesOneLine)
{
    ui::ScriptedPrompt prompt;
    Opening opening{conn()};
    QStringList seen;      // "window: box"
    QStringList seenNames; // "window: the box's name"
    // Characters that show nothing, read by character: control characters, a format character of
    // the basic plane, of plane 1 and of plane 14, either half of a surrogate pair alone, and the
    // non-characters (U+FFFE, U+FDD0, the last of plane 16).
    const auto between = [](const QString &mark) { return QStringLiteral("1") + mark + QStringLiteral("2"); };
    const QStringList marks{between(QString(QChar(0))),          between(QStringLiteral("\t")),
                            between(QString(QChar(0x200F))),     between(QString::fromUcs4(U"\U0001D173")),
                            between(QString::fromUcs4(U"\U000E0041")), between(QString(QChar(0xD834))),
                            between(QString(QChar(0xDD73))),     between(QString(QChar(0xFFFE))),
                            between(QString(QChar(0xFDD0))),     between(QString::fromUcs4(U"\U0010FFFF"))};
    using testing_support::PasteRoad;
    for (const Window &w : everyWindow(opening)) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window = showWindow<QLineEdit>(w);
        QSet<QLineEdit *> done;
        QHash<QString, std::pair<QString, const QWidget *>> named; // a box's name in a refusal -> the box and its frame
        const auto takeBoxes = [&] {
            for (QLineEdit *box : oneLineBoxes(window.get())) {
                if (done.contains(box))
                    continue;
                done.insert(box);
                seen << QString::fromLatin1(w.name) + QStringLiteral(": ") + box->objectName();
                const QString name = ui::boxName(box);
                const QWidget *frame = box->parentWidget();
                while (frame && !qobject_cast<const QGroupBox *>(frame) && frame != window.get())
                    frame = frame->parentWidget();
                if (!name.isEmpty() && named.contains(name))
                    EXPECT_EQ(named.value(name).second, frame) << box->objectName().toStdString() << " and " << named.value(name).first.toStdString()
                                                                << " are both \"" << name.toStdString() << "\" in different frames";
                named.insert(name, {box->objectName(), frame});
                seenNames << QString::fromLatin1(w.name) + QStringLiteral(": ") + name;
                // Each box gets its text back before the next, so that no window check of a box
                // the clerk leaves (an amount) sees what was pasted here.
                const QString original = box->text();
                const std::string trace = box->objectName().toStdString() + " (\"" + ui::boxName(box).toStdString() + "\")";
                for (const PasteRoad road : testing_support::kPasteRoads) {
                    SCOPED_TRACE(trace + ", a line break pasted by " + testing_support::roadName(road));
                    prompt.clear();
                    box->setText(original);
                    testing_support::pasteAtCaret(box, -1, QStringLiteral("1\n2"), road);
                    EXPECT_FALSE(box->text().contains(QLatin1Char('\n'))) << box->text().toStdString();
                    for (const QString &told : prompt.texts())
                        EXPECT_FALSE(told.contains(QLatin1String("takes one line of text"))) << told.toStdString();
                }
                for (const QString &refused : marks) {
                    for (const PasteRoad road : testing_support::kPasteRoads) {
                        SCOPED_TRACE(trace + ", a control character pasted by " + testing_support::roadName(road));
                        prompt.clear();
                        const QString before = box->text();
                        testing_support::pasteAtCaret(box, -1, refused, road);
                        EXPECT_EQ(box->text(), before);
                        EXPECT_TRUE(testing_support::namesTheBox(prompt, ui::boxName(box) + QStringLiteral(" takes one line of text")))
                            << prompt.texts().join("|").toStdString();
                    }
                }
                box->setText(original);
            }
        };
        onEveryPage(window.get(), takeBoxes);
        prompt.clear();
    }
    // The stored boxes the clerk pastes into most: the member's and the hospital's street, the
    // return's and the denial's reasons, the refund's voucher, the payment's receipt and APV numbers.
    for (const char *box : {"current entry: txtMember_1", "claim form 1: txtMember_11", "hospital information: txtStreet",
                            "returned to hospital: txtRTHReason", "returned to hospital: txtRTHRemarks", "denied claim's details: txtReasonForDenial",
                            "denied claim's details: txtReasonDenied", "payment list (refund): txtVoucher", "payment: txtPayment", "payment: txtAPVNum"})
        EXPECT_TRUE(seen.contains(QString::fromLatin1(box))) << box << " not among " << seen.join(", ").toStdString();
    for (const char *name : {"legacy entry: Street, Patient Information", "legacy entry: Street, Member Information"})
        EXPECT_TRUE(seenNames.contains(QString::fromLatin1(name))) << name << " not among " << seenNames.join(", ").toStdString();
}

// The text boxes of a window with a length limit the clerk can type in (shown, enabled, not
// read-only): every QLineEdit that holds fewer characters than a box does by default, amount boxes
// among them, but no date box, spin box's, masked box or password.
QVector<QLineEdit *> limitedBoxes(QWidget *window)
{
    QVector<QLineEdit *> out;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && box->echoMode() == QLineEdit::Normal && !ui::isDateBox(box) &&
            box->inputMask().isEmpty() && !qobject_cast<QAbstractSpinBox *>(box->parentWidget()) && box->maxLength() < QLineEdit().maxLength())
            out << box;
    return out;
}

// Every box of every window with a length limit, on each page of its tabs, refuses what it cannot
// hold naming the box: a key typed into the full box (the last key it holds is taken), and a text one
// character longer than it holds, pasted by Ctrl+V, Shift+Insert or the context menu, dropped, or
// committed by an input method (the box keeps its text, never a cut one). The payment window's
// Room & Board and Tax boxes are among them, and maternity's obstetric history boxes (named by their
// letters, not by the "(" and "," between them).
TEST_P(EveryDateBoxTest, EveryBoxWithALengthLimitRefusesWhatItCannotHoldOnEveryRoad)
{
    ui::ScriptedPrompt prompt;
    Opening opening{conn()};
    QStringList seen; // "window: box"
    QHash<QString, QString> typedRefusal; // "window: box" -> the refusal of a key typed past the limit
    using testing_support::PasteRoad;
    for (const Window &w : everyWindow(opening)) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window = showWindow<QLineEdit>(w);
        QSet<QLineEdit *> done;
        const auto takeBoxes = [&] {
            for (QLineEdit *box : limitedBoxes(window.get())) {
                if (done.contains(box))
                    continue;
                done.insert(box);
                seen << QString::fromLatin1(w.name) + QStringLiteral(": ") + box->objectName();
                const QString original = box->text();
                const QString name = ui::boxName(box);
                const int max = box->maxLength();
                const std::string trace = box->objectName().toStdString() + " (\"" + name.toStdString() + "\", " + std::to_string(max) + ")";
                const auto refused = [&] {
                    for (const QString &told : prompt.texts())
                        if (told.startsWith(name + QStringLiteral(" takes at most %1 characters: ").arg(max)))
                            return true;
                    return false;
                };
                // A character the box takes as a key: a digit, else a letter.
                box->setText(QString());
                QApplication::setActiveWindow(box->window());
                box->setFocus();
                QTest::keyClick(box, Qt::Key_1);
                const QChar key = box->text() == QLatin1String("1") ? QLatin1Char('1') : QLatin1Char('A');
                {
                    // The box one short of full (as typed before), the last key it holds, then one more.
                    SCOPED_TRACE(trace + ", typed");
                    prompt.clear();
                    box->setText(QString(max - 1, key));
                    box->setFocus();
                    box->end(false);
                    QTest::keyClicks(box, QString(key));
                    EXPECT_EQ(box->text(), QString(max, key));
                    EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join("|").toStdString();
                    QTest::keyClicks(box, QString(key));
                    EXPECT_EQ(box->text(), QString(max, key));
                    EXPECT_TRUE(refused()) << prompt.texts().join("|").toStdString();
                    typedRefusal.insert(seen.last(), prompt.texts().value(0));
                }
                for (const PasteRoad road : testing_support::kPasteRoads) {
                    SCOPED_TRACE(trace + ", " + testing_support::roadName(road));
                    prompt.clear();
                    box->setText(QString());
                    testing_support::pasteAtCaret(box, -1, QString(max + 1, key), road);
                    EXPECT_EQ(box->text(), QString());
                    EXPECT_TRUE(refused()) << prompt.texts().join("|").toStdString();
                }
                box->setText(original);
            }
        };
        onEveryPage(window.get(), takeBoxes);
        prompt.clear();
    }
    for (const char *box : {"payment: txtRoomBoard", "payment: txtTax", "payment: txtPayment", "payment: txtAPVNum", "claim form 1: txtMember_11",
                            "denied claim's details: txtReasonForDenial", "payment list (refund): txtVoucher", "maternity: txtMenarcheAge",
                            "maternity: txtObstetricHist_1", "maternity: txtObstetricHist_3"})
        EXPECT_TRUE(seen.contains(QString::fromLatin1(box))) << box << " not among " << seen.join(", ").toStdString();
    for (const auto &[box, name] : {std::pair{"maternity: txtObstetricHist_1", "Obstetric History P (para)"},
                                    std::pair{"maternity: txtObstetricHist_3", "Obstetric History P (preterm)"}})
        EXPECT_TRUE(typedRefusal.value(QString::fromLatin1(box)).startsWith(QString::fromLatin1(name) + QStringLiteral(" takes at most ")))
            << box << ": " << typedRefusal.value(QString::fromLatin1(box)).toStdString();
}

// A box's name in a refusal that does not name it: punctuation or a lone letter (the caption
// between two boxes of a row: "(", ",", "P"), or a word that only joins two boxes ("to", "and").
bool isFragment(const QString &name)
{
    static const QStringList joiners{"to", "and", "or", "of", "from", "by", "at", "in"};
    int letters = 0;
    for (const QChar ch : name)
        letters += ch.isLetter() ? 1 : 0;
    return letters < 2 || joiners.contains(name.trimmed().toLower());
}

// Every box the clerk types in, of every window and each page of its tabs, is named in a refusal
// by its label (its caption, the caption of its row or column, or its frame's), never by the
// program's name of the control ("txtMember_9", "txtMedCode") nor by a fragment of a caption
// ("(", ",", "P", "to"), and no two boxes the window shows at once go by one name. The date boxes
// among them.
TEST_P(EveryDateBoxTest, EveryBoxIsNamedByItsLabel)
{
    ui::ScriptedPrompt prompt;
    Opening opening{conn()};
    static const QRegularExpression programName(QStringLiteral("^(txt|dtp|cmb|msk|lbl|grd|flex|ge|Text|Combo|Masked)[A-Za-z0-9_]*$"));
    QStringList unnamed, twice, seen;
    for (const Window &w : everyWindow(opening)) {
        SCOPED_TRACE(w.name);
        std::unique_ptr<QWidget> window = showWindow<QLineEdit>(w);
        QSet<QWidget *> done;
        const auto where = [&](QWidget *box, const QString &name) {
            return QStringLiteral("%1: %2 (\"%3\")").arg(QLatin1String(w.name), box->objectName(), name);
        };
        const auto takeBoxes = [&] {
            QVector<QWidget *> shown;
            for (QLineEdit *box : window->findChildren<QLineEdit *>())
                if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && box->echoMode() == QLineEdit::Normal
                    && !qobject_cast<QAbstractSpinBox *>(box->parentWidget()) && !qobject_cast<QComboBox *>(box->parentWidget()))
                    shown << box;
            for (QDateTimeEdit *box : window->findChildren<QDateTimeEdit *>())
                if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
                    shown << box;
            QHash<QString, QWidget *> named; // the boxes shown now, by name
            for (QWidget *box : shown) {
                const QString name = ui::boxName(box);
                if (named.contains(name) && !done.contains(box))
                    twice << where(box, name) + QStringLiteral(" and ") + named.value(name)->objectName();
                named.insert(name, box);
                if (done.contains(box))
                    continue;
                done.insert(box);
                seen << where(box, name);
                if (name.trimmed().isEmpty() || name == box->objectName() || programName.match(name).hasMatch() || isFragment(name))
                    unnamed << where(box, name);
            }
        };
        onEveryPage(window.get(), takeBoxes);
        prompt.clear();
    }
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join("\n").toStdString();
    EXPECT_TRUE(twice.isEmpty()) << twice.join("\n").toStdString();
    // The maternity screen's obstetric history, a row of six boxes between punctuation, and the
    // two reasons of a denial under one caption.
    for (const char *box : {"maternity: txtObstetricHist_0 (\"Obstetric History G (gravida)\")", "maternity: txtObstetricHist_2 (\"Obstetric History T (term)\")",
                            "maternity: txtObstetricHist_3 (\"Obstetric History P (preterm)\")",
                            "denied claim's details: txtReasonDenied (\"Reason of Denial of the Appeal\")"})
        EXPECT_TRUE(seen.contains(QString::fromLatin1(box))) << box;
}

INSTANTIATE_DB_TEST(EveryDateBoxTest);

} // namespace
