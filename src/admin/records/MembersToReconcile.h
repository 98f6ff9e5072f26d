#pragma once
#include "platform/suite/MemberNumber.h"

#include <QDialog>
#include <QString>
#include <QVector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace db {
class Connection;
}

// "Members to reconcile": the PhilHealth numbers that an earlier version stored in two forms with
// a different member under each, both kept whole by the upgrade (suite::membersKeptApart),
// computed from the data each time, so that the administrator finds them for as long as any pair
// is left; what to do with each; and the window beside Delete Member that lists them.
namespace admin {

// What the administrator does with a pair: the road that moves a whole claim to the other member
// (claim form 2, whose save takes claim form 1's rows and the confinements in other hospitals with
// it), then Delete Member for the member no claim names.
QString membersToReconcileAdvice();

// One member of a pair as the lists say it: "number  NAME, claims 1, 2" (or ", no claim").
QString keptMemberLine(const QString &number, const QString &name, const QStringList &claims);

// The list (number, name, claims), each pair's member under the 2-9-1 form first, the pairs
// separated by an empty row; the advice above it. Opened from Delete Member.
class frmMembersToReconcile : public QDialog {
    Q_OBJECT
public:
    explicit frmMembersToReconcile(db::Connection &c, QWidget *parent = nullptr);

    // Reads the pairs again and shows them.
    void reload();
    const QVector<suite::MemberKeptApart> &pairs() const { return pairs_; }

    QLabel *lblAdvice = nullptr;
    QTableWidget *flexPairs = nullptr;
    QPushButton *cmdClose = nullptr;

private:
    db::Connection &c_;
    QVector<suite::MemberKeptApart> pairs_;
};

} // namespace admin
